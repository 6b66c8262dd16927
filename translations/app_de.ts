<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TDataFolder</name>
    <message>
        <source>Unable to create the data folder %1: a file of that name is in the way</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden: Eine Datei gleichen Namens steht im Weg</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>it cannot be made</source>
        <translation>er lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>TVehicleCard</name>
    <message>
        <source>No fill-up yet</source>
        <translation>Noch kein Tankvorgang</translation>
    </message>
    <message>
        <source>partial charge</source>
        <translation>Teilladung</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>Teilbetankung</translation>
    </message>
    <message>
        <source>No fill-ups</source>
        <translation>Keine Tankvorgänge</translation>
    </message>
    <message>
        <source>no economy yet</source>
        <translation>Verbrauch noch unbekannt</translation>
    </message>
    <message>
        <source>%1 over both tanks</source>
        <translation>%1 über beide Tanks</translation>
    </message>
    <message>
        <source>%1 (fuel %2, service %3)</source>
        <translation>%1 (Kraftstoff %2, Wartung %3)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>due</source>
        <translation>fällig</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>heute fällig</translation>
    </message>
    <message>
        <source>overdue since %1</source>
        <translation>überfällig seit %1</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 erreicht</translation>
    </message>
    <message>
        <source>at %1, about now</source>
        <translation>bei %1, etwa jetzt</translation>
    </message>
    <message>
        <source>at %1, about %2</source>
        <translation>bei %1, etwa am %2</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>fällig am %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>Last fill-up</source>
        <translation>Letzte Tankung</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>New Fill-up</source>
        <translation>Neue Tankung</translation>
    </message>
    <message>
        <source>Enter a fuel purchase for this vehicle</source>
        <translation>Einen Tankvorgang für dieses Fahrzeug erfassen</translation>
    </message>
    <message>
        <source>New Service Record</source>
        <translation>Neuer Wartungseintrag</translation>
    </message>
    <message>
        <source>Enter a service record for this vehicle</source>
        <translation>Einen Wartungseintrag für dieses Fahrzeug erfassen</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>See the charts and statistics of this vehicle</source>
        <translation>Diagramme und Statistik dieses Fahrzeugs ansehen</translation>
    </message>
    <message>
        <source>Unnamed vehicle</source>
        <translation>Fahrzeug ohne Namen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders &gt; Manage lists them all</source>
        <translation>Erinnerungen &gt; Verwalten zeigt sie alle</translation>
    </message>
    <message>
        <source>The figures cannot be read: %1</source>
        <translation>Die Zahlen können nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Click to go to your favorite website</source>
        <translation>Klicken, um Ihre Lieblingswebsite zu besuchen</translation>
    </message>
    <message>
        <source>About Rovanta</source>
        <translation>Über Rovanta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Datenordner: %1</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law.
Unauthorized copying or distribution of this program,
or of any portion of it, is not permitted and
may result in civil and criminal penalties.
Copyright (C) Rovanta. All rights reserved.</source>
        <translation>Warnung: Dieses Computerprogramm ist urheberrechtlich geschützt.
Unerlaubtes Vervielfältigen oder Verbreiten dieses Programms
oder von Teilen davon ist nicht gestattet und kann
zivil- und strafrechtlich verfolgt werden.
Copyright (C) Rovanta. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TfmHome</name>
    <message>
        <source>Your Vehicles</source>
        <translation>Ihre Fahrzeuge</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>You must enter a Vehicle. Select Vehicle|Add/Edit Vehicle</source>
        <translation>Sie müssen ein Fahrzeug anlegen. Wählen Sie Fahrzeug|Fahrzeug hinzufügen/bearbeiten</translation>
    </message>
    <message>
        <source>Click Undo or Save your changes in order to close</source>
        <translation>Klicken Sie auf „Rückgängig“ oder speichern Sie Ihre Änderungen, um zu schließen</translation>
    </message>
    <message>
        <source>&amp;Add Your First Vehicle</source>
        <translation>Ihr erstes Fahrzeug &amp;anlegen</translation>
    </message>
    <message>
        <source>&amp;Import Records from Another Program</source>
        <translation>Daten aus einem anderen Programm &amp;importieren</translation>
    </message>
    <message>
        <source>Data Files not found</source>
        <translation>Datendateien nicht gefunden</translation>
    </message>
    <message>
        <source>&amp;Add/Edit Vehicle</source>
        <translation>Fahrzeug &amp;hinzufügen/bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Purchase Information</source>
        <translation>&amp;Kaufinformationen</translation>
    </message>
    <message>
        <source>&amp;Insurance Information</source>
        <translation>&amp;Versicherung</translation>
    </message>
    <message>
        <source>&amp;Fuel Purchases</source>
        <translation>&amp;Tankvorgänge</translation>
    </message>
    <message>
        <source>&amp;Service Information</source>
        <translation>&amp;Werkstatt</translation>
    </message>
    <message>
        <source>&amp;Vehicle Information</source>
        <translation>&amp;Fahrzeugdaten</translation>
    </message>
    <message>
        <source>&amp;Fuel</source>
        <translation>&amp;Tankvorgänge</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Werkstatt</translation>
    </message>
    <message>
        <source>&amp;Accessory</source>
        <translation>&amp;Zubehör</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Rovanta</translation>
    </message>
    <message>
        <source>A&amp;gent</source>
        <translation>&amp;Vertreter</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>Versi&amp;cherer</translation>
    </message>
    <message>
        <source>&amp;Driver</source>
        <translation>&amp;Fahrer</translation>
    </message>
    <message>
        <source>&amp;Purchased From</source>
        <translation>Verkä&amp;ufer</translation>
    </message>
    <message>
        <source>Service &amp;Items</source>
        <translation>&amp;Wartungsarbeiten</translation>
    </message>
    <message>
        <source>&amp;States</source>
        <translation>Bundes&amp;länder</translation>
    </message>
    <message>
        <source>S&amp;tation</source>
        <translation>&amp;Tankstelle</translation>
    </message>
    <message>
        <source>Tec&amp;hnician</source>
        <translation>&amp;Mechaniker</translation>
    </message>
    <message>
        <source>&amp;Vehicle Make</source>
        <translation>Fahrzeugma&amp;rke</translation>
    </message>
    <message>
        <source>Vehicle M&amp;odel</source>
        <translation>Fahrzeugm&amp;odell</translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation>Bau&amp;jahre</translation>
    </message>
    <message>
        <source>&amp;Manage</source>
        <translation>&amp;Verwalten</translation>
    </message>
    <message>
        <source>&amp;Pack Tables</source>
        <translation>Tabellen &amp;komprimieren</translation>
    </message>
    <message>
        <source>&amp;Restore Data</source>
        <translation>Daten &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Backup Data</source>
        <translation>Daten &amp;sichern</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>&amp;Fuel Grades</source>
        <translation>&amp;Kraftstoffsorten</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Vehicle</source>
        <translation>&amp;Fahrzeug</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Bezeichnungen</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>Be&amp;richte</translation>
    </message>
    <message>
        <source>R&amp;eminders</source>
        <translation>&amp;Erinnerungen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
</context>
<context>
    <name>TfmPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Select the currency or type its three-letter code (EUR)</source>
        <translation>Wählen Sie die Währung aus oder geben Sie ihren dreistelligen Code ein (EUR)</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language of Rovanta&apos;s windows, messages and reports</source>
        <translation>Die Sprache der Fenster, Meldungen und Berichte von Rovanta</translation>
    </message>
    <message>
        <source>Takes effect the next time Rovanta starts.</source>
        <translation>Wird beim nächsten Start von Rovanta wirksam.</translation>
    </message>
    <message>
        <source>A new Vehicle starts with these units and currency; each Vehicle&apos;s own are set in Add/Edit Vehicle.</source>
        <translation>Ein neues Fahrzeug beginnt mit diesen Einheiten und dieser Währung; die eines jeden Fahrzeugs werden unter „Fahrzeug hinzufügen/bearbeiten“ festgelegt.</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Entfernung:</translation>
    </message>
    <message>
        <source>Fuel &amp;Volume:</source>
        <translation>&amp;Kraftstoffmenge:</translation>
    </message>
    <message>
        <source>&amp;Economy Shown As:</source>
        <translation>&amp;Verbrauch anzeigen als:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Währung:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
</context>
<context>
    <name>TfmWelcome</name>
    <message>
        <source>Welcome to Rovanta</source>
        <translation>Willkommen bei Rovanta</translation>
    </message>
    <message>
        <source>Start by adding your first vehicle. Its fuel purchases, service records and reminders can be entered once it exists.</source>
        <translation>Legen Sie zuerst Ihr erstes Fahrzeug an. Danach können Sie seine Tankvorgänge, Werkstattbesuche und Erinnerungen erfassen.</translation>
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
        <translation>Aufruf: rovanta [--data ORDNER]

Rovanta führt die Unterlagen Ihrer Fahrzeuge: Tankvorgänge, Wartung, Versicherung,
Kaufdaten und Erinnerungen.

  --data ORDNER  die Daten in ORDNER führen (dem Ordner mit dem Ordner „data“, FF2.INI und
                 kxConfig.ini); ein neuer Ordner wird mit leeren Tabellen angelegt
  --help         diesen Text und den verwendeten Datenordner anzeigen
  --version      die Version anzeigen

Ohne --data führen ein installiertes Rovanta und eine Kopie in einem nicht beschreibbaren
Ordner die Daten in $XDG_DATA_HOME/Rovanta (~/.local/share/Rovanta, wenn XDG_DATA_HOME
nicht gesetzt ist); jede andere Kopie führt sie in ihrem eigenen Ordner.
</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data braucht einen Ordner</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>Try rovanta --help.</source>
        <translation>Mehr dazu mit rovanta --help.</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Datenordner: %1</translation>
    </message>
</context>
</TS>
