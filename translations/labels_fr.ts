<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TfmEditLabels</name>
    <message>
        <source>Model is being used in a Saved Vehicle</source>
        <translation>Ce modèle est utilisé par un véhicule enregistré</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Model?</source>
        <translation>Voulez-vous vraiment supprimer ce modèle&#xa0;?</translation>
    </message>
    <message>
        <source>Make is being used in a Saved Vehicle</source>
        <translation>Cette marque est utilisée par un véhicule enregistré</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Make?</source>
        <translation>Voulez-vous vraiment supprimer cette marque&#xa0;?</translation>
    </message>
    <message>
        <source>Year is being used in a saved Vehicle</source>
        <translation>Cette année est utilisée par un véhicule enregistré</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Year?</source>
        <translation>Voulez-vous vraiment supprimer cette année&#xa0;?</translation>
    </message>
    <message>
        <source>Driver is a primary driver in a saved Vehicle</source>
        <translation>Ce conducteur est le conducteur principal d&apos;un véhicule enregistré</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Driver?</source>
        <translation>Voulez-vous vraiment supprimer ce conducteur&#xa0;?</translation>
    </message>
    <message>
        <source>You have purchased a vehicle from this Business/Person</source>
        <translation>Vous avez acheté un véhicule auprès de ce professionnel ou particulier</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Business/Person?</source>
        <translation>Voulez-vous vraiment supprimer ce professionnel ou particulier&#xa0;?</translation>
    </message>
    <message>
        <source>State is being used in a Purchase Record</source>
        <translation>Cette région est utilisée dans des informations d&apos;achat</translation>
    </message>
    <message>
        <source>This State is being used in an Insurance Purchase</source>
        <translation>Cette région est utilisée dans une assurance</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this State?</source>
        <translation>Voulez-vous vraiment supprimer cette région&#xa0;?</translation>
    </message>
    <message>
        <source>Accessory is being used in a Saved Vehicle</source>
        <translation>Cet accessoire est utilisé par un véhicule enregistré</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Accessory?</source>
        <translation>Voulez-vous vraiment supprimer cet accessoire&#xa0;?</translation>
    </message>
    <message>
        <source>Agent is being used in a Saved Insurance Purchase</source>
        <translation>Cet agent est utilisé dans une assurance enregistrée</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Agent?</source>
        <translation>Voulez-vous vraiment supprimer cet agent&#xa0;?</translation>
    </message>
    <message>
        <source>Carrier is being used in a Saved Insurance Purchase</source>
        <translation>Cet assureur est utilisé dans une assurance enregistrée</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Carrier?</source>
        <translation>Voulez-vous vraiment supprimer cet assureur&#xa0;?</translation>
    </message>
    <message>
        <source>Station is being used in a Saved Service Record</source>
        <translation>Cette station-service est utilisée dans un entretien enregistré</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Station?</source>
        <translation>Voulez-vous vraiment supprimer cette station-service&#xa0;?</translation>
    </message>
    <message>
        <source>Technician is being used in a Saved Service Record</source>
        <translation>Ce mécanicien est utilisé dans un entretien enregistré</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Technician?</source>
        <translation>Voulez-vous vraiment supprimer ce mécanicien&#xa0;?</translation>
    </message>
    <message>
        <source>Item is being used in a Saved Service Record</source>
        <translation>Cette opération est utilisée dans un entretien enregistré</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Item?</source>
        <translation>Voulez-vous vraiment supprimer cette opération&#xa0;?</translation>
    </message>
    <message>
        <source>Fuel Grade is being used in a Saved Fuel Purchase</source>
        <translation>Ce type de carburant est utilisé dans un plein enregistré</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Fuel Grade?</source>
        <translation>Voulez-vous vraiment supprimer ce type de carburant&#xa0;?</translation>
    </message>
    <message>
        <source>Edit Labels</source>
        <translation>Modifier les libellés</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Click on Inventory to Edit Definitions</source>
        <translation>Cliquez sur une entrée pour la modifier</translation>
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
        <source>Item Not Found</source>
        <translation>Entrée introuvable</translation>
    </message>
    <message>
        <source>You must enter a label name</source>
        <translation>Vous devez saisir un libellé</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; already exists. Merge &quot;%3&quot; into it? Every record that uses &quot;%3&quot; will then use &quot;%2&quot;, and &quot;%3&quot; is deleted.</source>
        <translation>%1 «&#xa0;%2&#xa0;» existe déjà. Fusionner «&#xa0;%3&#xa0;» avec ce libellé&#xa0;? Tout enregistrement qui utilise «&#xa0;%3&#xa0;» utilisera alors «&#xa0;%2&#xa0;», et «&#xa0;%3&#xa0;» sera supprimé.</translation>
    </message>
</context>
</TS>
