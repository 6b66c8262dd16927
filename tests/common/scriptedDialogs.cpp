/*
 * Stands in for the user: each dialog call logs its question through Record, then takes the front
 * entry of the queue for its sort of answer and returns at once. Messages and errors are only
 * logged, as they need no answer. The open, save and folder dialogs draw on one queue of names, so
 * a test must queue these in the order the program will ask.
 */
#include "common/scriptedDialogs.h"

// The service in force is read before this object replaces it; scopes that nest must therefore end
// in reverse order.
TScriptedDialogs::TScriptedDialogs() : previous(&Dialogs()) {
  SetDialogService(this);
}

TScriptedDialogs::~TScriptedDialogs() {
  SetDialogService(previous);
}

QStringList TScriptedDialogs::Texts(const QString& kind) const {
  QStringList out;
  for (const auto& a : asked)
    if (a.kind == kind)
      out << a.text;
  return out;
}

void TScriptedDialogs::Record(const QString& kind, const QString& text, const QString& caption,
                              TDlgButtons buttons, const QStringList& offered, int defaultChoice) {
  TAsked question;
  question.kind = kind;
  question.text = text;
  question.caption = caption;
  question.buttons = buttons;
  question.choices = offered;
  question.defaultChoice = defaultChoice;
  asked.push_back(question);
  // The hook runs before the caller looks at its queue, so it can still queue the answer to this
  // very question.
  if (onAsked)
    onAsked(asked.back());
}

void TScriptedDialogs::Message(const QString& text, const QString& caption, TDlgIcon) {
  Record("message", text, caption);
}

void TScriptedDialogs::Error(const QString& text) {
  Record("error", text, QString());
}

TDlgResult TScriptedDialogs::Ask(const QString& text, TDlgButtons buttons, const QString& caption,
                                 TDlgIcon) {
  Record("ask", text, caption, buttons);
  if (answers.empty()) {
    ++unanswered;
    // No is given only where the buttons are one of the two yes/no sets; any other set gets
    // Cancel.
    return buttons == TDlgButtons::YesNo || buttons == TDlgButtons::YesNoDefaultNo
               ? TDlgResult::No
               : TDlgResult::Cancel;
  }
  TDlgResult r = answers.front();
  answers.pop_front();
  return r;
}

int TScriptedDialogs::Choose(const QString& text, const QStringList& offered, int defaultChoice,
                             const QString& caption) {
  Record("choose", text, caption, TDlgButtons::Ok, offered, defaultChoice);
  if (choices.empty()) {
    ++unanswered;
    return -1;
  }
  const int r = choices.front();
  choices.pop_front();
  return r;
}

bool TScriptedDialogs::InputBox(const QString& caption, const QString& prompt, QString& value) {
  Record("input", prompt, caption);
  if (inputs.empty()) {
    ++unanswered;
    return false;
  }
  auto [v, ok] = inputs.front();
  inputs.pop_front();
  // On a cancel the caller's value stays as it was, even if a text was queued with it.
  if (ok)
    value = v;
  return ok;
}

QString TScriptedDialogs::NextFileName(const QString& kind, const QString& caption,
                                       QString* chosenType) {
  Record(kind, QString(), caption);
  if (fileNames.empty()) {
    ++unanswered;
    return QString();
  }
  const auto [name, type] = fileNames.front();
  fileNames.pop_front();
  // Null for open and folder dialogs, whose queued type is dropped.
  if (chosenType)
    *chosenType = type;
  return name;
}

QString TScriptedDialogs::OpenFileName(const QString& caption, const QString&, const QString&) {
  return NextFileName("open", caption);
}

// A queued name may hold several files, one per line.
QStringList TScriptedDialogs::OpenFileNames(const QString& caption, const QString&,
                                            const QString&) {
  const QString names = NextFileName("open", caption);
  // Splitting an empty string would give a list of one empty name, not an empty list; "a\nb" gives
  // two names.
  if (names.isEmpty())
    return {};
  return names.split(QLatin1Char('\n'));
}

QString TScriptedDialogs::AskSaveFileName(const QString& caption, const QString&, const QString&,
                                          QString& chosenType) {
  return NextFileName("save", caption, &chosenType);
}

QString TScriptedDialogs::BrowseFolder(const QString& caption, const QString&) {
  return NextFileName("folder", caption);
}

bool TScriptedDialogs::PrintDialog(QPrinter*, const QString& caption) {
  Record("print", QString(), caption);
  if (prints.empty()) {
    ++unanswered;
    return false;
  }
  // Only the answer is played; the printer is left untouched.
  bool ok = prints.front();
  prints.pop_front();
  return ok;
}
