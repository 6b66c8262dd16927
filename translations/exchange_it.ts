<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TImport</name>
    <message>
        <source>Layout: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Layouts: %1</source>
        <translation>Formati: %1</translation>
    </message>
    <message>
        <source>Unknown layout &quot;%1&quot;; the layouts recognised are %2.</source>
        <translation>Formato «%1» sconosciuto; i formati riconosciuti sono %2.</translation>
    </message>
    <message>
        <source>%1 is in no layout known here; the layouts recognised are %2.</source>
        <translation>%1 non è in nessun formato noto; i formati riconosciuti sono %2.</translation>
    </message>
    <message>
        <source>No file to import was given.</source>
        <translation>Non è stato indicato alcun file da importare.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; cannot be read</source>
        <translation>la data «%1» non è leggibile</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 riga %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>L&apos;importazione è stata annullata; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>There is no vehicle %1.</source>
        <translation>Non esiste il veicolo %1.</translation>
    </message>
    <message>
        <source>The vehicle &quot;%1&quot; of the file matches %2 vehicles here: %3.</source>
        <translation>Il veicolo «%1» del file corrisponde a %2 veicoli qui: %3.</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported:
%2</source>
        <translation>Righe illeggibili: %1. Perciò non è stato importato nulla:
%2</translation>
    </message>
    <message>
        <source>The import could not be saved (%1). None of it was kept; the records are as they were before.</source>
        <translation>Non è stato possibile salvare l&apos;importazione (%1). Non è stato conservato nulla; i dati sono rimasti come prima.</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill</source>
        <translation>«Km questo rifornimento» è inferiore a «Km ultimo rifornimento»</translation>
    </message>
    <message>
        <source>a fill-up of no quantity and no cost</source>
        <translation>un rifornimento senza quantità né costo</translation>
    </message>
    <message>
        <source>a fill-up of no quantity</source>
        <translation>un rifornimento senza quantità</translation>
    </message>
    <message>
        <source>a fill-up of no cost</source>
        <translation>un rifornimento senza costo</translation>
    </message>
    <message>
        <source>a fill-up in %1 cannot go into a tank counted in %2</source>
        <translation>un rifornimento in %1 non può andare in un serbatoio misurato in %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 riga %2</translation>
    </message>
    <message>
        <source>the same fill-up as %1</source>
        <translation>lo stesso rifornimento di %1</translation>
    </message>
    <message>
        <source>the same service record as %1</source>
        <translation>la stessa manutenzione di %1</translation>
    </message>
    <message>
        <source>%1
It is not clear where its rows go, so nothing was imported: give the vehicle the rows go to, or name the vehicles so that their names differ in more than letter case.</source>
        <translation>%1
Non è chiaro dove vadano le sue righe, perciò non è stato importato nulla: indicare il veicolo a cui vanno le righe o dare ai veicoli nomi che differiscano non solo per le maiuscole.</translation>
    </message>
    <message>
        <source>odometer</source>
        <translation>lettura del contachilometri</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>quantità</translation>
    </message>
    <message>
        <source>total cost</source>
        <translation>costo totale</translation>
    </message>
    <message>
        <source>a fill-up of %1 beside %2 and %3: a vehicle has two tanks here</source>
        <translation>un rifornimento di %1 oltre a %2 e %3: qui un veicolo ha due serbatoi</translation>
    </message>
    <message>
        <source>a fill-up of tank %1, which the file&apos;s vehicle does not have</source>
        <translation>un rifornimento del serbatoio %1, che il veicolo del file non ha</translation>
    </message>
    <message>
        <source>price</source>
        <translation>prezzo</translation>
    </message>
    <message>
        <source>excluded distance</source>
        <translation>distanza esclusa</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>costo</translation>
    </message>
    <message>
        <source>reminder odometer</source>
        <translation>lettura del promemoria</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>La lettura del promemoria deve essere compresa tra 0 e 2.147.483.647</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>distanza</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of record known here</source>
        <translation>«%1» non è un tipo di dato noto</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a Fuelly export.</source>
        <translation>%1 non ha nessuna delle colonne di un&apos;esportazione di Fuelly.</translation>
    </message>
    <message>
        <source>state of charge</source>
        <translation>livello di carica</translation>
    </message>
    <message>
        <source>a charge of %1 is not a percentage</source>
        <translation>una carica di %1 non è una percentuale</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a LubeLogger file.</source>
        <translation>%1 non ha nessuna delle colonne di un file di LubeLogger.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number (%2)</source>
        <translation>«%1» non è un numero (%2)</translation>
    </message>
    <message>
        <source>no vehicle %1 is listed in the file</source>
        <translation>il file non elenca alcun veicolo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of label</source>
        <translation>«%1» non è un tipo di etichetta</translation>
    </message>
    <message>
        <source>the vehicle number &quot;%1&quot; is missing or given twice</source>
        <translation>il numero di veicolo «%1» manca o compare due volte</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>La tassa di immatricolazione non può essere negativa</translation>
    </message>
    <message>
        <source>the units are not given as the layout writes them</source>
        <translation>le unità non sono indicate come le scrive il formato</translation>
    </message>
    <message>
        <source>the energy is not given as the layout writes it</source>
        <translation>l&apos;energia non è indicata come la scrive il formato</translation>
    </message>
    <message>
        <source>the second tank is not given as the layout writes it</source>
        <translation>il secondo serbatoio non è indicato come lo scrive il formato</translation>
    </message>
    <message>
        <source>the battery&apos;s capacity can not be negative</source>
        <translation>la capacità della batteria non può essere negativa</translation>
    </message>
    <message>
        <source>the tank &quot;%1&quot; is neither 1 nor 2</source>
        <translation>il serbatoio «%1» non è né 1 né 2</translation>
    </message>
    <message>
        <source>a reminder&apos;s figures are whole numbers from 0 to 2,147,483,647</source>
        <translation>i valori di un promemoria sono numeri interi da 0 a 2.147.483.647</translation>
    </message>
    <message>
        <source>total price</source>
        <translation>prezzo totale</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>percorso</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>costi</translation>
    </message>
    <message>
        <source>%1 line %2: a quote opened there is never closed where it should be, so the rows after it cannot be told apart; the file is damaged, and nothing was imported.</source>
        <translation>%1 riga %2: una virgoletta aperta lì non viene mai chiusa dove dovrebbe, quindi le righe successive non si possono distinguere; il file è danneggiato e non è stato importato nulla.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>manca il dato «%1»</translation>
    </message>
</context>
<context>
    <name>TfmExport</name>
    <message>
        <source>Export Records</source>
        <translation>Esporta dati</translation>
    </message>
    <message>
        <source>Vehicles (none checked: every vehicle):</source>
        <translation>Veicoli (nessuno selezionato: tutti i veicoli):</translation>
    </message>
    <message>
        <source>Every record, in &amp;Rovanta&apos;s CSV</source>
        <translation>Tutti i dati, nel CSV di &amp;Rovanta</translation>
    </message>
    <message>
        <source>Fuel and service records of one vehicle, in &amp;LubeLogger&apos;s layout</source>
        <translation>Rifornimenti e manutenzioni di un veicolo, nel formato di &amp;LubeLogger</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; check the one to export.</source>
        <translation>Il formato di LubeLogger contiene un solo veicolo; selezionare quello da esportare.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The records were written to %1.</source>
        <translation>I dati sono stati scritti in %1.</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Import Records</source>
        <translation>Importa dati</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Aggiungi file...</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nessun file scelto</translation>
    </message>
    <message>
        <source>Clear File&amp;s</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <source>Start again with no file chosen</source>
        <translation>Ricomincia senza file scelti</translation>
    </message>
    <message>
        <source>Choose the order of day and month</source>
        <translation>Scegliere l&apos;ordine di giorno e mese</translation>
    </message>
    <message>
        <source>Day first (31/12/2024)</source>
        <translation>Prima il giorno (31/12/2024)</translation>
    </message>
    <message>
        <source>Month first (12/31/2024)</source>
        <translation>Prima il mese (12/31/2024)</translation>
    </message>
    <message>
        <source>Vehicle in the File</source>
        <translation>Veicolo nel file</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>New Vehicle&apos;s Name</source>
        <translation>Nome del nuovo veicolo</translation>
    </message>
    <message>
        <source>Import the other rows, leaving out those that cannot be read</source>
        <translation>Importa le altre righe, tralasciando quelle illeggibili</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first: choose their order.</source>
        <translation>Le date di %1 non indicano se viene prima il giorno o il mese: sceglierne l&apos;ordine.</translation>
    </message>
    <message>
        <source>The dates do not show whether the day or the month comes first: choose their order.</source>
        <translation>Le date non indicano se viene prima il giorno o il mese: sceglierne l&apos;ordine.</translation>
    </message>
    <message>
        <source>%1
Choose in the list of vehicles where its rows go.</source>
        <translation>%1
Scegliere nell&apos;elenco dei veicoli dove vanno le sue righe.</translation>
    </message>
    <message>
        <source>Choose the vehicle</source>
        <translation>Scegliere il veicolo</translation>
    </message>
    <message>
        <source>A new vehicle</source>
        <translation>Un nuovo veicolo</translation>
    </message>
    <message>
        <source>Type another name to give the new vehicle</source>
        <translation>Digitare un altro nome per il nuovo veicolo</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates. Service records: %3 added, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Rifornimenti aggiunti: %1, doppioni: %2. Manutenzioni aggiunte: %3, doppioni: %4. Righe illeggibili: %5.</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 to add, %2 duplicates. Service records: %3 to add, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Rifornimenti da aggiungere: %1, doppioni: %2. Manutenzioni da aggiungere: %3, doppioni: %4. Righe illeggibili: %5.</translation>
    </message>
    <message>
        <source>%1 line %2: %3, left out</source>
        <translation>%1 riga %2: %3, tralasciato</translation>
    </message>
    <message>
        <source>%1 line %2: %3, kept as the file holds it</source>
        <translation>%1 riga %2: %3, mantenuto come è nel file</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported. Check &quot;%2&quot; to import the other rows.</source>
        <translation>Righe illeggibili: %1. Perciò non è stato importato nulla. Selezionare «%2» per importare le altre righe.</translation>
    </message>
    <message>
        <source>Fuel purchases added: %1. Service records added: %2. New vehicles: %3. Duplicates left out: %4.</source>
        <translation>Rifornimenti aggiunti: %1. Manutenzioni aggiunte: %2. Nuovi veicoli: %3. Doppioni tralasciati: %4.</translation>
    </message>
</context>
</TS>
