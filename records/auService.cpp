/*
 * Builds the window for a vehicle's service records and moves one record between the table buffer
 * and the entry controls. The constructor hands the base class its options and a table of service
 * functions, then adds the controls, the button hints and the history list, and closes the
 * building with EntryBlockDone. After that the base class drives: FillEntry shows the buffer,
 * CollectEntry writes the controls back into it. Both work on the record Buffer() answers and take
 * the vehicle, with its currency, from the current row of the vehicle list.
 */
#include "records/auService.h"

#include "core/auFormats.h"
#include "core/auRecordChecks.h"
#include "views/auLabelCombos.h"
#include "views/auListViews.h"
#include "views/auUnitFields.h"
#include "widgets/TDateField.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// Evaluated as an argument of the base constructor, before the window exists, so the texts name
// the context "TfmService" themselves. newAndDelete keeps its default of true; the constructor
// relies on that when it sets hints on btnNew and btnDelete.
TfmRecordWindow::TOptions ServiceOptions() {
  TfmRecordWindow::TOptions o;
  o.objectName = QStringLiteral("fmService");
  o.caption = QCoreApplication::translate("TfmService", "Service Record");
  o.helpContext = 82;
  o.vehicleListHint = QCoreApplication::translate(
      "TfmService",
      "Click on the Vehicle that you would like to Add or Edit a Service Purchase to");
  o.vehicleSelectorName = QStringLiteral("cbView2");
  o.vehicleSelectorHint = QCoreApplication::translate(
      "TfmService", "Select a different way to View your list of Vehicles");
  return o;
}

// A record whose item has no label text is named by its date alone, which avoids empty quotes in
// the question.
QString DeleteQuestion(const TServiceRecord& service) {
  const QString item = LabelText(service.ItemIntId);
  if (item.isEmpty())
    return QCoreApplication::translate("TfmService",
                                       "Are you sure you want to delete the Service Record of %1?")
        .arg(FormatRowDate(service.Date));
  // Both texts go in with one arg call, so a "%1" inside an item's label is not taken for a
  // placeholder.
  return QCoreApplication::translate(
             "TfmService", "Are you sure you want to delete the Service Record of %1 for \"%2\"?")
      .arg(FormatRowDate(service.Date), item);
}

// The table is static because a reference to it is returned; it is built on the first call and
// lives on after the windows.
const TRecordListWindow<TServiceRecord>::TRecordTable& ServiceTable() {
  static const TRecordListWindow<TServiceRecord>::TRecordTable table{
      rkService,
      &TfmTables::ServiceRec,
      &ServiceList,
      &TfmTables::FindService,
      &TfmTables::DeleteService,
      &FillServiceView,
      &LoadServiceList,
      &CheckServiceRecord,
      QT_TRANSLATE_NOOP("TfmRecordWindow", "Service Record Not Found"),
      &DeleteQuestion,
      QT_TRANSLATE_NOOP("TfmRecordWindow", "Unable to Delete Service Record. Contact Support")};
  return table;
}

} // namespace

TfmService::TfmService(QWidget* parent)
    : TRecordListWindow<TServiceRecord>(ServiceOptions(), ServiceTable(), parent) {
  // The buffers belong to the tables, not to this window, so whatever record they still hold is
  // cleared before the building starts.
  TfmTables& tables = RequireTables();
  tables.ClearBuffers();
  SetNewRecord(false);

  // The order of the AddEntry and AddLabelEntry calls is also the tab order. The numbers after the
  // help context are grid row and column, then row span and column span: the details at 2, 1, 1, 2
  // fill columns 1 and 2 beside the cost.
  oDatePurchased = new TDateField;
  AddEntry(oDatePurchased, "oDatePurchased", tr("Date"),
           tr("Select a date by clicking on the button or enter \"/\" and press enter for the "
              "current date"),
           15, 0, 0);
  onumOdom = new TNumericField(QStringLiteral("##########.#"), nullptr);
  AddEntry(onumOdom, "onumOdom", tr("Odom"),
           tr("Enter the Odometer reading in miles at the time of this Service"), 86, 0, 1);
  osmpInvoice = new QLineEdit;
  osmpInvoice->setMaxLength(20);
  AddEntry(osmpInvoice, "osmpInvoice", tr("Inv.#"), tr("Enter the Invoice number from the Service"),
           0, 0, 2);
  cbItem = new TLabelCombo;
  AddLabelEntry(cbItem, lkServiceItem, "cbItem", tr("Item"),
                tr("Select a Service Item from the list or add a new one by simply "
                   "typing it's name"),
                88, 1, 0);
  cbStation = new TLabelCombo;
  AddLabelEntry(cbStation, lkStation, "cbStation", tr("Station"),
                tr("Select the Station where the Service was done or enter a new "
                   "Station by typing in it's name"),
                89, 1, 1);
  cbTech = new TLabelCombo;
  AddLabelEntry(cbTech, lkTechnician, "cbTech", tr("Tech."),
                tr("Select the Technician who did the work or enter a new Technician "
                   "by entering in the name"),
                90, 1, 2);
  // This picture is a starting value; FillEntry replaces it with the one for the vehicle's
  // currency.
  onumCost = new TNumericField(QStringLiteral("$######.##"), nullptr);
  AddEntry(onumCost, "onumCost", tr("Cost"), tr("Enter the cost of the Service"), 91, 2, 0);
  memoComments = new TMemo;
  AddEntry(memoComments, "memoComments", tr("Details"),
           tr("Enter as many details of the service that you desire"), 23, 2, 1, 1, 2);

  SetButtonHint(btnNew, tr("Add a New Service"), 92);
  SetButtonHint(btnSave, tr("Saves the current Service"), 94);
  SetButtonHint(btnUndo, tr("Undo Changes"), 93);
  SetButtonHint(btnDelete, tr("Delete this Service "), 95);
  SetButtonHint(btnHelp, tr("Help for Service "), 0);

  rvService =
      CreateRecordList("rvService", tr("History"),
                       tr("Click on the Service Record that you would like to Edit or View"), 85,
                       "cbView1", tr("Select a different way to to View the Service Records"), 83);
  // The ids given here come back as the field argument of the two functions below, so a new column
  // needs a case in both.
  rvService->AddField(rvDate, tr("Date"), 100);
  rvService->AddField(rvStation, tr("Station"), 150);
  rvService->AddField(rvItem, tr("Item"), 150);
  rvService->AddField(rvCost, tr("Cost"), 90, Qt::AlignRight);
  // Every view shows what was done and what it cost; the station, in a list as narrow as the
  // window's at its opening size, only where the rows are ordered by it.
  rvService->AddView(QStringLiteral("Date_View"), tr("Date"), {rvDate, rvItem, rvCost});
  rvService->AddView(QStringLiteral("Item_View"), tr("Item"), {rvItem, rvDate, rvCost});
  rvService->AddView(QStringLiteral("Station_View"), tr("Station"),
                     {rvStation, rvDate, rvItem, rvCost});
  rvService->SetCellText([this](void* row, int field) -> QString {
    const auto* service = static_cast<const TServiceRecord*>(row);
    switch (field) {
    case rvDate:
      return FormatRowDate(service->Date);
    case rvStation:
      return LabelText(service->StationIntID);
    case rvItem:
      return LabelText(service->ItemIntId);
    case rvCost: {
      // The rows are those of the vehicle picked, in its currency.
      const TVehicleRecord* vehicle = CurrentVehicle();
      return FormatMoney(service->Cost, vehicle ? UnitsOf(*vehicle) : TUnits());
    }
    default:
      return QString();
    }
  });
  // Stations and items compare by label text, not by id, so the order matches what the cells show.
  // Costs compare as plain numbers: 12.50 against 40 gives -1, equal costs give 0.
  rvService->SetCompareFields([](void* a, void* b, int field) {
    const auto* x = static_cast<const TServiceRecord*>(a);
    const auto* y = static_cast<const TServiceRecord*>(b);
    switch (field) {
    case rvDate:
      return CompareRowDatesLatestFirst(x->Date, y->Date);
    case rvStation:
      return CompareTextAsciiNoCase(LabelText(x->StationIntID), LabelText(y->StationIntID));
    case rvItem:
      return CompareTextAsciiNoCase(LabelText(x->ItemIntId), LabelText(y->ItemIntId));
    case rvCost:
      return x->Cost < y->Cost ? -1 : (y->Cost < x->Cost ? 1 : 0);
    default:
      return 0;
    }
  });
  // Views are picked by their fixed name, not by the translated caption, and must have been added
  // before.
  rvService->SetActiveView(QStringLiteral("Date_View"));
  // Must stay last: it sets the tab order over the controls and lists made above and puts the
  // window into the browsing state.
  EntryBlockDone();
}

void TfmService::FillEntry() {
  const TServiceRecord& s = Buffer();
  // The cost in the vehicle's currency.
  const TVehicleRecord* vehicle = CurrentVehicle();
  // Without a current vehicle the default units supply the picture.
  onumCost->SetPicture(MoneyPicture(vehicle ? UnitsOf(*vehicle) : TUnits()));
  // A new record is dated today.
  oDatePurchased->SetDateTime(DayNumberToDateTime(IsNewRecord() ? TodayDayNumber() : s.Date));
  SelectComboID(cbStation, s.StationIntID);
  SelectComboID(cbItem, s.ItemIntId);
  SelectComboID(cbTech, s.TechIntID);
  onumOdom->SetValue(s.Odom);
  osmpInvoice->setText(s.Invoice.ToQString());
  osmpInvoice->setCursorPosition(0); // a text longer than the field shows its start
  onumCost->SetValue(s.Cost);
  memoComments->SetText(QString::fromStdString(s.Comments));
}

// Writes only the fields the window shows, and the vehicle; the rest of the buffer stays as it was
// loaded or cleared.
void TfmService::CollectEntry() {
  TServiceRecord& s = Buffer();
  // The lists are locked while editing, so the current row is still the vehicle the entry was
  // begun for. With no current row this is -1.
  s.VehicleIntID = CurrentVehicleID();
  s.Date = DateTimeToDayNumber(oDatePurchased->DateTime());
  s.Invoice = osmpInvoice->text();
  s.Odom = onumOdom->Value();
  // A combo with nothing selected gives -1, which is stored as "no label".
  s.StationIntID = SelectedComboID(cbStation);
  s.TechIntID = SelectedComboID(cbTech);
  s.ItemIntId = SelectedComboID(cbItem);
  s.Cost = onumCost->Value();
  s.Comments = memoComments->Text().toStdString();
}
