/*
 * Takes today as the printed day and formats it on request.
 */
#include "reports/auReport.h"

#include "core/auFormats.h"
#include "core/auTypes.h"

TFramedReport::TFramedReport() : PrintedOn(TodayDayNumber()) {}

QString TFramedReport::PrintedOnText() const {
  return FormatShortDate(PrintedOn);
}
