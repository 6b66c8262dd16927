// The five charts drawn from the statistics (charts/auStatistics.h), their pictures (PNG, SVG) and
// their printout: the chart at the top of the first page, the statistics and the table per year
// under it, laid out and printed by the report engine like every other report.
#pragma once

#include "charts/auStatistics.h"
#include "printing/rptFilers.h"
#include "printing/rptFrame.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

class QChart;
class QPainter;
class QPrinter;

enum class TChartKind { Economy, Price, Cost, Distance, CostPerDistance };

// The name of a kind on the command line ("economy", "price", "cost", "distance",
// "costperdistance") and as the window offers it ("Fuel Economy", ...).
QString ChartKindName(TChartKind kind);
QString ChartKindCaption(TChartKind kind);
// Whether the chart can be drawn for every vehicle together: only cost adds up across vehicles.
bool ChartKindForAllVehicles(TChartKind kind);

// The chart of the figures; nullptr when there is nothing to draw or the figures of every vehicle
// are asked for a chart other than cost, with the text shown instead in `message`. A single point
// is drawn as a dot, a single month or year as a bar. The series of each chart:
//   Economy:          "Economy" (a point per complete stretch) and "Moving Average" (as many)
//   Price:            "Price per <volume unit>" (a point per fill-up with fuel)
// A vehicle of two tanks has these lines for each tank, named by it: "LPG (L/100 km)" and "LPG
// Moving Average", "LPG ($ per Litre)". Tanks of one unit share the value axis; a second unit
// has its own on the right. The other charts are the vehicle's over both tanks.
// A line of more points than can be told apart is drawn by month ("Economy by Month": the economy
// of the month's stretches together; "Price per <unit> by Month": the mean price). Its time axis
// names a month at its start every few months, never the same month twice.
//   Cost:             stacked bars, a month each: "Fuel", then each service item shown apart
//   Distance:         bars, a month each
//   CostPerDistance:  bars, a year each
// Points and bars show their value and date as a tip when pointed at.
std::unique_ptr<QChart> MakeChart(TChartKind kind, const TStatistics& statistics,
                                  QString* message = nullptr);

// The chart drawn into a rectangle of a painter (a picture, a page, a printer).
void PaintChart(QChart& chart, QPainter& painter, const QRectF& target);

// Pictures of the chart, `size` pixels for PNG and the same for the drawing area of an SVG.
// Written whole or not at all; ERovanta naming the file when it cannot be written.
inline constexpr QSize kChartPictureSize{1000, 600};
void SaveChartPng(QChart& chart, const QString& fileName, QSize size = kChartPictureSize);
void SaveChartSvg(QChart& chart, const QString& fileName, QSize size = kChartPictureSize);

// The printout: the frame of the reports, the chart in a box at the top of the first page, then
// the statistics lines and the table per year.
class TChartReport : public TPageFrameReport {
public:
  TChartReport(const TStatistics& statistics, TChartKind kind, const QString& vehicleText);

  void Print(TBaseReport& report) override;

  // Where the chart goes on the first page, in inches from its top left corner (known after the
  // run's first page).
  QRectF ChartBox() const { return chartBox; }
  // Draws the chart (or the message of too little data) into the box of the first page: the
  // overlay the PDF writer and the printer are given.
  TPageOverlay Overlay(QChart* chart, const QString& message) const;

protected:
  QString Title() const override;
  QString Subtitle() const override;
  QString PrintedOnText() const override;

private:
  const TStatistics& statistics;
  TChartKind kind;
  QString vehicleText;
  QRectF chartBox;
  QSizeF paperSize;
  int32_t printedOn; // the day the printout was made, as every report prints it
};

// The printout as a PDF file, or on a printer; the chart made from the statistics.
void WriteChartPdf(const TStatistics& statistics, TChartKind kind, const QString& vehicleText,
                   const QString& fileName, QSizeF paper = DefaultPaperSize());
void PrintChart(const TStatistics& statistics, TChartKind kind, const QString& vehicleText,
                QPrinter& printer);
