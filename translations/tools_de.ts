<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
import  liest die Dateien (jeweils eines Programms), zeigt, was hinzukommt und was
        übersprungen wird und warum, und speichert alles in einem Schritt: Bei einem
        Fehler wird nichts gespeichert. Eine Zeile, die einer gespeicherten gleicht
        (Fahrzeug, Datum, Kilometerstand, Menge, Kosten), ist doppelt und wird
        übersprungen; eine Datei erneut zu importieren, fügt also nichts hinzu.
  --data DIR           der Datenordner mit den Tabellendateien (kxtbl101.FF2 ...);
                       ein fehlender Ordner wird mit leeren Tabellen angelegt
  --format NAME        das Format der Dateien, statt es an ihrem Inhalt zu erkennen
  --vehicle NAME_OR_ID jede Zeile geht an dieses Fahrzeug (Nummer oder Name); sonst
                       geht jedes Fahrzeug der Datei an das Fahrzeug seines Namens
                       oder an ein neues
  --date-order ORDER   dmy, mdy oder ymd, für Dateien, deren Datumsangaben nicht
                       zeigen, welcher Teil der Tag und welcher der Monat ist
  --skip-bad           den Rest importieren, wenn sich Zeilen nicht lesen lassen
                       (sie werden aufgeführt)
  --dry-run            zeigen, was hinzukäme, nichts speichern

export  schreibt alle Tabellen der Fahrzeuge (ohne --vehicle aller Fahrzeuge) als
        Rovanta-CSV, die import verlustfrei zurückliest; mit --format lubelogger die
        Tankvorgänge eines Fahrzeugs nach FILE und seine Wartungseinträge nach
        FILE-service.csv im Importformat von LubeLogger.
  --out FILE           die geschriebene Datei (eine vorhandene wird ersetzt)

Rückgabewert 0 bei Erfolg, 1 mit einer Meldung bei jedem Fehler.
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-csv --help&apos; for more.</source>
        <translation>Mehr mit „rovanta-csv --help“.</translation>
    </message>
    <message>
        <source>usage: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                   [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
       rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                   [--format rovanta|lubelogger]
       rovanta-csv --help | --version
</source>
        <translation>Aufruf: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                    [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
        rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                    [--format rovanta|lubelogger]
        rovanta-csv --help | --version
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>import or export?</source>
        <translation>import oder export?</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>--data DIR fehlt</translation>
    </message>
    <message>
        <source>no file to import</source>
        <translation>keine Datei zum Importieren</translation>
    </message>
    <message>
        <source>import takes one --vehicle</source>
        <translation>import nimmt ein --vehicle</translation>
    </message>
    <message>
        <source>--out is for export</source>
        <translation>--out gilt für export</translation>
    </message>
    <message>
        <source>--date-order takes dmy, mdy or ymd, not &quot;%1&quot;</source>
        <translation>--date-order nimmt dmy, mdy oder ymd, nicht „%1“</translation>
    </message>
    <message>
        <source>export reads no files (%1)</source>
        <translation>export liest keine Dateien (%1)</translation>
    </message>
    <message>
        <source>--out FILE is missing</source>
        <translation>--out FILE fehlt</translation>
    </message>
    <message>
        <source>--skip-bad, --dry-run and --date-order are for import</source>
        <translation>--skip-bad, --dry-run und --date-order gelten für import</translation>
    </message>
    <message>
        <source>export writes --format rovanta or lubelogger, not &quot;%1&quot;</source>
        <translation>export schreibt --format rovanta oder lubelogger, nicht „%1“</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): into vehicle %3 &quot;%4&quot;</source>
        <translation>Fahrzeug „%1“ (%2): in Fahrzeug %3 „%4“</translation>
    </message>
    <message>
        <source>, converted to its %1</source>
        <translation>, umgerechnet in dessen %1</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): a new vehicle</source>
        <translation>Fahrzeug „%1“ (%2): ein neues Fahrzeug</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 would be added, %2 duplicates skipped</source>
        <translation>Tankvorgänge: %1 kämen hinzu, %2 doppelte übersprungen</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates skipped</source>
        <translation>Tankvorgänge: %1 hinzugefügt, %2 doppelte übersprungen</translation>
    </message>
    <message>
        <source>Service records: %1 would be added, %2 duplicates skipped</source>
        <translation>Wartungseinträge: %1 kämen hinzu, %2 doppelte übersprungen</translation>
    </message>
    <message>
        <source>Service records: %1 added, %2 duplicates skipped</source>
        <translation>Wartungseinträge: %1 hinzugefügt, %2 doppelte übersprungen</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 would be added, %5 already stored</source>
        <translation>Versicherung %1, Kauf %2, Zubehör %3, Erinnerungen %4 kämen hinzu, %5 schon gespeichert</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 added, %5 already stored</source>
        <translation>Versicherung %1, Kauf %2, Zubehör %3, Erinnerungen %4 hinzugefügt, %5 schon gespeichert</translation>
    </message>
    <message>
        <source>Vehicles: %1 would be added; labels: %2 would be added</source>
        <translation>Fahrzeuge: %1 kämen hinzu; Bezeichnungen: %2 kämen hinzu</translation>
    </message>
    <message>
        <source>Vehicles: %1 added; labels: %2 added</source>
        <translation>Fahrzeuge: %1 hinzugefügt; Bezeichnungen: %2 hinzugefügt</translation>
    </message>
    <message>
        <source>Rows the file holds twice, skipped: %1</source>
        <translation>Zeilen, die die Datei doppelt enthält, übersprungen: %1</translation>
    </message>
    <message>
        <source>Fill-ups kept as the file holds them: %1</source>
        <translation>Tankvorgänge, so übernommen wie in der Datei: %1</translation>
    </message>
    <message>
        <source>Rows skipped because they cannot be read: %1</source>
        <translation>Übersprungene Zeilen, weil sie nicht lesbar sind: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was stored.</source>
        <translation>Probelauf: Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first; give --date-order dmy or mdy.</source>
        <translation>Die Datumsangaben von %1 zeigen nicht, ob der Tag oder der Monat zuerst steht; geben Sie --date-order dmy oder mdy an.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is in the data folder; write the export elsewhere</source>
        <translation>%1 liegt im Datenordner; schreiben Sie den Export an einen anderen Ort</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; give it with --vehicle</source>
        <translation>Das Format von LubeLogger fasst ein Fahrzeug; geben Sie es mit --vehicle an</translation>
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
        <translation>Aufruf: rovanta-report fuel|service|repair|vehicle --data DIR --vehicle NAME_OR_ID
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
Schreibt einen der Berichte des Programms für ein Fahrzeug, wie es die Berichtsfenster tun.

Berichte:
  fuel       Tankvorgänge mit Meilen, Kosten pro Gallone, Kosten pro Meile, MPG und
             der Verbrauchsübersicht, in den Einheiten und der Währung des
             Fahrzeugs (Kilometer, Liter, L/100 km, Euro ...); Teilbetankungen und
             Tankungen nach einer ausgelassenen sind in ihrer Notizzeile vermerkt;
             bei einem Fahrzeug mit zwei Tanks nennt jede Zeile ihren Tank, in
             dessen Einheiten, und jeder Tank wird für sich summiert, vor Strecke
             und Kosten des Fahrzeugs über beide
  service    Wartungseinträge nach Kosten, Datum oder Kilometerstand sortiert, mit
             ihrer Summe, in der Streckeneinheit und Währung des Fahrzeugs
  repair     die Wartungseinträge eines Wartungspostens (--item), nach Datum
  vehicle    Fahrzeuginformationen: allgemein, Kauf (mit Zubehör), Versicherung
  chart      eines der Diagramme des Diagrammfensters (--kind), als Bild oder als
             PDF mit der Statistik darunter
  stats      die Statistik des Diagrammfensters und die Tabelle pro Jahr, als Text

Optionen:
  --data DIR           der Datenordner mit den Tabellendateien (kxtbl101.FF2 ...);
                       wird nur gelesen, nie geändert
  --vehicle NAME_OR_ID das Fahrzeug: seine Nummer, sein Name oder Baujahr, Marke und
                       Modell, wie die Berichtsfenster es aufführen (Groß- und
                       Kleinschreibung egal)
  --all                chart, stats: alle Fahrzeuge zusammen (nur das Kostendiagramm)
  --kind KIND          chart: economy (Verbrauch je Strecke von Volltankung zu
                       Volltankung), price (pro Einheit Kraftstoff), cost (pro Monat,
                       Kraftstoff und Wartungsposten), distance (pro Monat) oder
                       costperdistance (nach Jahr)
  --from DATE          fuel, chart, stats: erster Tag eines Zeitraums, yyyy-mm-dd
                       (eingeschlossen)
  --to DATE            fuel, chart, stats: letzter Tag eines Zeitraums, yyyy-mm-dd
                       (eingeschlossen); ohne --from und --to zählt jeder
                       Tankvorgang, mit nur einem ist das andere Ende offen
  --sort KEY           service, repair: cost (Vorgabe), date oder miles; bestimmt die
                       Spalten und die Reihenfolge des Wartungsberichts
  --descending         service, repair: die Zeilen in absteigender Reihenfolge
  --item LABEL         repair: der Wartungsposten (Groß- und Kleinschreibung egal)
  --sections WHICH     vehicle: general (Vorgabe), purchase, insurance oder all
  --text FILE          eine Textdatei schreiben (eine vorhandene wird ersetzt)
  --pdf FILE           eine PDF-Datei schreiben
  --rpt FILE           eine Berichtsdatei schreiben, wie die Vorschau sie öffnet
  --png FILE           chart: ein PNG-Bild schreiben
  --svg FILE           chart: eine SVG-Zeichnung schreiben
  --help               diesen Text zeigen
  --version            die Version zeigen

Rückgabewert 0, wenn der Bericht geschrieben wurde, 1 bei jedem Fehler (mit Meldung).
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-report --help&apos; for more.</source>
        <translation>Mehr mit „rovanta-report --help“.</translation>
    </message>
    <message>
        <source>%1 needs a date in the form yyyy-mm-dd between 1600-01-01 and 3999-12-31, not &quot;%2&quot;</source>
        <translation>%1 braucht ein Datum der Form yyyy-mm-dd zwischen 1600-01-01 und 3999-12-31, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>%1 muss eines von %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>which report? fuel, service, repair, vehicle, chart or stats</source>
        <translation>welcher Bericht? fuel, service, repair, vehicle, chart oder stats</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>der Bericht</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>--data DIR fehlt</translation>
    </message>
    <message>
        <source>give --vehicle NAME_OR_ID or --all, not both</source>
        <translation>geben Sie --vehicle NAME_OR_ID oder --all an, nicht beides</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID or --all is missing</source>
        <translation>--vehicle NAME_OR_ID oder --all fehlt</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID is missing</source>
        <translation>--vehicle NAME_OR_ID fehlt</translation>
    </message>
    <message>
        <source>give one of --png FILE, --svg FILE or --pdf FILE</source>
        <translation>geben Sie eines von --png FILE, --svg FILE oder --pdf FILE an</translation>
    </message>
    <message>
        <source>give --text FILE</source>
        <translation>geben Sie --text FILE an</translation>
    </message>
    <message>
        <source>give one of --text FILE, --pdf FILE or --rpt FILE</source>
        <translation>geben Sie eines von --text FILE, --pdf FILE oder --rpt FILE an</translation>
    </message>
    <message>
        <source>%1 does not apply to the %2 report</source>
        <translation>%1 gilt nicht für den Bericht %2</translation>
    </message>
    <message>
        <source>the repair report needs --item LABEL</source>
        <translation>der Bericht repair braucht --item LABEL</translation>
    </message>
    <message>
        <source>the chart needs --kind economy, price, cost, distance or costperdistance</source>
        <translation>das Diagramm braucht --kind economy, price, cost, distance oder costperdistance</translation>
    </message>
    <message>
        <source>--all draws only the cost chart; give --vehicle for the %1 chart</source>
        <translation>--all zeichnet nur das Kostendiagramm; geben Sie für das Diagramm %1 --vehicle an</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from liegt nach --to</translation>
    </message>
    <message>
        <source>no service item &quot;%1&quot;; %2</source>
        <translation>kein Wartungsposten „%1“; %2</translation>
    </message>
    <message>
        <source>the data folder has no service items</source>
        <translation>der Datenordner hat keine Wartungsposten</translation>
    </message>
    <message>
        <source>the service items are: %1</source>
        <translation>die Wartungsposten sind: %1</translation>
    </message>
    <message>
        <source>%1 is a table of the data folder; choose another output file</source>
        <translation>%1 ist eine Tabelle des Datenordners; wählen Sie eine andere Ausgabedatei</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Alle Fahrzeuge</translation>
    </message>
    <message>
        <source>Statistics for %1</source>
        <translation>Statistik für %1</translation>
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
        <translation>Aufruf: rovanta-sample --data DIR [--vehicles N] [--fuel M] [--service K] [--seed S]
                       [--fuel-first-vehicle M1] [--today YYYY-MM-DD]
                       [--units us|uk|metric|mixed] [--tanks]
        rovanta-sample --help | --version

Füllt den Datenordner DIR (wird angelegt, wenn er fehlt; er muss leer sein oder nur leere
Tabellen enthalten) mit insgesamt N Fahrzeugen (Vorgabe 5), M Tankvorgängen (Vorgabe 250)
und K Wartungseinträgen (Vorgabe 60), gleichmäßig auf die Fahrzeuge verteilt, dazu
Bezeichnungen jeder Art, Versicherungen, Kaufinformationen mit Zubehör und einigen
Erinnerungen, manche heute fällig und manche nach erreichtem Kilometerstand.

  --fuel-first-vehicle M1  von den M Tankvorgängen gehen M1 an das erste Fahrzeug, der
                           Rest wird auf die anderen verteilt
  --seed S                 derselbe Startwert (Vorgabe 1) und dasselbe Heute ergeben
                           dieselben Daten
  --today YYYY-MM-DD       der Tag, bis zu dem die Geschichte reicht (Vorgabe: heute)
  --units WHICH            die Einheiten der Fahrzeuge, und manche Tankvorgänge als
                           Teilbetankung oder nach einer ausgelassenen: us (Meilen,
                           US-Gallonen, MPG, die Währung des Systems), uk (Meilen,
                           Liter, MPG in britischen Gallonen, GBP), metric (Kilometer,
                           Liter, L/100 km, EUR) oder mixed (die Fahrzeuge im Wechsel:
                           us, uk, metric und Kilometer pro Liter in INR); ohne die
                           Option ist jedes Fahrzeug in US-Einheiten und jede Tankung
                           eine Volltankung
  --tanks                  die letzten drei Fahrzeuge (alle, wenn es weniger sind)
                           fahren mit mehr als Benzin, in Kilometern und Euro: eines
                           hat einen Autogastank neben dem Benzintank, eines ist ein
                           Plug-in-Hybrid mit einem Akku von 12 kWh und eines ein
                           Elektroauto mit 60 kWh; ihre Tankvorgänge gehören zu einem
                           der beiden Tanks, manche nennen eine Kraftstoffsorte, und
                           die meisten Ladevorgänge nennen den Ladestand des Akkus
                           vorher und nachher in Prozent

Das Programm liest den Ordner „data“ in seinem Datenordner („rovanta --help“ nennt ihn):
Schreiben Sie nach build/bin/data (solange es ihn noch nicht gibt) und starten Sie
build/bin/rovanta, oder nach ~/.local/share/Rovanta/data vor dem ersten Start eines
installierten Rovanta.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 braucht eine ganze Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>unknown option or missing value: %1</source>
        <translation>unbekannte Option oder fehlender Wert: %1</translation>
    </message>
    <message>
        <source>--today needs a date written YYYY-MM-DD, not &quot;%1&quot;</source>
        <translation>--today braucht ein Datum der Form YYYY-MM-DD, nicht „%1“</translation>
    </message>
    <message>
        <source>--units needs us, uk, metric or mixed, not &quot;%1&quot;</source>
        <translation>--units braucht us, uk, metric oder mixed, nicht „%1“</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>--data DIR is required</source>
        <translation>--data DIR ist erforderlich</translation>
    </message>
    <message>
        <source>%1: %2 vehicles, %3 fuel purchases, %4 service records, %5 insurance, %6 purchase, %7 accessory rows, %8 labels, %9 reminders (%10 s)</source>
        <translation>%1: %2 Fahrzeuge, %3 Tankvorgänge, %4 Wartungseinträge, %5 Versicherung, %6 Kauf, %7 Zubehörzeilen, %8 Bezeichnungen, %9 Erinnerungen (%10 s)</translation>
    </message>
</context>
</TS>
