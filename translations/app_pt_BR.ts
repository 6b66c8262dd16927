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
