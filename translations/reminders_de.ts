<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TReminderDone</name>
    <message>
        <source>This Reminder does not repeat. Delete it now that it is done?</source>
        <translation>Diese Erinnerung wiederholt sich nicht. Jetzt, da sie erledigt ist, löschen?</translation>
    </message>
</context>
<context>
    <name>TReminderDue</name>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>heute fällig</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>%1 überfällig</translation>
    </message>
    <message>
        <source>overdue by %1 and %2</source>
        <translation>%1 und %2 überfällig</translation>
    </message>
    <message>
        <source>coming in %1</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>coming in %1 or %2</source>
        <translation>noch %1 oder %2</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>alle %1</translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>alle %1 oder %2</translation>
    </message>
    <message>
        <source>Enter the day it was done</source>
        <translation>Geben Sie den Tag ein, an dem es erledigt wurde</translation>
    </message>
    <message>
        <source>The next date would fall after 12/31/3999</source>
        <translation>Das nächste Datum läge nach dem 31.12.3999</translation>
    </message>
    <message>
        <source>The next reading would be beyond 10,000,000</source>
        <translation>Der nächste Kilometerstand läge über 10.000.000</translation>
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
        <translation>%1	Datum	%2	Erinnerung</translation>
    </message>
    <message>
        <source>Model	Date	Mileage	Reminder</source>
        <translation>Modell	Datum	Kilometerstand	Erinnerung</translation>
    </message>
</context>
<context>
    <name>TdlgDoneReminder</name>
    <message>
        <source>Reminder Done</source>
        <translation>Erinnerung erledigt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The day it was done</source>
        <translation>Der Tag, an dem es erledigt wurde</translation>
    </message>
    <message>
        <source>Done &amp;On</source>
        <translation>&amp;Erledigt am</translation>
    </message>
    <message>
        <source>The odometer reading when it was done</source>
        <translation>Der Kilometerstand, als es erledigt wurde</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Store the next date and reading</source>
        <translation>Das nächste Datum und den nächsten Kilometerstand speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Leave the Reminder as it is</source>
        <translation>Die Erinnerung unverändert lassen</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>Next due </source>
        <translation>Nächste Fälligkeit </translation>
    </message>
    <message>
        <source>Next due %1</source>
        <translation>Nächste Fälligkeit: %1</translation>
    </message>
    <message>
        <source>Next due %1 or %2</source>
        <translation>Nächste Fälligkeit: %1 oder %2</translation>
    </message>
</context>
<context>
    <name>TdlgEditReminders</name>
    <message>
        <source>You must select a Vehicle</source>
        <translation>Sie müssen ein Fahrzeug auswählen</translation>
    </message>
    <message>
        <source>%1 must be between 0 and 2,147,483,647</source>
        <translation>%1 muss zwischen 0 und 2.147.483.647 liegen</translation>
    </message>
    <message>
        <source>A Reminder that does not repeat is due by date or by %1, not both</source>
        <translation>Eine Erinnerung, die sich nicht wiederholt, ist nach Datum oder nach %1 fällig, nicht nach beidem</translation>
    </message>
    <message>
        <source>Add/Edit Reminder</source>
        <translation>Erinnerung hinzufügen/bearbeiten</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Wählen Sie das gewünschte Fahrzeug aus</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Fahrzeug auswählen</translation>
    </message>
    <message>
        <source>Select/Enter Date </source>
        <translation>Datum auswählen/eingeben </translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>Enter Lead Time of Reminder Lead Time in Days</source>
        <translation>Kilometerstand, bei dem die Erinnerung fällig ist</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Months until it is due again after it is done (0: no repeat)</source>
        <translation>Monate, bis sie nach dem Erledigen wieder fällig ist (0: keine Wiederholung)</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Distance until it is due again after it is done (0: no repeat)</source>
        <translation>Strecke, bis sie nach dem Erledigen wieder fällig ist (0: keine Wiederholung)</translation>
    </message>
    <message>
        <source>&amp;Repeat Every</source>
        <translation>&amp;Wiederholen alle</translation>
    </message>
    <message>
        <source>Days before its date to show it (0: on the day)</source>
        <translation>Tage vor dem Datum, ab denen sie angezeigt wird (0: am Tag selbst)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Distance before its reading to show it (0: when reached)</source>
        <translation>Strecke vor dem Kilometerstand, ab der sie angezeigt wird (0: bei Erreichen)</translation>
    </message>
    <message>
        <source>Show &amp;Ahead</source>
        <translation>&amp;Vorab anzeigen</translation>
    </message>
    <message>
        <source>Enter the Reminder</source>
        <translation>Geben Sie die Erinnerung ein</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save Reminder</source>
        <translation>Erinnerung speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TfmReminders</name>
    <message>
        <source>Are you sure you want to delete this Reminder?</source>
        <translation>Möchten Sie diese Erinnerung wirklich löschen?</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>due</source>
        <translation>fällig</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Select Reminder to Edit</source>
        <translation>Erinnerung zum Bearbeiten auswählen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Erinnerung bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Erinnerung löschen</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Erledigt</translation>
    </message>
    <message>
        <source>Mark Reminder Done</source>
        <translation>Erinnerung als erledigt markieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>expected around %1</source>
        <translation>voraussichtlich um den %1</translation>
    </message>
</context>
<context>
    <name>TfmShowReminder</name>
    <message>
        <source>Reminders for Today</source>
        <translation>Erinnerungen für heute</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Erledigt</translation>
    </message>
    <message>
        <source>Mark the selected Reminder done</source>
        <translation>Die ausgewählte Erinnerung als erledigt markieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
</context>
</TS>
