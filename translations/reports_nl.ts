<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TFuelReport</name>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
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
        <translation>Tankstation</translation>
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
        <translation>Hoev.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Verbruik</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>van %1 tot %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>vanaf %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>tot %1</translation>
    </message>
    <message>
        <source>Partial charge %1 after a missed one: no economy</source>
        <translation>Gedeeltelijke laadbeurt %1 na een overgeslagen laadbeurt: geen verbruik</translation>
    </message>
    <message>
        <source>Partial charge after a missed one: no economy</source>
        <translation>Gedeeltelijke laadbeurt na een overgeslagen laadbeurt: geen verbruik</translation>
    </message>
    <message>
        <source>After a missed charge: no economy; charged %1</source>
        <translation>Na een overgeslagen laadbeurt: geen verbruik; geladen %1</translation>
    </message>
    <message>
        <source>After a missed charge: no economy</source>
        <translation>Na een overgeslagen laadbeurt: geen verbruik</translation>
    </message>
    <message>
        <source>Partial charge %1</source>
        <translation>Gedeeltelijke laadbeurt %1</translation>
    </message>
    <message>
        <source>Partial charge</source>
        <translation>Gedeeltelijke laadbeurt</translation>
    </message>
    <message>
        <source>Partial charge %1: counted in the next full one</source>
        <translation>Gedeeltelijke laadbeurt %1: telt mee bij de volgende volle</translation>
    </message>
    <message>
        <source>Partial charge: counted in the next full one</source>
        <translation>Gedeeltelijke laadbeurt: telt mee bij de volgende volle</translation>
    </message>
    <message>
        <source>Charged %1</source>
        <translation>Geladen %1</translation>
    </message>
    <message>
        <source>Partial fill-up after a missed one: no economy</source>
        <translation>Gedeeltelijke tankbeurt na een overgeslagen tankbeurt: geen verbruik</translation>
    </message>
    <message>
        <source>After a missed fill-up: no economy</source>
        <translation>Na een overgeslagen tankbeurt: geen verbruik</translation>
    </message>
    <message>
        <source>Partial fill-up: counted in the next full one</source>
        <translation>Gedeeltelijke tankbeurt: telt mee bij de volgende volle</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notities: %1</translation>
    </message>
    <message>
        <source>Ave. %1 per %2:</source>
        <translation>Gem. %1 per %2:</translation>
    </message>
    <message>
        <source>Ave. %1:</source>
        <translation>Gem. %1:</translation>
    </message>
    <message>
        <source>lower is better</source>
        <translation>lager is beter</translation>
    </message>
    <message>
        <source>complete stretches only</source>
        <translation>alleen volledige trajecten</translation>
    </message>
    <message>
        <source>full-to-full fill-ups only</source>
        <translation>alleen van vol tot vol</translation>
    </message>
    <message>
        <source>Total %1:</source>
        <translation>Totaal %1:</translation>
    </message>
    <message>
        <source>Total Charging Cost:</source>
        <translation>Laadkosten:</translation>
    </message>
    <message>
        <source>Total Fuel Cost:</source>
        <translation>Brandstofkosten:</translation>
    </message>
    <message>
        <source>Ave. Cost per %1:</source>
        <translation>Gem. kosten/%1:</translation>
    </message>
    <message>
        <source>Tank %1: %2</source>
        <translation>Tank %1: %2</translation>
    </message>
    <message>
        <source>Both Tanks</source>
        <translation>Beide tanks</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Totale kosten:</translation>
    </message>
    <message>
        <source>Vehicle Fuel Report</source>
        <translation>Brandstofrapport van het voertuig</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Voor: %1</translation>
    </message>
    <message>
        <source>Fuel Summary</source>
        <translation>Samenvatting brandstof</translation>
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
        <translation>Mijlstand</translation>
    </message>
    <message>
        <source>Odom. (%1)</source>
        <translation>Stand (%1)</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Onderdeel</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Factuur</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Monteur</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Details: %1</translation>
    </message>
    <message>
        <source>Total Repairs: %1</source>
        <translation>Totaal reparaties: %1</translation>
    </message>
    <message>
        <source>Vehicle Service Report</source>
        <translation>Onderhoudsrapport van het voertuig</translation>
    </message>
    <message>
        <source>Vehicle: %1</source>
        <translation>Voertuig: %1</translation>
    </message>
</context>
<context>
    <name>TVehicleReport</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Chassisnr.</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Bestuurder</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Reg.datum</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Reg.kosten</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Verkoper</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Koopdatum</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Verzekeraar</translation>
    </message>
    <message>
        <source>Ex.Date</source>
        <translation>Verloopt</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notities: %1</translation>
    </message>
    <message>
        <source>Vehicle Information</source>
        <translation>Voertuiggegevens</translation>
    </message>
    <message>
        <source>The vehicle of the report is no longer stored</source>
        <translation>Het voertuig van het rapport is niet meer opgeslagen</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Algemene gegevens</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Voor: %1</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Aankoopgegevens</translation>
    </message>
    <message>
        <source>Accessories: </source>
        <translation>Accessoires: </translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Verzekeringsgegevens</translation>
    </message>
</context>
<context>
    <name>TfmFuelRpts</name>
    <message>
        <source>Vehicle Fuel Reports</source>
        <translation>Brandstofrapporten</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Kies het gewenste voertuig</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>All Fuel Records</source>
        <translation>Alle tankbeurten</translation>
    </message>
    <message>
        <source>Will Display all Fuel Records</source>
        <translation>Toont alle tankbeurten</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Selecting this will allow you to select a date range of Fuel Purchases</source>
        <translation>Hiermee kiest u een periode van tankbeurten</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date</source>
        <translation>Typ / en druk op Enter voor de datum van vandaag</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>De Van-datum ligt na de Tot-datum</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Report Snapshot Files (*.ndr);;All Files (*.*)</source>
        <translation>Rapportbestanden (*.ndr);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Web Pages (*.html);;Web Page (HTML) (*.html *.htm);;PDF Document (*.pdf)</source>
        <translation>Webpagina&apos;s (*.html);;Webpagina (HTML) (*.html *.htm);;PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Rapportvoorbeeld</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open another report</source>
        <translation>Ander rapport openen</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Op&amp;slaan als</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Rapport opslaan</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Rapport afdrukken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Exit viewer</source>
        <translation>Voorbeeld sluiten</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Eerste pagina</translation>
    </message>
    <message>
        <source>Move to first page</source>
        <translation>Naar de eerste pagina</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorige pagina</translation>
    </message>
    <message>
        <source>Move to previous page</source>
        <translation>Naar de vorige pagina</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>V&amp;olgende pagina</translation>
    </message>
    <message>
        <source>Move to next page</source>
        <translation>Naar de volgende pagina</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Laatste pagina</translation>
    </message>
    <message>
        <source>Move to last page</source>
        <translation>Naar de laatste pagina</translation>
    </message>
    <message>
        <source>&amp;Go to Page #</source>
        <translation>&amp;Ga naar pagina nr.</translation>
    </message>
    <message>
        <source>Go to specified page</source>
        <translation>Naar een bepaalde pagina</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Inzoomen (+)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Uitzoomen (-)</translation>
    </message>
    <message>
        <source>Fit to &amp;Page</source>
        <translation>Hele &amp;pagina</translation>
    </message>
    <message>
        <source>Zoom to fit page</source>
        <translation>Hele pagina passend maken</translation>
    </message>
    <message>
        <source>Fit to Page &amp;Width</source>
        <translation>Pagina&amp;breedte</translation>
    </message>
    <message>
        <source>Zoom to fit page width</source>
        <translation>Aan paginabreedte aanpassen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation>&amp;Pagina</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 Report Preview</source>
        <translation>%1 – Rapportvoorbeeld</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>van %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Uitvoeropties</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Ga naar pagina</translation>
    </message>
    <message>
        <source>Enter page to move to:</source>
        <translation>Naar welke pagina:</translation>
    </message>
    <message>
        <source>ToolBar1</source>
        <extracomment>The name of the preview&apos;s tool bar, as the menu that shows or hides it says it</extracomment>
        <translation>Werkbalk</translation>
    </message>
</context>
<context>
    <name>TfmReportFrame</name>
    <message>
        <source>Select Vehicle</source>
        <translation>Voertuig kiezen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>The Report will be sent to the Preview Screen</source>
        <translation>Het rapport wordt in het voorbeeld getoond</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>The Report will be sent directly to the Printer</source>
        <translation>Het rapport wordt direct naar de printer gestuurd</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Tekstbestand</translation>
    </message>
    <message>
        <source>You may send the Report to a text file for further editing</source>
        <translation>U kunt het rapport naar een tekstbestand sturen om het verder te bewerken</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Het rapport afdrukken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>You must select a Vehicle</source>
        <translation>U moet een voertuig kiezen</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
</context>
<context>
    <name>TfmServiceRpts</name>
    <message>
        <source>Vehicle Service Reports</source>
        <translation>Onderhoudsrapporten</translation>
    </message>
    <message>
        <source>Select the Vehicle for the Report</source>
        <translation>Kies het voertuig voor het rapport</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Soort rapport</translation>
    </message>
    <message>
        <source>Service Report</source>
        <translation>Onderhoudsrapport</translation>
    </message>
    <message>
        <source>Service Reports</source>
        <translation>Onderhoudsrapporten</translation>
    </message>
    <message>
        <source>Repair Report</source>
        <translation>Reparatierapport</translation>
    </message>
    <message>
        <source>If checked, you may then select a specific Repair</source>
        <translation>Indien gekozen, kunt u een bepaalde reparatie kiezen</translation>
    </message>
    <message>
        <source>Select the Repair</source>
        <translation>Kies de reparatie</translation>
    </message>
    <message>
        <source>Select Kind of Repair</source>
        <translation>Soort reparatie</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortering</translation>
    </message>
    <message>
        <source>You may sort the Report by Date, Cost or Mileage</source>
        <translation>U kunt het rapport sorteren op datum, kosten of kilometerstand</translation>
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
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>Report will be printed in Ascending Order</source>
        <translation>Het rapport wordt in oplopende volgorde afgedrukt</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Aflopend</translation>
    </message>
    <message>
        <source>Report will be printed in Descending Order</source>
        <translation>Het rapport wordt in aflopende volgorde afgedrukt</translation>
    </message>
    <message>
        <source>You must select a Repair Item</source>
        <translation>U moet een reparatie kiezen</translation>
    </message>
    <message>
        <source>You must select a Sort Item</source>
        <translation>U moet een sortering kiezen</translation>
    </message>
</context>
<context>
    <name>TfmVehicleRpts</name>
    <message>
        <source>Vehicle Information Reports</source>
        <translation>Voertuigrapporten</translation>
    </message>
    <message>
        <source>Select a Vehicle for the Report</source>
        <translation>Kies een voertuig voor het rapport</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Algemene gegevens</translation>
    </message>
    <message>
        <source>This will display all General Information</source>
        <translation>Toont alle algemene gegevens</translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Verzekeringsgegevens</translation>
    </message>
    <message>
        <source>This will display All Insurance Information</source>
        <translation>Toont alle verzekeringsgegevens</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Aankoopgegevens</translation>
    </message>
    <message>
        <source>This will display All Purchase Information</source>
        <translation>Toont alle aankoopgegevens</translation>
    </message>
    <message>
        <source>All Information</source>
        <translation>Alle gegevens</translation>
    </message>
    <message>
        <source>All Information will be included in the Report</source>
        <translation>Alle gegevens komen in het rapport</translation>
    </message>
</context>
</TS>
