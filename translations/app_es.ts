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
