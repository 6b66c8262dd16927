<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TLabelCombo</name>
    <message>
        <source>Add New %1 &quot;%2&quot;</source>
        <translation>Adicionar “%2” à lista %1?</translation>
    </message>
</context>
<context>
    <name>TLabelKind</name>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Motorista</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Comprado de</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Acessório</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Corretor</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Seguradora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mecânico</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Item de manutenção</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Tipo de combustível</translation>
    </message>
</context>
<context>
    <name>TUnitFields</name>
    <message>
        <source>System currency</source>
        <translation>Moeda do sistema</translation>
    </message>
    <message>
        <source>The Currency must be a three-letter code such as EUR</source>
        <translation>A moeda deve ser um código de três letras, como EUR</translation>
    </message>
</context>
</TS>
