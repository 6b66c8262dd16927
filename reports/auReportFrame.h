// The report window frame shared by the fuel, service and vehicle report windows: black title band
// with the caption, "Select Vehicle" and "Destination" panels, Print, Help and Close, an empty
// black band at the bottom, and the run of a report to the preview, the printer or a text file. A
// report window adds its own panels to Body(), its checks in CheckPrint and makes its report in
// MakeReport.
#pragma once

#include "core/IMainHost.h"
#include "printing/rptFilers.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TTitleStrip;

class TfmReportFrame : public QWidget, public IChildWindow {
  Q_OBJECT

public:
  // caption: the title band's text ("Vehicle Fuel Reports"); reportFile: the scratch file's name
  // beside the program ("fuel.rpt"); helpContext: the window's help topic.
  TfmReportFrame(const QString& caption, const QString& reportFile, int helpContext,
                 QWidget* parent = nullptr);
  ~TfmReportFrame() override;

  bool CanClose() override { return true; }

  // The destination chosen last in any report window while the program runs: a report window
  // opens with it.
  enum class TDestination { Preview, Printer, File };
  static TDestination LastDestination;

  // The run: the vehicle check, CheckPrint, then the chosen destination.
  void btnPrintClick();
  void btnHelpClick();
  void btnCloseClick();

  // Where the window's own panels go (between the vehicle panel and the bottom band).
  QVBoxLayout* Body() const { return body; }
  // The chosen vehicle as the report names it: year, make and model (empty with none chosen).
  QString VehicleText() const;

  TTitleStrip* TitleBand() const { return titleBand; }
  QComboBox* cbVehicle = nullptr;
  QGroupBox* gbVehicle = nullptr;
  QGroupBox* gbDestination = nullptr;
  QRadioButton* rbPreview = nullptr;
  QRadioButton* rbPrinter = nullptr;
  QRadioButton* rbFile = nullptr;
  QPushButton* btnPrint = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnClose = nullptr;

  TReportFiler ReportFiler1;
  TTextFiler TextFiler1;
  TFilePrinter FilePrinter1;

  // Shows a finished report file; ShowReportPreview unless a test puts something else here.
  std::function<void(const QString&)> previewer;

protected:
  // Further checks of a run after the vehicle's, raising ERovanta with the message.
  virtual void CheckPrint() {}
  // The report for the current choices of the window.
  virtual std::unique_ptr<TReportEvents> MakeReport() = 0;

private:
  TTitleStrip* titleBand = nullptr;
  QVBoxLayout* body = nullptr;
  int helpContext = 0;
};
