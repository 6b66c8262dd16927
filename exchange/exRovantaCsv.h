// Rovanta's own CSV as its writer (exExport.cpp) and its reader (exLayoutRovanta.cpp) both know
// it: the first line, the sections in the order they are written, the columns of each and the
// unit codes. Files of every earlier version must still read: a name or a code here is changed
// only together with a reader of what was written before.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace rovanta::csv {

// The first line: the file's marker, then the version of the layout.
inline constexpr const char* kMarker = "#Rovanta CSV";
inline constexpr const char* kVersion = "1";

// The column names as the header rows write them; the reader finds them in any letter case.
namespace col {
inline constexpr const char* kKind = "Kind";
inline constexpr const char* kLabel = "Label";
inline constexpr const char* kVehicle = "Vehicle"; // the vehicle's number in the file
inline constexpr const char* kName = "Name";
inline constexpr const char* kMake = "Make";
inline constexpr const char* kModel = "Model";
inline constexpr const char* kYear = "Year";
inline constexpr const char* kVin = "VIN";
inline constexpr const char* kLicense = "License";
inline constexpr const char* kRegistrationDate = "Registration Date";
inline constexpr const char* kRegistrationFee = "Registration Fee";
inline constexpr const char* kDriver = "Driver";
inline constexpr const char* kDistanceUnit = "Distance Unit";
inline constexpr const char* kVolumeUnit = "Volume Unit";
inline constexpr const char* kEconomyUnit = "Economy Unit";
inline constexpr const char* kCurrency = "Currency";
inline constexpr const char* kComments = "Comments";
inline constexpr const char* kDate = "Date";
inline constexpr const char* kOdometerLastFill = "Odometer Last Fill";
inline constexpr const char* kOdometer = "Odometer";
inline constexpr const char* kStation = "Station";
inline constexpr const char* kQuantity = "Quantity";
inline constexpr const char* kCost = "Cost";
inline constexpr const char* kPartial = "Partial";
inline constexpr const char* kMissed = "Missed";
inline constexpr const char* kInvoice = "Invoice";
inline constexpr const char* kTechnician = "Technician";
inline constexpr const char* kItem = "Item";
inline constexpr const char* kAgent = "Agent";
inline constexpr const char* kCarrier = "Carrier";
inline constexpr const char* kAddress = "Address";
inline constexpr const char* kCity = "City";
inline constexpr const char* kState = "State";
inline constexpr const char* kZip = "Zip";
inline constexpr const char* kTelephone = "Telephone";
inline constexpr const char* kFax = "Fax";
inline constexpr const char* kExpires = "Expires";
inline constexpr const char* kEmail = "Email";
inline constexpr const char* kWeb = "Web";
inline constexpr const char* kPurchasedFrom = "Purchased From";
inline constexpr const char* kPerson = "Person";
inline constexpr const char* kPrice = "Price";
inline constexpr const char* kTax = "Tax";
inline constexpr const char* kAccessory = "Accessory";
inline constexpr const char* kVehicleName = "Vehicle Name";
inline constexpr const char* kText = "Text";
inline constexpr const char* kRepeatMonths = "Repeat Months";
inline constexpr const char* kRepeatDistance = "Repeat Distance";
inline constexpr const char* kLeadDays = "Lead Days";
inline constexpr const char* kLeadDistance = "Lead Distance";
inline constexpr const char* kEnergy = "Energy";
inline constexpr const char* kTank2Energy = "Tank 2 Energy"; // empty: no second tank
inline constexpr const char* kTank2Unit = "Tank 2 Unit";
inline constexpr const char* kTank2EconomyUnit = "Tank 2 Economy Unit";
inline constexpr const char* kBattery = "Battery kWh";
inline constexpr const char* kTank = "Tank";
inline constexpr const char* kGrade = "Grade";
inline constexpr const char* kChargeBefore = "Charge Before";
inline constexpr const char* kChargeAfter = "Charge After";
} // namespace col

// Each section's header, in the order the writer writes the fields of its rows.
inline constexpr std::array kLabelColumns{col::kKind, col::kLabel};
inline constexpr std::array kVehicleColumns{col::kVehicle,
                                            col::kName,
                                            col::kMake,
                                            col::kModel,
                                            col::kYear,
                                            col::kVin,
                                            col::kLicense,
                                            col::kRegistrationDate,
                                            col::kRegistrationFee,
                                            col::kDriver,
                                            col::kDistanceUnit,
                                            col::kVolumeUnit,
                                            col::kEconomyUnit,
                                            col::kCurrency,
                                            col::kComments,
                                            col::kEnergy,
                                            col::kTank2Energy,
                                            col::kTank2Unit,
                                            col::kTank2EconomyUnit,
                                            col::kBattery};
inline constexpr std::array kFuelColumns{
    col::kVehicle,  col::kDate,  col::kOdometerLastFill, col::kOdometer,   col::kStation,
    col::kQuantity, col::kCost,  col::kPartial,          col::kMissed,     col::kComments,
    col::kTank,     col::kGrade, col::kChargeBefore,     col::kChargeAfter};
inline constexpr std::array kServiceColumns{col::kVehicle,  col::kDate,    col::kInvoice,
                                            col::kOdometer, col::kStation, col::kTechnician,
                                            col::kItem,     col::kCost,    col::kComments};
inline constexpr std::array kInsuranceColumns{
    col::kVehicle, col::kAgent, col::kCarrier,   col::kAddress, col::kCity,
    col::kState,   col::kZip,   col::kTelephone, col::kFax,     col::kExpires,
    col::kEmail,   col::kWeb,   col::kComments};
inline constexpr std::array kPurchaseColumns{
    col::kVehicle, col::kPurchasedFrom, col::kAddress, col::kCity,    col::kState,
    col::kZip,     col::kTelephone,     col::kDate,    col::kPerson,  col::kEmail,
    col::kWeb,     col::kPrice,         col::kTax,     col::kComments};
inline constexpr std::array kAccessoryColumns{col::kVehicle, col::kAccessory, col::kPrice};
inline constexpr std::array kReminderColumns{
    col::kVehicle,      col::kVehicleName,    col::kText,     col::kDate,        col::kOdometer,
    col::kRepeatMonths, col::kRepeatDistance, col::kLeadDays, col::kLeadDistance};

// The sections, in the order they are written; each is a title line ("#Fuel"), its header and its
// rows.
enum TSection {
  sLabels,
  sVehicles,
  sFuel,
  sService,
  sInsurance,
  sPurchase,
  sAccessories,
  sReminders,
  sSectionCount
};

struct TSectionLayout {
  const char* title;
  std::span<const char* const> columns;
};

inline constexpr TSectionLayout kSections[sSectionCount] = {{"Labels", kLabelColumns},
                                                            {"Vehicles", kVehicleColumns},
                                                            {"Fuel", kFuelColumns},
                                                            {"Service", kServiceColumns},
                                                            {"Insurance", kInsuranceColumns},
                                                            {"Purchase", kPurchaseColumns},
                                                            {"Accessories", kAccessoryColumns},
                                                            {"Reminders", kReminderColumns}};

// The units and energies as the vehicles section writes them, by their stored numbers
// (TDistanceUnit, TVolumeUnit, TEconomyUnit, TEnergy); the reader takes them in any letter case.
// A file of before the tanks has no energy column: its vehicles are one petrol tank.
inline const QStringList kDistanceCodes = {QStringLiteral("mi"), QStringLiteral("km")};
inline const QStringList kVolumeCodes = {QStringLiteral("gal"), QStringLiteral("impgal"),
                                         QStringLiteral("l"), QStringLiteral("kg"),
                                         QStringLiteral("kwh")};
inline const QStringList kEconomyCodes = {
    QStringLiteral("mpg"),       QStringLiteral("mpgimp"),   QStringLiteral("l/100km"),
    QStringLiteral("km/l"),      QStringLiteral("kg/100km"), QStringLiteral("km/kg"),
    QStringLiteral("kwh/100km"), QStringLiteral("km/kwh"),   QStringLiteral("mi/kwh")};
inline const QStringList kEnergyCodes = {QStringLiteral("petrol"),   QStringLiteral("diesel"),
                                         QStringLiteral("lpg"),      QStringLiteral("cng"),
                                         QStringLiteral("hydrogen"), QStringLiteral("electricity")};

} // namespace rovanta::csv
