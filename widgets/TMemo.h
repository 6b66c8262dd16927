// The notes memo: several lines of free text, but Enter moves on to the next control instead of
// starting a new line, and Tab leaves the memo as it leaves every other field.
#pragma once

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TMemo(QWidget* parent = nullptr);

  QString Text() const { return toPlainText(); }
  void SetText(const QString& text);

signals:
  // Every change of the text, typed or set.
  void changed();

protected:
  void keyPressEvent(QKeyEvent* event) override;
};
