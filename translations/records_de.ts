<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TfmAccessories</name>
    <message>
        <source>Accessories</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Select an Accessory from the list or enter a new one</source>
        <translation>Wählen Sie ein Zubehör aus der Liste oder geben Sie ein neues ein</translation>
    </message>
    <message>
        <source>Enter the cost of the Accessory</source>
        <translation>Geben Sie die Kosten des Zubehörs ein</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add the Accessory to the list</source>
        <translation>Das Zubehör in die Liste aufnehmen</translation>
    </message>
    <message>
        <source>Click on the Accessory that you would like to edit or remove</source>
        <translation>Klicken Sie auf das Zubehör, das Sie bearbeiten oder entfernen möchten</translation>
    </message>
    <message>
        <source>Accessory	Price</source>
        <translation>Zubehör	Preis</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit the Selected Accessory in the list</source>
        <translation>Das gewählte Zubehör in der Liste bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the Selected Accessory from the list</source>
        <translation>Das gewählte Zubehör aus der Liste entfernen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save the changes made to Accessories</source>
        <translation>Die Änderungen am Zubehör speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel Changes made to Accessories</source>
        <translation>Änderungen am Zubehör verwerfen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
</context>
<context>
    <name>TfmFuel</name>
    <message>
        <source>Fuel Purchase</source>
        <translation>Tankvorgang</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Klicken Sie auf das Fahrzeug, mit dem Sie arbeiten möchten</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Wählen Sie eine andere Ansicht der Fahrzeugliste</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Fuel Purchase of %1 for %2?</source>
        <translation>Möchten Sie den Tankvorgang vom %1 über %2 wirklich löschen?</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Kosten/%1</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Tankstelle</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Wählen Sie ein Datum mit der Schaltfläche, oder geben Sie „/&quot; ein und drücken Sie die Eingabetaste für das heutige Datum</translation>
    </message>
    <message>
        <source>Odom. Last Fill</source>
        <translation>Km-Stand vorher</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill</source>
        <translation>Das ist der Kilometerstand Ihrer letzten Tankung</translation>
    </message>
    <message>
        <source>Odom. This Fill</source>
        <translation>Km-Stand jetzt</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill</source>
        <translation>Geben Sie den Kilometerstand bei dieser Tankung ein</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Wählen Sie die Tankstelle oder geben Sie den Namen einer neuen ein</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in Gallons</source>
        <translation>Geben Sie die getankte Menge in Gallonen ein</translation>
    </message>
    <message>
        <source>Dollar Amount</source>
        <translation>Betrag (Dollar)</translation>
    </message>
    <message>
        <source>Enter the dollar amount of this fuel purchase</source>
        <translation>Geben Sie den Betrag dieses Tankvorgangs in Dollar ein</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Enter notes for this fuel purchase</source>
        <translation>Notizen zu diesem Tankvorgang</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Teilbetankung</translation>
    </message>
    <message>
        <source>Check when the tank was not filled up: the economy waits for the next full fill-up</source>
        <translation>Ankreuzen, wenn der Tank nicht voll getankt wurde: Der Verbrauch wartet auf die nächste volle Tankung</translation>
    </message>
    <message>
        <source>Missed a fill-up before this one</source>
        <translation>Tankvorgang davor ausgelassen</translation>
    </message>
    <message>
        <source>Check when a fill-up before this one was not recorded: the economy starts again from this one</source>
        <translation>Ankreuzen, wenn ein Tankvorgang davor nicht erfasst wurde: Der Verbrauch beginnt bei diesem neu</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Select the vehicle&apos;s tank that this purchase filled</source>
        <translation>Wählen Sie den Tank des Fahrzeugs, der bei diesem Tankvorgang befüllt wurde</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Kraftstoffsorte</translation>
    </message>
    <message>
        <source>Select the grade of the fuel (&quot;Super 95&quot;, &quot;E10&quot;) or enter a new one by typing its name</source>
        <translation>Wählen Sie die Kraftstoffsorte („Super 95&quot;, „E10&quot;) oder geben Sie den Namen einer neuen ein</translation>
    </message>
    <message>
        <source>Charge Before %</source>
        <translation>Ladung vorher %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent before charging, if you know it</source>
        <translation>Geben Sie den Ladestand der Batterie vor dem Laden in Prozent ein, falls bekannt</translation>
    </message>
    <message>
        <source>Charge After %</source>
        <translation>Ladung nachher %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent after charging, if you know it</source>
        <translation>Geben Sie den Ladestand der Batterie nach dem Laden in Prozent ein, falls bekannt</translation>
    </message>
    <message>
        <source>This Fill-up</source>
        <translation>Diese Tankung</translation>
    </message>
    <message>
        <source>Add a new Fuel Purchase</source>
        <translation>Einen neuen Tankvorgang hinzufügen</translation>
    </message>
    <message>
        <source>Save changes to the current Fuel Purchase</source>
        <translation>Änderungen am aktuellen Tankvorgang speichern</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Delete this Fuel Purchase</source>
        <translation>Diesen Tankvorgang löschen</translation>
    </message>
    <message>
        <source>Help for Fuel Purchases</source>
        <translation>Hilfe zu Tankvorgängen</translation>
    </message>
    <message>
        <source>Past Purchases</source>
        <translation>Frühere Tankvorgänge</translation>
    </message>
    <message>
        <source>Click on the Fuel Purchase that you want to Edit/View</source>
        <translation>Klicken Sie auf den Tankvorgang, den Sie ansehen oder bearbeiten möchten</translation>
    </message>
    <message>
        <source>Select a different way to view your fuel purchases</source>
        <translation>Wählen Sie eine andere Ansicht Ihrer Tankvorgänge</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill, in %1</source>
        <translation>Das ist der Kilometerstand Ihrer letzten Tankung, in %1</translation>
    </message>
    <message>
        <source>%1. The first fill-up of a vehicle starts from its own reading</source>
        <translation>%1. Die erste Tankung eines Fahrzeugs beginnt bei ihrem eigenen Kilometerstand</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Betrag (%1)</translation>
    </message>
    <message>
        <source>Enter the energy charged in %1</source>
        <translation>Geben Sie die geladene Energie in %1 ein</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in %1</source>
        <translation>Geben Sie die getankte Menge in %1 ein</translation>
    </message>
    <message>
        <source>Enter the amount in %1 of this fuel purchase</source>
        <translation>Geben Sie den Betrag dieses Tankvorgangs in %1 ein</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill, in %1</source>
        <translation>Geben Sie den Kilometerstand bei dieser Tankung ein, in %1</translation>
    </message>
    <message>
        <source>Not charged to full</source>
        <translation>Nicht voll geladen</translation>
    </message>
    <message>
        <source>Check when the battery was not charged to full: the economy waits for the next full charge, or takes the charge before and after</source>
        <translation>Ankreuzen, wenn die Batterie nicht voll geladen wurde: Der Verbrauch wartet auf die nächste volle Ladung oder nimmt den Ladestand vorher und nachher</translation>
    </message>
    <message>
        <source>Missed a charge before this one</source>
        <translation>Ladevorgang davor ausgelassen</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill. Save anyway?</source>
        <translation>„Km-Stand jetzt&quot; ist niedriger als „Km-Stand vorher&quot;. Trotzdem speichern?</translation>
    </message>
</context>
<context>
    <name>TfmInsurance</name>
    <message>
        <source>Insurance Information</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Klicken Sie auf das Fahrzeug, mit dem Sie arbeiten möchten</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Wählen Sie eine andere Ansicht der Fahrzeugliste</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Vertreter</translation>
    </message>
    <message>
        <source>Select your Insurance Agent or add a new one</source>
        <translation>Wählen Sie Ihren Versicherungsvertreter oder fügen Sie einen neuen hinzu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Enter the Address of your Agent</source>
        <translation>Geben Sie die Adresse Ihres Vertreters ein</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Enter the Agent&apos;s City</source>
        <translation>Geben Sie den Ort des Vertreters ein</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>State where your Agent lives</source>
        <translation>Bundesland Ihres Vertreters</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Geben Sie die Postleitzahl ein</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Enter the telephone number of your Agent</source>
        <translation>Geben Sie die Telefonnummer Ihres Vertreters ein</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Enter the fax number of your Agent</source>
        <translation>Geben Sie die Faxnummer Ihres Vertreters ein</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Enter the email address of your Agent</source>
        <translation>Geben Sie die E-Mail-Adresse Ihres Vertreters ein</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Enter the web page address of your Agent</source>
        <translation>Geben Sie die Webseite Ihres Vertreters ein</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Versicherer</translation>
    </message>
    <message>
        <source>Select your Insurance Carrier or enter a new one</source>
        <translation>Wählen Sie Ihren Versicherer oder geben Sie einen neuen ein</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Enter any notes regarding your Insurance</source>
        <translation>Notizen zu Ihrer Versicherung</translation>
    </message>
    <message>
        <source>Save the changes to the current Insurance record</source>
        <translation>Die Änderungen an der Versicherung speichern</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Help for Insurance </source>
        <translation>Hilfe zur Versicherung</translation>
    </message>
</context>
<context>
    <name>TfmPurchase</name>
    <message>
        <source>Purchase Information</source>
        <translation>Kaufinformationen</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Wählen Sie das Fahrzeug, mit dem Sie arbeiten möchten</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Wählen Sie eine andere Ansicht Ihrer Fahrzeugliste</translation>
    </message>
    <message>
        <source>Pur.From</source>
        <translation>Gekauft bei</translation>
    </message>
    <message>
        <source>Select whom you purchased the Vehicle from or enter a new name</source>
        <translation>Wählen Sie, bei wem Sie das Fahrzeug gekauft haben, oder geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Enter the Address</source>
        <translation>Geben Sie die Adresse ein</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Enter the City</source>
        <translation>Geben Sie den Ort ein</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Select the State</source>
        <translation>Wählen Sie das Bundesland</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Geben Sie die Postleitzahl ein</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Enter the Telephone Number</source>
        <translation>Geben Sie die Telefonnummer ein</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Enter the Total Price</source>
        <translation>Geben Sie den Gesamtpreis ein</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Enter the Tax</source>
        <translation>Geben Sie die Steuer ein</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Click to add Accessories</source>
        <translation>Klicken, um Zubehör hinzuzufügen</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <source>Enter the Sales Person</source>
        <translation>Geben Sie den Verkäufer ein</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s email address</source>
        <translation>Geben Sie die E-Mail-Adresse des Verkäufers ein</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s web site address</source>
        <translation>Geben Sie die Webseite des Verkäufers ein</translation>
    </message>
    <message>
        <source>Notes / Warrenty</source>
        <translation>Notizen / Garantie</translation>
    </message>
    <message>
        <source>Enter notes and warranty</source>
        <translation>Notizen und Garantie eingeben</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Help for Purchase Information</source>
        <translation>Hilfe zu den Kaufinformationen</translation>
    </message>
</context>
<context>
    <name>TfmRecordWindow</name>
    <message>
        <source>Fuel Record Not Found</source>
        <translation>Tankvorgang nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to Delete Fuel Purchase. Contact Support</source>
        <translation>Der Tankvorgang kann nicht gelöscht werden. Wenden Sie sich an den Support</translation>
    </message>
    <message>
        <source>View By</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>Service Record Not Found</source>
        <translation>Wartungseintrag nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to Delete Service Record. Contact Support</source>
        <translation>Der Wartungseintrag kann nicht gelöscht werden. Wenden Sie sich an den Support</translation>
    </message>
</context>
<context>
    <name>TfmService</name>
    <message>
        <source>Service Record</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Click on the Vehicle that you would like to Add or Edit a Service Purchase to</source>
        <translation>Klicken Sie auf das Fahrzeug, dessen Wartung Sie erfassen oder bearbeiten möchten</translation>
    </message>
    <message>
        <source>Select a different way to View your list of Vehicles</source>
        <translation>Wählen Sie eine andere Ansicht Ihrer Fahrzeugliste</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1?</source>
        <translation>Möchten Sie den Wartungseintrag vom %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1 for &quot;%2&quot;?</source>
        <translation>Möchten Sie den Wartungseintrag vom %1 für „%2&quot; wirklich löschen?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Wählen Sie ein Datum mit der Schaltfläche, oder geben Sie „/&quot; ein und drücken Sie die Eingabetaste für das heutige Datum</translation>
    </message>
    <message>
        <source>Odom</source>
        <translation>Km-Stand</translation>
    </message>
    <message>
        <source>Enter the Odometer reading in miles at the time of this Service</source>
        <translation>Geben Sie den Kilometerstand zum Zeitpunkt dieser Wartung ein</translation>
    </message>
    <message>
        <source>Inv.#</source>
        <translation>Rechn.-Nr.</translation>
    </message>
    <message>
        <source>Enter the Invoice number from the Service</source>
        <translation>Geben Sie die Rechnungsnummer der Werkstatt ein</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Select a Service Item from the list or add a new one by simply typing it&apos;s name</source>
        <translation>Wählen Sie eine Wartungsarbeit aus der Liste oder fügen Sie eine neue hinzu, indem Sie ihren Namen eingeben</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Werkstatt</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Wählen Sie die Werkstatt, in der die Wartung gemacht wurde, oder geben Sie den Namen einer neuen ein</translation>
    </message>
    <message>
        <source>Tech.</source>
        <translation>Mechaniker</translation>
    </message>
    <message>
        <source>Select the Technician who did the work or enter a new Technician by entering in the name</source>
        <translation>Wählen Sie den Mechaniker, der die Arbeit ausgeführt hat, oder geben Sie den Namen eines neuen ein</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Enter the cost of the Service</source>
        <translation>Geben Sie die Kosten der Wartung ein</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>Enter as many details of the service that you desire</source>
        <translation>Geben Sie so viele Einzelheiten zur Wartung ein, wie Sie möchten</translation>
    </message>
    <message>
        <source>Add a New Service</source>
        <translation>Eine neue Wartung hinzufügen</translation>
    </message>
    <message>
        <source>Saves the current Service</source>
        <translation>Speichert die aktuelle Wartung</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Delete this Service </source>
        <translation>Diese Wartung löschen</translation>
    </message>
    <message>
        <source>Help for Service </source>
        <translation>Hilfe zur Wartung</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Click on the Service Record that you would like to Edit or View</source>
        <translation>Klicken Sie auf den Wartungseintrag, den Sie ansehen oder bearbeiten möchten</translation>
    </message>
    <message>
        <source>Select a different way to to View the Service Records</source>
        <translation>Wählen Sie eine andere Ansicht der Wartungseinträge</translation>
    </message>
</context>
<context>
    <name>TfmVehicleInfo</name>
    <message>
        <source>Add/Edit Vehicle</source>
        <translation>Fahrzeug hinzufügen/bearbeiten</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Wählen Sie das Fahrzeug, mit dem Sie arbeiten möchten</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Wählen Sie eine andere Ansicht Ihrer Fahrzeugliste</translation>
    </message>
    <message>
        <source>1 fill-up</source>
        <translation>1 Tankvorgang</translation>
    </message>
    <message>
        <source>%1 fill-ups</source>
        <translation>%1 Tankvorgänge</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Give your Vehicle a name</source>
        <translation>Geben Sie Ihrem Fahrzeug einen Namen</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Select the make of the Vehicle or enter a new make by typing in the name</source>
        <translation>Wählen Sie die Marke des Fahrzeugs oder geben Sie den Namen einer neuen ein</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Select the model of the Vehicle or enter a new model by typing in the name</source>
        <translation>Wählen Sie das Modell des Fahrzeugs oder geben Sie den Namen eines neuen ein</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <source>Select the Year of the Vehicle</source>
        <translation>Wählen Sie das Baujahr des Fahrzeugs</translation>
    </message>
    <message>
        <source>ID #</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Enter the Vehicle ID</source>
        <translation>Geben Sie die Fahrzeug-Identifizierungsnummer ein</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Enter the License Number of the Vehicle</source>
        <translation>Geben Sie das Kennzeichen des Fahrzeugs ein</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Zulassung</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Wählen Sie ein Datum mit der Schaltfläche, oder geben Sie „/&quot; ein und drücken Sie die Eingabetaste für das heutige Datum</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Select the unit the odometer of the Vehicle counts in</source>
        <translation>Wählen Sie die Einheit, in der der Tacho des Fahrzeugs zählt</translation>
    </message>
    <message>
        <source>Fuel Volume</source>
        <translation>Kraftstoffmenge</translation>
    </message>
    <message>
        <source>Select the unit the fuel of the Vehicle is bought in</source>
        <translation>Wählen Sie die Einheit, in der der Kraftstoff des Fahrzeugs getankt wird</translation>
    </message>
    <message>
        <source>Economy Shown As</source>
        <translation>Verbrauch in</translation>
    </message>
    <message>
        <source>Select how the fuel economy of the Vehicle is shown</source>
        <translation>Wählen Sie, wie der Verbrauch des Fahrzeugs angezeigt wird</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Select the currency of the Vehicle&apos;s costs or type its three-letter code (EUR)</source>
        <translation>Wählen Sie die Währung der Fahrzeugkosten oder geben Sie ihren dreistelligen Code ein (EUR)</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Zulassungsgeb.</translation>
    </message>
    <message>
        <source>Enter the Registration Fee</source>
        <translation>Geben Sie die Zulassungsgebühr ein</translation>
    </message>
    <message>
        <source>Primary Driver</source>
        <translation>Hauptfahrer</translation>
    </message>
    <message>
        <source>Select the Primary Driver or enter a new name </source>
        <translation>Wählen Sie den Hauptfahrer oder geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Enter any notes concerning this Vehicle</source>
        <translation>Notizen zu diesem Fahrzeug</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Select what the Vehicle runs on: the fuel volume and economy follow</source>
        <translation>Wählen Sie, womit das Fahrzeug fährt: Kraftstoffmenge und Verbrauch folgen</translation>
    </message>
    <message>
        <source>Battery (kWh)</source>
        <translation>Batterie (kWh)</translation>
    </message>
    <message>
        <source>Enter the capacity of the battery, so that a partial charge is counted from the charge before and after it</source>
        <translation>Geben Sie die Kapazität der Batterie ein, damit ein Teilladen aus dem Ladestand vorher und nachher berechnet wird</translation>
    </message>
    <message>
        <source>Second tan&amp;k</source>
        <translation>&amp;Zweiter Tank</translation>
    </message>
    <message>
        <source>Check when the Vehicle has a second tank, such as LPG beside petrol or the battery of a plug-in hybrid</source>
        <translation>Ankreuzen, wenn das Fahrzeug einen zweiten Tank hat, etwa Autogas neben Benzin oder die Batterie eines Plug-in-Hybrids</translation>
    </message>
    <message>
        <source>Tank 2 Energy</source>
        <translation>Tank 2 Energie</translation>
    </message>
    <message>
        <source>Select what the second tank holds: its units follow</source>
        <translation>Wählen Sie, was der zweite Tank enthält: Seine Einheiten folgen</translation>
    </message>
    <message>
        <source>Tank 2 Quantity</source>
        <translation>Tank 2 Menge</translation>
    </message>
    <message>
        <source>Select the unit the second tank&apos;s fill-ups are counted in</source>
        <translation>Wählen Sie die Einheit, in der die Tankvorgänge des zweiten Tanks gezählt werden</translation>
    </message>
    <message>
        <source>Tank 2 Economy</source>
        <translation>Tank 2 Verbrauch</translation>
    </message>
    <message>
        <source>Select how the economy of the second tank is shown</source>
        <translation>Wählen Sie, wie der Verbrauch des zweiten Tanks angezeigt wird</translation>
    </message>
    <message>
        <source>Add a new Vehicle</source>
        <translation>Ein neues Fahrzeug hinzufügen</translation>
    </message>
    <message>
        <source>Save current changes</source>
        <translation>Aktuelle Änderungen speichern</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Delete the Vehicle</source>
        <translation>Das Fahrzeug löschen</translation>
    </message>
    <message>
        <source>Help for Vehicles</source>
        <translation>Hilfe zu Fahrzeugen</translation>
    </message>
    <message>
        <source>Vehicle Information Not Found</source>
        <translation>Fahrzeugdaten nicht gefunden</translation>
    </message>
    <message>
        <source>Vehicle Record not found. Contact Support</source>
        <translation>Fahrzeug nicht gefunden. Wenden Sie sich an den Support</translation>
    </message>
    <message>
        <source>The second tank has %1, which would be counted as the first tank&apos;s without it. Move them to the first tank or delete them in Fuel Purchases before the tank is removed.</source>
        <translation>Der zweite Tank hat %1, die ohne ihn dem ersten Tank zugerechnet würden. Verschieben Sie sie zum ersten Tank oder löschen Sie sie unter Tankvorgänge, bevor Sie den Tank entfernen.</translation>
    </message>
    <message>
        <source>%1 has %2 counted in %3, which cannot be converted into %4: the figures would be kept as entered and read as %4. Save the change?</source>
        <translation>%1 hat %2 in %3, die sich nicht in %4 umrechnen lassen: Die Werte blieben wie eingegeben und würden als %4 gelesen. Änderung speichern?</translation>
    </message>
    <message>
        <source>The second tank</source>
        <translation>Der zweite Tank</translation>
    </message>
    <message>
        <source>The first tank</source>
        <translation>Der erste Tank</translation>
    </message>
    <message>
        <source>This Vehicle</source>
        <translation>Dieses Fahrzeug</translation>
    </message>
    <message>
        <source>Change of Energy</source>
        <translation>Energie ändern</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1 and %2. Convert their figures to %3 and %4, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>Die Einträge dieses Fahrzeugs sind in %1 und %2 erfasst. Sollen ihre Werte in %3 und %4 umgerechnet oder nur umbenannt werden (die Werte bleiben, als in den neuen Einheiten eingegeben)?</translation>
    </message>
    <message>
        <source>%1 (first tank)</source>
        <translation>%1 (erster Tank)</translation>
    </message>
    <message>
        <source>%1 (second tank)</source>
        <translation>%1 (zweiter Tank)</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1. Convert their figures to %2, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>Die Einträge dieses Fahrzeugs sind in %1 erfasst. Sollen ihre Werte in %2 umgerechnet oder nur umbenannt werden (die Werte bleiben, als in den neuen Einheiten eingegeben)?</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Umrechnen</translation>
    </message>
    <message>
        <source>&amp;Relabel</source>
        <translation>Umbe&amp;nennen</translation>
    </message>
    <message>
        <source>Change of Units</source>
        <translation>Einheiten ändern</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Vehicle &quot;%1&quot; and all its Records?</source>
        <translation>Möchten Sie das Fahrzeug „%1&quot; und alle seine Einträge wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>ownedRecord</name>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Wählen Sie ein Datum mit der Schaltfläche, oder geben Sie „/&quot; ein und drücken Sie die Eingabetaste für das heutige Datum</translation>
    </message>
</context>
</TS>
