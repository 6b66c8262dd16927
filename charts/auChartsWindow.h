// The chart window ("Reports" > "Charts"): a vehicle (or every vehicle, for cost), a date range
// whose blank end is open, and one of the five charts; beside the chart the statistics of the
// range and a table per year. The chart is saved as a picture (PNG or SVG), copied, printed or
// written as PDF with the statistics under it.
#pragma once

#include "charts/auCharts.h"
#include "core/IMainHost.h"

#include <QString>
#include <QWidget>
#include <functional>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class TDateField;
class TTitleStrip;

class TfmCharts : public QWidget, public IChildWindow {
  Q_OBJECT

public:
  explicit TfmCharts(QWidget* parent = nullptr);
  ~TfmCharts() override;

  bool CanClose() override { return true; }

  // The figures of the current choices read again, and the chart and statistics drawn anew.
  void Refresh();
  // The chart drawn anew from the figures already read (another kind of chart).
  void ShowChart();

  void btnSaveClick();
  void btnCopyClick();
  void btnPrintClick();
  void btnPdfClick();

  // The choices: the vehicle's id or -1 for every vehicle, and the range (NoDate: open).
  TStatisticsChoice Choice() const;
  TChartKind Kind() const;
  const TStatistics& Statistics() const { return statistics; }
  // The vehicle as the printout names it ("2004 Ford Focus", "All Vehicles").
  QString VehicleText() const;

  TTitleStrip* TitleBand = nullptr;
  QComboBox* cbVehicle = nullptr;
  QComboBox* cbChart = nullptr;
  TDateField* oDateFrom = nullptr;
  TDateField* oDateTo = nullptr;
  QStackedWidget* pnChart = nullptr;
  QChartView* cvChart = nullptr;
  QLabel* lblMessage = nullptr; // instead of the chart when there is too little to draw
  QTableWidget* tvStatistics = nullptr;
  QTableWidget* tvYears = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnPrint = nullptr;
  QPushButton* btnPdf = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnClose = nullptr;

private:
  void ShowStatistics();
  void ShowMessage(const QString& text);

  TStatistics statistics;
  QString problem; // what stops the figures from being read (a range the wrong way round)
};
