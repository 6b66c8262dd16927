#include "charts/auCharts.h"

#include "core/auEconomy.h"
#include "core/auFormats.h"
#include "core/auTypes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QToolTip>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

namespace {

// Up to this many points a line shows a marker on each; more would hide the line under them.
constexpr qsizetype kMarkedPoints = 150;
// Up to this many months every bar is named; beyond, the years are.
constexpr size_t kNamedMonths = 24;
// Beyond this many points a line is drawn by month, a point for each, or it would be a smear.
constexpr size_t kPointsByDay = 400;
// The most months the time axis names; the steps between them, in months.
constexpr int kTimeLabels = 5;
constexpr int kMonthSteps[] = {1, 2, 3, 4, 6, 12, 24, 36, 60, 120, 240, 300, 600, 1200, 2400, 6000};

// A day on the time axis: its noon in UTC, which is the same date in every time zone the axis
// may show it in; counted without a time zone lookup, which for thousands of points would cost
// more than all the rest of the chart.
double DayToMsecs(int32_t day) {
  constexpr qint64 kUnixEpochJulianDay = 2440588;
  constexpr double kMsecsPerDay = 86400000.0;
  // 1 January 1970 is day 0 and gives 0.5 x 86,400,000 = 43,200,000, its noon.
  return (double(DayNumberToQDate(day).toJulianDay() - kUnixEpochJulianDay) + 0.5) * kMsecsPerDay;
}

// The way back from DayToMsecs, used for the date in a tip.
QString DateOfMsecs(double msecs) {
  return FormatRowDate(QDateToDayNumber(QDateTime::fromMSecsSinceEpoch(qint64(msecs)).date()));
}

// Months are counted through from year 0 with January as 0: 24050 is 2004 x 12 + 2 and gives
// 03/2004.
QString MonthText(int32_t month) {
  return QStringLiteral("%1/%2").arg(month % 12 + 1, 2, 10, QLatin1Char('0')).arg(month / 12);
}

int32_t FirstDayOfMonth(int32_t month) {
  return QDateToDayNumber(QDate(month / 12, month % 12 + 1, 1));
}

// Where a month starts on the time axis, and the day its point stands on when a line is drawn by
// month (the middle of it).
double MonthStartMsecs(int32_t month) {
  return DayToMsecs(FirstDayOfMonth(month)) - 43200000.0; // midnight, not noon
}
int32_t MiddleOfMonth(int32_t month) {
  return FirstDayOfMonth(month) + 14;
}

QString MonthOfMsecs(double msecs) {
  return MonthText(
      MonthOfDay(QDateToDayNumber(QDateTime::fromMSecsSinceEpoch(qint64(msecs)).date())));
}

// The name of a line drawn by month.
QString ByMonth(const QString& name) {
  return QCoreApplication::translate("TChart", "%1 by Month").arg(name);
}

// A point's tip: what it is, its value and when.
QString TipText(const QString& name, const QString& value, const QString& when) {
  return QCoreApplication::translate("TChart", "%1: %2\n%3").arg(name, value, when);
}

// The data point of a line nearest to where it is pointed at, its date and value as a tip.
void TipOnHover(QXYSeries* series, const std::function<QString(double)>& valueText,
                const std::function<QString(double)>& whenText = &DateOfMsecs) {
  QObject::connect(series, &QXYSeries::hovered, series,
                   [series, valueText, whenText](const QPointF& at, bool inside) {
                     if (!inside) {
                       QToolTip::hideText();
                       return;
                     }
                     const QList<QPointF> points = series->points();
                     if (points.isEmpty())
                       return;
                     auto it =
                         std::lower_bound(points.begin(), points.end(), at.x(),
                                          [](const QPointF& p, double x) { return p.x() < x; });
                     if (it == points.end() ||
                         (it != points.begin() && at.x() - (it - 1)->x() < it->x() - at.x()))
                       --it;
                     QToolTip::showText(QCursor::pos(), TipText(series->name(), valueText(it->y()),
                                                                whenText(it->x())));
                   });
}

void TipOnHover(QBarSet* set, const QStringList& categories,
                const std::function<QString(double)>& valueText) {
  QObject::connect(set, &QBarSet::hovered, set, [set, categories, valueText](bool inside, int i) {
    if (!inside || i < 0 || i >= categories.size()) {
      QToolTip::hideText();
      return;
    }
    QToolTip::showText(QCursor::pos(), TipText(set->label(), valueText(set->at(i)), categories[i]));
  });
}

// The time axis of a line from its first day to its last: from the start of the first month to
// the start of the month after the last, a month named at its start every few months, so that no
// month is named twice and a single day still has its month around it.
QCategoryAxis* DateAxis(QChart& chart, int32_t firstDay, int32_t lastDay) {
  const int32_t first = MonthOfDay(firstDay), end = MonthOfDay(lastDay) + 1;
  int step = kMonthSteps[std::size(kMonthSteps) - 1];
  for (int candidate : kMonthSteps)
    if ((end - first) / candidate + 1 <= kTimeLabels) {
      step = candidate;
      break;
    }
  auto* axis = new QCategoryAxis;
  axis->setTitleText(QCoreApplication::translate("TChart", "Date"));
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setStartValue(MonthStartMsecs(first) - 1);
  // Named on whole steps of the calendar (quarters, years), the first at or after the first month.
  for (int32_t month = (first + step - 1) / step * step; month <= end; month += step)
    axis->append(MonthText(month), MonthStartMsecs(month));
  axis->setRange(MonthStartMsecs(first), MonthStartMsecs(end));
  chart.addAxis(axis, Qt::AlignBottom);
  return axis;
}

// A line of many points drawn by month: the economy of each month's stretches together, placed in
// the middle of the month.
std::vector<TEconomyPoint> EconomyByMonth(const std::vector<TEconomyPoint>& points,
                                          const TUnits& units) {
  std::vector<TEconomyPoint> months;
  for (const TEconomyPoint& p : points) {
    const int32_t day = MiddleOfMonth(MonthOfDay(p.date));
    if (months.empty() || months.back().date != day)
      months.push_back({day, 0, 0, 0});
    months.back().distance += p.distance;
    months.back().volume += p.volume;
  }
  for (TEconomyPoint& m : months)
    m.economy = Economy(m.distance, m.volume, units).value_or(0);
  return months;
}

// The same for prices: the mean price of each month's fill-ups.
std::vector<TPricePoint> PricesByMonth(const std::vector<TPricePoint>& points) {
  std::vector<TPricePoint> months;
  int count = 0;
  for (const TPricePoint& p : points) {
    const int32_t day = MiddleOfMonth(MonthOfDay(p.date));
    if (months.empty() || months.back().date != day) {
      if (!months.empty())
        months.back().price /= count;
      months.push_back({day, 0});
      count = 0;
    }
    months.back().price += p.price;
    ++count;
  }
  if (!months.empty())
    months.back().price /= count;
  return months;
}

QValueAxis* ValueAxis(QChart& chart, const QString& title, Qt::Alignment side = Qt::AlignLeft) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setLabelFormat(QStringLiteral("%.2f"));
  chart.addAxis(axis, side);
  return axis;
}

// The points of one tank's lines: the vehicle's one tank, or each of two, named by the tank.
struct TTankLines {
  QString name; // empty for a vehicle of one tank
  TUnits units;
  const std::vector<TEconomyPoint>* economy;
  const std::vector<TPricePoint>* prices;
};

std::vector<TTankLines> TankLines(const TStatistics& s) {
  if (s.tanks.empty())
    return {{QString(), s.units, &s.economy, &s.prices}};
  std::vector<TTankLines> lines;
  for (const TTankStatistics& t : s.tanks)
    lines.push_back({t.name, t.units, &t.economy, &t.prices});
  return lines;
}

// The colours of two tanks' lines, the same in every chart: the first two of the charts' theme.
const QColor kTankColours[] = {QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53)};

// A line of one of two tanks in the tank's colour, dashed for its moving average; where each
// tank has an axis of its own, the axis's title in that colour says which lines it measures.
void ColourTankLine(QXYSeries* line, size_t tank, bool dashed) {
  QPen pen = line->pen();
  pen.setColor(kTankColours[tank]);
  if (dashed)
    pen.setStyle(Qt::DashLine);
  line->setPen(pen);
}

// The time axis of the points of every line (DateAxis); points(line) gives a line's points.
template <class TPoints>
QAbstractAxis* TimeAxis(QChart& chart, const std::vector<TTankLines>& lines, TPoints points) {
  std::optional<std::pair<int32_t, int32_t>> days;
  for (const TTankLines& line : lines) {
    const auto& p = points(line);
    if (p.empty())
      continue;
    if (!days)
      days = {p.front().date, p.back().date};
    days->first = std::min(days->first, p.front().date);
    days->second = std::max(days->second, p.back().date);
  }
  return DateAxis(chart, days->first, days->second);
}

// The value axes of lines in their units: one for each unit, the first on the left and the
// second on the right, so that lines of the same unit share one. Each keeps the range of what it
// shows.
class TUnitAxes {
public:
  explicit TUnitAxes(QChart& chart) : chart(chart) {}
  // The axis of the unit, made with the title given the first time the unit is asked for.
  QValueAxis* Of(int unit, const QString& title) {
    for (TAxis& a : axes)
      if (a.unit == unit)
        return a.axis;
    axes.push_back({unit, ValueAxis(chart, title, axes.empty() ? Qt::AlignLeft : Qt::AlignRight)});
    // The grid is the first axis's: a second set of lines at other heights would only blur it.
    if (axes.size() > 1)
      axes.back().axis->setGridLineVisible(false);
    return axes.back().axis;
  }
  // Lines of one of two tanks are on the axis: the tank's colour is noted for it.
  void OfTank(QValueAxis* axis, size_t tank) { tankAxes.push_back({axis, kTankColours[tank]}); }
  // Two tanks' lines: an axis that is one tank's alone has its title in the tank's colour, and a
  // name cut short in the legend is told whole when pointed at.
  void ShowTanks() {
    if (tankAxes.empty())
      return;
    chart.legend()->setShowToolTips(true);
    if (axes.size() < 2)
      return;
    for (const auto& [axis, colour] : tankAxes)
      axis->setTitleBrush(colour);
  }
  void Take(QValueAxis* axis, double value) {
    for (TAxis& a : axes)
      if (a.axis == axis) {
        a.low = std::min(a.low, value);
        a.high = std::max(a.high, value);
      }
  }
  template <class TFit> void Fit(TFit fit) {
    for (TAxis& a : axes)
      fit(a.axis, a.low, a.high);
  }

private:
  struct TAxis {
    int unit;
    QValueAxis* axis;
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
  };
  QChart& chart;
  std::vector<TAxis> axes;
  std::vector<std::pair<QValueAxis*, QColor>> tankAxes;
};

// The series has to be in the chart before it can be attached to the axes, which must already be
// there too.
QLineSeries* Line(QChart& chart, const QString& name, const QList<QPointF>& points,
                  QAbstractAxis* x, QAbstractAxis* y) {
  auto* series = new QLineSeries;
  series->setName(name);
  series->replace(points);
  series->setPointsVisible(points.size() <= kMarkedPoints);
  chart.addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
  return series;
}

// The axis along bars of one category each: every category named while there are few, otherwise
// a label per year over the months of that year.
QAbstractAxis* MonthAxis(QChart& chart, const std::vector<TMonthFigures>& months,
                         QStringList& categories) {
  // The names are collected even when the axis shows years, because the tips still name the month.
  for (const TMonthFigures& m : months)
    categories << MonthText(m.month);
  if (months.size() <= kNamedMonths) {
    auto* axis = new QBarCategoryAxis;
    axis->append(categories);
    axis->setLabelsAngle(-90);
    chart.addAxis(axis, Qt::AlignBottom);
    return axis;
  }
  auto* axis = new QCategoryAxis;
  // Bar i is centred on i and takes the space from i - 0.5 to i + 0.5, so the axis starts half a
  // step before the first.
  axis->setStartValue(-0.5);
  for (size_t i = 0; i < months.size(); ++i) {
    // A year ends where the next month is a January or the data stops. November 2003 to December
    // 2005 is 26 months, and the labels end at 1.5, 13.5 and 25.5. This relies on a month being
    // listed even if nothing happened in it.
    const bool lastOfYear = i + 1 == months.size() || months[i + 1].month % 12 == 0;
    if (lastOfYear)
      axis->append(QString::number(months[i].month / 12), double(i) + 0.5);
  }
  axis->setRange(-0.5, double(months.size()) - 0.5);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
  chart.addAxis(axis, Qt::AlignBottom);
  return axis;
}

// Same order as for lines: into the chart first, then to its axes.
void AttachBars(QChart& chart, QAbstractBarSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart.addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

// The value axis of bars starts at zero and leaves a little room above the highest bar.
void FitFromZero(QValueAxis* axis, double highest) {
  // With a highest bar of 0 the axis would have no length, so it runs to 1. A highest of 200 gives
  // 210, which is then rounded to even steps.
  axis->setRange(0, highest > 0 ? highest * 1.05 : 1);
  axis->applyNiceNumbers();
}

size_t PointCount(TChartKind kind, const TStatistics& s) {
  switch (kind) {
  case TChartKind::Economy:
  case TChartKind::Price: {
    size_t count = 0;
    for (const TTankLines& tank : TankLines(s))
      count += kind == TChartKind::Economy ? tank.economy->size() : tank.prices->size();
    return count;
  }
  case TChartKind::Cost:
    return s.Empty() ? 0 : s.months.size();
  case TChartKind::Distance:
    return s.sameMeasures && s.fillUps > 0 ? s.months.size() : 0;
  case TChartKind::CostPerDistance:
    return size_t(std::count_if(s.years.begin(), s.years.end(), [](const TYearFigures& y) {
      return y.costPerDistance.has_value();
    }));
  }
  return 0;
}

} // namespace

QString ChartKindName(TChartKind kind) {
  // There is no default case, so a compiler can warn when a new kind is not handled here.
  switch (kind) {
  case TChartKind::Economy:
    return QStringLiteral("economy");
  case TChartKind::Price:
    return QStringLiteral("price");
  case TChartKind::Cost:
    return QStringLiteral("cost");
  case TChartKind::Distance:
    return QStringLiteral("distance");
  case TChartKind::CostPerDistance:
    return QStringLiteral("costperdistance");
  }
  return QString();
}

QString ChartKindCaption(TChartKind kind) {
  switch (kind) {
  case TChartKind::Economy:
    return QCoreApplication::translate("TChart", "Fuel Economy");
  case TChartKind::Price:
    return QCoreApplication::translate("TChart", "Fuel Price");
  case TChartKind::Cost:
    return QCoreApplication::translate("TChart", "Cost per Month");
  case TChartKind::Distance:
    return QCoreApplication::translate("TChart", "Distance per Month");
  case TChartKind::CostPerDistance:
    return QCoreApplication::translate("TChart", "Cost per Distance by Year");
  }
  return QString();
}

bool ChartKindForAllVehicles(TChartKind kind) {
  return kind == TChartKind::Cost;
}

std::unique_ptr<QChart> MakeChart(TChartKind kind, const TStatistics& s, QString* message) {
  if (s.allVehicles && !ChartKindForAllVehicles(kind)) {
    if (message)
      *message = QCoreApplication::translate(
          "TChart", "For all vehicles together only the cost per month is charted; "
                    "choose a vehicle for this chart.");
    return nullptr;
  }
  if (PointCount(kind, s) == 0) {
    if (message)
      *message =
          QCoreApplication::translate("TChart", "There is nothing to chart for this choice.");
    return nullptr;
  }
  const TUnits& u = s.units;
  auto chart = std::make_unique<QChart>();
  chart->setTitle(ChartKindCaption(kind));
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The axes' figures with the decimal mark of the locale, as every other figure of the window.
  chart->setLocalizeNumbers(true);
  const auto money = [u](double v) { return FormatMoney(v, u); };
  // The unit of a value axis follows its caption: "Cost ($)".
  const auto withUnit = [](const QString& caption, const QString& unit) {
    return QCoreApplication::translate("TChart", "%1 (%2)").arg(caption, unit);
  };

  switch (kind) {
  case TChartKind::Economy: {
    const std::vector<TTankLines> tanks = TankLines(s);
    QAbstractAxis* x = TimeAxis(
        *chart, tanks, [](const TTankLines& t) -> const auto& { return *t.economy; });
    TUnitAxes axes(*chart);
    for (size_t at = 0; at < tanks.size(); ++at) {
      const TTankLines& tank = tanks[at];
      if (tank.economy->empty())
        continue;
      const TUnits& tu = tank.units;
      const bool byMonth = tank.economy->size() > kPointsByDay;
      const std::vector<TEconomyPoint> shown =
          byMonth ? EconomyByMonth(*tank.economy, tu) : *tank.economy;
      // The axis is as tall as the plot: a long caption ("Miles Per Imperial Gallon") gives way
      // to the short name, so that it is never cut.
      QString title = EconomyCaption(tu);
      if (title.size() > 18)
        title = EconomyUnit(tu);
      if (LowerIsBetter(tu.economy))
        title +=
            QStringLiteral("<br>") + QCoreApplication::translate("TChart", "(lower is better)");
      QValueAxis* y = axes.Of(tu.economy, title);
      QList<QPointF> points, average;
      const std::vector<double> moving = MovingAverage(shown, tu);
      for (size_t i = 0; i < shown.size(); ++i) {
        const double at = DayToMsecs(shown[i].date);
        points << QPointF(at, shown[i].economy);
        average << QPointF(at, moving[i]);
        axes.Take(y, shown[i].economy);
      }
      const auto value = [tu](double v) {
        return FormatFixed(v) + QLatin1Char(' ') + EconomyUnit(tu);
      };
      const auto when = byMonth ? &MonthOfMsecs : &DateOfMsecs;
      // Two tanks' lines are told apart by the tank's name; their unit is the axis's title, which
      // an axis of one tank's own has in the tank's colour. A unit in the legend too would not
      // leave the four names the room of its one line.
      const QString economy =
          tank.name.isEmpty() ? QCoreApplication::translate("TChart", "Economy") : tank.name;
      const QString name = byMonth ? ByMonth(economy) : economy;
      QLineSeries* line = Line(*chart, name, points, x, y);
      TipOnHover(line, value, when);
      // A tank's average is told by its line's colour, dashed, beside the tank's entry: the
      // legend has the room of one line for four names.
      QLineSeries* moved =
          Line(*chart,
               tank.name.isEmpty() ? QCoreApplication::translate("TChart", "Moving Average")
                                   : QCoreApplication::translate("TChart", "Average"),
               average, x, y);
      TipOnHover(moved, value, when);
      if (!tank.name.isEmpty()) {
        // Each tank's average in its line's colour: four lines of as many colours would not say
        // which two belong together.
        ColourTankLine(line, at, false);
        ColourTankLine(moved, at, true);
        axes.OfTank(y, at);
      }
    }
    axes.ShowTanks();
    axes.Fit([](QValueAxis* y, double low, double high) {
      const double room = std::max((high - low) * 0.05, 0.5);
      y->setRange(std::max(0.0, low - room), high + room);
      y->applyNiceNumbers();
    });
    break;
  }
  case TChartKind::Price: {
    const std::vector<TTankLines> tanks = TankLines(s);
    QAbstractAxis* x = TimeAxis(
        *chart, tanks, [](const TTankLines& t) -> const auto& { return *t.prices; });
    TUnitAxes axes(*chart);
    for (size_t at = 0; at < tanks.size(); ++at) {
      const TTankLines& tank = tanks[at];
      if (tank.prices->empty())
        continue;
      const TUnits& tu = tank.units;
      const bool byMonth = tank.prices->size() > kPointsByDay;
      const QString perUnit =
          QCoreApplication::translate("TChart", "Price per %1").arg(VolumeUnitSingular(tu));
      QValueAxis* y = axes.Of(tu.volume, withUnit(perUnit, CurrencySymbol(u)));
      QList<QPointF> points;
      for (const TPricePoint& p : byMonth ? PricesByMonth(*tank.prices) : *tank.prices) {
        points << QPointF(DayToMsecs(p.date), p.price);
        axes.Take(y, p.price);
      }
      const QString name = tank.name.isEmpty()
                               ? perUnit
                               : QCoreApplication::translate("TChart", "%1 (%2 per %3)")
                                     .arg(tank.name, CurrencySymbol(tu), VolumeUnitSingular(tu));
      QLineSeries* line = Line(*chart, byMonth ? ByMonth(name) : name, points, x, y);
      TipOnHover(line, money, byMonth ? &MonthOfMsecs : &DateOfMsecs);
      if (!tank.name.isEmpty()) {
        ColourTankLine(line, at, false);
        axes.OfTank(y, at);
      }
    }
    axes.ShowTanks();
    axes.Fit([](QValueAxis* y, double, double high) { FitFromZero(y, high); });
    break;
  }
  case TChartKind::Cost:
  case TChartKind::Distance: {
    const bool cost = kind == TChartKind::Cost;
    QStringList categories;
    QAbstractAxis* x = MonthAxis(*chart, s.months, categories);
    QAbstractBarSeries* series = cost ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                      : static_cast<QAbstractBarSeries*>(new QBarSeries);
    double high = 0;
    if (cost) {
      auto* fuel = new QBarSet(QCoreApplication::translate("TChart", "Fuel"));
      std::vector<QBarSet*> items;
      for (const TServiceItemShare& item : s.serviceItems)
        items.push_back(new QBarSet(item.name));
      for (const TMonthFigures& m : s.months) {
        *fuel << m.fuelCost;
        for (size_t i = 0; i < items.size(); ++i)
          *items[i] << m.serviceByItem[i];
        high = std::max(high, m.fuelCost + m.serviceCost);
      }
      series->append(fuel);
      for (QBarSet* item : items)
        series->append(item);
    } else {
      auto* distance = new QBarSet(QCoreApplication::translate("TChart", "Distance"));
      for (const TMonthFigures& m : s.months) {
        *distance << m.distance;
        high = std::max(high, m.distance);
      }
      series->append(distance);
    }
    QValueAxis* y = ValueAxis(
        *chart,
        cost ? withUnit(QCoreApplication::translate("TChart", "Cost"), CurrencySymbol(u))
             : withUnit(QCoreApplication::translate("TChart", "Distance"), DistanceUnitShort(u)));
    y->setLabelFormat(QStringLiteral("%.0f"));
    const auto distanceText = [u](double v) {
      return FormatFixed(v) + QLatin1Char(' ') + DistanceUnitShort(u);
    };
    for (QBarSet* set : series->barSets())
      TipOnHover(set, categories, cost ? std::function<QString(double)>(money) : distanceText);
    series->setBarWidth(0.8);
    AttachBars(*chart, series, x, y);
    FitFromZero(y, high);
    chart->legend()->setVisible(cost);
    break;
  }
  case TChartKind::CostPerDistance: {
    const QString name =
        QCoreApplication::translate("TChart", "Cost per %1").arg(DistanceUnitSingular(u));
    auto* set = new QBarSet(name);
    QStringList categories;
    double high = 0;
    for (const TYearFigures& year : s.years) {
      if (!year.costPerDistance)
        continue;
      categories << QString::number(year.year);
      *set << *year.costPerDistance;
      high = std::max(high, *year.costPerDistance);
    }
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    chart->addAxis(x, Qt::AlignBottom);
    QValueAxis* y = ValueAxis(*chart, withUnit(name, CurrencySymbol(u)));
    auto* series = new QBarSeries;
    series->append(set);
    TipOnHover(set, categories, money);
    AttachBars(*chart, series, x, y);
    FitFromZero(y, high);
    chart->legend()->setVisible(false);
    break;
  }
  }
  return chart;
}

// The chart must not be on show elsewhere: adding it to this scene takes it out of any other. Its
// geometry stays changed afterwards.
void PaintChart(QChart& chart, QPainter& painter, const QRectF& target) {
  // The chart is laid out at the picture size of the window's charts and scaled into the target,
  // so that its texts keep their size to the whole on paper as on screen.
  const QSizeF logical = kChartPictureSize;
  QGraphicsScene scene;
  scene.addItem(&chart);
  chart.setGeometry(QRectF(QPointF(0, 0), logical));
  // Layout normally waits for the event loop. It is forced here, and the requests already posted
  // are delivered next, so that the chart is not drawn with its old positions.
  if (chart.layout())
    chart.layout()->activate();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  scene.render(&painter, target, QRectF(QPointF(0, 0), logical), Qt::KeepAspectRatio);
  painter.restore();
  // A scene deletes the items it still holds, and the chart belongs to the caller, so it has to be
  // taken out before the scene ends.
  scene.removeItem(&chart);
}

namespace {

[[noreturn]] void CannotWrite(const QString& what, const QString& fileName, const QString& why) {
  throw ERovanta(QCoreApplication::translate("TChart", "Cannot write the %1 \"%2\": %3")
                     .arg(what, QDir::toNativeSeparators(fileName), why));
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an existing file as it was.
void WriteWhole(const QString& what, const QString& fileName, const QByteArray& bytes) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    CannotWrite(what, fileName, file.errorString());
}

} // namespace

void SaveChartPng(QChart& chart, const QString& fileName, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintChart(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG"))
    CannotWrite(QCoreApplication::translate("TChart", "picture"), fileName,
                QCoreApplication::translate("TChart", "the picture was not made"));
  WriteWhole(QCoreApplication::translate("TChart", "picture"), fileName, bytes);
}

void SaveChartSvg(QChart& chart, const QString& fileName, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(chart.title());
  {
    QPainter painter(&svg);
    PaintChart(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  WriteWhole(QCoreApplication::translate("TChart", "drawing"), fileName, bytes);
}

// ---------- the printout ----------

TChartReport::TChartReport(const TStatistics& s, TChartKind k, const QString& v)
    : statistics(s), kind(k), vehicleText(v), printedOn(TodayDayNumber()) {}

QString TChartReport::Title() const {
  return ChartKindCaption(kind);
}

QString TChartReport::Subtitle() const {
  return QCoreApplication::translate("TChart", "For: %1").arg(vehicleText);
}

QString TChartReport::PrintedOnText() const {
  return FormatShortDate(printedOn);
}

// Sets paperSize and chartBox for Overlay, then prints the figures and the year table below the
// free space.
void TChartReport::Print(TBaseReport& r) {
  const double left = r.MarginLeft(), right = r.PaperWidth() - r.MarginRight();
  const double width = right - left;
  paperSize = QSizeF(r.PaperWidth(), r.PaperHeight());
  // The height is 0.6 of the width: 7.5 inches between the margins give a box 4.5 inches high.
  chartBox = QRectF(left, r.LineTop(), width, width * 0.6);
  // Moves down line by line until the box is passed, so no text lands where the chart will be
  // painted.
  while (r.LineTop() < chartBox.bottom())
    r.NextLine();
  r.NextLine();

  const auto lines = StatisticsLines(statistics);
  for (const auto& [label, value] : lines) {
    if (r.RemainingLines() < 2)
      r.NextPage();
    r.PrintLeftAt(label, left + 1.0);
    r.PrintLeftAt(value, left + 3.0);
    r.NextLine();
  }
  r.NextLine();
  // Asks for four lines, so that the table's heading is not left alone at the foot of a page.
  if (r.RemainingLines() < 4)
    r.NextPage();

  const std::vector<QStringList> table = YearTable(statistics);
  // The first row is the heading and sets the number of columns, so the table must have at least
  // that row.
  const double column = width / table.front().size();
  const auto stops = [&](int lines) {
    r.ClearTabStops();
    for (qsizetype c = 0; c < table.front().size(); ++c)
      r.SetTabStop(left + c * column, c == 0 ? pjCenter : pjRight, column, 5, lines, 0);
  };
  for (size_t row = 0; row < table.size(); ++row) {
    if (r.RemainingLines() < 2)
      r.NextPage();
    // Rows below the heading draw no top line, as the bottom line of the row above is already
    // there.
    stops(row == 0 ? blAll : blLeft | blRight | blBottom);
    for (const QString& cell : table[row])
      r.PrintInTab(cell);
    r.NextLine();
  }
  r.ClearTabStops();
}

// Call this after Print, because box and paper size are copied at this moment. The chart is only
// borrowed and must live until the last page is painted.
TPageOverlay TChartReport::Overlay(QChart* chart, const QString& message) const {
  const QRectF box = chartBox;
  const QSizeF paper = paperSize;
  return [box, paper, chart, message](QPainter& painter, int page, const QRectF& target) {
    // The box is on the first page only. An empty paper size means nothing has been measured, and
    // the scale would divide by zero.
    if (page != 0 || paper.isEmpty())
      return;
    // Inches to the device as the page's items were drawn: one scale, from the top left.
    const double scale = std::min(target.width() / paper.width(), target.height() / paper.height());
    // Letter paper on 816 x 1056 pixels gives a scale of 96, so a box 0.5 inches from the left
    // starts at pixel 48.
    const QRectF at(target.left() + box.left() * scale, target.top() + box.top() * scale,
                    box.width() * scale, box.height() * scale);
    if (chart) {
      PaintChart(*chart, painter, at);
      return;
    }
    painter.save();
    QFont font = ReportFont(QStringLiteral("Arial"), 1200).font;
    // 12 points are 12/72 inch, which at a scale of 96 is 16 pixels. The minimum of 1 is for very
    // small targets, as Qt does not accept a pixel size of 0.
    font.setPixelSize(std::max(1, int(std::lround(12.0 / 72.0 * scale))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(at, Qt::AlignCenter | Qt::TextWordWrap, message);
    painter.restore();
  };
}

void WriteChartPdf(const TStatistics& statistics, TChartKind kind, const QString& vehicleText,
                   const QString& fileName, QSizeF paper) {
  TChartReport report(statistics, kind, vehicleText);
  TReportSetup setup;
  setup.paper = paper;
  TBaseReport run(setup);
  QString message;
  // A null chart is not an error here: the page is still written, with the message in the box.
  std::unique_ptr<QChart> chart = MakeChart(kind, statistics, &message);
  // Overlay is called inside the callback because the box is known only once the pages have been
  // laid out.
  run.Run(report, [&](const TReportDocument& pages) {
    TPdfFiler::Write(pages, fileName, report.Overlay(chart.get(), message));
  });
}

void PrintChart(const TStatistics& statistics, TChartKind kind, const QString& vehicleText,
                QPrinter& printer) {
  TChartReport report(statistics, kind, vehicleText);
  TReportSetup setup;
  // The report is laid out for the printer's own paper, so this is set before the run is
  // constructed from the setup.
  setup.paper = PrinterPaperSize(printer);
  TBaseReport run(setup);
  QString message;
  std::unique_ptr<QChart> chart = MakeChart(kind, statistics, &message);
  run.Run(report, [&](const TReportDocument& pages) {
    TFilePrinter::Print(pages, printer, report.Overlay(chart.get(), message));
  });
}
