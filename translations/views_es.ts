<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TLabelCombo</name>
    <message>
        <source>Add New %1 &quot;%2&quot;</source>
        <translation>¿Añadir «%2» a la lista %1?</translation>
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
        <translation>Año</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Comprado a</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accesorio</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Aseguradora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Gasolinera</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mecánico</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Elemento de mantenimiento</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Tipo de combustible</translation>
    </message>
</context>
<context>
    <name>TUnitFields</name>
    <message>
        <source>System currency</source>
        <translation>Moneda del sistema</translation>
    </message>
    <message>
        <source>The Currency must be a three-letter code such as EUR</source>
        <translation>La moneda debe ser un código de tres letras, como EUR</translation>
    </message>
</context>
</TS>
