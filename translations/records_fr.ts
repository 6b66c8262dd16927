<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TfmAccessories</name>
    <message>
        <source>Accessories</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <source>Select an Accessory from the list or enter a new one</source>
        <translation>Choisissez un accessoire dans la liste ou saisissez-en un nouveau</translation>
    </message>
    <message>
        <source>Enter the cost of the Accessory</source>
        <translation>Saisissez le coût de l&apos;accessoire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add the Accessory to the list</source>
        <translation>Ajouter l&apos;accessoire à la liste</translation>
    </message>
    <message>
        <source>Click on the Accessory that you would like to edit or remove</source>
        <translation>Cliquez sur l&apos;accessoire à modifier ou retirer</translation>
    </message>
    <message>
        <source>Accessory	Price</source>
        <translation>Accessoire	Prix</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit the Selected Accessory in the list</source>
        <translation>Modifier l&apos;accessoire choisi dans la liste</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove the Selected Accessory from the list</source>
        <translation>Retirer l&apos;accessoire choisi de la liste</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save the changes made to Accessories</source>
        <translation>Enregistrer les modifications des accessoires</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancel Changes made to Accessories</source>
        <translation>Annuler les modifications des accessoires</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessoire</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
</context>
<context>
    <name>TfmFuel</name>
    <message>
        <source>Fuel Purchase</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Cliquez sur le véhicule avec lequel vous voulez travailler</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Choisissez une autre façon d&apos;afficher la liste des véhicules</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Fuel Purchase of %1 for %2?</source>
        <translation>Voulez-vous vraiment supprimer le plein du %1 de %2&#xa0;?</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Coût/%1</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station-service</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Date du plein</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Choisissez une date avec le bouton, ou tapez «&#xa0;/&#xa0;» puis Entrée pour la date du jour</translation>
    </message>
    <message>
        <source>Odom. Last Fill</source>
        <translation>Compteur plein préc.</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill</source>
        <translation>C&apos;est le relevé du compteur de votre plein précédent</translation>
    </message>
    <message>
        <source>Odom. This Fill</source>
        <translation>Compteur ce plein</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill</source>
        <translation>Saisissez le relevé du compteur de ce plein</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Choisissez la station-service ou saisissez le nom d&apos;une nouvelle</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in Gallons</source>
        <translation>Saisissez la quantité de carburant achetée en gallons</translation>
    </message>
    <message>
        <source>Dollar Amount</source>
        <translation>Montant (dollars)</translation>
    </message>
    <message>
        <source>Enter the dollar amount of this fuel purchase</source>
        <translation>Saisissez le montant de ce plein en dollars</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Enter notes for this fuel purchase</source>
        <translation>Saisissez des notes sur ce plein</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Plein partiel</translation>
    </message>
    <message>
        <source>Check when the tank was not filled up: the economy waits for the next full fill-up</source>
        <translation>Cochez si le réservoir n&apos;a pas été rempli&#xa0;: la consommation attend le prochain plein complet</translation>
    </message>
    <message>
        <source>Missed a fill-up before this one</source>
        <translation>Plein manqué avant celui-ci</translation>
    </message>
    <message>
        <source>Check when a fill-up before this one was not recorded: the economy starts again from this one</source>
        <translation>Cochez si un plein précédent n&apos;a pas été enregistré&#xa0;: la consommation repart de celui-ci</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Réservoir</translation>
    </message>
    <message>
        <source>Select the vehicle&apos;s tank that this purchase filled</source>
        <translation>Choisissez le réservoir du véhicule rempli par ce plein</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Type de carburant</translation>
    </message>
    <message>
        <source>Select the grade of the fuel (&quot;Super 95&quot;, &quot;E10&quot;) or enter a new one by typing its name</source>
        <translation>Choisissez le type de carburant («&#xa0;SP95&#xa0;», «&#xa0;E10&#xa0;») ou saisissez le nom d&apos;un nouveau</translation>
    </message>
    <message>
        <source>Charge Before %</source>
        <translation>Charge avant %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent before charging, if you know it</source>
        <translation>Saisissez la charge de la batterie en pour cent avant la recharge, si vous la connaissez</translation>
    </message>
    <message>
        <source>Charge After %</source>
        <translation>Charge après %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent after charging, if you know it</source>
        <translation>Saisissez la charge de la batterie en pour cent après la recharge, si vous la connaissez</translation>
    </message>
    <message>
        <source>This Fill-up</source>
        <translation>Ce plein</translation>
    </message>
    <message>
        <source>Add a new Fuel Purchase</source>
        <translation>Ajouter un nouveau plein</translation>
    </message>
    <message>
        <source>Save changes to the current Fuel Purchase</source>
        <translation>Enregistrer les modifications de ce plein</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Delete this Fuel Purchase</source>
        <translation>Supprimer ce plein</translation>
    </message>
    <message>
        <source>Help for Fuel Purchases</source>
        <translation>Aide sur les pleins</translation>
    </message>
    <message>
        <source>Past Purchases</source>
        <translation>Pleins précédents</translation>
    </message>
    <message>
        <source>Click on the Fuel Purchase that you want to Edit/View</source>
        <translation>Cliquez sur le plein à afficher ou modifier</translation>
    </message>
    <message>
        <source>Select a different way to view your fuel purchases</source>
        <translation>Choisissez une autre façon d&apos;afficher vos pleins</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill, in %1</source>
        <translation>C&apos;est le relevé du compteur de votre plein précédent, en %1</translation>
    </message>
    <message>
        <source>%1. The first fill-up of a vehicle starts from its own reading</source>
        <translation>%1. Le premier plein d&apos;un véhicule part de son propre relevé</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Montant (%1)</translation>
    </message>
    <message>
        <source>Enter the energy charged in %1</source>
        <translation>Saisissez l&apos;énergie rechargée en %1</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in %1</source>
        <translation>Saisissez la quantité de carburant achetée en %1</translation>
    </message>
    <message>
        <source>Enter the amount in %1 of this fuel purchase</source>
        <translation>Saisissez le montant de ce plein en %1</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill, in %1</source>
        <translation>Saisissez le relevé du compteur de ce plein, en %1</translation>
    </message>
    <message>
        <source>Not charged to full</source>
        <translation>Recharge incomplète</translation>
    </message>
    <message>
        <source>Check when the battery was not charged to full: the economy waits for the next full charge, or takes the charge before and after</source>
        <translation>Cochez si la batterie n&apos;a pas été rechargée à fond&#xa0;: la consommation attend la prochaine recharge complète, ou prend la charge avant et après</translation>
    </message>
    <message>
        <source>Missed a charge before this one</source>
        <translation>Recharge manquée avant celle-ci</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill. Save anyway?</source>
        <translation>«&#xa0;Compteur ce plein&#xa0;» est inférieur à «&#xa0;Compteur plein préc.&#xa0;». Enregistrer quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TfmInsurance</name>
    <message>
        <source>Insurance Information</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Cliquez sur le véhicule avec lequel vous voulez travailler</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Choisissez une autre façon d&apos;afficher la liste des véhicules</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Select your Insurance Agent or add a new one</source>
        <translation>Choisissez votre agent d&apos;assurance ou ajoutez-en un nouveau</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Enter the Address of your Agent</source>
        <translation>Saisissez l&apos;adresse de votre agent</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Enter the Agent&apos;s City</source>
        <translation>Saisissez la ville de l&apos;agent</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>State where your Agent lives</source>
        <translation>Région de votre agent</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Saisissez le code postal</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Enter the telephone number of your Agent</source>
        <translation>Saisissez le numéro de téléphone de votre agent</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Enter the fax number of your Agent</source>
        <translation>Saisissez le numéro de fax de votre agent</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Enter the email address of your Agent</source>
        <translation>Saisissez l&apos;adresse e-mail de votre agent</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Enter the web page address of your Agent</source>
        <translation>Saisissez l&apos;adresse du site web de votre agent</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Assureur</translation>
    </message>
    <message>
        <source>Select your Insurance Carrier or enter a new one</source>
        <translation>Choisissez votre assureur ou saisissez-en un nouveau</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Enter any notes regarding your Insurance</source>
        <translation>Saisissez vos notes sur votre assurance</translation>
    </message>
    <message>
        <source>Save the changes to the current Insurance record</source>
        <translation>Enregistrer les modifications de l&apos;assurance</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Help for Insurance </source>
        <translation>Aide sur l&apos;assurance</translation>
    </message>
</context>
<context>
    <name>TfmPurchase</name>
    <message>
        <source>Purchase Information</source>
        <translation>Informations d&apos;achat</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Choisissez le véhicule avec lequel vous voulez travailler</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Choisissez une autre façon d&apos;afficher la liste de vos véhicules</translation>
    </message>
    <message>
        <source>Pur.From</source>
        <translation>Acheté chez</translation>
    </message>
    <message>
        <source>Select whom you purchased the Vehicle from or enter a new name</source>
        <translation>Choisissez chez qui vous avez acheté le véhicule ou saisissez un nouveau nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Enter the Address</source>
        <translation>Saisissez l&apos;adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Enter the City</source>
        <translation>Saisissez la ville</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Select the State</source>
        <translation>Choisissez la région</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Saisissez le code postal</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Enter the Telephone Number</source>
        <translation>Saisissez le numéro de téléphone</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Enter the Total Price</source>
        <translation>Saisissez le prix total</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Enter the Tax</source>
        <translation>Saisissez la taxe</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <source>Click to add Accessories</source>
        <translation>Cliquez pour ajouter des accessoires</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Vendeur</translation>
    </message>
    <message>
        <source>Enter the Sales Person</source>
        <translation>Saisissez le vendeur</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s email address</source>
        <translation>Saisissez l&apos;adresse e-mail du vendeur</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s web site address</source>
        <translation>Saisissez l&apos;adresse du site web du vendeur</translation>
    </message>
    <message>
        <source>Notes / Warrenty</source>
        <translation>Notes / Garantie</translation>
    </message>
    <message>
        <source>Enter notes and warranty</source>
        <translation>Saisissez les notes et la garantie</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Help for Purchase Information</source>
        <translation>Aide sur les informations d&apos;achat</translation>
    </message>
</context>
<context>
    <name>TfmRecordWindow</name>
    <message>
        <source>Fuel Record Not Found</source>
        <translation>Plein introuvable</translation>
    </message>
    <message>
        <source>Unable to Delete Fuel Purchase. Contact Support</source>
        <translation>Impossible de supprimer le plein. Contactez l&apos;assistance</translation>
    </message>
    <message>
        <source>View By</source>
        <translation>Afficher par</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <source>Service Record Not Found</source>
        <translation>Entretien introuvable</translation>
    </message>
    <message>
        <source>Unable to Delete Service Record. Contact Support</source>
        <translation>Impossible de supprimer l&apos;entretien. Contactez l&apos;assistance</translation>
    </message>
</context>
<context>
    <name>TfmService</name>
    <message>
        <source>Service Record</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Click on the Vehicle that you would like to Add or Edit a Service Purchase to</source>
        <translation>Cliquez sur le véhicule dont vous voulez ajouter ou modifier un entretien</translation>
    </message>
    <message>
        <source>Select a different way to View your list of Vehicles</source>
        <translation>Choisissez une autre façon d&apos;afficher votre liste de véhicules</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;entretien du %1&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1 for &quot;%2&quot;?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;entretien du %1 pour «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Choisissez une date avec le bouton, ou tapez «&#xa0;/&#xa0;» puis Entrée pour la date du jour</translation>
    </message>
    <message>
        <source>Odom</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Enter the Odometer reading in miles at the time of this Service</source>
        <translation>Saisissez le relevé du compteur au moment de cet entretien</translation>
    </message>
    <message>
        <source>Inv.#</source>
        <translation>N° facture</translation>
    </message>
    <message>
        <source>Enter the Invoice number from the Service</source>
        <translation>Saisissez le numéro de la facture de l&apos;entretien</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Select a Service Item from the list or add a new one by simply typing it&apos;s name</source>
        <translation>Choisissez une opération d&apos;entretien dans la liste ou ajoutez-en une en tapant son nom</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Choisissez le garage où l&apos;entretien a été fait ou saisissez le nom d&apos;un nouveau</translation>
    </message>
    <message>
        <source>Tech.</source>
        <translation>Mécanicien</translation>
    </message>
    <message>
        <source>Select the Technician who did the work or enter a new Technician by entering in the name</source>
        <translation>Choisissez le mécanicien qui a fait le travail ou saisissez le nom d&apos;un nouveau</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Enter the cost of the Service</source>
        <translation>Saisissez le coût de l&apos;entretien</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Enter as many details of the service that you desire</source>
        <translation>Saisissez autant de détails sur l&apos;entretien que vous le souhaitez</translation>
    </message>
    <message>
        <source>Add a New Service</source>
        <translation>Ajouter un nouvel entretien</translation>
    </message>
    <message>
        <source>Saves the current Service</source>
        <translation>Enregistre l&apos;entretien en cours</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Delete this Service </source>
        <translation>Supprimer cet entretien</translation>
    </message>
    <message>
        <source>Help for Service </source>
        <translation>Aide sur l&apos;entretien</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Click on the Service Record that you would like to Edit or View</source>
        <translation>Cliquez sur l&apos;entretien à afficher ou modifier</translation>
    </message>
    <message>
        <source>Select a different way to to View the Service Records</source>
        <translation>Choisissez une autre façon d&apos;afficher les entretiens</translation>
    </message>
</context>
<context>
    <name>TfmVehicleInfo</name>
    <message>
        <source>Add/Edit Vehicle</source>
        <translation>Ajouter/modifier un véhicule</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Choisissez le véhicule avec lequel vous voulez travailler</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Choisissez une autre façon d&apos;afficher la liste de vos véhicules</translation>
    </message>
    <message>
        <source>1 fill-up</source>
        <translation>1 plein</translation>
    </message>
    <message>
        <source>%1 fill-ups</source>
        <translation>%1 pleins</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Give your Vehicle a name</source>
        <translation>Donnez un nom à votre véhicule</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Select the make of the Vehicle or enter a new make by typing in the name</source>
        <translation>Choisissez la marque du véhicule ou saisissez le nom d&apos;une nouvelle</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Select the model of the Vehicle or enter a new model by typing in the name</source>
        <translation>Choisissez le modèle du véhicule ou saisissez le nom d&apos;un nouveau</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Select the Year of the Vehicle</source>
        <translation>Choisissez l&apos;année du véhicule</translation>
    </message>
    <message>
        <source>ID #</source>
        <translation>N° VIN</translation>
    </message>
    <message>
        <source>Enter the Vehicle ID</source>
        <translation>Saisissez le numéro d&apos;identification du véhicule</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Enter the License Number of the Vehicle</source>
        <translation>Saisissez l&apos;immatriculation du véhicule</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Date d&apos;immat.</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Choisissez une date avec le bouton, ou tapez «&#xa0;/&#xa0;» puis Entrée pour la date du jour</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Select the unit the odometer of the Vehicle counts in</source>
        <translation>Choisissez l&apos;unité dans laquelle compte le compteur du véhicule</translation>
    </message>
    <message>
        <source>Fuel Volume</source>
        <translation>Volume de carburant</translation>
    </message>
    <message>
        <source>Select the unit the fuel of the Vehicle is bought in</source>
        <translation>Choisissez l&apos;unité dans laquelle le carburant du véhicule est acheté</translation>
    </message>
    <message>
        <source>Economy Shown As</source>
        <translation>Consommation en</translation>
    </message>
    <message>
        <source>Select how the fuel economy of the Vehicle is shown</source>
        <translation>Choisissez comment la consommation du véhicule est affichée</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Select the currency of the Vehicle&apos;s costs or type its three-letter code (EUR)</source>
        <translation>Choisissez la devise des coûts du véhicule ou tapez son code à trois lettres (EUR)</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Frais d&apos;immat.</translation>
    </message>
    <message>
        <source>Enter the Registration Fee</source>
        <translation>Saisissez les frais d&apos;immatriculation</translation>
    </message>
    <message>
        <source>Primary Driver</source>
        <translation>Conducteur principal</translation>
    </message>
    <message>
        <source>Select the Primary Driver or enter a new name </source>
        <translation>Choisissez le conducteur principal ou saisissez un nouveau nom</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Enter any notes concerning this Vehicle</source>
        <translation>Saisissez vos notes sur ce véhicule</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Select what the Vehicle runs on: the fuel volume and economy follow</source>
        <translation>Choisissez l&apos;énergie du véhicule&#xa0;: le volume de carburant et la consommation suivent</translation>
    </message>
    <message>
        <source>Battery (kWh)</source>
        <translation>Batterie (kWh)</translation>
    </message>
    <message>
        <source>Enter the capacity of the battery, so that a partial charge is counted from the charge before and after it</source>
        <translation>Saisissez la capacité de la batterie, pour qu&apos;une recharge partielle soit comptée d&apos;après la charge avant et après</translation>
    </message>
    <message>
        <source>Second tan&amp;k</source>
        <translation>Se&amp;cond réservoir</translation>
    </message>
    <message>
        <source>Check when the Vehicle has a second tank, such as LPG beside petrol or the battery of a plug-in hybrid</source>
        <translation>Cochez si le véhicule a un second réservoir, comme du GPL à côté de l&apos;essence ou la batterie d&apos;un hybride rechargeable</translation>
    </message>
    <message>
        <source>Tank 2 Energy</source>
        <translation>Énergie réservoir 2</translation>
    </message>
    <message>
        <source>Select what the second tank holds: its units follow</source>
        <translation>Choisissez ce que contient le second réservoir&#xa0;: ses unités suivent</translation>
    </message>
    <message>
        <source>Tank 2 Quantity</source>
        <translation>Quantité réservoir 2</translation>
    </message>
    <message>
        <source>Select the unit the second tank&apos;s fill-ups are counted in</source>
        <translation>Choisissez l&apos;unité dans laquelle sont comptés les pleins du second réservoir</translation>
    </message>
    <message>
        <source>Tank 2 Economy</source>
        <translation>Consommation réservoir 2</translation>
    </message>
    <message>
        <source>Select how the economy of the second tank is shown</source>
        <translation>Choisissez comment la consommation du second réservoir est affichée</translation>
    </message>
    <message>
        <source>Add a new Vehicle</source>
        <translation>Ajouter un nouveau véhicule</translation>
    </message>
    <message>
        <source>Save current changes</source>
        <translation>Enregistrer les modifications en cours</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Delete the Vehicle</source>
        <translation>Supprimer le véhicule</translation>
    </message>
    <message>
        <source>Help for Vehicles</source>
        <translation>Aide sur les véhicules</translation>
    </message>
    <message>
        <source>Vehicle Information Not Found</source>
        <translation>Informations du véhicule introuvables</translation>
    </message>
    <message>
        <source>Vehicle Record not found. Contact Support</source>
        <translation>Véhicule introuvable. Contactez l&apos;assistance</translation>
    </message>
    <message>
        <source>The second tank has %1, which would be counted as the first tank&apos;s without it. Move them to the first tank or delete them in Fuel Purchases before the tank is removed.</source>
        <translation>Le second réservoir a %1, qui seraient comptés sans lui comme ceux du premier. Déplacez-les vers le premier réservoir ou supprimez-les dans les pleins avant de retirer le réservoir.</translation>
    </message>
    <message>
        <source>%1 has %2 counted in %3, which cannot be converted into %4: the figures would be kept as entered and read as %4. Save the change?</source>
        <translation>%1 a %2 comptés en %3, qui ne peuvent pas être convertis en %4&#xa0;: les valeurs resteraient telles que saisies et seraient lues en %4. Enregistrer la modification&#xa0;?</translation>
    </message>
    <message>
        <source>The second tank</source>
        <translation>Le second réservoir</translation>
    </message>
    <message>
        <source>The first tank</source>
        <translation>Le premier réservoir</translation>
    </message>
    <message>
        <source>This Vehicle</source>
        <translation>Ce véhicule</translation>
    </message>
    <message>
        <source>Change of Energy</source>
        <translation>Changement d&apos;énergie</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1 and %2. Convert their figures to %3 and %4, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>Les données de ce véhicule sont en %1 et %2. Convertir leurs valeurs en %3 et %4, ou les renommer (garder les valeurs, comme saisies dans les nouvelles unités)&#xa0;?</translation>
    </message>
    <message>
        <source>%1 (first tank)</source>
        <translation>%1 (premier réservoir)</translation>
    </message>
    <message>
        <source>%1 (second tank)</source>
        <translation>%1 (second réservoir)</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1. Convert their figures to %2, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>Les données de ce véhicule sont en %1. Convertir leurs valeurs en %2, ou les renommer (garder les valeurs, comme saisies dans les nouvelles unités)&#xa0;?</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>&amp;Relabel</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Change of Units</source>
        <translation>Changement d&apos;unités</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Vehicle &quot;%1&quot; and all its Records?</source>
        <translation>Voulez-vous vraiment supprimer le véhicule «&#xa0;%1&#xa0;» et toutes ses données&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ownedRecord</name>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Choisissez une date avec le bouton, ou tapez «&#xa0;/&#xa0;» puis Entrée pour la date du jour</translation>
    </message>
</context>
</TS>
