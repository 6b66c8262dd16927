<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TfmEditLabels</name>
    <message>
        <source>Model is being used in a Saved Vehicle</source>
        <translation>Das Modell wird in einem gespeicherten Fahrzeug verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Model?</source>
        <translation>Möchten Sie dieses Modell wirklich löschen?</translation>
    </message>
    <message>
        <source>Make is being used in a Saved Vehicle</source>
        <translation>Die Marke wird in einem gespeicherten Fahrzeug verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Make?</source>
        <translation>Möchten Sie diese Marke wirklich löschen?</translation>
    </message>
    <message>
        <source>Year is being used in a saved Vehicle</source>
        <translation>Das Baujahr wird in einem gespeicherten Fahrzeug verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Year?</source>
        <translation>Möchten Sie dieses Baujahr wirklich löschen?</translation>
    </message>
    <message>
        <source>Driver is a primary driver in a saved Vehicle</source>
        <translation>Der Fahrer ist Hauptfahrer eines gespeicherten Fahrzeugs</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Driver?</source>
        <translation>Möchten Sie diesen Fahrer wirklich löschen?</translation>
    </message>
    <message>
        <source>You have purchased a vehicle from this Business/Person</source>
        <translation>Sie haben bei diesem Händler bzw. dieser Person ein Fahrzeug gekauft</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Business/Person?</source>
        <translation>Möchten Sie diesen Händler bzw. diese Person wirklich löschen?</translation>
    </message>
    <message>
        <source>State is being used in a Purchase Record</source>
        <translation>Das Bundesland wird in einem Kaufeintrag verwendet</translation>
    </message>
    <message>
        <source>This State is being used in an Insurance Purchase</source>
        <translation>Dieses Bundesland wird in einer Versicherung verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this State?</source>
        <translation>Möchten Sie dieses Bundesland wirklich löschen?</translation>
    </message>
    <message>
        <source>Accessory is being used in a Saved Vehicle</source>
        <translation>Das Zubehörteil wird in einem gespeicherten Fahrzeug verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Accessory?</source>
        <translation>Möchten Sie dieses Zubehörteil wirklich löschen?</translation>
    </message>
    <message>
        <source>Agent is being used in a Saved Insurance Purchase</source>
        <translation>Der Vertreter wird in einer gespeicherten Versicherung verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Agent?</source>
        <translation>Möchten Sie diesen Vertreter wirklich löschen?</translation>
    </message>
    <message>
        <source>Carrier is being used in a Saved Insurance Purchase</source>
        <translation>Der Versicherer wird in einer gespeicherten Versicherung verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Carrier?</source>
        <translation>Möchten Sie diesen Versicherer wirklich löschen?</translation>
    </message>
    <message>
        <source>Station is being used in a Saved Service Record</source>
        <translation>Die Tankstelle wird in einem gespeicherten Wartungseintrag verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Station?</source>
        <translation>Möchten Sie diese Tankstelle wirklich löschen?</translation>
    </message>
    <message>
        <source>Technician is being used in a Saved Service Record</source>
        <translation>Der Mechaniker wird in einem gespeicherten Wartungseintrag verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Technician?</source>
        <translation>Möchten Sie diesen Mechaniker wirklich löschen?</translation>
    </message>
    <message>
        <source>Item is being used in a Saved Service Record</source>
        <translation>Die Position wird in einem gespeicherten Wartungseintrag verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Item?</source>
        <translation>Möchten Sie diese Position wirklich löschen?</translation>
    </message>
    <message>
        <source>Fuel Grade is being used in a Saved Fuel Purchase</source>
        <translation>Die Kraftstoffsorte wird in einem gespeicherten Tankvorgang verwendet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Fuel Grade?</source>
        <translation>Möchten Sie diese Kraftstoffsorte wirklich löschen?</translation>
    </message>
    <message>
        <source>Edit Labels</source>
        <translation>Bezeichnungen bearbeiten</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Click on Inventory to Edit Definitions</source>
        <translation>Klicken Sie auf einen Eintrag, um ihn zu bearbeiten</translation>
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
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Item Not Found</source>
        <translation>Eintrag nicht gefunden</translation>
    </message>
    <message>
        <source>You must enter a label name</source>
        <translation>Sie müssen eine Bezeichnung eingeben</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; already exists. Merge &quot;%3&quot; into it? Every record that uses &quot;%3&quot; will then use &quot;%2&quot;, and &quot;%3&quot; is deleted.</source>
        <translation>%1 „%2“ gibt es bereits. „%3“ damit zusammenführen? Jeder Eintrag, der „%3“ verwendet, verwendet dann „%2“, und „%3“ wird gelöscht.</translation>
    </message>
</context>
</TS>
