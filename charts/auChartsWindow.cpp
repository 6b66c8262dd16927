/*
 * Builds a window that charts the figures of one vehicle, or of every vehicle together, over an
 * optional range of dates. A change of vehicle or date runs Refresh, which turns the controls into
 * a TStatisticsChoice, computes the statistics and redraws the tables and the chart; a change of
 * chart kind redraws the chart alone. The last result is kept in `statistics` and the reason for
 * having none in `problem`, and the display, picture, print and PDF methods all work from these
 * two. Refresh must therefore have run before any of them, which the constructor sees to by
 * calling it last.
 */
#include "charts/auChartsWindow.h"

#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "views/auVehicleCombos.h"
#include "widgets/TChildFrame.h"
#include "widgets/TDateField.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/TSlideContainer.h"
#include "widgets/busyCursor.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace {

// Kept as the data of the last entry of the vehicle list. It has to stay negative: the tests for
// `>= 0` tell a single vehicle from this choice by its sign.
constexpr int kAllVehicles = -1;
constexpr int kHelpContext = 105;
// The statistics' width at the least: "Best Economy:" with its value and date whole.
constexpr int kStatisticsWidth = 360;

// The order in which the chart list offers the kinds. Each entry carries its kind as data, so
// reordering this array changes the list but not what an entry means; a kind left out here cannot
// be chosen.
const TChartKind kKinds[] = {TChartKind::Economy, TChartKind::Price, TChartKind::Cost,
                             TChartKind::Distance, TChartKind::CostPerDistance};

// A table for display only: nothing in it can be edited, selected or reached with the keyboard.
// The parent owns it.
QTableWidget* Table(QWidget* parent, const char* name) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(QLatin1String(name));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->verticalHeader()->setVisible(false);
  table->setWordWrap(false);
  table->setShowGrid(false);
  table->setAlternatingRowColors(true);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows have one fixed height taken from the font, so they are not measured by their contents: a
  // font 16 pixels high gives rows of 22.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  return table;
}

// The item has no owner until setItem gives it to a table. The vertical flag is added here because
// setTextAlignment replaces the whole alignment, not just its horizontal part.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment align) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(align | Qt::AlignVCenter);
  return item;
}

} // namespace

// The controls are filled and given their first choice before any signal is connected, so filling
// them does not start a calculation for each step; the single Refresh at the end does the work
// once.
TfmCharts::TfmCharts(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmCharts"));
  TChildFrame frame(this, {.caption = tr("Charts and Statistics"),
                           .stripName = QStringLiteral("TitleBand"),
                           .face = TChildFrame::TFace::Style,
                           .bottomBand = true});
  TitleBand = frame.Strip();

  auto* middle = new QWidget(this);
  auto* column = new QVBoxLayout(middle);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(8);
  frame.SetBody(middle);

  // The choices in one row.
  auto* choices = new QGridLayout;
  choices->setHorizontalSpacing(8);
  cbVehicle = new QComboBox(middle);
  cbVehicle->setObjectName(QStringLiteral("cbVehicle"));
  cbVehicle->setToolTip(tr("Select the Vehicle you desire"));
  // With the size policy below, the list asks for the width of about 18 characters however long
  // the vehicle texts are, so one long name cannot widen the window.
  cbVehicle->setMinimumContentsLength(18);
  cbVehicle->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  FillReportVehicles(cbVehicle);
  cbVehicle->addItem(tr("All Vehicles"), kAllVehicles);
  // The vehicle worked on last, else the first listed; every vehicle together only when chosen.
  const int last = LastVehicleID >= 0 ? cbVehicle->findData(LastVehicleID) : -1;
  // findData gives -1 for a vehicle that is no longer listed, which falls back to entry 0. With no
  // vehicles at all, entry 0 is "All Vehicles".
  cbVehicle->setCurrentIndex(last >= 0 ? last : 0);
  cbChart = new QComboBox(middle);
  cbChart->setObjectName(QStringLiteral("cbChart"));
  for (TChartKind kind : kKinds)
    cbChart->addItem(ChartKindCaption(kind), int(kind));
  const QString dateHint =
      tr("Type / and press Enter for the current date; leave it blank for no limit");
  auto dateField = [&](const char* name) {
    auto* field = new TDateField(middle);
    field->setObjectName(QLatin1String(name));
    field->setToolTip(dateHint);
    TEnterNavigator::Install(field);
    return field;
  };
  oDateFrom = dateField("oDateFrom");
  oDateTo = dateField("oDateTo");
  // The buddy makes the letter marked with & in the label move the focus to its field.
  auto label = [&](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, middle);
    l->setBuddy(buddy);
    return l;
  };
  choices->addWidget(label(tr("Veh&icle"), cbVehicle), 0, 0);
  choices->addWidget(cbVehicle, 1, 0);
  choices->addWidget(label(tr("Ch&art"), cbChart), 0, 1);
  choices->addWidget(cbChart, 1, 1);
  choices->addWidget(label(tr("Fro&m"), oDateFrom), 0, 2);
  choices->addWidget(oDateFrom, 1, 2);
  choices->addWidget(label(tr("T&o"), oDateTo), 0, 3);
  choices->addWidget(oDateTo, 1, 3);
  // Width is shared 2:2:1:1, so of 600 pixels the two lists get about 200 each and the two dates
  // about 100 each.
  choices->setColumnStretch(0, 2);
  choices->setColumnStretch(1, 2);
  choices->setColumnStretch(2, 1);
  choices->setColumnStretch(3, 1);
  column->addLayout(choices);

  // The chart (or why there is none) beside the statistics, the table per year under both.
  auto* rows = new QSplitter(Qt::Vertical, middle);
  rows->setObjectName(QStringLiteral("spFigures"));
  rows->setChildrenCollapsible(false);
  auto* splitter = new QSplitter(Qt::Horizontal, rows);
  splitter->setObjectName(QStringLiteral("spChart"));
  splitter->setChildrenCollapsible(false);
  // Two pages on one spot: the chart view and the message label. ShowChart and ShowMessage switch
  // between them.
  pnChart = new QStackedWidget(splitter);
  pnChart->setObjectName(QStringLiteral("pnChart"));
  pnChart->setMinimumSize(320, 240);
  cvChart = new QChartView(pnChart);
  cvChart->setObjectName(QStringLiteral("cvChart"));
  cvChart->setRenderHint(QPainter::Antialiasing);
  lblMessage = new QLabel(pnChart);
  lblMessage->setObjectName(QStringLiteral("lblMessage"));
  lblMessage->setAlignment(Qt::AlignCenter);
  lblMessage->setWordWrap(true);
  lblMessage->setMargin(24);
  pnChart->addWidget(cvChart);
  pnChart->addWidget(lblMessage);
  tvStatistics = Table(splitter, "tvStatistics");
  tvStatistics->setColumnCount(2);
  tvStatistics->horizontalHeader()->setVisible(false);
  tvStatistics->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tvStatistics->horizontalHeader()->setStretchLastSection(true);
  tvStatistics->setMinimumWidth(kStatisticsWidth);
  tvYears = Table(rows, "tvYears");
  tvYears->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tvYears->setMinimumHeight(90);
  // The order of adding gives the parts their indexes, and the stretch factors below go by index:
  // the chart is 0 and takes three shares, the statistics are 1 and take one.
  splitter->addWidget(pnChart);
  splitter->addWidget(tvStatistics);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  rows->addWidget(splitter);
  rows->addWidget(tvYears);
  rows->setStretchFactor(0, 3);
  rows->setStretchFactor(1, 1);
  column->addWidget(rows, 1);

  auto* buttons = new QHBoxLayout;
  // Adds each button to the row as it is made, so the order of the calls is the order on screen.
  auto button = [&](const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, middle);
    b->setObjectName(QLatin1String(name));
    if (!hint.isEmpty())
      b->setToolTip(hint);
    buttons->addWidget(b);
    return b;
  };
  btnSave = button("btnSave", tr("&Save Picture..."),
                   tr("Save the chart as a PNG picture or an SVG drawing"));
  btnCopy = button("btnCopy", tr("Cop&y"), tr("Copy the chart"));
  btnPrint = button("btnPrint", tr("&Print..."), tr("Print the chart with the statistics"));
  btnPdf = button("btnPdf", tr("P&DF..."), tr("Save the chart with the statistics as a PDF file"));
  // Takes up the spare width, which keeps Help and Close at the right edge.
  buttons->addStretch(1);
  btnHelp = button("btnHelp", tr("&Help"), QString());
  btnClose = button("btnClose", tr("&Close"), QString());
  column->addLayout(buttons);

  // Room for a chart that can be read beside its figures: the main window grows to it where the
  // screen has the room, and the window makes do with what its parts need where it has not.
  setProperty(TSlideContainer::kWantedSizeProperty, QSize(880, 600));

  setTabOrder(cbVehicle, cbChart);
  setTabOrder(cbChart, oDateFrom);
  setTabOrder(oDateFrom, oDateTo);
  setTabOrder(oDateTo, btnSave);

  ConnectGuarded(cbVehicle, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  // The statistics do not depend on the kind of chart, so they are not computed again here.
  ConnectGuarded(cbChart, &QComboBox::currentIndexChanged, this, [this] { ShowChart(); });
  // Sent on Enter and when the field loses the focus, not at each key, so a half-typed date is not
  // read while it is being typed.
  ConnectGuarded(oDateFrom, &QLineEdit::editingFinished, this, [this] { Refresh(); });
  ConnectGuarded(oDateTo, &QLineEdit::editingFinished, this, [this] { Refresh(); });
  ConnectGuarded(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
  ConnectGuarded(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
  ConnectGuarded(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
  ConnectGuarded(btnPdf, &QPushButton::clicked, this, [this] { btnPdfClick(); });
  ConnectGuarded(btnHelp, &QPushButton::clicked, this, [] { ShowHelpContext(kHelpContext); });
  ConnectGuarded(btnClose, &QPushButton::clicked, this, [] { CloseCurrentWindow(); });

  Refresh();
}

TfmCharts::~TfmCharts() {
  // Done in the destructor's body, while the members still exist. The child widgets are deleted
  // later by the base class, and a handler started by one of them then would use members already
  // gone.
  EndChildSignals(this);
}

// Reads the controls afresh at each call. A date that cannot be read comes out as an exception,
// which Refresh catches.
TStatisticsChoice TfmCharts::Choice() const {
  TStatisticsChoice choice;
  choice.vehicle = cbVehicle->currentData().isValid() ? cbVehicle->currentData().toInt() : -1;
  choice.from = QDateToDayNumber(oDateFrom->Date());
  choice.to = QDateToDayNumber(oDateTo->Date());
  return choice;
}

// Taken from the entry's data, not its position in the list; ShowChart and the button handlers all
// ask here.
TChartKind TfmCharts::Kind() const {
  return TChartKind(cbChart->currentData().toInt());
}

// The vehicle's name for the printout; empty when the chosen id is not in VehicleList.
QString TfmCharts::VehicleText() const {
  const int id = cbVehicle->currentData().toInt();
  if (id == kAllVehicles)
    return tr("All Vehicles");
  for (const TVehicleRecord& vehicle : VehicleList)
    if (vehicle.InternalID == id)
      return VehicleComboText(vehicle).trimmed();
  return QString();
}

// Starts from empty statistics and no problem, so a failure at any step leaves nothing of the
// previous choice on show. Each later step runs only while `problem` is still empty, and both
// displays are redrawn in either case.
void TfmCharts::Refresh() {
  statistics = TStatistics();
  problem.clear();
  TStatisticsChoice choice;
  try {
    choice = Choice();
  } catch (const std::exception& e) {
    // A date being typed is said beside the chart, not in a box each time a field is left.
    problem = QString::fromStdString(e.what());
  }
  // The order is checked only when both ends are given; a blank date leaves that side open. Equal
  // dates pass, giving a range of one day.
  if (problem.isEmpty() && !IsNoDate(choice.from) && !IsNoDate(choice.to) &&
      choice.from > choice.to)
    problem = tr("The From date is after the To date");
  // "All Vehicles" is always in the list, so a count of 1 means there is no vehicle besides it.
  if (problem.isEmpty() && cbVehicle->count() > 1) {
    // Choosing every vehicle leaves LastVehicleID alone, so the window opens next time on the
    // vehicle used before.
    if (choice.vehicle >= 0)
      LastVehicleID = choice.vehicle;
    TBusyCursor busy;
    try {
      statistics = ComputeStatistics(RequireTables(), choice);
    } catch (const ERovanta& e) {
      problem = QString::fromStdString(e.what());
    }
  } else if (problem.isEmpty()) {
    problem = tr("There is no vehicle to chart.");
  }
  ShowStatistics();
  ShowChart();
}

// Shows a text in place of the chart and turns off the two buttons that need a picture. Print and
// PDF are left to ShowChart, since the printout can carry a message where the chart would be.
void TfmCharts::ShowMessage(const QString& text) {
  lblMessage->setText(text);
  pnChart->setCurrentWidget(lblMessage);
  // The view lets its chart go (it is freed here); an empty chart stays in its place.
  QChart* old = cvChart->chart();
  cvChart->setChart(new QChart);
  delete old;
  btnSave->setEnabled(false);
  btnCopy->setEnabled(false);
}

// Two cases end in a message. With a problem there are no figures, so all four output buttons are
// off; with figures but nothing to draw, Print and PDF stay on for the statistics.
void TfmCharts::ShowChart() {
  const bool chosen = problem.isEmpty();
  btnPrint->setEnabled(chosen);
  btnPdf->setEnabled(chosen);
  if (!chosen)
    return ShowMessage(problem);
  QString message;
  std::unique_ptr<QChart> chart = MakeChart(Kind(), statistics, &message);
  if (!chart)
    return ShowMessage(message);
  // setChart takes over the new chart and hands the old one back to the caller, so the old one is
  // fetched first and deleted only once the view no longer uses it.
  QChart* old = cvChart->chart();
  cvChart->setChart(chart.release());
  delete old;
  pnChart->setCurrentWidget(cvChart);
  btnSave->setEnabled(true);
  btnCopy->setEnabled(true);
}

// Fills both tables from `statistics`. With a problem the labels stay and their values are
// blanked, so empty figures are not read as real zeros. Items replaced by setItem, or dropped with
// surplus rows, are deleted by the table.
void TfmCharts::ShowStatistics() {
  const auto lines = StatisticsLines(statistics);
  tvStatistics->setRowCount(int(lines.size()));
  for (int i = 0; i < int(lines.size()); ++i) {
    tvStatistics->setItem(i, 0, Cell(lines[size_t(i)].first, Qt::AlignLeft));
    // A tank's heading (its name, with no colon) stands out from the lines under it.
    if (!lines[size_t(i)].first.endsWith(QLatin1Char(':'))) {
      QFont bold = tvStatistics->font();
      bold.setBold(true);
      // Set on the item itself, so the measuring below uses the wider bold text.
      tvStatistics->item(i, 0)->setFont(bold);
    }
    tvStatistics->setItem(
        i, 1, Cell(problem.isEmpty() ? lines[size_t(i)].second : QString(), Qt::AlignRight));
  }
  // The lines are longer in some languages than in English: the table is never so narrow that a
  // label or a value of them is cut.
  int widest[2] = {0, 0};
  for (int row = 0; row < tvStatistics->rowCount(); ++row)
    for (int c = 0; c < 2; ++c) {
      const QTableWidgetItem* item = tvStatistics->item(row, c);
      widest[c] = std::max(widest[c], QFontMetrics(item->font()).horizontalAdvance(item->text()));
    }
  constexpr int kCellPadding = 10; // the margins of a cell on both sides
  // Texts of 120 and 240 pixels with a scroll bar of 16 and a frame of 1 need 120 + 240 + 20 + 16
  // + 2 = 398, which beats the minimum of 360; texts of 90 and 200 need 328, and 360 stands.
  const int lineWidth = widest[0] + widest[1] + 2 * kCellPadding +
                        tvStatistics->verticalScrollBar()->sizeHint().width() +
                        2 * tvStatistics->frameWidth();
  tvStatistics->setMinimumWidth(std::max(kStatisticsWidth, lineWidth));
  // Row 0 holds the headings and the years follow. It must be there even without any figures, as
  // front() and the row count below rely on it.
  const std::vector<QStringList> table = YearTable(statistics);
  // Each tank's columns are named by the tank over the unit, too long for a column in one line;
  // the header is as tall as two lines then, and the other headings wrap where they need to.
  QStringList headings = table.front();
  for (QString& heading : headings)
    for (const TTankStatistics& tank : statistics.tanks)
      if (heading.startsWith(tank.name + QLatin1Char(' ')))
        heading[tank.name.size()] = QLatin1Char('\n');
  // Word wrap is a text flag, not an alignment flag, hence the conversion through int to pass both
  // in one value.
  tvYears->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter |
                                                   Qt::Alignment(int(Qt::TextWordWrap)));
  // A heading wraps at its spaces, and no word of it is cut: a column is at least as wide as the
  // longest word of any heading, and the table scrolls sideways where they do not all fit.
  const QFontMetrics metrics(tvYears->horizontalHeader()->font());
  int widestWord = 0;
  for (const QString& heading : headings)
    for (const QString& word :
         heading.split(QRegularExpression(QStringLiteral("\\s")), Qt::SkipEmptyParts))
      widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
  // A longest word of 60 pixels with a header margin of 4 gives 60 + 8 + 4 = 72 as the least width
  // of each column.
  tvYears->horizontalHeader()->setMinimumSectionSize(
      widestWord + 2 * tvYears->style()->pixelMetric(QStyle::PM_HeaderMargin) + 4);
  tvYears->setColumnCount(int(headings.size()));
  tvYears->setHorizontalHeaderLabels(headings);
  // The headings are not a row of the table, so row 1 of the data goes to row 0 here.
  tvYears->setRowCount(int(table.size()) - 1);
  for (int row = 1; row < int(table.size()); ++row)
    for (int c = 0; c < int(table[size_t(row)].size()); ++c)
      tvYears->setItem(row - 1, c,
                       Cell(table[size_t(row)][c], c == 0 ? Qt::AlignLeft : Qt::AlignRight));
}

void TfmCharts::btnSaveClick() {
  // The window can be destroyed while the dialog is open. The guard then becomes null, and it is
  // tested before any member is used again.
  QPointer<TfmCharts> self(this);
  // The name comes with the extension of the type chosen when it has neither.
  const QString path = Dialogs().SaveFileName(tr("Save Chart"), QString(),
                                              tr("PNG Pictures (*.png);;SVG Drawings (*.svg)"));
  if (path.isEmpty() || !self)
    return;
  // Made after the dialog has closed and apart from the chart on screen, which stays with its
  // view.
  std::unique_ptr<QChart> chart = MakeChart(Kind(), statistics);
  if (!chart)
    return;
  TBusyCursor busy;
  if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
    SaveChartSvg(*chart, path);
  else
    SaveChartPng(*chart, path);
}

// Paints a chart of its own at the fixed picture size, so the copy does not depend on the size of
// the window.
void TfmCharts::btnCopyClick() {
  std::unique_ptr<QChart> chart = MakeChart(Kind(), statistics);
  if (!chart)
    return;
  QImage image(kChartPictureSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so the background has to be filled before anything is
  // painted.
  image.fill(Qt::white);
  {
    // The block ends the painter before the image goes to the clipboard; an image should not be
    // handed on while it is still being painted.
    QPainter painter(&image);
    PaintChart(*chart, painter, QRectF(QPointF(0, 0), QSizeF(kChartPictureSize)));
  }
  QGuiApplication::clipboard()->setImage(image);
}

void TfmCharts::btnPrintClick() {
  // Guards against the window going away during the dialog, as in btnSaveClick; the printer is a
  // local object and outlives the window in that case.
  QPointer<TfmCharts> self(this);
  QPrinter printer(QPrinter::HighResolution);
  if (!Dialogs().PrintDialog(&printer) || !self)
    return;
  TBusyCursor busy;
  PrintChart(statistics, Kind(), VehicleText(), printer);
}

void TfmCharts::btnPdfClick() {
  QPointer<TfmCharts> self(this);
  const QString path =
      Dialogs().SaveFileName(tr("Save Chart as PDF"), QString(), tr("PDF Files (*.pdf)"));
  if (path.isEmpty() || !self)
    return;
  TBusyCursor busy;
  // The statistics are passed as they stand, not computed again, so the file shows the same
  // figures as the window.
  WriteChartPdf(statistics, Kind(), VehicleText(), path);
}
