// What every record window shares: the caption strip, the block of entry controls for one record,
// the vehicle list with its "View By" selector, an optional list of the picked vehicle's records,
// and the button column (New, Save, Undo, Delete, Help, Close).
//
// A window is editing exactly while its Undo button is enabled. Any change of an entry control
// enters that state, which locks the main window's commands, the lists, their selectors and Close;
// only Save (after a successful store) and Undo leave it. The window may close only while browsing.
//
// A window derived from this one builds its entry controls with AddEntry, calls EntryBlockDone
// at the end of its constructor, and fills in the hooks below. It keeps its own fields, checks and
// record list; the flow of New, Save, Undo, Delete and the state changes stay here.
#pragma once

#include "core/IMainHost.h"
#include "core/auLabelList.h"
#include "core/auTypes.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TButtonColumn;
class TLabelCombo;
class TReportListView;
class TTitleStrip;
class TViewSelector;

class TfmRecordWindow : public QWidget, public IChildWindow {
  Q_OBJECT

public:
  // The vehicle list's fields (column ids).
  enum TVehicleField { rvfLabel = 0, rvfModel = 1, rvfYear = 2, rvfMake = 3 };

  struct TOptions {
    QString objectName;       // "fmFuel"
    QString caption;          // the caption strip's text
    int helpContext = 0;      // of the Help button
    bool newAndDelete = true; // false: Save, Undo, Help and Close only
    // The vehicle list's hint, and its selector's object name and hint.
    QString vehicleListHint;
    QString vehicleSelectorName = QStringLiteral("cbView");
    QString vehicleSelectorHint;
    // false: the vehicle list's selector stays enabled while editing.
    bool vehicleSelectorLocks = true;
    // true: "View By" and "Vehicles" stand at the left of selector and list, not above them.
    bool listCaptionsAtLeft = false;
  };

  explicit TfmRecordWindow(const TOptions& options, QWidget* parent = nullptr);
  ~TfmRecordWindow() override;

  // Makes the buffer ready (PrepareBuffer), shows it in the entry controls (FillEntry), enables or
  // disables the entry block, moves the focus to the entry focus control when enabled, and ends
  // with SetEditState(false), also after an error. Windows that take no argument ignore edit.
  virtual void ShowEntry(bool edit = false);
  // Buttons, lists, selectors, Close and the main window's commands for the state.
  void SetEditState(bool editing);
  bool Editing() const;
  // Blanks every entry control (no date, no selection, empty texts, zeros).
  virtual void ClearEntry();
  bool CanClose() override;
  // Opening: the vehicle worked on last (or the first one listed) becomes the vehicle list's
  // current row as a click makes it, and the list takes the focus; without a vehicle the first
  // enabled control does.
  bool TakeOpeningFocus() override;

  bool IsNewRecord() const { return isNewRecord; }
  // The vehicle whose row is current in the vehicle list; nullptr when none is.
  TVehicleRecord* CurrentVehicle() const;
  // Its InternalID, -1 when no row is current.
  int32_t CurrentVehicleID() const;
  // The entry controls in tab order.
  const std::vector<QWidget*>& EntryControls() const { return entryControls; }

  TTitleStrip* pnlCaption = nullptr;
  TReportListView* rvAutos = nullptr;
  TViewSelector* cbVehicleView = nullptr; // named by TOptions::vehicleSelectorName
  TReportListView* rvRecords = nullptr;   // the record list, when the window has one
  TViewSelector* cbRecordView = nullptr;
  QPushButton* btnNew = nullptr; // nullptr without New and Delete
  QPushButton* btnSave = nullptr;
  QPushButton* btnUndo = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnClose = nullptr;

public slots:
  // Each raises ERovanta with the user's message when it cannot go on.
  virtual void btnNewClick();
  virtual void btnSaveClick();
  virtual void btnUndoClick();
  virtual void btnDeleteClick() {}
  void btnHelpClick();
  void btnCloseClick();
  // A click (or keyboard move) in the vehicle list / the record list.
  virtual void rvAutosClick() {}
  virtual void rvRecordsClick() {}

protected:
  // ---- hooks ----
  // Loads or clears the buffer for ShowEntry; answers whether the entry block is to be enabled.
  virtual bool PrepareBuffer(bool edit) = 0;
  // The buffer into the entry controls.
  virtual void FillEntry() = 0;
  // The entry controls into the buffer.
  virtual void CollectEntry() = 0;
  // CollectEntry, the checks, SaveRecord and the record list's update.
  virtual void StoreEntry() = 0;
  // The control that gets the focus when a record is shown for change; nullptr: none.
  virtual QWidget* EntryFocus() const;
  // New is enabled while browsing when this answers true (default: always).
  virtual bool NewAllowed() const { return true; }
  // Delete is enabled while browsing when this answers true (default: a row of the record list is
  // current, or of the vehicle list when there is no record list).
  virtual bool DeleteAllowed() const;

  // ---- building ----
  // Puts a control into the entry block with its caption above it, on a grid of caption/control
  // cells: row and column count cells, spans too. Sets the object name, hint and help context,
  // connects its changes to the editing state, and lets Enter move on from it. Answers the caption.
  QLabel* AddEntry(QWidget* control, const char* name, const QString& caption, const QString& hint,
                   int helpContext, int row, int column, int rowSpan = 1, int columnSpan = 1);
  // A label combo entry: filled with the labels of the kind; leaving it offers a typed text as a
  // new label (not while the window itself fills or switches the controls, nor when the user
  // leaves through Undo or Close). A label made so belongs to the record edited: Undo deletes it
  // again unless something stored uses it.
  QLabel* AddLabelEntry(TLabelCombo* combo, TLabelKind kind, const char* name,
                        const QString& caption, const QString& hint, int helpContext, int row,
                        int column, int columnSpan = 1);
  QGridLayout* EntryGrid() const { return entryGrid; }
  // The list of the picked vehicle's records with its caption and "View By" selector, right of
  // the vehicle list. Fields and views are the window's to add.
  TReportListView* CreateRecordList(const char* name, const QString& caption, const QString& hint,
                                    int helpContext, const char* selectorName,
                                    const QString& selectorHint, int selectorHelpContext);
  // Ends the building: tab order (entry block, buttons, lists), browsing state without a word to
  // the main window (which sets its commands itself when it shows the window).
  void EntryBlockDone();
  void SetButtonHint(QPushButton* button, const QString& hint, int helpContext);

  // ---- for the hooks ----
  void SetNewRecord(bool value) { isNewRecord = value; }
  // The labels made for the record edited: kept once it is saved; given up with it, they are
  // deleted where unused and taken out of the window's label combos (answers the ids deleted).
  TNewLabels& NewLabels() { return newLabels; }
  void KeepNewLabels() { newLabels.Keep(); }
  virtual std::vector<int32_t> DropNewLabels();
  void EnableEntryBlock(bool enable);
  // True while the window itself fills or switches the entry controls: their changes then are no
  // user's change.
  bool Filling() const { return filling > 0; }
  // Refills the vehicle list from the cached vehicles (after they were reloaded).
  void RefillVehicleList();
  // The record list's click handler is held for the length of a scope.
  class TRecordClickHold {
  public:
    explicit TRecordClickHold(TfmRecordWindow& w) : window(w) { ++window.recordClickHeld; }
    ~TRecordClickHold() { --window.recordClickHeld; }
    TRecordClickHold(const TRecordClickHold&) = delete;
    TRecordClickHold& operator=(const TRecordClickHold&) = delete;

  private:
    TfmRecordWindow& window;
  };

private:
  void BuildFrame();
  void BuildVehicleList();
  void EntryChanged();
  void FollowCurrentRows();
  std::vector<QWidget*> SwitchedControls() const;

  TOptions options;
  QWidget* pnlEntry = nullptr;
  QGridLayout* entryGrid = nullptr;
  TButtonColumn* pnlButtons = nullptr;
  QWidget* pnlLists = nullptr;
  std::vector<QWidget*> entryControls;
  std::vector<TLabelCombo*> labelCombos;
  TNewLabels newLabels;
  bool isNewRecord = false;
  int filling = 0;
  int recordClickHeld = 0;
};

// The look shared by the record windows.
namespace recordLook {
// Bold 13-pixel caption font of the entry controls.
QFont CaptionFont(const QFont& base);
} // namespace recordLook
