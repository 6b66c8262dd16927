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
