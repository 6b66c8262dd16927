<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TFuelReport</name>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Cost/</source>
        <translation>Costo/</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Distributore</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Serbatoio</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>dal %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>fino al %1</translation>
    </message>
    <message>
        <source>Partial charge %1 after a missed one: no economy</source>
        <translation>Ricarica parziale %1 dopo una ricarica mancante: nessun consumo</translation>
    </message>
    <message>
        <source>Partial charge after a missed one: no economy</source>
        <translation>Ricarica parziale dopo una ricarica mancante: nessun consumo</translation>
    </message>
    <message>
        <source>After a missed charge: no economy; charged %1</source>
        <translation>Dopo una ricarica mancante: nessun consumo; ricaricato %1</translation>
    </message>
    <message>
        <source>After a missed charge: no economy</source>
        <translation>Dopo una ricarica mancante: nessun consumo</translation>
    </message>
    <message>
        <source>Partial charge %1</source>
        <translation>Ricarica parziale %1</translation>
    </message>
    <message>
        <source>Partial charge</source>
        <translation>Ricarica parziale</translation>
    </message>
    <message>
        <source>Partial charge %1: counted in the next full one</source>
        <translation>Ricarica parziale %1: conteggiata nella prossima ricarica completa</translation>
    </message>
    <message>
        <source>Partial charge: counted in the next full one</source>
        <translation>Ricarica parziale: conteggiata nella prossima ricarica completa</translation>
    </message>
    <message>
        <source>Charged %1</source>
        <translation>Ricaricato %1</translation>
    </message>
    <message>
        <source>Partial fill-up after a missed one: no economy</source>
        <translation>Rifornimento parziale dopo un rifornimento mancante: nessun consumo</translation>
    </message>
    <message>
        <source>After a missed fill-up: no economy</source>
        <translation>Dopo un rifornimento mancante: nessun consumo</translation>
    </message>
    <message>
        <source>Partial fill-up: counted in the next full one</source>
        <translation>Rifornimento parziale: conteggiato nel prossimo pieno</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Ave. %1 per %2:</source>
        <translation>Media %1 per %2:</translation>
    </message>
    <message>
        <source>Ave. %1:</source>
        <translation>Media %1:</translation>
    </message>
    <message>
        <source>lower is better</source>
        <translation>più basso è meglio</translation>
    </message>
    <message>
        <source>complete stretches only</source>
        <translation>solo tratti completi</translation>
    </message>
    <message>
        <source>full-to-full fill-ups only</source>
        <translation>solo da pieno a pieno</translation>
    </message>
    <message>
        <source>Total %1:</source>
        <translation>Totale %1:</translation>
    </message>
    <message>
        <source>Total Charging Cost:</source>
        <translation>Costo ricarica:</translation>
    </message>
    <message>
        <source>Total Fuel Cost:</source>
        <translation>Costo carburante:</translation>
    </message>
    <message>
        <source>Ave. Cost per %1:</source>
        <translation>Costo medio/%1:</translation>
    </message>
    <message>
        <source>Tank %1: %2</source>
        <translation>Serbatoio %1: %2</translation>
    </message>
    <message>
        <source>Both Tanks</source>
        <translation>Entrambi i serbatoi</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Costo totale:</translation>
    </message>
    <message>
        <source>Vehicle Fuel Report</source>
        <translation>Report carburante del veicolo</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Per: %1</translation>
    </message>
    <message>
        <source>Fuel Summary</source>
        <translation>Riepilogo carburante</translation>
    </message>
</context>
<context>
    <name>TServiceReport</name>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Miglia</translation>
    </message>
    <message>
        <source>Odom. (%1)</source>
        <translation>Lett. (%1)</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fattura</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Officina</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Meccanico</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Dettagli: %1</translation>
    </message>
    <message>
        <source>Total Repairs: %1</source>
        <translation>Totale riparazioni: %1</translation>
    </message>
    <message>
        <source>Vehicle Service Report</source>
        <translation>Report manutenzione del veicolo</translation>
    </message>
    <message>
        <source>Vehicle: %1</source>
        <translation>Veicolo: %1</translation>
    </message>
</context>
<context>
    <name>TVehicleReport</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>N. telaio</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Conducente</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Data imm.</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Tassa imm.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Venditore</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Data acq.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Compagnia</translation>
    </message>
    <message>
        <source>Ex.Date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Vehicle Information</source>
        <translation>Informazioni sul veicolo</translation>
    </message>
    <message>
        <source>The vehicle of the report is no longer stored</source>
        <translation>Il veicolo del report non è più memorizzato</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informazioni generali</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Per: %1</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Dati di acquisto</translation>
    </message>
    <message>
        <source>Accessories: </source>
        <translation>Accessori: </translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Dati assicurativi</translation>
    </message>
</context>
<context>
    <name>TfmFuelRpts</name>
    <message>
        <source>Vehicle Fuel Reports</source>
        <translation>Report carburante</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Seleziona il veicolo desiderato</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>All Fuel Records</source>
        <translation>Tutti i rifornimenti</translation>
    </message>
    <message>
        <source>Will Display all Fuel Records</source>
        <translation>Mostra tutti i rifornimenti</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Intervallo di date</translation>
    </message>
    <message>
        <source>Selecting this will allow you to select a date range of Fuel Purchases</source>
        <translation>Consente di scegliere un intervallo di date dei rifornimenti</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date</source>
        <translation>Digita / e premi Invio per la data odierna</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>La data Dal è successiva alla data Al</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Report Snapshot Files (*.ndr);;All Files (*.*)</source>
        <translation>File di report (*.ndr);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Web Pages (*.html);;Web Page (HTML) (*.html *.htm);;PDF Document (*.pdf)</source>
        <translation>Pagine web (*.html);;Pagina web (HTML) (*.html *.htm);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Anteprima del report</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open another report</source>
        <translation>Apri un altro report</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>&amp;Salva con nome</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Salva il report</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Stampa il report</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit viewer</source>
        <translation>Esci dall&apos;anteprima</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Prima pagina</translation>
    </message>
    <message>
        <source>Move to first page</source>
        <translation>Vai alla prima pagina</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Pagina pre&amp;cedente</translation>
    </message>
    <message>
        <source>Move to previous page</source>
        <translation>Vai alla pagina precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Pagina &amp;successiva</translation>
    </message>
    <message>
        <source>Move to next page</source>
        <translation>Vai alla pagina successiva</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Ultima pagina</translation>
    </message>
    <message>
        <source>Move to last page</source>
        <translation>Vai all&apos;ultima pagina</translation>
    </message>
    <message>
        <source>&amp;Go to Page #</source>
        <translation>&amp;Vai alla pagina n.</translation>
    </message>
    <message>
        <source>Go to specified page</source>
        <translation>Vai a una pagina specifica</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Ingrandisci (+)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Riduci (-)</translation>
    </message>
    <message>
        <source>Fit to &amp;Page</source>
        <translation>Adatta alla &amp;pagina</translation>
    </message>
    <message>
        <source>Zoom to fit page</source>
        <translation>Adatta alla pagina</translation>
    </message>
    <message>
        <source>Fit to Page &amp;Width</source>
        <translation>Adatta alla &amp;larghezza</translation>
    </message>
    <message>
        <source>Zoom to fit page width</source>
        <translation>Adatta alla larghezza della pagina</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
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
        <translation>%1 – Anteprima del report</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>di %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Opzioni di stampa</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Vai alla pagina</translation>
    </message>
    <message>
        <source>Enter page to move to:</source>
        <translation>Pagina da visualizzare:</translation>
    </message>
    <message>
        <source>ToolBar1</source>
        <extracomment>The name of the preview&apos;s tool bar, as the menu that shows or hides it says it</extracomment>
        <translation>Barra degli strumenti</translation>
    </message>
</context>
<context>
    <name>TfmReportFrame</name>
    <message>
        <source>Select Vehicle</source>
        <translation>Seleziona veicolo</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>The Report will be sent to the Preview Screen</source>
        <translation>Il report verrà mostrato nell&apos;anteprima</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>The Report will be sent directly to the Printer</source>
        <translation>Il report verrà inviato direttamente alla stampante</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>You may send the Report to a text file for further editing</source>
        <translation>Puoi inviare il report a un file di testo per modificarlo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Stampa il report</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>You must select a Vehicle</source>
        <translation>Devi selezionare un veicolo</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
</context>
<context>
    <name>TfmServiceRpts</name>
    <message>
        <source>Vehicle Service Reports</source>
        <translation>Report di manutenzione</translation>
    </message>
    <message>
        <source>Select the Vehicle for the Report</source>
        <translation>Seleziona il veicolo del report</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo di report</translation>
    </message>
    <message>
        <source>Service Report</source>
        <translation>Report di manutenzione</translation>
    </message>
    <message>
        <source>Service Reports</source>
        <translation>Report di manutenzione</translation>
    </message>
    <message>
        <source>Repair Report</source>
        <translation>Report riparazioni</translation>
    </message>
    <message>
        <source>If checked, you may then select a specific Repair</source>
        <translation>Se selezionato, puoi scegliere una riparazione specifica</translation>
    </message>
    <message>
        <source>Select the Repair</source>
        <translation>Seleziona la riparazione</translation>
    </message>
    <message>
        <source>Select Kind of Repair</source>
        <translation>Tipo di riparazione</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>You may sort the Report by Date, Cost or Mileage</source>
        <translation>Puoi ordinare il report per data, costo o chilometraggio</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Chilometraggio</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Report will be printed in Ascending Order</source>
        <translation>Il report verrà stampato in ordine crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Report will be printed in Descending Order</source>
        <translation>Il report verrà stampato in ordine decrescente</translation>
    </message>
    <message>
        <source>You must select a Repair Item</source>
        <translation>Devi selezionare una riparazione</translation>
    </message>
    <message>
        <source>You must select a Sort Item</source>
        <translation>Devi selezionare un criterio di ordinamento</translation>
    </message>
</context>
<context>
    <name>TfmVehicleRpts</name>
    <message>
        <source>Vehicle Information Reports</source>
        <translation>Report del veicolo</translation>
    </message>
    <message>
        <source>Select a Vehicle for the Report</source>
        <translation>Seleziona un veicolo per il report</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informazioni generali</translation>
    </message>
    <message>
        <source>This will display all General Information</source>
        <translation>Mostra tutte le informazioni generali</translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Dati assicurativi</translation>
    </message>
    <message>
        <source>This will display All Insurance Information</source>
        <translation>Mostra tutti i dati assicurativi</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Dati di acquisto</translation>
    </message>
    <message>
        <source>This will display All Purchase Information</source>
        <translation>Mostra tutti i dati di acquisto</translation>
    </message>
    <message>
        <source>All Information</source>
        <translation>Tutte le informazioni</translation>
    </message>
    <message>
        <source>All Information will be included in the Report</source>
        <translation>Tutte le informazioni saranno incluse nel report</translation>
    </message>
</context>
</TS>
