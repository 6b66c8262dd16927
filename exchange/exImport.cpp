#include "exchange/exImport.h"

#include "exchange/exLayouts.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

int TImportSet::VehicleIndex(const QString& key) {
  for (size_t i = 0; i < vehicles.size(); ++i)
    if (vehicles[i].key == key)
      return int(i);
  TImportVehicle v;
  v.key = key;
  v.record.Name = key.trimmed();
  vehicles.push_back(v);
  return int(vehicles.size() - 1);
}

QStringList ImportLayoutNames() {
  QStringList names;
  for (const TImportLayout& layout : ImportLayouts())
    names.append(QString::fromLatin1(layout.name));
  return names;
}

namespace {

QString RecognisedList() {
  return ImportLayoutNames().join(QStringLiteral(", "));
}

const TImportLayout* LayoutNamed(const QString& name) {
  for (const TImportLayout& layout : ImportLayouts())
    if (name.compare(QString::fromLatin1(layout.name), Qt::CaseInsensitive) == 0)
      return &layout;
  throw ERovanta(QStringLiteral("Unknown layout \"%1\"; the layouts recognised are %2.")
                     .arg(name, RecognisedList()));
}

void ReadOneFile(const TCsvFile& file, const QString& layoutName, TImportSet& set) {
  const TImportLayout* layout = nullptr;
  if (!layoutName.isEmpty()) {
    layout = LayoutNamed(layoutName);
  } else {
    for (const TImportLayout& candidate : ImportLayouts())
      if (candidate.recognises(file)) {
        layout = &candidate;
        break;
      }
  }
  if (!layout)
    throw ERovanta(QStringLiteral("%1 is in no layout known here; the layouts recognised are %2.")
                       .arg(file.name, RecognisedList()));
  const QString name = QString::fromLatin1(layout->name);
  if (!set.layout.isEmpty() && set.layout != name)
    throw ERovanta(QStringLiteral("%1 is a %2 file, but the files before it are %3 files; import "
                                  "the files of each program apart.")
                       .arg(file.name, name, set.layout));
  set.layout = name;
  layout->read(file, set);
}

} // namespace

TImportSet ReadImportBytes(const QByteArray& bytes, const QString& fileName,
                           const QString& layoutName) {
  TImportSet set;
  ReadOneFile(TCsvFile(bytes, fileName), layoutName, set);
  return set;
}

TImportSet ReadImportFiles(const QStringList& files, const QString& layoutName) {
  if (files.isEmpty())
    throw ERovanta("No file to import was given.");
  TImportSet set;
  for (const QString& path : files) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
      throw ERovanta(QStringLiteral("Unable to read %1: %2").arg(path, f.errorString()));
    ReadOneFile(TCsvFile(f.readAll(), path), layoutName, set);
  }
  return set;
}

// ---------- dates ----------

namespace {

template <typename F> void ForEachDate(TImportSet& set, F f) {
  for (TImportFuel& r : set.fuel)
    f(r.date, r.file, r.line);
  for (TImportService& r : set.service)
    f(r.date, r.file, r.line);
  for (TImportInsurance& r : set.insurance)
    f(r.expires, r.file, r.line);
  for (TImportPurchase& r : set.purchases)
    f(r.date, r.file, r.line);
  for (TImportReminder& r : set.reminders)
    f(r.date, r.file, r.line);
}

// Drops the rows whose date could not be read; they are problems already.
template <typename Row, typename F> void DropUndated(std::vector<Row>& rows, F dateOf) {
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [&](const Row& r) {
                              const TImportDate& d = dateOf(r);
                              return !d.text.trimmed().isEmpty() && d.moment.day < 0;
                            }),
             rows.end());
}

} // namespace

bool ResolveImportDates(TImportSet& set, TDateOrder order) {
  if (order == TDateOrder::Unknown)
    order = set.dateOrder;
  if (order == TDateOrder::Unknown) {
    QStringList texts;
    ForEachDate(set, [&](TImportDate& d, const QString&, int) {
      if (!d.text.trimmed().isEmpty())
        texts.append(d.text);
    });
    const TDateOrderFinding finding = DetectDateOrder(texts);
    order = finding.order;
    if (order == TDateOrder::Unknown && !texts.isEmpty() && !finding.contradictory) {
      // Only dates written year first need no order; any other date needs the person's answer.
      bool needed = false;
      for (const QString& t : texts)
        if (!ParseCsvDate(t, TDateOrder::YMD))
          needed = true;
      if (needed)
        return false;
    }
  }
  set.dateOrder = order;
  ForEachDate(set, [&](TImportDate& d, const QString& file, int line) {
    // A date the layout read at once keeps its text empty and its moment.
    if (d.text.trimmed().isEmpty())
      return;
    d.moment = TCsvMoment();
    if (const auto m = ParseCsvDate(d.text, order))
      d.moment = *m;
    else
      set.problems.push_back({file, line, QStringLiteral("the date \"%1\" cannot be read").arg(d.text)});
  });
  // A row whose date cannot be read is a problem in every table: none is kept without a date.
  const auto date = [](const auto& r) -> const TImportDate& { return r.date; };
  DropUndated(set.fuel, date);
  DropUndated(set.service, date);
  DropUndated(set.purchases, date);
  DropUndated(set.reminders, date);
  DropUndated(set.insurance, [](const TImportInsurance& r) -> const TImportDate& { return r.expires; });
  return true;
}

QString DescribeProblems(const std::vector<TImportProblem>& problems) {
  QStringList lines;
  for (const TImportProblem& p : problems)
    lines.append(p.line > 0 ? QStringLiteral("%1 line %2: %3").arg(p.file).arg(p.line).arg(p.reason)
                            : QStringLiteral("%1: %2").arg(p.file, p.reason));
  return lines.join(u'\n');
}
