<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TDataFolder</name>
    <message>
        <source>Unable to create the data folder %1: a file of that name is in the way</source>
        <translation>Impossible de créer le dossier de données %1&#xa0;: un fichier du même nom existe déjà</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>Impossible de créer le dossier de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it cannot be made</source>
        <translation>il ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>TVehicleCard</name>
    <message>
        <source>No fill-up yet</source>
        <translation>Aucun plein pour l&apos;instant</translation>
    </message>
    <message>
        <source>partial charge</source>
        <translation>recharge partielle</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>plein partiel</translation>
    </message>
    <message>
        <source>No fill-ups</source>
        <translation>Aucun plein</translation>
    </message>
    <message>
        <source>no economy yet</source>
        <translation>consommation pas encore connue</translation>
    </message>
    <message>
        <source>%1 over both tanks</source>
        <translation>%1 sur les deux réservoirs</translation>
    </message>
    <message>
        <source>%1 (fuel %2, service %3)</source>
        <translation>%1 (carburant %2, entretien %3)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>due</source>
        <translation>à échéance</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>échéance aujourd&apos;hui</translation>
    </message>
    <message>
        <source>overdue since %1</source>
        <translation>en retard depuis le %1</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 atteints</translation>
    </message>
    <message>
        <source>at %1, about now</source>
        <translation>à %1, à peu près maintenant</translation>
    </message>
    <message>
        <source>at %1, about %2</source>
        <translation>à %1, vers le %2</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>échéance le %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>Last fill-up</source>
        <translation>Dernier plein</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>12 derniers mois</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>New Fill-up</source>
        <translation>Nouveau plein</translation>
    </message>
    <message>
        <source>Enter a fuel purchase for this vehicle</source>
        <translation>Saisir un plein pour ce véhicule</translation>
    </message>
    <message>
        <source>New Service Record</source>
        <translation>Nouvel entretien</translation>
    </message>
    <message>
        <source>Enter a service record for this vehicle</source>
        <translation>Saisir un entretien pour ce véhicule</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>See the charts and statistics of this vehicle</source>
        <translation>Voir les graphiques et statistiques de ce véhicule</translation>
    </message>
    <message>
        <source>Unnamed vehicle</source>
        <translation>Véhicule sans nom</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders &gt; Manage lists them all</source>
        <translation>Rappels &gt; Gérer les affiche tous</translation>
    </message>
    <message>
        <source>The figures cannot be read: %1</source>
        <translation>Les chiffres ne peuvent pas être lus&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Click to go to your favorite website</source>
        <translation>Cliquez pour aller sur votre site préféré</translation>
    </message>
    <message>
        <source>About Rovanta</source>
        <translation>À propos de Rovanta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Dossier de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law.
Unauthorized copying or distribution of this program,
or of any portion of it, is not permitted and
may result in civil and criminal penalties.
Copyright (C) Rovanta. All rights reserved.</source>
        <translation>Avertissement&#xa0;: ce logiciel est protégé par le droit d&apos;auteur.
Toute reproduction ou diffusion non autorisée de ce logiciel,
ou d&apos;une partie de celui-ci, est interdite et peut
entraîner des poursuites civiles et pénales.
Copyright (C) Rovanta. Tous droits réservés.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TfmHome</name>
    <message>
        <source>Your Vehicles</source>
        <translation>Vos véhicules</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>You must enter a Vehicle. Select Vehicle|Add/Edit Vehicle</source>
        <translation>Vous devez saisir un véhicule. Choisissez Véhicule|Ajouter/modifier un véhicule</translation>
    </message>
    <message>
        <source>Click Undo or Save your changes in order to close</source>
        <translation>Cliquez sur «&#xa0;Annuler&#xa0;» ou enregistrez vos modifications pour fermer</translation>
    </message>
    <message>
        <source>&amp;Add Your First Vehicle</source>
        <translation>A&amp;jouter votre premier véhicule</translation>
    </message>
    <message>
        <source>&amp;Import Records from Another Program</source>
        <translation>&amp;Importer les données d&apos;un autre logiciel</translation>
    </message>
    <message>
        <source>Data Files not found</source>
        <translation>Fichiers de données introuvables</translation>
    </message>
    <message>
        <source>&amp;Add/Edit Vehicle</source>
        <translation>&amp;Ajouter/modifier un véhicule</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Purchase Information</source>
        <translation>Informations d&apos;a&amp;chat</translation>
    </message>
    <message>
        <source>&amp;Insurance Information</source>
        <translation>Ass&amp;urance</translation>
    </message>
    <message>
        <source>&amp;Fuel Purchases</source>
        <translation>&amp;Pleins</translation>
    </message>
    <message>
        <source>&amp;Service Information</source>
        <translation>&amp;Entretien</translation>
    </message>
    <message>
        <source>&amp;Vehicle Information</source>
        <translation>Informations &amp;véhicule</translation>
    </message>
    <message>
        <source>&amp;Fuel</source>
        <translation>&amp;Pleins</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Entretien</translation>
    </message>
    <message>
        <source>&amp;Accessory</source>
        <translation>&amp;Accessoire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>A&amp;gent</source>
        <translation>A&amp;gent</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>Ass&amp;ureur</translation>
    </message>
    <message>
        <source>&amp;Driver</source>
        <translation>&amp;Conducteur</translation>
    </message>
    <message>
        <source>&amp;Purchased From</source>
        <translation>&amp;Vendeur</translation>
    </message>
    <message>
        <source>Service &amp;Items</source>
        <translation>&amp;Opérations d&apos;entretien</translation>
    </message>
    <message>
        <source>&amp;States</source>
        <translation>État&amp;s</translation>
    </message>
    <message>
        <source>S&amp;tation</source>
        <translation>Stat&amp;ion-service</translation>
    </message>
    <message>
        <source>Tec&amp;hnician</source>
        <translation>&amp;Mécanicien</translation>
    </message>
    <message>
        <source>&amp;Vehicle Make</source>
        <translation>Mar&amp;que</translation>
    </message>
    <message>
        <source>Vehicle M&amp;odel</source>
        <translation>Mo&amp;dèle</translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation>A&amp;nnées</translation>
    </message>
    <message>
        <source>&amp;Manage</source>
        <translation>&amp;Gérer</translation>
    </message>
    <message>
        <source>&amp;Pack Tables</source>
        <translation>&amp;Compacter les tables</translation>
    </message>
    <message>
        <source>&amp;Restore Data</source>
        <translation>&amp;Restaurer les données</translation>
    </message>
    <message>
        <source>&amp;Backup Data</source>
        <translation>&amp;Sauvegarder les données</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>&amp;Fuel Grades</source>
        <translation>&amp;Types de carburant</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Vehicle</source>
        <translation>&amp;Véhicule</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Libellés</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>R&amp;eminders</source>
        <translation>Ra&amp;ppels</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ou&amp;tils</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
</context>
<context>
    <name>TfmPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Select the currency or type its three-letter code (EUR)</source>
        <translation>Choisissez la devise ou saisissez son code à trois lettres (EUR)</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language of Rovanta&apos;s windows, messages and reports</source>
        <translation>La langue des fenêtres, des messages et des rapports de Rovanta</translation>
    </message>
    <message>
        <source>Takes effect the next time Rovanta starts.</source>
        <translation>Prend effet au prochain démarrage de Rovanta.</translation>
    </message>
    <message>
        <source>A new Vehicle starts with these units and currency; each Vehicle&apos;s own are set in Add/Edit Vehicle.</source>
        <translation>Un nouveau véhicule reçoit ces unités et cette devise&#xa0;; celles de chaque véhicule se règlent dans «&#xa0;Ajouter/modifier un véhicule&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Distance&#xa0;:</translation>
    </message>
    <message>
        <source>Fuel &amp;Volume:</source>
        <translation>&amp;Volume de carburant&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Economy Shown As:</source>
        <translation>&amp;Consommation affichée en&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>Dev&amp;ise&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TfmWelcome</name>
    <message>
        <source>Welcome to Rovanta</source>
        <translation>Bienvenue dans Rovanta</translation>
    </message>
    <message>
        <source>Start by adding your first vehicle. Its fuel purchases, service records and reminders can be entered once it exists.</source>
        <translation>Commencez par ajouter votre premier véhicule. Vous pourrez ensuite saisir ses pleins, ses entretiens et ses rappels.</translation>
    </message>
</context>
<context>
    <name>rovanta</name>
    <message>
        <source>usage: rovanta [--data DIR]

Rovanta keeps the records of your vehicles: fuel purchases, service, insurance, purchase
details and reminders.

  --data DIR   keep the data in DIR (the folder that holds the &quot;data&quot; folder, FF2.INI and
               kxConfig.ini); a new folder is made, with empty tables
  --help       show this text and the data folder in use
  --version    show the version

Without --data, an installed Rovanta, and a copy in a folder that cannot be written,
keep the data in $XDG_DATA_HOME/Rovanta (~/.local/share/Rovanta when XDG_DATA_HOME is
unset); any other copy keeps it in its own folder.
</source>
        <translation>utilisation&#xa0;: rovanta [--data DOSSIER]

Rovanta tient le carnet de vos véhicules&#xa0;: pleins de carburant, entretien, assurance,
données d&apos;achat et rappels.

  --data DOSSIER  conserver les données dans DOSSIER (le dossier qui contient le dossier
                  «&#xa0;data&#xa0;», FF2.INI et kxConfig.ini)&#xa0;; un nouveau dossier est créé,
                  avec des tables vides
  --help          afficher ce texte et le dossier de données utilisé
  --version       afficher la version

Sans --data, un Rovanta installé, ainsi qu&apos;une copie placée dans un dossier non accessible
en écriture, conservent les données dans $XDG_DATA_HOME/Rovanta (~/.local/share/Rovanta
si XDG_DATA_HOME n&apos;est pas défini)&#xa0;; toute autre copie les conserve dans son propre dossier.
</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data attend un dossier</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>Try rovanta --help.</source>
        <translation>Essayez rovanta --help.</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Dossier de données&#xa0;: %1</translation>
    </message>
</context>
</TS>
