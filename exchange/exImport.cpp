/*
 * Turns CSV bytes into one TImportSet and later settles its dates. Each file is matched to an
 * entry of ImportLayouts(), whose read function appends rows to the shared set; those rows are
 * then stamped with the file's index in set.files. ResolveImportDates follows that index back to
 * group the files by layout and date order, so it must run after all reading is done. Rows with
 * unreadable dates become entries in set.problems, while an unknown layout or an unopenable file
 * throws ERovanta. The Describe functions turn the results into text for a person.
 */
#include "exchange/exImport.h"

#include "exchange/exLayouts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

// Groups file names by layout in order of first appearance, with layouts and names kept as
// parallel lists. Files a.csv (Fuelly), b.csv (aCar) and c.csv (Fuelly) give "Layouts: Fuelly
// (a.csv, c.csv), aCar (b.csv)". With one layout or no files, set.layout is shown without file
// names.
QString DescribeLayouts(const TImportSet& set) {
  QStringList layouts;
  std::vector<QStringList> names;
  for (const TImportFile& f : set.files) {
    qsizetype at = layouts.indexOf(f.layout);
    if (at < 0) {
      layouts.append(f.layout);
      names.emplace_back();
      at = layouts.size() - 1;
    }
    names[size_t(at)].append(f.name);
  }
  if (layouts.size() <= 1)
    return QCoreApplication::translate("TImport", "Layout: %1").arg(set.layout);
  QStringList parts;
  for (qsizetype i = 0; i < layouts.size(); ++i)
    parts.append(
        QStringLiteral("%1 (%2)").arg(layouts[i], names[size_t(i)].join(QStringLiteral(", "))));
  return QCoreApplication::translate("TImport", "Layouts: %1")
      .arg(parts.join(QStringLiteral(", ")));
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

// Returns a pointer into ImportLayouts(), so that list must outlive the call. An unknown name
// throws, so the result is never null.
const TImportLayout* LayoutNamed(const QString& name) {
  for (const TImportLayout& layout : ImportLayouts())
    if (name.compare(QString::fromLatin1(layout.name), Qt::CaseInsensitive) == 0)
      return &layout;
  throw ERovanta(QCoreApplication::translate(
                     "TImport", "Unknown layout \"%1\"; the layouts recognised are %2.")
                     .arg(name, RecognisedList()));
}

// Appends one file to the set. The layout is settled before the set is touched, so a file of no
// known layout throws with the set as it was.
void ReadOneFile(const TCsvFile& file, const QString& layoutName, TImportSet& set) {
  const TImportLayout* layout = nullptr;
  if (!layoutName.isEmpty()) {
    layout = LayoutNamed(layoutName);
  } else {
    // The first layout that recognises the file wins, so the order of ImportLayouts() matters
    // where two would accept the same content.
    for (const TImportLayout& candidate : ImportLayouts())
      if (candidate.recognises(file)) {
        layout = &candidate;
        break;
      }
  }
  if (!layout)
    throw ERovanta(QCoreApplication::translate(
                       "TImport", "%1 is in no layout known here; the layouts recognised are %2.")
                       .arg(file.name, RecognisedList()));
  const QString name = QString::fromLatin1(layout->name);
  // Splitting an empty string would give a list of one empty name, hence the separate case for the
  // first file. Later, "Fuelly, aCar" splits into its two names, and a layout is added only if it
  // is not there yet.
  QStringList layouts = set.files.empty() ? QStringList() : set.layout.split(QStringLiteral(", "));
  if (!layouts.contains(name))
    layouts.append(name);
  set.layout = layouts.join(QStringLiteral(", "));
  // Each row learns the file it came from: its dates are read in that file's order, and our own
  // file's rows are taken as that file holds them.
  const int source = int(set.files.size());
  set.files.push_back({file.name, name, TDateOrder::Unknown});
  // Row counts before reading mark where this file's rows begin: with 10 fuel rows already held
  // and 5 read, mark() stamps indexes 10 to 14.
  const size_t fuel = set.fuel.size(), service = set.service.size(),
               insurance = set.insurance.size(), purchases = set.purchases.size(),
               reminders = set.reminders.size();
  // Cleared for each file, or an order fixed by the file before would be recorded for this one
  // too.
  set.dateOrder = TDateOrder::Unknown;
  set.readingLayout = name;
  layout->read(file, set);
  set.files.back().dateOrder = set.dateOrder;
  const auto mark = [source](auto& rows, size_t from) {
    for (size_t i = from; i < rows.size(); ++i)
      rows[i].source = source;
  };
  mark(set.fuel, fuel);
  mark(set.service, service);
  mark(set.insurance, insurance);
  mark(set.purchases, purchases);
  mark(set.reminders, reminders);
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
    throw ERovanta(QCoreApplication::translate("TImport", "No file to import was given."));
  TImportSet set;
  for (const QString& path : files) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
      throw ERovanta(QCoreApplication::translate("TImport", "Unable to read %1: %2")
                         .arg(path, f.errorString()));
    ReadOneFile(TCsvFile(f.readAll(), path), layoutName, set);
  }
  return set;
}

// ---------- dates ----------

namespace {

// Visits the date of every dated kind of row, with the row's file, line and source. A new kind of
// dated row must be added here and to the DropUndated calls, or its dates stay unread.
template <typename F> void ForEachDate(TImportSet& set, F f) {
  for (TImportFuel& r : set.fuel)
    f(r.date, r.file, r.line, r.source);
  for (TImportService& r : set.service)
    f(r.date, r.file, r.line, r.source);
  for (TImportInsurance& r : set.insurance)
    f(r.expires, r.file, r.line, r.source);
  for (TImportPurchase& r : set.purchases)
    f(r.date, r.file, r.line, r.source);
  for (TImportReminder& r : set.reminders)
    f(r.date, r.file, r.line, r.source);
}

// The files whose dates are read in one order: those of one layout, a file whose layout fixes an
// order of its own apart.
struct TDateGroup {
  QString layout;
  TDateOrder fixed = TDateOrder::Unknown;
  QStringList files;
  QStringList texts;
  TDateOrder order = TDateOrder::Unknown;
};

// The group of each file of the set (a set made without files is one group, in its own order).
std::vector<TDateGroup> DateGroups(const TImportSet& set, std::vector<size_t>& groupOfFile) {
  // groupOfFile runs parallel to set.files, so a row's source leads to its group.
  std::vector<TDateGroup> groups;
  groupOfFile.clear();
  for (const TImportFile& f : set.files) {
    size_t g = 0;
    while (g < groups.size() && !(groups[g].layout == f.layout && groups[g].fixed == f.dateOrder))
      ++g;
    if (g == groups.size())
      groups.push_back({f.layout, f.dateOrder, {}, {}, TDateOrder::Unknown});
    if (!groups[g].files.contains(f.name))
      groups[g].files.append(f.name);
    groupOfFile.push_back(g);
  }
  // At least one group must exist, because rows without a valid source fall back to group 0.
  if (groups.empty())
    groups.push_back({set.layout, set.dateOrder, {}, {}, TDateOrder::Unknown});
  return groups;
}

// Drops the rows whose date could not be read; they are problems already.
template <typename Row, typename F> void DropUndated(std::vector<Row>& rows, F dateOf) {
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [&](const Row& r) {
                              // An empty text means there was nothing left to parse, so such a row
                              // stays whatever its moment.
                              const TImportDate& d = dateOf(r);
                              return !d.text.trimmed().isEmpty() && d.moment.day < 0;
                            }),
             rows.end());
}

} // namespace

// Works in two passes: the first collects texts and settles each group's order, the second parses.
// Since no row changes before every group is settled, a caller told false can call again with the
// order chosen.
bool ResolveImportDates(TImportSet& set, TDateOrder order, QStringList* undecided) {
  std::vector<size_t> groupOfFile;
  std::vector<TDateGroup> groups = DateGroups(set, groupOfFile);
  const auto groupOf = [&](int source) -> TDateGroup& {
    return groups[source >= 0 && size_t(source) < groupOfFile.size() ? groupOfFile[size_t(source)]
                                                                     : 0];
  };
  ForEachDate(set, [&](TImportDate& d, const QString&, int, int source) {
    TDateGroup& g = groupOf(source);
    // Texts are needed only for detection, so groups with a fixed order collect none.
    if (g.fixed == TDateOrder::Unknown && !d.text.trimmed().isEmpty())
      g.texts.append(d.text);
  });
  QStringList waiting;
  for (TDateGroup& g : groups) {
    g.order = g.fixed;
    if (g.order != TDateOrder::Unknown)
      continue;
    const TDateOrderFinding finding = DetectDateOrder(g.texts);
    // What the dates show outranks the order passed in, which serves only groups whose dates leave
    // it open.
    g.order = finding.order != TDateOrder::Unknown ? finding.order : order;
    // Contradictory dates do not make the group wait, as no single order would suit them all. They
    // go on to be parsed, and those that fail become problems.
    if (g.order != TDateOrder::Unknown || g.texts.isEmpty() || finding.contradictory)
      continue;
    // Only dates written year first need no order; any other date needs the person's answer.
    for (const QString& t : g.texts)
      if (!ParseCsvDate(t, TDateOrder::YMD)) {
        waiting.append(g.files);
        break;
      }
  }
  if (undecided)
    *undecided = waiting;
  // Must come before the parsing below, which changes moments and adds problems.
  if (!waiting.isEmpty())
    return false;
  // With several groups no one order describes the set, so set.dateOrder is left alone.
  if (groups.size() == 1)
    set.dateOrder = groups.front().order;
  ForEachDate(set, [&](TImportDate& d, const QString& file, int line, int source) {
    // A date the layout read at once keeps its text empty and its moment.
    if (d.text.trimmed().isEmpty())
      return;
    // Reset first so that a failed parse leaves no earlier moment behind; DropUndated recognises
    // unread dates by a day below 0.
    d.moment = TCsvMoment();
    if (const auto m = ParseCsvDate(d.text, groupOf(source).order))
      d.moment = *m;
    else
      set.problems.push_back(
          {file, line,
           QCoreApplication::translate("TImport", "the date \"%1\" cannot be read").arg(d.text)});
  });
  // A row whose date cannot be read is a problem in every table: none is kept without a date.
  const auto date = [](const auto& r) -> const TImportDate& { return r.date; };
  // Runs only after all dates are parsed, when each failure already has its entry in set.problems.
  DropUndated(set.fuel, date);
  DropUndated(set.service, date);
  DropUndated(set.purchases, date);
  DropUndated(set.reminders, date);
  DropUndated(set.insurance,
              [](const TImportInsurance& r) -> const TImportDate& { return r.expires; });
  return true;
}

QString DescribeProblem(const TImportProblem& p) {
  // One arg() for all the pieces: a file name or reason holding "%2" must stay as it is.
  return p.line > 0 ? QCoreApplication::translate("TImport", "%1 line %2: %3")
                          .arg(p.file, QString::number(p.line), p.reason)
                    : QCoreApplication::translate("TImport", "%1: %2").arg(p.file, p.reason);
}

QString DescribeProblems(const std::vector<TImportProblem>& problems) {
  QStringList lines;
  for (const TImportProblem& p : problems)
    lines.append(DescribeProblem(p));
  return lines.join(u'\n');
}
