<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TDateField</name>
    <message>
        <source>Invalid date</source>
        <translation>Data non valida</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>The help file was not found. It was looked for at &quot;%1&quot;.</source>
        <translation>File della guida non trovato. È stato cercato in «%1».</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Rovanta Help</source>
        <translation>Guida di Rovanta</translation>
    </message>
    <message>
        <source>Topic %1</source>
        <translation>Argomento %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
</context>
<context>
    <name>TNumericField</name>
    <message>
        <source>&quot;%1&quot; cannot be typed in a number</source>
        <translation>«%1» non può comparire in un numero</translation>
    </message>
    <message>
        <source>A number has one decimal mark, &quot;%1&quot;</source>
        <translation>Un numero ha un solo separatore decimale, «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message>
        <source>This field takes a whole number</source>
        <translation>Questo campo accetta solo numeri interi</translation>
    </message>
    <message>
        <source>This field takes at most %1 decimals</source>
        <translation>Questo campo accetta al massimo %1 decimali</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits before the decimal mark</source>
        <translation>Questo campo accetta al massimo %1 cifre prima del separatore decimale</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits</source>
        <translation>Questo campo accetta al massimo %1 cifre</translation>
    </message>
</context>
<context>
    <name>TRovantaApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
</TS>
