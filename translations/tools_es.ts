<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>rovanta-csv</name>
    <message>
        <source>
import  reads the files (of one program each time), shows what is added and what is
        skipped and why, and stores it all in one step: on any failure nothing is stored.
        A row equal to a stored one (vehicle, date, odometer, quantity, cost) is a
        duplicate and skipped, so importing a file again adds nothing.
  --data DIR           the data folder holding the table files (kxtbl101.FF2 ...);
                       a folder that does not exist is made, with empty tables
  --format NAME        the layout of the files, instead of recognising it from their
                       content
  --vehicle NAME_OR_ID every row goes to this vehicle (its id or name); otherwise each
                       vehicle of the file goes to the vehicle of its name, or a new one
  --date-order ORDER   dmy, mdy or ymd, for files whose dates do not show which part is
                       the day and which the month
  --skip-bad           import the rest when some rows cannot be read (they are listed)
  --dry-run            show what would be added, store nothing

export  writes every table of the vehicles (all of them without --vehicle) as Rovanta&apos;s
        CSV, which import reads back without loss; with --format lubelogger, the fuel
        records of one vehicle to FILE and its service records to FILE-service.csv in
        LubeLogger&apos;s import layout.
  --out FILE           the file written (replaced when it exists)

Exit status 0 on success, 1 with a message on any failure.
</source>
        <translation>
import  lee los archivos (de un solo programa cada vez), muestra lo que se añade, lo
        que se omite y por qué, y lo guarda todo en un solo paso: ante cualquier
        fallo no se guarda nada. Una fila igual a una guardada (vehículo, fecha,
        cuentakilómetros, cantidad, coste) es un duplicado y se omite, así que
        importar un archivo otra vez no añade nada.
  --data DIR           la carpeta de datos con los archivos de tablas (kxtbl101.FF2 ...);
                       una carpeta que no existe se crea, con tablas vacías
  --format NAME        el formato de los archivos, en lugar de reconocerlo por su
                       contenido
  --vehicle NAME_OR_ID todas las filas van a este vehículo (su número o nombre); si no,
                       cada vehículo del archivo va al vehículo de su nombre o a uno
                       nuevo
  --date-order ORDER   dmy, mdy o ymd, para archivos cuyas fechas no muestran qué
                       parte es el día y cuál el mes
  --skip-bad           importar el resto cuando algunas filas no se pueden leer (se
                       enumeran)
  --dry-run            mostrar lo que se añadiría, sin guardar nada

export  escribe todas las tablas de los vehículos (de todos sin --vehicle) como CSV de
        Rovanta, que import vuelve a leer sin pérdidas; con --format lubelogger, los
        repostajes de un vehículo en FILE y sus mantenimientos en FILE-service.csv,
        en el formato de importación de LubeLogger.
  --out FILE           el archivo escrito (se sustituye si ya existe)

Estado de salida 0 si todo va bien, 1 con un mensaje ante cualquier fallo.
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-csv --help&apos; for more.</source>
        <translation>Pruebe «rovanta-csv --help» para más información.</translation>
    </message>
    <message>
        <source>usage: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                   [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
       rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                   [--format rovanta|lubelogger]
       rovanta-csv --help | --version
</source>
        <translation>uso: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                 [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
     rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                 [--format rovanta|lubelogger]
     rovanta-csv --help | --version
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>import or export?</source>
        <translation>¿import o export?</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>falta --data DIR</translation>
    </message>
    <message>
        <source>no file to import</source>
        <translation>ningún archivo que importar</translation>
    </message>
    <message>
        <source>import takes one --vehicle</source>
        <translation>import admite un solo --vehicle</translation>
    </message>
    <message>
        <source>--out is for export</source>
        <translation>--out es para export</translation>
    </message>
    <message>
        <source>--date-order takes dmy, mdy or ymd, not &quot;%1&quot;</source>
        <translation>--date-order admite dmy, mdy o ymd, no «%1»</translation>
    </message>
    <message>
        <source>export reads no files (%1)</source>
        <translation>export no lee archivos (%1)</translation>
    </message>
    <message>
        <source>--out FILE is missing</source>
        <translation>falta --out FILE</translation>
    </message>
    <message>
        <source>--skip-bad, --dry-run and --date-order are for import</source>
        <translation>--skip-bad, --dry-run y --date-order son para import</translation>
    </message>
    <message>
        <source>export writes --format rovanta or lubelogger, not &quot;%1&quot;</source>
        <translation>export escribe --format rovanta o lubelogger, no «%1»</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): into vehicle %3 &quot;%4&quot;</source>
        <translation>Vehículo «%1» (%2): en el vehículo %3 «%4»</translation>
    </message>
    <message>
        <source>, converted to its %1</source>
        <translation>, convertido a sus unidades (%1)</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): a new vehicle</source>
        <translation>Vehículo «%1» (%2): un vehículo nuevo</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 would be added, %2 duplicates skipped</source>
        <translation>Repostajes: se añadirían %1, %2 duplicados omitidos</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates skipped</source>
        <translation>Repostajes: %1 añadidos, %2 duplicados omitidos</translation>
    </message>
    <message>
        <source>Service records: %1 would be added, %2 duplicates skipped</source>
        <translation>Mantenimientos: se añadirían %1, %2 duplicados omitidos</translation>
    </message>
    <message>
        <source>Service records: %1 added, %2 duplicates skipped</source>
        <translation>Mantenimientos: %1 añadidos, %2 duplicados omitidos</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 would be added, %5 already stored</source>
        <translation>Seguro %1, compra %2, accesorios %3, recordatorios %4 se añadirían, %5 ya guardados</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 added, %5 already stored</source>
        <translation>Seguro %1, compra %2, accesorios %3, recordatorios %4 añadidos, %5 ya guardados</translation>
    </message>
    <message>
        <source>Vehicles: %1 would be added; labels: %2 would be added</source>
        <translation>Vehículos: se añadirían %1; etiquetas: se añadirían %2</translation>
    </message>
    <message>
        <source>Vehicles: %1 added; labels: %2 added</source>
        <translation>Vehículos: %1 añadidos; etiquetas: %2 añadidas</translation>
    </message>
    <message>
        <source>Rows the file holds twice, skipped: %1</source>
        <translation>Filas que el archivo contiene dos veces, omitidas: %1</translation>
    </message>
    <message>
        <source>Fill-ups kept as the file holds them: %1</source>
        <translation>Repostajes conservados tal como están en el archivo: %1</translation>
    </message>
    <message>
        <source>Rows skipped because they cannot be read: %1</source>
        <translation>Filas omitidas porque no se pueden leer: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was stored.</source>
        <translation>Simulación: no se guardó nada.</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1</source>
        <translation>No se puede crear la carpeta de datos %1</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first; give --date-order dmy or mdy.</source>
        <translation>Las fechas de %1 no muestran si va primero el día o el mes; indique --date-order dmy o mdy.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is in the data folder; write the export elsewhere</source>
        <translation>%1 está en la carpeta de datos; escriba la exportación en otro lugar</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; give it with --vehicle</source>
        <translation>El formato de LubeLogger contiene un solo vehículo; indíquelo con --vehicle</translation>
    </message>
</context>
<context>
    <name>rovanta-report</name>
    <message>
        <source>usage: rovanta-report fuel|service|repair|vehicle --data DIR --vehicle NAME_OR_ID
                      [--from DATE --to DATE] [--sort cost|date|miles] [--descending]
                      [--item LABEL] [--sections all|general|purchase|insurance]
                      (--text FILE | --pdf FILE | --rpt FILE)
       rovanta-report chart --kind economy|price|cost|distance|costperdistance
                      --data DIR (--vehicle NAME_OR_ID | --all) [--from DATE --to DATE]
                      (--png FILE | --svg FILE | --pdf FILE)
       rovanta-report stats --data DIR (--vehicle NAME_OR_ID | --all)
                      [--from DATE --to DATE] --text FILE
</source>
        <translation>uso: rovanta-report fuel|service|repair|vehicle --data DIR --vehicle NAME_OR_ID
                    [--from DATE --to DATE] [--sort cost|date|miles] [--descending]
                    [--item LABEL] [--sections all|general|purchase|insurance]
                    (--text FILE | --pdf FILE | --rpt FILE)
     rovanta-report chart --kind economy|price|cost|distance|costperdistance
                    --data DIR (--vehicle NAME_OR_ID | --all) [--from DATE --to DATE]
                    (--png FILE | --svg FILE | --pdf FILE)
     rovanta-report stats --data DIR (--vehicle NAME_OR_ID | --all)
                    [--from DATE --to DATE] --text FILE
</translation>
    </message>
    <message>
        <source>
Writes one of the program&apos;s reports for one vehicle, as the report windows do.

Reports:
  fuel       fuel purchases with miles, cost per gallon, cost per mile, MPG and the
             fuel summary, in the vehicle&apos;s own units and currency (kilometres,
             litres, L/100 km, euros ...); partial fill-ups and those after a
             missed one are marked in their notes line; a vehicle of two tanks
             names each row&apos;s tank, in its units, and sums each tank apart
             before the vehicle&apos;s distance and cost over both
  service    service records sorted by cost, date or mileage, with their total, in
             the vehicle&apos;s distance unit and currency
  repair     the service records of one service item (--item), in date order
  vehicle    vehicle information: general, purchase (with accessories), insurance
  chart      one of the charts of the chart window (--kind), as a picture or as a
             PDF with the statistics under it
  stats      the statistics of the chart window and the table per year, as text

Options:
  --data DIR           the data folder holding the table files (kxtbl101.FF2 ...);
                       only read, never changed
  --vehicle NAME_OR_ID the vehicle: its id, its name, or its year, make and model as
                       the report windows list it (letter case ignored)
  --all                chart, stats: every vehicle together (the cost chart only)
  --kind KIND          chart: economy (of each full-to-full stretch), price (per unit
                       of fuel), cost (per month, fuel and service items), distance
                       (per month) or costperdistance (by year)
  --from DATE          fuel, chart, stats: first day of a date range, yyyy-mm-dd
                       (included)
  --to DATE            fuel, chart, stats: last day of a date range, yyyy-mm-dd
                       (included); without --from and --to every purchase is
                       counted, with one of them the other end is open
  --sort KEY           service, repair: cost (default), date or miles; sets the
                       columns, and the order of the service report
  --descending         service, repair: the rows in descending order
  --item LABEL         repair: the service item (letter case ignored)
  --sections WHICH     vehicle: general (default), purchase, insurance or all
  --text FILE          write a text file (replaced when it exists)
  --pdf FILE           write a PDF file
  --rpt FILE           write a report file, as the preview opens it
  --png FILE           chart: write a PNG picture
  --svg FILE           chart: write an SVG drawing
  --help               show this text
  --version            show the version

Exit status 0 when the report was written, 1 on any failure (with a message).
</source>
        <translation>
Escribe uno de los informes del programa para un vehículo, como las ventanas de informes.

Informes:
  fuel       repostajes con millas, coste por galón, coste por milla, MPG y el
             resumen de consumo, en las unidades y la moneda del vehículo
             (kilómetros, litros, L/100 km, euros ...); los repostajes parciales y
             los que siguen a uno omitido se marcan en su línea de notas; en un
             vehículo de dos depósitos cada fila nombra su depósito, en sus
             unidades, y cada depósito se suma aparte, antes de la distancia y el
             coste del vehículo sobre ambos
  service    mantenimientos ordenados por coste, fecha o cuentakilómetros, con su
             total, en la unidad de distancia y la moneda del vehículo
  repair     los mantenimientos de una tarea de mantenimiento (--item), por fecha
  vehicle    datos del vehículo: generales, compra (con accesorios), seguro
  chart      uno de los gráficos de la ventana de gráficos (--kind), como imagen o
             como PDF con las estadísticas debajo
  stats      las estadísticas de la ventana de gráficos y la tabla por año, como
             texto

Opciones:
  --data DIR           la carpeta de datos con los archivos de tablas (kxtbl101.FF2 ...);
                       solo se lee, nunca se modifica
  --vehicle NAME_OR_ID el vehículo: su número, su nombre, o su año, marca y modelo tal
                       como lo listan las ventanas de informes (sin distinguir
                       mayúsculas)
  --all                chart, stats: todos los vehículos juntos (solo el gráfico de
                       costes)
  --kind KIND          chart: economy (de cada tramo de lleno a lleno), price (por
                       unidad de combustible), cost (por mes, combustible y tareas de
                       mantenimiento), distance (por mes) o costperdistance (por año)
  --from DATE          fuel, chart, stats: primer día de un periodo, yyyy-mm-dd
                       (incluido)
  --to DATE            fuel, chart, stats: último día de un periodo, yyyy-mm-dd
                       (incluido); sin --from ni --to se cuentan todos los
                       repostajes; con uno de ellos, el otro extremo queda abierto
  --sort KEY           service, repair: cost (predeterminado), date o miles; fija las
                       columnas y el orden del informe de mantenimiento
  --descending         service, repair: las filas en orden descendente
  --item LABEL         repair: la tarea de mantenimiento (sin distinguir mayúsculas)
  --sections WHICH     vehicle: general (predeterminado), purchase, insurance o all
  --text FILE          escribir un archivo de texto (se sustituye si ya existe)
  --pdf FILE           escribir un archivo PDF
  --rpt FILE           escribir un archivo de informe, tal como lo abre la vista previa
  --png FILE           chart: escribir una imagen PNG
  --svg FILE           chart: escribir un dibujo SVG
  --help               mostrar este texto
  --version            mostrar la versión

Estado de salida 0 si se escribió el informe, 1 ante cualquier fallo (con un mensaje).
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-report --help&apos; for more.</source>
        <translation>Pruebe «rovanta-report --help» para más información.</translation>
    </message>
    <message>
        <source>%1 needs a date in the form yyyy-mm-dd between 1600-01-01 and 3999-12-31, not &quot;%2&quot;</source>
        <translation>%1 necesita una fecha con la forma yyyy-mm-dd entre 1600-01-01 y 3999-12-31, no «%2»</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>%1 debe ser uno de %2, no «%3»</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 se da dos veces</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>which report? fuel, service, repair, vehicle, chart or stats</source>
        <translation>¿qué informe? fuel, service, repair, vehicle, chart o stats</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>el informe</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>falta --data DIR</translation>
    </message>
    <message>
        <source>give --vehicle NAME_OR_ID or --all, not both</source>
        <translation>indique --vehicle NAME_OR_ID o --all, no ambos</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID or --all is missing</source>
        <translation>falta --vehicle NAME_OR_ID o --all</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID is missing</source>
        <translation>falta --vehicle NAME_OR_ID</translation>
    </message>
    <message>
        <source>give one of --png FILE, --svg FILE or --pdf FILE</source>
        <translation>indique uno de --png FILE, --svg FILE o --pdf FILE</translation>
    </message>
    <message>
        <source>give --text FILE</source>
        <translation>indique --text FILE</translation>
    </message>
    <message>
        <source>give one of --text FILE, --pdf FILE or --rpt FILE</source>
        <translation>indique uno de --text FILE, --pdf FILE o --rpt FILE</translation>
    </message>
    <message>
        <source>%1 does not apply to the %2 report</source>
        <translation>%1 no se aplica al informe %2</translation>
    </message>
    <message>
        <source>the repair report needs --item LABEL</source>
        <translation>el informe repair necesita --item LABEL</translation>
    </message>
    <message>
        <source>the chart needs --kind economy, price, cost, distance or costperdistance</source>
        <translation>el gráfico necesita --kind economy, price, cost, distance o costperdistance</translation>
    </message>
    <message>
        <source>--all draws only the cost chart; give --vehicle for the %1 chart</source>
        <translation>--all solo dibuja el gráfico de costes; indique --vehicle para el gráfico %1</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from es posterior a --to</translation>
    </message>
    <message>
        <source>no service item &quot;%1&quot;; %2</source>
        <translation>no hay ninguna tarea de mantenimiento «%1»; %2</translation>
    </message>
    <message>
        <source>the data folder has no service items</source>
        <translation>la carpeta de datos no tiene tareas de mantenimiento</translation>
    </message>
    <message>
        <source>the service items are: %1</source>
        <translation>las tareas de mantenimiento son: %1</translation>
    </message>
    <message>
        <source>%1 is a table of the data folder; choose another output file</source>
        <translation>%1 es una tabla de la carpeta de datos; elija otro archivo de salida</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Todos los vehículos</translation>
    </message>
    <message>
        <source>Statistics for %1</source>
        <translation>Estadísticas de %1</translation>
    </message>
</context>
<context>
    <name>rovanta-sample</name>
    <message>
        <source>usage: rovanta-sample --data DIR [--vehicles N] [--fuel M] [--service K] [--seed S]
                      [--fuel-first-vehicle M1] [--today YYYY-MM-DD]
                      [--units us|uk|metric|mixed] [--tanks]
       rovanta-sample --help | --version

Fills the data folder DIR (created when missing; it must be empty or hold only empty
tables) with N vehicles (default 5), M fuel purchases (default 250) and K service records
(default 60) in all, spread evenly over the vehicles, plus labels of every kind, insurance,
purchase information with accessories and a few reminders, some due today and some by
mileage reached.

  --fuel-first-vehicle M1  of the M fuel purchases, M1 go to the first vehicle and the rest
                           are spread over the others
  --seed S                 the same seed (default 1) and the same today give the same data
  --today YYYY-MM-DD       the day the history runs up to (default: today)
  --units WHICH            the vehicles&apos; units, and some fill-ups partial or after a
                           missed one: us (miles, US gallons, MPG, the system&apos;s currency),
                           uk (miles, litres, MPG in imperial gallons, GBP), metric
                           (kilometres, litres, L/100 km, EUR) or mixed (the vehicles in
                           turn: us, uk, metric, and kilometres per litre in INR); without
                           it every vehicle is in US units and every fill-up a full one
  --tanks                  the last three vehicles (all, when there are fewer) drive on
                           more than petrol, in kilometres and euros: one has an LPG tank
                           beside its petrol tank, one is a plug-in hybrid with a 12 kWh
                           battery and one an electric car of 60 kWh; their fill-ups are
                           of either tank, some naming a fuel grade, and most charges give
                           the battery&apos;s charge before and after in percent

The program reads the folder &quot;data&quot; in its data folder (&quot;rovanta --help&quot; names it):
write into build/bin/data (when it does not exist yet) and start build/bin/rovanta, or
into ~/.local/share/Rovanta/data before the first start of an installed Rovanta.
</source>
        <translation>uso: rovanta-sample --data DIR [--vehicles N] [--fuel M] [--service K] [--seed S]
                    [--fuel-first-vehicle M1] [--today YYYY-MM-DD]
                    [--units us|uk|metric|mixed] [--tanks]
     rovanta-sample --help | --version

Llena la carpeta de datos DIR (se crea si falta; debe estar vacía o contener solo tablas
vacías) con N vehículos (5 por defecto), M repostajes (250 por defecto) y K
mantenimientos (60 por defecto) en total, repartidos por igual entre los vehículos, más
etiquetas de cada tipo, seguros, datos de compra con accesorios y algunos recordatorios,
unos que vencen hoy y otros por kilometraje alcanzado.

  --fuel-first-vehicle M1  de los M repostajes, M1 van al primer vehículo y el resto se
                           reparte entre los demás
  --seed S                 la misma semilla (1 por defecto) y el mismo hoy dan los mismos
                           datos
  --today YYYY-MM-DD       el día hasta el que llega el historial (por defecto: hoy)
  --units WHICH            las unidades de los vehículos, y algunos repostajes parciales
                           o tras uno omitido: us (millas, galones EE. UU., MPG, la
                           moneda del sistema), uk (millas, litros, MPG en galones
                           imperiales, GBP), metric (kilómetros, litros, L/100 km, EUR)
                           o mixed (los vehículos por turnos: us, uk, metric y
                           kilómetros por litro en INR); sin ella, todos los vehículos
                           van en unidades de EE. UU. y todos los repostajes son llenos
  --tanks                  los tres últimos vehículos (todos, si hay menos) usan algo
                           más que gasolina, en kilómetros y euros: uno tiene un
                           depósito de GLP junto al de gasolina, uno es un híbrido
                           enchufable con una batería de 12 kWh y otro un coche
                           eléctrico de 60 kWh; sus repostajes son de uno u otro
                           depósito, algunos indican un tipo de combustible, y la
                           mayoría de las recargas dan la carga de la batería antes y
                           después en porcentaje

El programa lee la carpeta «data» de su carpeta de datos («rovanta --help» la indica):
escriba en build/bin/data (si aún no existe) e inicie build/bin/rovanta, o en
~/.local/share/Rovanta/data antes del primer inicio de un Rovanta instalado.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 necesita un número entero de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>unknown option or missing value: %1</source>
        <translation>opción desconocida o valor que falta: %1</translation>
    </message>
    <message>
        <source>--today needs a date written YYYY-MM-DD, not &quot;%1&quot;</source>
        <translation>--today necesita una fecha escrita YYYY-MM-DD, no «%1»</translation>
    </message>
    <message>
        <source>--units needs us, uk, metric or mixed, not &quot;%1&quot;</source>
        <translation>--units necesita us, uk, metric o mixed, no «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>--data DIR is required</source>
        <translation>--data DIR es obligatorio</translation>
    </message>
    <message>
        <source>%1: %2 vehicles, %3 fuel purchases, %4 service records, %5 insurance, %6 purchase, %7 accessory rows, %8 labels, %9 reminders (%10 s)</source>
        <translation>%1: %2 vehículos, %3 repostajes, %4 mantenimientos, %5 seguro, %6 compra, %7 filas de accesorios, %8 etiquetas, %9 recordatorios (%10 s)</translation>
    </message>
</context>
</TS>
