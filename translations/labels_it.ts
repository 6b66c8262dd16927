<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TfmEditLabels</name>
    <message>
        <source>Model is being used in a Saved Vehicle</source>
        <translation>Il modello è usato in un veicolo salvato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Model?</source>
        <translation>Eliminare davvero questo modello?</translation>
    </message>
    <message>
        <source>Make is being used in a Saved Vehicle</source>
        <translation>La marca è usata in un veicolo salvato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Make?</source>
        <translation>Eliminare davvero questa marca?</translation>
    </message>
    <message>
        <source>Year is being used in a saved Vehicle</source>
        <translation>L&apos;anno è usato in un veicolo salvato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Year?</source>
        <translation>Eliminare davvero questo anno?</translation>
    </message>
    <message>
        <source>Driver is a primary driver in a saved Vehicle</source>
        <translation>Il conducente è il conducente principale di un veicolo salvato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Driver?</source>
        <translation>Eliminare davvero questo conducente?</translation>
    </message>
    <message>
        <source>You have purchased a vehicle from this Business/Person</source>
        <translation>Hai acquistato un veicolo da questa azienda o persona</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Business/Person?</source>
        <translation>Eliminare davvero questa azienda o persona?</translation>
    </message>
    <message>
        <source>State is being used in a Purchase Record</source>
        <translation>La provincia è usata nei dati di acquisto</translation>
    </message>
    <message>
        <source>This State is being used in an Insurance Purchase</source>
        <translation>Questa provincia è usata in un&apos;assicurazione</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this State?</source>
        <translation>Eliminare davvero questa provincia?</translation>
    </message>
    <message>
        <source>Accessory is being used in a Saved Vehicle</source>
        <translation>L&apos;accessorio è usato in un veicolo salvato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Accessory?</source>
        <translation>Eliminare davvero questo accessorio?</translation>
    </message>
    <message>
        <source>Agent is being used in a Saved Insurance Purchase</source>
        <translation>L&apos;agente è usato in un&apos;assicurazione salvata</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Agent?</source>
        <translation>Eliminare davvero questo agente?</translation>
    </message>
    <message>
        <source>Carrier is being used in a Saved Insurance Purchase</source>
        <translation>La compagnia assicurativa è usata in un&apos;assicurazione salvata</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Carrier?</source>
        <translation>Eliminare davvero questa compagnia assicurativa?</translation>
    </message>
    <message>
        <source>Station is being used in a Saved Service Record</source>
        <translation>Il distributore è usato in una manutenzione salvata</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Station?</source>
        <translation>Eliminare davvero questo distributore?</translation>
    </message>
    <message>
        <source>Technician is being used in a Saved Service Record</source>
        <translation>Il meccanico è usato in una manutenzione salvata</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Technician?</source>
        <translation>Eliminare davvero questo meccanico?</translation>
    </message>
    <message>
        <source>Item is being used in a Saved Service Record</source>
        <translation>La voce è usata in una manutenzione salvata</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Item?</source>
        <translation>Eliminare davvero questa voce?</translation>
    </message>
    <message>
        <source>Fuel Grade is being used in a Saved Fuel Purchase</source>
        <translation>Il tipo di carburante è usato in un rifornimento salvato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Fuel Grade?</source>
        <translation>Eliminare davvero questo tipo di carburante?</translation>
    </message>
    <message>
        <source>Edit Labels</source>
        <translation>Modifica etichette</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Click on Inventory to Edit Definitions</source>
        <translation>Fai clic su una voce per modificarla</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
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
        <source>Item Not Found</source>
        <translation>Voce non trovata</translation>
    </message>
    <message>
        <source>You must enter a label name</source>
        <translation>Devi inserire il nome dell&apos;etichetta</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; already exists. Merge &quot;%3&quot; into it? Every record that uses &quot;%3&quot; will then use &quot;%2&quot;, and &quot;%3&quot; is deleted.</source>
        <translation>%1 «%2» esiste già. Unire «%3» a questa voce? Ogni registrazione che usa «%3» userà poi «%2», e «%3» verrà eliminata.</translation>
    </message>
</context>
</TS>
