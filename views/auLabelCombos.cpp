#include "views/auLabelCombos.h"

#include "core/auLabelList.h"
#include "core/auTools.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/TLabelCombo.h"
#include "widgets/dialogService.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>

namespace {

// The id a plain combo (one that is no TLabelCombo) carries with each item.
constexpr int kPlainIdRole = Qt::UserRole;

} // namespace

void FillLabelCombo(TLabelKind kind, TLabelCombo* combo) {
  combo->Clear();
  for (const TLabelRecord& label : LabelList)
    if (label.Kind == kind)
      combo->AddItem(label.Label.ToQString(), label.InternalID);
}

void FillLabelCombo(TLabelKind kind, QComboBox* combo) {
  if (auto* labelCombo = qobject_cast<TLabelCombo*>(combo)) {
    FillLabelCombo(kind, labelCombo);
    return;
  }
  combo->clear();
  for (const TLabelRecord& label : LabelList)
    if (label.Kind == kind)
      combo->addItem(label.Label.ToQString(), label.InternalID);
}

int32_t CheckNewLabel(TLabelCombo* combo, TLabelKind kind) {
  const QString text = combo->Text();
  if (text.isEmpty() || combo->IndexOfText(text) >= 0)
    return -1;
  // The focus has already moved on (Tab, Enter or click) when the combo is left; after the
  // question it goes there again, as a Tab takes it, so that what the user types next replaces the
  // field's text. The question runs a local event loop: either may be gone when it returns.
  TAtExit focusOn([guard = QPointer<TLabelCombo>(combo),
                   next = QPointer<QWidget>(QApplication::focusWidget())] {
    if (next && next != guard && next->isVisible() && next->isEnabled())
      TEnterNavigator::FocusAsByTab(next);
    else if (guard)
      guard->setFocus(Qt::OtherFocusReason);
  });
  return ConfirmNewLabel(combo, kind);
}

int32_t ConfirmNewLabel(TLabelCombo* combo, TLabelKind kind) {
  const QString typed = combo->Text();
  if (typed.isEmpty())
    return -1;
  QPointer<TLabelCombo> guard(combo);
  if (!Dialogs().Confirm(QCoreApplication::translate("TLabelCombo", "Add New %1 \"%2\"")
                             .arg(LabelKindName(kind), typed)))
    return -1;

  const TLabelRecord label = StoreNewLabel(kind, typed);
  const int32_t newId = label.InternalID;
  // The label keeps at most 50 characters; the combo shows what was stored, so that what the user
  // sees now is what every window shows later.
  const QString stored = label.Label.ToQString();
  if (!guard)
    return newId; // the label is stored and cached; there is no combo left to show it
  int index = combo->IndexOfText(stored);
  if (index < 0) {
    combo->AddItem(stored, newId);
    index = combo->Count() - 1;
  }
  combo->SetSelectedIndex(index);
  combo->SetText(stored);
  return newId;
}

// ---------- combo selection ----------

void SelectComboID(TLabelCombo* combo, int32_t id) {
  combo->SetSelectedIndex(id == -1 ? -1 : combo->IndexOfId(id));
}

void SelectComboID(QComboBox* combo, int32_t id) {
  if (auto* labelCombo = qobject_cast<TLabelCombo*>(combo)) {
    SelectComboID(labelCombo, id);
    return;
  }
  combo->setCurrentIndex(id == -1 ? -1 : combo->findData(id, kPlainIdRole));
  if (combo->currentIndex() < 0 && combo->isEditable())
    combo->setEditText(QString());
}

int32_t SelectedComboID(TLabelCombo* combo) {
  if (combo->Text().isEmpty())
    return -1;
  const int index = combo->SelectedIndex();
  return index < 0 ? -1 : combo->ItemId(index);
}

int32_t SelectedComboID(QComboBox* combo) {
  if (auto* labelCombo = qobject_cast<TLabelCombo*>(combo))
    return SelectedComboID(labelCombo);
  const int index = combo->currentIndex();
  if (index < 0 || combo->currentText().isEmpty())
    return -1;
  // An editable combo keeps its current item while the user types another text.
  if (combo->isEditable() && combo->currentText() != combo->itemText(index))
    return -1;
  const QVariant id = combo->itemData(index, kPlainIdRole);
  return id.isValid() ? id.toInt() : -1;
}
