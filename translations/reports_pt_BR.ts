<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TFuelReport</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cost/</source>
        <translation>Custo/</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tanque</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtd.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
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
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>a partir de %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>até %1</translation>
    </message>
    <message>
        <source>Partial charge %1 after a missed one: no economy</source>
        <translation>Recarga parcial %1 após uma recarga não registrada: sem consumo</translation>
    </message>
    <message>
        <source>Partial charge after a missed one: no economy</source>
        <translation>Recarga parcial após uma recarga não registrada: sem consumo</translation>
    </message>
    <message>
        <source>After a missed charge: no economy; charged %1</source>
        <translation>Após uma recarga não registrada: sem consumo; carregado %1</translation>
    </message>
    <message>
        <source>After a missed charge: no economy</source>
        <translation>Após uma recarga não registrada: sem consumo</translation>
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
        <translation>Recarga parcial %1: contada na próxima recarga completa</translation>
    </message>
    <message>
        <source>Partial charge: counted in the next full one</source>
        <translation>Recarga parcial: contada na próxima recarga completa</translation>
    </message>
    <message>
        <source>Charged %1</source>
        <translation>Carregado %1</translation>
    </message>
    <message>
        <source>Partial fill-up after a missed one: no economy</source>
        <translation>Abastecimento parcial após um abastecimento não registrado: sem consumo</translation>
    </message>
    <message>
        <source>After a missed fill-up: no economy</source>
        <translation>Após um abastecimento não registrado: sem consumo</translation>
    </message>
    <message>
        <source>Partial fill-up: counted in the next full one</source>
        <translation>Abastecimento parcial: contado no próximo abastecimento completo</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Observações: %1</translation>
    </message>
    <message>
        <source>Ave. %1 per %2:</source>
        <translation>Média %1 por %2:</translation>
    </message>
    <message>
        <source>Ave. %1:</source>
        <translation>Média %1:</translation>
    </message>
    <message>
        <source>lower is better</source>
        <translation>menor é melhor</translation>
    </message>
    <message>
        <source>complete stretches only</source>
        <translation>apenas trechos completos</translation>
    </message>
    <message>
        <source>full-to-full fill-ups only</source>
        <translation>apenas tanque cheio a cheio</translation>
    </message>
    <message>
        <source>Total %1:</source>
        <translation>Total %1:</translation>
    </message>
    <message>
        <source>Total Charging Cost:</source>
        <translation>Custo de recarga:</translation>
    </message>
    <message>
        <source>Total Fuel Cost:</source>
        <translation>Custo combustível:</translation>
    </message>
    <message>
        <source>Ave. Cost per %1:</source>
        <translation>Custo médio/%1:</translation>
    </message>
    <message>
        <source>Tank %1: %2</source>
        <translation>Tanque %1: %2</translation>
    </message>
    <message>
        <source>Both Tanks</source>
        <translation>Ambos os tanques</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Custo total:</translation>
    </message>
    <message>
        <source>Vehicle Fuel Report</source>
        <translation>Relatório de combustível do veículo</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>Fuel Summary</source>
        <translation>Resumo de combustível</translation>
    </message>
</context>
<context>
    <name>TServiceReport</name>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Milhagem</translation>
    </message>
    <message>
        <source>Odom. (%1)</source>
        <translation>Hodôm. (%1)</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mecânico</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Detalhes: %1</translation>
    </message>
    <message>
        <source>Total Repairs: %1</source>
        <translation>Total de reparos: %1</translation>
    </message>
    <message>
        <source>Vehicle Service Report</source>
        <translation>Relatório de manutenção do veículo</translation>
    </message>
    <message>
        <source>Vehicle: %1</source>
        <translation>Veículo: %1</translation>
    </message>
</context>
<context>
    <name>TVehicleReport</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Chassi</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Motorista</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Data lic.</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Taxa lic.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>State</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Data compra</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Corretor</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Seguradora</translation>
    </message>
    <message>
        <source>Ex.Date</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Observações: %1</translation>
    </message>
    <message>
        <source>Vehicle Information</source>
        <translation>Informações do veículo</translation>
    </message>
    <message>
        <source>The vehicle of the report is no longer stored</source>
        <translation>O veículo do relatório não está mais armazenado</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informações gerais</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Dados da compra</translation>
    </message>
    <message>
        <source>Accessories: </source>
        <translation>Acessórios: </translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Dados do seguro</translation>
    </message>
</context>
<context>
    <name>TfmFuelRpts</name>
    <message>
        <source>Vehicle Fuel Reports</source>
        <translation>Relatórios de combustível</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Selecione o veículo desejado</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All Fuel Records</source>
        <translation>Todos os abastecimentos</translation>
    </message>
    <message>
        <source>Will Display all Fuel Records</source>
        <translation>Mostra todos os abastecimentos</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Selecting this will allow you to select a date range of Fuel Purchases</source>
        <translation>Permite selecionar um período de abastecimentos</translation>
    </message>
    <message>
        <source>Type / and press Enter for the current date</source>
        <translation>Digite / e pressione Enter para a data atual</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>The From date is after the To date</source>
        <translation>A data De é posterior à data Até</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Report Snapshot Files (*.ndr);;All Files (*.*)</source>
        <translation>Arquivos de relatório (*.ndr);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Web Pages (*.html);;Web Page (HTML) (*.html *.htm);;PDF Document (*.pdf)</source>
        <translation>Páginas da web (*.html);;Página da web (HTML) (*.html *.htm);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Visualização do relatório</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open another report</source>
        <translation>Abrir outro relatório</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimir relatório</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit viewer</source>
        <translation>Sair da visualização</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primeira página</translation>
    </message>
    <message>
        <source>Move to first page</source>
        <translation>Ir para a primeira página</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Página &amp;anterior</translation>
    </message>
    <message>
        <source>Move to previous page</source>
        <translation>Ir para a página anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Pró&amp;xima página</translation>
    </message>
    <message>
        <source>Move to next page</source>
        <translation>Ir para a próxima página</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima página</translation>
    </message>
    <message>
        <source>Move to last page</source>
        <translation>Ir para a última página</translation>
    </message>
    <message>
        <source>&amp;Go to Page #</source>
        <translation>&amp;Ir para a página nº</translation>
    </message>
    <message>
        <source>Go to specified page</source>
        <translation>Ir para uma página específica</translation>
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
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Reduzir (-)</translation>
    </message>
    <message>
        <source>Fit to &amp;Page</source>
        <translation>Ajustar à &amp;página</translation>
    </message>
    <message>
        <source>Zoom to fit page</source>
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>Fit to Page &amp;Width</source>
        <translation>Ajustar à &amp;largura</translation>
    </message>
    <message>
        <source>Zoom to fit page width</source>
        <translation>Ajustar à largura da página</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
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
        <translation>%1 – Visualização do relatório</translation>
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
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Opções de saída</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Ir para a página</translation>
    </message>
    <message>
        <source>Enter page to move to:</source>
        <translation>Página para a qual ir:</translation>
    </message>
    <message>
        <source>ToolBar1</source>
        <extracomment>The name of the preview&apos;s tool bar, as the menu that shows or hides it says it</extracomment>
        <translation>Barra de ferramentas</translation>
    </message>
</context>
<context>
    <name>TfmReportFrame</name>
    <message>
        <source>Select Vehicle</source>
        <translation>Selecionar veículo</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>The Report will be sent to the Preview Screen</source>
        <translation>O relatório será exibido na visualização</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>The Report will be sent directly to the Printer</source>
        <translation>O relatório será enviado diretamente à impressora</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Arquivo de texto</translation>
    </message>
    <message>
        <source>You may send the Report to a text file for further editing</source>
        <translation>Você pode enviar o relatório para um arquivo de texto para editá-lo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Imprimir o relatório</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>You must select a Vehicle</source>
        <translation>Você deve selecionar um veículo</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>TfmServiceRpts</name>
    <message>
        <source>Vehicle Service Reports</source>
        <translation>Relatórios de manutenção</translation>
    </message>
    <message>
        <source>Select the Vehicle for the Report</source>
        <translation>Selecione o veículo do relatório</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo de relatório</translation>
    </message>
    <message>
        <source>Service Report</source>
        <translation>Relatório de manutenção</translation>
    </message>
    <message>
        <source>Service Reports</source>
        <translation>Relatórios de manutenção</translation>
    </message>
    <message>
        <source>Repair Report</source>
        <translation>Relatório de reparos</translation>
    </message>
    <message>
        <source>If checked, you may then select a specific Repair</source>
        <translation>Se marcado, você pode selecionar um reparo específico</translation>
    </message>
    <message>
        <source>Select the Repair</source>
        <translation>Selecione o reparo</translation>
    </message>
    <message>
        <source>Select Kind of Repair</source>
        <translation>Tipo de reparo</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenação</translation>
    </message>
    <message>
        <source>You may sort the Report by Date, Cost or Mileage</source>
        <translation>Você pode ordenar o relatório por data, custo ou quilometragem</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Quilometragem</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Report will be printed in Ascending Order</source>
        <translation>O relatório será impresso em ordem crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Report will be printed in Descending Order</source>
        <translation>O relatório será impresso em ordem decrescente</translation>
    </message>
    <message>
        <source>You must select a Repair Item</source>
        <translation>Você deve selecionar um reparo</translation>
    </message>
    <message>
        <source>You must select a Sort Item</source>
        <translation>Você deve selecionar um critério de ordenação</translation>
    </message>
</context>
<context>
    <name>TfmVehicleRpts</name>
    <message>
        <source>Vehicle Information Reports</source>
        <translation>Relatórios do veículo</translation>
    </message>
    <message>
        <source>Select a Vehicle for the Report</source>
        <translation>Selecione um veículo para o relatório</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informações gerais</translation>
    </message>
    <message>
        <source>This will display all General Information</source>
        <translation>Mostra todas as informações gerais</translation>
    </message>
    <message>
        <source>Insurance Information</source>
        <translation>Dados do seguro</translation>
    </message>
    <message>
        <source>This will display All Insurance Information</source>
        <translation>Mostra todos os dados do seguro</translation>
    </message>
    <message>
        <source>Purchase Information</source>
        <translation>Dados da compra</translation>
    </message>
    <message>
        <source>This will display All Purchase Information</source>
        <translation>Mostra todos os dados da compra</translation>
    </message>
    <message>
        <source>All Information</source>
        <translation>Todas as informações</translation>
    </message>
    <message>
        <source>All Information will be included in the Report</source>
        <translation>Todas as informações serão incluídas no relatório</translation>
    </message>
</context>
</TS>
