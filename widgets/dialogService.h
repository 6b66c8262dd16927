// Every question and notice to the user goes through one dialog service. The program uses the Qt
// one; tests install a scripted one of their own through SetDialogService, so that no test ever
// waits on a modal dialog.
#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

enum class TDlgIcon { Information, Warning, Error, Question };
// YesNoDefaultNo: Yes and No with No the default button, for questions whose Yes cannot be undone.
enum class TDlgButtons { Ok, OkCancel, YesNo, YesCancel, YesNoCancel, YesNoDefaultNo };
enum class TDlgResult { Ok, Cancel, Yes, No };

class IDialogService {
public:
  virtual ~IDialogService() = default;
  // A plain notice with an OK button.
  virtual void Message(const QString& text, const QString& caption = QString(),
                       TDlgIcon icon = TDlgIcon::Information) = 0;
  // An error box (what the default error handler shows).
  virtual void Error(const QString& text) = 0;
  // A question or warning with a choice of buttons; only the answer given is returned.
  virtual TDlgResult Ask(const QString& text, TDlgButtons buttons,
                         const QString& caption = QString(),
                         TDlgIcon icon = TDlgIcon::Question) = 0;
  // A question answered by one of the named choices (button captions such as "Con&vert") or by
  // Cancel, which Escape also gives. Enter picks the choice of the index defaultChoice, or Cancel
  // when it is -1. Answers the index of the choice picked, -1 for Cancel.
  virtual int Choose(const QString& text, const QStringList& choices, int defaultChoice,
                     const QString& caption = QString()) = 0;
  // A one-line text entry; false when cancelled, value keeps the text on OK.
  virtual bool InputBox(const QString& caption, const QString& prompt, QString& value) = 0;
  // File and folder choosers; an empty result means cancelled.
  virtual QString OpenFileName(const QString& caption, const QString& dir,
                               const QString& filter) = 0;
  // One or more existing files; empty when the person cancels.
  virtual QStringList OpenFileNames(const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
  // A file to write; an empty result means cancelled. A name typed without the extension of any
  // file type of the filter gets the one of the type chosen in the dialog (see
  // WithFileTypeExtension), so that the file is of the type picked and opens as one.
  QString SaveFileName(const QString& caption, const QString& dir, const QString& filter);
  virtual QString BrowseFolder(const QString& caption, const QString& startDir) = 0;
  // The print dialog on the given printer, under its own title or a caption; false when cancelled.
  virtual bool PrintDialog(QPrinter* printer, const QString& caption = QString()) = 0;

  // Convenience: Yes/No confirmation answered Yes.
  bool Confirm(const QString& text, const QString& caption = QString()) {
    return Ask(text, TDlgButtons::YesNo, caption) == TDlgResult::Yes;
  }
  // The same with "No" the default button (Enter answers No).
  bool ConfirmDefaultNo(const QString& text, const QString& caption = QString()) {
    return Ask(text, TDlgButtons::YesNoDefaultNo, caption) == TDlgResult::Yes;
  }

protected:
  // The save dialog itself: the name as the person gave it, and the entry of the filter chosen
  // (left empty when not known).
  virtual QString AskSaveFileName(const QString& caption, const QString& dir, const QString& filter,
                                  QString& chosenType) = 0;
};

// The name with the extension of the file type chosen ("Drawings (*.svg)" and "chart" give
// "chart.svg") unless it ends in the extension of one of the filter's types already; a type of no
// extension of its own ("All files (*)"), or none chosen, stands for the filter's first type.
QString WithFileTypeExtension(const QString& name, const QString& filter,
                              const QString& chosenType);

// The service in use. Defaults to the Qt dialogs.
IDialogService& Dialogs();
// Installs a service (not owned); nullptr puts the Qt dialogs back.
void SetDialogService(IDialogService* service);

// Real dialogs, parented to the active window.
class TQtDialogs : public IDialogService {
public:
  void Message(const QString& text, const QString& caption, TDlgIcon icon) override;
  void Error(const QString& text) override;
  TDlgResult Ask(const QString& text, TDlgButtons buttons, const QString& caption,
                 TDlgIcon icon) override;
  int Choose(const QString& text, const QStringList& choices, int defaultChoice,
             const QString& caption) override;
  bool InputBox(const QString& caption, const QString& prompt, QString& value) override;
  QString OpenFileName(const QString& caption, const QString& dir, const QString& filter) override;
  QStringList OpenFileNames(const QString& caption, const QString& dir,
                            const QString& filter) override;
  QString BrowseFolder(const QString& caption, const QString& startDir) override;
  bool PrintDialog(QPrinter* printer, const QString& caption = QString()) override;

protected:
  QString AskSaveFileName(const QString& caption, const QString& dir, const QString& filter,
                          QString& chosenType) override;
};
