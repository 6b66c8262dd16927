<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ERptError</name>
    <message>
        <source>The report uses too many fonts.</source>
        <translation>Het rapport gebruikt te veel lettertypen.</translation>
    </message>
    <message>
        <source>The report has no page %1.</source>
        <translation>Het rapport heeft geen pagina %1.</translation>
    </message>
    <message>
        <source>A report position lies far outside the page.</source>
        <translation>Een positie in het rapport ligt ver buiten de pagina.</translation>
    </message>
    <message>
        <source>The paper size of the report is not usable.</source>
        <translation>Het papierformaat van het rapport is niet bruikbaar.</translation>
    </message>
    <message>
        <source>The report font &quot;%1&quot; %2 cannot be used.</source>
        <translation>Het rapportlettertype ‘%1’ %2 kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The report draws outside of a page.</source>
        <translation>Het rapport tekent buiten een pagina.</translation>
    </message>
    <message>
        <source>A new page cannot be started here.</source>
        <translation>Hier kan geen nieuwe pagina beginnen.</translation>
    </message>
    <message>
        <source>There is no tab stop list %1 (lists are 1 to 10).</source>
        <translation>Er is geen tabstoplijst %1 (lijsten zijn 1 tot en met 10).</translation>
    </message>
    <message>
        <source>The report is already running.</source>
        <translation>Het rapport loopt al.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a report file.</source>
        <translation>‘%1’ is te groot voor een rapportbestand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a report file.</source>
        <translation>‘%1’ is geen rapportbestand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a report file of a version this program cannot read (version %2).</source>
        <translation>‘%1’ is een rapportbestand van een versie die dit programma niet kan lezen (versie %2).</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>Het rapportbestand ‘%1’ is beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>Cannot open the report file &quot;%1&quot;: %2</source>
        <translation>Het rapportbestand ‘%1’ kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>het is geen bestand.</translation>
    </message>
    <message>
        <source>Cannot read the report file &quot;%1&quot;: %2</source>
        <translation>Het rapportbestand ‘%1’ kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Cannot write the report file &quot;%1&quot;: %2</source>
        <translation>Het rapportbestand ‘%1’ kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>No name was given for the %1.</source>
        <translation>Er is geen naam opgegeven voor het %1.</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>Het %1 ‘%2’ kan niet worden geschreven: %3</translation>
    </message>
    <message>
        <source>report file</source>
        <translation>rapportbestand</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>tekstbestand</translation>
    </message>
    <message>
        <source>The report has no pages to write.</source>
        <translation>Het rapport heeft geen pagina&apos;s om te schrijven.</translation>
    </message>
    <message>
        <source>The PDF file cannot be started.</source>
        <translation>Het PDF-bestand kan niet worden begonnen.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-bestand</translation>
    </message>
    <message>
        <source>The printer cannot be started.</source>
        <translation>De printer kan niet worden gestart.</translation>
    </message>
    <message>
        <source>The printer does not take another page.</source>
        <translation>De printer neemt geen pagina meer aan.</translation>
    </message>
    <message>
        <source>The printer did not finish the report.</source>
        <translation>De printer heeft het rapport niet voltooid.</translation>
    </message>
    <message>
        <source>Cannot write the web page &quot;%1&quot;: %2</source>
        <translation>De webpagina ‘%1’ kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>TPageFrameReport</name>
    <message>
        <source>Printed On: %1</source>
        <translation>Afgedrukt op: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>TRenderHTML</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
</TS>
