/*
 * Turns the text of a vehicle argument into one record of VehicleList. The rules run from strict
 * to loose, and the first that fits anything decides, by returning its single match or by
 * throwing. Both refusals end with the same listing of the vehicles.
 */
#include "tools/toolVehicles.h"

#include "core/auLabelList.h"

#include <QStringList>
#include <vector>

namespace rovanta::tools {

namespace {

QString VehicleListing(bool withDescription) {
  QStringList lines;
  for (const TVehicleRecord& v : VehicleList) {
    // The name goes in last, so a name that itself holds %1 or %2 is not taken for a place marker.
    QString line = QStringLiteral("  %1  %2").arg(v.InternalID).arg(v.Name.ToQString());
    if (withDescription)
      line += QStringLiteral(" (") + VehicleComboText(v).trimmed() + u')';
    lines << line;
  }
  return lines.isEmpty() ? QStringLiteral("the data folder has no vehicles")
                         : QStringLiteral("the vehicles are:\n") + lines.join(u'\n');
}

QString NameOf(const TVehicleRecord& v) {
  return v.Name.ToQString().trimmed();
}

QString DescriptionOf(const TVehicleRecord& v) {
  return VehicleComboText(v).trimmed();
}

} // namespace

// The result refers to the record inside VehicleList, so it must not be kept past a reload of the
// list.
const TVehicleRecord& FindVehicle(const QString& argument, const TVehicleLookup& lookup) {
  const QString wanted = argument.trimmed();
  bool isNumber = false;
  const int id = wanted.toInt(&isNumber);
  // An id wins over a name: "7" gives id 7 even if another vehicle is called 7. A number that is
  // no id goes on to the names.
  if (isNumber)
    for (const TVehicleRecord& v : VehicleList)
      if (v.InternalID == id)
        return v;
  std::vector<QString (*)(const TVehicleRecord&)> keys{NameOf};
  if (lookup.byDescription)
    keys.push_back(DescriptionOf);
  // A rule that fits several vehicles is not passed over for a later one that fits only one: the
  // person meant one of those several.
  for (const auto key : keys) {
    std::vector<const TVehicleRecord*> found;
    for (const TVehicleRecord& v : VehicleList)
      if (key(v).compare(wanted, Qt::CaseInsensitive) == 0)
        found.push_back(&v);
    if (found.size() == 1)
      return *found.front();
    if (found.size() > 1)
      throw ERovanta(QStringLiteral("more than one vehicle is called \"%1\"; give its id, %2")
                         .arg(argument, VehicleListing(lookup.byDescription)));
  }
  const QString where =
      lookup.dataFolder.isEmpty() ? QString() : QStringLiteral(" in ") + lookup.dataFolder;
  throw ERovanta(QStringLiteral("no vehicle \"%1\"%2; %3")
                     .arg(argument, where, VehicleListing(lookup.byDescription)));
}

} // namespace rovanta::tools
