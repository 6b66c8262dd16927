#include "exchange/exImportWindow.h"

#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTools.h"
#include "core/auUnits.h"
#include "exchange/exExport.h"
#include "views/auListViews.h"
#include "widgets/TChildFrame.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The units a vehicle of the file comes with: the file's, or the ones new vehicles take, in the
// unit of its tank's energy where that is no liquid's; a second tank's unit after the first's.
QString UnitsText(const TImportVehicle& v) {
  const TVehicleTanks tanks = TanksOf(v.record);
  TUnits units = v.unitsGiven ? tanks.units : DefaultUnitsForLocale(QLocale());
  if (!v.unitsGiven && MeasureOf(tanks.energy) != TMeasure::Volume)
    units.volume = QuantityUnits(tanks.energy).front();
  QString text = QStringLiteral("%1, %2").arg(DistanceUnit(units), VolumeUnit(units));
  if (tanks.second)
    text = QCoreApplication::translate("TfmImport", "%1 and %2")
               .arg(text, VolumeUnit(tanks.UnitsOf(2)));
  return text;
}

// The patterns stay as they are; only the names the file dialog shows are translated.
QString CsvFilter() {
  return QCoreApplication::translate("TfmImport", "CSV files (*.csv);;All files (*)");
}

// The import and export windows wear the frame of the report and chart windows they are opened
// beside. The controls stay the window's own children, in a layout under the strip that keeps the
// margins and spacing the style gives the body of a child window: a layout inside the frame's
// would otherwise take none of either.
QVBoxLayout* FramedBody(QWidget* window, const QString& caption) {
  TChildFrame frame(window, {.caption = caption,
                             .stripName = QStringLiteral("TitleBand"),
                             .face = TChildFrame::TFace::Style,
                             .bottomBand = true});
  auto* body = new QVBoxLayout;
  const QStyle* style = window->style();
  body->setContentsMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin),
                           style->pixelMetric(QStyle::PM_LayoutTopMargin),
                           style->pixelMetric(QStyle::PM_LayoutRightMargin),
                           style->pixelMetric(QStyle::PM_LayoutBottomMargin));
  body->setSpacing(style->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
  frame.SetBody(body);
  return body;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Import

TfmImport::TfmImport(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmImport"));
  QVBoxLayout* layout = FramedBody(this, tr("Import Records"));

  auto* fileRow = new QHBoxLayout;
  btnAdd = Button(this, "btnAdd", tr("&Add Files..."));
  lblFiles = new QLabel(tr("No file chosen"), this);
  lblFiles->setObjectName(QStringLiteral("lblFiles"));
  lblFiles->setWordWrap(true);
  btnClear = Button(this, "btnClear", tr("Clear File&s"));
  btnClear->setToolTip(tr("Start again with no file chosen"));
  btnClear->setEnabled(false);
  fileRow->addWidget(btnAdd);
  fileRow->addWidget(lblFiles, 1);
  fileRow->addWidget(btnClear);
  layout->addLayout(fileRow);

  lblLayout = new QLabel(this);
  lblLayout->setObjectName(QStringLiteral("lblLayout"));
  layout->addWidget(lblLayout);

  cbDateOrder = new QComboBox(this);
  cbDateOrder->setObjectName(QStringLiteral("cbDateOrder"));
  cbDateOrder->addItem(tr("Choose the order of day and month"), int(TDateOrder::Unknown));
  cbDateOrder->addItem(tr("Day first (31/12/2024)"), int(TDateOrder::DMY));
  cbDateOrder->addItem(tr("Month first (12/31/2024)"), int(TDateOrder::MDY));
  cbDateOrder->hide();
  layout->addWidget(cbDateOrder);

  tvVehicles = new QTableWidget(0, 4, this);
  tvVehicles->setObjectName(QStringLiteral("tvVehicles"));
  tvVehicles->setHorizontalHeaderLabels(
      {tr("Vehicle in the File"), tr("Units"), tr("Goes To"), tr("New Vehicle's Name")});
  // The name to type into takes the room the others leave.
  tvVehicles->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  tvVehicles->verticalHeader()->hide();
  // Only the name of a vehicle to be made can be changed (see FillVehicles).
  tvVehicles->setEditTriggers(QAbstractItemView::DoubleClicked |
                              QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  tvVehicles->resizeColumnsToContents(); // the headings whole before any file is chosen
  layout->addWidget(tvVehicles, 1);

  lblCounts = new QLabel(this);
  lblCounts->setObjectName(QStringLiteral("lblCounts"));
  lblCounts->setWordWrap(true);
  layout->addWidget(lblCounts);

  lbProblems = new QListWidget(this);
  lbProblems->setObjectName(QStringLiteral("lbProblems"));
  layout->addWidget(lbProblems, 1);

  cbSkipBad =
      new QCheckBox(tr("Import the other rows, leaving out those that cannot be read"), this);
  cbSkipBad->setObjectName(QStringLiteral("cbSkipBad"));
  layout->addWidget(cbSkipBad);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  layout->addWidget(ProgressBar1);

  auto* buttons = new QHBoxLayout;
  btnImport = Button(this, "btnImport", tr("&Import"));
  btnCancel = Button(this, "btnCancel", tr("Cancel"));
  btnClose = Button(this, "btnClose", tr("&Close"));
  buttons->addStretch(1);
  for (QPushButton* b : {btnImport, btnCancel, btnClose})
    buttons->addWidget(b);
  layout->addLayout(buttons);
  btnImport->setEnabled(false);
  btnCancel->setEnabled(false);

  ConnectGuarded(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
  ConnectGuarded(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
  ConnectGuarded(tvVehicles, &QTableWidget::itemChanged, this,
                 [this](QTableWidgetItem* item) { NameChanged(item); });
  ConnectGuarded(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  ConnectGuarded(btnClose, &QPushButton::clicked, this, [] { CloseCurrentWindow(); });
  ConnectGuarded(cbDateOrder, &QComboBox::currentIndexChanged, this, [this] { Analyse(); });
}

void TfmImport::FormClose() {
  // The import reloaded the lists already; nothing else changed the tables.
}

void TfmImport::btnAddClick() {
  const QStringList chosen = Dialogs().OpenFileNames(tr("Import Records"), QString(), CsvFilter());
  if (chosen.isEmpty())
    return;
  QStringList all = files;
  for (const QString& file : chosen)
    if (!all.contains(file))
      all.append(file);
  SetFiles(all);
}

void TfmImport::btnClearClick() {
  cbSkipBad->setChecked(false);
  ProgressBar1->setValue(0);
  SetFiles({});
  btnAdd->setFocus();
}

void TfmImport::SetFiles(const QStringList& chosen) {
  files = chosen;
  QStringList names;
  for (const QString& f : files)
    names.append(QFileInfo(f).fileName());
  lblFiles->setText(names.isEmpty() ? tr("No file chosen") : names.join(QStringLiteral(", ")));
  btnClear->setEnabled(!files.isEmpty());
  cbDateOrder->blockSignals(true);
  cbDateOrder->setCurrentIndex(0);
  cbDateOrder->blockSignals(false);
  cbDateOrder->hide();
  Analyse();
}

TImportOptions TfmImport::Options(bool dryRun) const {
  TImportOptions o;
  o.dryRun = dryRun;
  // A dry run always skips bad rows; otherwise ApplyImport would throw on them and there would be
  // no counts to show.
  o.skipBad = dryRun || cbSkipBad->isChecked();
  o.defaultUnits = DefaultUnitsForLocale(QLocale());
  return o;
}

void TfmImport::Analyse() {
  readable = false;
  btnImport->setEnabled(false);
  lbProblems->clear();
  tvVehicles->setRowCount(0);
  lblCounts->clear();
  lblLayout->clear();
  set = TImportSet();
  if (files.isEmpty())
    return;
  try {
    set = ReadImportFiles(files);
  } catch (const ERovanta& e) {
    lblLayout->setText(QString::fromStdString(e.what()));
    return;
  }
  lblLayout->setText(DescribeLayouts(set));
  QStringList undated;
  if (!ResolveImportDates(set, ChosenDateOrder(), &undated)) {
    cbDateOrder->show();
    // Where other files show their order, the ones that do not are named.
    lblCounts->setText(undated.size() < qsizetype(set.files.size())
                           ? tr("The dates of %1 do not show whether the day or the month comes "
                                "first: choose their order.")
                                 .arg(undated.join(QStringLiteral(", ")))
                           : tr("The dates do not show whether the day or the month comes first: "
                                "choose their order."));
    return;
  }
  PlanImportVehicles(*fmTables, set, -1);
  FillVehicles();
  readable = true;
  Recount();
}

void TfmImport::Recount() {
  // A vehicle whose name matches several here waits for the person to choose.
  const QString undecided = UndecidedVehicles(*fmTables, set);
  if (!undecided.isEmpty()) {
    lblCounts->setText(tr("%1\nChoose in the list of vehicles where its rows go.").arg(undecided));
    btnImport->setEnabled(false);
    return;
  }
  // Units change with the vehicle chosen: the rows are counted on a copy.
  TImportSet again = set;
  ShowCounts(ApplyImport(*fmTables, again, Options(true)), false);
  btnImport->setEnabled(true);
}

TDateOrder TfmImport::ChosenDateOrder() const {
  return TDateOrder(cbDateOrder->currentData().toInt());
}

void TfmImport::FillVehicles() {
  const std::vector<TVehicleRecord> stored = StoredVehicles(*fmTables);
  const QSignalBlocker quiet(tvVehicles);
  tvVehicles->setRowCount(int(set.vehicles.size()));
  namesInFiles.clear();
  for (int i = 0; i < int(set.vehicles.size()); ++i) {
    const TImportVehicle& v = set.vehicles[size_t(i)];
    namesInFiles.append(v.record.Name.ToQString());
    for (int column : {0, 1}) {
      auto* item = new QTableWidgetItem;
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      tvVehicles->setItem(i, column, item);
    }
    tvVehicles->item(i, 0)->setText(v.record.Name.ToQString());
    tvVehicles->item(i, 1)->setText(UnitsText(v));
    tvVehicles->setItem(i, 3, new QTableWidgetItem);
    ShowNewName(i);
    auto* target = new QComboBox(tvVehicles);
    target->setObjectName(QStringLiteral("cbTarget%1").arg(i));
    if (v.target == kTargetUndecided)
      target->addItem(tr("Choose the vehicle"), kTargetUndecided);
    target->addItem(tr("A new vehicle"), -1);
    for (const TVehicleRecord& s : stored)
      target->addItem(s.Name.ToQString(), s.InternalID);
    target->setCurrentIndex(std::max(0, target->findData(v.target)));
    tvVehicles->setCellWidget(i, 2, target);
    ConnectGuarded(target, &QComboBox::currentIndexChanged, this, [this, i, target] {
      set.vehicles[size_t(i)].target = target->currentData().toInt();
      ShowNewName(i);
      Recount();
    });
  }
  for (int column : {0, 1, 2}) // the name keeps the room left
    tvVehicles->resizeColumnToContents(column);
}

// The name a vehicle is made with, which the person may change; nothing for a vehicle whose
// rows go to one stored already.
void TfmImport::ShowNewName(int row) {
  QTableWidgetItem* item = tvVehicles->item(row, 3);
  if (!item)
    return;
  const QSignalBlocker quiet(tvVehicles);
  const TImportVehicle& v = set.vehicles[size_t(row)];
  const bool made = v.target == -1;
  item->setText(made ? v.record.Name.ToQString() : QString());
  item->setToolTip(made ? tr("Type another name to give the new vehicle") : QString());
  item->setFlags(made ? item->flags() | Qt::ItemIsEditable | Qt::ItemIsEnabled
                      : item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled));
}

void TfmImport::NameChanged(QTableWidgetItem* item) {
  const int row = item ? item->row() : -1;
  if (!item || item->column() != 3 || row < 0 || row >= int(set.vehicles.size()))
    return;
  TImportVehicle& v = set.vehicles[size_t(row)];
  if (v.target != -1)
    return;
  // No name at all is the file's again; a name is kept to the length the vehicle window takes.
  const QString typed = item->text().trimmed();
  v.record.Name = typed.isEmpty() ? namesInFiles.value(row) : typed;
  ShowNewName(row);
}

void TfmImport::ShowCounts(const TImportCounts& c, bool done) {
  // Two whole sentences rather than one with the verb put in: a language may inflect the verb
  // or place it elsewhere.
  const QString counts =
      done ? tr("Fuel purchases: %1 added, %2 duplicates. Service records: %3 added, %4 "
                "duplicates. Rows that cannot be read: %5.")
           : tr("Fuel purchases: %1 to add, %2 duplicates. Service records: %3 to add, %4 "
                "duplicates. Rows that cannot be read: %5.");
  lblCounts->setText(counts.arg(c.fuel)
                         .arg(c.fuelDuplicates)
                         .arg(c.service)
                         .arg(c.serviceDuplicates)
                         .arg(set.problems.size()));
  lbProblems->clear();
  for (const TImportProblem& p : set.problems)
    lbProblems->addItem(DescribeProblem(p));
  for (const TImportProblem& p : c.twice)
    lbProblems->addItem(
        tr("%1 line %2: %3, left out").arg(p.file, QString::number(p.line), p.reason));
  for (const TImportProblem& p : c.unusual)
    lbProblems->addItem(tr("%1 line %2: %3, kept as the file holds it")
                            .arg(p.file, QString::number(p.line), p.reason));
}

bool TfmImport::Progress(int percent) {
  ProgressBar1->setValue(std::clamp(percent, 0, 100));
  // A click on Cancel is handled inside this call, so the flag is read afterwards and the click
  // counts at once. Other events run here too, in the middle of the import.
  QCoreApplication::processEvents();
  return !cancelled;
}

void TfmImport::btnImportClick() {
  if (!readable || running)
    return;
  if (!set.problems.empty() && !cbSkipBad->isChecked()) {
    Dialogs().Error(tr("%1 of the rows cannot be read, so nothing was imported. Check \"%2\" to "
                       "import the other rows.")
                        .arg(set.problems.size())
                        .arg(cbSkipBad->text()));
    return;
  }
  // The rows are read again: the dry run above counted them but stored nothing.
  TImportSet work;
  try {
    work = ReadImportFiles(files);
  } catch (const ERovanta& e) {
    Dialogs().Error(QString::fromStdString(e.what()));
    return;
  }
  ResolveImportDates(work, ChosenDateOrder());
  for (size_t i = 0; i < work.vehicles.size() && i < set.vehicles.size(); ++i) {
    work.vehicles[i].target = set.vehicles[i].target;
    work.vehicles[i].record.Name = set.vehicles[i].record.Name;
  }

  running = true;
  cancelled = false;
  if (IMainHost* host = MainHost())
    host->SetCommandsEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{btnAdd, btnClear, btnImport, btnClose,
                                                    cbDateOrder, cbSkipBad, tvVehicles})
    w->setEnabled(false);
  btnCancel->setEnabled(true);
  TAtExit done([this] {
    running = false;
    if (IMainHost* host = MainHost())
      host->SetCommandsEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{btnAdd, btnClear, btnClose, cbDateOrder,
                                                      cbSkipBad, tvVehicles})
      w->setEnabled(true);
    btnCancel->setEnabled(false);
  });
  TImportCounts counts;
  try {
    counts = ApplyImport(*fmTables, work, Options(false), this);
  } catch (const EImportCancelled& e) {
    ProgressBar1->setValue(0);
    btnImport->setEnabled(true);
    Dialogs().Message(QString::fromStdString(e.what()));
    return;
  } catch (const ERovanta& e) {
    ProgressBar1->setValue(0);
    btnImport->setEnabled(true);
    Dialogs().Error(QString::fromStdString(e.what()));
    return;
  }
  imported = true;
  ReloadCachedLists();
  ShowCounts(counts, true);
  Dialogs().Message(
      tr("Fuel purchases added: %1. Service records added: %2. New vehicles: %3. Duplicates "
         "left out: %4.")
          .arg(counts.fuel)
          .arg(counts.service)
          .arg(counts.vehicles)
          .arg(counts.fuelDuplicates + counts.serviceDuplicates + counts.otherDuplicates));
}

// ---------------------------------------------------------------------------------------------
// Export

TfmExport::TfmExport(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmExport"));
  QVBoxLayout* layout = FramedBody(this, tr("Export Records"));
  layout->addWidget(new QLabel(tr("Vehicles (none checked: every vehicle):"), this));
  lbVehicles = new QListWidget(this);
  lbVehicles->setObjectName(QStringLiteral("lbVehicles"));
  for (const TVehicleRecord& v : StoredVehicles(*fmTables)) {
    auto* item = new QListWidgetItem(v.Name.ToQString(), lbVehicles);
    item->setData(Qt::UserRole, v.InternalID);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  layout->addWidget(lbVehicles, 1);
  rbRovanta = new QRadioButton(tr("Every record, in &Rovanta's CSV"), this);
  rbRovanta->setObjectName(QStringLiteral("rbRovanta"));
  rbLubeLogger = new QRadioButton(
      tr("Fuel and service records of one vehicle, in &LubeLogger's layout"), this);
  rbLubeLogger->setObjectName(QStringLiteral("rbLubeLogger"));
  rbRovanta->setChecked(true);
  layout->addWidget(rbRovanta);
  layout->addWidget(rbLubeLogger);
  auto* buttons = new QHBoxLayout;
  btnExport = Button(this, "btnExport", tr("&Export..."));
  btnClose = Button(this, "btnClose", tr("&Close"));
  buttons->addStretch(1);
  buttons->addWidget(btnExport);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
  ConnectGuarded(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  ConnectGuarded(btnClose, &QPushButton::clicked, this, [] { CloseCurrentWindow(); });
}

void TfmExport::btnExportClick() {
  std::vector<int32_t> ids;
  for (int i = 0; i < lbVehicles->count(); ++i)
    if (lbVehicles->item(i)->checkState() == Qt::Checked)
      ids.push_back(lbVehicles->item(i)->data(Qt::UserRole).toInt());
  const bool lube = rbLubeLogger->isChecked();
  if (lube && ids.size() != 1 && !(ids.empty() && lbVehicles->count() == 1)) {
    Dialogs().Error(tr("LubeLogger's layout holds one vehicle; check the one to export."));
    return;
  }
  const QString file = Dialogs().SaveFileName(tr("Export Records"), QString(), CsvFilter());
  if (file.isEmpty())
    return;
  auto write = [](const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
      throw ERovanta(QCoreApplication::translate("TfmExport", "Unable to write %1: %2")
                         .arg(path, out.errorString()));
  };
  if (lube) {
    const int32_t vehicle =
        ids.empty() ? lbVehicles->item(0)->data(Qt::UserRole).toInt() : ids.front();
    for (const auto& [path, bytes] : ExportLubeLogger(*fmTables, vehicle, file))
      write(path, bytes);
  } else {
    write(file, ExportRovantaCsv(*fmTables, ids));
  }
  Dialogs().Message(tr("The records were written to %1.").arg(file));
}
