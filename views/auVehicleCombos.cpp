/*
 * Fills combos from VehicleList and attaches each InternalID, so that a choice can be read back by
 * id even where two vehicles share a text.
 */
#include "views/auVehicleCombos.h"

#include "core/auLabelList.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TReportListView.h"

#include <QComboBox>
#include <algorithm>
#include <vector>

void FillVehicleCombo(TLabelCombo* combo) {
  combo->Clear();
  for (const TVehicleRecord& vehicle : VehicleList)
    combo->AddItem(VehicleComboText(vehicle), vehicle.InternalID);
}

void FillVehicleCombo(QComboBox* combo) {
  // The overload follows the declared type, so a TLabelCombo passed as a QComboBox is recognised
  // here at run time.
  if (auto* labelCombo = qobject_cast<TLabelCombo*>(combo)) {
    FillVehicleCombo(labelCombo);
    return;
  }
  combo->clear();
  for (const TVehicleRecord& vehicle : VehicleList)
    combo->addItem(VehicleComboText(vehicle), vehicle.InternalID);
}

void FillReportVehicles(QComboBox* combo) {
  std::vector<const TVehicleRecord*> vehicles;
  for (const TVehicleRecord& vehicle : VehicleList)
    vehicles.push_back(&vehicle);
  const auto name = [](const TVehicleRecord* v) { return v->Name.ToQString().trimmed(); };
  // Names decide first and descriptions break ties; vehicles equal in both keep their list order.
  // Only pointers move, so VehicleList itself is not reordered.
  std::stable_sort(vehicles.begin(), vehicles.end(), [&](const auto* a, const auto* b) {
    if (const int byName = CompareTextAsciiNoCase(name(a), name(b)))
      return byName < 0;
    return CompareTextAsciiNoCase(VehicleComboText(*a), VehicleComboText(*b)) < 0;
  });
  combo->clear();
  for (const TVehicleRecord* vehicle : vehicles) {
    const QString model = VehicleComboText(*vehicle).trimmed();
    // "Blue" with "2004 Ford Focus" gives "Blue (2004 Ford Focus)"; when either part is blank the
    // other stands without brackets.
    const QString text = name(vehicle).isEmpty() ? model
                         : model.isEmpty()
                             ? name(vehicle)
                             : name(vehicle) + QStringLiteral(" (") + model + QLatin1Char(')');
    combo->addItem(text, vehicle->InternalID);
  }
}
