<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TDateField</name>
    <message>
        <source>Invalid date</source>
        <translation>Ongeldige datum</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>The help file was not found. It was looked for at &quot;%1&quot;.</source>
        <translation>Het helpbestand is niet gevonden. Er is gezocht op „%1”.</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Rovanta Help</source>
        <translation>Rovanta Help</translation>
    </message>
    <message>
        <source>Topic %1</source>
        <translation>Onderwerp %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
</context>
<context>
    <name>TNumericField</name>
    <message>
        <source>&quot;%1&quot; cannot be typed in a number</source>
        <translation>„%1” kan niet in een getal staan</translation>
    </message>
    <message>
        <source>A number has one decimal mark, &quot;%1&quot;</source>
        <translation>Een getal heeft één decimaalteken, „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>„%1” is geen getal</translation>
    </message>
    <message>
        <source>This field takes a whole number</source>
        <translation>Dit veld neemt alleen hele getallen aan</translation>
    </message>
    <message>
        <source>This field takes at most %1 decimals</source>
        <translation>Dit veld neemt hoogstens %1 decimalen aan</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits before the decimal mark</source>
        <translation>Dit veld neemt hoogstens %1 cijfers vóór het decimaalteken aan</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits</source>
        <translation>Dit veld neemt hoogstens %1 cijfers aan</translation>
    </message>
</context>
<context>
    <name>TRovantaApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
</TS>
