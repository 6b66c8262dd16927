// "Insurance Information": one insurance record per vehicle, with the agent, the agent's address
// and contact data, the carrier, the expiration date and notes. Clicking a vehicle shows its
// record, or an empty one when it has none; Save appends the row the first time and edits it
// afterwards. Every field may be left empty.
#pragma once

#include "records/auRecordWindow.h"

class QLineEdit;
class TCodeField;
class TDateField;
class TLabelCombo;
class TMemo;

class TfmInsurance : public TfmRecordWindow {
  Q_OBJECT

public:
  explicit TfmInsurance(QWidget* parent = nullptr);

  TLabelCombo* cbAgent = nullptr;
  QLineEdit* osmpAddress = nullptr;
  QLineEdit* osmpCity = nullptr;
  TLabelCombo* cbState = nullptr;
  TCodeField* opicZipCode = nullptr;
  TCodeField* opicTelephone = nullptr;
  TCodeField* opicFax = nullptr;
  QLineEdit* osmpEmail = nullptr;
  QLineEdit* osmpURL = nullptr;
  TLabelCombo* cbCarrier = nullptr;
  TDateField* oDateExpire = nullptr;
  TMemo* memoComments = nullptr;

  void rvAutosClick() override;

protected:
  bool PrepareBuffer(bool edit) override;
  void FillEntry() override;
  void CollectEntry() override;
  void StoreEntry() override;
};
