<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TChart</name>
    <message>
        <source>%1 by Month</source>
        <translation>%1 por mes</translation>
    </message>
    <message>
        <source>%1: %2
%3</source>
        <translation>%1: %2
%3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Fuel Economy</source>
        <translation>Consumo de combustible</translation>
    </message>
    <message>
        <source>Fuel Price</source>
        <translation>Precio del combustible</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Coste por mes</translation>
    </message>
    <message>
        <source>Distance per Month</source>
        <translation>Distancia por mes</translation>
    </message>
    <message>
        <source>Cost per Distance by Year</source>
        <translation>Coste por distancia, por año</translation>
    </message>
    <message>
        <source>For all vehicles together only the cost per month is charted; choose a vehicle for this chart.</source>
        <translation>Para todos los vehículos juntos solo se representa el coste por mes; elija un vehículo para este gráfico.</translation>
    </message>
    <message>
        <source>There is nothing to chart for this choice.</source>
        <translation>No hay nada que representar para esta selección.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>(lower is better)</source>
        <translation>(menor es mejor)</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Moving Average</source>
        <translation>Media móvil</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <translation>Precio por %1</translation>
    </message>
    <message>
        <source>%1 (%2 per %3)</source>
        <translation>%1 (%2 por %3)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Coste por %1</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>No se puede escribir %1 «%2»: %3</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>the picture was not made</source>
        <translation>no se ha creado la imagen</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>el dibujo</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Para: %1</translation>
    </message>
</context>
<context>
    <name>TStatistics</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 el %2</translation>
    </message>
    <message>
        <source>The vehicles keep their costs in different currencies; choose one vehicle.</source>
        <translation>Los vehículos llevan sus costes en monedas distintas; elija un solo vehículo.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Fill-Ups:</source>
        <translation>Repostajes:</translation>
    </message>
    <message>
        <source>Service Records:</source>
        <translation>Mantenimientos:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>Fuel Bought:</source>
        <translation>Combustible comprado:</translation>
    </message>
    <message>
        <source>Fuel Cost:</source>
        <translation>Coste de combustible:</translation>
    </message>
    <message>
        <source>Service Cost:</source>
        <translation>Coste de mantenimiento:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Coste total:</translation>
    </message>
    <message>
        <source>Average Economy:</source>
        <translation>Consumo medio:</translation>
    </message>
    <message>
        <source>Cost per %1:</source>
        <translation>Coste por %1:</translation>
    </message>
    <message>
        <source>Cost per Month:</source>
        <translation>Coste por mes:</translation>
    </message>
    <message>
        <source>Best Economy:</source>
        <translation>Mejor consumo:</translation>
    </message>
    <message>
        <source>Worst Economy:</source>
        <translation>Peor consumo:</translation>
    </message>
    <message>
        <source>Price per %1:</source>
        <translation>Precio por %1:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Fuel Cost</source>
        <translation>Coste combustible</translation>
    </message>
    <message>
        <source>Service Cost</source>
        <translation>Coste mantenimiento</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Coste por %1</translation>
    </message>
</context>
<context>
    <name>TfmCharts</name>
    <message>
        <source>Charts and Statistics</source>
        <translation>Gráficos y estadísticas</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Elija el vehículo que desee</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Todos los vehículos</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date; leave it blank for no limit</source>
        <translation>Escriba / y pulse Intro para la fecha de hoy; déjelo en blanco para no poner límite</translation>
    </message>
    <message>
        <source>Veh&amp;icle</source>
        <translation>Vehícul&amp;o</translation>
    </message>
    <message>
        <source>Ch&amp;art</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>Ha&amp;sta</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Guardar &amp;imagen...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture or an SVG drawing</source>
        <translation>Guardar el gráfico como imagen PNG o dibujo SVG</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Copia&amp;r</translation>
    </message>
    <message>
        <source>Copy the chart</source>
        <translation>Copiar el gráfico</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print the chart with the statistics</source>
        <translation>Imprimir el gráfico con las estadísticas</translation>
    </message>
    <message>
        <source>P&amp;DF...</source>
        <translation>PD&amp;F...</translation>
    </message>
    <message>
        <source>Save the chart with the statistics as a PDF file</source>
        <translation>Guardar el gráfico con las estadísticas como archivo PDF</translation>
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
        <source>The From date is after the To date</source>
        <translation>La fecha Desde es posterior a la fecha Hasta</translation>
    </message>
    <message>
        <source>There is no vehicle to chart.</source>
        <translation>No hay ningún vehículo que representar.</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png);;SVG Drawings (*.svg)</source>
        <translation>Imágenes PNG (*.png);;Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PDF</source>
        <translation>Guardar gráfico como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
</TS>
