// LubeLogger: its fuel export and import sample (one vehicle a file, no vehicle named in it), its
// service, repair and upgrade exports, and its older service and tax samples. Dates and numbers
// follow the server's locale; flags are "True" and "False". The fuel file of an electric vehicle
// has the battery's state of charge before and after each charge (StartingSoc, EndingSoc, in
// percent), and its quantities are kWh.
#include "exchange/exLayoutSupport.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The vehicle a file is of. The file names none, so it is named after the file, less the words
// at its ends that name the kind of record it holds: "Civic-fuel.csv" and "civic_service.csv" are
// of one vehicle, and so are "Civic.csv" and "Civic-service.csv" as our own export names them.
// Files named after their kind alone ("gasrecords.csv", "service.csv") are of one vehicle too.
QString VehicleOfFile(const QString& fileName) {
  const QString base = QFileInfo(fileName).completeBaseName();
  static const QRegularExpression word(QStringLiteral("[^\\s._-]+"));
  static const QRegularExpression kind(
      QStringLiteral("^(?:fuel|gas|service|repair|upgrade|tax|record|sample|export)(?:e?s)?"
                     "(?:records?)?(?:samples?|exports?)?$"),
      QRegularExpression::CaseInsensitiveOption);
  qsizetype from = -1, to = -1;
  for (auto words = word.globalMatch(base); words.hasNext();) {
    const QRegularExpressionMatch w = words.next();
    if (kind.match(w.captured()).hasMatch())
      continue;
    if (from < 0)
      from = w.capturedStart();
    to = w.capturedEnd();
  }
  return from < 0 ? QStringLiteral("LubeLogger") : base.mid(from, to - from);
}

bool IsFuel(const TCsvColumns& c) {
  return c.Has({"date"}) && c.Has({"odometer"}) && c.Has({"fuelconsumed"}) && c.Has({"cost"});
}
bool IsService(const TCsvColumns& c) {
  return c.Has({"date"}) && c.Has({"description"}) && c.Has({"cost"}) && !c.Has({"fuelconsumed"});
}

// The state of charge before and after a charge, where it is given. LubeLogger keeps 0 for a
// figure not entered, so a charge from 0 to 0 % gives none.
bool ReadCharges(TFigures& figures, const TCsvRow& row, int startSoc, int endSoc, TImportFuel& f,
                 TImportSet& set) {
  TImportFuelExtra extra;
  const int columns[2] = {startSoc, endSoc};
  double* figuresOut[2] = {&extra.chargeBefore, &extra.chargeAfter};
  for (int i = 0; i < 2; ++i) {
    bool ok = true;
    const std::optional<double> charge =
        figures.Optional(row, columns[i], QT_TRANSLATE_NOOP("TImport", "state of charge"), ok);
    if (!ok)
      return false;
    if (charge && (*charge < 0 || *charge > 100)) {
      figures.Problem(row,
                      QCoreApplication::translate("TImport", "a charge of %1 is not a percentage")
                          .arg(*charge));
      return false;
    }
    *figuresOut[i] = charge.value_or(-1);
  }
  if (extra.chargeBefore == 0 && extra.chargeAfter == 0)
    return true;
  if (extra.chargeBefore >= 0 || extra.chargeAfter >= 0) {
    f.extra = int32_t(set.fuelExtras.size());
    set.fuelExtras.push_back(extra);
  }
  return true;
}

} // namespace

bool RecognisesLubeLogger(const TCsvFile& file) {
  const TCsvRow* first = FirstRow(file);
  if (!first)
    return false;
  const TCsvColumns c(*first);
  return IsFuel(c) || IsService(c);
}

void ReadLubeLogger(const TCsvFile& file, TImportSet& set) {
  const TCsvRow* header = FirstRow(file);
  if (!header)
    return;
  const TCsvColumns c(*header);
  if (!IsFuel(c) && !IsService(c))
    throw ERovanta(
        QCoreApplication::translate("TImport", "%1 has none of the columns of a LubeLogger file.")
            .arg(file.name));
  // The file names no vehicle: it is named after the file unless the person chooses one.
  const int vehicle = set.VehicleIndex(VehicleOfFile(file.name), Qt::CaseInsensitive);
  const int date = c.Find({"date"}), odometer = c.Find({"odometer"}),
            volume = c.Find({"fuelconsumed"}), cost = c.Find({"cost"}),
            full = c.Find({"isfilltofull"}), missed = c.Find({"missedfuelup"}),
            notes = c.Find({"notes"}), description = c.Find({"description"}),
            startSoc = c.Find({"startingsoc"}), endSoc = c.Find({"endingsoc"});
  const bool electric = IsFuel(c) && startSoc >= 0 && endSoc >= 0;
  if (electric) {
    // The file gives no distance unit: the vehicle takes the one new vehicles take, with its
    // battery in kWh.
    TVehicleTanks tanks;
    tanks.energy = enElectricity;
    tanks.units.volume = vuKilowattHours;
    tanks.units.economy = euKWhPer100Km;
    StoreTanks(set.vehicles[size_t(vehicle)].record, tanks);
  }
  TFigures figures(file, set,
                   UsesDecimalComma(file.Rows(), {odometer, volume, cost}) ? TDecimalMark::Comma
                                                                           : TDecimalMark::Guess);
  for (const TCsvRow& row : file.Rows()) {
    if (&row <= header || row.IsBlank())
      continue;
    if (IsFuel(c)) {
      TImportFuel f;
      f.file = file.name;
      f.line = row.line;
      f.vehicle = vehicle;
      if (!figures.Read(row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), f.odometer,
                        true) ||
          !figures.Read(row, volume, QT_TRANSLATE_NOOP("TImport", "quantity"), f.volume, true) ||
          !figures.Read(row, cost, QT_TRANSLATE_NOOP("TImport", "cost"), f.cost))
        continue;
      f.date.text = row.At(date);
      f.partial = !ParseYesNo(row.At(full)).value_or(true);
      f.missed = ParseYesNo(row.At(missed)).value_or(false);
      f.notes = row.At(notes);
      if (electric && !ReadCharges(figures, row, startSoc, endSoc, f, set))
        continue;
      set.fuel.push_back(f);
    } else {
      TImportService s;
      s.file = file.name;
      s.line = row.line;
      s.vehicle = vehicle;
      if (!figures.Read(row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), s.odometer) ||
          !figures.Read(row, cost, QT_TRANSLATE_NOOP("TImport", "cost"), s.cost))
        continue;
      s.date.text = row.At(date);
      s.item = row.At(description).trimmed();
      s.notes = row.At(notes);
      set.service.push_back(s);
    }
  }
}
