// The vehicle information report window: the report frame with a "Show" panel choosing the general,
// insurance or purchase section, or all three.
#pragma once

#include "reports/auReportFrame.h"
#include "reports/auVehicleRptsData.h"

class QGroupBox;
class QRadioButton;

class TfmVehicleRpts : public TfmReportFrame {
  Q_OBJECT

public:
  explicit TfmVehicleRpts(QWidget* parent = nullptr);

  TVehicleReportChoice Choice() const;

  QGroupBox* gbShow = nullptr;
  QRadioButton* rbGeneral = nullptr;
  QRadioButton* rbInsurance = nullptr;
  QRadioButton* rbPurchase = nullptr;
  QRadioButton* rbAll = nullptr;

protected:
  std::unique_ptr<TReportEvents> MakeReport() override;
};
