<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TFuelReport</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cost/</source>
        <translation>Coût/</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station-service</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Réservoir</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Conso.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>à partir de %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Partial charge %1 after a missed one: no economy</source>
        <translation>Recharge partielle %1 après une recharge manquée&#xa0;: pas de consommation</translation>
    </message>
    <message>
        <source>Partial charge after a missed one: no economy</source>
        <translation>Recharge partielle après une recharge manquée&#xa0;: pas de consommation</translation>
    </message>
    <message>
        <source>After a missed charge: no economy; charged %1</source>
        <translation>Après une recharge manquée&#xa0;: pas de consommation&#xa0;; rechargé %1</translation>
    </message>
    <message>
        <source>After a missed charge: no economy</source>
        <translation>Après une recharge manquée&#xa0;: pas de consommation</translation>
    </message>
    <message>
        <source>Partial charge %1</source>
        <translation>Recharge partielle %1</translation>
    </message>
    <message>
        <source>Partial charge</source>
        <translation>Recharge partielle</translation>
    </message>
    <message>
        <source>Partial charge %1: counted in the next full one</source>
        <translation>Recharge partielle %1&#xa0;: comptée dans la prochaine recharge complète</translation>
    </message>
    <message>
        <source>Partial charge: counted in the next full one</source>
        <translation>Recharge partielle&#xa0;: comptée dans la prochaine recharge complète</translation>
    </message>
    <message>
        <source>Charged %1</source>
        <translation>Rechargé %1</translation>
    </message>
    <message>
        <source>Partial fill-up after a missed one: no economy</source>
        <translation>Plein partiel après un plein manqué&#xa0;: pas de consommation</translation>
    </message>
    <message>
        <source>After a missed fill-up: no economy</source>
        <translation>Après un plein manqué&#xa0;: pas de consommation</translation>
    </message>
    <message>
        <source>Partial fill-up: counted in the next full one</source>
        <translation>Plein partiel&#xa0;: compté dans le prochain plein complet</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ave. %1 per %2:</source>
        <translation>Moy. %1 par %2&#xa0;:</translation>
    </message>
    <message>
        <source>Ave. %1:</source>
        <translation>Moy. %1&#xa0;:</translation>
    </message>
    <message>
        <source>lower is better</source>
        <translation>moins, c&apos;est mieux</translation>
    </message>
    <message>
        <source>complete stretches only</source>
        <translation>cycles complets uniquement</translation>
    </message>
    <message>
        <source>full-to-full fill-ups only</source>
        <translation>de plein à plein uniquement</translation>
    </message>
    <message>
        <source>Total %1:</source>
        <translation>Total %1&#xa0;:</translation>
    </message>
    <message>
        <source>Total Charging Cost:</source>
        <translation>Total recharge&#xa0;:</translation>
    </message>
    <message>
        <source>Total Fuel Cost:</source>
        <translation>Total carburant&#xa0;:</translation>
    </message>
    <message>
        <source>Ave. Cost per %1:</source>
        <translation>Coût moyen/%1&#xa0;:</translation>
    </message>
    <message>
        <source>Tank %1: %2</source>
        <translation>Réservoir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Both Tanks</source>
        <translation>Les deux réservoirs</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Coût total&#xa0;:</translation>
    </message>
    <message>
        <source>Vehicle Fuel Report</source>
        <translation>Rapport de carburant du véhicule</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Pour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fuel Summary</source>
        <translation>Récapitulatif carburant</translation>
    </message>
</context>
<context>
    <name>TServiceReport</name>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Odom. (%1)</source>
        <translation>Compt. (%1)</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Facture</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mécanicien</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Détails&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Repairs: %1</source>
        <translation>Total des réparations&#xa0;: %1</translation>
    </message>
    <message>
        <source>Vehicle Service Report</source>
        <translation>Rapport d&apos;entretien du véhicule</translation>
    </message>
    <message>
        <source>Vehicle: %1</source>
        <translation>Véhicule&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TVehicleReport</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>N° d&apos;ident.</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Immatric.</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Conducteur</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Date imm.</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Taxe imm.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Vendeur</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Rég.</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Date achat</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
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
        <source>Ex.Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Vehicle Information</source>
        <translation>Informations sur le véhicule</translation>
    </message>
    <message>
        <source>The vehicle of the report is no longer stored</source>
        <translation>Le véhicule du rapport n&apos;est plus enregistré</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Pour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Informations d&apos;achat</translation>
    </message>
    <message>
        <source>Accessories: </source>
        <translation>Accessoires&#xa0;: </translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Informations d&apos;assurance</translation>
    </message>
</context>
<context>
    <name>TfmFuelRpts</name>
    <message>
        <source>Vehicle Fuel Reports</source>
        <translation>Rapports de carburant</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Choisissez le véhicule souhaité</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All Fuel Records</source>
        <translation>Tous les pleins</translation>
    </message>
    <message>
        <source>Will Display all Fuel Records</source>
        <translation>Affiche tous les pleins</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Selecting this will allow you to select a date range of Fuel Purchases</source>
        <translation>Permet de choisir une période de pleins</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date</source>
        <translation>Tapez / puis Entrée pour la date du jour</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>La date «&#xa0;Du&#xa0;» est postérieure à la date «&#xa0;Au&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Report Snapshot Files (*.ndr);;All Files (*.*)</source>
        <translation>Fichiers de rapport (*.ndr);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Web Pages (*.html);;Web Page (HTML) (*.html *.htm);;PDF Document (*.pdf)</source>
        <translation>Pages web (*.html);;Page web (HTML) (*.html *.htm);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open another report</source>
        <translation>Ouvrir un autre rapport</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>&amp;Enregistrer sous</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit viewer</source>
        <translation>Quitter l&apos;aperçu</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Première page</translation>
    </message>
    <message>
        <source>Move to first page</source>
        <translation>Aller à la première page</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Page pré&amp;cédente</translation>
    </message>
    <message>
        <source>Move to previous page</source>
        <translation>Aller à la page précédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Move to next page</source>
        <translation>Aller à la page suivante</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Dernière page</translation>
    </message>
    <message>
        <source>Move to last page</source>
        <translation>Aller à la dernière page</translation>
    </message>
    <message>
        <source>&amp;Go to Page #</source>
        <translation>&amp;Aller à la page n°</translation>
    </message>
    <message>
        <source>Go to specified page</source>
        <translation>Aller à une page donnée</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Zoom avant (+)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Zoom arrière (-)</translation>
    </message>
    <message>
        <source>Fit to &amp;Page</source>
        <translation>&amp;Page entière</translation>
    </message>
    <message>
        <source>Zoom to fit page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>Fit to Page &amp;Width</source>
        <translation>&amp;Largeur de page</translation>
    </message>
    <message>
        <source>Zoom to fit page width</source>
        <translation>Ajuster à la largeur de la page</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation>&amp;Page</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 Report Preview</source>
        <translation>%1 – Aperçu du rapport</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Aller à la page</translation>
    </message>
    <message>
        <source>Enter page to move to:</source>
        <translation>Page à afficher&#xa0;:</translation>
    </message>
    <message>
        <source>ToolBar1</source>
        <extracomment>The name of the preview&apos;s tool bar, as the menu that shows or hides it says it</extracomment>
        <translation>Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>TfmReportFrame</name>
    <message>
        <source>Select Vehicle</source>
        <translation>Choisir le véhicule</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The Report will be sent to the Preview Screen</source>
        <translation>Le rapport s&apos;affiche dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>The Report will be sent directly to the Printer</source>
        <translation>Le rapport est envoyé directement à l&apos;imprimante</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>You may send the Report to a text file for further editing</source>
        <translation>Vous pouvez enregistrer le rapport dans un fichier texte pour le retoucher</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Imprimer le rapport</translation>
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
        <source>You must select a Vehicle</source>
        <translation>Vous devez choisir un véhicule</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>TfmServiceRpts</name>
    <message>
        <source>Vehicle Service Reports</source>
        <translation>Rapports d&apos;entretien</translation>
    </message>
    <message>
        <source>Select the Vehicle for the Report</source>
        <translation>Choisissez le véhicule du rapport</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Type de rapport</translation>
    </message>
    <message>
        <source>Service Report</source>
        <translation>Rapport d&apos;entretien</translation>
    </message>
    <message>
        <source>Service Reports</source>
        <translation>Rapports d&apos;entretien</translation>
    </message>
    <message>
        <source>Repair Report</source>
        <translation>Rapport de réparations</translation>
    </message>
    <message>
        <source>If checked, you may then select a specific Repair</source>
        <translation>Si coché, vous pouvez choisir une réparation précise</translation>
    </message>
    <message>
        <source>Select the Repair</source>
        <translation>Choisissez la réparation</translation>
    </message>
    <message>
        <source>Select Kind of Repair</source>
        <translation>Type de réparation</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>You may sort the Report by Date, Cost or Mileage</source>
        <translation>Vous pouvez trier le rapport par date, coût ou kilométrage</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Report will be printed in Ascending Order</source>
        <translation>Le rapport sera imprimé par ordre croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Report will be printed in Descending Order</source>
        <translation>Le rapport sera imprimé par ordre décroissant</translation>
    </message>
    <message>
        <source>You must select a Repair Item</source>
        <translation>Vous devez choisir une réparation</translation>
    </message>
    <message>
        <source>You must select a Sort Item</source>
        <translation>Vous devez choisir un critère de tri</translation>
    </message>
</context>
<context>
    <name>TfmVehicleRpts</name>
    <message>
        <source>Vehicle Information Reports</source>
        <translation>Rapports sur le véhicule</translation>
    </message>
    <message>
        <source>Select a Vehicle for the Report</source>
        <translation>Choisissez un véhicule pour le rapport</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>This will display all General Information</source>
        <translation>Affiche toutes les informations générales</translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Informations d&apos;assurance</translation>
    </message>
    <message>
        <source>This will display All Insurance Information</source>
        <translation>Affiche toutes les informations d&apos;assurance</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Informations d&apos;achat</translation>
    </message>
    <message>
        <source>This will display All Purchase Information</source>
        <translation>Affiche toutes les informations d&apos;achat</translation>
    </message>
    <message>
        <source>All Information</source>
        <translation>Toutes les informations</translation>
    </message>
    <message>
        <source>All Information will be included in the Report</source>
        <translation>Toutes les informations figureront dans le rapport</translation>
    </message>
</context>
</TS>
