<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TRestoreFiles</name>
    <message>
        <source>Make sure the data folder and its table files can be written, then start the program again to finish the restore.</source>
        <translation>Zorg dat de gegevensmap en de tabelbestanden erin beschrijfbaar zijn en start het programma daarna opnieuw om het terugzetten af te ronden.</translation>
    </message>
    <message>
        <source>A restore could not replace every table file in %1 (its list %2 remains). The tables are not opened until it is finished, so that old and restored tables are never used together. %3</source>
        <translation>Bij het terugzetten konden niet alle tabelbestanden in %1 worden vervangen (de lijst %2 staat er nog). De tabellen worden pas geopend als het klaar is, zodat oude en teruggezette tabellen nooit samen worden gebruikt. %3</translation>
    </message>
    <message>
        <source>An earlier restore could not replace every table file in %1 (its list %2 remains). No other restore can start, and the tables are not opened, until it is finished; the program ends now. %3</source>
        <translation>Bij een eerder terugzetten konden niet alle tabelbestanden in %1 worden vervangen (de lijst %2 staat er nog). Zolang dat niet klaar is, kan er niets anders worden teruggezet en worden de tabellen niet geopend; het programma stopt nu. %3</translation>
    </message>
    <message>
        <source>Not every table file could be replaced in %1. The program ends now, so that old and restored tables are never used together. %2</source>
        <translation>Niet alle tabelbestanden in %1 konden worden vervangen. Het programma stopt nu, zodat oude en teruggezette tabellen nooit samen worden gebruikt. %2</translation>
    </message>
</context>
<context>
    <name>TfmArchiveWindow</name>
    <message>
        <source>Last Backup Date:</source>
        <translation>Laatste back-up:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>&amp;Select Folder</source>
        <translation>Map &amp;kiezen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Back-up van de gegevens</translation>
    </message>
    <message>
        <source>Backup to:</source>
        <translation>Back-up naar:</translation>
    </message>
    <message>
        <source>Do not enter File Name. Enter the Path Name only.</source>
        <translation>Voer geen bestandsnaam in, alleen het pad.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path</source>
        <translation>Het pad in een venster kiezen</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;Back-up maken</translation>
    </message>
    <message>
        <source>Close Backing Up Data</source>
        <translation>Back-up van de gegevens sluiten</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Gegevens terugzetten</translation>
    </message>
    <message>
        <source>Restore From:</source>
        <translation>Terugzetten vanuit:</translation>
    </message>
    <message>
        <source>Enter the Path where your backup file resides. Do not enter the file name.</source>
        <translation>Voer het pad in waar uw back-upbestand staat, zonder de bestandsnaam.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path and File</source>
        <translation>Pad en bestand in een venster kiezen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Terugzetten</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Close Restoring Data</source>
        <translation>Terugzetten sluiten</translation>
    </message>
</context>
<context>
    <name>TfmBackup</name>
    <message>
        <source>Path does not exist</source>
        <translation>Het pad bestaat niet</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist. Do you want to create it?</source>
        <translation>De map „%1” bestaat niet. Wilt u die aanmaken?</translation>
    </message>
    <message>
        <source>Unable to create the folder &quot;%1&quot;</source>
        <translation>De map „%1” kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Backup is complete</source>
        <translation>De back-up is klaar</translation>
    </message>
</context>
<context>
    <name>TfmPackTables</name>
    <message>
        <source>Problem Backing Up Tables</source>
        <translation>Probleem bij het maken van een back-up van de tabellen</translation>
    </message>
    <message>
        <source>Pack Tables Utility</source>
        <translation>Tabellen comprimeren</translation>
    </message>
    <message>
        <source>Pack Tables</source>
        <translation>Tabellen comprimeren</translation>
    </message>
    <message>
        <source>Backup Tables Prior to Packing</source>
        <translation>Back-up van de tabellen maken vóór het comprimeren</translation>
    </message>
    <message>
        <source>&amp;Pack</source>
        <translation>&amp;Comprimeren</translation>
    </message>
    <message>
        <source>Pack All Data Tables</source>
        <translation>Alle gegevenstabellen comprimeren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close Packing Tables</source>
        <translation>Tabellen comprimeren sluiten</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup.</source>
        <translation>De tijdelijke map voor de back-up kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Tables have been packed</source>
        <translation>De tabellen zijn gecomprimeerd</translation>
    </message>
</context>
<context>
    <name>TfmProgress</name>
    <message>
        <source>Please Wait.....</source>
        <translation>Even geduld…</translation>
    </message>
</context>
<context>
    <name>TfmRestore</name>
    <message>
        <source>You must enter the path where the backup file resides</source>
        <translation>U moet het pad invoeren waar het back-upbestand staat</translation>
    </message>
    <message>
        <source>Backup file does not exist.</source>
        <translation>Het back-upbestand bestaat niet.</translation>
    </message>
</context>
<context>
    <name>Tfmlha</name>
    <message>
        <source>Please Wait %1</source>
        <translation>Even geduld %1</translation>
    </message>
    <message>
        <source>Compressing Tables</source>
        <translation>Tabellen worden gecomprimeerd</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Insert Blank Formatted Diskette # </source>
        <translation>Plaats lege geformatteerde diskette nr. </translation>
    </message>
    <message>
        <source>Incorrect Diskette Inserted!</source>
        <translation>Verkeerde diskette geplaatst!</translation>
    </message>
    <message>
        <source>Restoring from disk</source>
        <translation>Terugzetten vanaf diskette</translation>
    </message>
    <message>
        <source>Insert disk %1</source>
        <translation>Plaats diskette %1</translation>
    </message>
    <message>
        <source>Writing to disk</source>
        <translation>Schrijven naar diskette</translation>
    </message>
    <message>
        <source>Compressing %1 as %2</source>
        <translation>%1 wordt gecomprimeerd als %2</translation>
    </message>
    <message>
        <source>Expanding %1 as %2</source>
        <translation>%1 wordt uitgepakt als %2</translation>
    </message>
    <message>
        <source>Backup Progress</source>
        <translation>Voortgang van de back-up</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup</source>
        <translation>De tijdelijke map voor de back-up kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Backup file already exists.  Do you want to overwrite it?</source>
        <translation>Het back-upbestand bestaat al. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>Unable to overwrite the backup file: its folder cannot be written to.</source>
        <translation>Het back-upbestand kan niet worden overschreven: de map ervan is niet beschrijfbaar.</translation>
    </message>
    <message>
        <source>Backup Failed!</source>
        <translation>De back-up is mislukt!</translation>
    </message>
    <message>
        <source>Restore Progress</source>
        <translation>Voortgang van het terugzetten</translation>
    </message>
    <message>
        <source>Tarnwell Restore Progress</source>
        <translation>Tarnwell – voortgang van het terugzetten</translation>
    </message>
    <message>
        <source>Alias Path for data files not found</source>
        <translation>Het pad van de gegevensbestanden is niet gevonden</translation>
    </message>
    <message>
        <source>All existing data will be overwritten.  Do you want to continue?</source>
        <translation>Alle bestaande gegevens worden overschreven. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Reading Backup File</source>
        <translation>Back-upbestand wordt gelezen</translation>
    </message>
    <message>
        <source>Restore Failed!</source>
        <translation>Het terugzetten is mislukt!</translation>
    </message>
    <message>
        <source>Data Files not found.</source>
        <translation>De gegevensbestanden zijn niet gevonden.</translation>
    </message>
    <message>
        <source>Tables Restored!</source>
        <translation>De tabellen zijn teruggezet!</translation>
    </message>
</context>
</TS>
