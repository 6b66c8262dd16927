// A drop-down combo in which the user may also type. Each entry of its list is a text with an
// integer id attached (a label's or a vehicle's InternalID). Above the list the drop-down shows up
// to three recently chosen entries in a section of their own; every position this class takes or
// returns counts the list only, never that section.
//
// An entry is selected while the combo shows it; typing a different text leaves no entry selected.
// Leaving the combo with a text that equals an entry, letter case ignored, selects that entry.
// Windows use the methods below, not QComboBox's own index or item functions, which see the
// recent section too.
#pragma once

#include <QComboBox>

class QCompleter;
class QSortFilterProxyModel;

class TLabelCombo : public QComboBox {
  Q_OBJECT

public:
  static constexpr int kMaxRecent = 3;

  explicit TLabelCombo(QWidget* parent = nullptr);

  // Empties the list, the recent section and the text.
  void Clear();
  void AddItem(const QString& text, int id);
  // Takes the entry with the id out of the list and the recent section (a label deleted again).
  // The text shown stays as it is.
  void RemoveId(int id);
  int Count() const; // entries of the list
  QString ItemText(int index) const;
  int ItemId(int index) const; // -1 when out of range
  // The first entry whose whole text equals text, letter case ignored; -1 when none.
  int IndexOfText(const QString& text) const;
  int IndexOfId(int id) const;
  // The selected entry of the list, -1 when none.
  int SelectedIndex() const;
  // -1 removes the selection and empties the text. Does not count as a recent choice.
  void SetSelectedIndex(int index);
  QString Text() const { return currentText(); }
  void SetText(const QString& text);

  // The recent section, most recent first (list positions).
  QList<int> RecentIndexes() const;

signals:
  // The user typed or picked an entry.
  void changed();
  // The user left the combo (focus moved elsewhere), after an equal text was resolved to its entry.
  void exited();

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  int ListBase() const; // model row of the first list entry
  int ListRowOf(int modelRow) const;
  void OnActivated(int modelRow);
  void NoteRecent(int listIndex);
  void ResolveTypedText();
  void SetRawIndexKeepingText(int modelRow);

  QSortFilterProxyModel* listOnly = nullptr;
  QCompleter* typeAhead = nullptr;
  int recentCount = 0;
};
