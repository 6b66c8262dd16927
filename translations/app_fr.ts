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
