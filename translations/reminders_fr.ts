<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TReminderDone</name>
    <message>
        <source>This Reminder does not repeat. Delete it now that it is done?</source>
        <translation>Ce rappel ne se répète pas. Le supprimer maintenant qu&apos;il est fait&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TReminderDue</name>
    <message>
        <source>%1 day</source>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>à faire aujourd&apos;hui</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>en retard de %1</translation>
    </message>
    <message>
        <source>overdue by %1 and %2</source>
        <translation>en retard de %1 et %2</translation>
    </message>
    <message>
        <source>coming in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>coming in %1 or %2</source>
        <translation>dans %1 ou %2</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>tous les %1</translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>tous les %1 ou %2</translation>
    </message>
    <message>
        <source>Enter the day it was done</source>
        <translation>Saisissez le jour où cela a été fait</translation>
    </message>
    <message>
        <source>The next date would fall after 12/31/3999</source>
        <translation>La prochaine date tomberait après le 31/12/3999</translation>
    </message>
    <message>
        <source>The next reading would be beyond 10,000,000</source>
        <translation>Le prochain relevé dépasserait 10 000 000</translation>
    </message>
</context>
<context>
    <name>TReminderList</name>
    <message>
        <source>Odometer</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>%1	Date	%2	Reminder</source>
        <translation>%1	Date	%2	Rappel</translation>
    </message>
    <message>
        <source>Model	Date	Mileage	Reminder</source>
        <translation>Modèle	Date	Compteur	Rappel</translation>
    </message>
</context>
<context>
    <name>TdlgDoneReminder</name>
    <message>
        <source>Reminder Done</source>
        <translation>Rappel fait</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The day it was done</source>
        <translation>Le jour où cela a été fait</translation>
    </message>
    <message>
        <source>Done &amp;On</source>
        <translation>&amp;Fait le</translation>
    </message>
    <message>
        <source>The odometer reading when it was done</source>
        <translation>Le relevé du compteur quand cela a été fait</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Store the next date and reading</source>
        <translation>Enregistrer la prochaine date et le prochain relevé</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Leave the Reminder as it is</source>
        <translation>Laisser le rappel tel quel</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>Next due </source>
        <translation>Prochaine échéance </translation>
    </message>
    <message>
        <source>Next due %1</source>
        <translation>Prochaine échéance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next due %1 or %2</source>
        <translation>Prochaine échéance&#xa0;: %1 ou %2</translation>
    </message>
</context>
<context>
    <name>TdlgEditReminders</name>
    <message>
        <source>You must select a Vehicle</source>
        <translation>Vous devez sélectionner un véhicule</translation>
    </message>
    <message>
        <source>%1 must be between 0 and 2,147,483,647</source>
        <translation>%1 doit être compris entre 0 et 2 147 483 647</translation>
    </message>
    <message>
        <source>A Reminder that does not repeat is due by date or by %1, not both</source>
        <translation>Un rappel qui ne se répète pas arrive à échéance par date ou par %1, pas les deux</translation>
    </message>
    <message>
        <source>Add/Edit Reminder</source>
        <translation>Ajouter/modifier un rappel</translation>
    </message>
    <message>
        <source>Select the Vehicle you desire</source>
        <translation>Sélectionnez le véhicule souhaité</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Sélectionner un véhicule</translation>
    </message>
    <message>
        <source>Select/Enter Date </source>
        <translation>Sélectionner/saisir la date </translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>Enter Lead Time of Reminder Lead Time in Days</source>
        <translation>Relevé du compteur auquel le rappel arrive à échéance</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Months until it is due again after it is done (0: no repeat)</source>
        <translation>Mois avant la prochaine échéance une fois fait (0&#xa0;: pas de répétition)</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>Distance until it is due again after it is done (0: no repeat)</source>
        <translation>Distance avant la prochaine échéance une fois fait (0&#xa0;: pas de répétition)</translation>
    </message>
    <message>
        <source>&amp;Repeat Every</source>
        <translation>&amp;Répéter tous les</translation>
    </message>
    <message>
        <source>Days before its date to show it (0: on the day)</source>
        <translation>Jours avant la date pour l&apos;afficher (0&#xa0;: le jour même)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Distance before its reading to show it (0: when reached)</source>
        <translation>Distance avant le relevé pour l&apos;afficher (0&#xa0;: une fois atteint)</translation>
    </message>
    <message>
        <source>Show &amp;Ahead</source>
        <translation>Afficher à l&apos;a&amp;vance</translation>
    </message>
    <message>
        <source>Enter the Reminder</source>
        <translation>Saisissez le rappel</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save Reminder</source>
        <translation>Enregistrer le rappel</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancel Changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TfmReminders</name>
    <message>
        <source>Are you sure you want to delete this Reminder?</source>
        <translation>Voulez-vous vraiment supprimer ce rappel&#xa0;?</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>due</source>
        <translation>à faire</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Select Reminder to Edit</source>
        <translation>Sélectionnez le rappel à modifier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Modifier le rappel</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Supprimer le rappel</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Fait</translation>
    </message>
    <message>
        <source>Mark Reminder Done</source>
        <translation>Marquer le rappel comme fait</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>expected around %1</source>
        <translation>prévu vers le %1</translation>
    </message>
</context>
<context>
    <name>TfmShowReminder</name>
    <message>
        <source>Reminders for Today</source>
        <translation>Rappels du jour</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fait</translation>
    </message>
    <message>
        <source>Mark the selected Reminder done</source>
        <translation>Marquer le rappel sélectionné comme fait</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
</context>
</TS>
