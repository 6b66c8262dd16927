<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TLabelCombo</name>
    <message>
        <source>Add New %1 &quot;%2&quot;</source>
        <translation>„%2“ zur Liste %1 hinzufügen?</translation>
    </message>
</context>
<context>
    <name>TLabelKind</name>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Gekauft bei</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Zubehörteil</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Vertreter</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Versicherer</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Tankstelle</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mechaniker</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Wartungsposition</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Kraftstoffsorte</translation>
    </message>
</context>
<context>
    <name>TUnitFields</name>
    <message>
        <source>System currency</source>
        <translation>Systemwährung</translation>
    </message>
    <message>
        <source>The Currency must be a three-letter code such as EUR</source>
        <translation>Die Währung muss ein dreibuchstabiger Code wie EUR sein</translation>
    </message>
</context>
</TS>
