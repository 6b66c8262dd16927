<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ERptError</name>
    <message>
        <source>The report uses too many fonts.</source>
        <translation>El informe usa demasiadas fuentes.</translation>
    </message>
    <message>
        <source>The report has no page %1.</source>
        <translation>El informe no tiene página %1.</translation>
    </message>
    <message>
        <source>A report position lies far outside the page.</source>
        <translation>Una posición del informe queda muy fuera de la página.</translation>
    </message>
    <message>
        <source>The paper size of the report is not usable.</source>
        <translation>El tamaño de papel del informe no es utilizable.</translation>
    </message>
    <message>
        <source>The report font &quot;%1&quot; %2 cannot be used.</source>
        <translation>No se puede usar la fuente «%1» %2 del informe.</translation>
    </message>
    <message>
        <source>The report draws outside of a page.</source>
        <translation>El informe dibuja fuera de una página.</translation>
    </message>
    <message>
        <source>A new page cannot be started here.</source>
        <translation>Aquí no se puede empezar una página nueva.</translation>
    </message>
    <message>
        <source>There is no tab stop list %1 (lists are 1 to 10).</source>
        <translation>No existe la lista de tabulaciones %1 (las listas van de 1 a 10).</translation>
    </message>
    <message>
        <source>The report is already running.</source>
        <translation>El informe ya se está ejecutando.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a report file.</source>
        <translation>«%1» es demasiado grande para un archivo de informe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a report file.</source>
        <translation>«%1» no es un archivo de informe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a report file of a version this program cannot read (version %2).</source>
        <translation>«%1» es un archivo de informe de una versión que este programa no puede leer (versión %2).</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>El archivo de informe «%1» está dañado o incompleto.</translation>
    </message>
    <message>
        <source>Cannot open the report file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo de informe «%1»: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>el archivo no existe.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>no es un archivo.</translation>
    </message>
    <message>
        <source>Cannot read the report file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo de informe «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the report file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo de informe «%1»: %2</translation>
    </message>
    <message>
        <source>No name was given for the %1.</source>
        <translation>No se ha indicado ningún nombre para el %1.</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>No se puede escribir el %1 «%2»: %3</translation>
    </message>
    <message>
        <source>report file</source>
        <translation>archivo de informe</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>archivo de texto</translation>
    </message>
    <message>
        <source>The report has no pages to write.</source>
        <translation>El informe no tiene páginas que escribir.</translation>
    </message>
    <message>
        <source>The PDF file cannot be started.</source>
        <translation>No se puede empezar el archivo PDF.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>archivo PDF</translation>
    </message>
    <message>
        <source>The printer cannot be started.</source>
        <translation>No se puede iniciar la impresora.</translation>
    </message>
    <message>
        <source>The printer does not take another page.</source>
        <translation>La impresora no admite otra página.</translation>
    </message>
    <message>
        <source>The printer did not finish the report.</source>
        <translation>La impresora no terminó el informe.</translation>
    </message>
    <message>
        <source>Cannot write the web page &quot;%1&quot;: %2</source>
        <translation>No se puede escribir la página web «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TPageFrameReport</name>
    <message>
        <source>Printed On: %1</source>
        <translation>Impreso el: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>TRenderHTML</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
</context>
</TS>
