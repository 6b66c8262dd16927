// What the vehicle information report prints, apart from drawing: the sections of the choice, the
// column layouts and cells of the general, purchase and insurance sections, and the accessory
// lines. The window and the report tool share it.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"
#include "reports/auReport.h"
#include "reports/auReportRows.h"

#include <QString>
#include <QStringList>
#include <vector>

class TfmTables;

// The sections to print, as the "Show" choice names them.
enum class TVehicleSections { General, Purchase, Insurance, All };

struct TVehicleReportChoice {
  int32_t vehicle = -1;
  QString vehicleText; // what the "For: " line names
  TVehicleSections sections = TVehicleSections::General;
};

const std::vector<TReportColumn>& GeneralColumns();
const std::vector<TReportColumn>& PurchaseColumns();
const std::vector<TReportColumn>& InsuranceColumns();

// The data cells of each section, in column order. A date without a value is an empty cell. Money
// is in the vehicle's currency.
QStringList GeneralCells(const TVehicleRecord& vehicle);
QStringList PurchaseCells(const TPurchaseRecord& purchase, const TUnits& units = TUnits());
QStringList InsuranceCells(const TInsuranceRecord& insurance);
// The notes line of a section, printed also when the comments are empty.
QString NotesText(const std::string& comments);
// One accessory line: its label, a space and its price.
QString AccessoryText(const TAccessoryRecord& accessory, const TUnits& units = TUnits());

// The vehicle's accessories in the order they were stored.
std::vector<TAccessoryRecord> SelectAccessories(TfmTables& tables, int32_t vehicle);

// The vehicle information report's events for a run of any writer: the window and the report tool
// run it alike.
class TVehicleReport : public TFramedReport {
public:
  TVehicleReport(TfmTables& tables, const TVehicleReportChoice& choice);

  void Print(TBaseReport& report) override;

protected:
  QString Title() const override;
  double HeaderFontSize() const override { return 12; }
  // The body may end a page in its 12-point titles.
  bool FooterSelectsFont() const override { return true; }

private:
  void PrintGeneral(TBaseReport& report);
  void PrintPurchase(TBaseReport& report);
  void PrintInsurance(TBaseReport& report);
  void PrintAccessories(TBaseReport& report);

  TfmTables& tables;
  TVehicleReportChoice choice;
  TUnits units;
};
