<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FuelHistory</name>
    <message>
        <source>The odometer reading %1 is below the reading %2 of the fill-up before it, of %3: the odometer cannot go back.</source>
        <translation>Der Kilometerstand %1 liegt unter dem Stand %2 der Tankung davor vom %3: Der Kilometerstand kann nicht zurückgehen.</translation>
    </message>
    <message>
        <source>The odometer reading %1 is above the reading %2 of the fill-up after it, of %3: the odometer cannot go back.</source>
        <translation>Der Kilometerstand %1 liegt über dem Stand %2 der Tankung danach vom %3: Der Kilometerstand kann nicht zurückgehen.</translation>
    </message>
</context>
<context>
    <name>LabelKinds</name>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Gekauft bei</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Zubehörteil</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Vertreter</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Versicherer</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Tankstelle</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mechaniker</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Wartungsposition</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Kraftstoffsorte</translation>
    </message>
</context>
<context>
    <name>RecordChecks</name>
    <message>
        <source>You must enter a valid date</source>
        <translation>Sie müssen ein gültiges Datum eingeben</translation>
    </message>
    <message>
        <source>The Odometer reading can not be negative</source>
        <translation>Der Kilometerstand darf nicht negativ sein</translation>
    </message>
    <message>
        <source>The Odometer reading can not be above %1</source>
        <translation>Der Kilometerstand darf nicht über %1 liegen</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Make</source>
        <translation>Sie müssen eine Fahrzeugmarke eingeben</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Model</source>
        <translation>Sie müssen ein Fahrzeugmodell eingeben</translation>
    </message>
    <message>
        <source>You must enter a the Year of the Vehicle</source>
        <translation>Sie müssen das Baujahr des Fahrzeugs eingeben</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>Die Zulassungsgebühr darf nicht negativ sein</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before must be between 0 and 100 %</source>
        <translation>Der Ladestand des Akkus vorher muss zwischen 0 und 100&#xa0;% liegen</translation>
    </message>
    <message>
        <source>The battery&apos;s charge after must be between 0 and 100 %</source>
        <translation>Der Ladestand des Akkus nachher muss zwischen 0 und 100&#xa0;% liegen</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before can not be above its charge after</source>
        <translation>Der Ladestand des Akkus vorher darf nicht über dem Ladestand nachher liegen</translation>
    </message>
    <message>
        <source>You must enter the Number of %1</source>
        <translation>Sie müssen die Menge in %1 eingeben</translation>
    </message>
    <message>
        <source>You must enter a Dollar Amount</source>
        <translation>Sie müssen einen Dollarbetrag eingeben</translation>
    </message>
    <message>
        <source>You must enter an Amount</source>
        <translation>Sie müssen einen Betrag eingeben</translation>
    </message>
    <message>
        <source>The Number of %1 can not be negative</source>
        <translation>Die Menge in %1 darf nicht negativ sein</translation>
    </message>
    <message>
        <source>The Dollar Amount can not be negative</source>
        <translation>Der Dollarbetrag darf nicht negativ sein</translation>
    </message>
    <message>
        <source>The Amount can not be negative</source>
        <translation>Der Betrag darf nicht negativ sein</translation>
    </message>
    <message>
        <source>The Number of %1 can not be above %2</source>
        <translation>Die Menge in %1 darf nicht über %2 liegen</translation>
    </message>
    <message>
        <source>The Cost can not be negative</source>
        <translation>Die Kosten dürfen nicht negativ sein</translation>
    </message>
    <message>
        <source>The Price can not be negative</source>
        <translation>Der Preis darf nicht negativ sein</translation>
    </message>
    <message>
        <source>The Tax can not be negative</source>
        <translation>Die Steuer darf nicht negativ sein</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>Der Kilometerstand der Erinnerung muss zwischen 0 und 2.147.483.647 liegen</translation>
    </message>
    <message>
        <source>The months until it is due again must be between 0 and 999</source>
        <translation>Die Monate bis zur nächsten Fälligkeit müssen zwischen 0 und 999 liegen</translation>
    </message>
    <message>
        <source>The distance until it is due again must be between 0 and 9,999,999</source>
        <translation>Die Strecke bis zur nächsten Fälligkeit muss zwischen 0 und 9.999.999 liegen</translation>
    </message>
    <message>
        <source>The lead days must be between 0 and 9,999</source>
        <translation>Die Vorlauftage müssen zwischen 0 und 9.999 liegen</translation>
    </message>
    <message>
        <source>The lead distance must be between 0 and 9,999,999</source>
        <translation>Die Vorlaufstrecke muss zwischen 0 und 9.999.999 liegen</translation>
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
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>Er ist bereits vorhanden</translation>
    </message>
    <message>
        <source>The record could not be saved: it is no longer in the table (it may have been deleted). Nothing was stored.</source>
        <translation>Der Eintrag konnte nicht gespeichert werden: Er ist nicht mehr in der Tabelle (vielleicht wurde er gelöscht). Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Unable to find Label Record. Contact Support</source>
        <translation>Der Eintrag der Bezeichnung wurde nicht gefunden. Wenden Sie sich an den Support</translation>
    </message>
    <message>
        <source>The changes could not be saved: %1. None of them was kept; the records are as they were before.</source>
        <translation>Die Änderungen konnten nicht gespeichert werden: %1. Keine davon wurde übernommen; die Einträge sind wie zuvor.</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist</source>
        <translation>Der Datenordner %1 existiert nicht</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Meile</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Gallone</translation>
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
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>LPG</source>
        <translation>Autogas</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>Erdgas</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Wasserstoff</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>kilometre</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>Meile</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the quantities of two tanks</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Kilometerstand (km)</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Meilenstand</translation>
    </message>
    <message>
        <source>The vehicle to convert is no longer stored</source>
        <translation>Das umzurechnende Fahrzeug ist nicht mehr gespeichert</translation>
    </message>
    <message>
        <source>US Gallons</source>
        <translation>US-Gallonen</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>US-Gallonen</translation>
    </message>
    <message>
        <source>Imperial Gallons</source>
        <translation>Britische Gallonen</translation>
    </message>
    <message>
        <source>Imperial Gallon</source>
        <translation>Britische Gallone</translation>
    </message>
    <message>
        <source>Imp. Gals.</source>
        <translation>Brit. Gal.</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>britische Gallonen</translation>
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
        <translation>Liter</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Kilowatt-hours</source>
        <translation>Kilowattstunden</translation>
    </message>
    <message>
        <source>kilowatt-hours</source>
        <translation>Kilowattstunden</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Meilen pro Gallone</translation>
    </message>
    <message>
        <source>Miles per US Gallon</source>
        <translation>Meilen pro US-Gallone</translation>
    </message>
    <message>
        <source>Miles Per Imperial Gallon</source>
        <translation>Meilen pro britische Gallone</translation>
    </message>
    <message>
        <source>Miles per Imperial Gallon</source>
        <translation>Meilen pro britische Gallone</translation>
    </message>
    <message>
        <source>Miles Per kWh</source>
        <translation>Meilen pro kWh</translation>
    </message>
    <message>
        <source>Miles per kWh</source>
        <translation>Meilen pro kWh</translation>
    </message>
</context>
</TS>
