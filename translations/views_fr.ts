<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TLabelCombo</name>
    <message>
        <source>Add New %1 &quot;%2&quot;</source>
        <translation>Ajouter «&#xa0;%2&#xa0;» à la liste %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TLabelKind</name>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Conducteur</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Acheté auprès de</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessoire</translation>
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
        <source>Station</source>
        <translation>Station-service</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mécanicien</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Opération d&apos;entretien</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Type de carburant</translation>
    </message>
</context>
<context>
    <name>TUnitFields</name>
    <message>
        <source>System currency</source>
        <translation>Devise du système</translation>
    </message>
    <message>
        <source>The Currency must be a three-letter code such as EUR</source>
        <translation>La devise doit être un code de trois lettres, par exemple EUR</translation>
    </message>
</context>
</TS>
