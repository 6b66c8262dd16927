<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>rovanta-csv</name>
    <message>
        <source>
import  reads the files (of one program each time), shows what is added and what is
        skipped and why, and stores it all in one step: on any failure nothing is stored.
        A row equal to a stored one (vehicle, date, odometer, quantity, cost) is a
        duplicate and skipped, so importing a file again adds nothing.
  --data DIR           the data folder holding the table files (kxtbl101.FF2 ...);
                       a folder that does not exist is made, with empty tables
  --format NAME        the layout of the files, instead of recognising it from their
                       content
  --vehicle NAME_OR_ID every row goes to this vehicle (its id or name); otherwise each
                       vehicle of the file goes to the vehicle of its name, or a new one
  --date-order ORDER   dmy, mdy or ymd, for files whose dates do not show which part is
                       the day and which the month
  --skip-bad           import the rest when some rows cannot be read (they are listed)
  --dry-run            show what would be added, store nothing

export  writes every table of the vehicles (all of them without --vehicle) as Rovanta&apos;s
        CSV, which import reads back without loss; with --format lubelogger, the fuel
        records of one vehicle to FILE and its service records to FILE-service.csv in
        LubeLogger&apos;s import layout.
  --out FILE           the file written (replaced when it exists)

Exit status 0 on success, 1 with a message on any failure.
</source>
        <translation>
import  lê os arquivos (de um programa por vez), mostra o que é adicionado, o que é
        ignorado e por quê, e salva tudo em uma única etapa: em caso de falha, nada é
        salvo. Uma linha igual a uma já salva (veículo, data, hodômetro, quantidade,
        custo) é duplicada e ignorada; assim, importar um arquivo de novo não
        adiciona nada.
  --data DIR           a pasta de dados com os arquivos das tabelas (kxtbl101.FF2 ...);
                       uma pasta que não existe é criada, com tabelas vazias
  --format NAME        o formato dos arquivos, em vez de reconhecê-lo pelo conteúdo
  --vehicle NAME_OR_ID todas as linhas vão para este veículo (número ou nome); senão,
                       cada veículo do arquivo vai para o veículo de mesmo nome, ou
                       para um novo
  --date-order ORDER   dmy, mdy ou ymd, para arquivos cujas datas não mostram qual
                       parte é o dia e qual o mês
  --skip-bad           importar o resto quando algumas linhas não puderem ser lidas
                       (elas são listadas)
  --dry-run            mostrar o que seria adicionado, sem salvar nada

export  grava todas as tabelas dos veículos (de todos, sem --vehicle) como CSV do
        Rovanta, que o import lê de volta sem perdas; com --format lubelogger, os
        abastecimentos de um veículo em FILE e suas manutenções em FILE-service.csv,
        no formato de importação do LubeLogger.
  --out FILE           o arquivo gravado (substituído se existir)

Status de saída 0 em caso de sucesso, 1 com uma mensagem em caso de falha.
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-csv --help&apos; for more.</source>
        <translation>Tente &apos;rovanta-csv --help&apos; para saber mais.</translation>
    </message>
    <message>
        <source>usage: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                   [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
       rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                   [--format rovanta|lubelogger]
       rovanta-csv --help | --version
</source>
        <translation>uso: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]
                 [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]
     rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE
                 [--format rovanta|lubelogger]
     rovanta-csv --help | --version
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>import or export?</source>
        <translation>import ou export?</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>falta --data DIR</translation>
    </message>
    <message>
        <source>no file to import</source>
        <translation>nenhum arquivo para importar</translation>
    </message>
    <message>
        <source>import takes one --vehicle</source>
        <translation>import aceita um único --vehicle</translation>
    </message>
    <message>
        <source>--out is for export</source>
        <translation>--out é para export</translation>
    </message>
    <message>
        <source>--date-order takes dmy, mdy or ymd, not &quot;%1&quot;</source>
        <translation>--date-order aceita dmy, mdy ou ymd, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>export reads no files (%1)</source>
        <translation>export não lê arquivos (%1)</translation>
    </message>
    <message>
        <source>--out FILE is missing</source>
        <translation>falta --out FILE</translation>
    </message>
    <message>
        <source>--skip-bad, --dry-run and --date-order are for import</source>
        <translation>--skip-bad, --dry-run e --date-order são para import</translation>
    </message>
    <message>
        <source>export writes --format rovanta or lubelogger, not &quot;%1&quot;</source>
        <translation>export grava --format rovanta ou lubelogger, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): into vehicle %3 &quot;%4&quot;</source>
        <translation>Veículo &quot;%1&quot; (%2): no veículo %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>, converted to its %1</source>
        <translation>, convertido para as unidades dele (%1)</translation>
    </message>
    <message>
        <source>Vehicle &quot;%1&quot; (%2): a new vehicle</source>
        <translation>Veículo &quot;%1&quot; (%2): um veículo novo</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 would be added, %2 duplicates skipped</source>
        <translation>Abastecimentos: %1 seriam adicionados, %2 duplicados ignorados</translation>
    </message>
    <message>
        <source>Fuel purchases: %1 added, %2 duplicates skipped</source>
        <translation>Abastecimentos: %1 adicionados, %2 duplicados ignorados</translation>
    </message>
    <message>
        <source>Service records: %1 would be added, %2 duplicates skipped</source>
        <translation>Manutenções: %1 seriam adicionadas, %2 duplicadas ignoradas</translation>
    </message>
    <message>
        <source>Service records: %1 added, %2 duplicates skipped</source>
        <translation>Manutenções: %1 adicionadas, %2 duplicadas ignoradas</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 would be added, %5 already stored</source>
        <translation>Seguro %1, compra %2, acessórios %3, lembretes %4 seriam adicionados, %5 já salvos</translation>
    </message>
    <message>
        <source>Insurance %1, purchase %2, accessories %3, reminders %4 added, %5 already stored</source>
        <translation>Seguro %1, compra %2, acessórios %3, lembretes %4 adicionados, %5 já salvos</translation>
    </message>
    <message>
        <source>Vehicles: %1 would be added; labels: %2 would be added</source>
        <translation>Veículos: %1 seriam adicionados; rótulos: %2 seriam adicionados</translation>
    </message>
    <message>
        <source>Vehicles: %1 added; labels: %2 added</source>
        <translation>Veículos: %1 adicionados; rótulos: %2 adicionados</translation>
    </message>
    <message>
        <source>Rows the file holds twice, skipped: %1</source>
        <translation>Linhas que o arquivo contém duas vezes, ignoradas: %1</translation>
    </message>
    <message>
        <source>Fill-ups kept as the file holds them: %1</source>
        <translation>Abastecimentos mantidos como estão no arquivo: %1</translation>
    </message>
    <message>
        <source>Rows skipped because they cannot be read: %1</source>
        <translation>Linhas ignoradas porque não podem ser lidas: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was stored.</source>
        <translation>Simulação: nada foi salvo.</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1</source>
        <translation>Não foi possível criar a pasta de dados %1</translation>
    </message>
    <message>
        <source>The dates of %1 do not show whether the day or the month comes first; give --date-order dmy or mdy.</source>
        <translation>As datas de %1 não mostram se o dia ou o mês vem primeiro; informe --date-order dmy ou mdy.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 is in the data folder; write the export elsewhere</source>
        <translation>%1 está na pasta de dados; grave a exportação em outro lugar</translation>
    </message>
    <message>
        <source>LubeLogger&apos;s layout holds one vehicle; give it with --vehicle</source>
        <translation>O formato do LubeLogger comporta um veículo; informe-o com --vehicle</translation>
    </message>
</context>
<context>
    <name>rovanta-report</name>
    <message>
        <source>usage: rovanta-report fuel|service|repair|vehicle --data DIR --vehicle NAME_OR_ID
                      [--from DATE --to DATE] [--sort cost|date|miles] [--descending]
                      [--item LABEL] [--sections all|general|purchase|insurance]
                      (--text FILE | --pdf FILE | --rpt FILE)
       rovanta-report chart --kind economy|price|cost|distance|costperdistance
                      --data DIR (--vehicle NAME_OR_ID | --all) [--from DATE --to DATE]
                      (--png FILE | --svg FILE | --pdf FILE)
       rovanta-report stats --data DIR (--vehicle NAME_OR_ID | --all)
                      [--from DATE --to DATE] --text FILE
</source>
        <translation>uso: rovanta-report fuel|service|repair|vehicle --data DIR --vehicle NAME_OR_ID
                    [--from DATE --to DATE] [--sort cost|date|miles] [--descending]
                    [--item LABEL] [--sections all|general|purchase|insurance]
                    (--text FILE | --pdf FILE | --rpt FILE)
     rovanta-report chart --kind economy|price|cost|distance|costperdistance
                    --data DIR (--vehicle NAME_OR_ID | --all) [--from DATE --to DATE]
                    (--png FILE | --svg FILE | --pdf FILE)
     rovanta-report stats --data DIR (--vehicle NAME_OR_ID | --all)
                    [--from DATE --to DATE] --text FILE
</translation>
    </message>
    <message>
        <source>
Writes one of the program&apos;s reports for one vehicle, as the report windows do.

Reports:
  fuel       fuel purchases with miles, cost per gallon, cost per mile, MPG and the
             fuel summary, in the vehicle&apos;s own units and currency (kilometres,
             litres, L/100 km, euros ...); partial fill-ups and those after a
             missed one are marked in their notes line; a vehicle of two tanks
             names each row&apos;s tank, in its units, and sums each tank apart
             before the vehicle&apos;s distance and cost over both
  service    service records sorted by cost, date or mileage, with their total, in
             the vehicle&apos;s distance unit and currency
  repair     the service records of one service item (--item), in date order
  vehicle    vehicle information: general, purchase (with accessories), insurance
  chart      one of the charts of the chart window (--kind), as a picture or as a
             PDF with the statistics under it
  stats      the statistics of the chart window and the table per year, as text

Options:
  --data DIR           the data folder holding the table files (kxtbl101.FF2 ...);
                       only read, never changed
  --vehicle NAME_OR_ID the vehicle: its id, its name, or its year, make and model as
                       the report windows list it (letter case ignored)
  --all                chart, stats: every vehicle together (the cost chart only)
  --kind KIND          chart: economy (of each full-to-full stretch), price (per unit
                       of fuel), cost (per month, fuel and service items), distance
                       (per month) or costperdistance (by year)
  --from DATE          fuel, chart, stats: first day of a date range, yyyy-mm-dd
                       (included)
  --to DATE            fuel, chart, stats: last day of a date range, yyyy-mm-dd
                       (included); without --from and --to every purchase is
                       counted, with one of them the other end is open
  --sort KEY           service, repair: cost (default), date or miles; sets the
                       columns, and the order of the service report
  --descending         service, repair: the rows in descending order
  --item LABEL         repair: the service item (letter case ignored)
  --sections WHICH     vehicle: general (default), purchase, insurance or all
  --text FILE          write a text file (replaced when it exists)
  --pdf FILE           write a PDF file
  --rpt FILE           write a report file, as the preview opens it
  --png FILE           chart: write a PNG picture
  --svg FILE           chart: write an SVG drawing
  --help               show this text
  --version            show the version

Exit status 0 when the report was written, 1 on any failure (with a message).
</source>
        <translation>
Grava um dos relatórios do programa para um veículo, como as janelas de relatório fazem.

Relatórios:
  fuel       abastecimentos com milhas, custo por galão, custo por milha, MPG e o
             resumo de consumo, nas unidades e na moeda do veículo (quilômetros,
             litros, L/100 km, euros ...); abastecimentos parciais e os que vêm
             depois de um não registrado são marcados na linha de observações; em
             um veículo de dois tanques cada linha nomeia seu tanque, nas unidades
             dele, e cada tanque é somado à parte, antes da distância e do custo do
             veículo sobre os dois
  service    manutenções ordenadas por custo, data ou hodômetro, com o total, na
             unidade de distância e na moeda do veículo
  repair     as manutenções de um item de manutenção (--item), por data
  vehicle    dados do veículo: gerais, compra (com acessórios), seguro
  chart      um dos gráficos da janela de gráficos (--kind), como imagem ou como
             PDF com as estatísticas embaixo
  stats      as estatísticas da janela de gráficos e a tabela por ano, como texto

Opções:
  --data DIR           a pasta de dados com os arquivos das tabelas (kxtbl101.FF2 ...);
                       só lida, nunca alterada
  --vehicle NAME_OR_ID o veículo: seu número, seu nome, ou ano, marca e modelo como as
                       janelas de relatório o listam (maiúsculas e minúsculas tanto
                       faz)
  --all                chart, stats: todos os veículos juntos (só o gráfico de custos)
  --kind KIND          chart: economy (de cada trecho de tanque cheio a tanque cheio),
                       price (por unidade de combustível), cost (por mês,
                       combustível e itens de manutenção), distance (por mês) ou
                       costperdistance (por ano)
  --from DATE          fuel, chart, stats: primeiro dia de um período, yyyy-mm-dd
                       (incluído)
  --to DATE            fuel, chart, stats: último dia de um período, yyyy-mm-dd
                       (incluído); sem --from e --to todo abastecimento conta; com
                       só um deles, a outra ponta fica aberta
  --sort KEY           service, repair: cost (padrão), date ou miles; define as
                       colunas e a ordem do relatório de manutenção
  --descending         service, repair: as linhas em ordem decrescente
  --item LABEL         repair: o item de manutenção (maiúsculas e minúsculas tanto faz)
  --sections WHICH     vehicle: general (padrão), purchase, insurance ou all
  --text FILE          gravar um arquivo de texto (substituído se existir)
  --pdf FILE           gravar um arquivo PDF
  --rpt FILE           gravar um arquivo de relatório, como a visualização o abre
  --png FILE           chart: gravar uma imagem PNG
  --svg FILE           chart: gravar um desenho SVG
  --help               mostrar este texto
  --version            mostrar a versão

Status de saída 0 quando o relatório foi gravado, 1 em qualquer falha (com uma mensagem).
</translation>
    </message>
    <message>
        <source>Try &apos;rovanta-report --help&apos; for more.</source>
        <translation>Tente &apos;rovanta-report --help&apos; para saber mais.</translation>
    </message>
    <message>
        <source>%1 needs a date in the form yyyy-mm-dd between 1600-01-01 and 3999-12-31, not &quot;%2&quot;</source>
        <translation>%1 precisa de uma data na forma yyyy-mm-dd entre 1600-01-01 e 3999-12-31, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>%1 deve ser um de %2, não &quot;%3&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 foi informado duas vezes</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>which report? fuel, service, repair, vehicle, chart or stats</source>
        <translation>qual relatório? fuel, service, repair, vehicle, chart ou stats</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>o relatório</translation>
    </message>
    <message>
        <source>--data DIR is missing</source>
        <translation>falta --data DIR</translation>
    </message>
    <message>
        <source>give --vehicle NAME_OR_ID or --all, not both</source>
        <translation>informe --vehicle NAME_OR_ID ou --all, não os dois</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID or --all is missing</source>
        <translation>falta --vehicle NAME_OR_ID ou --all</translation>
    </message>
    <message>
        <source>--vehicle NAME_OR_ID is missing</source>
        <translation>falta --vehicle NAME_OR_ID</translation>
    </message>
    <message>
        <source>give one of --png FILE, --svg FILE or --pdf FILE</source>
        <translation>informe um de --png FILE, --svg FILE ou --pdf FILE</translation>
    </message>
    <message>
        <source>give --text FILE</source>
        <translation>informe --text FILE</translation>
    </message>
    <message>
        <source>give one of --text FILE, --pdf FILE or --rpt FILE</source>
        <translation>informe um de --text FILE, --pdf FILE ou --rpt FILE</translation>
    </message>
    <message>
        <source>%1 does not apply to the %2 report</source>
        <translation>%1 não se aplica ao relatório %2</translation>
    </message>
    <message>
        <source>the repair report needs --item LABEL</source>
        <translation>o relatório repair precisa de --item LABEL</translation>
    </message>
    <message>
        <source>the chart needs --kind economy, price, cost, distance or costperdistance</source>
        <translation>o gráfico precisa de --kind economy, price, cost, distance ou costperdistance</translation>
    </message>
    <message>
        <source>--all draws only the cost chart; give --vehicle for the %1 chart</source>
        <translation>--all desenha só o gráfico de custos; informe --vehicle para o gráfico %1</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from é depois de --to</translation>
    </message>
    <message>
        <source>no service item &quot;%1&quot;; %2</source>
        <translation>nenhum item de manutenção &quot;%1&quot;; %2</translation>
    </message>
    <message>
        <source>the data folder has no service items</source>
        <translation>a pasta de dados não tem itens de manutenção</translation>
    </message>
    <message>
        <source>the service items are: %1</source>
        <translation>os itens de manutenção são: %1</translation>
    </message>
    <message>
        <source>%1 is a table of the data folder; choose another output file</source>
        <translation>%1 é uma tabela da pasta de dados; escolha outro arquivo de saída</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>All Vehicles</source>
        <translation>Todos os veículos</translation>
    </message>
    <message>
        <source>Statistics for %1</source>
        <translation>Estatísticas de %1</translation>
    </message>
</context>
<context>
    <name>rovanta-sample</name>
    <message>
        <source>usage: rovanta-sample --data DIR [--vehicles N] [--fuel M] [--service K] [--seed S]
                      [--fuel-first-vehicle M1] [--today YYYY-MM-DD]
                      [--units us|uk|metric|mixed] [--tanks]
       rovanta-sample --help | --version

Fills the data folder DIR (created when missing; it must be empty or hold only empty
tables) with N vehicles (default 5), M fuel purchases (default 250) and K service records
(default 60) in all, spread evenly over the vehicles, plus labels of every kind, insurance,
purchase information with accessories and a few reminders, some due today and some by
mileage reached.

  --fuel-first-vehicle M1  of the M fuel purchases, M1 go to the first vehicle and the rest
                           are spread over the others
  --seed S                 the same seed (default 1) and the same today give the same data
  --today YYYY-MM-DD       the day the history runs up to (default: today)
  --units WHICH            the vehicles&apos; units, and some fill-ups partial or after a
                           missed one: us (miles, US gallons, MPG, the system&apos;s currency),
                           uk (miles, litres, MPG in imperial gallons, GBP), metric
                           (kilometres, litres, L/100 km, EUR) or mixed (the vehicles in
                           turn: us, uk, metric, and kilometres per litre in INR); without
                           it every vehicle is in US units and every fill-up a full one
  --tanks                  the last three vehicles (all, when there are fewer) drive on
                           more than petrol, in kilometres and euros: one has an LPG tank
                           beside its petrol tank, one is a plug-in hybrid with a 12 kWh
                           battery and one an electric car of 60 kWh; their fill-ups are
                           of either tank, some naming a fuel grade, and most charges give
                           the battery&apos;s charge before and after in percent

The program reads the folder &quot;data&quot; in its data folder (&quot;rovanta --help&quot; names it):
write into build/bin/data (when it does not exist yet) and start build/bin/rovanta, or
into ~/.local/share/Rovanta/data before the first start of an installed Rovanta.
</source>
        <translation>uso: rovanta-sample --data DIR [--vehicles N] [--fuel M] [--service K] [--seed S]
                    [--fuel-first-vehicle M1] [--today YYYY-MM-DD]
                    [--units us|uk|metric|mixed] [--tanks]
     rovanta-sample --help | --version

Preenche a pasta de dados DIR (criada se não existir; ela deve estar vazia ou conter só
tabelas vazias) com N veículos (padrão 5), M abastecimentos (padrão 250) e K manutenções
(padrão 60) no total, distribuídos por igual entre os veículos, além de rótulos de todo
tipo, seguros, dados da compra com acessórios e alguns lembretes, uns vencendo hoje e
outros pela quilometragem atingida.

  --fuel-first-vehicle M1  dos M abastecimentos, M1 vão para o primeiro veículo e o resto
                           é distribuído entre os outros
  --seed S                 a mesma semente (padrão 1) e o mesmo hoje dão os mesmos dados
  --today YYYY-MM-DD       o dia até o qual vai o histórico (padrão: hoje)
  --units WHICH            as unidades dos veículos, e alguns abastecimentos parciais ou
                           depois de um não registrado: us (milhas, galões americanos,
                           MPG, a moeda do sistema), uk (milhas, litros, MPG em galões
                           imperiais, GBP), metric (quilômetros, litros, L/100 km, EUR)
                           ou mixed (os veículos alternando: us, uk, metric e
                           quilômetros por litro em INR); sem ela, todo veículo fica em
                           unidades americanas e todo abastecimento é de tanque cheio
  --tanks                  os três últimos veículos (todos, quando houver menos) usam
                           mais do que gasolina, em quilômetros e euros: um tem um
                           tanque de GLP ao lado do tanque de gasolina, um é um híbrido
                           plug-in com bateria de 12 kWh e um é um carro elétrico de
                           60 kWh; seus abastecimentos são de um ou outro tanque, alguns
                           indicam um tipo de combustível, e a maioria das recargas
                           informa a carga da bateria antes e depois em porcentagem

O programa lê a pasta &quot;data&quot; na sua pasta de dados (&quot;rovanta --help&quot; a indica): grave
em build/bin/data (se ela ainda não existir) e inicie build/bin/rovanta, ou em
~/.local/share/Rovanta/data antes do primeiro início de um Rovanta instalado.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 precisa de um número inteiro de %2 a %3, não &quot;%4&quot;</translation>
    </message>
    <message>
        <source>unknown option or missing value: %1</source>
        <translation>opção desconhecida ou valor ausente: %1</translation>
    </message>
    <message>
        <source>--today needs a date written YYYY-MM-DD, not &quot;%1&quot;</source>
        <translation>--today precisa de uma data escrita YYYY-MM-DD, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--units needs us, uk, metric or mixed, not &quot;%1&quot;</source>
        <translation>--units precisa de us, uk, metric ou mixed, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>--data DIR is required</source>
        <translation>--data DIR é obrigatório</translation>
    </message>
    <message>
        <source>%1: %2 vehicles, %3 fuel purchases, %4 service records, %5 insurance, %6 purchase, %7 accessory rows, %8 labels, %9 reminders (%10 s)</source>
        <translation>%1: %2 veículos, %3 abastecimentos, %4 manutenções, %5 seguro, %6 compra, %7 linhas de acessórios, %8 rótulos, %9 lembretes (%10 s)</translation>
    </message>
</context>
</TS>
