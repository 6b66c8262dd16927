// A percentage meter: a bar from 0 to 100 that shows its value as a percentage text.
#pragma once

#include <QProgressBar>

class TMeter : public QProgressBar {
  Q_OBJECT

public:
  explicit TMeter(QWidget* parent = nullptr);
  // Values outside 0..100 are held at the nearer end.
  void SetPercent(int percent);
  int Percent() const { return value(); }
};
