<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FuelHistory</name>
    <message>
        <source>The odometer reading %1 is below the reading %2 of the fill-up before it, of %3: the odometer cannot go back.</source>
        <translation>Le relevé du compteur %1 est inférieur au relevé %2 du plein précédent, du %3&#xa0;: le compteur ne peut pas reculer.</translation>
    </message>
    <message>
        <source>The odometer reading %1 is above the reading %2 of the fill-up after it, of %3: the odometer cannot go back.</source>
        <translation>Le relevé du compteur %1 est supérieur au relevé %2 du plein suivant, du %3&#xa0;: le compteur ne peut pas reculer.</translation>
    </message>
</context>
<context>
    <name>LabelKinds</name>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Conducteur</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Acheté auprès de</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessoire</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Assureur</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station-service</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mécanicien</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Opération d&apos;entretien</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Type de carburant</translation>
    </message>
</context>
<context>
    <name>RecordChecks</name>
    <message>
        <source>You must enter a valid date</source>
        <translation>Vous devez saisir une date valide</translation>
    </message>
    <message>
        <source>The Odometer reading can not be negative</source>
        <translation>Le relevé du compteur ne peut pas être négatif</translation>
    </message>
    <message>
        <source>The Odometer reading can not be above %1</source>
        <translation>Le relevé du compteur ne peut pas dépasser %1</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Make</source>
        <translation>Vous devez saisir la marque du véhicule</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Model</source>
        <translation>Vous devez saisir le modèle du véhicule</translation>
    </message>
    <message>
        <source>You must enter a the Year of the Vehicle</source>
        <translation>Vous devez saisir l&apos;année du véhicule</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>Les frais d&apos;immatriculation ne peuvent pas être négatifs</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before must be between 0 and 100 %</source>
        <translation>La charge de la batterie avant doit être comprise entre 0 et 100&#xa0;%</translation>
    </message>
    <message>
        <source>The battery&apos;s charge after must be between 0 and 100 %</source>
        <translation>La charge de la batterie après doit être comprise entre 0 et 100&#xa0;%</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before can not be above its charge after</source>
        <translation>La charge de la batterie avant ne peut pas dépasser sa charge après</translation>
    </message>
    <message>
        <source>You must enter the Number of %1</source>
        <translation>Vous devez saisir la quantité en %1</translation>
    </message>
    <message>
        <source>You must enter a Dollar Amount</source>
        <translation>Vous devez saisir un montant en dollars</translation>
    </message>
    <message>
        <source>You must enter an Amount</source>
        <translation>Vous devez saisir un montant</translation>
    </message>
    <message>
        <source>The Number of %1 can not be negative</source>
        <translation>La quantité en %1 ne peut pas être négative</translation>
    </message>
    <message>
        <source>The Dollar Amount can not be negative</source>
        <translation>Le montant en dollars ne peut pas être négatif</translation>
    </message>
    <message>
        <source>The Amount can not be negative</source>
        <translation>Le montant ne peut pas être négatif</translation>
    </message>
    <message>
        <source>The Number of %1 can not be above %2</source>
        <translation>La quantité en %1 ne peut pas dépasser %2</translation>
    </message>
    <message>
        <source>The Cost can not be negative</source>
        <translation>Le coût ne peut pas être négatif</translation>
    </message>
    <message>
        <source>The Price can not be negative</source>
        <translation>Le prix ne peut pas être négatif</translation>
    </message>
    <message>
        <source>The Tax can not be negative</source>
        <translation>La taxe ne peut pas être négative</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>Le relevé du rappel doit être compris entre 0 et 2&#xa0;147&#xa0;483&#xa0;647</translation>
    </message>
    <message>
        <source>The months until it is due again must be between 0 and 999</source>
        <translation>Le nombre de mois avant la prochaine échéance doit être compris entre 0 et 999</translation>
    </message>
    <message>
        <source>The distance until it is due again must be between 0 and 9,999,999</source>
        <translation>La distance avant la prochaine échéance doit être comprise entre 0 et 9&#xa0;999&#xa0;999</translation>
    </message>
    <message>
        <source>The lead days must be between 0 and 9,999</source>
        <translation>Le nombre de jours d&apos;avance doit être compris entre 0 et 9&#xa0;999</translation>
    </message>
    <message>
        <source>The lead distance must be between 0 and 9,999,999</source>
        <translation>La distance d&apos;avance doit être comprise entre 0 et 9&#xa0;999&#xa0;999</translation>
    </message>
    <message>
        <source>9,999,999,999.9</source>
        <translation>9&#xa0;999&#xa0;999&#xa0;999,9</translation>
    </message>
    <message>
        <source>9,999,999.99</source>
        <translation>9&#xa0;999&#xa0;999,99</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Impossible d&apos;écrire le fichier de réglages %1</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>Impossible de créer le dossier de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>il existe déjà</translation>
    </message>
    <message>
        <source>The record could not be saved: it is no longer in the table (it may have been deleted). Nothing was stored.</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être enregistré&#xa0;: il n&apos;est plus dans la table (il a peut-être été supprimé). Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Unable to find Label Record. Contact Support</source>
        <translation>Libellé introuvable. Contactez l&apos;assistance</translation>
    </message>
    <message>
        <source>The changes could not be saved: %1. None of them was kept; the records are as they were before.</source>
        <translation>Les modifications n&apos;ont pas pu être enregistrées&#xa0;: %1. Aucune n&apos;a été conservée&#xa0;; les enregistrements sont tels qu&apos;avant.</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist</source>
        <translation>Le dossier de données %1 n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Mile</translation>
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
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>Kilometre</source>
        <translation>Kilomètre</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Gazole</translation>
    </message>
    <message>
        <source>LPG</source>
        <translation>GPL</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>GNV</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Hydrogène</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Électricité</translation>
    </message>
    <message>
        <source>kilometre</source>
        <translation>kilomètre</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>kilomètres</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mile</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the quantities of two tanks</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Compteur (km)</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Compteur (miles)</translation>
    </message>
    <message>
        <source>The vehicle to convert is no longer stored</source>
        <translation>Le véhicule à convertir n&apos;est plus enregistré</translation>
    </message>
    <message>
        <source>US Gallons</source>
        <translation>Gallons US</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>gallons US</translation>
    </message>
    <message>
        <source>Imperial Gallons</source>
        <translation>Gallons impériaux</translation>
    </message>
    <message>
        <source>Imperial Gallon</source>
        <translation>Gallon impérial</translation>
    </message>
    <message>
        <source>Imp. Gals.</source>
        <translation>Gal. imp.</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>gallons impériaux</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Litre</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogrammes</translation>
    </message>
    <message>
        <source>Kilowatt-hours</source>
        <translation>Kilowattheures</translation>
    </message>
    <message>
        <source>kilowatt-hours</source>
        <translation>kilowattheures</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Miles par gallon</translation>
    </message>
    <message>
        <source>Miles per US Gallon</source>
        <translation>Miles par gallon US</translation>
    </message>
    <message>
        <source>Miles Per Imperial Gallon</source>
        <translation>Miles par gallon impérial</translation>
    </message>
    <message>
        <source>Miles per Imperial Gallon</source>
        <translation>Miles par gallon impérial</translation>
    </message>
    <message>
        <source>Miles Per kWh</source>
        <translation>Miles par kWh</translation>
    </message>
    <message>
        <source>Miles per kWh</source>
        <translation>Miles par kWh</translation>
    </message>
</context>
</TS>
