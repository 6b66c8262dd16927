#include "widgets/TLabelCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>

namespace {
// The combo's model holds the recent section (rows tagged kRecent, each knowing the list position
// it repeats), a separator when that section is not empty, and then the list (rows tagged kList).
constexpr int kIdRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kListIndexRole = Qt::UserRole + 2;
constexpr int kList = 1;
constexpr int kRecent = 2;
} // namespace

TLabelCombo::TLabelCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Typed texts never become entries by themselves: new labels go through the window's question.
  setInsertPolicy(QComboBox::NoInsert);

  // Type-ahead searches the list only, so a recent entry never shadows its own list entry.
  listOnly = new QSortFilterProxyModel(this);
  listOnly->setSourceModel(model());
  listOnly->setFilterRole(kKindRole);
  listOnly->setFilterRegularExpression(QRegularExpression(QStringLiteral("^1$")));
  typeAhead = new QCompleter(listOnly, this);
  typeAhead->setCaseSensitivity(Qt::CaseInsensitive);
  typeAhead->setCompletionMode(QCompleter::InlineCompletion);
  setCompleter(typeAhead);

  connect(this, &QComboBox::activated, this, &TLabelCombo::OnActivated);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit changed(); });
}

int TLabelCombo::ListBase() const {
  return recentCount > 0 ? recentCount + 1 : 0;
}

int TLabelCombo::ListRowOf(int modelRow) const {
  if (modelRow < 0 || modelRow >= count())
    return -1;
  if (modelRow >= ListBase())
    return modelRow - ListBase();
  if (modelRow < recentCount)
    return itemData(modelRow, kListIndexRole).toInt();
  return -1; // the separator
}

void TLabelCombo::Clear() {
  {
    const QSignalBlocker blocker(this);
    clear();
  }
  recentCount = 0;
  lineEdit()->clear();
}

void TLabelCombo::AddItem(const QString& text, int id) {
  const int before = currentIndex();
  const QString shown = lineEdit()->text();
  {
    const QSignalBlocker blocker(this);
    addItem(text, id);
    setItemData(count() - 1, kList, kKindRole);
  }
  // The first item added to an empty combo would become current; an added entry selects nothing.
  if (currentIndex() != before)
    SetRawIndexKeepingText(before);
  if (lineEdit()->text() != shown)
    lineEdit()->setText(shown);
}

void TLabelCombo::RemoveId(int id) {
  const int listIndex = IndexOfId(id);
  if (listIndex < 0)
    return;
  const QString shown = lineEdit()->text();
  {
    const QSignalBlocker blocker(this);
    // The recent entries name list positions: the one removed goes, the ones after it move up.
    for (int r = recentCount - 1; r >= 0; --r) {
      const int repeats = itemData(r, kListIndexRole).toInt();
      if (repeats == listIndex) {
        removeItem(r);
        --recentCount;
      } else if (repeats > listIndex) {
        setItemData(r, repeats - 1, kListIndexRole);
      }
    }
    if (recentCount == 0 && count() > 0 && itemData(0, kKindRole).toInt() != kList)
      removeItem(0); // the separator of a recent section now empty
    removeItem(ListBase() + listIndex);
  }
  if (lineEdit()->text() != shown)
    lineEdit()->setText(shown);
}

int TLabelCombo::Count() const {
  return count() - ListBase();
}

QString TLabelCombo::ItemText(int index) const {
  return (index >= 0 && index < Count()) ? itemText(ListBase() + index) : QString();
}

int TLabelCombo::ItemId(int index) const {
  return (index >= 0 && index < Count()) ? itemData(ListBase() + index, kIdRole).toInt() : -1;
}

int TLabelCombo::IndexOfText(const QString& text) const {
  for (int i = 0; i < Count(); ++i)
    if (ItemText(i).compare(text, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

int TLabelCombo::IndexOfId(int id) const {
  for (int i = 0; i < Count(); ++i)
    if (ItemId(i) == id)
      return i;
  return -1;
}

int TLabelCombo::SelectedIndex() const {
  const int listIndex = ListRowOf(currentIndex());
  if (listIndex < 0)
    return -1;
  // Qt keeps its current item while the user types something else; that is no selection.
  return lineEdit()->text() == ItemText(listIndex) ? listIndex : -1;
}

void TLabelCombo::SetSelectedIndex(int index) {
  const QSignalBlocker blocker(this);
  if (index < 0 || index >= Count()) {
    setCurrentIndex(-1);
    lineEdit()->clear();
    return;
  }
  setCurrentIndex(ListBase() + index);
  if (lineEdit()->text() != ItemText(index))
    lineEdit()->setText(ItemText(index));
}

void TLabelCombo::SetText(const QString& text) {
  lineEdit()->setText(text);
}

QList<int> TLabelCombo::RecentIndexes() const {
  QList<int> result;
  for (int r = 0; r < recentCount; ++r)
    result.push_back(itemData(r, kListIndexRole).toInt());
  return result;
}

void TLabelCombo::OnActivated(int modelRow) {
  const int listIndex = ListRowOf(modelRow);
  if (listIndex < 0)
    return;
  // A pick from the recent section selects the entry of the list it stands for.
  if (modelRow != ListBase() + listIndex) {
    const QSignalBlocker blocker(this);
    setCurrentIndex(ListBase() + listIndex);
  }
  NoteRecent(listIndex);
  emit changed();
}

void TLabelCombo::NoteRecent(int listIndex) {
  if (listIndex < 0 || listIndex >= Count())
    return;
  const QSignalBlocker blocker(this);
  const QString shown = lineEdit()->text();
  for (int r = 0; r < recentCount; ++r) {
    if (itemData(r, kListIndexRole).toInt() == listIndex) {
      if (r == 0)
        return;
      removeItem(r);
      --recentCount;
      break;
    }
  }
  const QString text = ItemText(listIndex);
  const int id = ItemId(listIndex);
  insertItem(0, text, id);
  setItemData(0, kRecent, kKindRole);
  setItemData(0, listIndex, kListIndexRole);
  if (recentCount == 0)
    insertSeparator(1);
  ++recentCount;
  if (recentCount > kMaxRecent) {
    removeItem(recentCount - 1);
    --recentCount;
  }
  if (lineEdit()->text() != shown)
    lineEdit()->setText(shown);
}

void TLabelCombo::SetRawIndexKeepingText(int modelRow) {
  const QString text = lineEdit()->text();
  const int cursor = lineEdit()->cursorPosition();
  {
    const QSignalBlocker blocker(this);
    setCurrentIndex(modelRow);
  }
  if (lineEdit()->text() != text) {
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(cursor);
  }
}

void TLabelCombo::ResolveTypedText() {
  const QString text = lineEdit()->text();
  if (SelectedIndex() >= 0)
    return;
  const int listIndex = text.isEmpty() ? -1 : IndexOfText(text);
  if (listIndex < 0) {
    if (currentIndex() != -1)
      SetRawIndexKeepingText(-1);
    return;
  }
  SetSelectedIndex(listIndex);
  NoteRecent(listIndex);
}

void TLabelCombo::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // Opening our own drop-down or switching to another application is not leaving the combo; nor
  // is the drop-down's list taking the focus once it is open.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
    return;
  if (const QWidget* next = QApplication::focusWidget();
      next && view() && (next == view() || view()->isAncestorOf(next)))
    return;
  ResolveTypedText();
  emit exited();
}
