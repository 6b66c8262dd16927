// "Fuel Purchase": the fill-ups of a vehicle. A new purchase starts dated today, at the station of
// the vehicle's latest fill-up and with that fill-up's odometer reading as "Odom. Last Fill", which
// chains one fill-up's distance to the next. A vehicle's first fill-up has no reading before it:
// its "Odom. Last Fill" follows its own reading until the user types another, so that it is the
// tank the log starts from and shows no economy. The figures of the list and of "This Fill-up"
// come from the vehicle's fuel history (core/auFuelHistory.h), as the report's and the charts' do.
//
// A vehicle of two tanks picks the tank of each fill-up; the quantity, its price and the economy
// are in that tank's units, and the list names each row's tank. The latest reading is over both
// tanks, as each tank's distance runs from the last fill-up of either. A new purchase fills the
// tank filled last, of the grade that tank had last. A fill-up of an electric tank is a charge:
// the energy charged, and the battery's charge before and after where the person gives it.
#pragma once

#include "core/auFuelHistory.h"
#include "records/auRecordListWindow.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class TDateField;
class TLabelCombo;
class TMemo;
class TNumericField;

// The vehicle's latest fill-up: its "Odom. This Fill" and station (-1: none). found is false for a
// vehicle without fill-ups.
struct TLatestFill {
  double odometer = 0;
  int32_t station = -1;
  bool found = false;
};

class TfmFuel : public TRecordListWindow<TFuelRecord> {
  Q_OBJECT

public:
  enum TFuelField {
    rvDate = 0,
    rvGallons = 1,
    rvCost = 2,
    rvStation = 3,
    rvEconomy = 4,
    rvCostPerDistance = 5,
    rvDistance = 6,
    rvTank = 7 // listed for a vehicle of two tanks only
  };

  explicit TfmFuel(QWidget* parent = nullptr);

  // The fill-up with the highest "Odom. This Fill" on the latest date of the vehicle whose row is
  // current: its reading and station; 0 and no station when it has none (or no vehicle is
  // current).
  TLatestFill LatestFill();
  // Blanks the entry block: no date, both odometers without digits, no station, zeros, no notes.
  void ClearEntry() override;
  // Refuses a reading that would take the odometer back against the fill-ups before and after
  // it, and asks before a purchase whose "Odom. This Fill" is below its "Odom. Last Fill" is
  // stored.
  void btnSaveClick() override;
  void btnDeleteClick() override;
  // The vehicle's units name the captions, and its purchases' economy is worked out, before its
  // purchases are listed.
  void rvAutosClick() override;

  TDateField* oDatePurchased = nullptr;
  TNumericField* onumLast = nullptr;
  TNumericField* onumThis = nullptr;
  TLabelCombo* cbStation = nullptr;
  TNumericField* onumGallons = nullptr;
  TNumericField* onumAmount = nullptr;
  TMemo* memoComments = nullptr;
  QCheckBox* chkPartial = nullptr; // "Partial fill-up": the tank was not filled up
  QCheckBox* chkMissed = nullptr;  // a fill-up before this one was not recorded
  // Which of the vehicle's tanks it filled, by number and energy; shown for two tanks only.
  QComboBox* cbTank = nullptr;
  TLabelCombo* cbGrade = nullptr; // the fuel grade, optional
  // The battery's charge in percent before and after a charge, optional; shown for an electric
  // tank only.
  TNumericField* onumChargeBefore = nullptr;
  TNumericField* onumChargeAfter = nullptr;
  // The economy and the cost per distance of the stored purchase shown; empty otherwise.
  QLabel* lblEconomy = nullptr;
  QLabel* lblCostPerDistance = nullptr;
  // The price per unit of its tank, for the vehicles that have more than one tank of fuel.
  QLabel* lblPricePerUnit = nullptr;
  TReportListView* rvFuel = nullptr;

  // The units of the vehicle whose purchases are listed (US units before any is).
  const TUnits& Units() const { return units; }
  const TVehicleTanks& Tanks() const { return tanks; }
  // The tank picked for the purchase shown: 1 for a vehicle of one tank.
  int PickedTank() const;

protected:
  void FillEntry() override;
  void CollectEntry() override;
  void StoreEntry() override;
  // A purchase stored between two others: the one after it goes on from its reading.
  void StoreWith(const TFuelRecord& stored) override;

private:
  void ApplyTanks(const TVehicleTanks& vehicleTanks);
  // The captions, hints and fields of the tank picked.
  void ApplyTank(int tank);
  // The tank's row: the fields shown, side by side from the left.
  void LayOutTankRow();
  void SelectTank(int tank);
  // Whether the quantities or the economies of the listed vehicle's tanks are in different units:
  // the list's cells then name their unit.
  bool MixedQuantities() const;
  bool MixedEconomies() const;
  QString TankName(int tank) const; // "2 · LPG", as it is picked
  void ShowLastFillHint();
  // "Odom. This Fill" typed: a first fill-up's "Odom. Last Fill" goes with it.
  void FollowThisFill();
  // The figures of every purchase of the listed vehicle, in the order they happened.
  void ComputeEconomy();
  void ShowFigures(int32_t fuelId);

  TUnits units;
  TVehicleTanks tanks;
  QLabel* volumeCaption = nullptr;
  QLabel* tankCaption = nullptr;
  QLabel* gradeCaption = nullptr;
  QLabel* chargeBeforeCaption = nullptr;
  QLabel* chargeAfterCaption = nullptr;
  QLabel* amountCaption = nullptr;
  TFuelHistory history;                 // of the vehicle listed, from the cached purchases
  std::optional<TFuelRecord> rechained; // by the last save
  bool firstFillUp = false;             // a new purchase of a vehicle without fill-ups is shown
  bool lastFollowsThis = false;         // and its "Odom. Last Fill" is its own reading
};

// The reading and station of the vehicle's latest fill-up (the highest reading of its latest
// fuel date); 0 and no station without fill-ups.
TLatestFill LatestFill(TfmTables& tables, int32_t vehicleId);
