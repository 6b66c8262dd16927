// The tool bar pictures of the report preview window, drawn as vectors so they stay sharp on any
// screen.
#pragma once

#include <QIcon>

enum class TPreviewPicture {
  Open,
  Save,
  Print,
  First,
  Previous,
  Next,
  Last,
  ZoomIn,
  ZoomOut,
  PageWidth,
  Page,
  Exit
};

QIcon PreviewPicture(TPreviewPicture kind);
