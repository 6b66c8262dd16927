<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>FuelHistory</name>
    <message>
        <source>The odometer reading %1 is below the reading %2 of the fill-up before it, of %3: the odometer cannot go back.</source>
        <translation>De kilometerstand %1 is lager dan de stand %2 van de tankbeurt ervoor, van %3: de kilometerstand kan niet teruglopen.</translation>
    </message>
    <message>
        <source>The odometer reading %1 is above the reading %2 of the fill-up after it, of %3: the odometer cannot go back.</source>
        <translation>De kilometerstand %1 is hoger dan de stand %2 van de tankbeurt erna, van %3: de kilometerstand kan niet teruglopen.</translation>
    </message>
</context>
<context>
    <name>LabelKinds</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Bouwjaar</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Bestuurder</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Gekocht bij</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincie</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessoire</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Tussenpersoon</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Verzekeraar</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Tankstation</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Monteur</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Onderhoudspunt</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Brandstofsoort</translation>
    </message>
</context>
<context>
    <name>RecordChecks</name>
    <message>
        <source>You must enter a valid date</source>
        <translation>U moet een geldige datum invoeren</translation>
    </message>
    <message>
        <source>The Odometer reading can not be negative</source>
        <translation>De kilometerstand mag niet negatief zijn</translation>
    </message>
    <message>
        <source>The Odometer reading can not be above %1</source>
        <translation>De kilometerstand mag niet hoger zijn dan %1</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Make</source>
        <translation>U moet een merk van het voertuig invoeren</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Model</source>
        <translation>U moet een model van het voertuig invoeren</translation>
    </message>
    <message>
        <source>You must enter a the Year of the Vehicle</source>
        <translation>U moet het bouwjaar van het voertuig invoeren</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>De registratiekosten mogen niet negatief zijn</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before must be between 0 and 100 %</source>
        <translation>De lading van de accu vooraf moet tussen 0 en 100% liggen</translation>
    </message>
    <message>
        <source>The battery&apos;s charge after must be between 0 and 100 %</source>
        <translation>De lading van de accu achteraf moet tussen 0 en 100% liggen</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before can not be above its charge after</source>
        <translation>De lading van de accu vooraf mag niet hoger zijn dan de lading achteraf</translation>
    </message>
    <message>
        <source>You must enter the Number of %1</source>
        <translation>U moet de hoeveelheid in %1 invoeren</translation>
    </message>
    <message>
        <source>You must enter a Dollar Amount</source>
        <translation>U moet een bedrag in dollars invoeren</translation>
    </message>
    <message>
        <source>You must enter an Amount</source>
        <translation>U moet een bedrag invoeren</translation>
    </message>
    <message>
        <source>The Number of %1 can not be negative</source>
        <translation>De hoeveelheid in %1 mag niet negatief zijn</translation>
    </message>
    <message>
        <source>The Dollar Amount can not be negative</source>
        <translation>Het bedrag in dollars mag niet negatief zijn</translation>
    </message>
    <message>
        <source>The Amount can not be negative</source>
        <translation>Het bedrag mag niet negatief zijn</translation>
    </message>
    <message>
        <source>The Number of %1 can not be above %2</source>
        <translation>De hoeveelheid in %1 mag niet hoger zijn dan %2</translation>
    </message>
    <message>
        <source>The Cost can not be negative</source>
        <translation>De kosten mogen niet negatief zijn</translation>
    </message>
    <message>
        <source>The Price can not be negative</source>
        <translation>De prijs mag niet negatief zijn</translation>
    </message>
    <message>
        <source>The Tax can not be negative</source>
        <translation>De belasting mag niet negatief zijn</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>De kilometerstand van de herinnering moet tussen 0 en 2.147.483.647 liggen</translation>
    </message>
    <message>
        <source>The months until it is due again must be between 0 and 999</source>
        <translation>Het aantal maanden tot het weer aan de beurt is moet tussen 0 en 999 liggen</translation>
    </message>
    <message>
        <source>The distance until it is due again must be between 0 and 9,999,999</source>
        <translation>De afstand tot het weer aan de beurt is moet tussen 0 en 9.999.999 liggen</translation>
    </message>
    <message>
        <source>The lead days must be between 0 and 9,999</source>
        <translation>Het aantal dagen vooraf moet tussen 0 en 9.999 liggen</translation>
    </message>
    <message>
        <source>The lead distance must be between 0 and 9,999,999</source>
        <translation>De afstand vooraf moet tussen 0 en 9.999.999 liggen</translation>
    </message>
    <message>
        <source>9,999,999,999.9</source>
        <translation>9.999.999.999,9</translation>
    </message>
    <message>
        <source>9,999,999.99</source>
        <translation>9.999.999,99</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Het instellingenbestand %1 kan niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>De gegevensmap %1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>deze bestaat al</translation>
    </message>
    <message>
        <source>The record could not be saved: it is no longer in the table (it may have been deleted). Nothing was stored.</source>
        <translation>Het record kon niet worden opgeslagen: het staat niet meer in de tabel (misschien is het verwijderd). Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Unable to find Label Record. Contact Support</source>
        <translation>Het record van het label is niet gevonden. Neem contact op met de ondersteuning</translation>
    </message>
    <message>
        <source>The changes could not be saved: %1. None of them was kept; the records are as they were before.</source>
        <translation>De wijzigingen konden niet worden opgeslagen: %1. Geen ervan is bewaard; de records zijn zoals ze waren.</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist</source>
        <translation>De gegevensmap %1 bestaat niet</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Miles</source>
        <translation>Mijl</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Mijl</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Gallon</translation>
    </message>
    <message>
        <source>Gals.</source>
        <translation>Gal.</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Kilometre</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzine</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>LPG</source>
        <translation>LPG</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>CNG</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Waterstof</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Elektriciteit</translation>
    </message>
    <message>
        <source>kilometre</source>
        <translation>kilometer</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>kilometer</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mijl</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>mijl</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the quantities of two tanks</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Kilometerstand (km)</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Mijlstand</translation>
    </message>
    <message>
        <source>The vehicle to convert is no longer stored</source>
        <translation>Het om te rekenen voertuig is niet meer opgeslagen</translation>
    </message>
    <message>
        <source>US Gallons</source>
        <translation>Amerikaanse gallons</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>Amerikaanse gallons</translation>
    </message>
    <message>
        <source>Imperial Gallons</source>
        <translation>Imperial gallons</translation>
    </message>
    <message>
        <source>Imperial Gallon</source>
        <translation>Imperial gallon</translation>
    </message>
    <message>
        <source>Imp. Gals.</source>
        <translation>Imp. gal.</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>imperial gallons</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>liter</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogram</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogram</translation>
    </message>
    <message>
        <source>Kilowatt-hours</source>
        <translation>Kilowattuur</translation>
    </message>
    <message>
        <source>kilowatt-hours</source>
        <translation>kilowattuur</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Mijl per gallon</translation>
    </message>
    <message>
        <source>Miles per US Gallon</source>
        <translation>Mijl per Amerikaanse gallon</translation>
    </message>
    <message>
        <source>Miles Per Imperial Gallon</source>
        <translation>Mijl per imperial gallon</translation>
    </message>
    <message>
        <source>Miles per Imperial Gallon</source>
        <translation>Mijl per imperial gallon</translation>
    </message>
    <message>
        <source>Miles Per kWh</source>
        <translation>Mijl per kWh</translation>
    </message>
    <message>
        <source>Miles per kWh</source>
        <translation>Mijl per kWh</translation>
    </message>
</context>
</TS>
