/*
 * Cuts and counts UTF-8 texts by character, names the label and record kinds, and converts dates
 * between day numbers, date-times and QDate. Utf8Left and Utf8Length both step through a text with
 * Utf8CharLength, so a cut and a count agree even on damaged bytes. Dates from the clock and from
 * QDate pass through DayNumberOf, which turns what lies outside the valid days into NoDate.
 * Nothing is kept between calls.
 */
#include "core/auTypes.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <ctime>

// ---------- texts ----------

namespace {

// Length in bytes of the well-formed character starting at text[pos], or 1 when the bytes there
// do not form one (a stray continuation byte, a truncated or overlong sequence).
size_t Utf8CharLength(std::string_view text, size_t pos) {
  // The bytes are read as unsigned, because a plain char may be negative and would then fail the
  // comparisons below.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  size_t length;
  char32_t minimum;
  // The leads 0xC0 and 0xC1 are left out because they could only encode values below 0x80, and
  // those above 0xF4 because they lie past 0x10FFFF.
  if (lead < 0x80)
    return 1;
  else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    minimum = 0x10000;
  } else
    return 1;
  if (pos + length > text.size())
    return 1;
  // The shift masks off the length bits of the lead: 0x1F, 0x0F or 0x07 for two, three or four
  // bytes. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC, the euro sign.
  char32_t code = lead & (0xFF >> (length + 1));
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80)
      return 1;
    code = (code << 6) | (next & 0x3F);
  }
  // The minimum rejects overlong forms, and the last range is the surrogates, which are not
  // characters in UTF-8.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return 1;
  return length;
}

} // namespace

std::string Utf8Left(std::string_view text, int maxChars) {
  if (maxChars <= 0)
    return {};
  // Most texts are short enough that no cut is needed; each character takes at least one byte.
  if (text.size() <= static_cast<size_t>(maxChars))
    return std::string(text);
  size_t pos = 0;
  // For "aé€" and a limit of 2, pos goes to 1 and then 3, so the first three bytes are kept. A
  // truncated sequence counts one byte at a time, so pos cannot pass the end.
  for (int chars = 0; chars < maxChars && pos < text.size(); ++chars)
    pos += Utf8CharLength(text, pos);
  return std::string(text.substr(0, pos));
}

int Utf8Length(std::string_view text) {
  int chars = 0;
  for (size_t pos = 0; pos < text.size(); pos += Utf8CharLength(text, pos))
    ++chars;
  return chars;
}

// ---------- kinds ----------

// The captions are also the kind's name in our CSV files, so they stay in English here and are
// translated only where they are shown (LabelKindName).
const char* LabelKindCaption(TLabelKind kind) {
  // Indexed by the kind's number, so the order must follow TLabelKind from lkModel to
  // lkServiceItem. lkFuelGrade lies beyond lkNone and is answered separately.
  static constexpr const char* captions[] = {QT_TRANSLATE_NOOP("LabelKinds", "Model"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "Make"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "Year"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "Driver"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "Purchased From"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "State"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "Accessory"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "Agent"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "Carrier"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "Station"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "Technician"),
                                             QT_TRANSLATE_NOOP("LabelKinds", "Service Item")};
  if (kind == lkFuelGrade)
    return QT_TRANSLATE_NOOP("LabelKinds", "Fuel Grade");
  return kind < lkNone ? captions[kind] : "";
}

QString LabelKindName(TLabelKind kind) {
  const char* caption = LabelKindCaption(kind);
  return *caption ? QCoreApplication::translate("LabelKinds", caption) : QString();
}

const char* TableName(TRecordKind kind) {
  switch (kind) {
  case rkVehicle:
    return "kxtbl108";
  case rkLabel:
    return "kxtbl104";
  case rkPurchase:
    return "kxtbl105";
  case rkAccessory:
    return "kxtbl101";
  case rkInsurance:
    return "kxtbl103";
  case rkFuel:
    return "kxtbl102";
  case rkService:
    return "kxtbl107";
  case rkReminder:
    return "kxtbl106";
  }
  return "";
}

// ---------- day numbers ----------

namespace {

using namespace std::chrono;

constexpr sys_days DayZero = sys_days(year(1600) / January / 1);
constexpr sys_days DateTimeZero = sys_days(year(1899) / December / 30);
constexpr sys_days LastDay = sys_days(year(3999) / December / 31);

// These checks tie the constants in the header to the calendar: changing one without the other
// stops the build.
static_assert((DateTimeZero - DayZero).count() == DateTimeZeroDay);
static_assert((LastDay - DayZero).count() == LastDayNumber);

int32_t DayNumberOf(const year_month_day& ymd) {
  if (!ymd.ok())
    return NoDate;
  const auto days = (sys_days(ymd) - DayZero).count();
  return days < FirstDayNumber || days > LastDayNumber ? NoDate : static_cast<int32_t>(days);
}

bool ValidDay(int32_t day) {
  return day >= FirstDayNumber && day <= LastDayNumber;
}

} // namespace

int32_t DateTimeToDayNumber(double dateTime) {
  if (!std::isfinite(dateTime))
    return NoDate;
  // The whole part is the date, also for date-times before 30 December 1899 (-1.25 is
  // 29 December 1899, 6 a.m.), so the fraction is cut towards zero.
  const double whole = std::trunc(dateTime);
  // -1.25 gives -1 and so day 109570. The range is checked while the value is still a double,
  // since casting one too large for int32_t is undefined.
  const double day = whole + DateTimeZeroDay;
  if (day < FirstDayNumber || day > LastDayNumber)
    return NoDate;
  return static_cast<int32_t>(day);
}

double DayNumberToDateTime(int32_t day) {
  // NoDate does not survive the way back: it becomes 0, which DateTimeToDayNumber reads as day
  // 109571.
  if (!ValidDay(day))
    return 0;
  return static_cast<double>(day - DateTimeZeroDay);
}

int32_t TodayDayNumber() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  return DayNumberOf(year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                     day(static_cast<unsigned>(local.tm_mday)));
}

int32_t QDateToDayNumber(const QDate& date) {
  if (!date.isValid())
    return NoDate;
  return DayNumberOf(year(date.year()) / month(static_cast<unsigned>(date.month())) /
                     day(static_cast<unsigned>(date.day())));
}

QDate DayNumberToQDate(int32_t dayNumber) {
  if (!ValidDay(dayNumber))
    return QDate();
  const year_month_day ymd(DayZero + days(dayNumber));
  // The chrono month and day convert explicitly to unsigned, hence the double casts.
  return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
               static_cast<int>(static_cast<unsigned>(ymd.day())));
}
