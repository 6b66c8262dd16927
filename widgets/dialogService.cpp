/*
 * Puts the program's message, question, file and print dialogs behind one replaceable service.
 * Callers reach it through Dialogs(), which gives the installed service or, with none installed,
 * the Qt one. The Qt service looks up its parent window afresh for each dialog and turns Qt's
 * answers into the program's own results. Save names take one more step, shared by any service
 * that supplies AskSaveFileName: a missing file extension is added from the filter.
 */
#include "widgets/dialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <vector>

namespace {
TQtDialogs qtDialogs;
// Null means that qtDialogs answers.
IDialogService* current = nullptr;

// A modal window comes first, so that a dialog opened from another dialog lies above it. The
// result may be null, and the new dialog then has no parent.
QWidget* ParentWindow() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w)
    w = QApplication::activeWindow();
  return w;
}

QString CaptionOrTitle(const QString& caption) {
  return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
}

QMessageBox::Icon ToQtIcon(TDlgIcon icon) {
  switch (icon) {
  case TDlgIcon::Information:
    return QMessageBox::Information;
  case TDlgIcon::Warning:
    return QMessageBox::Warning;
  case TDlgIcon::Error:
    return QMessageBox::Critical;
  case TDlgIcon::Question:
    return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}
// The extensions of a filter entry's patterns ("Web Page (*.html *.htm)": html, htm); "*" and
// "*.*" have none.
QStringList TypeExtensions(const QString& entry) {
  QStringList extensions;
  // The last pair of parentheses holds the patterns, so a description may contain its own: "Notes
  // (old) (*.txt)" gives txt.
  const qsizetype open = entry.lastIndexOf(u'(');
  const qsizetype close = entry.lastIndexOf(u')');
  if (open < 0 || close < open)
    return extensions;
  for (const QString& pattern :
       entry.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts)) {
    // Keeps what follows "*." if it has no further star: "*.tar.gz" gives tar.gz, while "*.*" is
    // dropped for the star at position 2.
    if (pattern.startsWith(QLatin1String("*.")) && pattern.size() > 2 &&
        pattern.indexOf(u'*', 2) < 0)
      extensions << pattern.mid(2);
  }
  return extensions;
}
} // namespace

// Leaves a name alone if it ends in an extension of any filter entry, not just the chosen one.
// With "Text (*.txt);;Web Page (*.html *.htm)" and Web Page chosen, "a.txt" stays as it is, and
// "a.b" becomes "a.b.html".
QString WithFileTypeExtension(const QString& name, const QString& filter,
                              const QString& chosenType) {
  // An empty name means the dialog was cancelled; adding an extension would turn that into a file
  // name.
  if (name.isEmpty())
    return name;
  const QStringList entries = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  for (const QString& entry : entries)
    for (const QString& extension : TypeExtensions(entry))
      if (name.endsWith(u'.' + extension, Qt::CaseInsensitive))
        return name;
  QStringList wanted = TypeExtensions(chosenType);
  // A chosen type without an extension of its own, such as "*.*", or no chosen type at all falls
  // back to the filter's first entry.
  if (wanted.isEmpty() && !entries.isEmpty())
    wanted = TypeExtensions(entries.front());
  if (wanted.isEmpty())
    return name;
  QString named = name;
  // Trailing dots go first, so "report." becomes "report.txt" and not "report..txt".
  while (named.endsWith(u'.'))
    named.chop(1);
  return named + u'.' + wanted.front();
}

QString IDialogService::SaveFileName(const QString& caption, const QString& dir,
                                     const QString& filter) {
  QString chosenType;
  const QString name = AskSaveFileName(caption, dir, filter, chosenType);
  return WithFileTypeExtension(name, filter, chosenType);
}

IDialogService& Dialogs() {
  return current ? *current : static_cast<IDialogService&>(qtDialogs);
}

// Only the pointer is stored and nothing here deletes it, so the service must live until another
// one or nullptr is set. Passing nullptr brings the Qt dialogs back.
void SetDialogService(IDialogService* service) {
  current = service;
}

// ---- Qt dialogs ----

void TQtDialogs::Message(const QString& text, const QString& caption, TDlgIcon icon) {
  QMessageBox box(ToQtIcon(icon), CaptionOrTitle(caption), text, QMessageBox::Ok, ParentWindow());
  box.exec();
}

void TQtDialogs::Error(const QString& text) {
  QMessageBox box(QMessageBox::Critical, CaptionOrTitle(QString()), text, QMessageBox::Ok,
                  ParentWindow());
  box.exec();
}

// Each button set names its default button, except for a lone Ok, which needs none. YesNoDefaultNo
// differs from YesNo in that default alone.
TDlgResult TQtDialogs::Ask(const QString& text, TDlgButtons buttons, const QString& caption,
                           TDlgIcon icon) {
  QMessageBox::StandardButtons b;
  QMessageBox::StandardButton def = QMessageBox::NoButton;
  switch (buttons) {
  case TDlgButtons::Ok:
    b = QMessageBox::Ok;
    break;
  case TDlgButtons::OkCancel:
    b = QMessageBox::Ok | QMessageBox::Cancel;
    def = QMessageBox::Ok;
    break;
  case TDlgButtons::YesNo:
    b = QMessageBox::Yes | QMessageBox::No;
    def = QMessageBox::Yes;
    break;
  case TDlgButtons::YesNoDefaultNo:
    b = QMessageBox::Yes | QMessageBox::No;
    def = QMessageBox::No;
    break;
  case TDlgButtons::YesCancel:
    b = QMessageBox::Yes | QMessageBox::Cancel;
    def = QMessageBox::Yes;
    break;
  case TDlgButtons::YesNoCancel:
    b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    def = QMessageBox::Yes;
    break;
  }
  QMessageBox box(ToQtIcon(icon), CaptionOrTitle(caption), text, b, ParentWindow());
  if (def != QMessageBox::NoButton)
    box.setDefaultButton(def);
  switch (box.exec()) {
  case QMessageBox::Ok:
    return TDlgResult::Ok;
  case QMessageBox::Yes:
    return TDlgResult::Yes;
  case QMessageBox::No:
    return TDlgResult::No;
  // Whatever is not Ok, Yes or No counts as Cancel.
  default:
    return TDlgResult::Cancel;
  }
}

// Returns the index of the pressed choice in choices, or -1 for Cancel or Escape. A defaultChoice
// outside the list, such as -1, makes Cancel the default button.
int TQtDialogs::Choose(const QString& text, const QStringList& choices, int defaultChoice,
                       const QString& caption) {
  QMessageBox box(QMessageBox::Question, CaptionOrTitle(caption), text, QMessageBox::NoButton,
                  ParentWindow());
  std::vector<QAbstractButton*> buttons;
  for (const QString& choice : choices)
    buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
  QAbstractButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setEscapeButton(cancel);
  if (defaultChoice >= 0 && defaultChoice < int(buttons.size()))
    box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultChoice]));
  else
    box.setDefaultButton(static_cast<QPushButton*>(cancel));
  box.exec();
  // Compares button pointers because added buttons have no standard code for exec to return. The
  // vector follows the order of choices, however the box arranges its buttons.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i])
      return int(i);
  return -1;
}

// The value passed in is the starting text and is left unchanged on cancel. An accepted empty text
// still returns true, so the result, not the text, tells the two apart.
bool TQtDialogs::InputBox(const QString& caption, const QString& prompt, QString& value) {
  bool ok = false;
  QString v = QInputDialog::getText(ParentWindow(), CaptionOrTitle(caption), prompt,
                                    QLineEdit::Normal, value, &ok);
  if (ok)
    value = v;
  return ok;
}

QString TQtDialogs::OpenFileName(const QString& caption, const QString& dir,
                                 const QString& filter) {
  return QFileDialog::getOpenFileName(ParentWindow(), caption, dir, filter);
}

QStringList TQtDialogs::OpenFileNames(const QString& caption, const QString& dir,
                                      const QString& filter) {
  return QFileDialog::getOpenFileNames(ParentWindow(), caption, dir, filter);
}

// Qt writes the filter entry the user picked into chosenType, which SaveFileName then uses to
// choose the extension.
QString TQtDialogs::AskSaveFileName(const QString& caption, const QString& dir,
                                    const QString& filter, QString& chosenType) {
  return QFileDialog::getSaveFileName(ParentWindow(), caption, dir, filter, &chosenType);
}

QString TQtDialogs::BrowseFolder(const QString& caption, const QString& startDir) {
  return QFileDialog::getExistingDirectory(ParentWindow(), caption, startDir);
}

// Accepting the dialog puts the user's choices into the caller's printer object, which is then
// ready for printing.
bool TQtDialogs::PrintDialog(QPrinter* printer, const QString& caption) {
  QPrintDialog dlg(printer, ParentWindow());
  if (!caption.isEmpty())
    dlg.setWindowTitle(caption);
  return dlg.exec() == QDialog::Accepted;
}
