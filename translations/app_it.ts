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
