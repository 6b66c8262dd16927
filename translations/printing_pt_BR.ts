<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ERptError</name>
    <message>
        <source>The report uses too many fonts.</source>
        <translation>O relatório usa fontes demais.</translation>
    </message>
    <message>
        <source>The report has no page %1.</source>
        <translation>O relatório não tem a página %1.</translation>
    </message>
    <message>
        <source>A report position lies far outside the page.</source>
        <translation>Uma posição do relatório fica muito fora da página.</translation>
    </message>
    <message>
        <source>The paper size of the report is not usable.</source>
        <translation>O tamanho de papel do relatório não pode ser usado.</translation>
    </message>
    <message>
        <source>The report font &quot;%1&quot; %2 cannot be used.</source>
        <translation>A fonte “%1” %2 do relatório não pode ser usada.</translation>
    </message>
    <message>
        <source>The report draws outside of a page.</source>
        <translation>O relatório desenha fora de uma página.</translation>
    </message>
    <message>
        <source>A new page cannot be started here.</source>
        <translation>Uma nova página não pode ser iniciada aqui.</translation>
    </message>
    <message>
        <source>There is no tab stop list %1 (lists are 1 to 10).</source>
        <translation>Não existe a lista de tabulações %1 (as listas vão de 1 a 10).</translation>
    </message>
    <message>
        <source>The report is already running.</source>
        <translation>O relatório já está em execução.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a report file.</source>
        <translation>“%1” é grande demais para um arquivo de relatório.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a report file.</source>
        <translation>“%1” não é um arquivo de relatório.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a report file of a version this program cannot read (version %2).</source>
        <translation>“%1” é um arquivo de relatório de uma versão que este programa não consegue ler (versão %2).</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>O arquivo de relatório “%1” está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>Cannot open the report file &quot;%1&quot;: %2</source>
        <translation>Não é possível abrir o arquivo de relatório “%1”: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>o arquivo não existe.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>não é um arquivo.</translation>
    </message>
    <message>
        <source>Cannot read the report file &quot;%1&quot;: %2</source>
        <translation>Não é possível ler o arquivo de relatório “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write the report file &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o arquivo de relatório “%1”: %2</translation>
    </message>
    <message>
        <source>No name was given for the %1.</source>
        <translation>Nenhum nome foi informado para o %1.</translation>
    </message>
    <message>
        <source>Cannot write the %1 &quot;%2&quot;: %3</source>
        <translation>Não é possível gravar o %1 “%2”: %3</translation>
    </message>
    <message>
        <source>report file</source>
        <translation>arquivo de relatório</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>arquivo de texto</translation>
    </message>
    <message>
        <source>The report has no pages to write.</source>
        <translation>O relatório não tem páginas para gravar.</translation>
    </message>
    <message>
        <source>The PDF file cannot be started.</source>
        <translation>Não é possível iniciar o arquivo PDF.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>arquivo PDF</translation>
    </message>
    <message>
        <source>The printer cannot be started.</source>
        <translation>Não é possível iniciar a impressora.</translation>
    </message>
    <message>
        <source>The printer does not take another page.</source>
        <translation>A impressora não aceita outra página.</translation>
    </message>
    <message>
        <source>The printer did not finish the report.</source>
        <translation>A impressora não concluiu o relatório.</translation>
    </message>
    <message>
        <source>Cannot write the web page &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar a página da web “%1”: %2</translation>
    </message>
</context>
<context>
    <name>TPageFrameReport</name>
    <message>
        <source>Printed On: %1</source>
        <translation>Impresso em: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>TRenderHTML</name>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
</context>
</TS>
