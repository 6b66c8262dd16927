<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TDataFolder</name>
    <message>
        <source>Unable to create the data folder %1: a file of that name is in the way</source>
        <translation>Não foi possível criar a pasta de dados %1: já existe um arquivo com esse nome</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>Não foi possível criar a pasta de dados %1: %2</translation>
    </message>
    <message>
        <source>it cannot be made</source>
        <translation>não é possível criá-la</translation>
    </message>
</context>
<context>
    <name>TVehicleCard</name>
    <message>
        <source>No fill-up yet</source>
        <translation>Nenhum abastecimento ainda</translation>
    </message>
    <message>
        <source>partial charge</source>
        <translation>recarga parcial</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>abastecimento parcial</translation>
    </message>
    <message>
        <source>No fill-ups</source>
        <translation>Nenhum abastecimento</translation>
    </message>
    <message>
        <source>no economy yet</source>
        <translation>consumo ainda desconhecido</translation>
    </message>
    <message>
        <source>%1 over both tanks</source>
        <translation>%1 nos dois tanques</translation>
    </message>
    <message>
        <source>%1 (fuel %2, service %3)</source>
        <translation>%1 (combustível %2, manutenção %3)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>due</source>
        <translation>pendente</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>vence hoje</translation>
    </message>
    <message>
        <source>overdue since %1</source>
        <translation>vencido desde %1</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 atingidos</translation>
    </message>
    <message>
        <source>at %1, about now</source>
        <translation>aos %1, por volta de agora</translation>
    </message>
    <message>
        <source>at %1, about %2</source>
        <translation>aos %1, por volta de %2</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>vence em %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>aos %1</translation>
    </message>
    <message>
        <source>Last fill-up</source>
        <translation>Último abastecimento</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>New Fill-up</source>
        <translation>Novo abastecimento</translation>
    </message>
    <message>
        <source>Enter a fuel purchase for this vehicle</source>
        <translation>Registrar um abastecimento deste veículo</translation>
    </message>
    <message>
        <source>New Service Record</source>
        <translation>Nova manutenção</translation>
    </message>
    <message>
        <source>Enter a service record for this vehicle</source>
        <translation>Registrar uma manutenção deste veículo</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>See the charts and statistics of this vehicle</source>
        <translation>Ver os gráficos e estatísticas deste veículo</translation>
    </message>
    <message>
        <source>Unnamed vehicle</source>
        <translation>Veículo sem nome</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders &gt; Manage lists them all</source>
        <translation>Lembretes &gt; Gerenciar lista todos</translation>
    </message>
    <message>
        <source>The figures cannot be read: %1</source>
        <translation>Não é possível ler os números: %1</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Click to go to your favorite website</source>
        <translation>Clique para ir ao seu site favorito</translation>
    </message>
    <message>
        <source>About Rovanta</source>
        <translation>Sobre o Rovanta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Pasta de dados: %1</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law.
Unauthorized copying or distribution of this program,
or of any portion of it, is not permitted and
may result in civil and criminal penalties.
Copyright (C) Rovanta. All rights reserved.</source>
        <translation>Aviso: este programa é protegido pela lei de direitos autorais.
A cópia ou distribuição não autorizada deste programa,
ou de qualquer parte dele, não é permitida e
pode resultar em sanções civis e criminais.
Copyright (C) Rovanta. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>TfmHome</name>
    <message>
        <source>Your Vehicles</source>
        <translation>Seus veículos</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>You must enter a Vehicle. Select Vehicle|Add/Edit Vehicle</source>
        <translation>Você precisa cadastrar um veículo. Selecione Veículo|Adicionar/editar veículo</translation>
    </message>
    <message>
        <source>Click Undo or Save your changes in order to close</source>
        <translation>Clique em Desfazer ou salve suas alterações para fechar</translation>
    </message>
    <message>
        <source>&amp;Add Your First Vehicle</source>
        <translation>Adicionar seu &amp;primeiro veículo</translation>
    </message>
    <message>
        <source>&amp;Import Records from Another Program</source>
        <translation>&amp;Importar registros de outro programa</translation>
    </message>
    <message>
        <source>Data Files not found</source>
        <translation>Arquivos de dados não encontrados</translation>
    </message>
    <message>
        <source>&amp;Add/Edit Vehicle</source>
        <translation>&amp;Adicionar/editar veículo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Purchase Information</source>
        <translation>&amp;Dados da compra</translation>
    </message>
    <message>
        <source>&amp;Insurance Information</source>
        <translation>&amp;Seguro</translation>
    </message>
    <message>
        <source>&amp;Fuel Purchases</source>
        <translation>A&amp;bastecimentos</translation>
    </message>
    <message>
        <source>&amp;Service Information</source>
        <translation>&amp;Manutenção</translation>
    </message>
    <message>
        <source>&amp;Vehicle Information</source>
        <translation>Dados do &amp;veículo</translation>
    </message>
    <message>
        <source>&amp;Fuel</source>
        <translation>A&amp;bastecimentos</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Manutenção</translation>
    </message>
    <message>
        <source>&amp;Accessory</source>
        <translation>A&amp;cessório</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>A&amp;gent</source>
        <translation>A&amp;gente</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Seguradora</translation>
    </message>
    <message>
        <source>&amp;Driver</source>
        <translation>Mot&amp;orista</translation>
    </message>
    <message>
        <source>&amp;Purchased From</source>
        <translation>&amp;Vendedor</translation>
    </message>
    <message>
        <source>Service &amp;Items</source>
        <translation>&amp;Itens de manutenção</translation>
    </message>
    <message>
        <source>&amp;States</source>
        <translation>&amp;Estados</translation>
    </message>
    <message>
        <source>S&amp;tation</source>
        <translation>&amp;Posto</translation>
    </message>
    <message>
        <source>Tec&amp;hnician</source>
        <translation>&amp;Mecânico</translation>
    </message>
    <message>
        <source>&amp;Vehicle Make</source>
        <translation>Ma&amp;rca</translation>
    </message>
    <message>
        <source>Vehicle M&amp;odel</source>
        <translation>Mo&amp;delo</translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation>&amp;Anos</translation>
    </message>
    <message>
        <source>&amp;Manage</source>
        <translation>&amp;Gerenciar</translation>
    </message>
    <message>
        <source>&amp;Pack Tables</source>
        <translation>&amp;Compactar tabelas</translation>
    </message>
    <message>
        <source>&amp;Restore Data</source>
        <translation>&amp;Restaurar dados</translation>
    </message>
    <message>
        <source>&amp;Backup Data</source>
        <translation>&amp;Backup dos dados</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>&amp;Fuel Grades</source>
        <translation>&amp;Tipos de combustível</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferências...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Vehicle</source>
        <translation>&amp;Veículo</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Rótulos</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>Rela&amp;tórios</translation>
    </message>
    <message>
        <source>R&amp;eminders</source>
        <translation>&amp;Lembretes</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
</context>
<context>
    <name>TfmPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Select the currency or type its three-letter code (EUR)</source>
        <translation>Selecione a moeda ou digite o código de três letras (BRL)</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>The language of Rovanta&apos;s windows, messages and reports</source>
        <translation>O idioma das janelas, mensagens e relatórios do Rovanta</translation>
    </message>
    <message>
        <source>Takes effect the next time Rovanta starts.</source>
        <translation>Entra em vigor na próxima vez que o Rovanta for iniciado.</translation>
    </message>
    <message>
        <source>A new Vehicle starts with these units and currency; each Vehicle&apos;s own are set in Add/Edit Vehicle.</source>
        <translation>Um veículo novo começa com estas unidades e esta moeda; as de cada veículo são definidas em “Adicionar/editar veículo”.</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Distância:</translation>
    </message>
    <message>
        <source>Fuel &amp;Volume:</source>
        <translation>&amp;Volume de combustível:</translation>
    </message>
    <message>
        <source>&amp;Economy Shown As:</source>
        <translation>&amp;Consumo exibido em:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Moeda:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
</context>
<context>
    <name>TfmWelcome</name>
    <message>
        <source>Welcome to Rovanta</source>
        <translation>Bem-vindo ao Rovanta</translation>
    </message>
    <message>
        <source>Start by adding your first vehicle. Its fuel purchases, service records and reminders can be entered once it exists.</source>
        <translation>Comece adicionando seu primeiro veículo. Depois você poderá registrar os abastecimentos, as manutenções e os lembretes dele.</translation>
    </message>
</context>
<context>
    <name>rovanta</name>
    <message>
        <source>usage: rovanta [--data DIR]

Rovanta keeps the records of your vehicles: fuel purchases, service, insurance, purchase
details and reminders.

  --data DIR   keep the data in DIR (the folder that holds the &quot;data&quot; folder, FF2.INI and
               kxConfig.ini); a new folder is made, with empty tables
  --help       show this text and the data folder in use
  --version    show the version

Without --data, an installed Rovanta, and a copy in a folder that cannot be written,
keep the data in $XDG_DATA_HOME/Rovanta (~/.local/share/Rovanta when XDG_DATA_HOME is
unset); any other copy keeps it in its own folder.
</source>
        <translation>uso: rovanta [--data PASTA]

O Rovanta guarda os registros dos seus veículos: abastecimentos, manutenção, seguro, dados
da compra e lembretes.

  --data PASTA  guardar os dados em PASTA (a pasta que contém a pasta &quot;data&quot;, FF2.INI e
                kxConfig.ini); uma pasta nova é criada, com tabelas vazias
  --help        mostrar este texto e a pasta de dados em uso
  --version     mostrar a versão

Sem --data, um Rovanta instalado e uma cópia em uma pasta sem permissão de gravação
guardam os dados em $XDG_DATA_HOME/Rovanta (~/.local/share/Rovanta quando XDG_DATA_HOME
não está definida); qualquer outra cópia os guarda na própria pasta.
</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data precisa de uma pasta</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>Try rovanta --help.</source>
        <translation>Experimente rovanta --help.</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Pasta de dados: %1</translation>
    </message>
</context>
</TS>
