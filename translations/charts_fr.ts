<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TChart</name>
    <message>
        <source>%1 by Month</source>
        <translation>%1 par mois</translation>
    </message>
    <message>
        <source>%1: %2
%3</source>
        <translation>%1&#xa0;: %2
%3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fuel Economy</source>
        <translation>Consommation de carburant</translation>
    </message>
    <message>
        <source>Fuel Price</source>
        <translation>Prix du carburant</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Coût par mois</translation>
    </message>
    <message>
        <source>Distance per Month</source>
        <translation>Distance par mois</translation>
    </message>
    <message>
        <source>Cost per Distance by Year</source>
        <translation>Coût par distance, par année</translation>
    </message>
    <message>
        <source>For all vehicles together only the cost per month is charted; choose a vehicle for this chart.</source>
        <translation>Pour tous les véhicules ensemble, seul le coût par mois est représenté&#xa0;; choisissez un véhicule pour ce graphique.</translation>
    </message>
    <message>
        <source>There is nothing to chart for this choice.</source>
        <translation>Il n&apos;y a rien à représenter pour ce choix.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>(lower is better)</source>
        <translation>(plus bas = mieux)</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Moving Average</source>
        <translation>Moyenne mobile</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <translation>Prix par %1</translation>
    </message>
    <message>
        <source>%1 (%2 per %3)</source>
        <translation>%1 (%2 par %3)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Coût par %1</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>Impossible d&apos;écrire %1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>the picture was not made</source>
        <translation>l&apos;image n&apos;a pas été créée</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>le dessin</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Pour&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TStatistics</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>The vehicles keep their costs in different currencies; choose one vehicle.</source>
        <translation>Les véhicules tiennent leurs coûts dans des devises différentes&#xa0;; choisissez un seul véhicule.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Fill-Ups:</source>
        <translation>Pleins&#xa0;:</translation>
    </message>
    <message>
        <source>Service Records:</source>
        <translation>Entretiens&#xa0;:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance&#xa0;:</translation>
    </message>
    <message>
        <source>Fuel Bought:</source>
        <translation>Carburant acheté&#xa0;:</translation>
    </message>
    <message>
        <source>Fuel Cost:</source>
        <translation>Coût du carburant&#xa0;:</translation>
    </message>
    <message>
        <source>Service Cost:</source>
        <translation>Coût d&apos;entretien&#xa0;:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Coût total&#xa0;:</translation>
    </message>
    <message>
        <source>Average Economy:</source>
        <translation>Consommation moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Cost per %1:</source>
        <translation>Coût par %1&#xa0;:</translation>
    </message>
    <message>
        <source>Cost per Month:</source>
        <translation>Coût par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Best Economy:</source>
        <translation>Meilleure consommation&#xa0;:</translation>
    </message>
    <message>
        <source>Worst Economy:</source>
        <translation>Pire consommation&#xa0;:</translation>
    </message>
    <message>
        <source>Price per %1:</source>
        <translation>Prix par %1&#xa0;:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Fuel Cost</source>
        <translation>Coût carburant</translation>
    </message>
    <message>
        <source>Service Cost</source>
        <translation>Coût entretien</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Coût par %1</translation>
    </message>
</context>
<context>
    <name>TfmCharts</name>
    <message>
        <source>Charts and Statistics</source>
        <translation>Graphiques et statistiques</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Choisissez le véhicule voulu</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Tous les véhicules</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date; leave it blank for no limit</source>
        <translation>Tapez / puis Entrée pour la date du jour&#xa0;; laissez vide pour ne pas limiter</translation>
    </message>
    <message>
        <source>Veh&amp;icle</source>
        <translation>Véhi&amp;cule</translation>
    </message>
    <message>
        <source>Ch&amp;art</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>&amp;Du</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>A&amp;u</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture or an SVG drawing</source>
        <translation>Enregistrer le graphique en image PNG ou en dessin SVG</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>Copy the chart</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the chart with the statistics</source>
        <translation>Imprimer le graphique avec les statistiques</translation>
    </message>
    <message>
        <source>P&amp;DF...</source>
        <translation>&amp;PDF...</translation>
    </message>
    <message>
        <source>Save the chart with the statistics as a PDF file</source>
        <translation>Enregistrer le graphique avec les statistiques dans un fichier PDF</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>La date de début est postérieure à la date de fin</translation>
    </message>
    <message>
        <source>There is no vehicle to chart.</source>
        <translation>Il n&apos;y a aucun véhicule à représenter.</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png);;SVG Drawings (*.svg)</source>
        <translation>Images PNG (*.png);;Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PDF</source>
        <translation>Enregistrer le graphique en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
</TS>
