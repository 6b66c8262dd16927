// The "Reminder Done" dialog of a reminder that repeats (MarkReminderDone in auMarkDone.h shows
// it): the day it was done (today) and the vehicle's reading then (its latest), for the person to
// correct, and the next date and reading they give.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class TDateField;
class TNumericField;

class TdlgDoneReminder : public QDialog {
  Q_OBJECT

public:
  // The day field starts at today and the reading at latestReading; each is enabled only when the
  // reminder repeats that way.
  TdlgDoneReminder(const TReminderRecord& reminder, const TUnits& units, int64_t latestReading,
                   QWidget* parent = nullptr);
  ~TdlgDoneReminder() override;

  // The reminder moved on from the day and the reading in the fields. Raises the user's message
  // when they cannot be read or give no date or reading to store.
  TReminderRecord MovedOnReminder() const;

  QLabel* lblReminder = nullptr;
  QLabel* lblDoneDate = nullptr;
  TDateField* oDateDone = nullptr;
  QLabel* lblReading = nullptr;
  TNumericField* onumReading = nullptr;
  QLabel* lblNext = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnUndo = nullptr;

public slots:
  void btnSaveClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ShowNext();

  TReminderRecord reminder;
  TUnits units;
};
