/*
 * Prints a vehicle's stored data as up to three titled sections, each a one-row table followed by
 * a notes line. Print fetches the vehicle's units, then runs the chosen sections in a fixed order:
 * general, purchase, insurance. A section looks its record up in the shared tables object, turns
 * it into cells and hands these, with the matching column list, to the table helper. Cells and
 * columns are paired only by position, so the two lists of a section must change together. Fonts,
 * underlining and tab stops are state of the report writer that carries over from one step to the
 * next, which is why their order matters.
 */
#include "reports/auVehicleRptsData.h"

#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTools.h"

#include <QCoreApplication>

namespace {

// Both spaces are added whatever the labels hold: the texts "A", "" and "C" give "A", two spaces
// and "C".
QString Label3(int32_t a, int32_t b, int32_t c) {
  return LabelText(a) + QLatin1Char(' ') + LabelText(b) + QLatin1Char(' ') + LabelText(c);
}

// A section's title line: centred and underlined.
void PrintTitle(TBaseReport& r, const QString& title) {
  // Underlining is still on when this returns; the caller switches it off before printing anything
  // else.
  r.SetUnderline(true);
  r.PrintCentred(title, r.PaperWidth() / 2);
}

// The heading line and the data line of a section.
void PrintTable(TBaseReport& r, const std::vector<TReportColumn>& columns,
                const QStringList& cells) {
  // Headings and data use separate sets of stops. The heading stops are cleared before the data
  // stops are set, otherwise the cells would meet both sets. The position stays on the data line
  // at the end, so whatever follows has to advance first.
  SetHeadingStops(r, columns, blAll);
  PrintColumnHeadings(r, columns);
  r.ClearTabStops();
  r.NextLine();
  SetDataStops(r, columns);
  PrintInTabs(r, cells);
}

// The notes line of a section, an empty line before and after it.
void PrintNotes(TBaseReport& r, const std::string& comments) {
  r.ClearTabStops();
  r.NextLine();
  r.NextLine();
  // With the table's stops cleared, this wide stop is the only one, so the notes go into it and
  // not into the first data column.
  r.SetTabStop(0.4, pjLeft, 7.55, 3, blNone, 0);
  r.PrintInTab(NotesText(comments));
  r.NextLine();
  r.NextLine();
}

// A new page when 10 or fewer lines are left. The body goes on in its own 10-point font: the
// header of the new page leaves its 12-point title font selected.
void BreakPageIfFull(TBaseReport& r) {
  // A purchase or insurance section without accessories advances seven lines: two after the title,
  // one after the headings, two before the notes and two after them. A section begun with 11 lines
  // left therefore stays on its page.
  if (r.RemainingLines() < 11) {
    r.NextPage();
    r.SelectFont(QStringLiteral("Arial"), 10);
  }
}

} // namespace

const std::vector<TReportColumn>& GeneralColumns() {
  // Built once, on the first call, so the headings keep the language in force at that moment. The
  // seven entries follow the order of GeneralCells.
  static const std::vector<TReportColumn> columns{
      {QCoreApplication::translate("TVehicleReport", "Name"), DataStop(0.4, 1.0, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "Description"), DataStop(kAfter, 2.0, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "ID Number"), DataStop(kAfter, 1.0, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "License #"), DataStop(kAfter, 1.0, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "Driver"), DataStop(kAfter, 1.0, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "Reg.Date"), DataStop(kAfter, 0.85, pjCenter)},
      {QCoreApplication::translate("TVehicleReport", "Reg.Fee"), DataStop(kAfter, 0.75, pjRight)},
  };
  return columns;
}

const std::vector<TReportColumn>& PurchaseColumns() {
  // Eight entries in the order of PurchaseCells, also translated only on the first call.
  static const std::vector<TReportColumn> columns{
      {QCoreApplication::translate("TVehicleReport", "From"), DataStop(0.4, 1.0, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "Address"), DataStop(kAfter, 1.5, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "City"), DataStop(kAfter, 1.0, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "State"), DataStop(kAfter, 0.4, pjCenter)},
      {QCoreApplication::translate("TVehicleReport", "Zip Code"), DataStop(kAfter, 0.8, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "Telephone"), DataStop(kAfter, 1.0, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "Pur.Date"), DataStop(kAfter, 0.85, pjCenter)},
      {QCoreApplication::translate("TVehicleReport", "Price"), DataStop(kAfter, 1.0, pjRight)},
  };
  return columns;
}

const std::vector<TReportColumn>& InsuranceColumns() {
  // Eight entries in the order of InsuranceCells; the carrier stands between the telephone and the
  // expiry date.
  static const std::vector<TReportColumn> columns{
      {QCoreApplication::translate("TVehicleReport", "Agent"), DataStop(0.4, 1.0, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "Address"), DataStop(kAfter, 1.5, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "City"), DataStop(kAfter, 1.0, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "State"), DataStop(kAfter, 0.4, pjCenter)},
      {QCoreApplication::translate("TVehicleReport", "Zip Code"), DataStop(kAfter, 0.8, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "Telephone"), DataStop(kAfter, 0.8, pjLeft)},
      {QCoreApplication::translate("TVehicleReport", "Carrier"), DataStop(kAfter, 1.5, pjCenter)},
      {QCoreApplication::translate("TVehicleReport", "Ex.Date"), DataStop(kAfter, 0.85, pjCenter)},
  };
  return columns;
}

QStringList GeneralCells(const TVehicleRecord& v) {
  // Year, make and model are all label IDs, not plain values, and share the Description column.
  // The fee takes its currency from the vehicle record itself, so no units need to be passed in.
  return {v.Name.ToQString(),
          Label3(v.Year, v.Make, v.Model),
          v.IDNr.ToQString(),
          v.LicenseNr.ToQString(),
          LabelText(v.Driver),
          FormatRowDate(v.RegDate),
          FormatMoney(v.RegFee, UnitsOf(v))};
}

QStringList PurchaseCells(const TPurchaseRecord& p, const TUnits& units) {
  return {LabelText(p.FromIntID),
          p.Address.ToQString(),
          p.City.ToQString(),
          LabelText(p.State),
          p.Zip.ToQString(),
          p.Telephone.ToQString(),
          FormatRowDate(p.PurchaseDate),
          FormatMoney(p.Price, units)};
}

QStringList InsuranceCells(const TInsuranceRecord& i) {
  return {LabelText(i.AgentIntID),   i.Address.ToQString(),      i.City.ToQString(),
          LabelText(i.State),        i.Zip.ToQString(),          i.Telephone.ToQString(),
          LabelText(i.CarrierIntID), FormatRowDate(i.ExpireDate)};
}

QString NotesText(const std::string& comments) {
  // The comments are inserted by a single arg call, so a "%1" typed in them is printed as it
  // stands.
  return QCoreApplication::translate("TVehicleReport", "Notes: %1")
      .arg(SingleLine(QString::fromStdString(comments)));
}

QString AccessoryText(const TAccessoryRecord& a, const TUnits& units) {
  return LabelText(a.ACCIntID) + QLatin1Char(' ') + FormatMoney(a.Price, units);
}

std::vector<TAccessoryRecord> SelectAccessories(TfmTables& tables, int32_t vehicle) {
  // The key holds just the vehicle, so every accessory row of that vehicle matches; a vehicle with
  // none gives an empty vector.
  return tables.Rows(ixAccessoryVehicle, TKeyRange::Equal({IdKey(vehicle)}));
}

// ---------- the report ----------

TVehicleReport::TVehicleReport(TfmTables& t, const TVehicleReportChoice& c)
    : tables(t), choice(c) {}

QString TVehicleReport::Title() const {
  return QCoreApplication::translate("TVehicleReport", "Vehicle Information");
}

void TVehicleReport::Print(TBaseReport& r) {
  // Must come before the sections: the purchase price and the accessory prices are formatted with
  // this member.
  units = UnitsOfVehicle(tables, choice.vehicle);
  const bool all = choice.sections == TVehicleSections::All;
  if (all || choice.sections == TVehicleSections::General)
    PrintGeneral(r);
  if (all || choice.sections == TVehicleSections::Purchase)
    PrintPurchase(r);
  if (all || choice.sections == TVehicleSections::Insurance)
    PrintInsurance(r);
}

void TVehicleReport::PrintGeneral(TBaseReport& r) {
  r.SelectFont(QStringLiteral("Arial"), 12);
  // The lookup leaves the row in tables.VehicleRec, which is read below. A missing vehicle ends
  // the whole report with an exception, whereas a missing purchase or insurance record only skips
  // its section.
  if (!tables.FindVehicle(choice.vehicle))
    throw ERovanta(QCoreApplication::translate("TVehicleReport",
                                               "The vehicle of the report is no longer stored"));
  PrintTitle(r, QCoreApplication::translate("TVehicleReport", "General Information"));
  r.NextLine();
  r.SetUnderline(false);
  r.PrintCentred(QCoreApplication::translate("TVehicleReport", "For: %1").arg(choice.vehicleText),
                 r.PaperWidth() / 2);
  // Title and "For:" line are in 12 point; the table and notes need the smaller font selected
  // before they start.
  r.SelectFont(QStringLiteral("Arial"), 10);
  r.NextLine();
  r.NextLine();
  PrintTable(r, GeneralColumns(), GeneralCells(tables.VehicleRec));
  PrintNotes(r, tables.VehicleRec.Comments);
}

void TVehicleReport::PrintPurchase(TBaseReport& r) {
  r.SelectFont(QStringLiteral("Arial"), 12);
  // Having no purchase record is normal: nothing is printed, accessories included, and Print goes
  // on to the next section.
  if (!tables.FindPurchaseOfVehicle(choice.vehicle))
    return;
  PrintTitle(r, QCoreApplication::translate("TVehicleReport", "Purchase Information"));
  r.SetUnderline(false);
  r.SelectFont(QStringLiteral("Arial"), 10);
  r.NextLine();
  r.NextLine();
  PrintTable(r, PurchaseColumns(), PurchaseCells(tables.PurchaseRec, units));
  // Accessories go between the table and the notes. PurchaseRec is read again afterwards, so
  // nothing in between may look up another purchase.
  PrintAccessories(r);
  PrintNotes(r, tables.PurchaseRec.Comments);
  BreakPageIfFull(r);
}

void TVehicleReport::PrintAccessories(TBaseReport& r) {
  const std::vector<TAccessoryRecord> accessories = SelectAccessories(tables, choice.vehicle);
  // Returns before any line is advanced, so without accessories the notes follow the table at
  // their usual distance.
  if (accessories.empty())
    return;
  r.NextLine();
  r.NextLine();
  r.PrintLeftAt(QCoreApplication::translate("TVehicleReport", "Accessories: "), 0.4);
  r.NextLine();
  for (const TAccessoryRecord& accessory : accessories) {
    r.PrintLeftAt(AccessoryText(accessory, units), 1.5);
    r.NextLine();
    // Checked after each line, so a long list can run over several pages and the notes after it
    // still find room.
    BreakPageIfFull(r);
  }
}

void TVehicleReport::PrintInsurance(TBaseReport& r) {
  r.SelectFont(QStringLiteral("Arial"), 12);
  // As with the purchase, no record means no title and no table, without an error.
  if (!tables.FindInsuranceOfVehicle(choice.vehicle))
    return;
  PrintTitle(r, QCoreApplication::translate("TVehicleReport", "Insurance Information"));
  r.SetUnderline(false);
  r.SelectFont(QStringLiteral("Arial"), 10);
  r.NextLine();
  r.NextLine();
  PrintTable(r, InsuranceColumns(), InsuranceCells(tables.InsuranceRec));
  PrintNotes(r, tables.InsuranceRec.Comments);
  BreakPageIfFull(r);
}
