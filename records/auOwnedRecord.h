// Pieces shared by the windows that keep one record per vehicle (insurance, purchase).
#pragma once

#include <QString>

class QLineEdit;

namespace ownedRecord {

// The hint of every date field of these windows.
QString DateHint();
// A text field taking at most maxTyped characters.
QLineEdit* TextField(int maxTyped);
// Shows a stored text whole: a text stored longer than the field takes (the column may hold more)
// widens the field's limit for it, so that saving it again never cuts it behind the user's back.
void ShowText(QLineEdit* field, const QString& text, int maxTyped);

} // namespace ownedRecord
