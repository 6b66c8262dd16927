<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ERptError</name>
    <message>
        <source>The report uses too many fonts.</source>
        <translation>Le rapport utilise trop de polices.</translation>
    </message>
    <message>
        <source>The report has no page %1.</source>
        <translation>Le rapport n&apos;a pas de page %1.</translation>
    </message>
    <message>
        <source>A report position lies far outside the page.</source>
        <translation>Une position du rapport se trouve loin hors de la page.</translation>
    </message>
    <message>
        <source>The paper size of the report is not usable.</source>
        <translation>Le format de papier du rapport n&apos;est pas utilisable.</translation>
    </message>
    <message>
        <source>The report font &quot;%1&quot; %2 cannot be used.</source>
        <translation>La police «&#xa0;%1&#xa0;» %2 du rapport ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>The report draws outside of a page.</source>
        <translation>Le rapport dessine hors d&apos;une page.</translation>
    </message>
    <message>
        <source>A new page cannot be started here.</source>
        <translation>Une nouvelle page ne peut pas commencer ici.</translation>
    </message>
    <message>
        <source>There is no tab stop list %1 (lists are 1 to 10).</source>
        <translation>Il n&apos;y a pas de liste de tabulations %1 (listes 1 à 10).</translation>
    </message>
    <message>
        <source>The report is already running.</source>
        <translation>Le rapport est déjà en cours.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a report file.</source>
        <translation>«&#xa0;%1&#xa0;» est trop volumineux pour un fichier de rapport.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a report file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de rapport.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a report file of a version this program cannot read (version %2).</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier de rapport d&apos;une version que ce programme ne sait pas lire (version %2).</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>Le fichier de rapport «&#xa0;%1&#xa0;» est endommagé ou incomplet.</translation>
    </message>
    <message>
        <source>Cannot open the report file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de rapport «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot read the report file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier de rapport «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write the report file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier de rapport «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>No name was given for the %1.</source>
        <translation>Aucun nom n&apos;a été indiqué pour le %1.</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>Impossible d&apos;écrire le %1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>report file</source>
        <translation>fichier de rapport</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>fichier texte</translation>
    </message>
    <message>
        <source>The report has no pages to write.</source>
        <translation>Le rapport n&apos;a aucune page à écrire.</translation>
    </message>
    <message>
        <source>The PDF file cannot be started.</source>
        <translation>Le fichier PDF ne peut pas être commencé.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>fichier PDF</translation>
    </message>
    <message>
        <source>The printer cannot be started.</source>
        <translation>L&apos;imprimante ne peut pas être démarrée.</translation>
    </message>
    <message>
        <source>The printer does not take another page.</source>
        <translation>L&apos;imprimante n&apos;accepte pas de page supplémentaire.</translation>
    </message>
    <message>
        <source>The printer did not finish the report.</source>
        <translation>L&apos;imprimante n&apos;a pas terminé le rapport.</translation>
    </message>
    <message>
        <source>Cannot write the web page &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire la page web «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TPageFrameReport</name>
    <message>
        <source>Printed On: %1</source>
        <translation>Imprimé le&#xa0;: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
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
