<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TRestoreFiles</name>
    <message>
        <source>Make sure the data folder and its table files can be written, then start the program again to finish the restore.</source>
        <translation>Assurez-vous que le dossier de données et ses fichiers de tables sont accessibles en écriture, puis relancez le programme pour terminer la restauration.</translation>
    </message>
    <message>
        <source>A restore could not replace every table file in %1 (its list %2 remains). The tables are not opened until it is finished, so that old and restored tables are never used together. %3</source>
        <translation>Une restauration n&apos;a pas pu remplacer tous les fichiers de tables dans %1 (sa liste %2 est toujours là). Les tables ne sont pas ouvertes tant qu&apos;elle n&apos;est pas terminée, afin que les anciennes tables et les tables restaurées ne soient jamais utilisées ensemble. %3</translation>
    </message>
    <message>
        <source>An earlier restore could not replace every table file in %1 (its list %2 remains). No other restore can start, and the tables are not opened, until it is finished; the program ends now. %3</source>
        <translation>Une restauration précédente n&apos;a pas pu remplacer tous les fichiers de tables dans %1 (sa liste %2 est toujours là). Aucune autre restauration ne peut commencer et les tables ne sont pas ouvertes tant qu&apos;elle n&apos;est pas terminée&#xa0;; le programme se ferme maintenant. %3</translation>
    </message>
    <message>
        <source>Not every table file could be replaced in %1. The program ends now, so that old and restored tables are never used together. %2</source>
        <translation>Tous les fichiers de tables de %1 n&apos;ont pas pu être remplacés. Le programme se ferme maintenant, afin que les anciennes tables et les tables restaurées ne soient jamais utilisées ensemble. %2</translation>
    </message>
</context>
<context>
    <name>TfmArchiveWindow</name>
    <message>
        <source>Last Backup Date:</source>
        <translation>Dernière sauvegarde&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>&amp;Select Folder</source>
        <translation>&amp;Choisir le dossier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Sauvegarder les données</translation>
    </message>
    <message>
        <source>Backup to:</source>
        <translation>Sauvegarder dans&#xa0;:</translation>
    </message>
    <message>
        <source>Do not enter File Name. Enter the Path Name only.</source>
        <translation>Ne saisissez pas de nom de fichier, seulement le chemin.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path</source>
        <translation>Choisir le chemin dans une fenêtre</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;Sauvegarder</translation>
    </message>
    <message>
        <source>Close Backing Up Data</source>
        <translation>Fermer la sauvegarde des données</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurer les données</translation>
    </message>
    <message>
        <source>Restore From:</source>
        <translation>Restaurer depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the Path where your backup file resides. Do not enter the file name.</source>
        <translation>Saisissez le chemin où se trouve votre fichier de sauvegarde, sans le nom du fichier.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path and File</source>
        <translation>Choisir le chemin et le fichier dans une fenêtre</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer la sauvegarde</translation>
    </message>
    <message>
        <source>Close Restoring Data</source>
        <translation>Fermer la restauration des données</translation>
    </message>
</context>
<context>
    <name>TfmBackup</name>
    <message>
        <source>Path does not exist</source>
        <translation>Le chemin n&apos;existe pas</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist. Do you want to create it?</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas. Voulez-vous le créer&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to create the folder &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Backup is complete</source>
        <translation>La sauvegarde est terminée</translation>
    </message>
</context>
<context>
    <name>TfmPackTables</name>
    <message>
        <source>Problem Backing Up Tables</source>
        <translation>Problème lors de la sauvegarde des tables</translation>
    </message>
    <message>
        <source>Pack Tables Utility</source>
        <translation>Compactage des tables</translation>
    </message>
    <message>
        <source>Pack Tables</source>
        <translation>Compacter les tables</translation>
    </message>
    <message>
        <source>Backup Tables Prior to Packing</source>
        <translation>Sauvegarder les tables avant le compactage</translation>
    </message>
    <message>
        <source>&amp;Pack</source>
        <translation>&amp;Compacter</translation>
    </message>
    <message>
        <source>Pack All Data Tables</source>
        <translation>Compacter toutes les tables de données</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close Packing Tables</source>
        <translation>Fermer le compactage des tables</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup.</source>
        <translation>Impossible de créer le dossier temporaire de la sauvegarde.</translation>
    </message>
    <message>
        <source>Tables have been packed</source>
        <translation>Les tables ont été compactées</translation>
    </message>
</context>
<context>
    <name>TfmProgress</name>
    <message>
        <source>Please Wait.....</source>
        <translation>Veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>TfmRestore</name>
    <message>
        <source>You must enter the path where the backup file resides</source>
        <translation>Vous devez saisir le chemin où se trouve le fichier de sauvegarde</translation>
    </message>
    <message>
        <source>Backup file does not exist.</source>
        <translation>Le fichier de sauvegarde n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>Tfmlha</name>
    <message>
        <source>Please Wait %1</source>
        <translation>Veuillez patienter %1</translation>
    </message>
    <message>
        <source>Compressing Tables</source>
        <translation>Compression des tables</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Insert Blank Formatted Diskette # </source>
        <translation>Insérez la disquette formatée vierge n° </translation>
    </message>
    <message>
        <source>Incorrect Diskette Inserted!</source>
        <translation>Mauvaise disquette insérée&#xa0;!</translation>
    </message>
    <message>
        <source>Restoring from disk</source>
        <translation>Restauration depuis la disquette</translation>
    </message>
    <message>
        <source>Insert disk %1</source>
        <translation>Insérez la disquette %1</translation>
    </message>
    <message>
        <source>Writing to disk</source>
        <translation>Écriture sur la disquette</translation>
    </message>
    <message>
        <source>Compressing %1 as %2</source>
        <translation>Compression de %1 en %2</translation>
    </message>
    <message>
        <source>Expanding %1 as %2</source>
        <translation>Décompression de %1 en %2</translation>
    </message>
    <message>
        <source>Backup Progress</source>
        <translation>Progression de la sauvegarde</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup</source>
        <translation>Impossible de créer le dossier temporaire de la sauvegarde</translation>
    </message>
    <message>
        <source>Backup file already exists.  Do you want to overwrite it?</source>
        <translation>Le fichier de sauvegarde existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to overwrite the backup file: its folder cannot be written to.</source>
        <translation>Impossible de remplacer le fichier de sauvegarde&#xa0;: son dossier n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Backup Failed!</source>
        <translation>La sauvegarde a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>Restore Progress</source>
        <translation>Progression de la restauration</translation>
    </message>
    <message>
        <source>Tarnwell Restore Progress</source>
        <translation>Tarnwell – progression de la restauration</translation>
    </message>
    <message>
        <source>Alias Path for data files not found</source>
        <translation>Chemin des fichiers de données introuvable</translation>
    </message>
    <message>
        <source>All existing data will be overwritten.  Do you want to continue?</source>
        <translation>Toutes les données existantes seront remplacées. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Reading Backup File</source>
        <translation>Lecture du fichier de sauvegarde</translation>
    </message>
    <message>
        <source>Restore Failed!</source>
        <translation>La restauration a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>Data Files not found.</source>
        <translation>Fichiers de données introuvables.</translation>
    </message>
    <message>
        <source>Tables Restored!</source>
        <translation>Les tables ont été restaurées&#xa0;!</translation>
    </message>
</context>
</TS>
