// The vehicle combos: every cached vehicle of VehicleList, each with its InternalID attached.
#pragma once

class QComboBox;
class TLabelCombo;

// Empties the combo and adds every cached vehicle, in list order, named by VehicleComboText.
void FillVehicleCombo(TLabelCombo* combo);
void FillVehicleCombo(QComboBox* combo);
// Fills a combo with the cached vehicles by name, each named with its year, make and model beside
// it, so that two of the same model can be told apart; with the InternalID attached.
void FillReportVehicles(QComboBox* combo);
