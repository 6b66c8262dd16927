<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FuelHistory</name>
    <message>
        <source>The odometer reading %1 is below the reading %2 of the fill-up before it, of %3: the odometer cannot go back.</source>
        <translation>A leitura do hodômetro %1 é menor que a leitura %2 do abastecimento anterior, de %3: o hodômetro não pode voltar.</translation>
    </message>
    <message>
        <source>The odometer reading %1 is above the reading %2 of the fill-up after it, of %3: the odometer cannot go back.</source>
        <translation>A leitura do hodômetro %1 é maior que a leitura %2 do abastecimento seguinte, de %3: o hodômetro não pode voltar.</translation>
    </message>
</context>
<context>
    <name>LabelKinds</name>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Motorista</translation>
    </message>
    <message>
        <source>Purchased From</source>
        <translation>Comprado de</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Acessório</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Corretor</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Seguradora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Mecânico</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Item de manutenção</translation>
    </message>
    <message>
        <source>Fuel Grade</source>
        <translation>Tipo de combustível</translation>
    </message>
</context>
<context>
    <name>RecordChecks</name>
    <message>
        <source>You must enter a valid date</source>
        <translation>Você deve informar uma data válida</translation>
    </message>
    <message>
        <source>The Odometer reading can not be negative</source>
        <translation>A leitura do hodômetro não pode ser negativa</translation>
    </message>
    <message>
        <source>The Odometer reading can not be above %1</source>
        <translation>A leitura do hodômetro não pode passar de %1</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Make</source>
        <translation>Você deve informar a marca do veículo</translation>
    </message>
    <message>
        <source>You must enter a Vehicle Model</source>
        <translation>Você deve informar o modelo do veículo</translation>
    </message>
    <message>
        <source>You must enter a the Year of the Vehicle</source>
        <translation>Você deve informar o ano do veículo</translation>
    </message>
    <message>
        <source>The Registration Fee can not be negative</source>
        <translation>A taxa de licenciamento não pode ser negativa</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before must be between 0 and 100 %</source>
        <translation>A carga da bateria antes deve estar entre 0 e 100%</translation>
    </message>
    <message>
        <source>The battery&apos;s charge after must be between 0 and 100 %</source>
        <translation>A carga da bateria depois deve estar entre 0 e 100%</translation>
    </message>
    <message>
        <source>The battery&apos;s charge before can not be above its charge after</source>
        <translation>A carga da bateria antes não pode ser maior que a carga depois</translation>
    </message>
    <message>
        <source>You must enter the Number of %1</source>
        <translation>Você deve informar a quantidade em %1</translation>
    </message>
    <message>
        <source>You must enter a Dollar Amount</source>
        <translation>Você deve informar um valor em dólares</translation>
    </message>
    <message>
        <source>You must enter an Amount</source>
        <translation>Você deve informar um valor</translation>
    </message>
    <message>
        <source>The Number of %1 can not be negative</source>
        <translation>A quantidade em %1 não pode ser negativa</translation>
    </message>
    <message>
        <source>The Dollar Amount can not be negative</source>
        <translation>O valor em dólares não pode ser negativo</translation>
    </message>
    <message>
        <source>The Amount can not be negative</source>
        <translation>O valor não pode ser negativo</translation>
    </message>
    <message>
        <source>The Number of %1 can not be above %2</source>
        <translation>A quantidade em %1 não pode passar de %2</translation>
    </message>
    <message>
        <source>The Cost can not be negative</source>
        <translation>O custo não pode ser negativo</translation>
    </message>
    <message>
        <source>The Price can not be negative</source>
        <translation>O preço não pode ser negativo</translation>
    </message>
    <message>
        <source>The Tax can not be negative</source>
        <translation>O imposto não pode ser negativo</translation>
    </message>
    <message>
        <source>The reminder&apos;s reading must be between 0 and 2,147,483,647</source>
        <translation>A leitura do lembrete deve estar entre 0 e 2.147.483.647</translation>
    </message>
    <message>
        <source>The months until it is due again must be between 0 and 999</source>
        <translation>Os meses até o próximo vencimento devem estar entre 0 e 999</translation>
    </message>
    <message>
        <source>The distance until it is due again must be between 0 and 9,999,999</source>
        <translation>A distância até o próximo vencimento deve estar entre 0 e 9.999.999</translation>
    </message>
    <message>
        <source>The lead days must be between 0 and 9,999</source>
        <translation>Os dias de antecedência devem estar entre 0 e 9.999</translation>
    </message>
    <message>
        <source>The lead distance must be between 0 and 9,999,999</source>
        <translation>A distância de antecedência deve estar entre 0 e 9.999.999</translation>
    </message>
    <message>
        <source>9,999,999,999.9</source>
        <translation>9.999.999.999,9</translation>
    </message>
    <message>
        <source>9,999,999.99</source>
        <translation>9.999.999,99</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Não foi possível gravar o arquivo de configurações %1</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Unable to create the data folder %1: %2</source>
        <translation>Não foi possível criar a pasta de dados %1: %2</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>ela já existe</translation>
    </message>
    <message>
        <source>The record could not be saved: it is no longer in the table (it may have been deleted). Nothing was stored.</source>
        <translation>Não foi possível salvar o registro: ele não está mais na tabela (pode ter sido excluído). Nada foi salvo.</translation>
    </message>
    <message>
        <source>Unable to find Label Record. Contact Support</source>
        <translation>Não foi possível encontrar o registro do rótulo. Contate o suporte</translation>
    </message>
    <message>
        <source>The changes could not be saved: %1. None of them was kept; the records are as they were before.</source>
        <translation>Não foi possível salvar as alterações: %1. Nenhuma foi mantida; os registros estão como antes.</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist</source>
        <translation>A pasta de dados %1 não existe</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Miles</source>
        <translation>Milhas</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galões</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Milha</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Galão</translation>
    </message>
    <message>
        <source>Gals.</source>
        <translation>Gal.</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Quilômetros</translation>
    </message>
    <message>
        <source>Kilometre</source>
        <translation>Quilômetro</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Gasolina</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>LPG</source>
        <translation>GLP</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>GNV</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Hidrogênio</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Eletricidade</translation>
    </message>
    <message>
        <source>kilometre</source>
        <translation>quilômetro</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>quilômetros</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milha</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>milhas</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the quantities of two tanks</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Hodômetro (km)</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Hodômetro (milhas)</translation>
    </message>
    <message>
        <source>The vehicle to convert is no longer stored</source>
        <translation>O veículo a converter não está mais salvo</translation>
    </message>
    <message>
        <source>US Gallons</source>
        <translation>Galões americanos</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>galões americanos</translation>
    </message>
    <message>
        <source>Imperial Gallons</source>
        <translation>Galões imperiais</translation>
    </message>
    <message>
        <source>Imperial Gallon</source>
        <translation>Galão imperial</translation>
    </message>
    <message>
        <source>Imp. Gals.</source>
        <translation>Gal. imp.</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>galões imperiais</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Litro</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Quilogramas</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>quilogramas</translation>
    </message>
    <message>
        <source>Kilowatt-hours</source>
        <translation>Quilowatts-hora</translation>
    </message>
    <message>
        <source>kilowatt-hours</source>
        <translation>quilowatts-hora</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Milhas por galão</translation>
    </message>
    <message>
        <source>Miles per US Gallon</source>
        <translation>Milhas por galão americano</translation>
    </message>
    <message>
        <source>Miles Per Imperial Gallon</source>
        <translation>Milhas por galão imperial</translation>
    </message>
    <message>
        <source>Miles per Imperial Gallon</source>
        <translation>Milhas por galão imperial</translation>
    </message>
    <message>
        <source>Miles Per kWh</source>
        <translation>Milhas por kWh</translation>
    </message>
    <message>
        <source>Miles per kWh</source>
        <translation>Milhas por kWh</translation>
    </message>
</context>
</TS>
