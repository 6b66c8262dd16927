<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TChart</name>
    <message>
        <source>%1 by Month</source>
        <translation>%1 nach Monat</translation>
    </message>
    <message>
        <source>%1: %2
%3</source>
        <translation>%1: %2
%3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Fuel Economy</source>
        <translation>Kraftstoffverbrauch</translation>
    </message>
    <message>
        <source>Fuel Price</source>
        <translation>Kraftstoffpreis</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Kosten pro Monat</translation>
    </message>
    <message>
        <source>Distance per Month</source>
        <translation>Strecke pro Monat</translation>
    </message>
    <message>
        <source>Cost per Distance by Year</source>
        <translation>Kosten pro Strecke nach Jahr</translation>
    </message>
    <message>
        <source>For all vehicles together only the cost per month is charted; choose a vehicle for this chart.</source>
        <translation>Für alle Fahrzeuge zusammen werden nur die Kosten pro Monat dargestellt; wählen Sie für dieses Diagramm ein Fahrzeug.</translation>
    </message>
    <message>
        <source>There is nothing to chart for this choice.</source>
        <translation>Für diese Auswahl gibt es nichts darzustellen.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>(lower is better)</source>
        <translation>(weniger = besser)</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Moving Average</source>
        <translation>Gleitender Durchschnitt</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <translation>Preis pro %1</translation>
    </message>
    <message>
        <source>%1 (%2 per %3)</source>
        <translation>%1 (%2 pro %3)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Kosten pro %1</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2“ kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Das Bild</translation>
    </message>
    <message>
        <source>the picture was not made</source>
        <translation>das Bild wurde nicht erzeugt</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>Die Zeichnung</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Für: %1</translation>
    </message>
</context>
<context>
    <name>TStatistics</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>The vehicles keep their costs in different currencies; choose one vehicle.</source>
        <translation>Die Fahrzeuge führen ihre Kosten in verschiedenen Währungen; wählen Sie ein einzelnes Fahrzeug.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Fill-Ups:</source>
        <translation>Tankvorgänge:</translation>
    </message>
    <message>
        <source>Service Records:</source>
        <translation>Wartungseinträge:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Strecke:</translation>
    </message>
    <message>
        <source>Fuel Bought:</source>
        <translation>Getankt:</translation>
    </message>
    <message>
        <source>Fuel Cost:</source>
        <translation>Kraftstoffkosten:</translation>
    </message>
    <message>
        <source>Service Cost:</source>
        <translation>Wartungskosten:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Gesamtkosten:</translation>
    </message>
    <message>
        <source>Average Economy:</source>
        <translation>Durchschnittsverbrauch:</translation>
    </message>
    <message>
        <source>Cost per %1:</source>
        <translation>Kosten pro %1:</translation>
    </message>
    <message>
        <source>Cost per Month:</source>
        <translation>Kosten pro Monat:</translation>
    </message>
    <message>
        <source>Best Economy:</source>
        <translation>Bester Verbrauch:</translation>
    </message>
    <message>
        <source>Worst Economy:</source>
        <translation>Schlechtester Verbrauch:</translation>
    </message>
    <message>
        <source>Price per %1:</source>
        <translation>Preis pro %1:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Fuel Cost</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <source>Service Cost</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Kosten pro %1</translation>
    </message>
</context>
<context>
    <name>TfmCharts</name>
    <message>
        <source>Charts and Statistics</source>
        <translation>Diagramme und Statistik</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Wählen Sie das gewünschte Fahrzeug</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Alle Fahrzeuge</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date; leave it blank for no limit</source>
        <translation>Geben Sie / ein und drücken Sie die Eingabetaste für das heutige Datum; leer lassen für keine Grenze</translation>
    </message>
    <message>
        <source>Veh&amp;icle</source>
        <translation>Fahr&amp;zeug</translation>
    </message>
    <message>
        <source>Ch&amp;art</source>
        <translation>Dia&amp;gramm</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>V&amp;on</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>B&amp;is</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture or an SVG drawing</source>
        <translation>Das Diagramm als PNG-Bild oder SVG-Zeichnung speichern</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the chart</source>
        <translation>Das Diagramm kopieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the chart with the statistics</source>
        <translation>Das Diagramm mit der Statistik drucken</translation>
    </message>
    <message>
        <source>P&amp;DF...</source>
        <translation>&amp;PDF...</translation>
    </message>
    <message>
        <source>Save the chart with the statistics as a PDF file</source>
        <translation>Das Diagramm mit der Statistik als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>Das Von-Datum liegt nach dem Bis-Datum</translation>
    </message>
    <message>
        <source>There is no vehicle to chart.</source>
        <translation>Es gibt kein Fahrzeug für ein Diagramm.</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png);;SVG Drawings (*.svg)</source>
        <translation>PNG-Bilder (*.png);;SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PDF</source>
        <translation>Diagramm als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
</TS>
