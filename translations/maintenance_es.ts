<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TRestoreFiles</name>
    <message>
        <source>Make sure the data folder and its table files can be written, then start the program again to finish the restore.</source>
        <translation>Asegúrese de que se puede escribir en la carpeta de datos y en sus archivos de tablas y vuelva a iniciar el programa para terminar la restauración.</translation>
    </message>
    <message>
        <source>A restore could not replace every table file in %1 (its list %2 remains). The tables are not opened until it is finished, so that old and restored tables are never used together. %3</source>
        <translation>Una restauración no pudo sustituir todos los archivos de tablas de %1 (su lista %2 sigue ahí). Las tablas no se abren hasta que termine, para que nunca se usen juntas tablas antiguas y restauradas. %3</translation>
    </message>
    <message>
        <source>An earlier restore could not replace every table file in %1 (its list %2 remains). No other restore can start, and the tables are not opened, until it is finished; the program ends now. %3</source>
        <translation>Una restauración anterior no pudo sustituir todos los archivos de tablas de %1 (su lista %2 sigue ahí). Hasta que termine no puede empezar otra restauración ni se abren las tablas; el programa se cierra ahora. %3</translation>
    </message>
    <message>
        <source>Not every table file could be replaced in %1. The program ends now, so that old and restored tables are never used together. %2</source>
        <translation>No se pudieron sustituir todos los archivos de tablas de %1. El programa se cierra ahora, para que nunca se usen juntas tablas antiguas y restauradas. %2</translation>
    </message>
</context>
<context>
    <name>TfmArchiveWindow</name>
    <message>
        <source>Last Backup Date:</source>
        <translation>Última copia de seguridad:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>&amp;Select Folder</source>
        <translation>&amp;Seleccionar carpeta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Copia de seguridad de los datos</translation>
    </message>
    <message>
        <source>Backup to:</source>
        <translation>Guardar copia en:</translation>
    </message>
    <message>
        <source>Do not enter File Name. Enter the Path Name only.</source>
        <translation>No introduzca el nombre del archivo, solo la ruta.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path</source>
        <translation>Permite seleccionar la ruta en una ventana</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>Hacer &amp;copia</translation>
    </message>
    <message>
        <source>Close Backing Up Data</source>
        <translation>Cerrar la copia de seguridad</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar los datos</translation>
    </message>
    <message>
        <source>Restore From:</source>
        <translation>Restaurar desde:</translation>
    </message>
    <message>
        <source>Enter the Path where your backup file resides. Do not enter the file name.</source>
        <translation>Introduzca la ruta donde está su copia de seguridad, sin el nombre del archivo.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path and File</source>
        <translation>Permite seleccionar la ruta y el archivo en una ventana</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar la copia de seguridad</translation>
    </message>
    <message>
        <source>Close Restoring Data</source>
        <translation>Cerrar la restauración</translation>
    </message>
</context>
<context>
    <name>TfmBackup</name>
    <message>
        <source>Path does not exist</source>
        <translation>La ruta no existe</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist. Do you want to create it?</source>
        <translation>La carpeta «%1» no existe. ¿Desea crearla?</translation>
    </message>
    <message>
        <source>Unable to create the folder &quot;%1&quot;</source>
        <translation>No se puede crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>Backup is complete</source>
        <translation>La copia de seguridad ha terminado</translation>
    </message>
</context>
<context>
    <name>TfmPackTables</name>
    <message>
        <source>Problem Backing Up Tables</source>
        <translation>Problema al hacer la copia de seguridad de las tablas</translation>
    </message>
    <message>
        <source>Pack Tables Utility</source>
        <translation>Compactar tablas</translation>
    </message>
    <message>
        <source>Pack Tables</source>
        <translation>Compactar tablas</translation>
    </message>
    <message>
        <source>Backup Tables Prior to Packing</source>
        <translation>Hacer copia de seguridad de las tablas antes de compactar</translation>
    </message>
    <message>
        <source>&amp;Pack</source>
        <translation>&amp;Compactar</translation>
    </message>
    <message>
        <source>Pack All Data Tables</source>
        <translation>Compactar todas las tablas de datos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Close Packing Tables</source>
        <translation>Cerrar la compactación de tablas</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup.</source>
        <translation>No se puede crear la carpeta temporal para la copia de seguridad.</translation>
    </message>
    <message>
        <source>Tables have been packed</source>
        <translation>Las tablas se han compactado</translation>
    </message>
</context>
<context>
    <name>TfmProgress</name>
    <message>
        <source>Please Wait.....</source>
        <translation>Espere, por favor…</translation>
    </message>
</context>
<context>
    <name>TfmRestore</name>
    <message>
        <source>You must enter the path where the backup file resides</source>
        <translation>Debe introducir la ruta donde está la copia de seguridad</translation>
    </message>
    <message>
        <source>Backup file does not exist.</source>
        <translation>La copia de seguridad no existe.</translation>
    </message>
</context>
<context>
    <name>Tfmlha</name>
    <message>
        <source>Please Wait %1</source>
        <translation>Espere, por favor %1</translation>
    </message>
    <message>
        <source>Compressing Tables</source>
        <translation>Comprimiendo las tablas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Insert Blank Formatted Diskette # </source>
        <translation>Inserte el disquete formateado vacío n.º </translation>
    </message>
    <message>
        <source>Incorrect Diskette Inserted!</source>
        <translation>¡Ha insertado un disquete equivocado!</translation>
    </message>
    <message>
        <source>Restoring from disk</source>
        <translation>Restaurando desde el disquete</translation>
    </message>
    <message>
        <source>Insert disk %1</source>
        <translation>Inserte el disquete %1</translation>
    </message>
    <message>
        <source>Writing to disk</source>
        <translation>Escribiendo en el disquete</translation>
    </message>
    <message>
        <source>Compressing %1 as %2</source>
        <translation>Comprimiendo %1 como %2</translation>
    </message>
    <message>
        <source>Expanding %1 as %2</source>
        <translation>Descomprimiendo %1 como %2</translation>
    </message>
    <message>
        <source>Backup Progress</source>
        <translation>Progreso de la copia de seguridad</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup</source>
        <translation>No se puede crear la carpeta temporal para la copia de seguridad</translation>
    </message>
    <message>
        <source>Backup file already exists.  Do you want to overwrite it?</source>
        <translation>El archivo de copia de seguridad ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Unable to overwrite the backup file: its folder cannot be written to.</source>
        <translation>No se puede sobrescribir el archivo de copia de seguridad: no se puede escribir en su carpeta.</translation>
    </message>
    <message>
        <source>Backup Failed!</source>
        <translation>¡La copia de seguridad ha fallado!</translation>
    </message>
    <message>
        <source>Restore Progress</source>
        <translation>Progreso de la restauración</translation>
    </message>
    <message>
        <source>Tarnwell Restore Progress</source>
        <translation>Tarnwell: progreso de la restauración</translation>
    </message>
    <message>
        <source>Alias Path for data files not found</source>
        <translation>No se encontró la ruta de los archivos de datos</translation>
    </message>
    <message>
        <source>All existing data will be overwritten.  Do you want to continue?</source>
        <translation>Se sobrescribirán todos los datos existentes. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Reading Backup File</source>
        <translation>Leyendo la copia de seguridad</translation>
    </message>
    <message>
        <source>Restore Failed!</source>
        <translation>¡La restauración ha fallado!</translation>
    </message>
    <message>
        <source>Data Files not found.</source>
        <translation>No se encontraron los archivos de datos.</translation>
    </message>
    <message>
        <source>Tables Restored!</source>
        <translation>¡Las tablas se han restaurado!</translation>
    </message>
</context>
</TS>
