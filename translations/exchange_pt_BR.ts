<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TImport</name>
    <message>
        <source>Layout: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Layouts: %1</source>
        <translation>Formatos: %1</translation>
    </message>
    <message>
        <source>Unknown layout &quot;%1&quot;; the layouts recognised are %2.</source>
        <translation>Formato “%1” desconhecido; os formatos reconhecidos são %2.</translation>
    </message>
    <message>
        <source>%1 is in no layout known here; the layouts recognised are %2.</source>
        <translation>%1 não está em nenhum formato conhecido; os formatos reconhecidos são %2.</translation>
    </message>
    <message>
        <source>No file to import was given.</source>
        <translation>Nenhum arquivo para importar foi indicado.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; cannot be read</source>
        <translation>a data “%1” não pode ser lida</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 linha %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>A importação foi cancelada; nada foi salvo.</translation>
    </message>
    <message>
        <source>There is no vehicle %1.</source>
        <translation>Não existe o veículo %1.</translation>
    </message>
    <message>
        <source>The vehicle &quot;%1&quot; of the file matches %2 vehicles here: %3.</source>
        <translation>O veículo “%1” do arquivo corresponde a %2 veículos aqui: %3.</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported:
%2</source>
        <translation>Linhas ilegíveis: %1. Por isso nada foi importado:
%2</translation>
    </message>
    <message>
        <source>The import could not be saved (%1). None of it was kept; the records are as they were before.</source>
        <translation>Não foi possível salvar a importação (%1). Nada foi mantido; os registros continuam como estavam.</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill</source>
        <translation>“Hodôm. este abast.” é menor que “Hodôm. abast. anterior”</translation>
    </message>
    <message>
        <source>a fill-up of no quantity and no cost</source>
        <translation>um abastecimento sem quantidade e sem custo</translation>
    </message>
    <message>
        <source>a fill-up of no quantity</source>
        <translation>um abastecimento sem quantidade</translation>
    </message>
    <message>
        <source>a fill-up of no cost</source>
        <translation>um abastecimento sem custo</translation>
    </message>
    <message>
        <source>a fill-up in %1 cannot go into a tank counted in %2</source>
        <translation>um abastecimento em %1 não pode ir para um tanque medido em %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 linha %2</translation>
    </message>
    <message>
        <source>the same fill-up as %1</source>
        <translation>o mesmo abastecimento que %1</translation>
    </message>
    <message>
        <source>the same service record as %1</source>
        <translation>a mesma manutenção que %1</translation>
    </message>
    <message>
        <source>%1
It is not clear where its rows go, so nothing was imported: give the vehicle the rows go to, or name the vehicles so that their names differ in more than letter case.</source>
        <translation>%1
Não está claro para onde vão as linhas, por isso nada foi importado: indique o veículo para onde vão as linhas ou dê aos veículos nomes que não se diferenciem só por maiúsculas e minúsculas.</translation>
    </message>
    <message>
        <source>odometer</source>
        <translation>leitura do hodômetro</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>quantidade</translation>
    </message>
    <message>
        <source>total cost</source>
        <translation>custo total</translation>
    </message>
    <message>
        <source>a fill-up of %1 beside %2 and %3: a vehicle has two tanks here</source>
        <translation>um abastecimento de %1 além de %2 e %3: aqui um veículo tem dois tanques</translation>
    </message>
    <message>
        <source>a fill-up of tank %1, which the file&apos;s vehicle does not have</source>
        <translation>um abastecimento do tanque %1, que o veículo do arquivo não tem</translation>
    </message>
    <message>
        <source>price</source>
        <translation>preço</translation>
    </message>
    <message>
        <source>excluded distance</source>
        <translation>distância excluída</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>custo</translation>
    </message>
    <message>
        <source>reminder odometer</source>
        <translation>leitura do lembrete</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>A leitura do lembrete deve estar entre 0 e 2.147.483.647</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>distância</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of record known here</source>
        <translation>“%1” não é um tipo de registro conhecido</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a Fuelly export.</source>
        <translation>%1 não tem nenhuma das colunas de uma exportação do Fuelly.</translation>
    </message>
    <message>
        <source>state of charge</source>
        <translation>nível de carga</translation>
    </message>
    <message>
        <source>a charge of %1 is not a percentage</source>
        <translation>uma carga de %1 não é uma porcentagem</translation>
    </message>
    <message>
        <source>%1 has none of the columns of a LubeLogger file.</source>
        <translation>%1 não tem nenhuma das colunas de um arquivo do LubeLogger.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number (%2)</source>
        <translation>“%1” não é um número (%2)</translation>
    </message>
    <message>
        <source>no vehicle %1 is listed in the file</source>
        <translation>nenhum veículo %1 consta no arquivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of label</source>
        <translation>“%1” não é um tipo de rótulo</translation>
    </message>
    <message>
        <source>the vehicle number &quot;%1&quot; is missing or given twice</source>
        <translation>o número de veículo “%1” está faltando ou aparece duas vezes</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>A taxa de licenciamento não pode ser negativa</translation>
    </message>
    <message>
        <source>the units are not given as the layout writes them</source>
        <translation>as unidades não estão indicadas como o formato as escreve</translation>
    </message>
    <message>
        <source>the energy is not given as the layout writes it</source>
        <translation>a energia não está indicada como o formato a escreve</translation>
    </message>
    <message>
        <source>the second tank is not given as the layout writes it</source>
        <translation>o segundo tanque não está indicado como o formato o escreve</translation>
    </message>
    <message>
        <source>the battery&apos;s capacity can not be negative</source>
        <translation>a capacidade da bateria não pode ser negativa</translation>
    </message>
    <message>
        <source>the tank &quot;%1&quot; is neither 1 nor 2</source>
        <translation>o tanque “%1” não é nem 1 nem 2</translation>
    </message>
    <message>
        <source>a reminder&apos;s figures are whole numbers from 0 to 2,147,483,647</source>
        <translation>os valores de um lembrete são números inteiros de 0 a 2.147.483.647</translation>
    </message>
    <message>
        <source>total price</source>
        <translation>preço total</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>trajeto</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>custos</translation>
    </message>
    <message>
        <source>%1 line %2: a quote opened there is never closed where it should be, so the rows after it cannot be told apart; the file is damaged, and nothing was imported.</source>
        <translation>%1 linha %2: umas aspas abertas ali nunca são fechadas onde deveriam, por isso as linhas seguintes não podem ser distinguidas; o arquivo está danificado e nada foi importado.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>falta o dado “%1”</translation>
    </message>
</context>
<context>
    <name>TfmExport</name>
    <message>
        <source>Export Records</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <source>Vehicles (none checked: every vehicle):</source>
        <translation>Veículos (nenhum marcado: todos os veículos):</translation>
    </message>
    <message>
        <source>Every record, in &amp;Rovanta&apos;s CSV</source>
        <translation>Todos os registros, no CSV do &amp;Rovanta</translation>
    </message>
    <message>
        <source>Fuel and service records of one vehicle, in &amp;LubeLogger&apos;s layout</source>
        <translation>Abastecimentos e manutenções de um veículo, no formato do &amp;LubeLogger</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; check the one to export.</source>
        <translation>O formato do LubeLogger contém um só veículo; marque o que você deseja exportar.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>The records were written to %1.</source>
        <translation>Os registros foram gravados em %1.</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Import Records</source>
        <translation>Importar registros</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Adicionar arquivos...</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nenhum arquivo escolhido</translation>
    </message>
    <message>
        <source>Clear File&amp;s</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>Start again with no file chosen</source>
        <translation>Recomeçar sem nenhum arquivo escolhido</translation>
    </message>
    <message>
        <source>Choose the order of day and month</source>
        <translation>Escolha a ordem de dia e mês</translation>
    </message>
    <message>
        <source>Day first (31/12/2024)</source>
        <translation>Dia primeiro (31/12/2024)</translation>
    </message>
    <message>
        <source>Month first (12/31/2024)</source>
        <translation>Mês primeiro (12/31/2024)</translation>
    </message>
    <message>
        <source>Vehicle in the File</source>
        <translation>Veículo no arquivo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Goes To</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>New Vehicle&apos;s Name</source>
        <translation>Nome do novo veículo</translation>
    </message>
    <message>
        <source>Import the other rows, leaving out those that cannot be read</source>
        <translation>Importar as demais linhas, deixando de fora as que não podem ser lidas</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first: choose their order.</source>
        <translation>As datas de %1 não mostram se o dia ou o mês vem primeiro: escolha a ordem.</translation>
    </message>
    <message>
        <source>The dates do not show whether the day or the month comes first: choose their order.</source>
        <translation>As datas não mostram se o dia ou o mês vem primeiro: escolha a ordem.</translation>
    </message>
    <message>
        <source>%1
Choose in the list of vehicles where its rows go.</source>
        <translation>%1
Escolha na lista de veículos para onde vão as linhas.</translation>
    </message>
    <message>
        <source>Choose the vehicle</source>
        <translation>Escolha o veículo</translation>
    </message>
    <message>
        <source>A new vehicle</source>
        <translation>Um novo veículo</translation>
    </message>
    <message>
        <source>Type another name to give the new vehicle</source>
        <translation>Digite outro nome para o novo veículo</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates. Service records: %3 added, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Abastecimentos adicionados: %1, duplicados: %2. Manutenções adicionadas: %3, duplicadas: %4. Linhas ilegíveis: %5.</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 to add, %2 duplicates. Service records: %3 to add, %4 duplicates. Rows that cannot be read: %5.</source>
        <translation>Abastecimentos a adicionar: %1, duplicados: %2. Manutenções a adicionar: %3, duplicadas: %4. Linhas ilegíveis: %5.</translation>
    </message>
    <message>
        <source>%1 line %2: %3, left out</source>
        <translation>%1 linha %2: %3, deixado de fora</translation>
    </message>
    <message>
        <source>%1 line %2: %3, kept as the file holds it</source>
        <translation>%1 linha %2: %3, mantido como está no arquivo</translation>
    </message>
    <message>
        <source>%1 of the rows cannot be read, so nothing was imported. Check &quot;%2&quot; to import the other rows.</source>
        <translation>Linhas ilegíveis: %1. Por isso nada foi importado. Marque “%2” para importar as demais linhas.</translation>
    </message>
    <message>
        <source>Fuel purchases added: %1. Service records added: %2. New vehicles: %3. Duplicates left out: %4.</source>
        <translation>Abastecimentos adicionados: %1. Manutenções adicionadas: %2. Novos veículos: %3. Duplicados deixados de fora: %4.</translation>
    </message>
</context>
</TS>
