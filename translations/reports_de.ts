<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TFuelReport</name>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Cost/</source>
        <translation>Kosten/</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Tankstelle</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 auf %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>auf %1</translation>
    </message>
    <message>
        <source>Partial charge %1 after a missed one: no economy</source>
        <translation>Teilladung %1 nach einem ausgelassenen Ladevorgang: kein Verbrauch</translation>
    </message>
    <message>
        <source>Partial charge after a missed one: no economy</source>
        <translation>Teilladung nach einem ausgelassenen Ladevorgang: kein Verbrauch</translation>
    </message>
    <message>
        <source>After a missed charge: no economy; charged %1</source>
        <translation>Nach einem ausgelassenen Ladevorgang: kein Verbrauch; geladen %1</translation>
    </message>
    <message>
        <source>After a missed charge: no economy</source>
        <translation>Nach einem ausgelassenen Ladevorgang: kein Verbrauch</translation>
    </message>
    <message>
        <source>Partial charge %1</source>
        <translation>Teilladung %1</translation>
    </message>
    <message>
        <source>Partial charge</source>
        <translation>Teilladung</translation>
    </message>
    <message>
        <source>Partial charge %1: counted in the next full one</source>
        <translation>Teilladung %1: zählt zur nächsten vollen Ladung</translation>
    </message>
    <message>
        <source>Partial charge: counted in the next full one</source>
        <translation>Teilladung: zählt zur nächsten vollen Ladung</translation>
    </message>
    <message>
        <source>Charged %1</source>
        <translation>Geladen %1</translation>
    </message>
    <message>
        <source>Partial fill-up after a missed one: no economy</source>
        <translation>Teilbetankung nach einem ausgelassenen Tankvorgang: kein Verbrauch</translation>
    </message>
    <message>
        <source>After a missed fill-up: no economy</source>
        <translation>Nach einem ausgelassenen Tankvorgang: kein Verbrauch</translation>
    </message>
    <message>
        <source>Partial fill-up: counted in the next full one</source>
        <translation>Teilbetankung: zählt zur nächsten vollen Tankung</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notizen: %1</translation>
    </message>
    <message>
        <source>Ave. %1 per %2:</source>
        <translation>Ø %1 pro %2:</translation>
    </message>
    <message>
        <source>Ave. %1:</source>
        <translation>Ø %1:</translation>
    </message>
    <message>
        <source>lower is better</source>
        <translation>weniger ist besser</translation>
    </message>
    <message>
        <source>complete stretches only</source>
        <translation>nur vollständige Abschnitte</translation>
    </message>
    <message>
        <source>full-to-full fill-ups only</source>
        <translation>nur Voll- zu Volltankung</translation>
    </message>
    <message>
        <source>Total %1:</source>
        <translation>Gesamt %1:</translation>
    </message>
    <message>
        <source>Total Charging Cost:</source>
        <translation>Ladekosten:</translation>
    </message>
    <message>
        <source>Total Fuel Cost:</source>
        <translation>Kraftstoffkosten:</translation>
    </message>
    <message>
        <source>Ave. Cost per %1:</source>
        <translation>Ø Kosten pro %1:</translation>
    </message>
    <message>
        <source>Tank %1: %2</source>
        <translation>Tank %1: %2</translation>
    </message>
    <message>
        <source>Both Tanks</source>
        <translation>Beide Tanks</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Gesamtkosten:</translation>
    </message>
    <message>
        <source>Vehicle Fuel Report</source>
        <translation>Kraftstoffbericht des Fahrzeugs</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Für: %1</translation>
    </message>
    <message>
        <source>Fuel Summary</source>
        <translation>Zusammenfassung Kraftstoff</translation>
    </message>
</context>
<context>
    <name>TServiceReport</name>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Meilenstand</translation>
    </message>
    <message>
        <source>Odom. (%1)</source>
        <translation>Stand (%1)</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Werkstatt</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mechaniker</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Details: %1</translation>
    </message>
    <message>
        <source>Total Repairs: %1</source>
        <translation>Reparaturen gesamt: %1</translation>
    </message>
    <message>
        <source>Vehicle Service Report</source>
        <translation>Wartungsbericht des Fahrzeugs</translation>
    </message>
    <message>
        <source>Vehicle: %1</source>
        <translation>Fahrzeug: %1</translation>
    </message>
</context>
<context>
    <name>TVehicleReport</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Zul.-Datum</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Zul.-Geb.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Vermittler</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Versicherer</translation>
    </message>
    <message>
        <source>Ex.Date</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notizen: %1</translation>
    </message>
    <message>
        <source>Vehicle Information</source>
        <translation>Fahrzeuginformationen</translation>
    </message>
    <message>
        <source>The vehicle of the report is no longer stored</source>
        <translation>Das Fahrzeug des Berichts ist nicht mehr gespeichert</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Allgemeine Informationen</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Für: %1</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Kaufinformationen</translation>
    </message>
    <message>
        <source>Accessories: </source>
        <translation>Zubehör: </translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Versicherungsinformationen</translation>
    </message>
</context>
<context>
    <name>TfmFuelRpts</name>
    <message>
        <source>Vehicle Fuel Reports</source>
        <translation>Kraftstoffberichte</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Wählen Sie das gewünschte Fahrzeug</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>All Fuel Records</source>
        <translation>Alle Tankvorgänge</translation>
    </message>
    <message>
        <source>Will Display all Fuel Records</source>
        <translation>Zeigt alle Tankvorgänge</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Selecting this will allow you to select a date range of Fuel Purchases</source>
        <translation>Hiermit wählen Sie einen Zeitraum der Tankvorgänge</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date</source>
        <translation>Geben Sie / ein und drücken Sie die Eingabetaste für das heutige Datum</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>Das Von-Datum liegt nach dem Bis-Datum</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Report Snapshot Files (*.ndr);;All Files (*.*)</source>
        <translation>Berichtsdateien (*.ndr);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Web Pages (*.html);;Web Page (HTML) (*.html *.htm);;PDF Document (*.pdf)</source>
        <translation>Webseiten (*.html);;Webseite (HTML) (*.html *.htm);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open another report</source>
        <translation>Anderen Bericht öffnen</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>&amp;Speichern unter</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit viewer</source>
        <translation>Vorschau beenden</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erste Seite</translation>
    </message>
    <message>
        <source>Move to first page</source>
        <translation>Zur ersten Seite</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>Move to previous page</source>
        <translation>Zur vorherigen Seite</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Move to next page</source>
        <translation>Zur nächsten Seite</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzte Seite</translation>
    </message>
    <message>
        <source>Move to last page</source>
        <translation>Zur letzten Seite</translation>
    </message>
    <message>
        <source>&amp;Go to Page #</source>
        <translation>&amp;Gehe zu Seite Nr.</translation>
    </message>
    <message>
        <source>Go to specified page</source>
        <translation>Zu einer bestimmten Seite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Vergrößern (+)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Verkleinern (-)</translation>
    </message>
    <message>
        <source>Fit to &amp;Page</source>
        <translation>Ganze &amp;Seite</translation>
    </message>
    <message>
        <source>Zoom to fit page</source>
        <translation>Ganze Seite einpassen</translation>
    </message>
    <message>
        <source>Fit to Page &amp;Width</source>
        <translation>Seiten&amp;breite</translation>
    </message>
    <message>
        <source>Zoom to fit page width</source>
        <translation>An Seitenbreite anpassen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation>&amp;Seite</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 Report Preview</source>
        <translation>%1 – Berichtsvorschau</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Ausgabeoptionen</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Gehe zu Seite</translation>
    </message>
    <message>
        <source>Enter page to move to:</source>
        <translation>Zu welcher Seite wechseln:</translation>
    </message>
    <message>
        <source>ToolBar1</source>
        <extracomment>The name of the preview&apos;s tool bar, as the menu that shows or hides it says it</extracomment>
        <translation>Symbolleiste</translation>
    </message>
</context>
<context>
    <name>TfmReportFrame</name>
    <message>
        <source>Select Vehicle</source>
        <translation>Fahrzeug auswählen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The Report will be sent to the Preview Screen</source>
        <translation>Der Bericht wird in der Vorschau angezeigt</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>The Report will be sent directly to the Printer</source>
        <translation>Der Bericht wird direkt an den Drucker gesendet</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>You may send the Report to a text file for further editing</source>
        <translation>Sie können den Bericht zur weiteren Bearbeitung in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>You must select a Vehicle</source>
        <translation>Sie müssen ein Fahrzeug auswählen</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>TfmServiceRpts</name>
    <message>
        <source>Vehicle Service Reports</source>
        <translation>Wartungsberichte</translation>
    </message>
    <message>
        <source>Select the Vehicle for the Report</source>
        <translation>Wählen Sie das Fahrzeug für den Bericht</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Berichtsart</translation>
    </message>
    <message>
        <source>Service Report</source>
        <translation>Wartungsbericht</translation>
    </message>
    <message>
        <source>Service Reports</source>
        <translation>Wartungsberichte</translation>
    </message>
    <message>
        <source>Repair Report</source>
        <translation>Reparaturbericht</translation>
    </message>
    <message>
        <source>If checked, you may then select a specific Repair</source>
        <translation>Wenn ausgewählt, können Sie eine bestimmte Reparatur wählen</translation>
    </message>
    <message>
        <source>Select the Repair</source>
        <translation>Wählen Sie die Reparatur</translation>
    </message>
    <message>
        <source>Select Kind of Repair</source>
        <translation>Art der Reparatur</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>You may sort the Report by Date, Cost or Mileage</source>
        <translation>Sie können den Bericht nach Datum, Kosten oder Kilometerstand sortieren</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Report will be printed in Ascending Order</source>
        <translation>Der Bericht wird aufsteigend sortiert gedruckt</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Report will be printed in Descending Order</source>
        <translation>Der Bericht wird absteigend sortiert gedruckt</translation>
    </message>
    <message>
        <source>You must select a Repair Item</source>
        <translation>Sie müssen eine Reparatur auswählen</translation>
    </message>
    <message>
        <source>You must select a Sort Item</source>
        <translation>Sie müssen eine Sortierung auswählen</translation>
    </message>
</context>
<context>
    <name>TfmVehicleRpts</name>
    <message>
        <source>Vehicle Information Reports</source>
        <translation>Fahrzeugberichte</translation>
    </message>
    <message>
        <source>Select a Vehicle for the Report</source>
        <translation>Wählen Sie ein Fahrzeug für den Bericht</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Allgemeine Informationen</translation>
    </message>
    <message>
        <source>This will display all General Information</source>
        <translation>Zeigt alle allgemeinen Informationen</translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Versicherungsinformationen</translation>
    </message>
    <message>
        <source>This will display All Insurance Information</source>
        <translation>Zeigt alle Versicherungsinformationen</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Kaufinformationen</translation>
    </message>
    <message>
        <source>This will display All Purchase Information</source>
        <translation>Zeigt alle Kaufinformationen</translation>
    </message>
    <message>
        <source>All Information</source>
        <translation>Alle Informationen</translation>
    </message>
    <message>
        <source>All Information will be included in the Report</source>
        <translation>Alle Informationen kommen in den Bericht</translation>
    </message>
</context>
</TS>
