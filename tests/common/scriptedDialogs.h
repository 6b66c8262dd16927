// The dialog service of the tests and benchmarks, so that none of them ever waits on a modal
// dialog.
#pragma once

#include "widgets/dialogService.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

// Answers come from queues filled by the test (a missing answer is a test failure reported through
// the recorded log and answered with Cancel/No/empty, never a hang). Everything asked is recorded
// in order. Installs itself on construction and puts back the service before it when gone.
class TScriptedDialogs : public IDialogService {
public:
  struct TAsked {
    QString kind; // "message", "error", "ask", "choose", "input", "open", "save", "folder", "print"
    QString text;
    QString caption;
    TDlgButtons buttons = TDlgButtons::Ok; // of a question ("ask")
    QStringList choices;                   // offered by a choice ("choose"), and its default
    int defaultChoice = -1;
  };

  TScriptedDialogs();
  ~TScriptedDialogs() override;

  // Queue answers.
  void QueueAnswer(TDlgResult r) { answers.push_back(r); }
  void QueueChoice(int index) { choices.push_back(index); } // -1: Cancel
  void QueueInput(const QString& value, bool ok = true) { inputs.push_back({value, ok}); }
  // A file dialog's answer; a save dialog's with the entry of its filter chosen (empty: the
  // first, which the dialog starts on).
  void QueueFileName(const QString& name, const QString& chosenType = QString()) {
    fileNames.push_back({name, chosenType});
  }
  void QueuePrint(bool ok) { prints.push_back(ok); }
  // Optional hook run when anything is asked (for example to change state mid-dialog).
  std::function<void(const TAsked&)> onAsked;

  std::vector<TAsked> asked;
  // Texts shown, by kind, in order.
  QStringList Texts(const QString& kind) const;
  QStringList Errors() const { return Texts("error"); }
  QStringList Messages() const { return Texts("message"); }
  QStringList Questions() const { return Texts("ask"); }
  // Number of times something was asked for which no answer had been queued.
  int unanswered = 0;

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

private:
  void Record(const QString& kind, const QString& text, const QString& caption,
              TDlgButtons buttons = TDlgButtons::Ok, const QStringList& offered = {},
              int defaultChoice = -1);
  QString NextFileName(const QString& kind, const QString& caption, QString* chosenType = nullptr);
  std::deque<TDlgResult> answers;
  std::deque<int> choices;
  std::deque<std::pair<QString, bool>> inputs;
  std::deque<std::pair<QString, QString>> fileNames; // and the file type chosen
  std::deque<bool> prints;
  IDialogService* previous = nullptr;
};
