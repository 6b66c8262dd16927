<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
import  lit les fichiers (d&apos;un seul programme à la fois), montre ce qui est ajouté, ce
        qui est ignoré et pourquoi, et enregistre tout en une seule étape&#xa0;: en cas
        d&apos;échec, rien n&apos;est enregistré. Une ligne identique à une ligne enregistrée
        (véhicule, date, compteur, quantité, coût) est un doublon et elle est ignorée&#xa0;;
        importer à nouveau un fichier n&apos;ajoute donc rien.
  --data DIR           le dossier de données contenant les tables (kxtbl101.FF2 ...)&#xa0;;
                       un dossier inexistant est créé, avec des tables vides
  --format NAME        le format des fichiers, au lieu de le reconnaître à leur
                       contenu
  --vehicle NAME_OR_ID chaque ligne va à ce véhicule (son numéro ou son nom)&#xa0;; sinon
                       chaque véhicule du fichier va au véhicule de même nom, ou à
                       un nouveau
  --date-order ORDER   dmy, mdy ou ymd, pour les fichiers dont les dates ne montrent
                       pas quelle partie est le jour et laquelle le mois
  --skip-bad           importer le reste quand des lignes sont illisibles (elles
                       sont listées)
  --dry-run            montrer ce qui serait ajouté, ne rien enregistrer

export  écrit toutes les tables des véhicules (de tous sans --vehicle) au format CSV
        de Rovanta, que import relit sans perte&#xa0;; avec --format lubelogger, les
        pleins d&apos;un véhicule dans FILE et ses entretiens dans FILE-service.csv, au
        format d&apos;importation de LubeLogger.
  --out FILE           le fichier écrit (remplacé s&apos;il existe)

Code de sortie 0 en cas de succès, 1 avec un message en cas d&apos;échec.
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-csv --help&apos; for more.</source>
        <translation>Essayez «&#xa0;rovanta-csv --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>usage: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                   [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
       rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                   [--format rovanta|lubelogger]
       rovanta-csv --help | --version
</source>
        <translation>usage&#xa0;: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                    [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
        rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                    [--format rovanta|lubelogger]
        rovanta-csv --help | --version
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>import or export?</source>
        <translation>import ou export&#xa0;?</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>--data DIR manque</translation>
    </message>
    <message>
        <source>no file to import</source>
        <translation>aucun fichier à importer</translation>
    </message>
    <message>
        <source>import takes one --vehicle</source>
        <translation>import accepte un seul --vehicle</translation>
    </message>
    <message>
        <source>--out is for export</source>
        <translation>--out sert à export</translation>
    </message>
    <message>
        <source>--date-order takes dmy, mdy or ymd, not &quot;%1&quot;</source>
        <translation>--date-order accepte dmy, mdy ou ymd, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>export reads no files (%1)</source>
        <translation>export ne lit aucun fichier (%1)</translation>
    </message>
    <message>
        <source>--out FILE is missing</source>
        <translation>--out FILE manque</translation>
    </message>
    <message>
        <source>--skip-bad, --dry-run and --date-order are for import</source>
        <translation>--skip-bad, --dry-run et --date-order servent à import</translation>
    </message>
    <message>
        <source>export writes --format rovanta or lubelogger, not &quot;%1&quot;</source>
        <translation>export écrit --format rovanta ou lubelogger, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): into vehicle %3 &quot;%4&quot;</source>
        <translation>Véhicule «&#xa0;%1&#xa0;» (%2)&#xa0;: dans le véhicule %3 «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>, converted to its %1</source>
        <translation>, converti dans ses unités (%1)</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): a new vehicle</source>
        <translation>Véhicule «&#xa0;%1&#xa0;» (%2)&#xa0;: un nouveau véhicule</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 would be added, %2 duplicates skipped</source>
        <translation>Pleins&#xa0;: %1 seraient ajoutés, %2 doublons ignorés</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates skipped</source>
        <translation>Pleins&#xa0;: %1 ajoutés, %2 doublons ignorés</translation>
    </message>
    <message>
        <source>Service records: %1 would be added, %2 duplicates skipped</source>
        <translation>Entretiens&#xa0;: %1 seraient ajoutés, %2 doublons ignorés</translation>
    </message>
    <message>
        <source>Service records: %1 added, %2 duplicates skipped</source>
        <translation>Entretiens&#xa0;: %1 ajoutés, %2 doublons ignorés</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 would be added, %5 already stored</source>
        <translation>Assurance %1, achat %2, accessoires %3, rappels %4 seraient ajoutés, %5 déjà enregistrés</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 added, %5 already stored</source>
        <translation>Assurance %1, achat %2, accessoires %3, rappels %4 ajoutés, %5 déjà enregistrés</translation>
    </message>
    <message>
        <source>Vehicles: %1 would be added; labels: %2 would be added</source>
        <translation>Véhicules&#xa0;: %1 seraient ajoutés&#xa0;; libellés&#xa0;: %2 seraient ajoutés</translation>
    </message>
    <message>
        <source>Vehicles: %1 added; labels: %2 added</source>
        <translation>Véhicules&#xa0;: %1 ajoutés&#xa0;; libellés&#xa0;: %2 ajoutés</translation>
    </message>
    <message>
        <source>Rows the file holds twice, skipped: %1</source>
        <translation>Lignes en double dans le fichier, ignorées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fill-ups kept as the file holds them: %1</source>
        <translation>Pleins conservés tels que dans le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rows skipped because they cannot be read: %1</source>
        <translation>Lignes ignorées car illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was stored.</source>
        <translation>Essai à blanc&#xa0;: rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1</source>
        <translation>Impossible de créer le dossier de données %1</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first; give --date-order dmy or mdy.</source>
        <translation>Les dates de %1 ne montrent pas si le jour ou le mois vient en premier&#xa0;; indiquez --date-order dmy ou mdy.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is in the data folder; write the export elsewhere</source>
        <translation>%1 est dans le dossier de données&#xa0;; écrivez l&apos;export ailleurs</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; give it with --vehicle</source>
        <translation>Le format de LubeLogger ne contient qu&apos;un véhicule&#xa0;; indiquez-le avec --vehicle</translation>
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
        <translation>usage&#xa0;: rovanta-report fuel|service|repair|vehicle --data DIR --vehicle NAME_OR_ID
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
Écrit l&apos;un des rapports du programme pour un véhicule, comme les fenêtres de rapport.

Rapports&#xa0;:
  fuel       les pleins avec les miles, le coût par gallon, le coût par mile, le MPG
             et le résumé de consommation, dans les unités et la devise du véhicule
             (kilomètres, litres, L/100 km, euros ...)&#xa0;; les pleins partiels et
             ceux qui suivent un plein manqué sont signalés dans leur ligne de
             notes&#xa0;; pour un véhicule à deux réservoirs, chaque ligne nomme son
             réservoir, dans ses unités, et chaque réservoir est totalisé à part,
             avant la distance et le coût du véhicule sur les deux
  service    les entretiens triés par coût, date ou compteur, avec leur total, dans
             l&apos;unité de distance et la devise du véhicule
  repair     les entretiens d&apos;une opération d&apos;entretien (--item), par date
  vehicle    les informations du véhicule&#xa0;: générales, achat (avec accessoires),
             assurance
  chart      l&apos;un des graphiques de la fenêtre des graphiques (--kind), en image
             ou en PDF avec les statistiques en dessous
  stats      les statistiques de la fenêtre des graphiques et le tableau par année,
             en texte

Options&#xa0;:
  --data DIR           le dossier de données contenant les tables (kxtbl101.FF2 ...)&#xa0;;
                       seulement lu, jamais modifié
  --vehicle NAME_OR_ID le véhicule&#xa0;: son numéro, son nom, ou son année, sa marque et
                       son modèle tels que les fenêtres de rapport le listent
                       (majuscules et minuscules indifférentes)
  --all                chart, stats&#xa0;: tous les véhicules ensemble (le graphique des
                       coûts seulement)
  --kind KIND          chart&#xa0;: economy (de chaque trajet de plein complet à plein
                       complet), price (par unité de carburant), cost (par mois,
                       carburant et opérations d&apos;entretien), distance (par mois) ou
                       costperdistance (par année)
  --from DATE          fuel, chart, stats&#xa0;: premier jour d&apos;une période, yyyy-mm-dd
                       (inclus)
  --to DATE            fuel, chart, stats&#xa0;: dernier jour d&apos;une période, yyyy-mm-dd
                       (inclus)&#xa0;; sans --from ni --to, chaque plein est compté&#xa0;;
                       avec un seul des deux, l&apos;autre bout reste ouvert
  --sort KEY           service, repair&#xa0;: cost (par défaut), date ou miles&#xa0;; fixe les
                       colonnes et l&apos;ordre du rapport d&apos;entretien
  --descending         service, repair&#xa0;: les lignes dans l&apos;ordre décroissant
  --item LABEL         repair&#xa0;: l&apos;opération d&apos;entretien (majuscules et minuscules
                       indifférentes)
  --sections WHICH     vehicle&#xa0;: general (par défaut), purchase, insurance ou all
  --text FILE          écrire un fichier texte (remplacé s&apos;il existe)
  --pdf FILE           écrire un fichier PDF
  --rpt FILE           écrire un fichier de rapport, tel que l&apos;aperçu l&apos;ouvre
  --png FILE           chart&#xa0;: écrire une image PNG
  --svg FILE           chart&#xa0;: écrire un dessin SVG
  --help               afficher ce texte
  --version            afficher la version

Code de sortie 0 si le rapport a été écrit, 1 en cas d&apos;échec (avec un message).
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-report --help&apos; for more.</source>
        <translation>Essayez «&#xa0;rovanta-report --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>%1 needs a date in the form yyyy-mm-dd between 1600-01-01 and 3999-12-31, not &quot;%2&quot;</source>
        <translation>%1 demande une date de la forme yyyy-mm-dd entre 1600-01-01 et 3999-12-31, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>%1 doit être l&apos;un de %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>which report? fuel, service, repair, vehicle, chart or stats</source>
        <translation>quel rapport&#xa0;? fuel, service, repair, vehicle, chart ou stats</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>le rapport</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>--data DIR manque</translation>
    </message>
    <message>
        <source>give --vehicle NAME_OR_ID or --all, not both</source>
        <translation>indiquez --vehicle NAME_OR_ID ou --all, pas les deux</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID or --all is missing</source>
        <translation>--vehicle NAME_OR_ID ou --all manque</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID is missing</source>
        <translation>--vehicle NAME_OR_ID manque</translation>
    </message>
    <message>
        <source>give one of --png FILE, --svg FILE or --pdf FILE</source>
        <translation>indiquez l&apos;un de --png FILE, --svg FILE ou --pdf FILE</translation>
    </message>
    <message>
        <source>give --text FILE</source>
        <translation>indiquez --text FILE</translation>
    </message>
    <message>
        <source>give one of --text FILE, --pdf FILE or --rpt FILE</source>
        <translation>indiquez l&apos;un de --text FILE, --pdf FILE ou --rpt FILE</translation>
    </message>
    <message>
        <source>%1 does not apply to the %2 report</source>
        <translation>%1 ne s&apos;applique pas au rapport %2</translation>
    </message>
    <message>
        <source>the repair report needs --item LABEL</source>
        <translation>le rapport repair demande --item LABEL</translation>
    </message>
    <message>
        <source>the chart needs --kind economy, price, cost, distance or costperdistance</source>
        <translation>le graphique demande --kind economy, price, cost, distance ou costperdistance</translation>
    </message>
    <message>
        <source>--all draws only the cost chart; give --vehicle for the %1 chart</source>
        <translation>--all ne trace que le graphique des coûts&#xa0;; indiquez --vehicle pour le graphique %1</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from est après --to</translation>
    </message>
    <message>
        <source>no service item &quot;%1&quot;; %2</source>
        <translation>aucune opération d&apos;entretien «&#xa0;%1&#xa0;»&#xa0;; %2</translation>
    </message>
    <message>
        <source>the data folder has no service items</source>
        <translation>le dossier de données n&apos;a aucune opération d&apos;entretien</translation>
    </message>
    <message>
        <source>the service items are: %1</source>
        <translation>les opérations d&apos;entretien sont&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is a table of the data folder; choose another output file</source>
        <translation>%1 est une table du dossier de données&#xa0;; choisissez un autre fichier de sortie</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Tous les véhicules</translation>
    </message>
    <message>
        <source>Statistics for %1</source>
        <translation>Statistiques de %1</translation>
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
        <translation>usage&#xa0;: rovanta-sample --data DIR [--vehicles N] [--fuel M] [--service K] [--seed S]
                       [--fuel-first-vehicle M1] [--today YYYY-MM-DD]
                       [--units us|uk|metric|mixed] [--tanks]
        rovanta-sample --help | --version

Remplit le dossier de données DIR (créé s&apos;il manque&#xa0;; il doit être vide ou ne contenir
que des tables vides) avec en tout N véhicules (5 par défaut), M pleins (250 par défaut)
et K entretiens (60 par défaut), répartis également entre les véhicules, plus des
libellés de chaque sorte, des assurances, des informations d&apos;achat avec accessoires et
quelques rappels, certains dus aujourd&apos;hui et d&apos;autres au kilométrage atteint.

  --fuel-first-vehicle M1  sur les M pleins, M1 vont au premier véhicule et le reste est
                           réparti entre les autres
  --seed S                 la même graine (1 par défaut) et le même aujourd&apos;hui donnent
                           les mêmes données
  --today YYYY-MM-DD       le jour jusqu&apos;auquel va l&apos;historique (par défaut&#xa0;: aujourd&apos;hui)
  --units WHICH            les unités des véhicules, et certains pleins partiels ou
                           après un plein manqué&#xa0;: us (miles, gallons US, MPG, la
                           devise du système), uk (miles, litres, MPG en gallons
                           impériaux, GBP), metric (kilomètres, litres, L/100 km, EUR)
                           ou mixed (les véhicules à tour de rôle&#xa0;: us, uk, metric,
                           et kilomètres par litre en INR)&#xa0;; sans elle, chaque
                           véhicule est en unités US et chaque plein est complet
  --tanks                  les trois derniers véhicules (tous, s&apos;il y en a moins)
                           roulent avec plus que de l&apos;essence, en kilomètres et en
                           euros&#xa0;: l&apos;un a un réservoir GPL à côté de son réservoir
                           d&apos;essence, l&apos;un est un hybride rechargeable avec une
                           batterie de 12 kWh et l&apos;un une voiture électrique de
                           60 kWh&#xa0;; leurs pleins sont de l&apos;un ou l&apos;autre réservoir,
                           certains nomment un type de carburant, et la plupart des
                           recharges donnent la charge de la batterie avant et après,
                           en pour cent

Le programme lit le dossier «&#xa0;data&#xa0;» dans son dossier de données («&#xa0;rovanta --help&#xa0;»
le nomme)&#xa0;: écrivez dans build/bin/data (s&apos;il n&apos;existe pas encore) et lancez
build/bin/rovanta, ou dans ~/.local/share/Rovanta/data avant le premier lancement d&apos;un
Rovanta installé.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 demande un nombre entier de %2 à %3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option or missing value: %1</source>
        <translation>option inconnue ou valeur manquante&#xa0;: %1</translation>
    </message>
    <message>
        <source>--today needs a date written YYYY-MM-DD, not &quot;%1&quot;</source>
        <translation>--today demande une date écrite YYYY-MM-DD, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--units needs us, uk, metric or mixed, not &quot;%1&quot;</source>
        <translation>--units demande us, uk, metric ou mixed, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>--data DIR is required</source>
        <translation>--data DIR est obligatoire</translation>
    </message>
    <message>
        <source>%1: %2 vehicles, %3 fuel purchases, %4 service records, %5 insurance, %6 purchase, %7 accessory rows, %8 labels, %9 reminders (%10 s)</source>
        <translation>%1&#xa0;: %2 véhicules, %3 pleins, %4 entretiens, %5 assurance, %6 achat, %7 lignes d&apos;accessoires, %8 libellés, %9 rappels (%10&#xa0;s)</translation>
    </message>
</context>
</TS>
