// The service and repair report window: the report frame with a "Report Type" panel (service
// report, or repair report of one service item) and a "Sorting" panel (cost, date or miles,
// ascending or descending).
#pragma once

#include "reports/auReportFrame.h"
#include "reports/auServiceRptsData.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

class TfmServiceRpts : public TfmReportFrame {
  Q_OBJECT

public:
  explicit TfmServiceRpts(QWidget* parent = nullptr);

  // "Service Report": the item combo loses its selection and is disabled.
  void rbServiceClick();
  // "Repair Report": the item combo is enabled.
  void rbRepairClick();
  TServiceReportChoice Choice() const;

  QGroupBox* gbType = nullptr;
  QRadioButton* rbService = nullptr;
  QRadioButton* rbRepair = nullptr;
  QComboBox* cbItem = nullptr;
  QGroupBox* gbSorting = nullptr;
  QComboBox* cbSort = nullptr;
  QRadioButton* rbAscend = nullptr;
  QRadioButton* rbDescend = nullptr;

protected:
  void CheckPrint() override;
  std::unique_ptr<TReportEvents> MakeReport() override;
};
