<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TChart</name>
    <message>
        <source>%1 by Month</source>
        <translation>%1 per maand</translation>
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
        <translation>Brandstofverbruik</translation>
    </message>
    <message>
        <source>Fuel Price</source>
        <translation>Brandstofprijs</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Kosten per maand</translation>
    </message>
    <message>
        <source>Distance per Month</source>
        <translation>Afstand per maand</translation>
    </message>
    <message>
        <source>Cost per Distance by Year</source>
        <translation>Kosten per afstand, per jaar</translation>
    </message>
    <message>
        <source>For all vehicles together only the cost per month is charted; choose a vehicle for this chart.</source>
        <translation>Voor alle voertuigen samen worden alleen de kosten per maand getoond; kies een voertuig voor deze grafiek.</translation>
    </message>
    <message>
        <source>There is nothing to chart for this choice.</source>
        <translation>Er is niets te tonen voor deze keuze.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>(lower is better)</source>
        <translation>(lager is beter)</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Verbruik</translation>
    </message>
    <message>
        <source>Moving Average</source>
        <translation>Voortschrijdend gemiddelde</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <translation>Prijs per %1</translation>
    </message>
    <message>
        <source>%1 (%2 per %3)</source>
        <translation>%1 (%2 per %3)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Brandstof</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Kosten per %1</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>Kan %1 ‘%2’ niet schrijven: %3</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>de afbeelding</translation>
    </message>
    <message>
        <source>the picture was not made</source>
        <translation>de afbeelding is niet gemaakt</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>de tekening</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Voor: %1</translation>
    </message>
</context>
<context>
    <name>TStatistics</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>The vehicles keep their costs in different currencies; choose one vehicle.</source>
        <translation>De voertuigen houden hun kosten bij in verschillende valuta; kies één voertuig.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Fill-Ups:</source>
        <translation>Tankbeurten:</translation>
    </message>
    <message>
        <source>Service Records:</source>
        <translation>Onderhoudsbeurten:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Afstand:</translation>
    </message>
    <message>
        <source>Fuel Bought:</source>
        <translation>Getankt:</translation>
    </message>
    <message>
        <source>Fuel Cost:</source>
        <translation>Brandstofkosten:</translation>
    </message>
    <message>
        <source>Service Cost:</source>
        <translation>Onderhoudskosten:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Totale kosten:</translation>
    </message>
    <message>
        <source>Average Economy:</source>
        <translation>Gemiddeld verbruik:</translation>
    </message>
    <message>
        <source>Cost per %1:</source>
        <translation>Kosten per %1:</translation>
    </message>
    <message>
        <source>Cost per Month:</source>
        <translation>Kosten per maand:</translation>
    </message>
    <message>
        <source>Best Economy:</source>
        <translation>Beste verbruik:</translation>
    </message>
    <message>
        <source>Worst Economy:</source>
        <translation>Slechtste verbruik:</translation>
    </message>
    <message>
        <source>Price per %1:</source>
        <translation>Prijs per %1:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Fuel Cost</source>
        <translation>Brandstofkosten</translation>
    </message>
    <message>
        <source>Service Cost</source>
        <translation>Onderhoudskosten</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Totale kosten</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Kosten per %1</translation>
    </message>
</context>
<context>
    <name>TfmCharts</name>
    <message>
        <source>Charts and Statistics</source>
        <translation>Grafieken en statistieken</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Kies het gewenste voertuig</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Alle voertuigen</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date; leave it blank for no limit</source>
        <translation>Typ / en druk op Enter voor de datum van vandaag; laat leeg voor geen grens</translation>
    </message>
    <message>
        <source>Veh&amp;icle</source>
        <translation>Voert&amp;uig</translation>
    </message>
    <message>
        <source>Ch&amp;art</source>
        <translation>&amp;Grafiek</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>Va&amp;n</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>T&amp;ot</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Afbeelding opslaan...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture or an SVG drawing</source>
        <translation>De grafiek opslaan als PNG-afbeelding of SVG-tekening</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy the chart</source>
        <translation>De grafiek kopiëren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Print the chart with the statistics</source>
        <translation>De grafiek met de statistieken afdrukken</translation>
    </message>
    <message>
        <source>P&amp;DF...</source>
        <translation>&amp;PDF...</translation>
    </message>
    <message>
        <source>Save the chart with the statistics as a PDF file</source>
        <translation>De grafiek met de statistieken opslaan als PDF-bestand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>De Van-datum ligt na de Tot-datum</translation>
    </message>
    <message>
        <source>There is no vehicle to chart.</source>
        <translation>Er is geen voertuig om te tonen.</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Grafiek opslaan</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png);;SVG Drawings (*.svg)</source>
        <translation>PNG-afbeeldingen (*.png);;SVG-tekeningen (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PDF</source>
        <translation>Grafiek opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
</TS>
