<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TfmEditLabels</name>
    <message>
        <source>Model is being used in a Saved Vehicle</source>
        <translation>O modelo está sendo usado em um veículo salvo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Model?</source>
        <translation>Tem certeza de que deseja excluir este modelo?</translation>
    </message>
    <message>
        <source>Make is being used in a Saved Vehicle</source>
        <translation>A marca está sendo usada em um veículo salvo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Make?</source>
        <translation>Tem certeza de que deseja excluir esta marca?</translation>
    </message>
    <message>
        <source>Year is being used in a saved Vehicle</source>
        <translation>O ano está sendo usado em um veículo salvo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Year?</source>
        <translation>Tem certeza de que deseja excluir este ano?</translation>
    </message>
    <message>
        <source>Driver is a primary driver in a saved Vehicle</source>
        <translation>O motorista é o motorista principal de um veículo salvo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Driver?</source>
        <translation>Tem certeza de que deseja excluir este motorista?</translation>
    </message>
    <message>
        <source>You have purchased a vehicle from this Business/Person</source>
        <translation>Você comprou um veículo desta empresa ou pessoa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Business/Person?</source>
        <translation>Tem certeza de que deseja excluir esta empresa ou pessoa?</translation>
    </message>
    <message>
        <source>State is being used in a Purchase Record</source>
        <translation>O estado está sendo usado em dados da compra</translation>
    </message>
    <message>
        <source>This State is being used in an Insurance Purchase</source>
        <translation>Este estado está sendo usado em um seguro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this State?</source>
        <translation>Tem certeza de que deseja excluir este estado?</translation>
    </message>
    <message>
        <source>Accessory is being used in a Saved Vehicle</source>
        <translation>O acessório está sendo usado em um veículo salvo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Accessory?</source>
        <translation>Tem certeza de que deseja excluir este acessório?</translation>
    </message>
    <message>
        <source>Agent is being used in a Saved Insurance Purchase</source>
        <translation>O corretor está sendo usado em um seguro salvo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Agent?</source>
        <translation>Tem certeza de que deseja excluir este corretor?</translation>
    </message>
    <message>
        <source>Carrier is being used in a Saved Insurance Purchase</source>
        <translation>A seguradora está sendo usada em um seguro salvo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Carrier?</source>
        <translation>Tem certeza de que deseja excluir esta seguradora?</translation>
    </message>
    <message>
        <source>Station is being used in a Saved Service Record</source>
        <translation>O posto está sendo usado em uma manutenção salva</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Station?</source>
        <translation>Tem certeza de que deseja excluir este posto?</translation>
    </message>
    <message>
        <source>Technician is being used in a Saved Service Record</source>
        <translation>O mecânico está sendo usado em uma manutenção salva</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Technician?</source>
        <translation>Tem certeza de que deseja excluir este mecânico?</translation>
    </message>
    <message>
        <source>Item is being used in a Saved Service Record</source>
        <translation>O item está sendo usado em uma manutenção salva</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Item?</source>
        <translation>Tem certeza de que deseja excluir este item?</translation>
    </message>
    <message>
        <source>Fuel Grade is being used in a Saved Fuel Purchase</source>
        <translation>O tipo de combustível está sendo usado em um abastecimento salvo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Fuel Grade?</source>
        <translation>Tem certeza de que deseja excluir este tipo de combustível?</translation>
    </message>
    <message>
        <source>Edit Labels</source>
        <translation>Editar rótulos</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Click on Inventory to Edit Definitions</source>
        <translation>Clique em um item para editá-lo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Item Not Found</source>
        <translation>Item não encontrado</translation>
    </message>
    <message>
        <source>You must enter a label name</source>
        <translation>Você precisa digitar um nome de rótulo</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; already exists. Merge &quot;%3&quot; into it? Every record that uses &quot;%3&quot; will then use &quot;%2&quot;, and &quot;%3&quot; is deleted.</source>
        <translation>%1 “%2” já existe. Mesclar “%3” com esse rótulo? Todo registro que usa “%3” passará a usar “%2”, e “%3” será excluído.</translation>
    </message>
</context>
</TS>
