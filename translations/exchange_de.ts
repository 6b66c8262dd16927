<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TImport</name>
    <message>
        <source>Layout: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Layouts: %1</source>
        <translation>Formate: %1</translation>
    </message>
    <message>
        <source>Unknown layout &quot;%1&quot;; the layouts recognised are %2.</source>
        <translation>Unbekanntes Format „%1“; erkannt werden die Formate %2.</translation>
    </message>
    <message>
        <source>%1 is in no layout known here; the layouts recognised are %2.</source>
        <translation>%1 hat keines der hier bekannten Formate; erkannt werden die Formate %2.</translation>
    </message>
    <message>
        <source>No file to import was given.</source>
        <translation>Es wurde keine Datei zum Importieren angegeben.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; cannot be read</source>
        <translation>das Datum „%1“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>Der Import wurde abgebrochen; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>There is no vehicle %1.</source>
        <translation>Es gibt kein Fahrzeug %1.</translation>
    </message>
    <message>
        <source>The vehicle &quot;%1&quot; of the file matches %2 vehicles here: %3.</source>
        <translation>Das Fahrzeug „%1“ der Datei passt zu %2 Fahrzeugen hier: %3.</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported:
%2</source>
        <translation>Nicht lesbare Zeilen: %1. Daher wurde nichts importiert:
%2</translation>
    </message>
    <message>
        <source>The import could not be saved (%1). None of it was kept; the records are as they were before.</source>
        <translation>Der Import konnte nicht gespeichert werden (%1). Nichts davon wurde übernommen; die Einträge sind wie zuvor.</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill</source>
        <translation>„Km-Stand diese Tankung“ ist niedriger als „Km-Stand letzte Tankung“</translation>
    </message>
    <message>
        <source>a fill-up of no quantity and no cost</source>
        <translation>eine Tankung ohne Menge und ohne Kosten</translation>
    </message>
    <message>
        <source>a fill-up of no quantity</source>
        <translation>eine Tankung ohne Menge</translation>
    </message>
    <message>
        <source>a fill-up of no cost</source>
        <translation>eine Tankung ohne Kosten</translation>
    </message>
    <message>
        <source>a fill-up in %1 cannot go into a tank counted in %2</source>
        <translation>eine Tankung in %1 passt nicht in einen Tank, der in %2 gezählt wird</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 Zeile %2</translation>
    </message>
    <message>
        <source>the same fill-up as %1</source>
        <translation>dieselbe Tankung wie %1</translation>
    </message>
    <message>
        <source>the same service record as %1</source>
        <translation>derselbe Wartungseintrag wie %1</translation>
    </message>
    <message>
        <source>%1
It is not clear where its rows go, so nothing was imported: give the vehicle the rows go to, or name the vehicles so that their names differ in more than letter case.</source>
        <translation>%1
Es ist nicht klar, wohin seine Zeilen gehören, daher wurde nichts importiert: Geben Sie das Fahrzeug an, zu dem die Zeilen gehören, oder benennen Sie die Fahrzeuge so, dass sich ihre Namen nicht nur in der Groß- und Kleinschreibung unterscheiden.</translation>
    </message>
    <message>
        <source>odometer</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>total cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>a fill-up of %1 beside %2 and %3: a vehicle has two tanks here</source>
        <translation>eine Tankung mit %1 neben %2 und %3: Ein Fahrzeug hat hier zwei Tanks</translation>
    </message>
    <message>
        <source>a fill-up of tank %1, which the file&apos;s vehicle does not have</source>
        <translation>eine Tankung in Tank %1, den das Fahrzeug der Datei nicht hat</translation>
    </message>
    <message>
        <source>price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>excluded distance</source>
        <translation>ausgenommene Strecke</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>reminder odometer</source>
        <translation>Kilometerstand der Erinnerung</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>Der Kilometerstand der Erinnerung muss zwischen 0 und 2.147.483.647 liegen</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of record known here</source>
        <translation>„%1“ ist keine hier bekannte Art von Eintrag</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a Fuelly export.</source>
        <translation>%1 hat keine der Spalten eines Fuelly-Exports.</translation>
    </message>
    <message>
        <source>state of charge</source>
        <translation>Ladestand</translation>
    </message>
    <message>
        <source>a charge of %1 is not a percentage</source>
        <translation>ein Ladestand von %1 ist kein Prozentwert</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a LubeLogger file.</source>
        <translation>%1 hat keine der Spalten einer LubeLogger-Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number (%2)</source>
        <translation>„%1“ ist keine Zahl (%2)</translation>
    </message>
    <message>
        <source>no vehicle %1 is listed in the file</source>
        <translation>die Datei führt kein Fahrzeug %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of label</source>
        <translation>„%1“ ist keine Art von Bezeichnung</translation>
    </message>
    <message>
        <source>the vehicle number &quot;%1&quot; is missing or given twice</source>
        <translation>die Fahrzeugnummer „%1“ fehlt oder ist doppelt</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>Die Zulassungsgebühr darf nicht negativ sein</translation>
    </message>
    <message>
        <source>the units are not given as the layout writes them</source>
        <translation>die Einheiten sind nicht so angegeben, wie das Format sie schreibt</translation>
    </message>
    <message>
        <source>the energy is not given as the layout writes it</source>
        <translation>die Energieart ist nicht so angegeben, wie das Format sie schreibt</translation>
    </message>
    <message>
        <source>the second tank is not given as the layout writes it</source>
        <translation>der zweite Tank ist nicht so angegeben, wie das Format ihn schreibt</translation>
    </message>
    <message>
        <source>the battery&apos;s capacity can not be negative</source>
        <translation>die Kapazität der Batterie darf nicht negativ sein</translation>
    </message>
    <message>
        <source>the tank &quot;%1&quot; is neither 1 nor 2</source>
        <translation>der Tank „%1“ ist weder 1 noch 2</translation>
    </message>
    <message>
        <source>a reminder&apos;s figures are whole numbers from 0 to 2,147,483,647</source>
        <translation>die Werte einer Erinnerung sind ganze Zahlen von 0 bis 2.147.483.647</translation>
    </message>
    <message>
        <source>total price</source>
        <translation>Gesamtpreis</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>Fahrtstrecke</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>%1 line %2: a quote opened there is never closed where it should be, so the rows after it cannot be told apart; the file is damaged, and nothing was imported.</source>
        <translation>%1 Zeile %2: Ein dort geöffnetes Anführungszeichen wird nirgends richtig geschlossen, sodass die folgenden Zeilen nicht zu trennen sind; die Datei ist beschädigt, und nichts wurde importiert.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>die Angabe „%1“ fehlt</translation>
    </message>
</context>
<context>
    <name>TfmExport</name>
    <message>
        <source>Export Records</source>
        <translation>Einträge exportieren</translation>
    </message>
    <message>
        <source>Vehicles (none checked: every vehicle):</source>
        <translation>Fahrzeuge (keines angehakt: alle Fahrzeuge):</translation>
    </message>
    <message>
        <source>Every record, in &amp;Rovanta&apos;s CSV</source>
        <translation>Alle Einträge, als &amp;Rovanta-CSV</translation>
    </message>
    <message>
        <source>Fuel and service records of one vehicle, in &amp;LubeLogger&apos;s layout</source>
        <translation>Tankvorgänge und Wartungseinträge eines Fahrzeugs, im &amp;LubeLogger-Format</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; check the one to export.</source>
        <translation>Das LubeLogger-Format enthält ein einziges Fahrzeug; haken Sie das zu exportierende an.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The records were written to %1.</source>
        <translation>Die Einträge wurden in %1 geschrieben.</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Records</source>
        <translation>Einträge importieren</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>Dateien &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>Clear File&amp;s</source>
        <translation>Auswahl &amp;leeren</translation>
    </message>
    <message>
        <source>Start again with no file chosen</source>
        <translation>Neu beginnen, ohne gewählte Datei</translation>
    </message>
    <message>
        <source>Choose the order of day and month</source>
        <translation>Reihenfolge von Tag und Monat wählen</translation>
    </message>
    <message>
        <source>Day first (31/12/2024)</source>
        <translation>Tag zuerst (31/12/2024)</translation>
    </message>
    <message>
        <source>Month first (12/31/2024)</source>
        <translation>Monat zuerst (12/31/2024)</translation>
    </message>
    <message>
        <source>Vehicle in the File</source>
        <translation>Fahrzeug in der Datei</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>New Vehicle&apos;s Name</source>
        <translation>Name des neuen Fahrzeugs</translation>
    </message>
    <message>
        <source>Import the other rows, leaving out those that cannot be read</source>
        <translation>Die übrigen Zeilen importieren und die nicht lesbaren auslassen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first: choose their order.</source>
        <translation>Die Datumsangaben von %1 zeigen nicht, ob der Tag oder der Monat zuerst steht: Wählen Sie ihre Reihenfolge.</translation>
    </message>
    <message>
        <source>The dates do not show whether the day or the month comes first: choose their order.</source>
        <translation>Die Datumsangaben zeigen nicht, ob der Tag oder der Monat zuerst steht: Wählen Sie ihre Reihenfolge.</translation>
    </message>
    <message>
        <source>%1
Choose in the list of vehicles where its rows go.</source>
        <translation>%1
Wählen Sie in der Fahrzeugliste, wohin seine Zeilen gehören.</translation>
    </message>
    <message>
        <source>Choose the vehicle</source>
        <translation>Fahrzeug wählen</translation>
    </message>
    <message>
        <source>A new vehicle</source>
        <translation>Ein neues Fahrzeug</translation>
    </message>
    <message>
        <source>Type another name to give the new vehicle</source>
        <translation>Geben Sie einen anderen Namen für das neue Fahrzeug ein</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates. Service records: %3 added, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Hinzugefügte Tankvorgänge: %1, Doppelte: %2. Hinzugefügte Wartungseinträge: %3, Doppelte: %4. Nicht lesbare Zeilen: %5.</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 to add, %2 duplicates. Service records: %3 to add, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Hinzuzufügende Tankvorgänge: %1, Doppelte: %2. Hinzuzufügende Wartungseinträge: %3, Doppelte: %4. Nicht lesbare Zeilen: %5.</translation>
    </message>
    <message>
        <source>%1 line %2: %3, left out</source>
        <translation>%1 Zeile %2: %3, ausgelassen</translation>
    </message>
    <message>
        <source>%1 line %2: %3, kept as the file holds it</source>
        <translation>%1 Zeile %2: %3, so übernommen, wie die Datei es enthält</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported. Check &quot;%2&quot; to import the other rows.</source>
        <translation>Nicht lesbare Zeilen: %1. Daher wurde nichts importiert. Haken Sie „%2“ an, um die übrigen Zeilen zu importieren.</translation>
    </message>
    <message>
        <source>Fuel purchases added: %1. Service records added: %2. New vehicles: %3. Duplicates left out: %4.</source>
        <translation>Hinzugefügte Tankvorgänge: %1. Hinzugefügte Wartungseinträge: %2. Neue Fahrzeuge: %3. Ausgelassene Doppelte: %4.</translation>
    </message>
</context>
</TS>
