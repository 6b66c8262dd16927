<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TImport</name>
    <message>
        <source>Layout: %1</source>
        <translation>Indeling: %1</translation>
    </message>
    <message>
        <source>Layouts: %1</source>
        <translation>Indelingen: %1</translation>
    </message>
    <message>
        <source>Unknown layout &quot;%1&quot;; the layouts recognised are %2.</source>
        <translation>Onbekende indeling “%1”; herkende indelingen zijn %2.</translation>
    </message>
    <message>
        <source>%1 is in no layout known here; the layouts recognised are %2.</source>
        <translation>%1 heeft geen bekende indeling; herkende indelingen zijn %2.</translation>
    </message>
    <message>
        <source>No file to import was given.</source>
        <translation>Er is geen bestand opgegeven om te importeren.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; cannot be read</source>
        <translation>de datum “%1” is onleesbaar</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 regel %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>Het importeren is geannuleerd; er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>There is no vehicle %1.</source>
        <translation>Er is geen voertuig %1.</translation>
    </message>
    <message>
        <source>The vehicle &quot;%1&quot; of the file matches %2 vehicles here: %3.</source>
        <translation>Het voertuig “%1” uit het bestand past bij %2 voertuigen hier: %3.</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported:
%2</source>
        <translation>Onleesbare regels: %1. Daarom is er niets geïmporteerd:
%2</translation>
    </message>
    <message>
        <source>The import could not be saved (%1). None of it was kept; the records are as they were before.</source>
        <translation>Het importeren kon niet worden opgeslagen (%1). Er is niets van bewaard; de gegevens zijn zoals ze waren.</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill</source>
        <translation>“Km-stand deze tankbeurt” is lager dan “Km-stand vorige tankbeurt”</translation>
    </message>
    <message>
        <source>a fill-up of no quantity and no cost</source>
        <translation>een tankbeurt zonder hoeveelheid en zonder kosten</translation>
    </message>
    <message>
        <source>a fill-up of no quantity</source>
        <translation>een tankbeurt zonder hoeveelheid</translation>
    </message>
    <message>
        <source>a fill-up of no cost</source>
        <translation>een tankbeurt zonder kosten</translation>
    </message>
    <message>
        <source>a fill-up in %1 cannot go into a tank counted in %2</source>
        <translation>een tankbeurt in %1 past niet in een tank die in %2 wordt geteld</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 regel %2</translation>
    </message>
    <message>
        <source>the same fill-up as %1</source>
        <translation>dezelfde tankbeurt als %1</translation>
    </message>
    <message>
        <source>the same service record as %1</source>
        <translation>hetzelfde onderhoud als %1</translation>
    </message>
    <message>
        <source>%1
It is not clear where its rows go, so nothing was imported: give the vehicle the rows go to, or name the vehicles so that their names differ in more than letter case.</source>
        <translation>%1
Het is niet duidelijk waar de regels heen gaan, daarom is er niets geïmporteerd: geef het voertuig op waar de regels naartoe gaan, of geef de voertuigen namen die meer verschillen dan in hoofdletters.</translation>
    </message>
    <message>
        <source>odometer</source>
        <translation>kilometerstand</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>hoeveelheid</translation>
    </message>
    <message>
        <source>total cost</source>
        <translation>totale kosten</translation>
    </message>
    <message>
        <source>a fill-up of %1 beside %2 and %3: a vehicle has two tanks here</source>
        <translation>een tankbeurt met %1 naast %2 en %3: een voertuig heeft hier twee tanks</translation>
    </message>
    <message>
        <source>a fill-up of tank %1, which the file&apos;s vehicle does not have</source>
        <translation>een tankbeurt van tank %1, die het voertuig uit het bestand niet heeft</translation>
    </message>
    <message>
        <source>price</source>
        <translation>prijs</translation>
    </message>
    <message>
        <source>excluded distance</source>
        <translation>uitgesloten afstand</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>kosten</translation>
    </message>
    <message>
        <source>reminder odometer</source>
        <translation>kilometerstand van de herinnering</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>De kilometerstand van de herinnering moet tussen 0 en 2.147.483.647 liggen</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>afstand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of record known here</source>
        <translation>“%1” is geen bekend soort gegeven</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a Fuelly export.</source>
        <translation>%1 heeft geen van de kolommen van een Fuelly-export.</translation>
    </message>
    <message>
        <source>state of charge</source>
        <translation>laadniveau</translation>
    </message>
    <message>
        <source>a charge of %1 is not a percentage</source>
        <translation>een lading van %1 is geen percentage</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a LubeLogger file.</source>
        <translation>%1 heeft geen van de kolommen van een LubeLogger-bestand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number (%2)</source>
        <translation>“%1” is geen getal (%2)</translation>
    </message>
    <message>
        <source>no vehicle %1 is listed in the file</source>
        <translation>er staat geen voertuig %1 in het bestand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of label</source>
        <translation>“%1” is geen soort label</translation>
    </message>
    <message>
        <source>the vehicle number &quot;%1&quot; is missing or given twice</source>
        <translation>het voertuignummer “%1” ontbreekt of staat er twee keer</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>De registratiekosten kunnen niet negatief zijn</translation>
    </message>
    <message>
        <source>the units are not given as the layout writes them</source>
        <translation>de eenheden staan er niet zoals de indeling ze schrijft</translation>
    </message>
    <message>
        <source>the energy is not given as the layout writes it</source>
        <translation>de energie staat er niet zoals de indeling die schrijft</translation>
    </message>
    <message>
        <source>the second tank is not given as the layout writes it</source>
        <translation>de tweede tank staat er niet zoals de indeling die schrijft</translation>
    </message>
    <message>
        <source>the battery&apos;s capacity can not be negative</source>
        <translation>de capaciteit van de accu kan niet negatief zijn</translation>
    </message>
    <message>
        <source>the tank &quot;%1&quot; is neither 1 nor 2</source>
        <translation>de tank “%1” is 1 noch 2</translation>
    </message>
    <message>
        <source>a reminder&apos;s figures are whole numbers from 0 to 2,147,483,647</source>
        <translation>de waarden van een herinnering zijn gehele getallen van 0 tot 2.147.483.647</translation>
    </message>
    <message>
        <source>total price</source>
        <translation>totaalprijs</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>rit</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>kosten</translation>
    </message>
    <message>
        <source>%1 line %2: a quote opened there is never closed where it should be, so the rows after it cannot be told apart; the file is damaged, and nothing was imported.</source>
        <translation>%1 regel %2: een aanhalingsteken dat daar opent, wordt nergens goed gesloten, zodat de regels erna niet te onderscheiden zijn; het bestand is beschadigd en er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>het gegeven “%1” ontbreekt</translation>
    </message>
</context>
<context>
    <name>TfmExport</name>
    <message>
        <source>Export Records</source>
        <translation>Gegevens exporteren</translation>
    </message>
    <message>
        <source>Vehicles (none checked: every vehicle):</source>
        <translation>Voertuigen (geen aangevinkt: alle voertuigen):</translation>
    </message>
    <message>
        <source>Every record, in &amp;Rovanta&apos;s CSV</source>
        <translation>Alle gegevens, in de CSV van &amp;Rovanta</translation>
    </message>
    <message>
        <source>Fuel and service records of one vehicle, in &amp;LubeLogger&apos;s layout</source>
        <translation>Tankbeurten en onderhoud van één voertuig, in de indeling van &amp;LubeLogger</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; check the one to export.</source>
        <translation>De indeling van LubeLogger bevat één voertuig; vink het voertuig aan dat u wilt exporteren.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The records were written to %1.</source>
        <translation>De gegevens zijn geschreven naar %1.</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Import Records</source>
        <translation>Gegevens importeren</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>Bestanden &amp;toevoegen...</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Geen bestand gekozen</translation>
    </message>
    <message>
        <source>Clear File&amp;s</source>
        <translation>Lijst &amp;wissen</translation>
    </message>
    <message>
        <source>Start again with no file chosen</source>
        <translation>Opnieuw beginnen zonder gekozen bestand</translation>
    </message>
    <message>
        <source>Choose the order of day and month</source>
        <translation>Kies de volgorde van dag en maand</translation>
    </message>
    <message>
        <source>Day first (31/12/2024)</source>
        <translation>Dag eerst (31/12/2024)</translation>
    </message>
    <message>
        <source>Month first (12/31/2024)</source>
        <translation>Maand eerst (12/31/2024)</translation>
    </message>
    <message>
        <source>Vehicle in the File</source>
        <translation>Voertuig in het bestand</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation>Gaat naar</translation>
    </message>
    <message>
        <source>New Vehicle&apos;s Name</source>
        <translation>Naam van het nieuwe voertuig</translation>
    </message>
    <message>
        <source>Import the other rows, leaving out those that cannot be read</source>
        <translation>De overige regels importeren en de onleesbare weglaten</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first: choose their order.</source>
        <translation>De datums van %1 laten niet zien of de dag of de maand eerst komt: kies de volgorde.</translation>
    </message>
    <message>
        <source>The dates do not show whether the day or the month comes first: choose their order.</source>
        <translation>De datums laten niet zien of de dag of de maand eerst komt: kies de volgorde.</translation>
    </message>
    <message>
        <source>%1
Choose in the list of vehicles where its rows go.</source>
        <translation>%1
Kies in de lijst met voertuigen waar de regels heen gaan.</translation>
    </message>
    <message>
        <source>Choose the vehicle</source>
        <translation>Kies het voertuig</translation>
    </message>
    <message>
        <source>A new vehicle</source>
        <translation>Een nieuw voertuig</translation>
    </message>
    <message>
        <source>Type another name to give the new vehicle</source>
        <translation>Typ een andere naam voor het nieuwe voertuig</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates. Service records: %3 added, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Toegevoegde tankbeurten: %1, dubbel: %2. Toegevoegd onderhoud: %3, dubbel: %4. Onleesbare regels: %5.</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 to add, %2 duplicates. Service records: %3 to add, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Toe te voegen tankbeurten: %1, dubbel: %2. Toe te voegen onderhoud: %3, dubbel: %4. Onleesbare regels: %5.</translation>
    </message>
    <message>
        <source>%1 line %2: %3, left out</source>
        <translation>%1 regel %2: %3, weggelaten</translation>
    </message>
    <message>
        <source>%1 line %2: %3, kept as the file holds it</source>
        <translation>%1 regel %2: %3, bewaard zoals het in het bestand staat</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported. Check &quot;%2&quot; to import the other rows.</source>
        <translation>Onleesbare regels: %1. Daarom is er niets geïmporteerd. Vink “%2” aan om de overige regels te importeren.</translation>
    </message>
    <message>
        <source>Fuel purchases added: %1. Service records added: %2. New vehicles: %3. Duplicates left out: %4.</source>
        <translation>Toegevoegde tankbeurten: %1. Toegevoegd onderhoud: %2. Nieuwe voertuigen: %3. Weggelaten dubbele: %4.</translation>
    </message>
</context>
</TS>
