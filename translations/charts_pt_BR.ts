<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TChart</name>
    <message>
        <source>%1 by Month</source>
        <translation>%1 por mês</translation>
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
        <translation>Consumo de combustível</translation>
    </message>
    <message>
        <source>Fuel Price</source>
        <translation>Preço do combustível</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Custo por mês</translation>
    </message>
    <message>
        <source>Distance per Month</source>
        <translation>Distância por mês</translation>
    </message>
    <message>
        <source>Cost per Distance by Year</source>
        <translation>Custo por distância, por ano</translation>
    </message>
    <message>
        <source>For all vehicles together only the cost per month is charted; choose a vehicle for this chart.</source>
        <translation>Para todos os veículos juntos, só o custo por mês é mostrado; escolha um veículo para este gráfico.</translation>
    </message>
    <message>
        <source>There is nothing to chart for this choice.</source>
        <translation>Não há nada para mostrar nesta seleção.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>(lower is better)</source>
        <translation>(menor é melhor)</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Moving Average</source>
        <translation>Média móvel</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <translation>Preço por %1</translation>
    </message>
    <message>
        <source>%1 (%2 per %3)</source>
        <translation>%1 (%2 por %3)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Custo por %1</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>Não é possível gravar %1 “%2”: %3</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>a imagem</translation>
    </message>
    <message>
        <source>the picture was not made</source>
        <translation>a imagem não foi criada</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>o desenho</translation>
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
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>The vehicles keep their costs in different currencies; choose one vehicle.</source>
        <translation>Os veículos registram seus custos em moedas diferentes; escolha um só veículo.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Fill-Ups:</source>
        <translation>Abastecimentos:</translation>
    </message>
    <message>
        <source>Service Records:</source>
        <translation>Manutenções:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distância:</translation>
    </message>
    <message>
        <source>Fuel Bought:</source>
        <translation>Combustível comprado:</translation>
    </message>
    <message>
        <source>Fuel Cost:</source>
        <translation>Custo de combustível:</translation>
    </message>
    <message>
        <source>Service Cost:</source>
        <translation>Custo de manutenção:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Custo total:</translation>
    </message>
    <message>
        <source>Average Economy:</source>
        <translation>Consumo médio:</translation>
    </message>
    <message>
        <source>Cost per %1:</source>
        <translation>Custo por %1:</translation>
    </message>
    <message>
        <source>Cost per Month:</source>
        <translation>Custo por mês:</translation>
    </message>
    <message>
        <source>Best Economy:</source>
        <translation>Melhor consumo:</translation>
    </message>
    <message>
        <source>Worst Economy:</source>
        <translation>Pior consumo:</translation>
    </message>
    <message>
        <source>Price per %1:</source>
        <translation>Preço por %1:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Fuel Cost</source>
        <translation>Custo combustível</translation>
    </message>
    <message>
        <source>Service Cost</source>
        <translation>Custo manutenção</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Custo total</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Custo por %1</translation>
    </message>
</context>
<context>
    <name>TfmCharts</name>
    <message>
        <source>Charts and Statistics</source>
        <translation>Gráficos e estatísticas</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Escolha o veículo desejado</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Todos os veículos</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date; leave it blank for no limit</source>
        <translation>Digite / e pressione Enter para a data de hoje; deixe em branco para não limitar</translation>
    </message>
    <message>
        <source>Veh&amp;icle</source>
        <translation>Veí&amp;culo</translation>
    </message>
    <message>
        <source>Ch&amp;art</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>Data &amp;inicial</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>Data fi&amp;nal</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Salvar imagem...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture or an SVG drawing</source>
        <translation>Salvar o gráfico como imagem PNG ou desenho SVG</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Copy the chart</source>
        <translation>Copiar o gráfico</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print the chart with the statistics</source>
        <translation>Imprimir o gráfico com as estatísticas</translation>
    </message>
    <message>
        <source>P&amp;DF...</source>
        <translation>P&amp;DF...</translation>
    </message>
    <message>
        <source>Save the chart with the statistics as a PDF file</source>
        <translation>Salvar o gráfico com as estatísticas como arquivo PDF</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>A data De é posterior à data Até</translation>
    </message>
    <message>
        <source>There is no vehicle to chart.</source>
        <translation>Não há nenhum veículo para mostrar.</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Salvar gráfico</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png);;SVG Drawings (*.svg)</source>
        <translation>Imagens PNG (*.png);;Desenhos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PDF</source>
        <translation>Salvar gráfico como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
</context>
</TS>
