<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TDataFolder</name>
    <message>
        <source>Unable to create the data folder %1: a file of that name is in the way</source>
        <translation>No se puede crear la carpeta de datos %1: ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>No se puede crear la carpeta de datos %1: %2</translation>
    </message>
    <message>
        <source>it cannot be made</source>
        <translation>no se puede crear</translation>
    </message>
</context>
<context>
    <name>TVehicleCard</name>
    <message>
        <source>No fill-up yet</source>
        <translation>Aún no hay repostajes</translation>
    </message>
    <message>
        <source>partial charge</source>
        <translation>recarga parcial</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>repostaje parcial</translation>
    </message>
    <message>
        <source>No fill-ups</source>
        <translation>Sin repostajes</translation>
    </message>
    <message>
        <source>no economy yet</source>
        <translation>consumo aún desconocido</translation>
    </message>
    <message>
        <source>%1 over both tanks</source>
        <translation>%1 entre ambos depósitos</translation>
    </message>
    <message>
        <source>%1 (fuel %2, service %3)</source>
        <translation>%1 (combustible %2, mantenimiento %3)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>due</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>vence hoy</translation>
    </message>
    <message>
        <source>overdue since %1</source>
        <translation>vencido desde el %1</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 alcanzados</translation>
    </message>
    <message>
        <source>at %1, about now</source>
        <translation>a los %1, más o menos ahora</translation>
    </message>
    <message>
        <source>at %1, about %2</source>
        <translation>a los %1, hacia el %2</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>vence el %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>a los %1</translation>
    </message>
    <message>
        <source>Last fill-up</source>
        <translation>Último repostaje</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>New Fill-up</source>
        <translation>Nuevo repostaje</translation>
    </message>
    <message>
        <source>Enter a fuel purchase for this vehicle</source>
        <translation>Registrar un repostaje de este vehículo</translation>
    </message>
    <message>
        <source>New Service Record</source>
        <translation>Nuevo mantenimiento</translation>
    </message>
    <message>
        <source>Enter a service record for this vehicle</source>
        <translation>Registrar un mantenimiento de este vehículo</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>See the charts and statistics of this vehicle</source>
        <translation>Ver los gráficos y estadísticas de este vehículo</translation>
    </message>
    <message>
        <source>Unnamed vehicle</source>
        <translation>Vehículo sin nombre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders &gt; Manage lists them all</source>
        <translation>Recordatorios &gt; Gestionar los muestra todos</translation>
    </message>
    <message>
        <source>The figures cannot be read: %1</source>
        <translation>No se pueden leer las cifras: %1</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Click to go to your favorite website</source>
        <translation>Haga clic para ir a su sitio web favorito</translation>
    </message>
    <message>
        <source>About Rovanta</source>
        <translation>Acerca de Rovanta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Carpeta de datos: %1</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law.
Unauthorized copying or distribution of this program,
or of any portion of it, is not permitted and
may result in civil and criminal penalties.
Copyright (C) Rovanta. All rights reserved.</source>
        <translation>Advertencia: este programa está protegido por derechos de autor.
La copia o distribución no autorizada de este programa,
o de cualquier parte del mismo, no está permitida y
puede dar lugar a sanciones civiles y penales.
Copyright (C) Rovanta. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TfmHome</name>
    <message>
        <source>Your Vehicles</source>
        <translation>Sus vehículos</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>You must enter a Vehicle. Select Vehicle|Add/Edit Vehicle</source>
        <translation>Debe introducir un vehículo. Seleccione Vehículo|Añadir/editar vehículo</translation>
    </message>
    <message>
        <source>Click Undo or Save your changes in order to close</source>
        <translation>Haga clic en Deshacer o guarde los cambios para cerrar</translation>
    </message>
    <message>
        <source>&amp;Add Your First Vehicle</source>
        <translation>Añadir su &amp;primer vehículo</translation>
    </message>
    <message>
        <source>&amp;Import Records from Another Program</source>
        <translation>Importar registros de &amp;otro programa</translation>
    </message>
    <message>
        <source>Data Files not found</source>
        <translation>No se encontraron los archivos de datos</translation>
    </message>
    <message>
        <source>&amp;Add/Edit Vehicle</source>
        <translation>&amp;Añadir/editar vehículo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Purchase Information</source>
        <translation>Datos de &amp;compra</translation>
    </message>
    <message>
        <source>&amp;Insurance Information</source>
        <translation>&amp;Seguro</translation>
    </message>
    <message>
        <source>&amp;Fuel Purchases</source>
        <translation>&amp;Repostajes</translation>
    </message>
    <message>
        <source>&amp;Service Information</source>
        <translation>&amp;Mantenimiento</translation>
    </message>
    <message>
        <source>&amp;Vehicle Information</source>
        <translation>Información del &amp;vehículo</translation>
    </message>
    <message>
        <source>&amp;Fuel</source>
        <translation>&amp;Repostajes</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Mantenimiento</translation>
    </message>
    <message>
        <source>&amp;Accessory</source>
        <translation>&amp;Accesorio</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>A&amp;gent</source>
        <translation>A&amp;gente</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>A&amp;seguradora</translation>
    </message>
    <message>
        <source>&amp;Driver</source>
        <translation>&amp;Conductor</translation>
    </message>
    <message>
        <source>&amp;Purchased From</source>
        <translation>&amp;Vendedor</translation>
    </message>
    <message>
        <source>Service &amp;Items</source>
        <translation>O&amp;peraciones de mantenimiento</translation>
    </message>
    <message>
        <source>&amp;States</source>
        <translation>&amp;Estados</translation>
    </message>
    <message>
        <source>S&amp;tation</source>
        <translation>Gasoli&amp;nera</translation>
    </message>
    <message>
        <source>Tec&amp;hnician</source>
        <translation>&amp;Mecánico</translation>
    </message>
    <message>
        <source>&amp;Vehicle Make</source>
        <translation>Ma&amp;rca</translation>
    </message>
    <message>
        <source>Vehicle M&amp;odel</source>
        <translation>Mo&amp;delo</translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation>Añ&amp;os</translation>
    </message>
    <message>
        <source>&amp;Manage</source>
        <translation>&amp;Gestionar</translation>
    </message>
    <message>
        <source>&amp;Pack Tables</source>
        <translation>&amp;Compactar tablas</translation>
    </message>
    <message>
        <source>&amp;Restore Data</source>
        <translation>&amp;Restaurar datos</translation>
    </message>
    <message>
        <source>&amp;Backup Data</source>
        <translation>Copia de &amp;seguridad</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>&amp;Fuel Grades</source>
        <translation>&amp;Tipos de combustible</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Vehicle</source>
        <translation>&amp;Vehículo</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>R&amp;eminders</source>
        <translation>&amp;Recordatorios</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
</context>
<context>
    <name>TfmPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Select the currency or type its three-letter code (EUR)</source>
        <translation>Seleccione la moneda o escriba su código de tres letras (EUR)</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The language of Rovanta&apos;s windows, messages and reports</source>
        <translation>El idioma de las ventanas, los mensajes y los informes de Rovanta</translation>
    </message>
    <message>
        <source>Takes effect the next time Rovanta starts.</source>
        <translation>Se aplica la próxima vez que se inicie Rovanta.</translation>
    </message>
    <message>
        <source>A new Vehicle starts with these units and currency; each Vehicle&apos;s own are set in Add/Edit Vehicle.</source>
        <translation>Un vehículo nuevo empieza con estas unidades y esta moneda; las de cada vehículo se ajustan en «Añadir/editar vehículo».</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Distancia:</translation>
    </message>
    <message>
        <source>Fuel &amp;Volume:</source>
        <translation>&amp;Volumen de combustible:</translation>
    </message>
    <message>
        <source>&amp;Economy Shown As:</source>
        <translation>&amp;Consumo expresado en:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Moneda:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
</context>
<context>
    <name>TfmWelcome</name>
    <message>
        <source>Welcome to Rovanta</source>
        <translation>Bienvenido a Rovanta</translation>
    </message>
    <message>
        <source>Start by adding your first vehicle. Its fuel purchases, service records and reminders can be entered once it exists.</source>
        <translation>Empiece por añadir su primer vehículo. Después podrá registrar sus repostajes, sus mantenimientos y sus recordatorios.</translation>
    </message>
</context>
<context>
    <name>rovanta</name>
    <message>
        <source>usage: rovanta [--data DIR]

Rovanta keeps the records of your vehicles: fuel purchases, service, insurance, purchase
details and reminders.

  --data DIR   keep the data in DIR (the folder that holds the &quot;data&quot; folder, FF2.INI and
               kxConfig.ini); a new folder is made, with empty tables
  --help       show this text and the data folder in use
  --version    show the version

Without --data, an installed Rovanta, and a copy in a folder that cannot be written,
keep the data in $XDG_DATA_HOME/Rovanta (~/.local/share/Rovanta when XDG_DATA_HOME is
unset); any other copy keeps it in its own folder.
</source>
        <translation>uso: rovanta [--data CARPETA]

Rovanta lleva el registro de sus vehículos: repostajes, mantenimiento, seguro, datos de
compra y recordatorios.

  --data CARPETA  guardar los datos en CARPETA (la que contiene la carpeta «data», FF2.INI y
                  kxConfig.ini); si es nueva, se crea con tablas vacías
  --help          mostrar este texto y la carpeta de datos en uso
  --version       mostrar la versión

Sin --data, un Rovanta instalado y una copia en una carpeta sin permiso de escritura
guardan los datos en $XDG_DATA_HOME/Rovanta (~/.local/share/Rovanta si XDG_DATA_HOME no
está definida); cualquier otra copia los guarda en su propia carpeta.
</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data necesita una carpeta</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>Try rovanta --help.</source>
        <translation>Pruebe rovanta --help.</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Carpeta de datos: %1</translation>
    </message>
</context>
</TS>
