<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TfmEditLabels</name>
    <message>
        <source>Model is being used in a Saved Vehicle</source>
        <translation>El modelo se usa en un vehículo guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Model?</source>
        <translation>¿Seguro que desea eliminar este modelo?</translation>
    </message>
    <message>
        <source>Make is being used in a Saved Vehicle</source>
        <translation>La marca se usa en un vehículo guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Make?</source>
        <translation>¿Seguro que desea eliminar esta marca?</translation>
    </message>
    <message>
        <source>Year is being used in a saved Vehicle</source>
        <translation>El año se usa en un vehículo guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Year?</source>
        <translation>¿Seguro que desea eliminar este año?</translation>
    </message>
    <message>
        <source>Driver is a primary driver in a saved Vehicle</source>
        <translation>El conductor es el conductor principal de un vehículo guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Driver?</source>
        <translation>¿Seguro que desea eliminar este conductor?</translation>
    </message>
    <message>
        <source>You have purchased a vehicle from this Business/Person</source>
        <translation>Ha comprado un vehículo a esta empresa o persona</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Business/Person?</source>
        <translation>¿Seguro que desea eliminar esta empresa o persona?</translation>
    </message>
    <message>
        <source>State is being used in a Purchase Record</source>
        <translation>La provincia se usa en unos datos de compra</translation>
    </message>
    <message>
        <source>This State is being used in an Insurance Purchase</source>
        <translation>Esta provincia se usa en un seguro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this State?</source>
        <translation>¿Seguro que desea eliminar esta provincia?</translation>
    </message>
    <message>
        <source>Accessory is being used in a Saved Vehicle</source>
        <translation>El accesorio se usa en un vehículo guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Accessory?</source>
        <translation>¿Seguro que desea eliminar este accesorio?</translation>
    </message>
    <message>
        <source>Agent is being used in a Saved Insurance Purchase</source>
        <translation>El agente se usa en un seguro guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Agent?</source>
        <translation>¿Seguro que desea eliminar este agente?</translation>
    </message>
    <message>
        <source>Carrier is being used in a Saved Insurance Purchase</source>
        <translation>La aseguradora se usa en un seguro guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Carrier?</source>
        <translation>¿Seguro que desea eliminar esta aseguradora?</translation>
    </message>
    <message>
        <source>Station is being used in a Saved Service Record</source>
        <translation>La gasolinera se usa en un mantenimiento guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Station?</source>
        <translation>¿Seguro que desea eliminar esta gasolinera?</translation>
    </message>
    <message>
        <source>Technician is being used in a Saved Service Record</source>
        <translation>El mecánico se usa en un mantenimiento guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Technician?</source>
        <translation>¿Seguro que desea eliminar este mecánico?</translation>
    </message>
    <message>
        <source>Item is being used in a Saved Service Record</source>
        <translation>El elemento se usa en un mantenimiento guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Item?</source>
        <translation>¿Seguro que desea eliminar este elemento?</translation>
    </message>
    <message>
        <source>Fuel Grade is being used in a Saved Fuel Purchase</source>
        <translation>El tipo de combustible se usa en un repostaje guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Fuel Grade?</source>
        <translation>¿Seguro que desea eliminar este tipo de combustible?</translation>
    </message>
    <message>
        <source>Edit Labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Click on Inventory to Edit Definitions</source>
        <translation>Haga clic en una entrada para editarla</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Item Not Found</source>
        <translation>Entrada no encontrada</translation>
    </message>
    <message>
        <source>You must enter a label name</source>
        <translation>Debe escribir un nombre de etiqueta</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; already exists. Merge &quot;%3&quot; into it? Every record that uses &quot;%3&quot; will then use &quot;%2&quot;, and &quot;%3&quot; is deleted.</source>
        <translation>%1 «%2» ya existe. ¿Combinar «%3» con esa etiqueta? Todos los registros que usan «%3» pasarán a usar «%2», y «%3» se eliminará.</translation>
    </message>
</context>
</TS>
