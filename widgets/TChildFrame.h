// The frame of the windows shown in the main window's container: the black caption strip along
// the top and the window's body under it, taking the rest of the height; the task windows (the
// reports, the charts, the import and the export) close it with an empty black band along the
// bottom. The record-keeping windows wear the pale face colour; the task windows keep the
// style's own.
//
// A window builds its frame first, makes its controls, and hands its body to SetBody once.
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <QStyle>

class QLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TTitleStrip;

class TChildFrame {
public:
  enum class TFace { Pale, Style };
  struct TOptions {
    QString caption;                                  // the strip's text
    QString stripName = QStringLiteral("pnlCaption"); // the strip's object name
    TFace face = TFace::Pale;
    bool bottomBand = false; // an empty band under the body, named "BottomBand"
  };

  TChildFrame(QWidget* window, const TOptions& options);

  TTitleStrip* Strip() const { return strip; }
  // The body goes under the strip (and above the bottom band) and takes all the height left.
  void SetBody(QLayout* body);
  void SetBody(QWidget* body);

  // The pale face colour of the child windows and their dialogs.
  static QColor FaceColour();
  static void PaintFace(QWidget* window);

private:
  void AddBottomBand();

  QWidget* window;
  QVBoxLayout* outer = nullptr;
  TTitleStrip* strip = nullptr;
  bool bottomBand = false;
};

// The column of buttons along a window's right edge, one under another from the top: 86 pixels
// wide, its buttons 75 by 25 with their pictures. A growing column lets a larger system font widen
// the buttons rather than cut their captions.
class TButtonColumn : public QFrame {
public:
  enum class TFit { Fixed, Grow };
  static constexpr int kWidth = 86;
  static constexpr int kButtonWidth = 75;
  static constexpr int kButtonHeight = 25;

  TButtonColumn(QWidget* parent, TFit fit);
  // The next button of the column.
  QPushButton* AddButton(const char* name, const QString& caption, QStyle::StandardPixmap picture);
  // Ends the column: the room below the last button stays empty.
  void Done();

private:
  QVBoxLayout* column = nullptr;
  TFit fit;
};
