// An entry field under a picture such as "99999-9999" (zip code) or "999-999-9999" (telephone):
// every "9" takes one digit, every other character is a literal shown in its place.
#pragma once

#include <QLineEdit>

class TPictureField : public QLineEdit {
  Q_OBJECT
public:
  explicit TPictureField(QWidget* parent = nullptr);
  TPictureField(const QString& picture, QWidget* parent);

  void SetPicture(const QString& picture);
  QString Picture() const { return picture; }

  // What is stored: the digits typed with the literals between them in place, up to the last digit
  // typed ("12345-6789", "555-123-4567", "12345"); empty when no digit was typed.
  QString Text() const;
  // Puts a text into the field. Its digits fill the picture's digit places in order; literals in
  // the text are skipped, so a stored text with or without its dashes shows the same.
  void SetText(const QString& text);

signals:
  // Every change of the text, typed or set.
  void changed();

private:
  QString picture;
};
