<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>rovanta-csv</name>
    <message>
        <source>
import  reads the files (of one program each time), shows what is added and what is
        skipped and why, and stores it all in one step: on any failure nothing is stored.
        A row equal to a stored one (vehicle, date, odometer, quantity, cost) is a
        duplicate and skipped, so importing a file again adds nothing.
  --data DIR           the data folder holding the table files (kxtbl101.FF2 ...);
                       a folder that does not exist is made, with empty tables
  --format NAME        the layout of the files, instead of recognising it from their
                       content
  --vehicle NAME_OR_ID every row goes to this vehicle (its id or name); otherwise each
                       vehicle of the file goes to the vehicle of its name, or a new one
  --date-order ORDER   dmy, mdy or ymd, for files whose dates do not show which part is
                       the day and which the month
  --skip-bad           import the rest when some rows cannot be read (they are listed)
  --dry-run            show what would be added, store nothing

export  writes every table of the vehicles (all of them without --vehicle) as Rovanta&apos;s
        CSV, which import reads back without loss; with --format lubelogger, the fuel
        records of one vehicle to FILE and its service records to FILE-service.csv in
        LubeLogger&apos;s import layout.
  --out FILE           the file written (replaced when it exists)

Exit status 0 on success, 1 with a message on any failure.
</source>
        <translation>
import  legge i file (di un solo programma per volta), mostra cosa viene aggiunto e
        cosa viene saltato e perché, e salva tutto in un solo passaggio: in caso di
        errore non viene salvato nulla. Una riga uguale a una salvata (veicolo, data,
        contachilometri, quantità, costo) è un doppione e viene saltata, quindi
        importare di nuovo un file non aggiunge nulla.
  --data DIR           la cartella dei dati con i file delle tabelle (kxtbl101.FF2 ...);
                       una cartella che non esiste viene creata, con tabelle vuote
  --format NAME        il formato dei file, invece di riconoscerlo dal contenuto
  --vehicle NAME_OR_ID ogni riga va a questo veicolo (numero o nome); altrimenti ogni
                       veicolo del file va al veicolo con il suo nome, o a uno nuovo
  --date-order ORDER   dmy, mdy o ymd, per i file le cui date non mostrano quale parte
                       sia il giorno e quale il mese
  --skip-bad           importa il resto quando alcune righe non si possono leggere
                       (vengono elencate)
  --dry-run            mostra cosa verrebbe aggiunto, senza salvare nulla

export  scrive tutte le tabelle dei veicoli (di tutti senza --vehicle) come CSV di
        Rovanta, che import rilegge senza perdite; con --format lubelogger, i
        rifornimenti di un veicolo in FILE e le sue manutenzioni in FILE-service.csv,
        nel formato di importazione di LubeLogger.
  --out FILE           il file scritto (sostituito se esiste)

Stato di uscita 0 in caso di successo, 1 con un messaggio in caso di errore.
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-csv --help&apos; for more.</source>
        <translation>Provare «rovanta-csv --help» per saperne di più.</translation>
    </message>
    <message>
        <source>usage: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                   [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
       rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                   [--format rovanta|lubelogger]
       rovanta-csv --help | --version
</source>
        <translation>uso: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                 [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
     rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                 [--format rovanta|lubelogger]
     rovanta-csv --help | --version
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>import or export?</source>
        <translation>import o export?</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>manca --data DIR</translation>
    </message>
    <message>
        <source>no file to import</source>
        <translation>nessun file da importare</translation>
    </message>
    <message>
        <source>import takes one --vehicle</source>
        <translation>import accetta un solo --vehicle</translation>
    </message>
    <message>
        <source>--out is for export</source>
        <translation>--out serve per export</translation>
    </message>
    <message>
        <source>--date-order takes dmy, mdy or ymd, not &quot;%1&quot;</source>
        <translation>--date-order accetta dmy, mdy o ymd, non «%1»</translation>
    </message>
    <message>
        <source>export reads no files (%1)</source>
        <translation>export non legge file (%1)</translation>
    </message>
    <message>
        <source>--out FILE is missing</source>
        <translation>manca --out FILE</translation>
    </message>
    <message>
        <source>--skip-bad, --dry-run and --date-order are for import</source>
        <translation>--skip-bad, --dry-run e --date-order servono per import</translation>
    </message>
    <message>
        <source>export writes --format rovanta or lubelogger, not &quot;%1&quot;</source>
        <translation>export scrive --format rovanta o lubelogger, non «%1»</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): into vehicle %3 &quot;%4&quot;</source>
        <translation>Veicolo «%1» (%2): nel veicolo %3 «%4»</translation>
    </message>
    <message>
        <source>, converted to its %1</source>
        <translation>, convertito nelle sue unità (%1)</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): a new vehicle</source>
        <translation>Veicolo «%1» (%2): un nuovo veicolo</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 would be added, %2 duplicates skipped</source>
        <translation>Rifornimenti: %1 verrebbero aggiunti, %2 doppioni saltati</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates skipped</source>
        <translation>Rifornimenti: %1 aggiunti, %2 doppioni saltati</translation>
    </message>
    <message>
        <source>Service records: %1 would be added, %2 duplicates skipped</source>
        <translation>Manutenzioni: %1 verrebbero aggiunte, %2 doppioni saltati</translation>
    </message>
    <message>
        <source>Service records: %1 added, %2 duplicates skipped</source>
        <translation>Manutenzioni: %1 aggiunte, %2 doppioni saltati</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 would be added, %5 already stored</source>
        <translation>Assicurazione %1, acquisto %2, accessori %3, promemoria %4 verrebbero aggiunti, %5 già salvati</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 added, %5 already stored</source>
        <translation>Assicurazione %1, acquisto %2, accessori %3, promemoria %4 aggiunti, %5 già salvati</translation>
    </message>
    <message>
        <source>Vehicles: %1 would be added; labels: %2 would be added</source>
        <translation>Veicoli: %1 verrebbero aggiunti; etichette: %2 verrebbero aggiunte</translation>
    </message>
    <message>
        <source>Vehicles: %1 added; labels: %2 added</source>
        <translation>Veicoli: %1 aggiunti; etichette: %2 aggiunte</translation>
    </message>
    <message>
        <source>Rows the file holds twice, skipped: %1</source>
        <translation>Righe presenti due volte nel file, saltate: %1</translation>
    </message>
    <message>
        <source>Fill-ups kept as the file holds them: %1</source>
        <translation>Rifornimenti mantenuti come nel file: %1</translation>
    </message>
    <message>
        <source>Rows skipped because they cannot be read: %1</source>
        <translation>Righe saltate perché illeggibili: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was stored.</source>
        <translation>Prova: non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1</source>
        <translation>Impossibile creare la cartella dei dati %1</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first; give --date-order dmy or mdy.</source>
        <translation>Le date di %1 non mostrano se viene prima il giorno o il mese; indicare --date-order dmy o mdy.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 is in the data folder; write the export elsewhere</source>
        <translation>%1 è nella cartella dei dati; scrivere l&apos;esportazione altrove</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; give it with --vehicle</source>
        <translation>Il formato di LubeLogger contiene un solo veicolo; indicarlo con --vehicle</translation>
    </message>
</context>
<context>
    <name>rovanta-report</name>
    <message>
        <source>usage: rovanta-report fuel|service|repair|vehicle --data DIR --vehicle NAME_OR_ID
                      [--from DATE --to DATE] [--sort cost|date|miles] [--descending]
                      [--item LABEL] [--sections all|general|purchase|insurance]
                      (--text FILE | --pdf FILE | --rpt FILE)
       rovanta-report chart --kind economy|price|cost|distance|costperdistance
                      --data DIR (--vehicle NAME_OR_ID | --all) [--from DATE --to DATE]
                      (--png FILE | --svg FILE | --pdf FILE)
       rovanta-report stats --data DIR (--vehicle NAME_OR_ID | --all)
                      [--from DATE --to DATE] --text FILE
</source>
        <translation>uso: rovanta-report fuel|service|repair|vehicle --data DIR --vehicle NAME_OR_ID
                    [--from DATE --to DATE] [--sort cost|date|miles] [--descending]
                    [--item LABEL] [--sections all|general|purchase|insurance]
                    (--text FILE | --pdf FILE | --rpt FILE)
     rovanta-report chart --kind economy|price|cost|distance|costperdistance
                    --data DIR (--vehicle NAME_OR_ID | --all) [--from DATE --to DATE]
                    (--png FILE | --svg FILE | --pdf FILE)
     rovanta-report stats --data DIR (--vehicle NAME_OR_ID | --all)
                    [--from DATE --to DATE] --text FILE
</translation>
    </message>
    <message>
        <source>
Writes one of the program&apos;s reports for one vehicle, as the report windows do.

Reports:
  fuel       fuel purchases with miles, cost per gallon, cost per mile, MPG and the
             fuel summary, in the vehicle&apos;s own units and currency (kilometres,
             litres, L/100 km, euros ...); partial fill-ups and those after a
             missed one are marked in their notes line; a vehicle of two tanks
             names each row&apos;s tank, in its units, and sums each tank apart
             before the vehicle&apos;s distance and cost over both
  service    service records sorted by cost, date or mileage, with their total, in
             the vehicle&apos;s distance unit and currency
  repair     the service records of one service item (--item), in date order
  vehicle    vehicle information: general, purchase (with accessories), insurance
  chart      one of the charts of the chart window (--kind), as a picture or as a
             PDF with the statistics under it
  stats      the statistics of the chart window and the table per year, as text

Options:
  --data DIR           the data folder holding the table files (kxtbl101.FF2 ...);
                       only read, never changed
  --vehicle NAME_OR_ID the vehicle: its id, its name, or its year, make and model as
                       the report windows list it (letter case ignored)
  --all                chart, stats: every vehicle together (the cost chart only)
  --kind KIND          chart: economy (of each full-to-full stretch), price (per unit
                       of fuel), cost (per month, fuel and service items), distance
                       (per month) or costperdistance (by year)
  --from DATE          fuel, chart, stats: first day of a date range, yyyy-mm-dd
                       (included)
  --to DATE            fuel, chart, stats: last day of a date range, yyyy-mm-dd
                       (included); without --from and --to every purchase is
                       counted, with one of them the other end is open
  --sort KEY           service, repair: cost (default), date or miles; sets the
                       columns, and the order of the service report
  --descending         service, repair: the rows in descending order
  --item LABEL         repair: the service item (letter case ignored)
  --sections WHICH     vehicle: general (default), purchase, insurance or all
  --text FILE          write a text file (replaced when it exists)
  --pdf FILE           write a PDF file
  --rpt FILE           write a report file, as the preview opens it
  --png FILE           chart: write a PNG picture
  --svg FILE           chart: write an SVG drawing
  --help               show this text
  --version            show the version

Exit status 0 when the report was written, 1 on any failure (with a message).
</source>
        <translation>
Scrive uno dei report del programma per un veicolo, come fanno le finestre dei report.

Report:
  fuel       rifornimenti con miglia, costo per gallone, costo per miglio, MPG e il
             riepilogo dei consumi, nelle unità e nella valuta del veicolo
             (chilometri, litri, L/100 km, euro ...); i rifornimenti parziali e
             quelli dopo un rifornimento mancante sono segnati nella loro riga di
             note; per un veicolo con due serbatoi ogni riga indica il suo
             serbatoio, nelle sue unità, e ogni serbatoio è sommato a parte, prima
             della distanza e del costo del veicolo su entrambi
  service    manutenzioni ordinate per costo, data o contachilometri, con il loro
             totale, nell&apos;unità di distanza e nella valuta del veicolo
  repair     le manutenzioni di un intervento di manutenzione (--item), per data
  vehicle    dati del veicolo: generali, acquisto (con accessori), assicurazione
  chart      uno dei grafici della finestra dei grafici (--kind), come immagine o
             come PDF con le statistiche sotto
  stats      le statistiche della finestra dei grafici e la tabella per anno, come
             testo

Opzioni:
  --data DIR           la cartella dei dati con i file delle tabelle (kxtbl101.FF2 ...);
                       solo letta, mai modificata
  --vehicle NAME_OR_ID il veicolo: il suo numero, il suo nome, o anno, marca e modello
                       come li elencano le finestre dei report (maiuscole e minuscole
                       indifferenti)
  --all                chart, stats: tutti i veicoli insieme (solo il grafico dei costi)
  --kind KIND          chart: economy (di ogni tratto da pieno a pieno), price (per
                       unità di carburante), cost (per mese, carburante e interventi
                       di manutenzione), distance (per mese) o costperdistance (per
                       anno)
  --from DATE          fuel, chart, stats: primo giorno di un periodo, yyyy-mm-dd
                       (incluso)
  --to DATE            fuel, chart, stats: ultimo giorno di un periodo, yyyy-mm-dd
                       (incluso); senza --from e --to conta ogni rifornimento; con
                       uno solo dei due, l&apos;altro estremo resta aperto
  --sort KEY           service, repair: cost (predefinito), date o miles; stabilisce
                       le colonne e l&apos;ordine del report di manutenzione
  --descending         service, repair: le righe in ordine decrescente
  --item LABEL         repair: l&apos;intervento di manutenzione (maiuscole e minuscole
                       indifferenti)
  --sections WHICH     vehicle: general (predefinito), purchase, insurance o all
  --text FILE          scrive un file di testo (sostituito se esiste)
  --pdf FILE           scrive un file PDF
  --rpt FILE           scrive un file di report, come lo apre l&apos;anteprima
  --png FILE           chart: scrive un&apos;immagine PNG
  --svg FILE           chart: scrive un disegno SVG
  --help               mostra questo testo
  --version            mostra la versione

Stato di uscita 0 se il report è stato scritto, 1 in caso di errore (con un messaggio).
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-report --help&apos; for more.</source>
        <translation>Provare «rovanta-report --help» per saperne di più.</translation>
    </message>
    <message>
        <source>%1 needs a date in the form yyyy-mm-dd between 1600-01-01 and 3999-12-31, not &quot;%2&quot;</source>
        <translation>%1 richiede una data nella forma yyyy-mm-dd tra 1600-01-01 e 3999-12-31, non «%2»</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>%1 deve essere uno tra %2, non «%3»</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 è indicato due volte</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>which report? fuel, service, repair, vehicle, chart or stats</source>
        <translation>quale report? fuel, service, repair, vehicle, chart o stats</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>il report</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>manca --data DIR</translation>
    </message>
    <message>
        <source>give --vehicle NAME_OR_ID or --all, not both</source>
        <translation>indicare --vehicle NAME_OR_ID o --all, non entrambi</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID or --all is missing</source>
        <translation>manca --vehicle NAME_OR_ID o --all</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID is missing</source>
        <translation>manca --vehicle NAME_OR_ID</translation>
    </message>
    <message>
        <source>give one of --png FILE, --svg FILE or --pdf FILE</source>
        <translation>indicare uno tra --png FILE, --svg FILE o --pdf FILE</translation>
    </message>
    <message>
        <source>give --text FILE</source>
        <translation>indicare --text FILE</translation>
    </message>
    <message>
        <source>give one of --text FILE, --pdf FILE or --rpt FILE</source>
        <translation>indicare uno tra --text FILE, --pdf FILE o --rpt FILE</translation>
    </message>
    <message>
        <source>%1 does not apply to the %2 report</source>
        <translation>%1 non vale per il report %2</translation>
    </message>
    <message>
        <source>the repair report needs --item LABEL</source>
        <translation>il report repair richiede --item LABEL</translation>
    </message>
    <message>
        <source>the chart needs --kind economy, price, cost, distance or costperdistance</source>
        <translation>il grafico richiede --kind economy, price, cost, distance o costperdistance</translation>
    </message>
    <message>
        <source>--all draws only the cost chart; give --vehicle for the %1 chart</source>
        <translation>--all disegna solo il grafico dei costi; indicare --vehicle per il grafico %1</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from è dopo --to</translation>
    </message>
    <message>
        <source>no service item &quot;%1&quot;; %2</source>
        <translation>nessun intervento di manutenzione «%1»; %2</translation>
    </message>
    <message>
        <source>the data folder has no service items</source>
        <translation>la cartella dei dati non ha interventi di manutenzione</translation>
    </message>
    <message>
        <source>the service items are: %1</source>
        <translation>gli interventi di manutenzione sono: %1</translation>
    </message>
    <message>
        <source>%1 is a table of the data folder; choose another output file</source>
        <translation>%1 è una tabella della cartella dei dati; scegliere un altro file di uscita</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Tutti i veicoli</translation>
    </message>
    <message>
        <source>Statistics for %1</source>
        <translation>Statistiche di %1</translation>
    </message>
</context>
<context>
    <name>rovanta-sample</name>
    <message>
        <source>usage: rovanta-sample --data DIR [--vehicles N] [--fuel M] [--service K] [--seed S]
                      [--fuel-first-vehicle M1] [--today YYYY-MM-DD]
                      [--units us|uk|metric|mixed] [--tanks]
       rovanta-sample --help | --version

Fills the data folder DIR (created when missing; it must be empty or hold only empty
tables) with N vehicles (default 5), M fuel purchases (default 250) and K service records
(default 60) in all, spread evenly over the vehicles, plus labels of every kind, insurance,
purchase information with accessories and a few reminders, some due today and some by
mileage reached.

  --fuel-first-vehicle M1  of the M fuel purchases, M1 go to the first vehicle and the rest
                           are spread over the others
  --seed S                 the same seed (default 1) and the same today give the same data
  --today YYYY-MM-DD       the day the history runs up to (default: today)
  --units WHICH            the vehicles&apos; units, and some fill-ups partial or after a
                           missed one: us (miles, US gallons, MPG, the system&apos;s currency),
                           uk (miles, litres, MPG in imperial gallons, GBP), metric
                           (kilometres, litres, L/100 km, EUR) or mixed (the vehicles in
                           turn: us, uk, metric, and kilometres per litre in INR); without
                           it every vehicle is in US units and every fill-up a full one
  --tanks                  the last three vehicles (all, when there are fewer) drive on
                           more than petrol, in kilometres and euros: one has an LPG tank
                           beside its petrol tank, one is a plug-in hybrid with a 12 kWh
                           battery and one an electric car of 60 kWh; their fill-ups are
                           of either tank, some naming a fuel grade, and most charges give
                           the battery&apos;s charge before and after in percent

The program reads the folder &quot;data&quot; in its data folder (&quot;rovanta --help&quot; names it):
write into build/bin/data (when it does not exist yet) and start build/bin/rovanta, or
into ~/.local/share/Rovanta/data before the first start of an installed Rovanta.
</source>
        <translation>uso: rovanta-sample --data DIR [--vehicles N] [--fuel M] [--service K] [--seed S]
                    [--fuel-first-vehicle M1] [--today YYYY-MM-DD]
                    [--units us|uk|metric|mixed] [--tanks]
     rovanta-sample --help | --version

Riempie la cartella dei dati DIR (creata se manca; deve essere vuota o contenere solo
tabelle vuote) con in tutto N veicoli (predefinito 5), M rifornimenti (predefinito 250)
e K manutenzioni (predefinito 60), distribuiti in parti uguali tra i veicoli, più
etichette di ogni tipo, assicurazioni, dati di acquisto con accessori e alcuni
promemoria, alcuni in scadenza oggi e altri al chilometraggio raggiunto.

  --fuel-first-vehicle M1  degli M rifornimenti, M1 vanno al primo veicolo e il resto è
                           distribuito tra gli altri
  --seed S                 lo stesso seme (predefinito 1) e lo stesso oggi danno gli
                           stessi dati
  --today YYYY-MM-DD       il giorno fino a cui arriva lo storico (predefinito: oggi)
  --units WHICH            le unità dei veicoli, e alcuni rifornimenti parziali o dopo
                           uno mancante: us (miglia, galloni USA, MPG, la valuta del
                           sistema), uk (miglia, litri, MPG in galloni imperiali, GBP),
                           metric (chilometri, litri, L/100 km, EUR) o mixed (i veicoli
                           a turno: us, uk, metric e chilometri per litro in INR); senza
                           l&apos;opzione ogni veicolo è in unità USA e ogni rifornimento è
                           un pieno
  --tanks                  gli ultimi tre veicoli (tutti, se sono meno) vanno con più
                           della sola benzina, in chilometri ed euro: uno ha un
                           serbatoio GPL accanto a quello della benzina, uno è un ibrido
                           plug-in con una batteria da 12 kWh e uno un&apos;auto elettrica da
                           60 kWh; i loro rifornimenti sono dell&apos;uno o dell&apos;altro
                           serbatoio, alcuni indicano un tipo di carburante, e la
                           maggior parte delle ricariche riporta la carica della
                           batteria prima e dopo in percentuale

Il programma legge la cartella «data» nella sua cartella dei dati («rovanta --help» la
indica): scrivere in build/bin/data (se non esiste ancora) e avviare build/bin/rovanta,
oppure in ~/.local/share/Rovanta/data prima del primo avvio di un Rovanta installato.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 richiede un numero intero da %2 a %3, non «%4»</translation>
    </message>
    <message>
        <source>unknown option or missing value: %1</source>
        <translation>opzione sconosciuta o valore mancante: %1</translation>
    </message>
    <message>
        <source>--today needs a date written YYYY-MM-DD, not &quot;%1&quot;</source>
        <translation>--today richiede una data scritta YYYY-MM-DD, non «%1»</translation>
    </message>
    <message>
        <source>--units needs us, uk, metric or mixed, not &quot;%1&quot;</source>
        <translation>--units richiede us, uk, metric o mixed, non «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>--data DIR is required</source>
        <translation>--data DIR è obbligatorio</translation>
    </message>
    <message>
        <source>%1: %2 vehicles, %3 fuel purchases, %4 service records, %5 insurance, %6 purchase, %7 accessory rows, %8 labels, %9 reminders (%10 s)</source>
        <translation>%1: %2 veicoli, %3 rifornimenti, %4 manutenzioni, %5 assicurazione, %6 acquisto, %7 righe di accessori, %8 etichette, %9 promemoria (%10 s)</translation>
    </message>
</context>
</TS>
