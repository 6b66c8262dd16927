// The reminder list: every reminder of every vehicle, in the order they were created, with New,
// Edit and Delete. Shown in the main window's container; it loads the reminders once when it is
// made, again after New and Delete, and patches the one row an Edit changed.
#pragma once

#include "core/IMainHost.h"
#include "core/auTypes.h"

#include <QWidget>
#include <vector>

class QPushButton;
class TTabListBox;
class TTitleStrip;

class TfmReminders : public QWidget, public IChildWindow {
  Q_OBJECT

public:
  // Loads every reminder and selects the first.
  explicit TfmReminders(QWidget* parent = nullptr);
  ~TfmReminders() override;

  // Nothing is ever left unsaved here: the dialog saves or cancels before it goes.
  bool CanClose() override { return true; }

  // Reads every reminder in InternalID order into the list and selects the first row.
  void LoadReminders();
  // Edit and Delete are enabled exactly while a row is selected.
  void UpdateButtons();

  // The reminders listed, in list order.
  const std::vector<TReminderRecord>& Reminders() const { return reminders; }

  TTitleStrip* pnlCaption = nullptr;
  TTabListBox* lbList = nullptr;
  QPushButton* btnNew = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* btnClose = nullptr;

public slots:
  void lbListClick();
  void btnNewClick();
  void btnEditClick();
  void btnDeleteClick();
  void BitBtn1Click();
  void btnCloseClick();

private:
  void BuildControls();
  int SelectedIndex() const;

  std::vector<TReminderRecord> reminders;
};
