<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TfmAccessories</name>
    <message>
        <source>Accessories</source>
        <translation>Accessori</translation>
    </message>
    <message>
        <source>Select an Accessory from the list or enter a new one</source>
        <translation>Scegli un accessorio dall&apos;elenco o inseriscine uno nuovo</translation>
    </message>
    <message>
        <source>Enter the cost of the Accessory</source>
        <translation>Inserisci il costo dell&apos;accessorio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add the Accessory to the list</source>
        <translation>Aggiungi l&apos;accessorio all&apos;elenco</translation>
    </message>
    <message>
        <source>Click on the Accessory that you would like to edit or remove</source>
        <translation>Fai clic sull&apos;accessorio da modificare o togliere</translation>
    </message>
    <message>
        <source>Accessory	Price</source>
        <translation>Accessorio	Prezzo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit the Selected Accessory in the list</source>
        <translation>Modifica l&apos;accessorio scelto nell&apos;elenco</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Remove the Selected Accessory from the list</source>
        <translation>Togli l&apos;accessorio scelto dall&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save the changes made to Accessories</source>
        <translation>Salva le modifiche agli accessori</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cancel Changes made to Accessories</source>
        <translation>Annulla le modifiche agli accessori</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessorio</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
</context>
<context>
    <name>TfmFuel</name>
    <message>
        <source>Fuel Purchase</source>
        <translation>Rifornimento</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Fai clic sul veicolo con cui vuoi lavorare</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Scegli un altro modo di vedere l&apos;elenco dei veicoli</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Fuel Purchase of %1 for %2?</source>
        <translation>Eliminare davvero il rifornimento del %1 di %2?</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Costo/%1</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galloni</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Distributore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Scegli una data con il pulsante, oppure digita &quot;/&quot; e premi Invio per la data di oggi</translation>
    </message>
    <message>
        <source>Odom. Last Fill</source>
        <translation>Km ultimo rifornimento</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill</source>
        <translation>È la lettura del contachilometri del rifornimento precedente</translation>
    </message>
    <message>
        <source>Odom. This Fill</source>
        <translation>Km questo rifornimento</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill</source>
        <translation>Inserisci la lettura del contachilometri di questo rifornimento</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Scegli il distributore o digita il nome di uno nuovo</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in Gallons</source>
        <translation>Inserisci la quantità di carburante acquistata in galloni</translation>
    </message>
    <message>
        <source>Dollar Amount</source>
        <translation>Importo (dollari)</translation>
    </message>
    <message>
        <source>Enter the dollar amount of this fuel purchase</source>
        <translation>Inserisci l&apos;importo di questo rifornimento in dollari</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Enter notes for this fuel purchase</source>
        <translation>Inserisci note su questo rifornimento</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Rifornimento parziale</translation>
    </message>
    <message>
        <source>Check when the tank was not filled up: the economy waits for the next full fill-up</source>
        <translation>Seleziona se il serbatoio non è stato riempito: il consumo attende il prossimo pieno</translation>
    </message>
    <message>
        <source>Missed a fill-up before this one</source>
        <translation>Rifornimento mancante prima di questo</translation>
    </message>
    <message>
        <source>Check when a fill-up before this one was not recorded: the economy starts again from this one</source>
        <translation>Seleziona se un rifornimento precedente non è stato registrato: il consumo riparte da questo</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Serbatoio</translation>
    </message>
    <message>
        <source>Select the vehicle&apos;s tank that this purchase filled</source>
        <translation>Scegli il serbatoio del veicolo riempito con questo rifornimento</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Tipo di carburante</translation>
    </message>
    <message>
        <source>Select the grade of the fuel (&quot;Super 95&quot;, &quot;E10&quot;) or enter a new one by typing its name</source>
        <translation>Scegli il tipo di carburante (&quot;Super 95&quot;, &quot;E10&quot;) o digita il nome di uno nuovo</translation>
    </message>
    <message>
        <source>Charge Before %</source>
        <translation>Carica prima %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent before charging, if you know it</source>
        <translation>Inserisci la carica della batteria in percentuale prima della ricarica, se la conosci</translation>
    </message>
    <message>
        <source>Charge After %</source>
        <translation>Carica dopo %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent after charging, if you know it</source>
        <translation>Inserisci la carica della batteria in percentuale dopo la ricarica, se la conosci</translation>
    </message>
    <message>
        <source>This Fill-up</source>
        <translation>Questo rifornimento</translation>
    </message>
    <message>
        <source>Add a new Fuel Purchase</source>
        <translation>Aggiungi un nuovo rifornimento</translation>
    </message>
    <message>
        <source>Save changes to the current Fuel Purchase</source>
        <translation>Salva le modifiche a questo rifornimento</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Delete this Fuel Purchase</source>
        <translation>Elimina questo rifornimento</translation>
    </message>
    <message>
        <source>Help for Fuel Purchases</source>
        <translation>Guida ai rifornimenti</translation>
    </message>
    <message>
        <source>Past Purchases</source>
        <translation>Rifornimenti precedenti</translation>
    </message>
    <message>
        <source>Click on the Fuel Purchase that you want to Edit/View</source>
        <translation>Fai clic sul rifornimento da vedere o modificare</translation>
    </message>
    <message>
        <source>Select a different way to view your fuel purchases</source>
        <translation>Scegli un altro modo di vedere i tuoi rifornimenti</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill, in %1</source>
        <translation>È la lettura del contachilometri del rifornimento precedente, in %1</translation>
    </message>
    <message>
        <source>%1. The first fill-up of a vehicle starts from its own reading</source>
        <translation>%1. Il primo rifornimento di un veicolo parte dalla propria lettura</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Importo (%1)</translation>
    </message>
    <message>
        <source>Enter the energy charged in %1</source>
        <translation>Inserisci l&apos;energia caricata in %1</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in %1</source>
        <translation>Inserisci la quantità di carburante acquistata in %1</translation>
    </message>
    <message>
        <source>Enter the amount in %1 of this fuel purchase</source>
        <translation>Inserisci l&apos;importo di questo rifornimento in %1</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill, in %1</source>
        <translation>Inserisci la lettura del contachilometri di questo rifornimento, in %1</translation>
    </message>
    <message>
        <source>Not charged to full</source>
        <translation>Ricarica non completa</translation>
    </message>
    <message>
        <source>Check when the battery was not charged to full: the economy waits for the next full charge, or takes the charge before and after</source>
        <translation>Seleziona se la batteria non è stata caricata del tutto: il consumo attende la prossima ricarica completa, o usa la carica prima e dopo</translation>
    </message>
    <message>
        <source>Missed a charge before this one</source>
        <translation>Ricarica mancante prima di questa</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill. Save anyway?</source>
        <translation>&quot;Km questo rifornimento&quot; è inferiore a &quot;Km ultimo rifornimento&quot;. Salvare comunque?</translation>
    </message>
</context>
<context>
    <name>TfmInsurance</name>
    <message>
        <source>Insurance Information</source>
        <translation>Assicurazione</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Fai clic sul veicolo con cui vuoi lavorare</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Scegli un altro modo di vedere l&apos;elenco dei veicoli</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Select your Insurance Agent or add a new one</source>
        <translation>Scegli il tuo agente assicurativo o aggiungine uno nuovo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Enter the Address of your Agent</source>
        <translation>Inserisci l&apos;indirizzo del tuo agente</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Enter the Agent&apos;s City</source>
        <translation>Inserisci la città dell&apos;agente</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>State where your Agent lives</source>
        <translation>Provincia del tuo agente</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Inserisci il CAP</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Enter the telephone number of your Agent</source>
        <translation>Inserisci il numero di telefono del tuo agente</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Enter the fax number of your Agent</source>
        <translation>Inserisci il numero di fax del tuo agente</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Enter the email address of your Agent</source>
        <translation>Inserisci l&apos;indirizzo e-mail del tuo agente</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Enter the web page address of your Agent</source>
        <translation>Inserisci l&apos;indirizzo web del tuo agente</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Compagnia</translation>
    </message>
    <message>
        <source>Select your Insurance Carrier or enter a new one</source>
        <translation>Scegli la tua compagnia assicurativa o inseriscine una nuova</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Enter any notes regarding your Insurance</source>
        <translation>Inserisci note sulla tua assicurazione</translation>
    </message>
    <message>
        <source>Save the changes to the current Insurance record</source>
        <translation>Salva le modifiche all&apos;assicurazione</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Help for Insurance </source>
        <translation>Guida all&apos;assicurazione</translation>
    </message>
</context>
<context>
    <name>TfmPurchase</name>
    <message>
        <source>Purchase Information</source>
        <translation>Dati di acquisto</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Scegli il veicolo con cui vuoi lavorare</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Scegli un altro modo di vedere l&apos;elenco dei tuoi veicoli</translation>
    </message>
    <message>
        <source>Pur.From</source>
        <translation>Acquistato da</translation>
    </message>
    <message>
        <source>Select whom you purchased the Vehicle from or enter a new name</source>
        <translation>Scegli da chi hai acquistato il veicolo o digita un nuovo nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Enter the Address</source>
        <translation>Inserisci l&apos;indirizzo</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Enter the City</source>
        <translation>Inserisci la città</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Select the State</source>
        <translation>Scegli la provincia</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Inserisci il CAP</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Enter the Telephone Number</source>
        <translation>Inserisci il numero di telefono</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Data acquisto</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Enter the Total Price</source>
        <translation>Inserisci il prezzo totale</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Enter the Tax</source>
        <translation>Inserisci l&apos;imposta</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Accessori</translation>
    </message>
    <message>
        <source>Click to add Accessories</source>
        <translation>Fai clic per aggiungere accessori</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Venditore</translation>
    </message>
    <message>
        <source>Enter the Sales Person</source>
        <translation>Inserisci il venditore</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s email address</source>
        <translation>Inserisci l&apos;indirizzo e-mail del venditore</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s web site address</source>
        <translation>Inserisci l&apos;indirizzo web del venditore</translation>
    </message>
    <message>
        <source>Notes / Warrenty</source>
        <translation>Note / Garanzia</translation>
    </message>
    <message>
        <source>Enter notes and warranty</source>
        <translation>Inserisci note e garanzia</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Help for Purchase Information</source>
        <translation>Guida ai dati di acquisto</translation>
    </message>
</context>
<context>
    <name>TfmRecordWindow</name>
    <message>
        <source>Fuel Record Not Found</source>
        <translation>Rifornimento non trovato</translation>
    </message>
    <message>
        <source>Unable to Delete Fuel Purchase. Contact Support</source>
        <translation>Impossibile eliminare il rifornimento. Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>View By</source>
        <translation>Vedi per</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Veicoli</translation>
    </message>
    <message>
        <source>Service Record Not Found</source>
        <translation>Manutenzione non trovata</translation>
    </message>
    <message>
        <source>Unable to Delete Service Record. Contact Support</source>
        <translation>Impossibile eliminare la manutenzione. Contatta l&apos;assistenza</translation>
    </message>
</context>
<context>
    <name>TfmService</name>
    <message>
        <source>Service Record</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Click on the Vehicle that you would like to Add or Edit a Service Purchase to</source>
        <translation>Fai clic sul veicolo di cui vuoi aggiungere o modificare una manutenzione</translation>
    </message>
    <message>
        <source>Select a different way to View your list of Vehicles</source>
        <translation>Scegli un altro modo di vedere il tuo elenco di veicoli</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1?</source>
        <translation>Eliminare davvero la manutenzione del %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1 for &quot;%2&quot;?</source>
        <translation>Eliminare davvero la manutenzione del %1 per &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Scegli una data con il pulsante, oppure digita &quot;/&quot; e premi Invio per la data di oggi</translation>
    </message>
    <message>
        <source>Odom</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Enter the Odometer reading in miles at the time of this Service</source>
        <translation>Inserisci la lettura del contachilometri al momento di questa manutenzione</translation>
    </message>
    <message>
        <source>Inv.#</source>
        <translation>N. fattura</translation>
    </message>
    <message>
        <source>Enter the Invoice number from the Service</source>
        <translation>Inserisci il numero della fattura della manutenzione</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Intervento</translation>
    </message>
    <message>
        <source>Select a Service Item from the list or add a new one by simply typing it&apos;s name</source>
        <translation>Scegli un intervento dall&apos;elenco o aggiungine uno nuovo digitandone il nome</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Officina</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Scegli l&apos;officina dove è stata fatta la manutenzione o digita il nome di una nuova</translation>
    </message>
    <message>
        <source>Tech.</source>
        <translation>Meccanico</translation>
    </message>
    <message>
        <source>Select the Technician who did the work or enter a new Technician by entering in the name</source>
        <translation>Scegli il meccanico che ha eseguito il lavoro o digita il nome di uno nuovo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Enter the cost of the Service</source>
        <translation>Inserisci il costo della manutenzione</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Enter as many details of the service that you desire</source>
        <translation>Inserisci tutti i dettagli della manutenzione che desideri</translation>
    </message>
    <message>
        <source>Add a New Service</source>
        <translation>Aggiungi una nuova manutenzione</translation>
    </message>
    <message>
        <source>Saves the current Service</source>
        <translation>Salva la manutenzione corrente</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Delete this Service </source>
        <translation>Elimina questa manutenzione</translation>
    </message>
    <message>
        <source>Help for Service </source>
        <translation>Guida alla manutenzione</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Click on the Service Record that you would like to Edit or View</source>
        <translation>Fai clic sulla manutenzione da vedere o modificare</translation>
    </message>
    <message>
        <source>Select a different way to to View the Service Records</source>
        <translation>Scegli un altro modo di vedere le manutenzioni</translation>
    </message>
</context>
<context>
    <name>TfmVehicleInfo</name>
    <message>
        <source>Add/Edit Vehicle</source>
        <translation>Aggiungi/modifica veicolo</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Scegli il veicolo con cui vuoi lavorare</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Scegli un altro modo di vedere l&apos;elenco dei tuoi veicoli</translation>
    </message>
    <message>
        <source>1 fill-up</source>
        <translation>1 rifornimento</translation>
    </message>
    <message>
        <source>%1 fill-ups</source>
        <translation>%1 rifornimenti</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Give your Vehicle a name</source>
        <translation>Dai un nome al tuo veicolo</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Select the make of the Vehicle or enter a new make by typing in the name</source>
        <translation>Scegli la marca del veicolo o digita il nome di una nuova</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Select the model of the Vehicle or enter a new model by typing in the name</source>
        <translation>Scegli il modello del veicolo o digita il nome di uno nuovo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Select the Year of the Vehicle</source>
        <translation>Scegli l&apos;anno del veicolo</translation>
    </message>
    <message>
        <source>ID #</source>
        <translation>N. telaio</translation>
    </message>
    <message>
        <source>Enter the Vehicle ID</source>
        <translation>Inserisci il numero di telaio del veicolo</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>Enter the License Number of the Vehicle</source>
        <translation>Inserisci la targa del veicolo</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Data immatr.</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Scegli una data con il pulsante, oppure digita &quot;/&quot; e premi Invio per la data di oggi</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Select the unit the odometer of the Vehicle counts in</source>
        <translation>Scegli l&apos;unità in cui conta il contachilometri del veicolo</translation>
    </message>
    <message>
        <source>Fuel Volume</source>
        <translation>Volume carburante</translation>
    </message>
    <message>
        <source>Select the unit the fuel of the Vehicle is bought in</source>
        <translation>Scegli l&apos;unità in cui si acquista il carburante del veicolo</translation>
    </message>
    <message>
        <source>Economy Shown As</source>
        <translation>Consumo in</translation>
    </message>
    <message>
        <source>Select how the fuel economy of the Vehicle is shown</source>
        <translation>Scegli come viene mostrato il consumo del veicolo</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Select the currency of the Vehicle&apos;s costs or type its three-letter code (EUR)</source>
        <translation>Scegli la valuta dei costi del veicolo o digita il suo codice di tre lettere (EUR)</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Tassa immatr.</translation>
    </message>
    <message>
        <source>Enter the Registration Fee</source>
        <translation>Inserisci la tassa di immatricolazione</translation>
    </message>
    <message>
        <source>Primary Driver</source>
        <translation>Conducente principale</translation>
    </message>
    <message>
        <source>Select the Primary Driver or enter a new name </source>
        <translation>Scegli il conducente principale o digita un nuovo nome</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Enter any notes concerning this Vehicle</source>
        <translation>Inserisci note su questo veicolo</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Select what the Vehicle runs on: the fuel volume and economy follow</source>
        <translation>Scegli con cosa funziona il veicolo: volume del carburante e consumo si adeguano</translation>
    </message>
    <message>
        <source>Battery (kWh)</source>
        <translation>Batteria (kWh)</translation>
    </message>
    <message>
        <source>Enter the capacity of the battery, so that a partial charge is counted from the charge before and after it</source>
        <translation>Inserisci la capacità della batteria, perché una ricarica parziale sia calcolata dalla carica prima e dopo</translation>
    </message>
    <message>
        <source>Second tan&amp;k</source>
        <translation>Secondo ser&amp;batoio</translation>
    </message>
    <message>
        <source>Check when the Vehicle has a second tank, such as LPG beside petrol or the battery of a plug-in hybrid</source>
        <translation>Seleziona se il veicolo ha un secondo serbatoio, come il GPL accanto alla benzina o la batteria di un ibrido plug-in</translation>
    </message>
    <message>
        <source>Tank 2 Energy</source>
        <translation>Energia serbatoio 2</translation>
    </message>
    <message>
        <source>Select what the second tank holds: its units follow</source>
        <translation>Scegli cosa contiene il secondo serbatoio: le sue unità si adeguano</translation>
    </message>
    <message>
        <source>Tank 2 Quantity</source>
        <translation>Quantità serbatoio 2</translation>
    </message>
    <message>
        <source>Select the unit the second tank&apos;s fill-ups are counted in</source>
        <translation>Scegli l&apos;unità in cui si contano i rifornimenti del secondo serbatoio</translation>
    </message>
    <message>
        <source>Tank 2 Economy</source>
        <translation>Consumo serbatoio 2</translation>
    </message>
    <message>
        <source>Select how the economy of the second tank is shown</source>
        <translation>Scegli come viene mostrato il consumo del secondo serbatoio</translation>
    </message>
    <message>
        <source>Add a new Vehicle</source>
        <translation>Aggiungi un nuovo veicolo</translation>
    </message>
    <message>
        <source>Save current changes</source>
        <translation>Salva le modifiche correnti</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Delete the Vehicle</source>
        <translation>Elimina il veicolo</translation>
    </message>
    <message>
        <source>Help for Vehicles</source>
        <translation>Guida ai veicoli</translation>
    </message>
    <message>
        <source>Vehicle Information Not Found</source>
        <translation>Dati del veicolo non trovati</translation>
    </message>
    <message>
        <source>Vehicle Record not found. Contact Support</source>
        <translation>Veicolo non trovato. Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>The second tank has %1, which would be counted as the first tank&apos;s without it. Move them to the first tank or delete them in Fuel Purchases before the tank is removed.</source>
        <translation>Il secondo serbatoio ha %1, che senza di esso verrebbero contati come del primo. Spostali sul primo serbatoio o eliminali in Rifornimenti prima di togliere il serbatoio.</translation>
    </message>
    <message>
        <source>%1 has %2 counted in %3, which cannot be converted into %4: the figures would be kept as entered and read as %4. Save the change?</source>
        <translation>%1 ha %2 contati in %3, che non si possono convertire in %4: i valori resterebbero come inseriti e letti come %4. Salvare la modifica?</translation>
    </message>
    <message>
        <source>The second tank</source>
        <translation>Il secondo serbatoio</translation>
    </message>
    <message>
        <source>The first tank</source>
        <translation>Il primo serbatoio</translation>
    </message>
    <message>
        <source>This Vehicle</source>
        <translation>Questo veicolo</translation>
    </message>
    <message>
        <source>Change of Energy</source>
        <translation>Cambio di energia</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1 and %2. Convert their figures to %3 and %4, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>I dati di questo veicolo sono in %1 e %2. Convertire i valori in %3 e %4, o rinominarli (tenere i valori, come inseriti nelle nuove unità)?</translation>
    </message>
    <message>
        <source>%1 (first tank)</source>
        <translation>%1 (primo serbatoio)</translation>
    </message>
    <message>
        <source>%1 (second tank)</source>
        <translation>%1 (secondo serbatoio)</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1. Convert their figures to %2, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>I dati di questo veicolo sono in %1. Convertire i valori in %2, o rinominarli (tenere i valori, come inseriti nelle nuove unità)?</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Converti</translation>
    </message>
    <message>
        <source>&amp;Relabel</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>Change of Units</source>
        <translation>Cambio di unità</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Vehicle &quot;%1&quot; and all its Records?</source>
        <translation>Eliminare davvero il veicolo &quot;%1&quot; e tutti i suoi dati?</translation>
    </message>
</context>
<context>
    <name>ownedRecord</name>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Scegli una data con il pulsante, oppure digita &quot;/&quot; e premi Invio per la data di oggi</translation>
    </message>
</context>
</TS>
