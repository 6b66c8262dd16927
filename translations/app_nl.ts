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
    <name>TVehicleCard</name>
    <message>
        <source>No fill-up yet</source>
        <translation>Nog geen tankbeurt</translation>
    </message>
    <message>
        <source>partial charge</source>
        <translation>gedeeltelijke laadbeurt</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>gedeeltelijke tankbeurt</translation>
    </message>
    <message>
        <source>No fill-ups</source>
        <translation>Geen tankbeurten</translation>
    </message>
    <message>
        <source>no economy yet</source>
        <translation>verbruik nog onbekend</translation>
    </message>
    <message>
        <source>%1 over both tanks</source>
        <translation>%1 over beide tanks</translation>
    </message>
    <message>
        <source>%1 (fuel %2, service %3)</source>
        <translation>%1 (brandstof %2, onderhoud %3)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>due</source>
        <translation>aan de beurt</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>vandaag aan de beurt</translation>
    </message>
    <message>
        <source>overdue since %1</source>
        <translation>te laat sinds %1</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 bereikt</translation>
    </message>
    <message>
        <source>at %1, about now</source>
        <translation>bij %1, ongeveer nu</translation>
    </message>
    <message>
        <source>at %1, about %2</source>
        <translation>bij %1, rond %2</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>op %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bij %1</translation>
    </message>
    <message>
        <source>Last fill-up</source>
        <translation>Laatste tankbeurt</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Laatste 12 maanden</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>New Fill-up</source>
        <translation>Nieuwe tankbeurt</translation>
    </message>
    <message>
        <source>Enter a fuel purchase for this vehicle</source>
        <translation>Een tankbeurt voor dit voertuig invoeren</translation>
    </message>
    <message>
        <source>New Service Record</source>
        <translation>Nieuw onderhoud</translation>
    </message>
    <message>
        <source>Enter a service record for this vehicle</source>
        <translation>Een onderhoudsbeurt voor dit voertuig invoeren</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>See the charts and statistics of this vehicle</source>
        <translation>De grafieken en statistieken van dit voertuig bekijken</translation>
    </message>
    <message>
        <source>Unnamed vehicle</source>
        <translation>Voertuig zonder naam</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders &gt; Manage lists them all</source>
        <translation>Herinneringen &gt; Beheren toont ze allemaal</translation>
    </message>
    <message>
        <source>The figures cannot be read: %1</source>
        <translation>De cijfers kunnen niet worden gelezen: %1</translation>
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
    <name>TfmHome</name>
    <message>
        <source>Your Vehicles</source>
        <translation>Uw voertuigen</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>You must enter a Vehicle. Select Vehicle|Add/Edit Vehicle</source>
        <translation>U moet een voertuig invoeren. Kies Voertuig|Voertuig toevoegen/bewerken</translation>
    </message>
    <message>
        <source>Click Undo or Save your changes in order to close</source>
        <translation>Klik op Ongedaan maken of sla uw wijzigingen op om te sluiten</translation>
    </message>
    <message>
        <source>&amp;Add Your First Vehicle</source>
        <translation>&amp;Uw eerste voertuig toevoegen</translation>
    </message>
    <message>
        <source>&amp;Import Records from Another Program</source>
        <translation>&amp;Gegevens uit een ander programma importeren</translation>
    </message>
    <message>
        <source>Data Files not found</source>
        <translation>Gegevensbestanden niet gevonden</translation>
    </message>
    <message>
        <source>&amp;Add/Edit Vehicle</source>
        <translation>Voertuig &amp;toevoegen/bewerken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Purchase Information</source>
        <translation>&amp;Aankoopgegevens</translation>
    </message>
    <message>
        <source>&amp;Insurance Information</source>
        <translation>&amp;Verzekering</translation>
    </message>
    <message>
        <source>&amp;Fuel Purchases</source>
        <translation>Tank&amp;beurten</translation>
    </message>
    <message>
        <source>&amp;Service Information</source>
        <translation>&amp;Onderhoud</translation>
    </message>
    <message>
        <source>&amp;Vehicle Information</source>
        <translation>&amp;Voertuiggegevens</translation>
    </message>
    <message>
        <source>&amp;Fuel</source>
        <translation>Tank&amp;beurten</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Onderhoud</translation>
    </message>
    <message>
        <source>&amp;Accessory</source>
        <translation>&amp;Accessoire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>A&amp;gent</source>
        <translation>&amp;Tussenpersoon</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Verzekeraar</translation>
    </message>
    <message>
        <source>&amp;Driver</source>
        <translation>&amp;Bestuurder</translation>
    </message>
    <message>
        <source>&amp;Purchased From</source>
        <translation>&amp;Gekocht bij</translation>
    </message>
    <message>
        <source>Service &amp;Items</source>
        <translation>&amp;Onderhoudsposten</translation>
    </message>
    <message>
        <source>&amp;States</source>
        <translation>Stat&amp;en</translation>
    </message>
    <message>
        <source>S&amp;tation</source>
        <translation>Tan&amp;kstation</translation>
    </message>
    <message>
        <source>Tec&amp;hnician</source>
        <translation>&amp;Monteur</translation>
    </message>
    <message>
        <source>&amp;Vehicle Make</source>
        <translation>Me&amp;rk</translation>
    </message>
    <message>
        <source>Vehicle M&amp;odel</source>
        <translation>Mo&amp;del</translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation>&amp;Jaren</translation>
    </message>
    <message>
        <source>&amp;Manage</source>
        <translation>&amp;Beheren</translation>
    </message>
    <message>
        <source>&amp;Pack Tables</source>
        <translation>Tabellen &amp;comprimeren</translation>
    </message>
    <message>
        <source>&amp;Restore Data</source>
        <translation>Gegevens &amp;terugzetten</translation>
    </message>
    <message>
        <source>&amp;Backup Data</source>
        <translation>&amp;Back-up maken</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Grafieken</translation>
    </message>
    <message>
        <source>&amp;Fuel Grades</source>
        <translation>Brandstof&amp;soorten</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporteren...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Voorkeuren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Vehicle</source>
        <translation>&amp;Voertuig</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Labels</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapporten</translation>
    </message>
    <message>
        <source>R&amp;eminders</source>
        <translation>H&amp;erinneringen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;nster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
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
