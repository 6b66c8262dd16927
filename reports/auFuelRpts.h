// The fuel report window: the report frame with a "Show" panel choosing all fuel purchases or
// those of a date range.
#pragma once

#include "reports/auFuelRptsData.h"
#include "reports/auReportFrame.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class TDateField;

class TfmFuelRpts : public TfmReportFrame {
  Q_OBJECT

public:
  explicit TfmFuelRpts(QWidget* parent = nullptr);

  // The date fields are enabled exactly while "Date Range" is selected.
  void rbInsuranceClick();
  // The choices of the window for a run.
  TFuelReportChoice Choice() const;

  QGroupBox* gbShow = nullptr;
  QRadioButton* rbAll = nullptr;
  QRadioButton* rbInsurance = nullptr; // "Date Range"
  TDateField* oDateFrom = nullptr;
  TDateField* oDateTo = nullptr;

protected:
  // A date range whose From date is after its To date is refused, the focus on the From date.
  void CheckPrint() override;
  std::unique_ptr<TReportEvents> MakeReport() override;
};
