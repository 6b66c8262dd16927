<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FuelHistory</name>
    <message>
        <source>The odometer reading %1 is below the reading %2 of the fill-up before it, of %3: the odometer cannot go back.</source>
        <translation>La lectura del cuentakilómetros %1 es inferior a la lectura %2 del repostaje anterior, del %3: el cuentakilómetros no puede retroceder.</translation>
    </message>
    <message>
        <source>The odometer reading %1 is above the reading %2 of the fill-up after it, of %3: the odometer cannot go back.</source>
        <translation>La lectura del cuentakilómetros %1 es superior a la lectura %2 del repostaje siguiente, del %3: el cuentakilómetros no puede retroceder.</translation>
    </message>
</context>
<context>
    <name>LabelKinds</name>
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
    <name>RecordChecks</name>
    <message>
        <source>You must enter a valid date</source>
        <translation>Debe introducir una fecha válida</translation>
    </message>
    <message>
        <source>The Odometer reading can not be negative</source>
        <translation>La lectura del cuentakilómetros no puede ser negativa</translation>
    </message>
    <message>
        <source>The Odometer reading can not be above %1</source>
        <translation>La lectura del cuentakilómetros no puede superar %1</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Make</source>
        <translation>Debe introducir la marca del vehículo</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Model</source>
        <translation>Debe introducir el modelo del vehículo</translation>
    </message>
    <message>
        <source>You must enter a the Year of the Vehicle</source>
        <translation>Debe introducir el año del vehículo</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>La tasa de matriculación no puede ser negativa</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before must be between 0 and 100 %</source>
        <translation>La carga de la batería antes debe estar entre 0 y 100 %</translation>
    </message>
    <message>
        <source>The battery&apos;s charge after must be between 0 and 100 %</source>
        <translation>La carga de la batería después debe estar entre 0 y 100 %</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before can not be above its charge after</source>
        <translation>La carga de la batería antes no puede superar su carga después</translation>
    </message>
    <message>
        <source>You must enter the Number of %1</source>
        <translation>Debe introducir la cantidad en %1</translation>
    </message>
    <message>
        <source>You must enter a Dollar Amount</source>
        <translation>Debe introducir un importe en dólares</translation>
    </message>
    <message>
        <source>You must enter an Amount</source>
        <translation>Debe introducir un importe</translation>
    </message>
    <message>
        <source>The Number of %1 can not be negative</source>
        <translation>La cantidad en %1 no puede ser negativa</translation>
    </message>
    <message>
        <source>The Dollar Amount can not be negative</source>
        <translation>El importe en dólares no puede ser negativo</translation>
    </message>
    <message>
        <source>The Amount can not be negative</source>
        <translation>El importe no puede ser negativo</translation>
    </message>
    <message>
        <source>The Number of %1 can not be above %2</source>
        <translation>La cantidad en %1 no puede superar %2</translation>
    </message>
    <message>
        <source>The Cost can not be negative</source>
        <translation>El coste no puede ser negativo</translation>
    </message>
    <message>
        <source>The Price can not be negative</source>
        <translation>El precio no puede ser negativo</translation>
    </message>
    <message>
        <source>The Tax can not be negative</source>
        <translation>El impuesto no puede ser negativo</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>La lectura del recordatorio debe estar entre 0 y 2.147.483.647</translation>
    </message>
    <message>
        <source>The months until it is due again must be between 0 and 999</source>
        <translation>Los meses hasta el próximo vencimiento deben estar entre 0 y 999</translation>
    </message>
    <message>
        <source>The distance until it is due again must be between 0 and 9,999,999</source>
        <translation>La distancia hasta el próximo vencimiento debe estar entre 0 y 9.999.999</translation>
    </message>
    <message>
        <source>The lead days must be between 0 and 9,999</source>
        <translation>Los días de antelación deben estar entre 0 y 9.999</translation>
    </message>
    <message>
        <source>The lead distance must be between 0 and 9,999,999</source>
        <translation>La distancia de antelación debe estar entre 0 y 9.999.999</translation>
    </message>
    <message>
        <source>9,999,999,999.9</source>
        <translation>9.999.999.999,9</translation>
    </message>
    <message>
        <source>9,999,999.99</source>
        <translation>9.999.999,99</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>No se puede escribir el archivo de configuración %1</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>No se puede crear la carpeta de datos %1: %2</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>ya existe</translation>
    </message>
    <message>
        <source>The record could not be saved: it is no longer in the table (it may have been deleted). Nothing was stored.</source>
        <translation>No se pudo guardar el registro: ya no está en la tabla (puede que se haya eliminado). No se guardó nada.</translation>
    </message>
    <message>
        <source>Unable to find Label Record. Contact Support</source>
        <translation>No se encuentra el registro de la etiqueta. Póngase en contacto con el soporte</translation>
    </message>
    <message>
        <source>The changes could not be saved: %1. None of them was kept; the records are as they were before.</source>
        <translation>No se pudieron guardar los cambios: %1. No se conservó ninguno; los registros están como antes.</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist</source>
        <translation>La carpeta de datos %1 no existe</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galones</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Milla</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Galón</translation>
    </message>
    <message>
        <source>Gals.</source>
        <translation>Gal.</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>Kilometre</source>
        <translation>Kilómetro</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Gasolina</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diésel</translation>
    </message>
    <message>
        <source>LPG</source>
        <translation>GLP</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>GNC</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Hidrógeno</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Electricidad</translation>
    </message>
    <message>
        <source>kilometre</source>
        <translation>kilómetro</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>kilómetros</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milla</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>millas</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the quantities of two tanks</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Cuentakilómetros (km)</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Cuentamillas</translation>
    </message>
    <message>
        <source>The vehicle to convert is no longer stored</source>
        <translation>El vehículo que se va a convertir ya no está guardado</translation>
    </message>
    <message>
        <source>US Gallons</source>
        <translation>Galones EE. UU.</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>galones EE. UU.</translation>
    </message>
    <message>
        <source>Imperial Gallons</source>
        <translation>Galones imperiales</translation>
    </message>
    <message>
        <source>Imperial Gallon</source>
        <translation>Galón imperial</translation>
    </message>
    <message>
        <source>Imp. Gals.</source>
        <translation>Gal. imp.</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>galones imperiales</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Litro</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogramos</translation>
    </message>
    <message>
        <source>Kilowatt-hours</source>
        <translation>Kilovatios hora</translation>
    </message>
    <message>
        <source>kilowatt-hours</source>
        <translation>kilovatios hora</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Millas por galón</translation>
    </message>
    <message>
        <source>Miles per US Gallon</source>
        <translation>Millas por galón EE. UU.</translation>
    </message>
    <message>
        <source>Miles Per Imperial Gallon</source>
        <translation>Millas por galón imperial</translation>
    </message>
    <message>
        <source>Miles per Imperial Gallon</source>
        <translation>Millas por galón imperial</translation>
    </message>
    <message>
        <source>Miles Per kWh</source>
        <translation>Millas por kWh</translation>
    </message>
    <message>
        <source>Miles per kWh</source>
        <translation>Millas por kWh</translation>
    </message>
</context>
</TS>
