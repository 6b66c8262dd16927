// The look the reminder windows share with the program's other windows: the pale face colour,
// bold captions above the fields and the fixed-size buttons with their pictures.
#pragma once

#include <QFont>
#include <QStyle>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Paints the window's background in the program's face colour.
void PaintWindowFace(QWidget* window);
// A bold caption above a field; it hands the focus to its buddy on its accelerator.
QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, QWidget* buddy);
// A 75 by 25 button with a standard picture.
QPushButton* MakePictureButton(QWidget* parent, const char* name, const QString& caption,
                               QStyle::StandardPixmap picture);
