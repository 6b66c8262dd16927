<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TfmEditLabels</name>
    <message>
        <source>Model is being used in a Saved Vehicle</source>
        <translation>Het model wordt gebruikt in een opgeslagen voertuig</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Model?</source>
        <translation>Weet u zeker dat u dit model wilt verwijderen?</translation>
    </message>
    <message>
        <source>Make is being used in a Saved Vehicle</source>
        <translation>Het merk wordt gebruikt in een opgeslagen voertuig</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Make?</source>
        <translation>Weet u zeker dat u dit merk wilt verwijderen?</translation>
    </message>
    <message>
        <source>Year is being used in a saved Vehicle</source>
        <translation>Het bouwjaar wordt gebruikt in een opgeslagen voertuig</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Year?</source>
        <translation>Weet u zeker dat u dit bouwjaar wilt verwijderen?</translation>
    </message>
    <message>
        <source>Driver is a primary driver in a saved Vehicle</source>
        <translation>De bestuurder is hoofdbestuurder van een opgeslagen voertuig</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Driver?</source>
        <translation>Weet u zeker dat u deze bestuurder wilt verwijderen?</translation>
    </message>
    <message>
        <source>You have purchased a vehicle from this Business/Person</source>
        <translation>U hebt een voertuig gekocht bij dit bedrijf of deze persoon</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Business/Person?</source>
        <translation>Weet u zeker dat u dit bedrijf of deze persoon wilt verwijderen?</translation>
    </message>
    <message>
        <source>State is being used in a Purchase Record</source>
        <translation>De provincie wordt gebruikt in aankoopgegevens</translation>
    </message>
    <message>
        <source>This State is being used in an Insurance Purchase</source>
        <translation>Deze provincie wordt gebruikt in een verzekering</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this State?</source>
        <translation>Weet u zeker dat u deze provincie wilt verwijderen?</translation>
    </message>
    <message>
        <source>Accessory is being used in a Saved Vehicle</source>
        <translation>Het accessoire wordt gebruikt in een opgeslagen voertuig</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Accessory?</source>
        <translation>Weet u zeker dat u dit accessoire wilt verwijderen?</translation>
    </message>
    <message>
        <source>Agent is being used in a Saved Insurance Purchase</source>
        <translation>De tussenpersoon wordt gebruikt in een opgeslagen verzekering</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Agent?</source>
        <translation>Weet u zeker dat u deze tussenpersoon wilt verwijderen?</translation>
    </message>
    <message>
        <source>Carrier is being used in a Saved Insurance Purchase</source>
        <translation>De verzekeraar wordt gebruikt in een opgeslagen verzekering</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Carrier?</source>
        <translation>Weet u zeker dat u deze verzekeraar wilt verwijderen?</translation>
    </message>
    <message>
        <source>Station is being used in a Saved Service Record</source>
        <translation>Het tankstation wordt gebruikt in een opgeslagen onderhoudsbeurt</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Station?</source>
        <translation>Weet u zeker dat u dit tankstation wilt verwijderen?</translation>
    </message>
    <message>
        <source>Technician is being used in a Saved Service Record</source>
        <translation>De monteur wordt gebruikt in een opgeslagen onderhoudsbeurt</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Technician?</source>
        <translation>Weet u zeker dat u deze monteur wilt verwijderen?</translation>
    </message>
    <message>
        <source>Item is being used in a Saved Service Record</source>
        <translation>Het onderhoudspunt wordt gebruikt in een opgeslagen onderhoudsbeurt</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Item?</source>
        <translation>Weet u zeker dat u dit onderhoudspunt wilt verwijderen?</translation>
    </message>
    <message>
        <source>Fuel Grade is being used in a Saved Fuel Purchase</source>
        <translation>De brandstofsoort wordt gebruikt in een opgeslagen tankbeurt</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Fuel Grade?</source>
        <translation>Weet u zeker dat u deze brandstofsoort wilt verwijderen?</translation>
    </message>
    <message>
        <source>Edit Labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Click on Inventory to Edit Definitions</source>
        <translation>Klik op een item om het te bewerken</translation>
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
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Item Not Found</source>
        <translation>Item niet gevonden</translation>
    </message>
    <message>
        <source>You must enter a label name</source>
        <translation>U moet een labelnaam invoeren</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; already exists. Merge &quot;%3&quot; into it? Every record that uses &quot;%3&quot; will then use &quot;%2&quot;, and &quot;%3&quot; is deleted.</source>
        <translation>%1 ‘%2’ bestaat al. ‘%3’ ermee samenvoegen? Elk record dat ‘%3’ gebruikt, gebruikt dan ‘%2’, en ‘%3’ wordt verwijderd.</translation>
    </message>
</context>
</TS>
