/*
 * Shows a percentage, clamped beforehand because QProgressBar ignores values outside its range.
 */
#include "widgets/TMeter.h"

#include <algorithm>

TMeter::TMeter(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  setValue(0);
  setTextVisible(true);
  setFormat(QStringLiteral("%p%"));
  setAlignment(Qt::AlignCenter);
}

void TMeter::SetPercent(int percent) {
  setValue(std::clamp(percent, 0, 100));
}
