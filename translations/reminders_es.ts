<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TReminderDone</name>
    <message>
        <source>This Reminder does not repeat. Delete it now that it is done?</source>
        <translation>Este recordatorio no se repite. ¿Eliminarlo ahora que está hecho?</translation>
    </message>
</context>
<context>
    <name>TReminderDue</name>
    <message>
        <source>%1 day</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>vence hoy</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>con %1 de retraso</translation>
    </message>
    <message>
        <source>overdue by %1 and %2</source>
        <translation>con %1 y %2 de retraso</translation>
    </message>
    <message>
        <source>coming in %1</source>
        <translation>dentro de %1</translation>
    </message>
    <message>
        <source>coming in %1 or %2</source>
        <translation>dentro de %1 o %2</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 mes</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>cada %1</translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>cada %1 o %2</translation>
    </message>
    <message>
        <source>Enter the day it was done</source>
        <translation>Introduzca el día en que se hizo</translation>
    </message>
    <message>
        <source>The next date would fall after 12/31/3999</source>
        <translation>La próxima fecha sería posterior al 31/12/3999</translation>
    </message>
    <message>
        <source>The next reading would be beyond 10,000,000</source>
        <translation>La próxima lectura superaría 10.000.000</translation>
    </message>
</context>
<context>
    <name>TReminderList</name>
    <message>
        <source>Odometer</source>
        <translation>Cuentakilómetros</translation>
    </message>
    <message>
        <source>%1	Date	%2	Reminder</source>
        <translation>%1	Fecha	%2	Recordatorio</translation>
    </message>
    <message>
        <source>Model	Date	Mileage	Reminder</source>
        <translation>Modelo	Fecha	Cuentakilómetros	Recordatorio</translation>
    </message>
</context>
<context>
    <name>TdlgDoneReminder</name>
    <message>
        <source>Reminder Done</source>
        <translation>Recordatorio hecho</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The day it was done</source>
        <translation>El día en que se hizo</translation>
    </message>
    <message>
        <source>Done &amp;On</source>
        <translation>&amp;Hecho el</translation>
    </message>
    <message>
        <source>The odometer reading when it was done</source>
        <translation>La lectura del cuentakilómetros cuando se hizo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Store the next date and reading</source>
        <translation>Guardar la próxima fecha y lectura</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Leave the Reminder as it is</source>
        <translation>Dejar el recordatorio como está</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>a los %1</translation>
    </message>
    <message>
        <source>Next due </source>
        <translation>Próximo vencimiento </translation>
    </message>
    <message>
        <source>Next due %1</source>
        <translation>Próximo vencimiento: %1</translation>
    </message>
    <message>
        <source>Next due %1 or %2</source>
        <translation>Próximo vencimiento: %1 o %2</translation>
    </message>
</context>
<context>
    <name>TdlgEditReminders</name>
    <message>
        <source>You must select a Vehicle</source>
        <translation>Debe seleccionar un vehículo</translation>
    </message>
    <message>
        <source>%1 must be between 0 and 2,147,483,647</source>
        <translation>%1 debe estar entre 0 y 2.147.483.647</translation>
    </message>
    <message>
        <source>A Reminder that does not repeat is due by date or by %1, not both</source>
        <translation>Un recordatorio que no se repite vence por fecha o por %1, no por ambos</translation>
    </message>
    <message>
        <source>Add/Edit Reminder</source>
        <translation>Añadir/editar recordatorio</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Seleccione el vehículo que desee</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Seleccionar vehículo</translation>
    </message>
    <message>
        <source>Select/Enter Date </source>
        <translation>Seleccionar/introducir fecha </translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Vence el</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Enter Lead Time of Reminder Lead Time in Days</source>
        <translation>Lectura del cuentakilómetros a la que vence el recordatorio</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Cuentakilómetros</translation>
    </message>
    <message>
        <source>Months until it is due again after it is done (0: no repeat)</source>
        <translation>Meses hasta que vuelva a vencer tras hacerlo (0: no se repite)</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>Distance until it is due again after it is done (0: no repeat)</source>
        <translation>Distancia hasta que vuelva a vencer tras hacerlo (0: no se repite)</translation>
    </message>
    <message>
        <source>&amp;Repeat Every</source>
        <translation>&amp;Repetir cada</translation>
    </message>
    <message>
        <source>Days before its date to show it (0: on the day)</source>
        <translation>Días antes de la fecha para mostrarlo (0: el mismo día)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Distance before its reading to show it (0: when reached)</source>
        <translation>Distancia antes de la lectura para mostrarlo (0: al alcanzarla)</translation>
    </message>
    <message>
        <source>Show &amp;Ahead</source>
        <translation>Mostrar an&amp;tes</translation>
    </message>
    <message>
        <source>Enter the Reminder</source>
        <translation>Introduzca el recordatorio</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save Reminder</source>
        <translation>Guardar recordatorio</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel Changes</source>
        <translation>Cancelar los cambios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
<context>
    <name>TfmReminders</name>
    <message>
        <source>Are you sure you want to delete this Reminder?</source>
        <translation>¿Seguro que desea eliminar este recordatorio?</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>due</source>
        <translation>vencido</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Select Reminder to Edit</source>
        <translation>Seleccione el recordatorio que editar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Editar recordatorio</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Eliminar recordatorio</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Mark Reminder Done</source>
        <translation>Marcar el recordatorio como hecho</translation>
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
        <source>expected around %1</source>
        <translation>previsto hacia el %1</translation>
    </message>
</context>
<context>
    <name>TfmShowReminder</name>
    <message>
        <source>Reminders for Today</source>
        <translation>Recordatorios de hoy</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Mark the selected Reminder done</source>
        <translation>Marcar como hecho el recordatorio seleccionado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
</context>
</TS>
