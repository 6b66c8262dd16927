<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TImport</name>
    <message>
        <source>Layout: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Layouts: %1</source>
        <translation>Formatos: %1</translation>
    </message>
    <message>
        <source>Unknown layout &quot;%1&quot;; the layouts recognised are %2.</source>
        <translation>Formato «%1» desconocido; los formatos reconocidos son %2.</translation>
    </message>
    <message>
        <source>%1 is in no layout known here; the layouts recognised are %2.</source>
        <translation>%1 no está en ningún formato conocido; los formatos reconocidos son %2.</translation>
    </message>
    <message>
        <source>No file to import was given.</source>
        <translation>No se indicó ningún archivo para importar.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; cannot be read</source>
        <translation>la fecha «%1» no se puede leer</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 línea %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>Se canceló la importación; no se guardó nada.</translation>
    </message>
    <message>
        <source>There is no vehicle %1.</source>
        <translation>No existe el vehículo %1.</translation>
    </message>
    <message>
        <source>The vehicle &quot;%1&quot; of the file matches %2 vehicles here: %3.</source>
        <translation>El vehículo «%1» del archivo coincide con %2 vehículos de aquí: %3.</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported:
%2</source>
        <translation>Filas ilegibles: %1. Por eso no se importó nada:
%2</translation>
    </message>
    <message>
        <source>The import could not be saved (%1). None of it was kept; the records are as they were before.</source>
        <translation>No se pudo guardar la importación (%1). No se conservó nada; los registros siguen como estaban.</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill</source>
        <translation>«Odóm. este repostaje» es menor que «Odóm. repostaje ant.»</translation>
    </message>
    <message>
        <source>a fill-up of no quantity and no cost</source>
        <translation>un repostaje sin cantidad ni coste</translation>
    </message>
    <message>
        <source>a fill-up of no quantity</source>
        <translation>un repostaje sin cantidad</translation>
    </message>
    <message>
        <source>a fill-up of no cost</source>
        <translation>un repostaje sin coste</translation>
    </message>
    <message>
        <source>a fill-up in %1 cannot go into a tank counted in %2</source>
        <translation>un repostaje en %1 no puede ir a un depósito medido en %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 línea %2</translation>
    </message>
    <message>
        <source>the same fill-up as %1</source>
        <translation>el mismo repostaje que %1</translation>
    </message>
    <message>
        <source>the same service record as %1</source>
        <translation>el mismo mantenimiento que %1</translation>
    </message>
    <message>
        <source>%1
It is not clear where its rows go, so nothing was imported: give the vehicle the rows go to, or name the vehicles so that their names differ in more than letter case.</source>
        <translation>%1
No está claro adónde van sus filas, así que no se importó nada: indique el vehículo al que van las filas o nombre los vehículos de modo que sus nombres difieran en algo más que mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>odometer</source>
        <translation>lectura del cuentakilómetros</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>cantidad</translation>
    </message>
    <message>
        <source>total cost</source>
        <translation>coste total</translation>
    </message>
    <message>
        <source>a fill-up of %1 beside %2 and %3: a vehicle has two tanks here</source>
        <translation>un repostaje de %1 además de %2 y %3: aquí un vehículo tiene dos depósitos</translation>
    </message>
    <message>
        <source>a fill-up of tank %1, which the file&apos;s vehicle does not have</source>
        <translation>un repostaje del depósito %1, que el vehículo del archivo no tiene</translation>
    </message>
    <message>
        <source>price</source>
        <translation>precio</translation>
    </message>
    <message>
        <source>excluded distance</source>
        <translation>distancia excluida</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>coste</translation>
    </message>
    <message>
        <source>reminder odometer</source>
        <translation>lectura del recordatorio</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>La lectura del recordatorio debe estar entre 0 y 2.147.483.647</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>distancia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of record known here</source>
        <translation>«%1» no es un tipo de registro conocido</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a Fuelly export.</source>
        <translation>%1 no tiene ninguna de las columnas de una exportación de Fuelly.</translation>
    </message>
    <message>
        <source>state of charge</source>
        <translation>nivel de carga</translation>
    </message>
    <message>
        <source>a charge of %1 is not a percentage</source>
        <translation>una carga de %1 no es un porcentaje</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a LubeLogger file.</source>
        <translation>%1 no tiene ninguna de las columnas de un archivo de LubeLogger.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number (%2)</source>
        <translation>«%1» no es un número (%2)</translation>
    </message>
    <message>
        <source>no vehicle %1 is listed in the file</source>
        <translation>el archivo no contiene ningún vehículo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of label</source>
        <translation>«%1» no es un tipo de etiqueta</translation>
    </message>
    <message>
        <source>the vehicle number &quot;%1&quot; is missing or given twice</source>
        <translation>el número de vehículo «%1» falta o aparece dos veces</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>La tasa de matriculación no puede ser negativa</translation>
    </message>
    <message>
        <source>the units are not given as the layout writes them</source>
        <translation>las unidades no están indicadas como las escribe el formato</translation>
    </message>
    <message>
        <source>the energy is not given as the layout writes it</source>
        <translation>la energía no está indicada como la escribe el formato</translation>
    </message>
    <message>
        <source>the second tank is not given as the layout writes it</source>
        <translation>el segundo depósito no está indicado como lo escribe el formato</translation>
    </message>
    <message>
        <source>the battery&apos;s capacity can not be negative</source>
        <translation>la capacidad de la batería no puede ser negativa</translation>
    </message>
    <message>
        <source>the tank &quot;%1&quot; is neither 1 nor 2</source>
        <translation>el depósito «%1» no es ni 1 ni 2</translation>
    </message>
    <message>
        <source>a reminder&apos;s figures are whole numbers from 0 to 2,147,483,647</source>
        <translation>las cifras de un recordatorio son números enteros de 0 a 2.147.483.647</translation>
    </message>
    <message>
        <source>total price</source>
        <translation>precio total</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>trayecto</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>costes</translation>
    </message>
    <message>
        <source>%1 line %2: a quote opened there is never closed where it should be, so the rows after it cannot be told apart; the file is damaged, and nothing was imported.</source>
        <translation>%1 línea %2: unas comillas abiertas ahí no se cierran donde deberían, así que las filas siguientes no se pueden distinguir; el archivo está dañado y no se importó nada.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>falta el dato «%1»</translation>
    </message>
</context>
<context>
    <name>TfmExport</name>
    <message>
        <source>Export Records</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <source>Vehicles (none checked: every vehicle):</source>
        <translation>Vehículos (ninguno marcado: todos los vehículos):</translation>
    </message>
    <message>
        <source>Every record, in &amp;Rovanta&apos;s CSV</source>
        <translation>Todos los registros, en CSV de &amp;Rovanta</translation>
    </message>
    <message>
        <source>Fuel and service records of one vehicle, in &amp;LubeLogger&apos;s layout</source>
        <translation>Repostajes y mantenimientos de un vehículo, en el formato de &amp;LubeLogger</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; check the one to export.</source>
        <translation>El formato de LubeLogger contiene un solo vehículo; marque el que desea exportar.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The records were written to %1.</source>
        <translation>Los registros se escribieron en %1.</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import Records</source>
        <translation>Importar registros</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Añadir archivos...</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>Clear File&amp;s</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>Start again with no file chosen</source>
        <translation>Empezar de nuevo sin ningún archivo</translation>
    </message>
    <message>
        <source>Choose the order of day and month</source>
        <translation>Elija el orden de día y mes</translation>
    </message>
    <message>
        <source>Day first (31/12/2024)</source>
        <translation>Primero el día (31/12/2024)</translation>
    </message>
    <message>
        <source>Month first (12/31/2024)</source>
        <translation>Primero el mes (12/31/2024)</translation>
    </message>
    <message>
        <source>Vehicle in the File</source>
        <translation>Vehículo del archivo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>New Vehicle&apos;s Name</source>
        <translation>Nombre del vehículo nuevo</translation>
    </message>
    <message>
        <source>Import the other rows, leaving out those that cannot be read</source>
        <translation>Importar las demás filas y omitir las que no se pueden leer</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first: choose their order.</source>
        <translation>Las fechas de %1 no indican si va primero el día o el mes: elija su orden.</translation>
    </message>
    <message>
        <source>The dates do not show whether the day or the month comes first: choose their order.</source>
        <translation>Las fechas no indican si va primero el día o el mes: elija su orden.</translation>
    </message>
    <message>
        <source>%1
Choose in the list of vehicles where its rows go.</source>
        <translation>%1
Elija en la lista de vehículos adónde van sus filas.</translation>
    </message>
    <message>
        <source>Choose the vehicle</source>
        <translation>Elija el vehículo</translation>
    </message>
    <message>
        <source>A new vehicle</source>
        <translation>Un vehículo nuevo</translation>
    </message>
    <message>
        <source>Type another name to give the new vehicle</source>
        <translation>Escriba otro nombre para el vehículo nuevo</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates. Service records: %3 added, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Repostajes añadidos: %1, duplicados: %2. Mantenimientos añadidos: %3, duplicados: %4. Filas ilegibles: %5.</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 to add, %2 duplicates. Service records: %3 to add, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Repostajes por añadir: %1, duplicados: %2. Mantenimientos por añadir: %3, duplicados: %4. Filas ilegibles: %5.</translation>
    </message>
    <message>
        <source>%1 line %2: %3, left out</source>
        <translation>%1 línea %2: %3, omitido</translation>
    </message>
    <message>
        <source>%1 line %2: %3, kept as the file holds it</source>
        <translation>%1 línea %2: %3, conservado tal como está en el archivo</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported. Check &quot;%2&quot; to import the other rows.</source>
        <translation>Filas ilegibles: %1. Por eso no se importó nada. Marque «%2» para importar las demás filas.</translation>
    </message>
    <message>
        <source>Fuel purchases added: %1. Service records added: %2. New vehicles: %3. Duplicates left out: %4.</source>
        <translation>Repostajes añadidos: %1. Mantenimientos añadidos: %2. Vehículos nuevos: %3. Duplicados omitidos: %4.</translation>
    </message>
</context>
</TS>
