<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TReminderDone</name>
    <message>
        <source>This Reminder does not repeat. Delete it now that it is done?</source>
        <translation>Deze herinnering wordt niet herhaald. Nu verwijderen, nu ze gedaan is?</translation>
    </message>
</context>
<context>
    <name>TReminderDue</name>
    <message>
        <source>%1 day</source>
        <translation>%1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>vandaag aan de beurt</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>%1 te laat</translation>
    </message>
    <message>
        <source>overdue by %1 and %2</source>
        <translation>%1 en %2 te laat</translation>
    </message>
    <message>
        <source>coming in %1</source>
        <translation>over %1</translation>
    </message>
    <message>
        <source>coming in %1 or %2</source>
        <translation>over %1 of %2</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 maand</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 maanden</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>elke %1</translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>elke %1 of %2</translation>
    </message>
    <message>
        <source>Enter the day it was done</source>
        <translation>Voer de dag in waarop het gedaan is</translation>
    </message>
    <message>
        <source>The next date would fall after 12/31/3999</source>
        <translation>De volgende datum zou na 31-12-3999 vallen</translation>
    </message>
    <message>
        <source>The next reading would be beyond 10,000,000</source>
        <translation>De volgende kilometerstand zou boven 10.000.000 liggen</translation>
    </message>
</context>
<context>
    <name>TReminderList</name>
    <message>
        <source>Odometer</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>%1	Date	%2	Reminder</source>
        <translation>%1	Datum	%2	Herinnering</translation>
    </message>
    <message>
        <source>Model	Date	Mileage	Reminder</source>
        <translation>Model	Datum	Kilometerstand	Herinnering</translation>
    </message>
</context>
<context>
    <name>TdlgDoneReminder</name>
    <message>
        <source>Reminder Done</source>
        <translation>Herinnering gedaan</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The day it was done</source>
        <translation>De dag waarop het gedaan is</translation>
    </message>
    <message>
        <source>Done &amp;On</source>
        <translation>&amp;Klaar op</translation>
    </message>
    <message>
        <source>The odometer reading when it was done</source>
        <translation>De kilometerstand toen het gedaan werd</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Store the next date and reading</source>
        <translation>De volgende datum en kilometerstand opslaan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Leave the Reminder as it is</source>
        <translation>De herinnering laten zoals ze is</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bij %1</translation>
    </message>
    <message>
        <source>Next due </source>
        <translation>Volgende keer </translation>
    </message>
    <message>
        <source>Next due %1</source>
        <translation>Volgende keer: %1</translation>
    </message>
    <message>
        <source>Next due %1 or %2</source>
        <translation>Volgende keer: %1 of %2</translation>
    </message>
</context>
<context>
    <name>TdlgEditReminders</name>
    <message>
        <source>You must select a Vehicle</source>
        <translation>U moet een voertuig kiezen</translation>
    </message>
    <message>
        <source>%1 must be between 0 and 2,147,483,647</source>
        <translation>%1 moet tussen 0 en 2.147.483.647 liggen</translation>
    </message>
    <message>
        <source>A Reminder that does not repeat is due by date or by %1, not both</source>
        <translation>Een herinnering die niet herhaald wordt, vervalt op datum of op %1, niet op allebei</translation>
    </message>
    <message>
        <source>Add/Edit Reminder</source>
        <translation>Herinnering toevoegen/bewerken</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Kies het gewenste voertuig</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Voertuig kiezen</translation>
    </message>
    <message>
        <source>Select/Enter Date </source>
        <translation>Datum kiezen/invoeren </translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Of</translation>
    </message>
    <message>
        <source>Enter Lead Time of Reminder Lead Time in Days</source>
        <translation>Kilometerstand waarop de herinnering vervalt</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Months until it is due again after it is done (0: no repeat)</source>
        <translation>Maanden tot het opnieuw aan de beurt is nadat het gedaan is (0: niet herhalen)</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>maanden</translation>
    </message>
    <message>
        <source>Distance until it is due again after it is done (0: no repeat)</source>
        <translation>Afstand tot het opnieuw aan de beurt is nadat het gedaan is (0: niet herhalen)</translation>
    </message>
    <message>
        <source>&amp;Repeat Every</source>
        <translation>He&amp;rhalen elke</translation>
    </message>
    <message>
        <source>Days before its date to show it (0: on the day)</source>
        <translation>Dagen vóór de datum om haar te tonen (0: op de dag zelf)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>Distance before its reading to show it (0: when reached)</source>
        <translation>Afstand vóór de kilometerstand om haar te tonen (0: bij het bereiken)</translation>
    </message>
    <message>
        <source>Show &amp;Ahead</source>
        <translation>Vooraf &amp;tonen</translation>
    </message>
    <message>
        <source>Enter the Reminder</source>
        <translation>Voer de herinnering in</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Save Reminder</source>
        <translation>Herinnering opslaan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Cancel Changes</source>
        <translation>Wijzigingen annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TfmReminders</name>
    <message>
        <source>Are you sure you want to delete this Reminder?</source>
        <translation>Weet u zeker dat u deze herinnering wilt verwijderen?</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Voertuig</translation>
    </message>
    <message>
        <source>due</source>
        <translation>aan de beurt</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Select Reminder to Edit</source>
        <translation>Kies de herinnering om te bewerken</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Herinnering bewerken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Herinnering verwijderen</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>Mark Reminder Done</source>
        <translation>Herinnering als gedaan markeren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>expected around %1</source>
        <translation>verwacht rond %1</translation>
    </message>
</context>
<context>
    <name>TfmShowReminder</name>
    <message>
        <source>Reminders for Today</source>
        <translation>Herinneringen voor vandaag</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>Mark the selected Reminder done</source>
        <translation>De gekozen herinnering als gedaan markeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
</context>
</TS>
