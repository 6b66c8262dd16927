<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TDateField</name>
    <message>
        <source>Invalid date</source>
        <translation>Data inválida</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>The help file was not found. It was looked for at &quot;%1&quot;.</source>
        <translation>O arquivo de ajuda não foi encontrado. Ele foi procurado em &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Rovanta Help</source>
        <translation>Ajuda do Rovanta</translation>
    </message>
    <message>
        <source>Topic %1</source>
        <translation>Tópico %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
</context>
<context>
    <name>TNumericField</name>
    <message>
        <source>&quot;%1&quot; cannot be typed in a number</source>
        <translation>&quot;%1&quot; não pode ser digitado em um número</translation>
    </message>
    <message>
        <source>A number has one decimal mark, &quot;%1&quot;</source>
        <translation>Um número tem um só separador decimal, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>This field takes a whole number</source>
        <translation>Este campo aceita apenas números inteiros</translation>
    </message>
    <message>
        <source>This field takes at most %1 decimals</source>
        <translation>Este campo aceita no máximo %1 casas decimais</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits before the decimal mark</source>
        <translation>Este campo aceita no máximo %1 dígitos antes da vírgula</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits</source>
        <translation>Este campo aceita no máximo %1 dígitos</translation>
    </message>
</context>
<context>
    <name>TRovantaApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
</TS>
