<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TDateField</name>
    <message>
        <source>Invalid date</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>The help file was not found. It was looked for at &quot;%1&quot;.</source>
        <translation>Le fichier d&apos;aide est introuvable. Il a été cherché à l&apos;emplacement «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Rovanta Help</source>
        <translation>Aide de Rovanta</translation>
    </message>
    <message>
        <source>Topic %1</source>
        <translation>Rubrique %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>TNumericField</name>
    <message>
        <source>&quot;%1&quot; cannot be typed in a number</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas figurer dans un nombre</translation>
    </message>
    <message>
        <source>A number has one decimal mark, &quot;%1&quot;</source>
        <translation>Un nombre n&apos;a qu&apos;un séparateur décimal, «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>This field takes a whole number</source>
        <translation>Ce champ n&apos;accepte qu&apos;un nombre entier</translation>
    </message>
    <message>
        <source>This field takes at most %1 decimals</source>
        <translation>Ce champ accepte au plus %1 décimales</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits before the decimal mark</source>
        <translation>Ce champ accepte au plus %1 chiffres avant la virgule</translation>
    </message>
    <message>
        <source>This field takes at most %1 digits</source>
        <translation>Ce champ accepte au plus %1 chiffres</translation>
    </message>
</context>
<context>
    <name>TRovantaApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
</TS>
