<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TRestoreFiles</name>
    <message>
        <source>Make sure the data folder and its table files can be written, then start the program again to finish the restore.</source>
        <translation>Assicurarsi che la cartella dei dati e i suoi file di tabella siano scrivibili, poi riavviare il programma per completare il ripristino.</translation>
    </message>
    <message>
        <source>A restore could not replace every table file in %1 (its list %2 remains). The tables are not opened until it is finished, so that old and restored tables are never used together. %3</source>
        <translation>Un ripristino non è riuscito a sostituire tutti i file di tabella in %1 (il suo elenco %2 è ancora presente). Le tabelle non vengono aperte finché non è completato, così che tabelle vecchie e ripristinate non siano mai usate insieme. %3</translation>
    </message>
    <message>
        <source>An earlier restore could not replace every table file in %1 (its list %2 remains). No other restore can start, and the tables are not opened, until it is finished; the program ends now. %3</source>
        <translation>Un ripristino precedente non è riuscito a sostituire tutti i file di tabella in %1 (il suo elenco %2 è ancora presente). Finché non è completato non può iniziare un altro ripristino e le tabelle non vengono aperte; il programma termina ora. %3</translation>
    </message>
    <message>
        <source>Not every table file could be replaced in %1. The program ends now, so that old and restored tables are never used together. %2</source>
        <translation>Non è stato possibile sostituire tutti i file di tabella in %1. Il programma termina ora, così che tabelle vecchie e ripristinate non siano mai usate insieme. %2</translation>
    </message>
</context>
<context>
    <name>TfmArchiveWindow</name>
    <message>
        <source>Last Backup Date:</source>
        <translation>Ultimo backup:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>&amp;Select Folder</source>
        <translation>&amp;Seleziona cartella</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Backup dei dati</translation>
    </message>
    <message>
        <source>Backup to:</source>
        <translation>Backup in:</translation>
    </message>
    <message>
        <source>Do not enter File Name. Enter the Path Name only.</source>
        <translation>Non inserire il nome del file, solo il percorso.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path</source>
        <translation>Consente di scegliere il percorso in una finestra</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;Backup</translation>
    </message>
    <message>
        <source>Close Backing Up Data</source>
        <translation>Chiudi il backup dei dati</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Ripristina i dati</translation>
    </message>
    <message>
        <source>Restore From:</source>
        <translation>Ripristina da:</translation>
    </message>
    <message>
        <source>Enter the Path where your backup file resides. Do not enter the file name.</source>
        <translation>Inserire il percorso in cui si trova il file di backup, senza il nome del file.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path and File</source>
        <translation>Consente di scegliere percorso e file in una finestra</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Ripristina il backup</translation>
    </message>
    <message>
        <source>Close Restoring Data</source>
        <translation>Chiudi il ripristino dei dati</translation>
    </message>
</context>
<context>
    <name>TfmBackup</name>
    <message>
        <source>Path does not exist</source>
        <translation>Il percorso non esiste</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist. Do you want to create it?</source>
        <translation>La cartella «%1» non esiste. Crearla?</translation>
    </message>
    <message>
        <source>Unable to create the folder &quot;%1&quot;</source>
        <translation>Impossibile creare la cartella «%1»</translation>
    </message>
    <message>
        <source>Backup is complete</source>
        <translation>Il backup è completato</translation>
    </message>
</context>
<context>
    <name>TfmPackTables</name>
    <message>
        <source>Problem Backing Up Tables</source>
        <translation>Problema durante il backup delle tabelle</translation>
    </message>
    <message>
        <source>Pack Tables Utility</source>
        <translation>Compattazione tabelle</translation>
    </message>
    <message>
        <source>Pack Tables</source>
        <translation>Compatta tabelle</translation>
    </message>
    <message>
        <source>Backup Tables Prior to Packing</source>
        <translation>Backup delle tabelle prima della compattazione</translation>
    </message>
    <message>
        <source>&amp;Pack</source>
        <translation>C&amp;ompatta</translation>
    </message>
    <message>
        <source>Pack All Data Tables</source>
        <translation>Compatta tutte le tabelle dei dati</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close Packing Tables</source>
        <translation>Chiudi la compattazione delle tabelle</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup.</source>
        <translation>Impossibile creare la cartella temporanea per il backup.</translation>
    </message>
    <message>
        <source>Tables have been packed</source>
        <translation>Le tabelle sono state compattate</translation>
    </message>
</context>
<context>
    <name>TfmProgress</name>
    <message>
        <source>Please Wait.....</source>
        <translation>Attendere…</translation>
    </message>
</context>
<context>
    <name>TfmRestore</name>
    <message>
        <source>You must enter the path where the backup file resides</source>
        <translation>È necessario inserire il percorso in cui si trova il file di backup</translation>
    </message>
    <message>
        <source>Backup file does not exist.</source>
        <translation>Il file di backup non esiste.</translation>
    </message>
</context>
<context>
    <name>Tfmlha</name>
    <message>
        <source>Please Wait %1</source>
        <translation>Attendere %1</translation>
    </message>
    <message>
        <source>Compressing Tables</source>
        <translation>Compressione delle tabelle</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Insert Blank Formatted Diskette # </source>
        <translation>Inserire il dischetto formattato vuoto n. </translation>
    </message>
    <message>
        <source>Incorrect Diskette Inserted!</source>
        <translation>Dischetto sbagliato!</translation>
    </message>
    <message>
        <source>Restoring from disk</source>
        <translation>Ripristino dal dischetto</translation>
    </message>
    <message>
        <source>Insert disk %1</source>
        <translation>Inserire il dischetto %1</translation>
    </message>
    <message>
        <source>Writing to disk</source>
        <translation>Scrittura sul dischetto</translation>
    </message>
    <message>
        <source>Compressing %1 as %2</source>
        <translation>Compressione di %1 come %2</translation>
    </message>
    <message>
        <source>Expanding %1 as %2</source>
        <translation>Decompressione di %1 come %2</translation>
    </message>
    <message>
        <source>Backup Progress</source>
        <translation>Avanzamento del backup</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup</source>
        <translation>Impossibile creare la cartella temporanea per il backup</translation>
    </message>
    <message>
        <source>Backup file already exists.  Do you want to overwrite it?</source>
        <translation>Il file di backup esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Unable to overwrite the backup file: its folder cannot be written to.</source>
        <translation>Impossibile sovrascrivere il file di backup: la sua cartella non è scrivibile.</translation>
    </message>
    <message>
        <source>Backup Failed!</source>
        <translation>Backup non riuscito!</translation>
    </message>
    <message>
        <source>Restore Progress</source>
        <translation>Avanzamento del ripristino</translation>
    </message>
    <message>
        <source>Tarnwell Restore Progress</source>
        <translation>Tarnwell – avanzamento del ripristino</translation>
    </message>
    <message>
        <source>Alias Path for data files not found</source>
        <translation>Percorso dei file di dati non trovato</translation>
    </message>
    <message>
        <source>All existing data will be overwritten.  Do you want to continue?</source>
        <translation>Tutti i dati esistenti verranno sovrascritti. Continuare?</translation>
    </message>
    <message>
        <source>Reading Backup File</source>
        <translation>Lettura del file di backup</translation>
    </message>
    <message>
        <source>Restore Failed!</source>
        <translation>Ripristino non riuscito!</translation>
    </message>
    <message>
        <source>Data Files not found.</source>
        <translation>File di dati non trovati.</translation>
    </message>
    <message>
        <source>Tables Restored!</source>
        <translation>Tabelle ripristinate!</translation>
    </message>
</context>
</TS>
