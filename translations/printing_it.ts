<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ERptError</name>
    <message>
        <source>The report uses too many fonts.</source>
        <translation>Il report usa troppi caratteri.</translation>
    </message>
    <message>
        <source>The report has no page %1.</source>
        <translation>Il report non ha la pagina %1.</translation>
    </message>
    <message>
        <source>A report position lies far outside the page.</source>
        <translation>Una posizione del report è molto al di fuori della pagina.</translation>
    </message>
    <message>
        <source>The paper size of the report is not usable.</source>
        <translation>Il formato carta del report non è utilizzabile.</translation>
    </message>
    <message>
        <source>The report font &quot;%1&quot; %2 cannot be used.</source>
        <translation>Il carattere «%1» %2 del report non può essere usato.</translation>
    </message>
    <message>
        <source>The report draws outside of a page.</source>
        <translation>Il report disegna al di fuori di una pagina.</translation>
    </message>
    <message>
        <source>A new page cannot be started here.</source>
        <translation>Qui non si può iniziare una nuova pagina.</translation>
    </message>
    <message>
        <source>There is no tab stop list %1 (lists are 1 to 10).</source>
        <translation>Non esiste la lista di tabulazioni %1 (le liste vanno da 1 a 10).</translation>
    </message>
    <message>
        <source>The report is already running.</source>
        <translation>Il report è già in esecuzione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a report file.</source>
        <translation>«%1» è troppo grande per un file di report.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a report file.</source>
        <translation>«%1» non è un file di report.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a report file of a version this program cannot read (version %2).</source>
        <translation>«%1» è un file di report di una versione che questo programma non sa leggere (versione %2).</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>Il file di report «%1» è danneggiato o incompleto.</translation>
    </message>
    <message>
        <source>Cannot open the report file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file di report «%1»: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>il file non esiste.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>non è un file.</translation>
    </message>
    <message>
        <source>Cannot read the report file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file di report «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the report file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file di report «%1»: %2</translation>
    </message>
    <message>
        <source>No name was given for the %1.</source>
        <translation>Non è stato indicato alcun nome per il %1.</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>Impossibile scrivere il %1 «%2»: %3</translation>
    </message>
    <message>
        <source>report file</source>
        <translation>file di report</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>file di testo</translation>
    </message>
    <message>
        <source>The report has no pages to write.</source>
        <translation>Il report non ha pagine da scrivere.</translation>
    </message>
    <message>
        <source>The PDF file cannot be started.</source>
        <translation>Impossibile iniziare il file PDF.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>file PDF</translation>
    </message>
    <message>
        <source>The printer cannot be started.</source>
        <translation>Impossibile avviare la stampante.</translation>
    </message>
    <message>
        <source>The printer does not take another page.</source>
        <translation>La stampante non accetta un&apos;altra pagina.</translation>
    </message>
    <message>
        <source>The printer did not finish the report.</source>
        <translation>La stampante non ha finito il report.</translation>
    </message>
    <message>
        <source>Cannot write the web page &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere la pagina web «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TPageFrameReport</name>
    <message>
        <source>Printed On: %1</source>
        <translation>Stampato il: %1</translation>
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
        <translation>Report</translation>
    </message>
</context>
</TS>
