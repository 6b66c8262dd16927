// "Service Record": the service history of a vehicle. Only the date is required, and a new record
// starts dated today; the cached service list is read again from the table whenever a vehicle is
// picked.
#pragma once

#include "records/auRecordListWindow.h"

class QLineEdit;
class TDateField;
class TLabelCombo;
class TMemo;
class TNumericField;

class TfmService : public TRecordListWindow<TServiceRecord> {
  Q_OBJECT

public:
  enum TServiceField { rvDate = 0, rvStation = 1, rvItem = 2, rvCost = 3 };

  explicit TfmService(QWidget* parent = nullptr);

  TDateField* oDatePurchased = nullptr;
  TNumericField* onumOdom = nullptr;
  QLineEdit* osmpInvoice = nullptr;
  TLabelCombo* cbItem = nullptr;
  TLabelCombo* cbStation = nullptr;
  TLabelCombo* cbTech = nullptr;
  TNumericField* onumCost = nullptr;
  TMemo* memoComments = nullptr;
  TReportListView* rvService = nullptr;

protected:
  void FillEntry() override;
  void CollectEntry() override;
};
