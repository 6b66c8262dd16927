<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TDateField</name>
    <message>
        <source>Invalid date</source>
        <translation>Fecha no válida</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>The help file was not found. It was looked for at &quot;%1&quot;.</source>
        <translation>No se encontró el archivo de ayuda. Se buscó en «%1».</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Rovanta Help</source>
        <translation>Ayuda de Rovanta</translation>
    </message>
    <message>
        <source>Topic %1</source>
        <translation>Tema %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>TNumericField</name>
    <message>
        <source>&quot;%1&quot; cannot be typed in a number</source>
        <translation>«%1» no puede escribirse en un número</translation>
    </message>
    <message>
        <source>A number has one decimal mark, &quot;%1&quot;</source>
        <translation>Un número tiene un solo separador decimal, «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>This field takes a whole number</source>
        <translation>Este campo solo admite números enteros</translation>
    </message>
    <message>
        <source>This field takes at most %1 decimals</source>
        <translation>Este campo admite como máximo %1 decimales</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits before the decimal mark</source>
        <translation>Este campo admite como máximo %1 cifras antes del separador decimal</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits</source>
        <translation>Este campo admite como máximo %1 cifras</translation>
    </message>
</context>
<context>
    <name>TRovantaApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
</TS>
