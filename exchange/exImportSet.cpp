#include "exchange/exImportSet.h"

namespace {
// Joins the layout to a key, so that the keys of two layouts never meet.
QString ScopedKey(const QString& layout, const QString& key) {
  return layout + QChar(0x1f) + key;
}
} // namespace

int TImportSet::VehicleIndex(const QString& key, Qt::CaseSensitivity sensitivity) {
  const QString scoped = ScopedKey(readingLayout, key);
  for (size_t i = 0; i < vehicles.size(); ++i)
    if (vehicles[i].key.compare(scoped, sensitivity) == 0)
      return int(i);
  TImportVehicle v;
  v.key = scoped;
  v.record.Name = key.trimmed();
  vehicles.push_back(v);
  return int(vehicles.size() - 1);
}

QString TImportSet::LayoutOf(int source) const {
  return source >= 0 && size_t(source) < files.size() ? files[size_t(source)].layout : layout;
}
