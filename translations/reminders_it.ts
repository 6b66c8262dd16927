<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TReminderDone</name>
    <message>
        <source>This Reminder does not repeat. Delete it now that it is done?</source>
        <translation>Questo promemoria non si ripete. Eliminarlo ora che è stato fatto?</translation>
    </message>
</context>
<context>
    <name>TReminderDue</name>
    <message>
        <source>%1 day</source>
        <translation>%1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>scade oggi</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>in ritardo di %1</translation>
    </message>
    <message>
        <source>overdue by %1 and %2</source>
        <translation>in ritardo di %1 e %2</translation>
    </message>
    <message>
        <source>coming in %1</source>
        <translation>tra %1</translation>
    </message>
    <message>
        <source>coming in %1 or %2</source>
        <translation>tra %1 o %2</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 mese</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mesi</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>ogni %1</translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>ogni %1 o %2</translation>
    </message>
    <message>
        <source>Enter the day it was done</source>
        <translation>Inserire il giorno in cui è stato fatto</translation>
    </message>
    <message>
        <source>The next date would fall after 12/31/3999</source>
        <translation>La prossima data cadrebbe dopo il 31/12/3999</translation>
    </message>
    <message>
        <source>The next reading would be beyond 10,000,000</source>
        <translation>La prossima lettura supererebbe 10.000.000</translation>
    </message>
</context>
<context>
    <name>TReminderList</name>
    <message>
        <source>Odometer</source>
        <translation>Contachilometri</translation>
    </message>
    <message>
        <source>%1	Date	%2	Reminder</source>
        <translation>%1	Data	%2	Promemoria</translation>
    </message>
    <message>
        <source>Model	Date	Mileage	Reminder</source>
        <translation>Modello	Data	Contachilometri	Promemoria</translation>
    </message>
</context>
<context>
    <name>TdlgDoneReminder</name>
    <message>
        <source>Reminder Done</source>
        <translation>Promemoria fatto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The day it was done</source>
        <translation>Il giorno in cui è stato fatto</translation>
    </message>
    <message>
        <source>Done &amp;On</source>
        <translation>&amp;Fatto il</translation>
    </message>
    <message>
        <source>The odometer reading when it was done</source>
        <translation>La lettura del contachilometri quando è stato fatto</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Store the next date and reading</source>
        <translation>Salvare la prossima data e lettura</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Leave the Reminder as it is</source>
        <translation>Lasciare il promemoria com&apos;è</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>Next due </source>
        <translation>Prossima scadenza </translation>
    </message>
    <message>
        <source>Next due %1</source>
        <translation>Prossima scadenza: %1</translation>
    </message>
    <message>
        <source>Next due %1 or %2</source>
        <translation>Prossima scadenza: %1 o %2</translation>
    </message>
</context>
<context>
    <name>TdlgEditReminders</name>
    <message>
        <source>You must select a Vehicle</source>
        <translation>È necessario selezionare un veicolo</translation>
    </message>
    <message>
        <source>%1 must be between 0 and 2,147,483,647</source>
        <translation>%1 deve essere compreso tra 0 e 2.147.483.647</translation>
    </message>
    <message>
        <source>A Reminder that does not repeat is due by date or by %1, not both</source>
        <translation>Un promemoria che non si ripete scade per data o per %1, non per entrambi</translation>
    </message>
    <message>
        <source>Add/Edit Reminder</source>
        <translation>Aggiungi/modifica promemoria</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Selezionare il veicolo desiderato</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Seleziona veicolo</translation>
    </message>
    <message>
        <source>Select/Enter Date </source>
        <translation>Seleziona/inserisci la data </translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Oppure</translation>
    </message>
    <message>
        <source>Enter Lead Time of Reminder Lead Time in Days</source>
        <translation>Lettura del contachilometri a cui scade il promemoria</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Contachilometri</translation>
    </message>
    <message>
        <source>Months until it is due again after it is done (0: no repeat)</source>
        <translation>Mesi prima che scada di nuovo dopo essere stato fatto (0: nessuna ripetizione)</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>Distance until it is due again after it is done (0: no repeat)</source>
        <translation>Distanza prima che scada di nuovo dopo essere stato fatto (0: nessuna ripetizione)</translation>
    </message>
    <message>
        <source>&amp;Repeat Every</source>
        <translation>&amp;Ripeti ogni</translation>
    </message>
    <message>
        <source>Days before its date to show it (0: on the day)</source>
        <translation>Giorni prima della data per mostrarlo (0: il giorno stesso)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Distance before its reading to show it (0: when reached)</source>
        <translation>Distanza prima della lettura per mostrarlo (0: al raggiungimento)</translation>
    </message>
    <message>
        <source>Show &amp;Ahead</source>
        <translation>Mostra in &amp;anticipo</translation>
    </message>
    <message>
        <source>Enter the Reminder</source>
        <translation>Inserire il promemoria</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save Reminder</source>
        <translation>Salva promemoria</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Cancel Changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
</context>
<context>
    <name>TfmReminders</name>
    <message>
        <source>Are you sure you want to delete this Reminder?</source>
        <translation>Eliminare davvero questo promemoria?</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>due</source>
        <translation>scaduto</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Select Reminder to Edit</source>
        <translation>Selezionare il promemoria da modificare</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Modifica promemoria</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Elimina promemoria</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Fatto</translation>
    </message>
    <message>
        <source>Mark Reminder Done</source>
        <translation>Segna il promemoria come fatto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>expected around %1</source>
        <translation>previsto intorno al %1</translation>
    </message>
</context>
<context>
    <name>TfmShowReminder</name>
    <message>
        <source>Reminders for Today</source>
        <translation>Promemoria di oggi</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fatto</translation>
    </message>
    <message>
        <source>Mark the selected Reminder done</source>
        <translation>Segna come fatto il promemoria selezionato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
</context>
</TS>
