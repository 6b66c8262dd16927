<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TImport</name>
    <message>
        <source>Layout: %1</source>
        <translation>Format&#xa0;: %1</translation>
    </message>
    <message>
        <source>Layouts: %1</source>
        <translation>Formats&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown layout &quot;%1&quot;; the layouts recognised are %2.</source>
        <translation>Format «&#xa0;%1&#xa0;» inconnu&#xa0;; les formats reconnus sont&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is in no layout known here; the layouts recognised are %2.</source>
        <translation>%1 n&apos;est dans aucun format connu ici&#xa0;; les formats reconnus sont&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No file to import was given.</source>
        <translation>Aucun fichier à importer n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; cannot be read</source>
        <translation>la date «&#xa0;%1&#xa0;» est illisible</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>L&apos;importation a été annulée&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>There is no vehicle %1.</source>
        <translation>Il n&apos;y a pas de véhicule %1.</translation>
    </message>
    <message>
        <source>The vehicle &quot;%1&quot; of the file matches %2 vehicles here: %3.</source>
        <translation>Le véhicule «&#xa0;%1&#xa0;» du fichier correspond à %2 véhicules ici&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported:
%2</source>
        <translation>Lignes illisibles&#xa0;: %1. Rien n&apos;a donc été importé&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The import could not be saved (%1). None of it was kept; the records are as they were before.</source>
        <translation>L&apos;importation n&apos;a pas pu être enregistrée (%1). Rien n&apos;en a été conservé&#xa0;; les enregistrements sont restés tels quels.</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill</source>
        <translation>«&#xa0;Compteur ce plein&#xa0;» est inférieur à «&#xa0;Compteur plein préc.&#xa0;»</translation>
    </message>
    <message>
        <source>a fill-up of no quantity and no cost</source>
        <translation>un plein sans quantité ni coût</translation>
    </message>
    <message>
        <source>a fill-up of no quantity</source>
        <translation>un plein sans quantité</translation>
    </message>
    <message>
        <source>a fill-up of no cost</source>
        <translation>un plein sans coût</translation>
    </message>
    <message>
        <source>a fill-up in %1 cannot go into a tank counted in %2</source>
        <translation>un plein en %1 ne peut pas aller dans un réservoir compté en %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 ligne %2</translation>
    </message>
    <message>
        <source>the same fill-up as %1</source>
        <translation>le même plein que %1</translation>
    </message>
    <message>
        <source>the same service record as %1</source>
        <translation>le même entretien que %1</translation>
    </message>
    <message>
        <source>%1
It is not clear where its rows go, so nothing was imported: give the vehicle the rows go to, or name the vehicles so that their names differ in more than letter case.</source>
        <translation>%1
On ne sait pas où vont ses lignes, rien n&apos;a donc été importé&#xa0;: indiquez le véhicule où vont les lignes, ou nommez les véhicules de sorte que leurs noms diffèrent autrement que par les majuscules.</translation>
    </message>
    <message>
        <source>odometer</source>
        <translation>relevé du compteur</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>quantité</translation>
    </message>
    <message>
        <source>total cost</source>
        <translation>coût total</translation>
    </message>
    <message>
        <source>a fill-up of %1 beside %2 and %3: a vehicle has two tanks here</source>
        <translation>un plein de %1 en plus de %2 et %3&#xa0;: un véhicule a ici deux réservoirs</translation>
    </message>
    <message>
        <source>a fill-up of tank %1, which the file&apos;s vehicle does not have</source>
        <translation>un plein du réservoir %1, que le véhicule du fichier n&apos;a pas</translation>
    </message>
    <message>
        <source>price</source>
        <translation>prix</translation>
    </message>
    <message>
        <source>excluded distance</source>
        <translation>distance exclue</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>coût</translation>
    </message>
    <message>
        <source>reminder odometer</source>
        <translation>relevé du rappel</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>Le relevé du rappel doit être compris entre 0 et 2&#xa0;147&#xa0;483&#xa0;647</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of record known here</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un type d&apos;enregistrement connu ici</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a Fuelly export.</source>
        <translation>%1 n&apos;a aucune des colonnes d&apos;un export Fuelly.</translation>
    </message>
    <message>
        <source>state of charge</source>
        <translation>niveau de charge</translation>
    </message>
    <message>
        <source>a charge of %1 is not a percentage</source>
        <translation>une charge de %1 n&apos;est pas un pourcentage</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a LubeLogger file.</source>
        <translation>%1 n&apos;a aucune des colonnes d&apos;un fichier LubeLogger.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number (%2)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre (%2)</translation>
    </message>
    <message>
        <source>no vehicle %1 is listed in the file</source>
        <translation>aucun véhicule %1 ne figure dans le fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of label</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un type de libellé</translation>
    </message>
    <message>
        <source>the vehicle number &quot;%1&quot; is missing or given twice</source>
        <translation>le numéro de véhicule «&#xa0;%1&#xa0;» manque ou figure deux fois</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>Les frais d&apos;immatriculation ne peuvent pas être négatifs</translation>
    </message>
    <message>
        <source>the units are not given as the layout writes them</source>
        <translation>les unités ne sont pas indiquées comme le format les écrit</translation>
    </message>
    <message>
        <source>the energy is not given as the layout writes it</source>
        <translation>l&apos;énergie n&apos;est pas indiquée comme le format l&apos;écrit</translation>
    </message>
    <message>
        <source>the second tank is not given as the layout writes it</source>
        <translation>le second réservoir n&apos;est pas indiqué comme le format l&apos;écrit</translation>
    </message>
    <message>
        <source>the battery&apos;s capacity can not be negative</source>
        <translation>la capacité de la batterie ne peut pas être négative</translation>
    </message>
    <message>
        <source>the tank &quot;%1&quot; is neither 1 nor 2</source>
        <translation>le réservoir «&#xa0;%1&#xa0;» n&apos;est ni 1 ni 2</translation>
    </message>
    <message>
        <source>a reminder&apos;s figures are whole numbers from 0 to 2,147,483,647</source>
        <translation>les valeurs d&apos;un rappel sont des nombres entiers de 0 à 2&#xa0;147&#xa0;483&#xa0;647</translation>
    </message>
    <message>
        <source>total price</source>
        <translation>prix total</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>trajet</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>coûts</translation>
    </message>
    <message>
        <source>%1 line %2: a quote opened there is never closed where it should be, so the rows after it cannot be told apart; the file is damaged, and nothing was imported.</source>
        <translation>%1 ligne %2&#xa0;: un guillemet ouvert à cet endroit n&apos;est jamais refermé où il le faudrait, si bien que les lignes suivantes ne peuvent être distinguées&#xa0;; le fichier est endommagé et rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>la valeur «&#xa0;%1&#xa0;» manque</translation>
    </message>
</context>
<context>
    <name>TfmExport</name>
    <message>
        <source>Export Records</source>
        <translation>Exporter les enregistrements</translation>
    </message>
    <message>
        <source>Vehicles (none checked: every vehicle):</source>
        <translation>Véhicules (aucun coché&#xa0;: tous les véhicules)&#xa0;:</translation>
    </message>
    <message>
        <source>Every record, in &amp;Rovanta&apos;s CSV</source>
        <translation>Tous les enregistrements, au format CSV de &amp;Rovanta</translation>
    </message>
    <message>
        <source>Fuel and service records of one vehicle, in &amp;LubeLogger&apos;s layout</source>
        <translation>Pleins et entretiens d&apos;un véhicule, au format de &amp;LubeLogger</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; check the one to export.</source>
        <translation>Le format de LubeLogger contient un seul véhicule&#xa0;; cochez celui à exporter.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The records were written to %1.</source>
        <translation>Les enregistrements ont été écrits dans %1.</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Records</source>
        <translation>Importer des enregistrements</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Clear File&amp;s</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Start again with no file chosen</source>
        <translation>Recommencer sans fichier choisi</translation>
    </message>
    <message>
        <source>Choose the order of day and month</source>
        <translation>Choisissez l&apos;ordre du jour et du mois</translation>
    </message>
    <message>
        <source>Day first (31/12/2024)</source>
        <translation>Jour en premier (31/12/2024)</translation>
    </message>
    <message>
        <source>Month first (12/31/2024)</source>
        <translation>Mois en premier (12/31/2024)</translation>
    </message>
    <message>
        <source>Vehicle in the File</source>
        <translation>Véhicule du fichier</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>New Vehicle&apos;s Name</source>
        <translation>Nom du nouveau véhicule</translation>
    </message>
    <message>
        <source>Import the other rows, leaving out those that cannot be read</source>
        <translation>Importer les autres lignes, en laissant de côté celles qui sont illisibles</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first: choose their order.</source>
        <translation>Les dates de %1 n&apos;indiquent pas si le jour ou le mois vient en premier&#xa0;: choisissez leur ordre.</translation>
    </message>
    <message>
        <source>The dates do not show whether the day or the month comes first: choose their order.</source>
        <translation>Les dates n&apos;indiquent pas si le jour ou le mois vient en premier&#xa0;: choisissez leur ordre.</translation>
    </message>
    <message>
        <source>%1
Choose in the list of vehicles where its rows go.</source>
        <translation>%1
Choisissez dans la liste des véhicules où vont ses lignes.</translation>
    </message>
    <message>
        <source>Choose the vehicle</source>
        <translation>Choisissez le véhicule</translation>
    </message>
    <message>
        <source>A new vehicle</source>
        <translation>Un nouveau véhicule</translation>
    </message>
    <message>
        <source>Type another name to give the new vehicle</source>
        <translation>Tapez un autre nom pour le nouveau véhicule</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates. Service records: %3 added, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Pleins ajoutés&#xa0;: %1, doublons&#xa0;: %2. Entretiens ajoutés&#xa0;: %3, doublons&#xa0;: %4. Lignes illisibles&#xa0;: %5.</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 to add, %2 duplicates. Service records: %3 to add, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Pleins à ajouter&#xa0;: %1, doublons&#xa0;: %2. Entretiens à ajouter&#xa0;: %3, doublons&#xa0;: %4. Lignes illisibles&#xa0;: %5.</translation>
    </message>
    <message>
        <source>%1 line %2: %3, left out</source>
        <translation>%1 ligne %2&#xa0;: %3, laissé de côté</translation>
    </message>
    <message>
        <source>%1 line %2: %3, kept as the file holds it</source>
        <translation>%1 ligne %2&#xa0;: %3, conservé tel que le fichier le contient</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported. Check &quot;%2&quot; to import the other rows.</source>
        <translation>Lignes illisibles&#xa0;: %1. Rien n&apos;a donc été importé. Cochez «&#xa0;%2&#xa0;» pour importer les autres lignes.</translation>
    </message>
    <message>
        <source>Fuel purchases added: %1. Service records added: %2. New vehicles: %3. Duplicates left out: %4.</source>
        <translation>Pleins ajoutés&#xa0;: %1. Entretiens ajoutés&#xa0;: %2. Nouveaux véhicules&#xa0;: %3. Doublons laissés de côté&#xa0;: %4.</translation>
    </message>
</context>
</TS>
