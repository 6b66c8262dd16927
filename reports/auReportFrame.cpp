/*
 * Builds the window shared by the report windows and runs a report from it. The constructor lays
 * out the panels, restores the destination and vehicle used last, and leaves a free layout for a
 * derived window to fill. Print first checks the choices, then asks MakeReport for a report object
 * and executes it through a filer. Preview and printer both go through the scratch file, which is
 * written first and then shown or printed; a text file is written directly under the chosen name.
 */
#include "reports/auReportFrame.h"

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTypes.h"
#include "reports/auPreview.h"
#include "views/auLabelCombos.h"
#include "views/auVehicleCombos.h"
#include "widgets/TChildFrame.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/TReportListView.h"
#include "widgets/busyCursor.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

// Static, so all report windows share one value; it starts as Preview and is not stored beyond the
// program run.
TfmReportFrame::TDestination TfmReportFrame::LastDestination = TDestination::Preview;

TfmReportFrame::TfmReportFrame(const QString& caption, const QString& reportFile, int helpContext,
                               QWidget* parent)
    : QWidget(parent), previewer(ShowReportPreview), helpContext(helpContext) {
  TChildFrame frame(this, {.caption = caption,
                           .stripName = QStringLiteral("TitleBand"),
                           .face = TChildFrame::TFace::Style,
                           .bottomBand = true});
  titleBand = frame.Strip();

  auto* middle = new QWidget(this);
  auto* columns = new QHBoxLayout(middle);
  columns->setContentsMargins(16, 16, 16, 16);
  columns->setSpacing(16);
  frame.SetBody(middle);

  auto* left = new QVBoxLayout;
  left->setSpacing(12);
  gbVehicle = new QGroupBox(tr("Select Vehicle"), middle);
  gbVehicle->setObjectName(QStringLiteral("gbVehicle"));
  auto* vehicleLayout = new QVBoxLayout(gbVehicle);
  cbVehicle = new QComboBox(gbVehicle);
  cbVehicle->setObjectName(QStringLiteral("cbVehicle"));
  cbVehicle->setEditable(false);
  cbVehicle->setMinimumWidth(260);
  vehicleLayout->addWidget(cbVehicle);
  left->addWidget(gbVehicle);
  // Empty here. It sits above the stretch, so panels that a derived constructor adds later stay
  // directly below the vehicle panel.
  body = new QVBoxLayout;
  body->setSpacing(12);
  left->addLayout(body);
  left->addStretch(1);
  columns->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  gbDestination = new QGroupBox(tr("Destination"), middle);
  gbDestination->setObjectName(QStringLiteral("gbDestination"));
  auto* destinationLayout = new QVBoxLayout(gbDestination);
  // The buttons share gbDestination as parent, which is what makes Qt treat them as one exclusive
  // group.
  auto radio = [&](const char* name, const QString& text, const QString& hint) {
    auto* button = new QRadioButton(text, gbDestination);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    destinationLayout->addWidget(button);
    return button;
  };
  rbPreview =
      radio("rbPreview", tr("Preview"), tr("The Report will be sent to the Preview Screen"));
  rbPrinter =
      radio("rbPrinter", tr("Printer"), tr("The Report will be sent directly to the Printer"));
  rbFile = radio("rbFile", tr("Text File"),
                 tr("You may send the Report to a text file for further editing"));
  switch (LastDestination) {
  case TDestination::Preview:
    rbPreview->setChecked(true);
    break;
  case TDestination::Printer:
    rbPrinter->setChecked(true);
    break;
  case TDestination::File:
    rbFile->setChecked(true);
    break;
  }
  // A change of choice toggles two buttons, one off and one on; only the one going on may store
  // its destination.
  const auto keepDestination = [this](QRadioButton* button, TDestination destination) {
    connect(button, &QRadioButton::toggled, this, [destination](bool on) {
      if (on)
        LastDestination = destination;
    });
  };
  keepDestination(rbPreview, TDestination::Preview);
  keepDestination(rbPrinter, TDestination::Printer);
  keepDestination(rbFile, TDestination::File);
  right->addWidget(gbDestination);
  auto button = [&](const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, middle);
    b->setObjectName(QLatin1String(name));
    if (!hint.isEmpty())
      b->setToolTip(hint);
    right->addWidget(b);
    return b;
  };
  right->addSpacing(8);
  btnPrint = button("btnPrint", tr("&Print"), tr("Print the Report"));
  btnHelp = button("btnHelp", tr("&Help"), QString());
  btnClose = button("btnClose", tr("&Close"), QString());
  right->addStretch(1);
  columns->addLayout(right);

  // The scratch report file lies in the folder of the open tables (the program's own folder, or
  // the user's data folder when the program cannot write there); the text file's name is chosen
  // every run.
  const QString scratchFolder = fmTables ? QString::fromStdString(fmTables->ProgramFolder())
                                         : QCoreApplication::applicationDirPath();
  const QString scratch = QDir(scratchFolder).filePath(reportFile);
  // The filer and the printer must name the same file, because FilePrinter1 prints what
  // ReportFiler1 has just written.
  ReportFiler1.FileName = scratch;
  FilePrinter1.FileName = scratch;
  TextFiler1.FileName = scratch;

  FillReportVehicles(cbVehicle);
  // When the last vehicle is no longer in the list, findData gives -1 and the combo opens with
  // nothing selected; Print then asks for a vehicle.
  cbVehicle->setCurrentIndex(cbVehicle->findData(LastVehicleID));
  TEnterNavigator::Install(cbVehicle);

  ConnectGuarded(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
  ConnectGuarded(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
  ConnectGuarded(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

// Runs while this part of the object still exists; the child widgets are deleted later, in the
// QWidget destructor.
TfmReportFrame::~TfmReportFrame() {
  EndChildSignals(this);
}

// Searches VehicleList by id instead of reading the combo's text, so an id missing from the list
// also gives an empty text.
QString TfmReportFrame::VehicleText() const {
  const int32_t id = SelectedComboID(cbVehicle);
  for (const TVehicleRecord& vehicle : VehicleList)
    if (vehicle.InternalID == id)
      return VehicleComboText(vehicle);
  return QString();
}

void TfmReportFrame::btnPrintClick() {
  if (SelectedComboID(cbVehicle) < 0)
    throw ERovanta(tr("You must select a Vehicle"));
  CheckPrint();
  // Stored once both checks have passed but before any dialog, so the vehicle is remembered even
  // when the user then cancels.
  LastVehicleID = SelectedComboID(cbVehicle);
  // The dialogs below run their own event loop, in which this window can be deleted. The guarded
  // pointer turns null in that case, and the run stops before touching a member.
  QPointer<TfmReportFrame> self(this);

  if (rbPrinter->isChecked()) {
    QPrinter printer(QPrinter::HighResolution);
    if (!Dialogs().PrintDialog(&printer) || !self)
      return;
    std::unique_ptr<TReportEvents> report = MakeReport();
    // The paper size has to be known before Execute lays out the pages, so it is taken from the
    // printer the user picked in the dialog.
    ReportFiler1.Setup.paper = PrinterPaperSize(printer);
    TBusyCursor busy;
    ReportFiler1.Execute(*report);
    FilePrinter1.Execute(printer);
    return;
  }

  if (rbFile->isChecked()) {
    QString path = Dialogs().SaveFileName(QString(), QString(), tr("Text Files (*.txt)"));
    if (path.isEmpty() || !self)
      return;
    // Only a name without an extension gets one: "march" becomes "march.txt", while "march.prn"
    // stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
      path += QStringLiteral(".txt");
    std::unique_ptr<TReportEvents> report = MakeReport();
    TextFiler1.FileName = path;
    TextFiler1.Setup.paper = DefaultPaperSize();
    TBusyCursor busy;
    TextFiler1.Execute(*report);
    return;
  }

  std::unique_ptr<TReportEvents> report = MakeReport();
  ReportFiler1.Setup.paper = DefaultPaperSize();
  {
    // The inner block ends the busy cursor before the preview opens; otherwise it would last as
    // long as the preview does.
    TBusyCursor busy;
    ReportFiler1.Execute(*report);
  }
  // The preview is modal; nothing of this window is touched after it.
  const auto show = previewer;
  // Both the callable and the file name are copied to locals, so they stay valid if the window is
  // deleted while the preview is up.
  const QString file = ReportFiler1.FileName;
  show(file);
}

void TfmReportFrame::btnHelpClick() {
  ShowHelpContext(helpContext);
}

void TfmReportFrame::btnCloseClick() {
  CloseCurrentWindow();
}
