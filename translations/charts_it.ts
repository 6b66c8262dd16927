<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TChart</name>
    <message>
        <source>%1 by Month</source>
        <translation>%1 per mese</translation>
    </message>
    <message>
        <source>%1: %2
%3</source>
        <translation>%1: %2
%3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Fuel Economy</source>
        <translation>Consumo di carburante</translation>
    </message>
    <message>
        <source>Fuel Price</source>
        <translation>Prezzo del carburante</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Costo mensile</translation>
    </message>
    <message>
        <source>Distance per Month</source>
        <translation>Distanza mensile</translation>
    </message>
    <message>
        <source>Cost per Distance by Year</source>
        <translation>Costo per distanza, per anno</translation>
    </message>
    <message>
        <source>For all vehicles together only the cost per month is charted; choose a vehicle for this chart.</source>
        <translation>Per tutti i veicoli insieme si rappresenta solo il costo mensile; scegli un veicolo per questo grafico.</translation>
    </message>
    <message>
        <source>There is nothing to chart for this choice.</source>
        <translation>Non c&apos;è nulla da rappresentare per questa scelta.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>(lower is better)</source>
        <translation>(meno è meglio)</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Moving Average</source>
        <translation>Media mobile</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <translation>Prezzo per %1</translation>
    </message>
    <message>
        <source>%1 (%2 per %3)</source>
        <translation>%1 (%2 per %3)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Costo per %1</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>Impossibile scrivere %1 «%2»: %3</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>l&apos;immagine</translation>
    </message>
    <message>
        <source>the picture was not made</source>
        <translation>l&apos;immagine non è stata creata</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>il disegno</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Per: %1</translation>
    </message>
</context>
<context>
    <name>TStatistics</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 il %2</translation>
    </message>
    <message>
        <source>The vehicles keep their costs in different currencies; choose one vehicle.</source>
        <translation>I veicoli registrano i costi in valute diverse; scegli un solo veicolo.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Fill-Ups:</source>
        <translation>Rifornimenti:</translation>
    </message>
    <message>
        <source>Service Records:</source>
        <translation>Manutenzioni:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanza:</translation>
    </message>
    <message>
        <source>Fuel Bought:</source>
        <translation>Carburante acquistato:</translation>
    </message>
    <message>
        <source>Fuel Cost:</source>
        <translation>Costo carburante:</translation>
    </message>
    <message>
        <source>Service Cost:</source>
        <translation>Costo manutenzione:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Costo totale:</translation>
    </message>
    <message>
        <source>Average Economy:</source>
        <translation>Consumo medio:</translation>
    </message>
    <message>
        <source>Cost per %1:</source>
        <translation>Costo per %1:</translation>
    </message>
    <message>
        <source>Cost per Month:</source>
        <translation>Costo mensile:</translation>
    </message>
    <message>
        <source>Best Economy:</source>
        <translation>Consumo migliore:</translation>
    </message>
    <message>
        <source>Worst Economy:</source>
        <translation>Consumo peggiore:</translation>
    </message>
    <message>
        <source>Price per %1:</source>
        <translation>Prezzo per %1:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Fuel Cost</source>
        <translation>Costo carburante</translation>
    </message>
    <message>
        <source>Service Cost</source>
        <translation>Costo manutenzione</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Costo totale</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Costo per %1</translation>
    </message>
</context>
<context>
    <name>TfmCharts</name>
    <message>
        <source>Charts and Statistics</source>
        <translation>Grafici e statistiche</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Scegli il veicolo desiderato</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Tutti i veicoli</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date; leave it blank for no limit</source>
        <translation>Digita / e premi Invio per la data di oggi; lascia vuoto per nessun limite</translation>
    </message>
    <message>
        <source>Veh&amp;icle</source>
        <translation>Veic&amp;olo</translation>
    </message>
    <message>
        <source>Ch&amp;art</source>
        <translation>Graf&amp;ico</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>&amp;Dal</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>&amp;Al</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Salva immagine...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture or an SVG drawing</source>
        <translation>Salva il grafico come immagine PNG o disegno SVG</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the chart</source>
        <translation>Copia il grafico</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Print the chart with the statistics</source>
        <translation>Stampa il grafico con le statistiche</translation>
    </message>
    <message>
        <source>P&amp;DF...</source>
        <translation>PD&amp;F...</translation>
    </message>
    <message>
        <source>Save the chart with the statistics as a PDF file</source>
        <translation>Salva il grafico con le statistiche come file PDF</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>La data Dal è successiva alla data Al</translation>
    </message>
    <message>
        <source>There is no vehicle to chart.</source>
        <translation>Non c&apos;è nessun veicolo da rappresentare.</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Salva grafico</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png);;SVG Drawings (*.svg)</source>
        <translation>Immagini PNG (*.png);;Disegni SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PDF</source>
        <translation>Salva grafico come PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
</TS>
