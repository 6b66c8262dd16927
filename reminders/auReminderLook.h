// The look the reminder windows share with the program's other windows: the pale face colour,
// bold captions above the fields and the fixed-size buttons with their pictures; and what the
// reminder lists share (the due reminders window, the reminder list, the done dialog): the rows'
// texts and columns, and the vehicle's latest reading they are measured against.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"

#include <QFont>
#include <QStyle>
#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;
class TTabListBox;
class TfmTables;

// Paints the window's background in the program's face colour.
void PaintWindowFace(QWidget* window);
// A bold caption above a field; it hands the focus to its buddy on its accelerator.
QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, QWidget* buddy);
// A 75 by 25 button with a standard picture.
QPushButton* MakePictureButton(QWidget* parent, const char* name, const QString& caption,
                               QStyle::StandardPixmap picture);

// The text of a reminder's row, in the due window and in the reminder list: vehicle name, date
// ("mm/dd/yyyy", empty for no date), mileage and reminder text, separated by tabs.
QString ReminderRowText(const TReminderRecord& reminder);
// The same with a mark in parentheses before the reminder text ("(coming in 5 days) oil change")
// and a note in parentheses after it ("oil change (every 6 months)") when they are not empty, and
// the reading followed by a blank and the unit given ("50000 km") when that is not empty. A vehicle
// given names the vehicle instead of the name stored with the reminder.
QString ReminderRowText(const TReminderRecord& reminder, const QString& mark,
                        const QString& readingUnit, const QString& note = QString(),
                        const QString& vehicle = QString());
// The reminder list columns: tab stops in quarters of the list font's average character width; the
// last is where the reminder text starts.
inline constexpr int kReminderTabStops[] = {140, 210, 270};
// Gives a list box the reminder columns: header, tab stops and row height. A column wider than its
// tab stops allow pushes the columns after it to the right, in the rows and the header alike.
void PrepareReminderList(TTabListBox* list);

// What a row of a reminder list knows of its reminder besides the record: its vehicle's units, the
// mark before its text and the note after it, and the vehicle's name (empty: the name stored with
// the reminder is shown).
struct TReminderRowLook {
  TUnits units;
  QString mark;
  QString note;
  QString vehicle;
};
// Captions the reading column after the vehicles of the rows: all in miles (or no rows) "Mileage",
// all in kilometres "Odometer (km)", readings written bare; of both, "Odometer", and the answer is
// true: each reading is then written with its own short unit. The first column is captioned as
// given.
bool SetReadingColumn(TTabListBox* list, const std::vector<TReminderRowLook>& rows,
                      const QString& vehicleCaption = QStringLiteral("Model"));
// The row text of reminder row of a list whose rows look as given.
QString ReminderListRowText(const std::vector<TReminderRecord>& reminders,
                            const std::vector<TReminderRowLook>& rows, bool readingsWithUnit,
                            int row);

// Holds a reminder list box while its copies are collected afresh: copies and rows are emptied at
// once, and on every exit, errors included, the list shows what was collected with the first row
// selected.
class TReminderListRefill {
public:
  TReminderListRefill(TTabListBox* list, std::vector<TReminderRecord>& copies);
  ~TReminderListRefill();
  TReminderListRefill(const TReminderListRefill&) = delete;
  TReminderListRefill& operator=(const TReminderListRefill&) = delete;

private:
  TTabListBox* list;
  std::vector<TReminderRecord>& copies;
};

// A reading rounded to the nearest whole number, a half to the even neighbour (49,999.5 gives
// 50,000, 49,998.5 gives 49,998). What is no number gives 0; beyond any odometer is held at the
// 64-bit limits.
int64_t RoundOdometer(double reading);

// The vehicle's latest odometer reading as a whole number: the highest ThisOdom among the fuel
// purchases of its latest purchase date (not the highest overall); 0 when it has none. Leaves that
// purchase in FuelRec and the fuel table on InternalID without a range.
int64_t LatestOdometer(TfmTables& tables, int32_t vehicleId);
