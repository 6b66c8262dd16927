/*
 * Shows and saves the one insurance record of the vehicle that is current in the list. The
 * InsuranceRec buffer of the tables sits between storage and screen: PrepareBuffer loads or blanks
 * it, FillEntry copies it into the fields, CollectEntry copies the fields back, and StoreEntry
 * saves it. The buffer must belong to the current vehicle before the fields are collected, because
 * it also carries the row's own id, which no field shows and CollectEntry leaves alone.
 */
#include "records/auInsurance.h"

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "records/auOwnedRecord.h"
#include "views/auLabelCombos.h"
#include "widgets/TCodeField.h"
#include "widgets/TDateField.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TMemo.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>

using namespace ownedRecord;

namespace {

// Typing limits, used both when a field is created and at each ShowText, which may raise a limit
// for a long stored text. A stored address of 55 characters makes the limit max(40, 55) = 55; the
// next one, of 20 characters, brings it back to 40.
constexpr int kAddressChars = 40;
constexpr int kCityChars = 30;
constexpr int kEmailChars = 40;
constexpr int kURLChars = 40;
// Telephone and fax numbers and postal codes in any country's form, as wide as their columns.
constexpr int kZipChars = decltype(TInsuranceRecord::Zip)::Capacity;
constexpr int kTelephoneChars = decltype(TInsuranceRecord::Telephone)::Capacity;
constexpr int kFaxChars = decltype(TInsuranceRecord::Fax)::Capacity;

// A free function, because the result is an argument of the base constructor, before the window
// itself exists. For the same reason the texts name their translation context instead of using
// tr().
TfmRecordWindow::TOptions InsuranceOptions() {
  TfmRecordWindow::TOptions o;
  o.objectName = QStringLiteral("fmInsurance");
  o.caption = QCoreApplication::translate("TfmInsurance", "Insurance Information");
  o.helpContext = 45;
  o.newAndDelete = false;
  o.vehicleListHint = QCoreApplication::translate(
      "TfmInsurance", "Click on the Vehicle you would like to work with");
  o.vehicleSelectorName = QStringLiteral("ViewComboBox1");
  o.vehicleSelectorHint = QCoreApplication::translate(
      "TfmInsurance", "Select a different way to view the list of vehicles");
  o.vehicleSelectorLocks = false;
  o.listCaptionsAtLeft = true;
  return o;
}

} // namespace

TfmInsurance::TfmInsurance(QWidget* parent) : TfmRecordWindow(InsuranceOptions(), parent) {
  // Controls in tab order, laid out to read in the same order: left to right, top to bottom.
  cbAgent = new TLabelCombo;
  AddLabelEntry(cbAgent, lkAgent, "cbAgent", tr("Agent"),
                tr("Select your Insurance Agent or add a new one"), 48, 0, 0, 2);
  // The closing numbers place an entry in a grid of four columns: here row 0, column 2, one row
  // high and two columns wide, next to the agent in columns 0 and 1.
  osmpAddress = TextField(kAddressChars);
  AddEntry(osmpAddress, "osmpAddress", tr("Address"), tr("Enter the Address of your Agent"), 49, 0,
           2, 1, 2);
  osmpCity = TextField(kCityChars);
  AddEntry(osmpCity, "osmpCity", tr("City"), tr("Enter the Agent's City"), 50, 1, 0);
  cbState = new TLabelCombo;
  AddLabelEntry(cbState, lkState, "cbState", tr("State"), tr("State where your Agent lives"), 51, 1,
                1);
  opicZipCode = new TCodeField(kZipChars);
  AddEntry(opicZipCode, "opicZipCode", tr("Zip Code"), tr("Enter the Zip Code"), 64, 1, 2);
  opicTelephone = new TCodeField(kTelephoneChars);
  AddEntry(opicTelephone, "opicTelephone", tr("Telephone"),
           tr("Enter the telephone number of your Agent"), 53, 1, 3);
  opicFax = new TCodeField(kFaxChars);
  AddEntry(opicFax, "opicFax", tr("Fax"), tr("Enter the fax number of your Agent"), 55, 2, 0);
  osmpEmail = TextField(kEmailChars);
  AddEntry(osmpEmail, "osmpEmail", tr("Email Address"), tr("Enter the email address of your Agent"),
           56, 2, 1);
  osmpURL = TextField(kURLChars);
  AddEntry(osmpURL, "osmpURL", tr("URL Address"), tr("Enter the web page address of your Agent"),
           49, 2, 2, 1, 2);
  cbCarrier = new TLabelCombo;
  AddLabelEntry(cbCarrier, lkCarrier, "cbCarrier", tr("Carrier"),
                tr("Select your Insurance Carrier or enter a new one"), 58, 3, 0, 2);
  oDateExpire = new TDateField;
  AddEntry(oDateExpire, "oDateExpire", tr("Expiration Date"), DateHint(), 15, 3, 2);
  memoComments = new TMemo;
  AddEntry(memoComments, "memoComments", tr("Notes"),
           tr("Enter any notes regarding your Insurance"), 23, 4, 0, 1, 4);
  // Without a record list below, the notes have room for three lines of their own.
  memoComments->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The height follows the font: with a line spacing of 16 pixels it is 16 * 3 + 12 = 60.
  memoComments->setFixedHeight(memoComments->fontMetrics().lineSpacing() * 3 + 12);
  // Equal stretch factors share spare width evenly among the four columns.
  for (int column = 0; column < 4; ++column)
    EntryGrid()->setColumnStretch(column, 1);

  SetButtonHint(btnSave, tr("Save the changes to the current Insurance record"), 46);
  SetButtonHint(btnUndo, tr("Undo Changes"), 47);
  SetButtonHint(btnHelp, tr("Help for Insurance "), 0);
  EntryBlockDone();
}

// False means there is no vehicle to enter data for. A vehicle without a record still gives true,
// with a blank buffer that the user can fill in and save.
bool TfmInsurance::PrepareBuffer(bool /*edit*/) {
  TfmTables& tables = RequireTables();
  const int32_t vehicleId = CurrentVehicleID();
  if (vehicleId == -1) {
    tables.ClearBuffers();
    return false;
  }
  // Without this, the values and the row id of the vehicle shown before could stay in the buffer
  // and be taken for this one's.
  if (!tables.FindInsuranceOfVehicle(vehicleId))
    tables.ClearBuffers();
  return true;
}

// Reads only the buffer, so a blanked one empties the entry block by the same path as a found
// record fills it.
void TfmInsurance::FillEntry() {
  const TInsuranceRecord& r = RequireTables().InsuranceRec;
  SelectComboID(cbAgent, r.AgentIntID);
  SelectComboID(cbState, r.State);
  SelectComboID(cbCarrier, r.CarrierIntID);
  ShowText(osmpAddress, r.Address.ToQString(), kAddressChars);
  ShowText(osmpCity, r.City.ToQString(), kCityChars);
  ShowText(osmpEmail, r.Email.ToQString(), kEmailChars);
  ShowText(osmpURL, r.URL.ToQString(), kURLChars);
  opicZipCode->SetText(r.Zip.ToQString());
  opicTelephone->SetText(r.Telephone.ToQString());
  opicFax->SetText(r.Fax.ToQString());
  oDateExpire->SetDateTime(DayNumberToDateTime(r.ExpireDate));
  memoComments->SetText(QString::fromStdString(r.Comments));
}

void TfmInsurance::CollectEntry() {
  TInsuranceRecord& r = RequireTables().InsuranceRec;
  // A blanked buffer names no owner, so the link to the vehicle is written at each collection, not
  // just for a loaded record.
  r.VehicleIntID = CurrentVehicleID();
  r.AgentIntID = SelectedComboID(cbAgent);
  r.CarrierIntID = SelectedComboID(cbCarrier);
  r.State = SelectedComboID(cbState);
  r.Address = osmpAddress->text();
  r.City = osmpCity->text();
  r.Zip = opicZipCode->text();
  r.Telephone = opicTelephone->text();
  r.Fax = opicFax->text();
  r.Email = osmpEmail->text();
  r.URL = osmpURL->text();
  r.ExpireDate = DateTimeToDayNumber(oDateExpire->DateTime());
  r.Comments = memoComments->Text().toStdString();
}

// The fields go into the buffer first, since SaveRecord is handed no record, only the kind of
// record to save.
void TfmInsurance::StoreEntry() {
  TfmTables& tables = RequireTables();
  CollectEntry();
  int32_t newId = -1;
  tables.SaveRecord(rkInsurance, newId);
  // Keeping the id in the buffer ties it to the stored row, so that a later save edits that row
  // instead of appending a second one for the vehicle.
  tables.InsuranceRec.InternalID = newId;
}

// A click with no vehicles listed, or with none current, leaves the entry block as it is.
void TfmInsurance::rvAutosClick() {
  if (!VehicleList.empty() && CurrentVehicle())
    ShowEntry();
}
