<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TDateField</name>
    <message>
        <source>Invalid date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>The help file was not found. It was looked for at &quot;%1&quot;.</source>
        <translation>Die Hilfedatei wurde nicht gefunden. Gesucht wurde unter „%1“.</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Rovanta Help</source>
        <translation>Rovanta-Hilfe</translation>
    </message>
    <message>
        <source>Topic %1</source>
        <translation>Thema %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>TNumericField</name>
    <message>
        <source>&quot;%1&quot; cannot be typed in a number</source>
        <translation>„%1“ kann in einer Zahl nicht vorkommen</translation>
    </message>
    <message>
        <source>A number has one decimal mark, &quot;%1&quot;</source>
        <translation>Eine Zahl hat ein einziges Dezimalzeichen, „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>This field takes a whole number</source>
        <translation>Dieses Feld nimmt nur ganze Zahlen an</translation>
    </message>
    <message>
        <source>This field takes at most %1 decimals</source>
        <translation>Dieses Feld nimmt höchstens %1 Nachkommastellen an</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits before the decimal mark</source>
        <translation>Dieses Feld nimmt höchstens %1 Stellen vor dem Komma an</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits</source>
        <translation>Dieses Feld nimmt höchstens %1 Stellen an</translation>
    </message>
</context>
<context>
    <name>TRovantaApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
</TS>
