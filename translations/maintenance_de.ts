<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TRestoreFiles</name>
    <message>
        <source>Make sure the data folder and its table files can be written, then start the program again to finish the restore.</source>
        <translation>Stellen Sie sicher, dass der Datenordner und seine Tabellendateien beschreibbar sind, und starten Sie das Programm dann erneut, um die Wiederherstellung abzuschließen.</translation>
    </message>
    <message>
        <source>A restore could not replace every table file in %1 (its list %2 remains). The tables are not opened until it is finished, so that old and restored tables are never used together. %3</source>
        <translation>Eine Wiederherstellung konnte nicht alle Tabellendateien in %1 ersetzen (ihre Liste %2 ist noch vorhanden). Die Tabellen werden erst geöffnet, wenn sie abgeschlossen ist, damit alte und wiederhergestellte Tabellen nie zusammen verwendet werden. %3</translation>
    </message>
    <message>
        <source>An earlier restore could not replace every table file in %1 (its list %2 remains). No other restore can start, and the tables are not opened, until it is finished; the program ends now. %3</source>
        <translation>Eine frühere Wiederherstellung konnte nicht alle Tabellendateien in %1 ersetzen (ihre Liste %2 ist noch vorhanden). Bis sie abgeschlossen ist, kann keine weitere Wiederherstellung beginnen und die Tabellen werden nicht geöffnet; das Programm wird jetzt beendet. %3</translation>
    </message>
    <message>
        <source>Not every table file could be replaced in %1. The program ends now, so that old and restored tables are never used together. %2</source>
        <translation>Nicht alle Tabellendateien in %1 konnten ersetzt werden. Das Programm wird jetzt beendet, damit alte und wiederhergestellte Tabellen nie zusammen verwendet werden. %2</translation>
    </message>
</context>
<context>
    <name>TfmArchiveWindow</name>
    <message>
        <source>Last Backup Date:</source>
        <translation>Letzte Sicherung:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>&amp;Select Folder</source>
        <translation>&amp;Ordner wählen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Daten sichern</translation>
    </message>
    <message>
        <source>Backup to:</source>
        <translation>Sichern nach:</translation>
    </message>
    <message>
        <source>Do not enter File Name. Enter the Path Name only.</source>
        <translation>Keinen Dateinamen eingeben, nur den Pfad.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path</source>
        <translation>Den Pfad in einem Dialog auswählen</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <source>Close Backing Up Data</source>
        <translation>Datensicherung schließen</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <source>Restore From:</source>
        <translation>Wiederherstellen aus:</translation>
    </message>
    <message>
        <source>Enter the Path where your backup file resides. Do not enter the file name.</source>
        <translation>Geben Sie den Pfad ein, in dem Ihre Sicherungsdatei liegt, ohne den Dateinamen.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path and File</source>
        <translation>Pfad und Datei in einem Dialog auswählen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Close Restoring Data</source>
        <translation>Wiederherstellung schließen</translation>
    </message>
</context>
<context>
    <name>TfmBackup</name>
    <message>
        <source>Path does not exist</source>
        <translation>Der Pfad existiert nicht</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist. Do you want to create it?</source>
        <translation>Der Ordner „%1“ existiert nicht. Möchten Sie ihn anlegen?</translation>
    </message>
    <message>
        <source>Unable to create the folder &quot;%1&quot;</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Backup is complete</source>
        <translation>Die Sicherung ist abgeschlossen</translation>
    </message>
</context>
<context>
    <name>TfmPackTables</name>
    <message>
        <source>Problem Backing Up Tables</source>
        <translation>Problem beim Sichern der Tabellen</translation>
    </message>
    <message>
        <source>Pack Tables Utility</source>
        <translation>Tabellen komprimieren</translation>
    </message>
    <message>
        <source>Pack Tables</source>
        <translation>Tabellen komprimieren</translation>
    </message>
    <message>
        <source>Backup Tables Prior to Packing</source>
        <translation>Tabellen vor dem Komprimieren sichern</translation>
    </message>
    <message>
        <source>&amp;Pack</source>
        <translation>&amp;Komprimieren</translation>
    </message>
    <message>
        <source>Pack All Data Tables</source>
        <translation>Alle Datentabellen komprimieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close Packing Tables</source>
        <translation>Komprimieren schließen</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup.</source>
        <translation>Der temporäre Ordner für die Sicherung kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Tables have been packed</source>
        <translation>Die Tabellen wurden komprimiert</translation>
    </message>
</context>
<context>
    <name>TfmProgress</name>
    <message>
        <source>Please Wait.....</source>
        <translation>Bitte warten …</translation>
    </message>
</context>
<context>
    <name>TfmRestore</name>
    <message>
        <source>You must enter the path where the backup file resides</source>
        <translation>Sie müssen den Pfad eingeben, in dem die Sicherungsdatei liegt</translation>
    </message>
    <message>
        <source>Backup file does not exist.</source>
        <translation>Die Sicherungsdatei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>Tfmlha</name>
    <message>
        <source>Please Wait %1</source>
        <translation>Bitte warten %1</translation>
    </message>
    <message>
        <source>Compressing Tables</source>
        <translation>Tabellen werden komprimiert</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Insert Blank Formatted Diskette # </source>
        <translation>Leere formatierte Diskette einlegen Nr. </translation>
    </message>
    <message>
        <source>Incorrect Diskette Inserted!</source>
        <translation>Falsche Diskette eingelegt!</translation>
    </message>
    <message>
        <source>Restoring from disk</source>
        <translation>Wiederherstellen von Diskette</translation>
    </message>
    <message>
        <source>Insert disk %1</source>
        <translation>Diskette %1 einlegen</translation>
    </message>
    <message>
        <source>Writing to disk</source>
        <translation>Schreiben auf Diskette</translation>
    </message>
    <message>
        <source>Compressing %1 as %2</source>
        <translation>%1 wird als %2 komprimiert</translation>
    </message>
    <message>
        <source>Expanding %1 as %2</source>
        <translation>%1 wird als %2 entpackt</translation>
    </message>
    <message>
        <source>Backup Progress</source>
        <translation>Fortschritt der Sicherung</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup</source>
        <translation>Der temporäre Ordner für die Sicherung kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Backup file already exists.  Do you want to overwrite it?</source>
        <translation>Die Sicherungsdatei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Unable to overwrite the backup file: its folder cannot be written to.</source>
        <translation>Die Sicherungsdatei kann nicht überschrieben werden: In ihren Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Backup Failed!</source>
        <translation>Die Sicherung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Restore Progress</source>
        <translation>Fortschritt der Wiederherstellung</translation>
    </message>
    <message>
        <source>Tarnwell Restore Progress</source>
        <translation>Tarnwell – Fortschritt der Wiederherstellung</translation>
    </message>
    <message>
        <source>Alias Path for data files not found</source>
        <translation>Der Pfad der Datendateien wurde nicht gefunden</translation>
    </message>
    <message>
        <source>All existing data will be overwritten.  Do you want to continue?</source>
        <translation>Alle vorhandenen Daten werden überschrieben. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Reading Backup File</source>
        <translation>Sicherungsdatei wird gelesen</translation>
    </message>
    <message>
        <source>Restore Failed!</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Data Files not found.</source>
        <translation>Die Datendateien wurden nicht gefunden.</translation>
    </message>
    <message>
        <source>Tables Restored!</source>
        <translation>Die Tabellen wurden wiederhergestellt!</translation>
    </message>
</context>
</TS>
