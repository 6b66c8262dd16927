// The label combos: filled from LabelList, a typed text offered as a new label, and the selection
// read and set by id.
//
// The windows never show raw ids. Every label-valued field is a TLabelCombo whose entries are label
// texts with the label's InternalID attached.
#pragma once

#include "core/auTypes.h"

#include <QString>
#include <cstdint>

class QComboBox;
class TLabelCombo;

// Empties the combo and adds every cached label of the kind, in LabelList order. A plain combo (a
// drop-down list without typing) gets each label's id as the item's user data.
void FillLabelCombo(TLabelKind kind, TLabelCombo* combo);
void FillLabelCombo(TLabelKind kind, QComboBox* combo);
// For the moment the user leaves a label combo: a typed text that matches no entry (letter case
// ignored) is offered as a new label through ConfirmNewLabel; whatever the answer, the focus then
// goes where the user was moving it (back to the combo when that is gone or unavailable), as a
// Tab takes it. Answers the id of the label made, -1 when none was.
int32_t CheckNewLabel(TLabelCombo* combo, TLabelKind kind);
// Asks "Add New <caption> "<text>"" and, on Yes, stores the text as a new label of the kind, adds
// it to the combo's list and selects it, and appends it to LabelList. On No the text stays as
// typed. Answers the id of the label made, -1 when none was.
int32_t ConfirmNewLabel(TLabelCombo* combo, TLabelKind kind);

// ---------- combo selection ----------
// Both work on a TLabelCombo and on a plain combo whose items carry the id as their user data;
// a TLabelCombo passed as a plain combo is still treated as a TLabelCombo.

// -1 removes the selection and empties the text; an id that no entry carries leaves no selection.
void SelectComboID(TLabelCombo* combo, int32_t id);
void SelectComboID(QComboBox* combo, int32_t id);
// The id of the selected entry; -1 when none is selected or the text is empty.
int32_t SelectedComboID(TLabelCombo* combo);
int32_t SelectedComboID(QComboBox* combo);
