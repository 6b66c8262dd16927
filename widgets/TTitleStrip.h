// The caption strip across the top of a record window: a black band 27 pixels high with the
// window's caption centred in bold silver letters.
#pragma once

#include <QFrame>

class QLabel;

class TTitleStrip : public QFrame {
  Q_OBJECT

public:
  static constexpr int kHeight = 27;
  static constexpr int kCaptionHeight = 19;

  explicit TTitleStrip(const QString& caption = QString(), QWidget* parent = nullptr);
  void SetCaption(const QString& caption);
  QString Caption() const;
  QLabel* CaptionLabel() const { return label; }

private:
  QLabel* label = nullptr;
};
