<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
import  leest de bestanden (van één programma per keer), toont wat wordt toegevoegd en
        wat wordt overgeslagen en waarom, en slaat alles in één stap op: bij een fout
        wordt niets opgeslagen. Een rij gelijk aan een opgeslagen rij (voertuig, datum,
        kilometerstand, hoeveelheid, kosten) is dubbel en wordt overgeslagen; een
        bestand opnieuw importeren voegt dus niets toe.
  --data DIR           de gegevensmap met de tabelbestanden (kxtbl101.FF2 ...); een map
                       die niet bestaat wordt aangemaakt, met lege tabellen
  --format NAME        de indeling van de bestanden, in plaats van die aan de inhoud te
                       herkennen
  --vehicle NAME_OR_ID elke rij gaat naar dit voertuig (nummer of naam); anders gaat elk
                       voertuig van het bestand naar het voertuig met die naam, of naar
                       een nieuw
  --date-order ORDER   dmy, mdy of ymd, voor bestanden waarvan de datums niet tonen welk
                       deel de dag is en welk de maand
  --skip-bad           de rest importeren als sommige rijen onleesbaar zijn (ze worden
                       opgesomd)
  --dry-run            tonen wat zou worden toegevoegd, niets opslaan

export  schrijft alle tabellen van de voertuigen (van alle zonder --vehicle) als CSV van
        Rovanta, die import zonder verlies terugleest; met --format lubelogger de
        tankbeurten van één voertuig naar FILE en de onderhoudsbeurten naar
        FILE-service.csv, in de importindeling van LubeLogger.
  --out FILE           het geschreven bestand (vervangen als het bestaat)

Afsluitstatus 0 bij succes, 1 met een melding bij elke fout.
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-csv --help&apos; for more.</source>
        <translation>Probeer &apos;rovanta-csv --help&apos; voor meer.</translation>
    </message>
    <message>
        <source>usage: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                   [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
       rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                   [--format rovanta|lubelogger]
       rovanta-csv --help | --version
</source>
        <translation>gebruik: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                     [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
         rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                     [--format rovanta|lubelogger]
         rovanta-csv --help | --version
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>import or export?</source>
        <translation>import of export?</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>--data DIR ontbreekt</translation>
    </message>
    <message>
        <source>no file to import</source>
        <translation>geen bestand om te importeren</translation>
    </message>
    <message>
        <source>import takes one --vehicle</source>
        <translation>import neemt één --vehicle</translation>
    </message>
    <message>
        <source>--out is for export</source>
        <translation>--out is voor export</translation>
    </message>
    <message>
        <source>--date-order takes dmy, mdy or ymd, not &quot;%1&quot;</source>
        <translation>--date-order neemt dmy, mdy of ymd, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>export reads no files (%1)</source>
        <translation>export leest geen bestanden (%1)</translation>
    </message>
    <message>
        <source>--out FILE is missing</source>
        <translation>--out FILE ontbreekt</translation>
    </message>
    <message>
        <source>--skip-bad, --dry-run and --date-order are for import</source>
        <translation>--skip-bad, --dry-run en --date-order zijn voor import</translation>
    </message>
    <message>
        <source>export writes --format rovanta or lubelogger, not &quot;%1&quot;</source>
        <translation>export schrijft --format rovanta of lubelogger, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): into vehicle %3 &quot;%4&quot;</source>
        <translation>Voertuig &apos;%1&apos; (%2): naar voertuig %3 &apos;%4&apos;</translation>
    </message>
    <message>
        <source>, converted to its %1</source>
        <translation>, omgerekend naar zijn %1</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): a new vehicle</source>
        <translation>Voertuig &apos;%1&apos; (%2): een nieuw voertuig</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 would be added, %2 duplicates skipped</source>
        <translation>Tankbeurten: %1 zouden worden toegevoegd, %2 dubbele overgeslagen</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates skipped</source>
        <translation>Tankbeurten: %1 toegevoegd, %2 dubbele overgeslagen</translation>
    </message>
    <message>
        <source>Service records: %1 would be added, %2 duplicates skipped</source>
        <translation>Onderhoudsbeurten: %1 zouden worden toegevoegd, %2 dubbele overgeslagen</translation>
    </message>
    <message>
        <source>Service records: %1 added, %2 duplicates skipped</source>
        <translation>Onderhoudsbeurten: %1 toegevoegd, %2 dubbele overgeslagen</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 would be added, %5 already stored</source>
        <translation>Verzekering %1, aankoop %2, accessoires %3, herinneringen %4 zouden worden toegevoegd, %5 al opgeslagen</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 added, %5 already stored</source>
        <translation>Verzekering %1, aankoop %2, accessoires %3, herinneringen %4 toegevoegd, %5 al opgeslagen</translation>
    </message>
    <message>
        <source>Vehicles: %1 would be added; labels: %2 would be added</source>
        <translation>Voertuigen: %1 zouden worden toegevoegd; labels: %2 zouden worden toegevoegd</translation>
    </message>
    <message>
        <source>Vehicles: %1 added; labels: %2 added</source>
        <translation>Voertuigen: %1 toegevoegd; labels: %2 toegevoegd</translation>
    </message>
    <message>
        <source>Rows the file holds twice, skipped: %1</source>
        <translation>Rijen die het bestand dubbel bevat, overgeslagen: %1</translation>
    </message>
    <message>
        <source>Fill-ups kept as the file holds them: %1</source>
        <translation>Tankbeurten overgenomen zoals in het bestand: %1</translation>
    </message>
    <message>
        <source>Rows skipped because they cannot be read: %1</source>
        <translation>Rijen overgeslagen omdat ze onleesbaar zijn: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was stored.</source>
        <translation>Proefrun: er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1</source>
        <translation>De gegevensmap %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first; give --date-order dmy or mdy.</source>
        <translation>De datums van %1 tonen niet of de dag of de maand eerst komt; geef --date-order dmy of mdy op.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>%1 is in the data folder; write the export elsewhere</source>
        <translation>%1 staat in de gegevensmap; schrijf de export ergens anders heen</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; give it with --vehicle</source>
        <translation>De indeling van LubeLogger bevat één voertuig; geef het op met --vehicle</translation>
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
        <translation>gebruik: rovanta-report fuel|service|repair|vehicle --data DIR --vehicle NAME_OR_ID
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
Schrijft een van de rapporten van het programma voor één voertuig, zoals de
rapportvensters dat doen.

Rapporten:
  fuel       tankbeurten met mijlen, kosten per gallon, kosten per mijl, MPG en het
             verbruiksoverzicht, in de eenheden en de valuta van het voertuig
             (kilometer, liter, L/100 km, euro ...); gedeeltelijke tankbeurten en
             tankbeurten na een overgeslagen tankbeurt staan gemarkeerd in hun
             notitieregel; bij een voertuig met twee tanks noemt elke rij zijn
             tank, in diens eenheden, en elke tank wordt apart opgeteld, vóór de
             afstand en kosten van het voertuig over beide
  service    onderhoudsbeurten gesorteerd op kosten, datum of kilometerstand, met
             hun totaal, in de afstandseenheid en valuta van het voertuig
  repair     de onderhoudsbeurten van één onderhoudspunt (--item), op datum
  vehicle    voertuiggegevens: algemeen, aankoop (met accessoires), verzekering
  chart      een van de grafieken van het grafiekenvenster (--kind), als afbeelding
             of als PDF met de statistieken eronder
  stats      de statistieken van het grafiekenvenster en de tabel per jaar, als
             tekst

Opties:
  --data DIR           de gegevensmap met de tabelbestanden (kxtbl101.FF2 ...);
                       alleen gelezen, nooit gewijzigd
  --vehicle NAME_OR_ID het voertuig: zijn nummer, zijn naam, of bouwjaar, merk en
                       model zoals de rapportvensters het tonen (hoofdletters maken
                       niet uit)
  --all                chart, stats: alle voertuigen samen (alleen de kostengrafiek)
  --kind KIND          chart: economy (van elk traject van volle tank tot volle tank),
                       price (per eenheid brandstof), cost (per maand, brandstof en
                       onderhoudspunten), distance (per maand) of costperdistance
                       (per jaar)
  --from DATE          fuel, chart, stats: eerste dag van een periode, yyyy-mm-dd
                       (inbegrepen)
  --to DATE            fuel, chart, stats: laatste dag van een periode, yyyy-mm-dd
                       (inbegrepen); zonder --from en --to telt elke tankbeurt mee,
                       met één ervan blijft het andere einde open
  --sort KEY           service, repair: cost (standaard), date of miles; bepaalt de
                       kolommen en de volgorde van het onderhoudsrapport
  --descending         service, repair: de rijen in aflopende volgorde
  --item LABEL         repair: het onderhoudspunt (hoofdletters maken niet uit)
  --sections WHICH     vehicle: general (standaard), purchase, insurance of all
  --text FILE          een tekstbestand schrijven (vervangen als het bestaat)
  --pdf FILE           een PDF-bestand schrijven
  --rpt FILE           een rapportbestand schrijven, zoals het voorbeeld het opent
  --png FILE           chart: een PNG-afbeelding schrijven
  --svg FILE           chart: een SVG-tekening schrijven
  --help               deze tekst tonen
  --version            de versie tonen

Afsluitstatus 0 als het rapport is geschreven, 1 bij elke fout (met een melding).
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-report --help&apos; for more.</source>
        <translation>Probeer &apos;rovanta-report --help&apos; voor meer.</translation>
    </message>
    <message>
        <source>%1 needs a date in the form yyyy-mm-dd between 1600-01-01 and 3999-12-31, not &quot;%2&quot;</source>
        <translation>%1 heeft een datum als yyyy-mm-dd tussen 1600-01-01 en 3999-12-31 nodig, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>%1 moet een van %2 zijn, niet &apos;%3&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 is twee keer opgegeven</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 neemt geen waarde</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>which report? fuel, service, repair, vehicle, chart or stats</source>
        <translation>welk rapport? fuel, service, repair, vehicle, chart of stats</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>het rapport</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>--data DIR ontbreekt</translation>
    </message>
    <message>
        <source>give --vehicle NAME_OR_ID or --all, not both</source>
        <translation>geef --vehicle NAME_OR_ID of --all op, niet allebei</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID or --all is missing</source>
        <translation>--vehicle NAME_OR_ID of --all ontbreekt</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID is missing</source>
        <translation>--vehicle NAME_OR_ID ontbreekt</translation>
    </message>
    <message>
        <source>give one of --png FILE, --svg FILE or --pdf FILE</source>
        <translation>geef een van --png FILE, --svg FILE of --pdf FILE op</translation>
    </message>
    <message>
        <source>give --text FILE</source>
        <translation>geef --text FILE op</translation>
    </message>
    <message>
        <source>give one of --text FILE, --pdf FILE or --rpt FILE</source>
        <translation>geef een van --text FILE, --pdf FILE of --rpt FILE op</translation>
    </message>
    <message>
        <source>%1 does not apply to the %2 report</source>
        <translation>%1 geldt niet voor het rapport %2</translation>
    </message>
    <message>
        <source>the repair report needs --item LABEL</source>
        <translation>het rapport repair heeft --item LABEL nodig</translation>
    </message>
    <message>
        <source>the chart needs --kind economy, price, cost, distance or costperdistance</source>
        <translation>de grafiek heeft --kind economy, price, cost, distance of costperdistance nodig</translation>
    </message>
    <message>
        <source>--all draws only the cost chart; give --vehicle for the %1 chart</source>
        <translation>--all tekent alleen de kostengrafiek; geef --vehicle op voor de grafiek %1</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from ligt na --to</translation>
    </message>
    <message>
        <source>no service item &quot;%1&quot;; %2</source>
        <translation>geen onderhoudspunt &apos;%1&apos;; %2</translation>
    </message>
    <message>
        <source>the data folder has no service items</source>
        <translation>de gegevensmap heeft geen onderhoudspunten</translation>
    </message>
    <message>
        <source>the service items are: %1</source>
        <translation>de onderhoudspunten zijn: %1</translation>
    </message>
    <message>
        <source>%1 is a table of the data folder; choose another output file</source>
        <translation>%1 is een tabel van de gegevensmap; kies een ander uitvoerbestand</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Alle voertuigen</translation>
    </message>
    <message>
        <source>Statistics for %1</source>
        <translation>Statistieken van %1</translation>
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
        <translation>gebruik: rovanta-sample --data DIR [--vehicles N] [--fuel M] [--service K] [--seed S]
                        [--fuel-first-vehicle M1] [--today YYYY-MM-DD]
                        [--units us|uk|metric|mixed] [--tanks]
         rovanta-sample --help | --version

Vult de gegevensmap DIR (aangemaakt als die ontbreekt; hij moet leeg zijn of alleen lege
tabellen bevatten) met in totaal N voertuigen (standaard 5), M tankbeurten (standaard
250) en K onderhoudsbeurten (standaard 60), gelijk verdeeld over de voertuigen, plus
labels van elke soort, verzekeringen, aankoopgegevens met accessoires en een paar
herinneringen, sommige vandaag aan de beurt en sommige bij een bereikte kilometerstand.

  --fuel-first-vehicle M1  van de M tankbeurten gaan er M1 naar het eerste voertuig en de
                           rest wordt over de andere verdeeld
  --seed S                 dezelfde startwaarde (standaard 1) en hetzelfde vandaag geven
                           dezelfde gegevens
  --today YYYY-MM-DD       de dag tot waar de geschiedenis loopt (standaard: vandaag)
  --units WHICH            de eenheden van de voertuigen, en sommige tankbeurten
                           gedeeltelijk of na een overgeslagen: us (mijl, Amerikaanse
                           gallons, MPG, de valuta van het systeem), uk (mijl, liter,
                           MPG in imperial gallons, GBP), metric (kilometer, liter,
                           L/100 km, EUR) of mixed (de voertuigen om beurten: us, uk,
                           metric, en kilometer per liter in INR); zonder deze optie is
                           elk voertuig in Amerikaanse eenheden en elke tankbeurt een
                           volle
  --tanks                  de laatste drie voertuigen (alle, als het er minder zijn)
                           rijden op meer dan benzine, in kilometers en euro&apos;s: één
                           heeft een LPG-tank naast de benzinetank, één is een plug-in-
                           hybride met een accu van 12 kWh en één een elektrische auto
                           van 60 kWh; hun tankbeurten zijn van de ene of de andere
                           tank, sommige noemen een brandstofsoort, en de meeste
                           laadbeurten geven de lading van de accu vooraf en achteraf
                           in procenten

Het programma leest de map &apos;data&apos; in zijn gegevensmap (&apos;rovanta --help&apos; noemt die):
schrijf naar build/bin/data (als die nog niet bestaat) en start build/bin/rovanta, of
naar ~/.local/share/Rovanta/data vóór de eerste start van een geïnstalleerde Rovanta.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 heeft een geheel getal van %2 tot %3 nodig, niet &apos;%4&apos;</translation>
    </message>
    <message>
        <source>unknown option or missing value: %1</source>
        <translation>onbekende optie of ontbrekende waarde: %1</translation>
    </message>
    <message>
        <source>--today needs a date written YYYY-MM-DD, not &quot;%1&quot;</source>
        <translation>--today heeft een datum als YYYY-MM-DD nodig, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--units needs us, uk, metric or mixed, not &quot;%1&quot;</source>
        <translation>--units heeft us, uk, metric of mixed nodig, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>--data DIR is required</source>
        <translation>--data DIR is verplicht</translation>
    </message>
    <message>
        <source>%1: %2 vehicles, %3 fuel purchases, %4 service records, %5 insurance, %6 purchase, %7 accessory rows, %8 labels, %9 reminders (%10 s)</source>
        <translation>%1: %2 voertuigen, %3 tankbeurten, %4 onderhoudsbeurten, %5 verzekering, %6 aankoop, %7 accessoirerijen, %8 labels, %9 herinneringen (%10 s)</translation>
    </message>
</context>
</TS>
