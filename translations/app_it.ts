<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TDataFolder</name>
    <message>
        <source>Unable to create the data folder %1: a file of that name is in the way</source>
        <translation>Impossibile creare la cartella dei dati %1: esiste già un file con lo stesso nome</translation>
    </message>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>Impossibile creare la cartella dei dati %1: %2</translation>
    </message>
    <message>
        <source>it cannot be made</source>
        <translation>non è possibile crearla</translation>
    </message>
</context>
<context>
    <name>TVehicleCard</name>
    <message>
        <source>No fill-up yet</source>
        <translation>Ancora nessun rifornimento</translation>
    </message>
    <message>
        <source>partial charge</source>
        <translation>ricarica parziale</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>rifornimento parziale</translation>
    </message>
    <message>
        <source>No fill-ups</source>
        <translation>Nessun rifornimento</translation>
    </message>
    <message>
        <source>no economy yet</source>
        <translation>consumo non ancora noto</translation>
    </message>
    <message>
        <source>%1 over both tanks</source>
        <translation>%1 su entrambi i serbatoi</translation>
    </message>
    <message>
        <source>%1 (fuel %2, service %3)</source>
        <translation>%1 (carburante %2, manutenzione %3)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>due</source>
        <translation>scaduto</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>scade oggi</translation>
    </message>
    <message>
        <source>overdue since %1</source>
        <translation>scaduto dal %1</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 raggiunti</translation>
    </message>
    <message>
        <source>at %1, about now</source>
        <translation>a %1, più o meno adesso</translation>
    </message>
    <message>
        <source>at %1, about %2</source>
        <translation>a %1, verso il %2</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>scade il %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>Last fill-up</source>
        <translation>Ultimo rifornimento</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Ultimi 12 mesi</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest&apos;anno</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>New Fill-up</source>
        <translation>Nuovo rifornimento</translation>
    </message>
    <message>
        <source>Enter a fuel purchase for this vehicle</source>
        <translation>Registra un rifornimento per questo veicolo</translation>
    </message>
    <message>
        <source>New Service Record</source>
        <translation>Nuova manutenzione</translation>
    </message>
    <message>
        <source>Enter a service record for this vehicle</source>
        <translation>Registra una manutenzione per questo veicolo</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>See the charts and statistics of this vehicle</source>
        <translation>Vedi i grafici e le statistiche di questo veicolo</translation>
    </message>
    <message>
        <source>Unnamed vehicle</source>
        <translation>Veicolo senza nome</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders &gt; Manage lists them all</source>
        <translation>Promemoria &gt; Gestisci li elenca tutti</translation>
    </message>
    <message>
        <source>The figures cannot be read: %1</source>
        <translation>Impossibile leggere i dati: %1</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Click to go to your favorite website</source>
        <translation>Fai clic per visitare il tuo sito preferito</translation>
    </message>
    <message>
        <source>About Rovanta</source>
        <translation>Informazioni su Rovanta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Cartella dei dati: %1</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law.
Unauthorized copying or distribution of this program,
or of any portion of it, is not permitted and
may result in civil and criminal penalties.
Copyright (C) Rovanta. All rights reserved.</source>
        <translation>Attenzione: questo programma è protetto dal diritto d&apos;autore.
La copia o la distribuzione non autorizzata di questo programma,
o di una sua parte, non è consentita e
può comportare sanzioni civili e penali.
Copyright (C) Rovanta. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>TfmHome</name>
    <message>
        <source>Your Vehicles</source>
        <translation>I tuoi veicoli</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>You must enter a Vehicle. Select Vehicle|Add/Edit Vehicle</source>
        <translation>Occorre inserire un veicolo. Scegli Veicolo|Aggiungi/modifica veicolo</translation>
    </message>
    <message>
        <source>Click Undo or Save your changes in order to close</source>
        <translation>Fai clic su Annulla o salva le modifiche per chiudere</translation>
    </message>
    <message>
        <source>&amp;Add Your First Vehicle</source>
        <translation>&amp;Aggiungi il tuo primo veicolo</translation>
    </message>
    <message>
        <source>&amp;Import Records from Another Program</source>
        <translation>Importa &amp;dati da un altro programma</translation>
    </message>
    <message>
        <source>Data Files not found</source>
        <translation>File di dati non trovati</translation>
    </message>
    <message>
        <source>&amp;Add/Edit Vehicle</source>
        <translation>&amp;Aggiungi/modifica veicolo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Purchase Information</source>
        <translation>&amp;Dati di acquisto</translation>
    </message>
    <message>
        <source>&amp;Insurance Information</source>
        <translation>A&amp;ssicurazione</translation>
    </message>
    <message>
        <source>&amp;Fuel Purchases</source>
        <translation>&amp;Rifornimenti</translation>
    </message>
    <message>
        <source>&amp;Service Information</source>
        <translation>&amp;Manutenzione</translation>
    </message>
    <message>
        <source>&amp;Vehicle Information</source>
        <translation>Dati del &amp;veicolo</translation>
    </message>
    <message>
        <source>&amp;Fuel</source>
        <translation>&amp;Rifornimenti</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Manutenzione</translation>
    </message>
    <message>
        <source>&amp;Accessory</source>
        <translation>&amp;Accessorio</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>A&amp;gent</source>
        <translation>A&amp;gente</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Compagnia assicurativa</translation>
    </message>
    <message>
        <source>&amp;Driver</source>
        <translation>Cond&amp;ucente</translation>
    </message>
    <message>
        <source>&amp;Purchased From</source>
        <translation>&amp;Venditore</translation>
    </message>
    <message>
        <source>Service &amp;Items</source>
        <translation>&amp;Interventi di manutenzione</translation>
    </message>
    <message>
        <source>&amp;States</source>
        <translation>&amp;Stati</translation>
    </message>
    <message>
        <source>S&amp;tation</source>
        <translation>&amp;Distributore</translation>
    </message>
    <message>
        <source>Tec&amp;hnician</source>
        <translation>&amp;Meccanico</translation>
    </message>
    <message>
        <source>&amp;Vehicle Make</source>
        <translation>Ma&amp;rca</translation>
    </message>
    <message>
        <source>Vehicle M&amp;odel</source>
        <translation>M&amp;odello</translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation>A&amp;nni</translation>
    </message>
    <message>
        <source>&amp;Manage</source>
        <translation>&amp;Gestisci</translation>
    </message>
    <message>
        <source>&amp;Pack Tables</source>
        <translation>&amp;Compatta tabelle</translation>
    </message>
    <message>
        <source>&amp;Restore Data</source>
        <translation>&amp;Ripristina dati</translation>
    </message>
    <message>
        <source>&amp;Backup Data</source>
        <translation>&amp;Backup dei dati</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Grafici</translation>
    </message>
    <message>
        <source>&amp;Fuel Grades</source>
        <translation>&amp;Tipi di carburante</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;sporta...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferenze...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Vehicle</source>
        <translation>&amp;Veicolo</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etichette</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Report</translation>
    </message>
    <message>
        <source>R&amp;eminders</source>
        <translation>&amp;Promemoria</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;inestra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
</context>
<context>
    <name>TfmPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Select the currency or type its three-letter code (EUR)</source>
        <translation>Scegli la valuta o digita il suo codice di tre lettere (EUR)</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>The language of Rovanta&apos;s windows, messages and reports</source>
        <translation>La lingua di finestre, messaggi e report di Rovanta</translation>
    </message>
    <message>
        <source>Takes effect the next time Rovanta starts.</source>
        <translation>Ha effetto al prossimo avvio di Rovanta.</translation>
    </message>
    <message>
        <source>A new Vehicle starts with these units and currency; each Vehicle&apos;s own are set in Add/Edit Vehicle.</source>
        <translation>Un nuovo veicolo parte con queste unità e questa valuta; quelle di ciascun veicolo si impostano in «Aggiungi/modifica veicolo».</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Distanza:</translation>
    </message>
    <message>
        <source>Fuel &amp;Volume:</source>
        <translation>&amp;Volume carburante:</translation>
    </message>
    <message>
        <source>&amp;Economy Shown As:</source>
        <translation>&amp;Consumo espresso in:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>Val&amp;uta:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
</context>
<context>
    <name>TfmWelcome</name>
    <message>
        <source>Welcome to Rovanta</source>
        <translation>Benvenuto in Rovanta</translation>
    </message>
    <message>
        <source>Start by adding your first vehicle. Its fuel purchases, service records and reminders can be entered once it exists.</source>
        <translation>Inizia aggiungendo il tuo primo veicolo. Dopo potrai registrarne i rifornimenti, gli interventi di manutenzione e i promemoria.</translation>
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
        <translation>uso: rovanta [--data CARTELLA]

Rovanta tiene il registro dei tuoi veicoli: rifornimenti, manutenzione, assicurazione, dati
d&apos;acquisto e promemoria.

  --data CARTELLA  conserva i dati in CARTELLA (quella che contiene la cartella &quot;data&quot;,
                   FF2.INI e kxConfig.ini); una cartella nuova viene creata con tabelle vuote
  --help           mostra questo testo e la cartella dei dati in uso
  --version        mostra la versione

Senza --data, un Rovanta installato e una copia in una cartella non scrivibile conservano
i dati in $XDG_DATA_HOME/Rovanta (~/.local/share/Rovanta se XDG_DATA_HOME non è
impostata); ogni altra copia li conserva nella propria cartella.
</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data richiede una cartella</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>Try rovanta --help.</source>
        <translation>Prova rovanta --help.</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Cartella dei dati: %1</translation>
    </message>
</context>
</TS>
