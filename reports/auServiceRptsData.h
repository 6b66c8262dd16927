// What the service and repair report prints, apart from drawing: the selection and order of the
// service records, the three column layouts, the cells of a row and the total. The window and the
// report tool share it.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"
#include "reports/auReport.h"
#include "reports/auReportRows.h"

#include <QString>
#include <QStringList>
#include <vector>

class TfmTables;

// The sort choice, in the order of the "Sort By" combo.
enum TServiceSort : int { ssCost = 0, ssDate = 1, ssMiles = 2 };

// The choices of one run.
struct TServiceReportChoice {
  int32_t vehicle = -1;
  QString vehicleText; // what the "Vehicle: " line names
  // A repair report lists the records of one service item, always in date order; the sort choice
  // then only sets the columns.
  bool repair = false;
  int32_t item = -1;
  TServiceSort sort = ssCost;
  bool descending = false;
};

// The seven columns of a sort choice; the reading's heading names the vehicle's distance unit.
std::vector<TReportColumn> ServiceColumns(TServiceSort sort, const TUnits& units = TUnits());
// The seven cells of a record in the layout of a sort choice; money in the vehicle's currency.
QStringList ServiceRowCells(const TServiceRecord& service, TServiceSort sort,
                            const TUnits& units = TUnits());
// The details line of a record ("Details: " and the comments on one line); empty when the record
// has no comments and so prints no details line.
QString ServiceDetailsText(const TServiceRecord& service);
// The total line, or empty when the total is not above 0 and no total line prints.
QString ServiceTotalText(double total, const TUnits& units = TUnits());

// The vehicle's (and item's) service records in the order of the choice, ascending or
// descending.
std::vector<TServiceRecord> SelectServiceRows(TfmTables& tables,
                                              const TServiceReportChoice& choice);

// The service report's events for a run of any writer: the window and the report tool run it
// alike.
class TServiceReport : public TFramedReport {
public:
  TServiceReport(TfmTables& tables, const TServiceReportChoice& choice);

  void BeforePrint(TBaseReport& report) override;
  void Print(TBaseReport& report) override;
  void AfterPrint(TBaseReport& report) override;

protected:
  QString Title() const override;
  QString Subtitle() const override;
  void PrintHeadings(TBaseReport& report) override;

private:
  TfmTables& tables;
  std::vector<TServiceRecord> rows;
  TServiceReportChoice choice;
  TUnits units;
};
