<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TRestoreFiles</name>
    <message>
        <source>Make sure the data folder and its table files can be written, then start the program again to finish the restore.</source>
        <translation>Verifique se a pasta de dados e seus arquivos de tabela podem ser gravados e inicie o programa de novo para concluir a restauração.</translation>
    </message>
    <message>
        <source>A restore could not replace every table file in %1 (its list %2 remains). The tables are not opened until it is finished, so that old and restored tables are never used together. %3</source>
        <translation>Uma restauração não conseguiu substituir todos os arquivos de tabela em %1 (a lista %2 ainda existe). As tabelas só serão abertas quando ela terminar, para que tabelas antigas e restauradas nunca sejam usadas juntas. %3</translation>
    </message>
    <message>
        <source>An earlier restore could not replace every table file in %1 (its list %2 remains). No other restore can start, and the tables are not opened, until it is finished; the program ends now. %3</source>
        <translation>Uma restauração anterior não conseguiu substituir todos os arquivos de tabela em %1 (a lista %2 ainda existe). Nenhuma outra restauração pode começar, e as tabelas não serão abertas, até que ela termine; o programa será encerrado agora. %3</translation>
    </message>
    <message>
        <source>Not every table file could be replaced in %1. The program ends now, so that old and restored tables are never used together. %2</source>
        <translation>Nem todos os arquivos de tabela em %1 puderam ser substituídos. O programa será encerrado agora, para que tabelas antigas e restauradas nunca sejam usadas juntas. %2</translation>
    </message>
</context>
<context>
    <name>TfmArchiveWindow</name>
    <message>
        <source>Last Backup Date:</source>
        <translation>Último backup:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>&amp;Select Folder</source>
        <translation>&amp;Selecionar pasta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Backup dos dados</translation>
    </message>
    <message>
        <source>Backup to:</source>
        <translation>Fazer backup em:</translation>
    </message>
    <message>
        <source>Do not enter File Name. Enter the Path Name only.</source>
        <translation>Não informe o nome do arquivo, apenas o caminho.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path</source>
        <translation>Permite escolher o caminho em uma janela</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;Backup</translation>
    </message>
    <message>
        <source>Close Backing Up Data</source>
        <translation>Fechar o backup dos dados</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar os dados</translation>
    </message>
    <message>
        <source>Restore From:</source>
        <translation>Restaurar de:</translation>
    </message>
    <message>
        <source>Enter the Path where your backup file resides. Do not enter the file name.</source>
        <translation>Informe o caminho onde está o seu arquivo de backup, sem o nome do arquivo.</translation>
    </message>
    <message>
        <source>Allows you to visually Select Path and File</source>
        <translation>Permite escolher o caminho e o arquivo em uma janela</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar o backup</translation>
    </message>
    <message>
        <source>Close Restoring Data</source>
        <translation>Fechar a restauração dos dados</translation>
    </message>
</context>
<context>
    <name>TfmBackup</name>
    <message>
        <source>Path does not exist</source>
        <translation>O caminho não existe</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist. Do you want to create it?</source>
        <translation>A pasta &quot;%1&quot; não existe. Deseja criá-la?</translation>
    </message>
    <message>
        <source>Unable to create the folder &quot;%1&quot;</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Backup is complete</source>
        <translation>O backup foi concluído</translation>
    </message>
</context>
<context>
    <name>TfmPackTables</name>
    <message>
        <source>Problem Backing Up Tables</source>
        <translation>Problema ao fazer backup das tabelas</translation>
    </message>
    <message>
        <source>Pack Tables Utility</source>
        <translation>Compactar tabelas</translation>
    </message>
    <message>
        <source>Pack Tables</source>
        <translation>Compactar tabelas</translation>
    </message>
    <message>
        <source>Backup Tables Prior to Packing</source>
        <translation>Fazer backup das tabelas antes de compactar</translation>
    </message>
    <message>
        <source>&amp;Pack</source>
        <translation>&amp;Compactar</translation>
    </message>
    <message>
        <source>Pack All Data Tables</source>
        <translation>Compactar todas as tabelas de dados</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close Packing Tables</source>
        <translation>Fechar a compactação das tabelas</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup.</source>
        <translation>Não foi possível criar a pasta temporária para o backup.</translation>
    </message>
    <message>
        <source>Tables have been packed</source>
        <translation>As tabelas foram compactadas</translation>
    </message>
</context>
<context>
    <name>TfmProgress</name>
    <message>
        <source>Please Wait.....</source>
        <translation>Aguarde…</translation>
    </message>
</context>
<context>
    <name>TfmRestore</name>
    <message>
        <source>You must enter the path where the backup file resides</source>
        <translation>Você precisa informar o caminho onde está o arquivo de backup</translation>
    </message>
    <message>
        <source>Backup file does not exist.</source>
        <translation>O arquivo de backup não existe.</translation>
    </message>
</context>
<context>
    <name>Tfmlha</name>
    <message>
        <source>Please Wait %1</source>
        <translation>Aguarde %1</translation>
    </message>
    <message>
        <source>Compressing Tables</source>
        <translation>Compactando as tabelas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Insert Blank Formatted Diskette # </source>
        <translation>Insira o disquete formatado vazio nº </translation>
    </message>
    <message>
        <source>Incorrect Diskette Inserted!</source>
        <translation>Disquete errado inserido!</translation>
    </message>
    <message>
        <source>Restoring from disk</source>
        <translation>Restaurando do disquete</translation>
    </message>
    <message>
        <source>Insert disk %1</source>
        <translation>Insira o disquete %1</translation>
    </message>
    <message>
        <source>Writing to disk</source>
        <translation>Gravando no disquete</translation>
    </message>
    <message>
        <source>Compressing %1 as %2</source>
        <translation>Compactando %1 como %2</translation>
    </message>
    <message>
        <source>Expanding %1 as %2</source>
        <translation>Descompactando %1 como %2</translation>
    </message>
    <message>
        <source>Backup Progress</source>
        <translation>Andamento do backup</translation>
    </message>
    <message>
        <source>Unable to create temp folder for backup</source>
        <translation>Não foi possível criar a pasta temporária para o backup</translation>
    </message>
    <message>
        <source>Backup file already exists.  Do you want to overwrite it?</source>
        <translation>O arquivo de backup já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Unable to overwrite the backup file: its folder cannot be written to.</source>
        <translation>Não foi possível substituir o arquivo de backup: a pasta dele não pode ser gravada.</translation>
    </message>
    <message>
        <source>Backup Failed!</source>
        <translation>O backup falhou!</translation>
    </message>
    <message>
        <source>Restore Progress</source>
        <translation>Andamento da restauração</translation>
    </message>
    <message>
        <source>Tarnwell Restore Progress</source>
        <translation>Tarnwell – andamento da restauração</translation>
    </message>
    <message>
        <source>Alias Path for data files not found</source>
        <translation>O caminho dos arquivos de dados não foi encontrado</translation>
    </message>
    <message>
        <source>All existing data will be overwritten.  Do you want to continue?</source>
        <translation>Todos os dados existentes serão substituídos. Deseja continuar?</translation>
    </message>
    <message>
        <source>Reading Backup File</source>
        <translation>Lendo o arquivo de backup</translation>
    </message>
    <message>
        <source>Restore Failed!</source>
        <translation>A restauração falhou!</translation>
    </message>
    <message>
        <source>Data Files not found.</source>
        <translation>Os arquivos de dados não foram encontrados.</translation>
    </message>
    <message>
        <source>Tables Restored!</source>
        <translation>As tabelas foram restauradas!</translation>
    </message>
</context>
</TS>
