<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TfmAccessories</name>
    <message>
        <source>Accessories</source>
        <translation>Acessórios</translation>
    </message>
    <message>
        <source>Select an Accessory from the list or enter a new one</source>
        <translation>Escolha um acessório da lista ou digite um novo</translation>
    </message>
    <message>
        <source>Enter the cost of the Accessory</source>
        <translation>Informe o custo do acessório</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add the Accessory to the list</source>
        <translation>Adicionar o acessório à lista</translation>
    </message>
    <message>
        <source>Click on the Accessory that you would like to edit or remove</source>
        <translation>Clique no acessório que você deseja editar ou remover</translation>
    </message>
    <message>
        <source>Accessory	Price</source>
        <translation>Acessório	Preço</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit the Selected Accessory in the list</source>
        <translation>Editar o acessório escolhido na lista</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove the Selected Accessory from the list</source>
        <translation>Remover o acessório escolhido da lista</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save the changes made to Accessories</source>
        <translation>Salvar as alterações dos acessórios</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel Changes made to Accessories</source>
        <translation>Cancelar as alterações dos acessórios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Acessório</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
</context>
<context>
    <name>TfmFuel</name>
    <message>
        <source>Fuel Purchase</source>
        <translation>Abastecimento</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Clique no veículo com que você deseja trabalhar</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Escolha outra forma de ver a lista de veículos</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Fuel Purchase of %1 for %2?</source>
        <translation>Tem certeza de que deseja excluir o abastecimento de %1 no valor de %2?</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Custo/%1</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galões</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Escolha uma data pelo botão, ou digite &quot;/&quot; e pressione Enter para a data de hoje</translation>
    </message>
    <message>
        <source>Odom. Last Fill</source>
        <translation>Hodôm. abast. anterior</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill</source>
        <translation>Esta é a leitura do hodômetro do seu abastecimento anterior</translation>
    </message>
    <message>
        <source>Odom. This Fill</source>
        <translation>Hodôm. este abast.</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill</source>
        <translation>Informe a leitura do hodômetro deste abastecimento</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Escolha o posto ou digite o nome de um novo</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in Gallons</source>
        <translation>Informe a quantidade de combustível comprada em galões</translation>
    </message>
    <message>
        <source>Dollar Amount</source>
        <translation>Valor (dólares)</translation>
    </message>
    <message>
        <source>Enter the dollar amount of this fuel purchase</source>
        <translation>Informe o valor deste abastecimento em dólares</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Enter notes for this fuel purchase</source>
        <translation>Digite observações sobre este abastecimento</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Abastecimento parcial</translation>
    </message>
    <message>
        <source>Check when the tank was not filled up: the economy waits for the next full fill-up</source>
        <translation>Marque se o tanque não foi completado: o consumo espera o próximo abastecimento completo</translation>
    </message>
    <message>
        <source>Missed a fill-up before this one</source>
        <translation>Abastecimento anterior não registrado</translation>
    </message>
    <message>
        <source>Check when a fill-up before this one was not recorded: the economy starts again from this one</source>
        <translation>Marque se um abastecimento anterior não foi registrado: o consumo recomeça a partir deste</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tanque</translation>
    </message>
    <message>
        <source>Select the vehicle&apos;s tank that this purchase filled</source>
        <translation>Escolha o tanque do veículo abastecido nesta compra</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Tipo de combustível</translation>
    </message>
    <message>
        <source>Select the grade of the fuel (&quot;Super 95&quot;, &quot;E10&quot;) or enter a new one by typing its name</source>
        <translation>Escolha o tipo de combustível (&quot;Gasolina comum&quot;, &quot;Etanol&quot;) ou digite o nome de um novo</translation>
    </message>
    <message>
        <source>Charge Before %</source>
        <translation>Carga antes %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent before charging, if you know it</source>
        <translation>Informe a carga da bateria em porcentagem antes da recarga, se você souber</translation>
    </message>
    <message>
        <source>Charge After %</source>
        <translation>Carga depois %</translation>
    </message>
    <message>
        <source>Enter the battery&apos;s charge in percent after charging, if you know it</source>
        <translation>Informe a carga da bateria em porcentagem depois da recarga, se você souber</translation>
    </message>
    <message>
        <source>This Fill-up</source>
        <translation>Este abastecimento</translation>
    </message>
    <message>
        <source>Add a new Fuel Purchase</source>
        <translation>Adicionar um novo abastecimento</translation>
    </message>
    <message>
        <source>Save changes to the current Fuel Purchase</source>
        <translation>Salvar as alterações deste abastecimento</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Desfazer as alterações</translation>
    </message>
    <message>
        <source>Delete this Fuel Purchase</source>
        <translation>Excluir este abastecimento</translation>
    </message>
    <message>
        <source>Help for Fuel Purchases</source>
        <translation>Ajuda sobre abastecimentos</translation>
    </message>
    <message>
        <source>Past Purchases</source>
        <translation>Abastecimentos anteriores</translation>
    </message>
    <message>
        <source>Click on the Fuel Purchase that you want to Edit/View</source>
        <translation>Clique no abastecimento que você deseja ver ou editar</translation>
    </message>
    <message>
        <source>Select a different way to view your fuel purchases</source>
        <translation>Escolha outra forma de ver seus abastecimentos</translation>
    </message>
    <message>
        <source>This is the Odometer reading from your last fill, in %1</source>
        <translation>Esta é a leitura do hodômetro do seu abastecimento anterior, em %1</translation>
    </message>
    <message>
        <source>%1. The first fill-up of a vehicle starts from its own reading</source>
        <translation>%1. O primeiro abastecimento de um veículo parte da própria leitura</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Valor (%1)</translation>
    </message>
    <message>
        <source>Enter the energy charged in %1</source>
        <translation>Informe a energia carregada em %1</translation>
    </message>
    <message>
        <source>Enter the amount of Fuel purchased in %1</source>
        <translation>Informe a quantidade de combustível comprada em %1</translation>
    </message>
    <message>
        <source>Enter the amount in %1 of this fuel purchase</source>
        <translation>Informe o valor deste abastecimento em %1</translation>
    </message>
    <message>
        <source>Enter the Odometer reading for this fill, in %1</source>
        <translation>Informe a leitura do hodômetro deste abastecimento, em %1</translation>
    </message>
    <message>
        <source>Not charged to full</source>
        <translation>Recarga incompleta</translation>
    </message>
    <message>
        <source>Check when the battery was not charged to full: the economy waits for the next full charge, or takes the charge before and after</source>
        <translation>Marque se a bateria não foi carregada por completo: o consumo espera a próxima recarga completa, ou usa a carga antes e depois</translation>
    </message>
    <message>
        <source>Missed a charge before this one</source>
        <translation>Recarga anterior não registrada</translation>
    </message>
    <message>
        <source>Odom. This Fill is lower than Odom. Last Fill. Save anyway?</source>
        <translation>&quot;Hodôm. este abast.&quot; é menor que &quot;Hodôm. abast. anterior&quot;. Salvar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>TfmInsurance</name>
    <message>
        <source>Insurance Information</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Click on the Vehicle you would like to work with</source>
        <translation>Clique no veículo com que você deseja trabalhar</translation>
    </message>
    <message>
        <source>Select a different way to view the list of vehicles</source>
        <translation>Escolha outra forma de ver a lista de veículos</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Corretor</translation>
    </message>
    <message>
        <source>Select your Insurance Agent or add a new one</source>
        <translation>Escolha o seu corretor de seguros ou adicione um novo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Enter the Address of your Agent</source>
        <translation>Informe o endereço do seu corretor</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Enter the Agent&apos;s City</source>
        <translation>Informe a cidade do corretor</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>State where your Agent lives</source>
        <translation>Estado do seu corretor</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Informe o CEP</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Enter the telephone number of your Agent</source>
        <translation>Informe o telefone do seu corretor</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Enter the fax number of your Agent</source>
        <translation>Informe o número de fax do seu corretor</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Enter the email address of your Agent</source>
        <translation>Informe o e-mail do seu corretor</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Enter the web page address of your Agent</source>
        <translation>Informe o endereço do site do seu corretor</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Seguradora</translation>
    </message>
    <message>
        <source>Select your Insurance Carrier or enter a new one</source>
        <translation>Escolha a sua seguradora ou digite uma nova</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Enter any notes regarding your Insurance</source>
        <translation>Digite observações sobre o seu seguro</translation>
    </message>
    <message>
        <source>Save the changes to the current Insurance record</source>
        <translation>Salvar as alterações do seguro</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Desfazer as alterações</translation>
    </message>
    <message>
        <source>Help for Insurance </source>
        <translation>Ajuda sobre o seguro</translation>
    </message>
</context>
<context>
    <name>TfmPurchase</name>
    <message>
        <source>Purchase Information</source>
        <translation>Dados da compra</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Escolha o veículo com que você deseja trabalhar</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Escolha outra forma de ver a lista dos seus veículos</translation>
    </message>
    <message>
        <source>Pur.From</source>
        <translation>Comprado de</translation>
    </message>
    <message>
        <source>Select whom you purchased the Vehicle from or enter a new name</source>
        <translation>Escolha de quem você comprou o veículo ou digite um novo nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Enter the Address</source>
        <translation>Informe o endereço</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Enter the City</source>
        <translation>Informe a cidade</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select the State</source>
        <translation>Escolha o estado</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>Enter the Zip Code</source>
        <translation>Informe o CEP</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Enter the Telephone Number</source>
        <translation>Informe o telefone</translation>
    </message>
    <message>
        <source>Pur.Date</source>
        <translation>Data compra</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Enter the Total Price</source>
        <translation>Informe o preço total</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Imposto</translation>
    </message>
    <message>
        <source>Enter the Tax</source>
        <translation>Informe o imposto</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Acessórios</translation>
    </message>
    <message>
        <source>Click to add Accessories</source>
        <translation>Clique para adicionar acessórios</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>Enter the Sales Person</source>
        <translation>Informe o vendedor</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s email address</source>
        <translation>Informe o e-mail do vendedor</translation>
    </message>
    <message>
        <source>URL Address</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Enter the Seller&apos;s web site address</source>
        <translation>Informe o endereço do site do vendedor</translation>
    </message>
    <message>
        <source>Notes / Warrenty</source>
        <translation>Observações / Garantia</translation>
    </message>
    <message>
        <source>Enter notes and warranty</source>
        <translation>Digite observações e garantia</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salvar as alterações</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Desfazer as alterações</translation>
    </message>
    <message>
        <source>Help for Purchase Information</source>
        <translation>Ajuda sobre os dados da compra</translation>
    </message>
</context>
<context>
    <name>TfmRecordWindow</name>
    <message>
        <source>Fuel Record Not Found</source>
        <translation>Abastecimento não encontrado</translation>
    </message>
    <message>
        <source>Unable to Delete Fuel Purchase. Contact Support</source>
        <translation>Não foi possível excluir o abastecimento. Entre em contato com o suporte</translation>
    </message>
    <message>
        <source>View By</source>
        <translation>Ver por</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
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
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Veículos</translation>
    </message>
    <message>
        <source>Service Record Not Found</source>
        <translation>Manutenção não encontrada</translation>
    </message>
    <message>
        <source>Unable to Delete Service Record. Contact Support</source>
        <translation>Não foi possível excluir a manutenção. Entre em contato com o suporte</translation>
    </message>
</context>
<context>
    <name>TfmService</name>
    <message>
        <source>Service Record</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Click on the Vehicle that you would like to Add or Edit a Service Purchase to</source>
        <translation>Clique no veículo cuja manutenção você deseja adicionar ou editar</translation>
    </message>
    <message>
        <source>Select a different way to View your list of Vehicles</source>
        <translation>Escolha outra forma de ver sua lista de veículos</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1?</source>
        <translation>Tem certeza de que deseja excluir a manutenção de %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Service Record of %1 for &quot;%2&quot;?</source>
        <translation>Tem certeza de que deseja excluir a manutenção de %1 de &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Escolha uma data pelo botão, ou digite &quot;/&quot; e pressione Enter para a data de hoje</translation>
    </message>
    <message>
        <source>Odom</source>
        <translation>Hodômetro</translation>
    </message>
    <message>
        <source>Enter the Odometer reading in miles at the time of this Service</source>
        <translation>Informe a leitura do hodômetro no momento desta manutenção</translation>
    </message>
    <message>
        <source>Inv.#</source>
        <translation>Nº nota</translation>
    </message>
    <message>
        <source>Enter the Invoice number from the Service</source>
        <translation>Informe o número da nota fiscal da manutenção</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Select a Service Item from the list or add a new one by simply typing it&apos;s name</source>
        <translation>Escolha um item de manutenção da lista ou adicione um novo digitando o nome</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Select the Station where the Service was done or enter a new Station by typing in it&apos;s name</source>
        <translation>Escolha a oficina onde a manutenção foi feita ou digite o nome de uma nova</translation>
    </message>
    <message>
        <source>Tech.</source>
        <translation>Mecânico</translation>
    </message>
    <message>
        <source>Select the Technician who did the work or enter a new Technician by entering in the name</source>
        <translation>Escolha o mecânico que fez o serviço ou digite o nome de um novo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Enter the cost of the Service</source>
        <translation>Informe o custo da manutenção</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Enter as many details of the service that you desire</source>
        <translation>Digite quantos detalhes da manutenção você quiser</translation>
    </message>
    <message>
        <source>Add a New Service</source>
        <translation>Adicionar uma nova manutenção</translation>
    </message>
    <message>
        <source>Saves the current Service</source>
        <translation>Salva a manutenção atual</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Desfazer as alterações</translation>
    </message>
    <message>
        <source>Delete this Service </source>
        <translation>Excluir esta manutenção</translation>
    </message>
    <message>
        <source>Help for Service </source>
        <translation>Ajuda sobre manutenção</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Click on the Service Record that you would like to Edit or View</source>
        <translation>Clique na manutenção que você deseja ver ou editar</translation>
    </message>
    <message>
        <source>Select a different way to to View the Service Records</source>
        <translation>Escolha outra forma de ver as manutenções</translation>
    </message>
</context>
<context>
    <name>TfmVehicleInfo</name>
    <message>
        <source>Add/Edit Vehicle</source>
        <translation>Adicionar/editar veículo</translation>
    </message>
    <message>
        <source>Select the Vehicle that you want to work with</source>
        <translation>Escolha o veículo com que você deseja trabalhar</translation>
    </message>
    <message>
        <source>Select a different way to view the list of your Vehicles</source>
        <translation>Escolha outra forma de ver a lista dos seus veículos</translation>
    </message>
    <message>
        <source>1 fill-up</source>
        <translation>1 abastecimento</translation>
    </message>
    <message>
        <source>%1 fill-ups</source>
        <translation>%1 abastecimentos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Give your Vehicle a name</source>
        <translation>Dê um nome ao seu veículo</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Select the make of the Vehicle or enter a new make by typing in the name</source>
        <translation>Escolha a marca do veículo ou digite o nome de uma nova</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Select the model of the Vehicle or enter a new model by typing in the name</source>
        <translation>Escolha o modelo do veículo ou digite o nome de um novo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Select the Year of the Vehicle</source>
        <translation>Escolha o ano do veículo</translation>
    </message>
    <message>
        <source>ID #</source>
        <translation>Chassi</translation>
    </message>
    <message>
        <source>Enter the Vehicle ID</source>
        <translation>Informe o número do chassi do veículo</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Enter the License Number of the Vehicle</source>
        <translation>Informe a placa do veículo</translation>
    </message>
    <message>
        <source>Reg.Date</source>
        <translation>Data licenc.</translation>
    </message>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Escolha uma data pelo botão, ou digite &quot;/&quot; e pressione Enter para a data de hoje</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Select the unit the odometer of the Vehicle counts in</source>
        <translation>Escolha a unidade em que o hodômetro do veículo conta</translation>
    </message>
    <message>
        <source>Fuel Volume</source>
        <translation>Volume de combustível</translation>
    </message>
    <message>
        <source>Select the unit the fuel of the Vehicle is bought in</source>
        <translation>Escolha a unidade em que o combustível do veículo é comprado</translation>
    </message>
    <message>
        <source>Economy Shown As</source>
        <translation>Consumo em</translation>
    </message>
    <message>
        <source>Select how the fuel economy of the Vehicle is shown</source>
        <translation>Escolha como o consumo do veículo é mostrado</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Select the currency of the Vehicle&apos;s costs or type its three-letter code (EUR)</source>
        <translation>Escolha a moeda dos custos do veículo ou digite o código de três letras (BRL)</translation>
    </message>
    <message>
        <source>Reg.Fee</source>
        <translation>Licenciamento</translation>
    </message>
    <message>
        <source>Enter the Registration Fee</source>
        <translation>Informe a taxa de licenciamento</translation>
    </message>
    <message>
        <source>Primary Driver</source>
        <translation>Motorista principal</translation>
    </message>
    <message>
        <source>Select the Primary Driver or enter a new name </source>
        <translation>Escolha o motorista principal ou digite um novo nome</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Enter any notes concerning this Vehicle</source>
        <translation>Digite observações sobre este veículo</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Select what the Vehicle runs on: the fuel volume and economy follow</source>
        <translation>Escolha com o que o veículo funciona: o volume de combustível e o consumo acompanham</translation>
    </message>
    <message>
        <source>Battery (kWh)</source>
        <translation>Bateria (kWh)</translation>
    </message>
    <message>
        <source>Enter the capacity of the battery, so that a partial charge is counted from the charge before and after it</source>
        <translation>Informe a capacidade da bateria, para que uma recarga parcial seja calculada pela carga antes e depois</translation>
    </message>
    <message>
        <source>Second tan&amp;k</source>
        <translation>Segundo tan&amp;que</translation>
    </message>
    <message>
        <source>Check when the Vehicle has a second tank, such as LPG beside petrol or the battery of a plug-in hybrid</source>
        <translation>Marque se o veículo tem um segundo tanque, como GNV além da gasolina ou a bateria de um híbrido plug-in</translation>
    </message>
    <message>
        <source>Tank 2 Energy</source>
        <translation>Energia tanque 2</translation>
    </message>
    <message>
        <source>Select what the second tank holds: its units follow</source>
        <translation>Escolha o que o segundo tanque contém: as unidades acompanham</translation>
    </message>
    <message>
        <source>Tank 2 Quantity</source>
        <translation>Quantidade tanque 2</translation>
    </message>
    <message>
        <source>Select the unit the second tank&apos;s fill-ups are counted in</source>
        <translation>Escolha a unidade em que os abastecimentos do segundo tanque são contados</translation>
    </message>
    <message>
        <source>Tank 2 Economy</source>
        <translation>Consumo tanque 2</translation>
    </message>
    <message>
        <source>Select how the economy of the second tank is shown</source>
        <translation>Escolha como o consumo do segundo tanque é mostrado</translation>
    </message>
    <message>
        <source>Add a new Vehicle</source>
        <translation>Adicionar um novo veículo</translation>
    </message>
    <message>
        <source>Save current changes</source>
        <translation>Salvar as alterações atuais</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Desfazer as alterações</translation>
    </message>
    <message>
        <source>Delete the Vehicle</source>
        <translation>Excluir o veículo</translation>
    </message>
    <message>
        <source>Help for Vehicles</source>
        <translation>Ajuda sobre veículos</translation>
    </message>
    <message>
        <source>Vehicle Information Not Found</source>
        <translation>Dados do veículo não encontrados</translation>
    </message>
    <message>
        <source>Vehicle Record not found. Contact Support</source>
        <translation>Veículo não encontrado. Entre em contato com o suporte</translation>
    </message>
    <message>
        <source>The second tank has %1, which would be counted as the first tank&apos;s without it. Move them to the first tank or delete them in Fuel Purchases before the tank is removed.</source>
        <translation>O segundo tanque tem %1, que sem ele seriam contados como do primeiro. Passe-os para o primeiro tanque ou exclua-os em Abastecimentos antes de remover o tanque.</translation>
    </message>
    <message>
        <source>%1 has %2 counted in %3, which cannot be converted into %4: the figures would be kept as entered and read as %4. Save the change?</source>
        <translation>%1 tem %2 contados em %3, que não podem ser convertidos em %4: os valores ficariam como digitados e seriam lidos como %4. Salvar a alteração?</translation>
    </message>
    <message>
        <source>The second tank</source>
        <translation>O segundo tanque</translation>
    </message>
    <message>
        <source>The first tank</source>
        <translation>O primeiro tanque</translation>
    </message>
    <message>
        <source>This Vehicle</source>
        <translation>Este veículo</translation>
    </message>
    <message>
        <source>Change of Energy</source>
        <translation>Mudança de energia</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1 and %2. Convert their figures to %3 and %4, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>Os registros deste veículo estão em %1 e %2. Converter os valores para %3 e %4, ou renomeá-los (manter os valores, como digitados nas novas unidades)?</translation>
    </message>
    <message>
        <source>%1 (first tank)</source>
        <translation>%1 (primeiro tanque)</translation>
    </message>
    <message>
        <source>%1 (second tank)</source>
        <translation>%1 (segundo tanque)</translation>
    </message>
    <message>
        <source>The records of this Vehicle are kept in %1. Convert their figures to %2, or relabel them (keep the figures, as entered in the new units)?</source>
        <translation>Os registros deste veículo estão em %1. Converter os valores para %2, ou renomeá-los (manter os valores, como digitados nas novas unidades)?</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Converter</translation>
    </message>
    <message>
        <source>&amp;Relabel</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>Change of Units</source>
        <translation>Mudança de unidades</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Vehicle &quot;%1&quot; and all its Records?</source>
        <translation>Tem certeza de que deseja excluir o veículo &quot;%1&quot; e todos os seus registros?</translation>
    </message>
</context>
<context>
    <name>ownedRecord</name>
    <message>
        <source>Select a date by clicking on the button or enter &quot;/&quot; and press enter for the current date</source>
        <translation>Escolha uma data pelo botão, ou digite &quot;/&quot; e pressione Enter para a data de hoje</translation>
    </message>
</context>
</TS>
