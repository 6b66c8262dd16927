<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TfmAccessories</name>
    <message>
        <source>Accessories</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <source>Select an Accessory from the list or enter a new one</source>
        <translation>Elija un accesorio de la lista o escriba uno nuevo</translation>
    </message>
    <message>
        <source>Enter the cost of the Accessory</source>
        <translation>Introduzca el coste del accesorio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add the Accessory to the list</source>
        <translation>Añadir el accesorio a la lista</translation>
    </message>
    <message>
        <source>Click on the Accessory that you would like to edit or remove</source>
        <translation>Haga clic en el accesorio que desea editar o quitar</translation>
    </message>
    <message>
        <source>Accessory	Price</source>
        <translation>Accesorio	Precio</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit the Selected Accessory in the list</source>
        <translation>Editar el accesorio elegido de la lista</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the Selected Accessory from the list</source>
        <translation>Quitar el accesorio elegido de la lista</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Save the changes made to Accessories</source>
        <translation>Guardar los cambios de los accesorios</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel Changes made to Accessories</source>
        <translation>Cancelar los cambios de los accesorios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accesorio</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
</context>
<context>
    <name>TfmFuel</name>
    <message>
        <source>Fuel Purchase</source>
        <translation>Repostaje</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Haga clic en el vehículo con el que desea trabajar</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Elija otra forma de ver la lista de vehículos</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Fuel Purchase of %1 for %2?</source>
        <translation>¿Seguro que desea eliminar el repostaje del %1 por %2?</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Coste/%1</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galones</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Gasolinera</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Elija una fecha con el botón, o escriba &quot;/&quot; y pulse Intro para la fecha de hoy</translation>
    </message>
    <message>
        <source>Odom. Last Fill</source>
        <translation>Odóm. repostaje ant.</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill</source>
        <translation>Es la lectura del cuentakilómetros de su repostaje anterior</translation>
    </message>
    <message>
        <source>Odom. This Fill</source>
        <translation>Odóm. este repostaje</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill</source>
        <translation>Introduzca la lectura del cuentakilómetros de este repostaje</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Elija la gasolinera o escriba el nombre de una nueva</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in Gallons</source>
        <translation>Introduzca la cantidad de combustible comprada en galones</translation>
    </message>
    <message>
        <source>Dollar Amount</source>
        <translation>Importe (dólares)</translation>
    </message>
    <message>
        <source>Enter the dollar amount of this fuel purchase</source>
        <translation>Introduzca el importe de este repostaje en dólares</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Enter notes for this fuel purchase</source>
        <translation>Escriba notas sobre este repostaje</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Repostaje parcial</translation>
    </message>
    <message>
        <source>Check when the tank was not filled up: the economy waits for the next full fill-up</source>
        <translation>Márquelo si el depósito no se llenó: el consumo espera al próximo repostaje completo</translation>
    </message>
    <message>
        <source>Missed a fill-up before this one</source>
        <translation>Repostaje omitido antes de este</translation>
    </message>
    <message>
        <source>Check when a fill-up before this one was not recorded: the economy starts again from this one</source>
        <translation>Márquelo si un repostaje anterior no se registró: el consumo empieza de nuevo en este</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Select the vehicle&apos;s tank that this purchase filled</source>
        <translation>Elija el depósito del vehículo que se llenó en este repostaje</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Tipo de combustible</translation>
    </message>
    <message>
        <source>Select the grade of the fuel (&quot;Super 95&quot;, &quot;E10&quot;) or enter a new one by typing its name</source>
        <translation>Elija el tipo de combustible (&quot;Sin plomo 95&quot;, &quot;E10&quot;) o escriba el nombre de uno nuevo</translation>
    </message>
    <message>
        <source>Charge Before %</source>
        <translation>Carga antes %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent before charging, if you know it</source>
        <translation>Introduzca la carga de la batería en porcentaje antes de la recarga, si la conoce</translation>
    </message>
    <message>
        <source>Charge After %</source>
        <translation>Carga después %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent after charging, if you know it</source>
        <translation>Introduzca la carga de la batería en porcentaje después de la recarga, si la conoce</translation>
    </message>
    <message>
        <source>This Fill-up</source>
        <translation>Este repostaje</translation>
    </message>
    <message>
        <source>Add a new Fuel Purchase</source>
        <translation>Añadir un repostaje nuevo</translation>
    </message>
    <message>
        <source>Save changes to the current Fuel Purchase</source>
        <translation>Guardar los cambios de este repostaje</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Deshacer los cambios</translation>
    </message>
    <message>
        <source>Delete this Fuel Purchase</source>
        <translation>Eliminar este repostaje</translation>
    </message>
    <message>
        <source>Help for Fuel Purchases</source>
        <translation>Ayuda sobre repostajes</translation>
    </message>
    <message>
        <source>Past Purchases</source>
        <translation>Repostajes anteriores</translation>
    </message>
    <message>
        <source>Click on the Fuel Purchase that you want to Edit/View</source>
        <translation>Haga clic en el repostaje que desea ver o editar</translation>
    </message>
    <message>
        <source>Select a different way to view your fuel purchases</source>
        <translation>Elija otra forma de ver sus repostajes</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill, in %1</source>
        <translation>Es la lectura del cuentakilómetros de su repostaje anterior, en %1</translation>
    </message>
    <message>
        <source>%1. The first fill-up of a vehicle starts from its own reading</source>
        <translation>%1. El primer repostaje de un vehículo parte de su propia lectura</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Importe (%1)</translation>
    </message>
    <message>
        <source>Enter the energy charged in %1</source>
        <translation>Introduzca la energía cargada en %1</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in %1</source>
        <translation>Introduzca la cantidad de combustible comprada en %1</translation>
    </message>
    <message>
        <source>Enter the amount in %1 of this fuel purchase</source>
        <translation>Introduzca el importe de este repostaje en %1</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill, in %1</source>
        <translation>Introduzca la lectura del cuentakilómetros de este repostaje, en %1</translation>
    </message>
    <message>
        <source>Not charged to full</source>
        <translation>Recarga incompleta</translation>
    </message>
    <message>
        <source>Check when the battery was not charged to full: the economy waits for the next full charge, or takes the charge before and after</source>
        <translation>Márquelo si la batería no se cargó del todo: el consumo espera a la próxima recarga completa, o toma la carga antes y después</translation>
    </message>
    <message>
        <source>Missed a charge before this one</source>
        <translation>Recarga omitida antes de esta</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill. Save anyway?</source>
        <translation>&quot;Odóm. este repostaje&quot; es menor que &quot;Odóm. repostaje ant.&quot;. ¿Guardar de todos modos?</translation>
    </message>
</context>
<context>
    <name>TfmInsurance</name>
    <message>
        <source>Insurance Information</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Haga clic en el vehículo con el que desea trabajar</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Elija otra forma de ver la lista de vehículos</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Select your Insurance Agent or add a new one</source>
        <translation>Elija su agente de seguros o añada uno nuevo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Enter the Address of your Agent</source>
        <translation>Introduzca la dirección de su agente</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Enter the Agent&apos;s City</source>
        <translation>Introduzca la ciudad del agente</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>State where your Agent lives</source>
        <translation>Provincia de su agente</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Introduzca el código postal</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Enter the telephone number of your Agent</source>
        <translation>Introduzca el número de teléfono de su agente</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Enter the fax number of your Agent</source>
        <translation>Introduzca el número de fax de su agente</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Enter the email address of your Agent</source>
        <translation>Introduzca el correo electrónico de su agente</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Enter the web page address of your Agent</source>
        <translation>Introduzca la dirección web de su agente</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Aseguradora</translation>
    </message>
    <message>
        <source>Select your Insurance Carrier or enter a new one</source>
        <translation>Elija su aseguradora o escriba una nueva</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Enter any notes regarding your Insurance</source>
        <translation>Escriba notas sobre su seguro</translation>
    </message>
    <message>
        <source>Save the changes to the current Insurance record</source>
        <translation>Guardar los cambios del seguro</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Deshacer los cambios</translation>
    </message>
    <message>
        <source>Help for Insurance </source>
        <translation>Ayuda sobre el seguro</translation>
    </message>
</context>
<context>
    <name>TfmPurchase</name>
    <message>
        <source>Purchase Information</source>
        <translation>Datos de compra</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Elija el vehículo con el que desea trabajar</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Elija otra forma de ver la lista de sus vehículos</translation>
    </message>
    <message>
        <source>Pur.From</source>
        <translation>Comprado a</translation>
    </message>
    <message>
        <source>Select whom you purchased the Vehicle from or enter a new name</source>
        <translation>Elija a quién compró el vehículo o escriba un nombre nuevo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Enter the Address</source>
        <translation>Introduzca la dirección</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Enter the City</source>
        <translation>Introduzca la ciudad</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Select the State</source>
        <translation>Elija la provincia</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Introduzca el código postal</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Enter the Telephone Number</source>
        <translation>Introduzca el número de teléfono</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Fecha compra</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Enter the Total Price</source>
        <translation>Introduzca el precio total</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Enter the Tax</source>
        <translation>Introduzca el impuesto</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <source>Click to add Accessories</source>
        <translation>Haga clic para añadir accesorios</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>Enter the Sales Person</source>
        <translation>Introduzca el vendedor</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s email address</source>
        <translation>Introduzca el correo electrónico del vendedor</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s web site address</source>
        <translation>Introduzca la dirección web del vendedor</translation>
    </message>
    <message>
        <source>Notes / Warrenty</source>
        <translation>Notas / Garantía</translation>
    </message>
    <message>
        <source>Enter notes and warranty</source>
        <translation>Escriba las notas y la garantía</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar los cambios</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Deshacer los cambios</translation>
    </message>
    <message>
        <source>Help for Purchase Information</source>
        <translation>Ayuda sobre los datos de compra</translation>
    </message>
</context>
<context>
    <name>TfmRecordWindow</name>
    <message>
        <source>Fuel Record Not Found</source>
        <translation>No se encuentra el repostaje</translation>
    </message>
    <message>
        <source>Unable to Delete Fuel Purchase. Contact Support</source>
        <translation>No se puede eliminar el repostaje. Póngase en contacto con el soporte</translation>
    </message>
    <message>
        <source>View By</source>
        <translation>Ver por</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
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
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <source>Service Record Not Found</source>
        <translation>No se encuentra el mantenimiento</translation>
    </message>
    <message>
        <source>Unable to Delete Service Record. Contact Support</source>
        <translation>No se puede eliminar el mantenimiento. Póngase en contacto con el soporte</translation>
    </message>
</context>
<context>
    <name>TfmService</name>
    <message>
        <source>Service Record</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Click on the Vehicle that you would like to Add or Edit a Service Purchase to</source>
        <translation>Haga clic en el vehículo cuyo mantenimiento desea añadir o editar</translation>
    </message>
    <message>
        <source>Select a different way to View your list of Vehicles</source>
        <translation>Elija otra forma de ver su lista de vehículos</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1?</source>
        <translation>¿Seguro que desea eliminar el mantenimiento del %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1 for &quot;%2&quot;?</source>
        <translation>¿Seguro que desea eliminar el mantenimiento del %1 de &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Elija una fecha con el botón, o escriba &quot;/&quot; y pulse Intro para la fecha de hoy</translation>
    </message>
    <message>
        <source>Odom</source>
        <translation>Odómetro</translation>
    </message>
    <message>
        <source>Enter the Odometer reading in miles at the time of this Service</source>
        <translation>Introduzca la lectura del cuentakilómetros en el momento de este mantenimiento</translation>
    </message>
    <message>
        <source>Inv.#</source>
        <translation>N.º factura</translation>
    </message>
    <message>
        <source>Enter the Invoice number from the Service</source>
        <translation>Introduzca el número de la factura del mantenimiento</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Select a Service Item from the list or add a new one by simply typing it&apos;s name</source>
        <translation>Elija un concepto de mantenimiento de la lista o añada uno nuevo escribiendo su nombre</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Elija el taller donde se hizo el mantenimiento o escriba el nombre de uno nuevo</translation>
    </message>
    <message>
        <source>Tech.</source>
        <translation>Mecánico</translation>
    </message>
    <message>
        <source>Select the Technician who did the work or enter a new Technician by entering in the name</source>
        <translation>Elija el mecánico que hizo el trabajo o escriba el nombre de uno nuevo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Enter the cost of the Service</source>
        <translation>Introduzca el coste del mantenimiento</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Enter as many details of the service that you desire</source>
        <translation>Escriba todos los detalles del mantenimiento que desee</translation>
    </message>
    <message>
        <source>Add a New Service</source>
        <translation>Añadir un mantenimiento nuevo</translation>
    </message>
    <message>
        <source>Saves the current Service</source>
        <translation>Guarda el mantenimiento actual</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Deshacer los cambios</translation>
    </message>
    <message>
        <source>Delete this Service </source>
        <translation>Eliminar este mantenimiento</translation>
    </message>
    <message>
        <source>Help for Service </source>
        <translation>Ayuda sobre el mantenimiento</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Click on the Service Record that you would like to Edit or View</source>
        <translation>Haga clic en el mantenimiento que desea ver o editar</translation>
    </message>
    <message>
        <source>Select a different way to to View the Service Records</source>
        <translation>Elija otra forma de ver los mantenimientos</translation>
    </message>
</context>
<context>
    <name>TfmVehicleInfo</name>
    <message>
        <source>Add/Edit Vehicle</source>
        <translation>Añadir/editar vehículo</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Elija el vehículo con el que desea trabajar</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Elija otra forma de ver la lista de sus vehículos</translation>
    </message>
    <message>
        <source>1 fill-up</source>
        <translation>1 repostaje</translation>
    </message>
    <message>
        <source>%1 fill-ups</source>
        <translation>%1 repostajes</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Give your Vehicle a name</source>
        <translation>Dé un nombre a su vehículo</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Select the make of the Vehicle or enter a new make by typing in the name</source>
        <translation>Elija la marca del vehículo o escriba el nombre de una nueva</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Select the model of the Vehicle or enter a new model by typing in the name</source>
        <translation>Elija el modelo del vehículo o escriba el nombre de uno nuevo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Select the Year of the Vehicle</source>
        <translation>Elija el año del vehículo</translation>
    </message>
    <message>
        <source>ID #</source>
        <translation>N.º bastidor</translation>
    </message>
    <message>
        <source>Enter the Vehicle ID</source>
        <translation>Introduzca el número de bastidor del vehículo</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Enter the License Number of the Vehicle</source>
        <translation>Introduzca la matrícula del vehículo</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Fecha matric.</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Elija una fecha con el botón, o escriba &quot;/&quot; y pulse Intro para la fecha de hoy</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Select the unit the odometer of the Vehicle counts in</source>
        <translation>Elija la unidad en que cuenta el cuentakilómetros del vehículo</translation>
    </message>
    <message>
        <source>Fuel Volume</source>
        <translation>Volumen de combustible</translation>
    </message>
    <message>
        <source>Select the unit the fuel of the Vehicle is bought in</source>
        <translation>Elija la unidad en que se compra el combustible del vehículo</translation>
    </message>
    <message>
        <source>Economy Shown As</source>
        <translation>Consumo en</translation>
    </message>
    <message>
        <source>Select how the fuel economy of the Vehicle is shown</source>
        <translation>Elija cómo se muestra el consumo del vehículo</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Select the currency of the Vehicle&apos;s costs or type its three-letter code (EUR)</source>
        <translation>Elija la moneda de los costes del vehículo o escriba su código de tres letras (EUR)</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Tasa matric.</translation>
    </message>
    <message>
        <source>Enter the Registration Fee</source>
        <translation>Introduzca la tasa de matriculación</translation>
    </message>
    <message>
        <source>Primary Driver</source>
        <translation>Conductor principal</translation>
    </message>
    <message>
        <source>Select the Primary Driver or enter a new name </source>
        <translation>Elija el conductor principal o escriba un nombre nuevo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Enter any notes concerning this Vehicle</source>
        <translation>Escriba notas sobre este vehículo</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Select what the Vehicle runs on: the fuel volume and economy follow</source>
        <translation>Elija con qué funciona el vehículo: el volumen de combustible y el consumo lo siguen</translation>
    </message>
    <message>
        <source>Battery (kWh)</source>
        <translation>Batería (kWh)</translation>
    </message>
    <message>
        <source>Enter the capacity of the battery, so that a partial charge is counted from the charge before and after it</source>
        <translation>Introduzca la capacidad de la batería, para que una recarga parcial se calcule con la carga antes y después</translation>
    </message>
    <message>
        <source>Second tan&amp;k</source>
        <translation>Segundo de&amp;pósito</translation>
    </message>
    <message>
        <source>Check when the Vehicle has a second tank, such as LPG beside petrol or the battery of a plug-in hybrid</source>
        <translation>Márquelo si el vehículo tiene un segundo depósito, como GLP además de gasolina o la batería de un híbrido enchufable</translation>
    </message>
    <message>
        <source>Tank 2 Energy</source>
        <translation>Energía depósito 2</translation>
    </message>
    <message>
        <source>Select what the second tank holds: its units follow</source>
        <translation>Elija qué contiene el segundo depósito: sus unidades lo siguen</translation>
    </message>
    <message>
        <source>Tank 2 Quantity</source>
        <translation>Cantidad depósito 2</translation>
    </message>
    <message>
        <source>Select the unit the second tank&apos;s fill-ups are counted in</source>
        <translation>Elija la unidad en que se cuentan los repostajes del segundo depósito</translation>
    </message>
    <message>
        <source>Tank 2 Economy</source>
        <translation>Consumo depósito 2</translation>
    </message>
    <message>
        <source>Select how the economy of the second tank is shown</source>
        <translation>Elija cómo se muestra el consumo del segundo depósito</translation>
    </message>
    <message>
        <source>Add a new Vehicle</source>
        <translation>Añadir un vehículo nuevo</translation>
    </message>
    <message>
        <source>Save current changes</source>
        <translation>Guardar los cambios actuales</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Deshacer los cambios</translation>
    </message>
    <message>
        <source>Delete the Vehicle</source>
        <translation>Eliminar el vehículo</translation>
    </message>
    <message>
        <source>Help for Vehicles</source>
        <translation>Ayuda sobre vehículos</translation>
    </message>
    <message>
        <source>Vehicle Information Not Found</source>
        <translation>No se encuentran los datos del vehículo</translation>
    </message>
    <message>
        <source>Vehicle Record not found. Contact Support</source>
        <translation>No se encuentra el vehículo. Póngase en contacto con el soporte</translation>
    </message>
    <message>
        <source>The second tank has %1, which would be counted as the first tank&apos;s without it. Move them to the first tank or delete them in Fuel Purchases before the tank is removed.</source>
        <translation>El segundo depósito tiene %1, que sin él se contarían como del primero. Páselos al primer depósito o elimínelos en Repostajes antes de quitar el depósito.</translation>
    </message>
    <message>
        <source>%1 has %2 counted in %3, which cannot be converted into %4: the figures would be kept as entered and read as %4. Save the change?</source>
        <translation>%1 tiene %2 contados en %3, que no se pueden convertir a %4: las cifras se mantendrían tal como se introdujeron y se leerían como %4. ¿Guardar el cambio?</translation>
    </message>
    <message>
        <source>The second tank</source>
        <translation>El segundo depósito</translation>
    </message>
    <message>
        <source>The first tank</source>
        <translation>El primer depósito</translation>
    </message>
    <message>
        <source>This Vehicle</source>
        <translation>Este vehículo</translation>
    </message>
    <message>
        <source>Change of Energy</source>
        <translation>Cambio de energía</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1 and %2. Convert their figures to %3 and %4, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>Los registros de este vehículo están en %1 y %2. ¿Convertir sus cifras a %3 y %4, o renombrarlas (mantener las cifras, como introducidas en las nuevas unidades)?</translation>
    </message>
    <message>
        <source>%1 (first tank)</source>
        <translation>%1 (primer depósito)</translation>
    </message>
    <message>
        <source>%1 (second tank)</source>
        <translation>%1 (segundo depósito)</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1. Convert their figures to %2, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>Los registros de este vehículo están en %1. ¿Convertir sus cifras a %2, o renombrarlas (mantener las cifras, como introducidas en las nuevas unidades)?</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>&amp;Relabel</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Change of Units</source>
        <translation>Cambio de unidades</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Vehicle &quot;%1&quot; and all its Records?</source>
        <translation>¿Seguro que desea eliminar el vehículo &quot;%1&quot; y todos sus registros?</translation>
    </message>
</context>
<context>
    <name>ownedRecord</name>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Elija una fecha con el botón, o escriba &quot;/&quot; y pulse Intro para la fecha de hoy</translation>
    </message>
</context>
</TS>
