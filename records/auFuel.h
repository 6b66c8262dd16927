// "Fuel Purchase": the fill-ups of a vehicle. A new purchase starts with the odometer reading of
// the vehicle's latest fill-up as "Odom. Last Fill", which chains one fill-up's distance to the
// next; the window itself computes nothing from the readings.
#pragma once

#include "records/auRecordListWindow.h"

class TDateField;
class TLabelCombo;
class TMemo;
class TNumericField;

class TfmFuel : public TRecordListWindow<TFuelRecord> {
  Q_OBJECT

public:
  enum TFuelField { rvDate = 0, rvGallons = 1, rvCost = 2, rvStation = 3 };

  explicit TfmFuel(QWidget* parent = nullptr);

  // The highest "Odom. This Fill" among the fill-ups on the latest date of the vehicle whose row is
  // current; 0 when it has none (or no vehicle is current).
  double LastFillOdometer();
  // Blanks the entry block: no date, both odometers without digits, no station, zeros, no notes.
  void ClearEntry() override;
  // Asks before a purchase whose "Odom. This Fill" is below its "Odom. Last Fill" is stored.
  void btnSaveClick() override;

  TDateField* oDatePurchased = nullptr;
  TNumericField* onumLast = nullptr;
  TNumericField* onumThis = nullptr;
  TLabelCombo* cbStation = nullptr;
  TNumericField* onumGallons = nullptr;
  TNumericField* onumAmount = nullptr;
  TMemo* memoComments = nullptr;
  TReportListView* rvFuel = nullptr;

protected:
  void FillEntry() override;
  void CollectEntry() override;
};

// The highest reading of the fill-ups on the vehicle's latest fuel date; 0 without fill-ups.
double LastFillOdometer(TfmTables& tables, int32_t vehicleId);
