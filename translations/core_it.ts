<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FuelHistory</name>
    <message>
        <source>The odometer reading %1 is below the reading %2 of the fill-up before it, of %3: the odometer cannot go back.</source>
        <translation>La lettura del contachilometri %1 è inferiore alla lettura %2 del rifornimento precedente, del %3: il contachilometri non può tornare indietro.</translation>
    </message>
    <message>
        <source>The odometer reading %1 is above the reading %2 of the fill-up after it, of %3: the odometer cannot go back.</source>
        <translation>La lettura del contachilometri %1 è superiore alla lettura %2 del rifornimento successivo, del %3: il contachilometri non può tornare indietro.</translation>
    </message>
</context>
<context>
    <name>LabelKinds</name>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Conducente</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Acquistato da</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessorio</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Compagnia assicurativa</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Distributore</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Meccanico</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Voce di manutenzione</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Tipo di carburante</translation>
    </message>
</context>
<context>
    <name>RecordChecks</name>
    <message>
        <source>You must enter a valid date</source>
        <translation>È necessario inserire una data valida</translation>
    </message>
    <message>
        <source>The Odometer reading can not be negative</source>
        <translation>La lettura del contachilometri non può essere negativa</translation>
    </message>
    <message>
        <source>The Odometer reading can not be above %1</source>
        <translation>La lettura del contachilometri non può superare %1</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Make</source>
        <translation>È necessario inserire la marca del veicolo</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Model</source>
        <translation>È necessario inserire il modello del veicolo</translation>
    </message>
    <message>
        <source>You must enter a the Year of the Vehicle</source>
        <translation>È necessario inserire l&apos;anno del veicolo</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>La tassa di immatricolazione non può essere negativa</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before must be between 0 and 100 %</source>
        <translation>La carica della batteria prima deve essere compresa tra 0 e 100%</translation>
    </message>
    <message>
        <source>The battery&apos;s charge after must be between 0 and 100 %</source>
        <translation>La carica della batteria dopo deve essere compresa tra 0 e 100%</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before can not be above its charge after</source>
        <translation>La carica della batteria prima non può superare la carica dopo</translation>
    </message>
    <message>
        <source>You must enter the Number of %1</source>
        <translation>È necessario inserire la quantità in %1</translation>
    </message>
    <message>
        <source>You must enter a Dollar Amount</source>
        <translation>È necessario inserire un importo in dollari</translation>
    </message>
    <message>
        <source>You must enter an Amount</source>
        <translation>È necessario inserire un importo</translation>
    </message>
    <message>
        <source>The Number of %1 can not be negative</source>
        <translation>La quantità in %1 non può essere negativa</translation>
    </message>
    <message>
        <source>The Dollar Amount can not be negative</source>
        <translation>L&apos;importo in dollari non può essere negativo</translation>
    </message>
    <message>
        <source>The Amount can not be negative</source>
        <translation>L&apos;importo non può essere negativo</translation>
    </message>
    <message>
        <source>The Number of %1 can not be above %2</source>
        <translation>La quantità in %1 non può superare %2</translation>
    </message>
    <message>
        <source>The Cost can not be negative</source>
        <translation>Il costo non può essere negativo</translation>
    </message>
    <message>
        <source>The Price can not be negative</source>
        <translation>Il prezzo non può essere negativo</translation>
    </message>
    <message>
        <source>The Tax can not be negative</source>
        <translation>L&apos;imposta non può essere negativa</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>La lettura del promemoria deve essere compresa tra 0 e 2.147.483.647</translation>
    </message>
    <message>
        <source>The months until it is due again must be between 0 and 999</source>
        <translation>I mesi fino alla prossima scadenza devono essere compresi tra 0 e 999</translation>
    </message>
    <message>
        <source>The distance until it is due again must be between 0 and 9,999,999</source>
        <translation>La distanza fino alla prossima scadenza deve essere compresa tra 0 e 9.999.999</translation>
    </message>
    <message>
        <source>The lead days must be between 0 and 9,999</source>
        <translation>I giorni di preavviso devono essere compresi tra 0 e 9.999</translation>
    </message>
    <message>
        <source>The lead distance must be between 0 and 9,999,999</source>
        <translation>La distanza di preavviso deve essere compresa tra 0 e 9.999.999</translation>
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
        <translation>Impossibile scrivere il file delle impostazioni %1</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>Impossibile creare la cartella dei dati %1: %2</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>esiste già</translation>
    </message>
    <message>
        <source>The record could not be saved: it is no longer in the table (it may have been deleted). Nothing was stored.</source>
        <translation>Impossibile salvare il record: non è più nella tabella (potrebbe essere stato eliminato). Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Unable to find Label Record. Contact Support</source>
        <translation>Impossibile trovare il record dell&apos;etichetta. Contattare l&apos;assistenza</translation>
    </message>
    <message>
        <source>The changes could not be saved: %1. None of them was kept; the records are as they were before.</source>
        <translation>Impossibile salvare le modifiche: %1. Nessuna è stata mantenuta; i record sono come prima.</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist</source>
        <translation>La cartella dei dati %1 non esiste</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Miles</source>
        <translation>Miglia</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galloni</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Miglio</translation>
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
        <translation>Chilometri</translation>
    </message>
    <message>
        <source>Kilometre</source>
        <translation>Chilometro</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzina</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Gasolio</translation>
    </message>
    <message>
        <source>LPG</source>
        <translation>GPL</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>Metano</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Idrogeno</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Elettricità</translation>
    </message>
    <message>
        <source>kilometre</source>
        <translation>chilometro</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>chilometri</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>miglio</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miglia</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the quantities of two tanks</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Contachilometri (km)</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Contamiglia</translation>
    </message>
    <message>
        <source>The vehicle to convert is no longer stored</source>
        <translation>Il veicolo da convertire non è più memorizzato</translation>
    </message>
    <message>
        <source>US Gallons</source>
        <translation>Galloni USA</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>galloni USA</translation>
    </message>
    <message>
        <source>Imperial Gallons</source>
        <translation>Galloni imperiali</translation>
    </message>
    <message>
        <source>Imperial Gallon</source>
        <translation>Gallone imperiale</translation>
    </message>
    <message>
        <source>Imp. Gals.</source>
        <translation>Gal. imp.</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>galloni imperiali</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litri</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Litro</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litri</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Chilogrammi</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>chilogrammi</translation>
    </message>
    <message>
        <source>Kilowatt-hours</source>
        <translation>Chilowattora</translation>
    </message>
    <message>
        <source>kilowatt-hours</source>
        <translation>chilowattora</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Miglia per gallone</translation>
    </message>
    <message>
        <source>Miles per US Gallon</source>
        <translation>Miglia per gallone USA</translation>
    </message>
    <message>
        <source>Miles Per Imperial Gallon</source>
        <translation>Miglia per gallone imperiale</translation>
    </message>
    <message>
        <source>Miles per Imperial Gallon</source>
        <translation>Miglia per gallone imperiale</translation>
    </message>
    <message>
        <source>Miles Per kWh</source>
        <translation>Miglia per kWh</translation>
    </message>
    <message>
        <source>Miles per kWh</source>
        <translation>Miglia per kWh</translation>
    </message>
</context>
</TS>
