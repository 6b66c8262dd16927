<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TLabelCombo</name>
    <message>
        <source>Add New %1 &quot;%2&quot;</source>
        <translation>‘%2’ toevoegen aan de lijst %1?</translation>
    </message>
</context>
<context>
    <name>TLabelKind</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Bouwjaar</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Bestuurder</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Gekocht bij</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincie</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessoire</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Tussenpersoon</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Verzekeraar</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Tankstation</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Monteur</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Onderhoudspunt</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Brandstofsoort</translation>
    </message>
</context>
<context>
    <name>TUnitFields</name>
    <message>
        <source>System currency</source>
        <translation>Systeemvaluta</translation>
    </message>
    <message>
        <source>The Currency must be a three-letter code such as EUR</source>
        <translation>De valuta moet een code van drie letters zijn, zoals EUR</translation>
    </message>
</context>
</TS>
