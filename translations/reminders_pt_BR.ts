<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TReminderDone</name>
    <message>
        <source>This Reminder does not repeat. Delete it now that it is done?</source>
        <translation>Este lembrete não se repete. Excluí-lo agora que foi feito?</translation>
    </message>
</context>
<context>
    <name>TReminderDue</name>
    <message>
        <source>%1 day</source>
        <translation>%1 dia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>vence hoje</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>%1 de atraso</translation>
    </message>
    <message>
        <source>overdue by %1 and %2</source>
        <translation>%1 e %2 de atraso</translation>
    </message>
    <message>
        <source>coming in %1</source>
        <translation>em %1</translation>
    </message>
    <message>
        <source>coming in %1 or %2</source>
        <translation>em %1 ou %2</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 mês</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>a cada %1</translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>a cada %1 ou %2</translation>
    </message>
    <message>
        <source>Enter the day it was done</source>
        <translation>Informe o dia em que foi feito</translation>
    </message>
    <message>
        <source>The next date would fall after 12/31/3999</source>
        <translation>A próxima data cairia depois de 31/12/3999</translation>
    </message>
    <message>
        <source>The next reading would be beyond 10,000,000</source>
        <translation>A próxima leitura passaria de 10.000.000</translation>
    </message>
</context>
<context>
    <name>TReminderList</name>
    <message>
        <source>Odometer</source>
        <translation>Hodômetro</translation>
    </message>
    <message>
        <source>%1	Date	%2	Reminder</source>
        <translation>%1	Data	%2	Lembrete</translation>
    </message>
    <message>
        <source>Model	Date	Mileage	Reminder</source>
        <translation>Modelo	Data	Hodômetro	Lembrete</translation>
    </message>
</context>
<context>
    <name>TdlgDoneReminder</name>
    <message>
        <source>Reminder Done</source>
        <translation>Lembrete concluído</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The day it was done</source>
        <translation>O dia em que foi feito</translation>
    </message>
    <message>
        <source>Done &amp;On</source>
        <translation>C&amp;oncluído em</translation>
    </message>
    <message>
        <source>The odometer reading when it was done</source>
        <translation>A leitura do hodômetro quando foi feito</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Store the next date and reading</source>
        <translation>Salvar a próxima data e leitura</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Leave the Reminder as it is</source>
        <translation>Deixar o lembrete como está</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>aos %1</translation>
    </message>
    <message>
        <source>Next due </source>
        <translation>Próximo vencimento </translation>
    </message>
    <message>
        <source>Next due %1</source>
        <translation>Próximo vencimento: %1</translation>
    </message>
    <message>
        <source>Next due %1 or %2</source>
        <translation>Próximo vencimento: %1 ou %2</translation>
    </message>
</context>
<context>
    <name>TdlgEditReminders</name>
    <message>
        <source>You must select a Vehicle</source>
        <translation>Você precisa selecionar um veículo</translation>
    </message>
    <message>
        <source>%1 must be between 0 and 2,147,483,647</source>
        <translation>%1 deve estar entre 0 e 2.147.483.647</translation>
    </message>
    <message>
        <source>A Reminder that does not repeat is due by date or by %1, not both</source>
        <translation>Um lembrete que não se repete vence por data ou por %1, não por ambos</translation>
    </message>
    <message>
        <source>Add/Edit Reminder</source>
        <translation>Adicionar/editar lembrete</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Selecione o veículo desejado</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Selecionar veículo</translation>
    </message>
    <message>
        <source>Select/Enter Date </source>
        <translation>Selecionar/informar data </translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>Enter Lead Time of Reminder Lead Time in Days</source>
        <translation>Leitura do hodômetro em que o lembrete vence</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Hodômetro</translation>
    </message>
    <message>
        <source>Months until it is due again after it is done (0: no repeat)</source>
        <translation>Meses até vencer de novo depois de feito (0: não repete)</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>Distance until it is due again after it is done (0: no repeat)</source>
        <translation>Distância até vencer de novo depois de feito (0: não repete)</translation>
    </message>
    <message>
        <source>&amp;Repeat Every</source>
        <translation>&amp;Repetir a cada</translation>
    </message>
    <message>
        <source>Days before its date to show it (0: on the day)</source>
        <translation>Dias antes da data para mostrá-lo (0: no próprio dia)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Distance before its reading to show it (0: when reached)</source>
        <translation>Distância antes da leitura para mostrá-lo (0: ao atingi-la)</translation>
    </message>
    <message>
        <source>Show &amp;Ahead</source>
        <translation>Mostrar an&amp;tes</translation>
    </message>
    <message>
        <source>Enter the Reminder</source>
        <translation>Digite o lembrete</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save Reminder</source>
        <translation>Salvar lembrete</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel Changes</source>
        <translation>Cancelar alterações</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
</context>
<context>
    <name>TfmReminders</name>
    <message>
        <source>Are you sure you want to delete this Reminder?</source>
        <translation>Tem certeza de que deseja excluir este lembrete?</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veículo</translation>
    </message>
    <message>
        <source>due</source>
        <translation>vencido</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Select Reminder to Edit</source>
        <translation>Selecione o lembrete a editar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Editar lembrete</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Excluir lembrete</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Concluído</translation>
    </message>
    <message>
        <source>Mark Reminder Done</source>
        <translation>Marcar lembrete como concluído</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>expected around %1</source>
        <translation>previsto para por volta de %1</translation>
    </message>
</context>
<context>
    <name>TfmShowReminder</name>
    <message>
        <source>Reminders for Today</source>
        <translation>Lembretes de hoje</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Concluído</translation>
    </message>
    <message>
        <source>Mark the selected Reminder done</source>
        <translation>Marcar o lembrete selecionado como concluído</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
</context>
</TS>
