<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TLabelCombo</name>
    <message>
        <source>Add New %1 &quot;%2&quot;</source>
        <translation>Aggiungere «%2» all&apos;elenco %1?</translation>
    </message>
</context>
<context>
    <name>TLabelKind</name>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Conducente</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Acquistato da</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessorio</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Compagnia assicurativa</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Distributore</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Meccanico</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Voce di manutenzione</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Tipo di carburante</translation>
    </message>
</context>
<context>
    <name>TUnitFields</name>
    <message>
        <source>System currency</source>
        <translation>Valuta di sistema</translation>
    </message>
    <message>
        <source>The Currency must be a three-letter code such as EUR</source>
        <translation>La valuta deve essere un codice di tre lettere, come EUR</translation>
    </message>
</context>
</TS>
