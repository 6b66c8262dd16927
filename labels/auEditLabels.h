// The label editor: renames and deletes the labels of one kind. Shown in the main window's
// container; every "Labels" command opens a new one. New labels come from the pick-list combos,
// never from here, and a label may go only while no saved record refers to it.
#pragma once

#include "core/IMainHost.h"
#include "core/auTypes.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class TTabListBox;
class TTitleStrip;

class TfmEditLabels : public QWidget, public IChildWindow {
  Q_OBJECT

public:
  explicit TfmEditLabels(QWidget* parent = nullptr);
  ~TfmEditLabels() override;

  // Loads the labels of a kind, sorted by text ignoring case, and selects the first. Any value
  // that is no kind a person picks (IsLabelKind) means kind 0 (models).
  void SetLabelKind(int kind);
  TLabelKind LabelKind() const { return kind; }
  // Puts the selected label into the edit field (or clears the buffers when there is none) and
  // leaves the editing state.
  void ShowSelectedLabel();

  // Editing exactly while Undo is enabled.
  bool Editing() const;
  // The window may close only while not editing.
  bool CanClose() override;
  // Rebuilds the label cache so that renamed and deleted labels reach the pick lists opened later.
  void FormClose() override;

  // The labels shown, in list order.
  const std::vector<TLabelRecord>& Labels() const { return labels; }

  TTitleStrip* pnlCaption = nullptr;
  QLabel* lblLabel = nullptr;
  QLineEdit* osmpEdit = nullptr;
  TTabListBox* lbLabelList = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnUndo = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnClose = nullptr;

public slots:
  // Each raises ERovanta with the user's message when it cannot go on.
  void btnSaveClick();
  void btnUndoClick();
  void btnDeleteClick();
  void btnHelpClick();
  void btnCloseClick();

private:
  void BuildControls();
  void SetEditState(bool editing);
  void OnEditChanged();
  void OnListClicked(int row);
  int SelectedIndex() const;
  // A rename to the text of another label of the kind: asked first, then every record that uses
  // the selected label uses that one, and the selected label goes. Takes a copy: the list it
  // comes from is loaded again on the way.
  void MergeInto(TLabelRecord into);

  TLabelKind kind = lkModel;
  std::vector<TLabelRecord> labels;
  bool editing = false;
  bool filling = false; // osmpEdit is being filled by the program, not typed into
};
