<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TFuelReport</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cost/</source>
        <translation>Coste/</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Gasolinera</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>desde el %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>Partial charge %1 after a missed one: no economy</source>
        <translation>Recarga parcial %1 tras una recarga omitida: sin consumo</translation>
    </message>
    <message>
        <source>Partial charge after a missed one: no economy</source>
        <translation>Recarga parcial tras una recarga omitida: sin consumo</translation>
    </message>
    <message>
        <source>After a missed charge: no economy; charged %1</source>
        <translation>Tras una recarga omitida: sin consumo; cargado %1</translation>
    </message>
    <message>
        <source>After a missed charge: no economy</source>
        <translation>Tras una recarga omitida: sin consumo</translation>
    </message>
    <message>
        <source>Partial charge %1</source>
        <translation>Recarga parcial %1</translation>
    </message>
    <message>
        <source>Partial charge</source>
        <translation>Recarga parcial</translation>
    </message>
    <message>
        <source>Partial charge %1: counted in the next full one</source>
        <translation>Recarga parcial %1: se cuenta en la siguiente recarga completa</translation>
    </message>
    <message>
        <source>Partial charge: counted in the next full one</source>
        <translation>Recarga parcial: se cuenta en la siguiente recarga completa</translation>
    </message>
    <message>
        <source>Charged %1</source>
        <translation>Cargado %1</translation>
    </message>
    <message>
        <source>Partial fill-up after a missed one: no economy</source>
        <translation>Repostaje parcial tras un repostaje omitido: sin consumo</translation>
    </message>
    <message>
        <source>After a missed fill-up: no economy</source>
        <translation>Tras un repostaje omitido: sin consumo</translation>
    </message>
    <message>
        <source>Partial fill-up: counted in the next full one</source>
        <translation>Repostaje parcial: se cuenta en el siguiente repostaje completo</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notas: %1</translation>
    </message>
    <message>
        <source>Ave. %1 per %2:</source>
        <translation>Media %1 por %2:</translation>
    </message>
    <message>
        <source>Ave. %1:</source>
        <translation>Media %1:</translation>
    </message>
    <message>
        <source>lower is better</source>
        <translation>cuanto menor, mejor</translation>
    </message>
    <message>
        <source>complete stretches only</source>
        <translation>solo tramos completos</translation>
    </message>
    <message>
        <source>full-to-full fill-ups only</source>
        <translation>solo de lleno a lleno</translation>
    </message>
    <message>
        <source>Total %1:</source>
        <translation>Total %1:</translation>
    </message>
    <message>
        <source>Total Charging Cost:</source>
        <translation>Coste de recarga:</translation>
    </message>
    <message>
        <source>Total Fuel Cost:</source>
        <translation>Coste combustible:</translation>
    </message>
    <message>
        <source>Ave. Cost per %1:</source>
        <translation>Coste medio/%1:</translation>
    </message>
    <message>
        <source>Tank %1: %2</source>
        <translation>Depósito %1: %2</translation>
    </message>
    <message>
        <source>Both Tanks</source>
        <translation>Ambos depósitos</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Coste total:</translation>
    </message>
    <message>
        <source>Vehicle Fuel Report</source>
        <translation>Informe de combustible del vehículo</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>Fuel Summary</source>
        <translation>Resumen de combustible</translation>
    </message>
</context>
<context>
    <name>TServiceReport</name>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Millaje</translation>
    </message>
    <message>
        <source>Odom. (%1)</source>
        <translation>Odóm. (%1)</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mecánico</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Detalles: %1</translation>
    </message>
    <message>
        <source>Total Repairs: %1</source>
        <translation>Total de reparaciones: %1</translation>
    </message>
    <message>
        <source>Vehicle Service Report</source>
        <translation>Informe de mantenimiento del vehículo</translation>
    </message>
    <message>
        <source>Vehicle: %1</source>
        <translation>Vehículo: %1</translation>
    </message>
</context>
<context>
    <name>TVehicleReport</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>N.º bastidor</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>F. matríc.</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Tasa matr.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>F. compra</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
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
        <source>Ex.Date</source>
        <translation>Vencim.</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notas: %1</translation>
    </message>
    <message>
        <source>Vehicle Information</source>
        <translation>Información del vehículo</translation>
    </message>
    <message>
        <source>The vehicle of the report is no longer stored</source>
        <translation>El vehículo del informe ya no está guardado</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Datos de compra</translation>
    </message>
    <message>
        <source>Accessories: </source>
        <translation>Accesorios: </translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Datos del seguro</translation>
    </message>
</context>
<context>
    <name>TfmFuelRpts</name>
    <message>
        <source>Vehicle Fuel Reports</source>
        <translation>Informes de combustible</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Seleccione el vehículo que desee</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All Fuel Records</source>
        <translation>Todos los repostajes</translation>
    </message>
    <message>
        <source>Will Display all Fuel Records</source>
        <translation>Muestra todos los repostajes</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Intervalo de fechas</translation>
    </message>
    <message>
        <source>Selecting this will allow you to select a date range of Fuel Purchases</source>
        <translation>Permite seleccionar un intervalo de fechas de repostajes</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date</source>
        <translation>Escriba / y pulse Intro para la fecha actual</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>La fecha Desde es posterior a la fecha Hasta</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Report Snapshot Files (*.ndr);;All Files (*.*)</source>
        <translation>Archivos de informe (*.ndr);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Web Pages (*.html);;Web Page (HTML) (*.html *.htm);;PDF Document (*.pdf)</source>
        <translation>Páginas web (*.html);;Página web (HTML) (*.html *.htm);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open another report</source>
        <translation>Abrir otro informe</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>&amp;Guardar como</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit viewer</source>
        <translation>Salir de la vista previa</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primera página</translation>
    </message>
    <message>
        <source>Move to first page</source>
        <translation>Ir a la primera página</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Página &amp;anterior</translation>
    </message>
    <message>
        <source>Move to previous page</source>
        <translation>Ir a la página anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>Move to next page</source>
        <translation>Ir a la página siguiente</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima página</translation>
    </message>
    <message>
        <source>Move to last page</source>
        <translation>Ir a la última página</translation>
    </message>
    <message>
        <source>&amp;Go to Page #</source>
        <translation>&amp;Ir a la página n.º</translation>
    </message>
    <message>
        <source>Go to specified page</source>
        <translation>Ir a una página concreta</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Ampliar (+)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Reducir (-)</translation>
    </message>
    <message>
        <source>Fit to &amp;Page</source>
        <translation>Ajustar a la &amp;página</translation>
    </message>
    <message>
        <source>Zoom to fit page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Fit to Page &amp;Width</source>
        <translation>Ajustar al a&amp;ncho</translation>
    </message>
    <message>
        <source>Zoom to fit page width</source>
        <translation>Ajustar al ancho de página</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation>&amp;Página</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 Report Preview</source>
        <translation>%1 – Vista previa del informe</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Opciones de salida</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Ir a la página</translation>
    </message>
    <message>
        <source>Enter page to move to:</source>
        <translation>Página a la que ir:</translation>
    </message>
    <message>
        <source>ToolBar1</source>
        <extracomment>The name of the preview&apos;s tool bar, as the menu that shows or hides it says it</extracomment>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>TfmReportFrame</name>
    <message>
        <source>Select Vehicle</source>
        <translation>Seleccionar vehículo</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The Report will be sent to the Preview Screen</source>
        <translation>El informe se mostrará en la vista previa</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>The Report will be sent directly to the Printer</source>
        <translation>El informe se enviará directamente a la impresora</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>You may send the Report to a text file for further editing</source>
        <translation>Puede enviar el informe a un archivo de texto para editarlo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Imprimir el informe</translation>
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
        <source>You must select a Vehicle</source>
        <translation>Debe seleccionar un vehículo</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>TfmServiceRpts</name>
    <message>
        <source>Vehicle Service Reports</source>
        <translation>Informes de mantenimiento</translation>
    </message>
    <message>
        <source>Select the Vehicle for the Report</source>
        <translation>Seleccione el vehículo del informe</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo de informe</translation>
    </message>
    <message>
        <source>Service Report</source>
        <translation>Informe de mantenimiento</translation>
    </message>
    <message>
        <source>Service Reports</source>
        <translation>Informes de mantenimiento</translation>
    </message>
    <message>
        <source>Repair Report</source>
        <translation>Informe de reparaciones</translation>
    </message>
    <message>
        <source>If checked, you may then select a specific Repair</source>
        <translation>Si está marcado, puede seleccionar una reparación concreta</translation>
    </message>
    <message>
        <source>Select the Repair</source>
        <translation>Seleccione la reparación</translation>
    </message>
    <message>
        <source>Select Kind of Repair</source>
        <translation>Tipo de reparación</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>You may sort the Report by Date, Cost or Mileage</source>
        <translation>Puede ordenar el informe por fecha, coste o kilometraje</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Kilometraje</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Report will be printed in Ascending Order</source>
        <translation>El informe se imprimirá en orden ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Report will be printed in Descending Order</source>
        <translation>El informe se imprimirá en orden descendente</translation>
    </message>
    <message>
        <source>You must select a Repair Item</source>
        <translation>Debe seleccionar una reparación</translation>
    </message>
    <message>
        <source>You must select a Sort Item</source>
        <translation>Debe seleccionar un criterio de orden</translation>
    </message>
</context>
<context>
    <name>TfmVehicleRpts</name>
    <message>
        <source>Vehicle Information Reports</source>
        <translation>Informes del vehículo</translation>
    </message>
    <message>
        <source>Select a Vehicle for the Report</source>
        <translation>Seleccione un vehículo para el informe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>This will display all General Information</source>
        <translation>Muestra toda la información general</translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Datos del seguro</translation>
    </message>
    <message>
        <source>This will display All Insurance Information</source>
        <translation>Muestra todos los datos del seguro</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Datos de compra</translation>
    </message>
    <message>
        <source>This will display All Purchase Information</source>
        <translation>Muestra todos los datos de compra</translation>
    </message>
    <message>
        <source>All Information</source>
        <translation>Toda la información</translation>
    </message>
    <message>
        <source>All Information will be included in the Report</source>
        <translation>Toda la información se incluirá en el informe</translation>
    </message>
</context>
</TS>
