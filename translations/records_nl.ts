<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TfmAccessories</name>
    <message>
        <source>Accessories</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <source>Select an Accessory from the list or enter a new one</source>
        <translation>Kies een accessoire uit de lijst of voer een nieuw in</translation>
    </message>
    <message>
        <source>Enter the cost of the Accessory</source>
        <translation>Voer de kosten van het accessoire in</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add the Accessory to the list</source>
        <translation>Het accessoire aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Click on the Accessory that you would like to edit or remove</source>
        <translation>Klik op het accessoire dat u wilt bewerken of verwijderen</translation>
    </message>
    <message>
        <source>Accessory	Price</source>
        <translation>Accessoire	Prijs</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit the Selected Accessory in the list</source>
        <translation>Het gekozen accessoire in de lijst bewerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove the Selected Accessory from the list</source>
        <translation>Het gekozen accessoire uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save the changes made to Accessories</source>
        <translation>De wijzigingen in de accessoires opslaan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Cancel Changes made to Accessories</source>
        <translation>Wijzigingen in de accessoires annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessoire</translation>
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
        <translation>Tankbeurt</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Klik op het voertuig waarmee u wilt werken</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Kies een andere weergave van de lijst met voertuigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Fuel Purchase of %1 for %2?</source>
        <translation>Weet u zeker dat u de tankbeurt van %1 voor %2 wilt verwijderen?</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Kosten/%1</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Tankstation</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Verbruik</translation>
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
        <translation>Kies een datum met de knop, of typ &quot;/&quot; en druk op Enter voor de datum van vandaag</translation>
    </message>
    <message>
        <source>Odom. Last Fill</source>
        <translation>Km-stand vorige tankbeurt</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill</source>
        <translation>Dit is de kilometerstand van uw vorige tankbeurt</translation>
    </message>
    <message>
        <source>Odom. This Fill</source>
        <translation>Km-stand deze tankbeurt</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill</source>
        <translation>Voer de kilometerstand bij deze tankbeurt in</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Kies het tankstation of typ de naam van een nieuw</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in Gallons</source>
        <translation>Voer de getankte hoeveelheid in gallons in</translation>
    </message>
    <message>
        <source>Dollar Amount</source>
        <translation>Bedrag (dollar)</translation>
    </message>
    <message>
        <source>Enter the dollar amount of this fuel purchase</source>
        <translation>Voer het bedrag van deze tankbeurt in dollars in</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Enter notes for this fuel purchase</source>
        <translation>Voer notities bij deze tankbeurt in</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Gedeeltelijke tankbeurt</translation>
    </message>
    <message>
        <source>Check when the tank was not filled up: the economy waits for the next full fill-up</source>
        <translation>Aanvinken als de tank niet vol is getankt: het verbruik wacht op de volgende volle tankbeurt</translation>
    </message>
    <message>
        <source>Missed a fill-up before this one</source>
        <translation>Tankbeurt hiervoor overgeslagen</translation>
    </message>
    <message>
        <source>Check when a fill-up before this one was not recorded: the economy starts again from this one</source>
        <translation>Aanvinken als een eerdere tankbeurt niet is vastgelegd: het verbruik begint opnieuw bij deze</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Select the vehicle&apos;s tank that this purchase filled</source>
        <translation>Kies de tank van het voertuig die bij deze tankbeurt is gevuld</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Brandstofsoort</translation>
    </message>
    <message>
        <source>Select the grade of the fuel (&quot;Super 95&quot;, &quot;E10&quot;) or enter a new one by typing its name</source>
        <translation>Kies de brandstofsoort (&quot;Euro 95&quot;, &quot;E10&quot;) of typ de naam van een nieuwe</translation>
    </message>
    <message>
        <source>Charge Before %</source>
        <translation>Lading vooraf %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent before charging, if you know it</source>
        <translation>Voer de lading van de accu in procenten vóór het laden in, als u die weet</translation>
    </message>
    <message>
        <source>Charge After %</source>
        <translation>Lading achteraf %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent after charging, if you know it</source>
        <translation>Voer de lading van de accu in procenten na het laden in, als u die weet</translation>
    </message>
    <message>
        <source>This Fill-up</source>
        <translation>Deze tankbeurt</translation>
    </message>
    <message>
        <source>Add a new Fuel Purchase</source>
        <translation>Een nieuwe tankbeurt toevoegen</translation>
    </message>
    <message>
        <source>Save changes to the current Fuel Purchase</source>
        <translation>Wijzigingen in deze tankbeurt opslaan</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Wijzigingen ongedaan maken</translation>
    </message>
    <message>
        <source>Delete this Fuel Purchase</source>
        <translation>Deze tankbeurt verwijderen</translation>
    </message>
    <message>
        <source>Help for Fuel Purchases</source>
        <translation>Help bij tankbeurten</translation>
    </message>
    <message>
        <source>Past Purchases</source>
        <translation>Eerdere tankbeurten</translation>
    </message>
    <message>
        <source>Click on the Fuel Purchase that you want to Edit/View</source>
        <translation>Klik op de tankbeurt die u wilt bekijken of bewerken</translation>
    </message>
    <message>
        <source>Select a different way to view your fuel purchases</source>
        <translation>Kies een andere weergave van uw tankbeurten</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill, in %1</source>
        <translation>Dit is de kilometerstand van uw vorige tankbeurt, in %1</translation>
    </message>
    <message>
        <source>%1. The first fill-up of a vehicle starts from its own reading</source>
        <translation>%1. De eerste tankbeurt van een voertuig begint bij de eigen kilometerstand</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Hoeveelheid</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Bedrag (%1)</translation>
    </message>
    <message>
        <source>Enter the energy charged in %1</source>
        <translation>Voer de geladen energie in %1 in</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in %1</source>
        <translation>Voer de getankte hoeveelheid in %1 in</translation>
    </message>
    <message>
        <source>Enter the amount in %1 of this fuel purchase</source>
        <translation>Voer het bedrag van deze tankbeurt in %1 in</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill, in %1</source>
        <translation>Voer de kilometerstand bij deze tankbeurt in, in %1</translation>
    </message>
    <message>
        <source>Not charged to full</source>
        <translation>Niet volledig geladen</translation>
    </message>
    <message>
        <source>Check when the battery was not charged to full: the economy waits for the next full charge, or takes the charge before and after</source>
        <translation>Aanvinken als de accu niet volledig is geladen: het verbruik wacht op de volgende volle laadbeurt, of neemt de lading vooraf en achteraf</translation>
    </message>
    <message>
        <source>Missed a charge before this one</source>
        <translation>Laadbeurt hiervoor overgeslagen</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill. Save anyway?</source>
        <translation>&quot;Km-stand deze tankbeurt&quot; is lager dan &quot;Km-stand vorige tankbeurt&quot;. Toch opslaan?</translation>
    </message>
</context>
<context>
    <name>TfmInsurance</name>
    <message>
        <source>Insurance Information</source>
        <translation>Verzekering</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Klik op het voertuig waarmee u wilt werken</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Kies een andere weergave van de lijst met voertuigen</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Tussenpersoon</translation>
    </message>
    <message>
        <source>Select your Insurance Agent or add a new one</source>
        <translation>Kies uw verzekeringstussenpersoon of voeg een nieuwe toe</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Enter the Address of your Agent</source>
        <translation>Voer het adres van uw tussenpersoon in</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Enter the Agent&apos;s City</source>
        <translation>Voer de plaats van de tussenpersoon in</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincie</translation>
    </message>
    <message>
        <source>State where your Agent lives</source>
        <translation>Provincie van uw tussenpersoon</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Voer de postcode in</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Enter the telephone number of your Agent</source>
        <translation>Voer het telefoonnummer van uw tussenpersoon in</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Enter the fax number of your Agent</source>
        <translation>Voer het faxnummer van uw tussenpersoon in</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Enter the email address of your Agent</source>
        <translation>Voer het e-mailadres van uw tussenpersoon in</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Enter the web page address of your Agent</source>
        <translation>Voer het webadres van uw tussenpersoon in</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Verzekeraar</translation>
    </message>
    <message>
        <source>Select your Insurance Carrier or enter a new one</source>
        <translation>Kies uw verzekeraar of voer een nieuwe in</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Enter any notes regarding your Insurance</source>
        <translation>Voer notities over uw verzekering in</translation>
    </message>
    <message>
        <source>Save the changes to the current Insurance record</source>
        <translation>De wijzigingen in de verzekering opslaan</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Wijzigingen ongedaan maken</translation>
    </message>
    <message>
        <source>Help for Insurance </source>
        <translation>Help bij verzekering</translation>
    </message>
</context>
<context>
    <name>TfmPurchase</name>
    <message>
        <source>Purchase Information</source>
        <translation>Aankoopgegevens</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Kies het voertuig waarmee u wilt werken</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Kies een andere weergave van de lijst met uw voertuigen</translation>
    </message>
    <message>
        <source>Pur.From</source>
        <translation>Gekocht bij</translation>
    </message>
    <message>
        <source>Select whom you purchased the Vehicle from or enter a new name</source>
        <translation>Kies bij wie u het voertuig hebt gekocht of typ een nieuwe naam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Enter the Address</source>
        <translation>Voer het adres in</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Enter the City</source>
        <translation>Voer de plaats in</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincie</translation>
    </message>
    <message>
        <source>Select the State</source>
        <translation>Kies de provincie</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Voer de postcode in</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Enter the Telephone Number</source>
        <translation>Voer het telefoonnummer in</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Aankoopdatum</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Enter the Total Price</source>
        <translation>Voer de totaalprijs in</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Belasting</translation>
    </message>
    <message>
        <source>Enter the Tax</source>
        <translation>Voer de belasting in</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <source>Click to add Accessories</source>
        <translation>Klik om accessoires toe te voegen</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Verkoper</translation>
    </message>
    <message>
        <source>Enter the Sales Person</source>
        <translation>Voer de verkoper in</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s email address</source>
        <translation>Voer het e-mailadres van de verkoper in</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s web site address</source>
        <translation>Voer het webadres van de verkoper in</translation>
    </message>
    <message>
        <source>Notes / Warrenty</source>
        <translation>Notities / Garantie</translation>
    </message>
    <message>
        <source>Enter notes and warranty</source>
        <translation>Voer notities en garantie in</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Wijzigingen ongedaan maken</translation>
    </message>
    <message>
        <source>Help for Purchase Information</source>
        <translation>Help bij aankoopgegevens</translation>
    </message>
</context>
<context>
    <name>TfmRecordWindow</name>
    <message>
        <source>Fuel Record Not Found</source>
        <translation>Tankbeurt niet gevonden</translation>
    </message>
    <message>
        <source>Unable to Delete Fuel Purchase. Contact Support</source>
        <translation>De tankbeurt kan niet worden verwijderd. Neem contact op met de ondersteuning</translation>
    </message>
    <message>
        <source>View By</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Bouwjaar</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Voertuigen</translation>
    </message>
    <message>
        <source>Service Record Not Found</source>
        <translation>Onderhoudsbeurt niet gevonden</translation>
    </message>
    <message>
        <source>Unable to Delete Service Record. Contact Support</source>
        <translation>De onderhoudsbeurt kan niet worden verwijderd. Neem contact op met de ondersteuning</translation>
    </message>
</context>
<context>
    <name>TfmService</name>
    <message>
        <source>Service Record</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Click on the Vehicle that you would like to Add or Edit a Service Purchase to</source>
        <translation>Klik op het voertuig waarvan u onderhoud wilt toevoegen of bewerken</translation>
    </message>
    <message>
        <source>Select a different way to View your list of Vehicles</source>
        <translation>Kies een andere weergave van uw lijst met voertuigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1?</source>
        <translation>Weet u zeker dat u het onderhoud van %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1 for &quot;%2&quot;?</source>
        <translation>Weet u zeker dat u het onderhoud van %1 voor &quot;%2&quot; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Kies een datum met de knop, of typ &quot;/&quot; en druk op Enter voor de datum van vandaag</translation>
    </message>
    <message>
        <source>Odom</source>
        <translation>Km-stand</translation>
    </message>
    <message>
        <source>Enter the Odometer reading in miles at the time of this Service</source>
        <translation>Voer de kilometerstand op het moment van dit onderhoud in</translation>
    </message>
    <message>
        <source>Inv.#</source>
        <translation>Factuurnr.</translation>
    </message>
    <message>
        <source>Enter the Invoice number from the Service</source>
        <translation>Voer het factuurnummer van het onderhoud in</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Onderdeel</translation>
    </message>
    <message>
        <source>Select a Service Item from the list or add a new one by simply typing it&apos;s name</source>
        <translation>Kies een onderdeel uit de lijst of voeg een nieuw toe door de naam te typen</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Kies de garage waar het onderhoud is gedaan of typ de naam van een nieuwe</translation>
    </message>
    <message>
        <source>Tech.</source>
        <translation>Monteur</translation>
    </message>
    <message>
        <source>Select the Technician who did the work or enter a new Technician by entering in the name</source>
        <translation>Kies de monteur die het werk heeft gedaan of typ de naam van een nieuwe</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Enter the cost of the Service</source>
        <translation>Voer de kosten van het onderhoud in</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Enter as many details of the service that you desire</source>
        <translation>Voer zoveel details van het onderhoud in als u wilt</translation>
    </message>
    <message>
        <source>Add a New Service</source>
        <translation>Nieuw onderhoud toevoegen</translation>
    </message>
    <message>
        <source>Saves the current Service</source>
        <translation>Slaat het huidige onderhoud op</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Wijzigingen ongedaan maken</translation>
    </message>
    <message>
        <source>Delete this Service </source>
        <translation>Dit onderhoud verwijderen</translation>
    </message>
    <message>
        <source>Help for Service </source>
        <translation>Help bij onderhoud</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Click on the Service Record that you would like to Edit or View</source>
        <translation>Klik op het onderhoud dat u wilt bekijken of bewerken</translation>
    </message>
    <message>
        <source>Select a different way to to View the Service Records</source>
        <translation>Kies een andere weergave van het onderhoud</translation>
    </message>
</context>
<context>
    <name>TfmVehicleInfo</name>
    <message>
        <source>Add/Edit Vehicle</source>
        <translation>Voertuig toevoegen/bewerken</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Kies het voertuig waarmee u wilt werken</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Kies een andere weergave van de lijst met uw voertuigen</translation>
    </message>
    <message>
        <source>1 fill-up</source>
        <translation>1 tankbeurt</translation>
    </message>
    <message>
        <source>%1 fill-ups</source>
        <translation>%1 tankbeurten</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Give your Vehicle a name</source>
        <translation>Geef uw voertuig een naam</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Select the make of the Vehicle or enter a new make by typing in the name</source>
        <translation>Kies het merk van het voertuig of typ de naam van een nieuw merk</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Select the model of the Vehicle or enter a new model by typing in the name</source>
        <translation>Kies het model van het voertuig of typ de naam van een nieuw model</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Bouwjaar</translation>
    </message>
    <message>
        <source>Select the Year of the Vehicle</source>
        <translation>Kies het bouwjaar van het voertuig</translation>
    </message>
    <message>
        <source>ID #</source>
        <translation>Chassisnr.</translation>
    </message>
    <message>
        <source>Enter the Vehicle ID</source>
        <translation>Voer het chassisnummer van het voertuig in</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>Enter the License Number of the Vehicle</source>
        <translation>Voer het kenteken van het voertuig in</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Reg.datum</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Kies een datum met de knop, of typ &quot;/&quot; en druk op Enter voor de datum van vandaag</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Select the unit the odometer of the Vehicle counts in</source>
        <translation>Kies de eenheid waarin de kilometerteller van het voertuig telt</translation>
    </message>
    <message>
        <source>Fuel Volume</source>
        <translation>Brandstofvolume</translation>
    </message>
    <message>
        <source>Select the unit the fuel of the Vehicle is bought in</source>
        <translation>Kies de eenheid waarin de brandstof van het voertuig wordt gekocht</translation>
    </message>
    <message>
        <source>Economy Shown As</source>
        <translation>Verbruik in</translation>
    </message>
    <message>
        <source>Select how the fuel economy of the Vehicle is shown</source>
        <translation>Kies hoe het verbruik van het voertuig wordt getoond</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Select the currency of the Vehicle&apos;s costs or type its three-letter code (EUR)</source>
        <translation>Kies de valuta van de kosten van het voertuig of typ de code van drie letters (EUR)</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Registratiekosten</translation>
    </message>
    <message>
        <source>Enter the Registration Fee</source>
        <translation>Voer de registratiekosten in</translation>
    </message>
    <message>
        <source>Primary Driver</source>
        <translation>Hoofdbestuurder</translation>
    </message>
    <message>
        <source>Select the Primary Driver or enter a new name </source>
        <translation>Kies de hoofdbestuurder of typ een nieuwe naam</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Enter any notes concerning this Vehicle</source>
        <translation>Voer notities over dit voertuig in</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Select what the Vehicle runs on: the fuel volume and economy follow</source>
        <translation>Kies waarop het voertuig rijdt: het brandstofvolume en het verbruik volgen</translation>
    </message>
    <message>
        <source>Battery (kWh)</source>
        <translation>Accu (kWh)</translation>
    </message>
    <message>
        <source>Enter the capacity of the battery, so that a partial charge is counted from the charge before and after it</source>
        <translation>Voer de capaciteit van de accu in, zodat een gedeeltelijke laadbeurt wordt berekend uit de lading vooraf en achteraf</translation>
    </message>
    <message>
        <source>Second tan&amp;k</source>
        <translation>T&amp;weede tank</translation>
    </message>
    <message>
        <source>Check when the Vehicle has a second tank, such as LPG beside petrol or the battery of a plug-in hybrid</source>
        <translation>Aanvinken als het voertuig een tweede tank heeft, zoals LPG naast benzine of de accu van een plug-inhybride</translation>
    </message>
    <message>
        <source>Tank 2 Energy</source>
        <translation>Energie tank 2</translation>
    </message>
    <message>
        <source>Select what the second tank holds: its units follow</source>
        <translation>Kies wat de tweede tank bevat: de eenheden volgen</translation>
    </message>
    <message>
        <source>Tank 2 Quantity</source>
        <translation>Hoeveelheid tank 2</translation>
    </message>
    <message>
        <source>Select the unit the second tank&apos;s fill-ups are counted in</source>
        <translation>Kies de eenheid waarin de tankbeurten van de tweede tank worden geteld</translation>
    </message>
    <message>
        <source>Tank 2 Economy</source>
        <translation>Verbruik tank 2</translation>
    </message>
    <message>
        <source>Select how the economy of the second tank is shown</source>
        <translation>Kies hoe het verbruik van de tweede tank wordt getoond</translation>
    </message>
    <message>
        <source>Add a new Vehicle</source>
        <translation>Een nieuw voertuig toevoegen</translation>
    </message>
    <message>
        <source>Save current changes</source>
        <translation>Huidige wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Wijzigingen ongedaan maken</translation>
    </message>
    <message>
        <source>Delete the Vehicle</source>
        <translation>Het voertuig verwijderen</translation>
    </message>
    <message>
        <source>Help for Vehicles</source>
        <translation>Help bij voertuigen</translation>
    </message>
    <message>
        <source>Vehicle Information Not Found</source>
        <translation>Voertuiggegevens niet gevonden</translation>
    </message>
    <message>
        <source>Vehicle Record not found. Contact Support</source>
        <translation>Voertuig niet gevonden. Neem contact op met de ondersteuning</translation>
    </message>
    <message>
        <source>The second tank has %1, which would be counted as the first tank&apos;s without it. Move them to the first tank or delete them in Fuel Purchases before the tank is removed.</source>
        <translation>De tweede tank heeft %1, die zonder die tank bij de eerste zouden worden geteld. Verplaats ze naar de eerste tank of verwijder ze bij Tankbeurten voordat u de tank weghaalt.</translation>
    </message>
    <message>
        <source>%1 has %2 counted in %3, which cannot be converted into %4: the figures would be kept as entered and read as %4. Save the change?</source>
        <translation>%1 heeft %2 geteld in %3, die niet naar %4 kunnen worden omgerekend: de waarden blijven zoals ingevoerd en worden gelezen als %4. De wijziging opslaan?</translation>
    </message>
    <message>
        <source>The second tank</source>
        <translation>De tweede tank</translation>
    </message>
    <message>
        <source>The first tank</source>
        <translation>De eerste tank</translation>
    </message>
    <message>
        <source>This Vehicle</source>
        <translation>Dit voertuig</translation>
    </message>
    <message>
        <source>Change of Energy</source>
        <translation>Andere energie</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1 and %2. Convert their figures to %3 and %4, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>De gegevens van dit voertuig staan in %1 en %2. De waarden omrekenen naar %3 en %4, of hernoemen (de waarden houden, als ingevoerd in de nieuwe eenheden)?</translation>
    </message>
    <message>
        <source>%1 (first tank)</source>
        <translation>%1 (eerste tank)</translation>
    </message>
    <message>
        <source>%1 (second tank)</source>
        <translation>%1 (tweede tank)</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1. Convert their figures to %2, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>De gegevens van dit voertuig staan in %1. De waarden omrekenen naar %2, of hernoemen (de waarden houden, als ingevoerd in de nieuwe eenheden)?</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Omrekenen</translation>
    </message>
    <message>
        <source>&amp;Relabel</source>
        <translation>&amp;Hernoemen</translation>
    </message>
    <message>
        <source>Change of Units</source>
        <translation>Andere eenheden</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Vehicle &quot;%1&quot; and all its Records?</source>
        <translation>Weet u zeker dat u het voertuig &quot;%1&quot; en al zijn gegevens wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>ownedRecord</name>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Kies een datum met de knop, of typ &quot;/&quot; en druk op Enter voor de datum van vandaag</translation>
    </message>
</context>
</TS>
