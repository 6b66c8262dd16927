<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ERptError</name>
    <message>
        <source>The report uses too many fonts.</source>
        <translation>Der Bericht verwendet zu viele Schriften.</translation>
    </message>
    <message>
        <source>The report has no page %1.</source>
        <translation>Der Bericht hat keine Seite %1.</translation>
    </message>
    <message>
        <source>A report position lies far outside the page.</source>
        <translation>Eine Position im Bericht liegt weit außerhalb der Seite.</translation>
    </message>
    <message>
        <source>The paper size of the report is not usable.</source>
        <translation>Das Papierformat des Berichts ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The report font &quot;%1&quot; %2 cannot be used.</source>
        <translation>Die Berichtsschrift „%1“ %2 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The report draws outside of a page.</source>
        <translation>Der Bericht zeichnet außerhalb einer Seite.</translation>
    </message>
    <message>
        <source>A new page cannot be started here.</source>
        <translation>Hier kann keine neue Seite begonnen werden.</translation>
    </message>
    <message>
        <source>There is no tab stop list %1 (lists are 1 to 10).</source>
        <translation>Es gibt keine Tabulatorliste %1 (Listen sind 1 bis 10).</translation>
    </message>
    <message>
        <source>The report is already running.</source>
        <translation>Der Bericht läuft bereits.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a report file.</source>
        <translation>„%1“ ist für eine Berichtsdatei zu groß.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a report file.</source>
        <translation>„%1“ ist keine Berichtsdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a report file of a version this program cannot read (version %2).</source>
        <translation>„%1“ ist eine Berichtsdatei einer Version, die dieses Programm nicht lesen kann (Version %2).</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>Die Berichtsdatei „%1“ ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>Cannot open the report file &quot;%1&quot;: %2</source>
        <translation>Die Berichtsdatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>es ist keine Datei.</translation>
    </message>
    <message>
        <source>Cannot read the report file &quot;%1&quot;: %2</source>
        <translation>Die Berichtsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the report file &quot;%1&quot;: %2</source>
        <translation>Die Berichtsdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No name was given for the %1.</source>
        <translation>Für die %1 wurde kein Name angegeben.</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>Die %1 „%2“ kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>report file</source>
        <translation>Berichtsdatei</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>The report has no pages to write.</source>
        <translation>Der Bericht hat keine Seiten zum Schreiben.</translation>
    </message>
    <message>
        <source>The PDF file cannot be started.</source>
        <translation>Die PDF-Datei kann nicht begonnen werden.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>The printer cannot be started.</source>
        <translation>Der Drucker kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer does not take another page.</source>
        <translation>Der Drucker nimmt keine weitere Seite an.</translation>
    </message>
    <message>
        <source>The printer did not finish the report.</source>
        <translation>Der Drucker hat den Bericht nicht fertig gedruckt.</translation>
    </message>
    <message>
        <source>Cannot write the web page &quot;%1&quot;: %2</source>
        <translation>Die Webseite „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TPageFrameReport</name>
    <message>
        <source>Printed On: %1</source>
        <translation>Gedruckt am: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>TRenderHTML</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
</TS>
