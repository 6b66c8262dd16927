// The record types of the eight tables, the label and record kinds, and the day numbers every
// window, report and reminder works with.
//
// A record is a plain value: copying it copies everything, memo texts included. Text fields have a
// fixed capacity in characters and cut on every assignment, so no caller can store more than the
// table column holds. Texts are UTF-8; a capacity counts characters (code points), never bytes, and
// a cut never splits a character.
#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// An application error: the message is what the user is shown.
class ERovanta : public std::runtime_error {
public:
  explicit ERovanta(const std::string& message) : std::runtime_error(message) {}
  explicit ERovanta(const char* message) : std::runtime_error(message) {}
  explicit ERovanta(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// ---------- texts ----------

// The first maxChars characters of a UTF-8 text. A byte that does not start a well-formed
// character counts as one character of its own, so damaged text is cut but never lost wholesale.
std::string Utf8Left(std::string_view text, int maxChars);
// Number of characters of a UTF-8 text, counted the same way.
int Utf8Length(std::string_view text);

// A text of at most N characters.
template <int N> class TText {
public:
  static constexpr int Capacity = N;

  TText() = default;
  TText(std::string_view text) : value(Utf8Left(text, N)) {}
  TText(const char* text)
      : value(Utf8Left(text ? std::string_view(text) : std::string_view(), N)) {}
  TText(const std::string& text) : value(Utf8Left(text, N)) {}
  TText(const QString& text) : TText(text.toStdString()) {}
  // The texts of another capacity, cut again to this one.
  template <int M> TText(const TText<M>& other) : value(Utf8Left(other.str(), N)) {}

  TText& operator=(std::string_view text) {
    value = Utf8Left(text, N);
    return *this;
  }
  TText& operator=(const char* text) { return *this = std::string_view(text ? text : ""); }
  TText& operator=(const std::string& text) { return *this = std::string_view(text); }
  TText& operator=(const QString& text) { return *this = text.toStdString(); }
  template <int M> TText& operator=(const TText<M>& other) { return *this = other.str(); }

  const std::string& str() const { return value; }
  const char* c_str() const { return value.c_str(); }
  QString ToQString() const { return QString::fromStdString(value); }
  operator std::string_view() const { return value; }
  bool empty() const { return value.empty(); }
  void clear() { value.clear(); }

  friend bool operator==(const TText& a, const TText& b) = default;
  friend bool operator==(const TText& a, std::string_view b) { return a.value == b; }
  friend bool operator==(const TText& a, const char* b) { return a.value == std::string_view(b); }
  friend bool operator==(const TText& a, const std::string& b) { return a.value == b; }

private:
  std::string value;
};

// ---------- kinds ----------

// The kind of a pick-list label. The numbers are stored in the labels table; never renumber.
enum TLabelKind : uint8_t {
  lkModel = 0,
  lkMake = 1,
  lkYear = 2,
  lkDriver = 3,
  lkPurchasedFrom = 4,
  lkState = 5,
  lkAccessory = 6,
  lkAgent = 7,
  lkCarrier = 8,
  lkStation = 9,
  lkTechnician = 10,
  lkServiceItem = 11,
  lkNone = 12, // a cleared label record; never chosen by the user
  lkFuelGrade = 13
};
// One past the greatest kind; lkNone lies among them but is no kind of label a person picks.
inline constexpr int LabelKindEnd = 14;
// A kind a label is chosen by: one of the kinds, but not lkNone.
inline bool IsLabelKind(int kind) {
  return kind >= 0 && kind < LabelKindEnd && kind != lkNone;
}

// The word naming a kind in questions ("Model", "Service Item", ...); empty for lkNone and any
// value outside the kinds.
const char* LabelKindCaption(TLabelKind kind);
// The same in the language of the interface, for showing; empty for no kind.
QString LabelKindName(TLabelKind kind);

// The eight tables, for LoadRecord, SaveRecord and FindRecord.
enum TRecordKind : uint8_t {
  rkVehicle = 0,
  rkLabel = 1,
  rkPurchase = 2,
  rkAccessory = 3,
  rkInsurance = 4,
  rkFuel = 5,
  rkService = 6,
  rkReminder = 7
};

// The table of each kind ("kxtbl108" for rkVehicle, ...); the file is this name plus ".FF2".
const char* TableName(TRecordKind kind);

// The order in which all tables are opened, closed, packed and backed up.
inline constexpr std::array<TRecordKind, 8> TableListOrder = {
    rkLabel, rkVehicle, rkReminder, rkAccessory, rkService, rkFuel, rkPurchase, rkInsurance};

// ---------- records ----------
// Default-constructed records hold the empty values: ids and dates -1, texts empty, reals 0,
// reminder Mileage 0, label Kind lkNone. Clear() puts a record back into that state.

struct TVehicleRecord {
  int32_t InternalID = -1;
  TText<30> Name;
  int32_t Make = -1;
  int32_t Model = -1;
  int32_t Year = -1;
  TText<50> IDNr;
  TText<30> LicenseNr;
  int32_t RegDate = -1;
  double RegFee = 0;
  std::string Comments;
  int32_t Driver = -1;
  // The units the vehicle's records are kept in (core/auUnits.h); 0 is miles, US gallons and
  // miles per US gallon, and an empty currency is the system's, as for a vehicle stored before
  // vehicles had units.
  int32_t DistUnit = 0;
  int32_t VolUnit = 0;
  int32_t EconUnit = 0;
  TText<3> Currency;
  // The tanks (core/auUnits.h, TVehicleTanks): the units above are tank 1's, which holds Energy.
  // A vehicle stored before it had tanks is one petrol tank.
  int32_t Energy = 0;
  int32_t Tank2 = 0; // 1: the vehicle has a second tank, of the three figures after
  int32_t Tank2Energy = 0;
  int32_t Tank2VolUnit = 0;
  int32_t Tank2EconUnit = 0;
  double BatteryKWh = 0; // the battery's capacity; 0: not known

  void Clear() { *this = TVehicleRecord(); }
  bool operator==(const TVehicleRecord&) const = default;
};

struct TPurchaseRecord {
  int32_t InternalID = -1;
  int32_t VehicleIntID = -1;
  int32_t FromIntID = -1;
  TText<40> Address;
  TText<30> City;
  int32_t State = -1;
  TText<15> Zip;
  TText<15> Telephone;
  int32_t PurchaseDate = -1;
  TText<50> Person;
  TText<40> Email;
  TText<50> URL;
  std::string Comments;
  double Price = 0;
  double Tax = 0;

  void Clear() { *this = TPurchaseRecord(); }
  bool operator==(const TPurchaseRecord&) const = default;
};

struct TAccessoryRecord {
  int32_t InternalID = -1;
  int32_t VehicleIntID = -1;
  int32_t ACCIntID = -1;
  double Price = 0;

  void Clear() { *this = TAccessoryRecord(); }
  bool operator==(const TAccessoryRecord&) const = default;
};

struct TInsuranceRecord {
  int32_t InternalID = -1;
  int32_t VehicleIntID = -1;
  int32_t AgentIntID = -1;
  TText<40> Address;
  TText<30> City;
  int32_t State = -1;
  TText<15> Zip;
  TText<15> Telephone;
  TText<15> Fax;
  int32_t ExpireDate = -1;
  TText<40> Email;
  TText<50> URL;
  std::string Comments;
  int32_t CarrierIntID = -1;

  void Clear() { *this = TInsuranceRecord(); }
  bool operator==(const TInsuranceRecord&) const = default;
};

struct TFuelRecord {
  int32_t InternalID = -1;
  int32_t VehicleIntID = -1;
  int32_t Date = -1;
  double LastOdom = 0;
  double ThisOdom = 0;
  int32_t StationIntID = -1;
  double Gallons = 0;
  double Amount = 0;
  std::string Comments;
  int32_t Partial = 0; // 1: the tank was not filled up
  int32_t Missed = 0;  // 1: a fill-up before this one was not recorded
  // The readings and volume as they were before the vehicle's units were last converted, so that
  // a conversion back gives them again exactly (ConvertVehicleRecords in core/auUnits.h).
  double PrevLastOdom = 0;
  double PrevThisOdom = 0;
  double PrevGallons = 0;
  int32_t Tank = 1;        // the vehicle's tank it filled: 1 or 2
  int32_t GradeIntID = -1; // the fuel grade, a label of lkFuelGrade
  // The battery's charge in percent before and after an electric charge; negative: not given.
  double ChargeBefore = -1;
  double ChargeAfter = -1;

  void Clear() { *this = TFuelRecord(); }
  bool operator==(const TFuelRecord&) const = default;
};

struct TServiceRecord {
  int32_t InternalID = -1;
  int32_t VehicleIntID = -1;
  int32_t Date = -1;
  TText<20> Invoice;
  double Odom = 0;
  int32_t StationIntID = -1;
  int32_t TechIntID = -1;
  int32_t ItemIntId = -1;
  double Cost = 0;
  std::string Comments;
  double PrevOdom = 0; // the reading before the vehicle's units were last converted

  void Clear() { *this = TServiceRecord(); }
  bool operator==(const TServiceRecord&) const = default;
};

struct TLabelRecord {
  int32_t InternalID = -1;
  TText<50> Label;
  uint8_t Kind = lkNone;

  void Clear() { *this = TLabelRecord(); }
  bool operator==(const TLabelRecord&) const = default;
};

struct TReminderRecord {
  int32_t InternalID = -1;
  int32_t VehicleIntID = -1;
  TText<35> VehicleName;
  std::string RemindText;
  int32_t ShowDate = -1;
  int32_t Mileage = 0; // 0: due by date; otherwise the odometer reading at which it falls due
  // Repeating and warning ahead; 0 everywhere is a reminder that falls due once, on the day.
  int32_t IntervalMonths = 0; // moves on by this many months when done
  int32_t IntervalDist = 0;   // moves on by this distance (the vehicle's unit) when done
  int32_t LeadDays = 0;       // shown this many days before its date
  int32_t LeadDist = 0;       // shown this far before its reading
  // The three distances before the vehicle's units were last converted: a whole number converted
  // to the other unit and back need not come back the same without them.
  int32_t PrevMileage = 0;
  int32_t PrevIntervalDist = 0;
  int32_t PrevLeadDist = 0;

  void Clear() { *this = TReminderRecord(); }
  bool operator==(const TReminderRecord&) const = default;
};

// ---------- day numbers ----------
// A day number counts days from 1 January 1600 (day 0) in the Gregorian calendar; -1 is "no date".
// A date-time is a double of days since 30 December 1899 whose whole part is the date.

inline constexpr int32_t NoDate = -1;
inline constexpr int32_t FirstDayNumber = 0; // 1 January 1600
inline constexpr int32_t DateTimeZeroDay =
    109571; // 30 December 1899: how a stored "no date" reads back
inline constexpr int32_t LastDayNumber = 876581; // 31 December 3999

// The day number of the date part of a date-time; -1 before 1 January 1600, after 31 December
// 3999, or for a value that is not a number.
int32_t DateTimeToDayNumber(double dateTime);
// The date-time at midnight of a day number; -1 (and any value outside the valid days) gives 0,
// which is 30 December 1899.
double DayNumberToDateTime(int32_t day);
// The day number of today's local date.
int32_t TodayDayNumber();

// Between day numbers and Qt dates, for the date fields of the windows: an invalid QDate is -1
// and -1 (or any value outside the valid days) is an invalid QDate.
int32_t QDateToDayNumber(const QDate& date);
QDate DayNumberToQDate(int32_t day);
