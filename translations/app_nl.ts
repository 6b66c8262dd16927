<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TDataFolder</name>
    <message>
        <source>Unable to create the data folder %1: a file of that name is in the way</source>
        <translation>Kan de gegevensmap %1 niet aanmaken: er staat al een bestand met die naam</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>Kan de gegevensmap %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>it cannot be made</source>
        <translation>hij kan niet worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Click to go to your favorite website</source>
        <translation>Klik om naar uw favoriete website te gaan</translation>
    </message>
    <message>
        <source>About Rovanta</source>
        <translation>Over Rovanta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Gegevensmap: %1</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law.
Unauthorized copying or distribution of this program,
or of any portion of it, is not permitted and
may result in civil and criminal penalties.
Copyright (C) Rovanta. All rights reserved.</source>
        <translation>Waarschuwing: dit computerprogramma is auteursrechtelijk beschermd.
Het zonder toestemming kopiëren of verspreiden van dit programma,
of van een deel ervan, is niet toegestaan en
kan civiel- en strafrechtelijk worden vervolgd.
Copyright (C) Rovanta. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>TfmPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Select the currency or type its three-letter code (EUR)</source>
        <translation>Kies de valuta of typ de drieletterige code (EUR)</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>The language of Rovanta&apos;s windows, messages and reports</source>
        <translation>De taal van de vensters, meldingen en rapporten van Rovanta</translation>
    </message>
    <message>
        <source>Takes effect the next time Rovanta starts.</source>
        <translation>Wordt van kracht bij de volgende start van Rovanta.</translation>
    </message>
    <message>
        <source>A new Vehicle starts with these units and currency; each Vehicle&apos;s own are set in Add/Edit Vehicle.</source>
        <translation>Een nieuw voertuig begint met deze eenheden en valuta; die van elk voertuig stelt u in bij ‘Voertuig toevoegen/bewerken’.</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Afstand:</translation>
    </message>
    <message>
        <source>Fuel &amp;Volume:</source>
        <translation>&amp;Brandstofvolume:</translation>
    </message>
    <message>
        <source>&amp;Economy Shown As:</source>
        <translation>&amp;Verbruik weergeven als:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>Va&amp;luta:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Taal:</translation>
    </message>
</context>
<context>
    <name>TfmWelcome</name>
    <message>
        <source>Welcome to Rovanta</source>
        <translation>Welkom bij Rovanta</translation>
    </message>
    <message>
        <source>Start by adding your first vehicle. Its fuel purchases, service records and reminders can be entered once it exists.</source>
        <translation>Voeg eerst uw eerste voertuig toe. Daarna kunt u de tankbeurten, onderhoudsbeurten en herinneringen ervan invoeren.</translation>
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
        <translation>gebruik: rovanta [--data MAP]

Rovanta houdt de gegevens van uw voertuigen bij: tankbeurten, onderhoud, verzekering,
aankoopgegevens en herinneringen.

  --data MAP   de gegevens in MAP bewaren (de map met de map &quot;data&quot;, FF2.INI en
               kxConfig.ini); een nieuwe map wordt aangemaakt, met lege tabellen
  --help       deze tekst en de gebruikte gegevensmap tonen
  --version    de versie tonen

Zonder --data bewaren een geïnstalleerde Rovanta en een kopie in een map zonder schrijfrechten
de gegevens in $XDG_DATA_HOME/Rovanta (~/.local/share/Rovanta als XDG_DATA_HOME niet is
ingesteld); elke andere kopie bewaart ze in haar eigen map.
</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data heeft een map nodig</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
    <message>
        <source>Try rovanta --help.</source>
        <translation>Probeer rovanta --help.</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Gegevensmap: %1</translation>
    </message>
</context>
</TS>
