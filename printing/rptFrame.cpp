/*
 * Draws the frame by calling the engine from the top of the page down, taking the wording and the
 * font size from the virtual methods a report overrides.
 */
#include "printing/rptFrame.h"

#include <QCoreApplication>

void TPageFrameReport::PrintHeader(TBaseReport& r) {
  r.MarginTop(0.5);
  r.SelectFont(QStringLiteral("Arial"), HeaderFontSize());
  r.GoToFirstLine();
  const double middle = r.PaperWidth() / 2;
  r.PrintCentred(Title(), middle);
  r.NextLine();
  const QString subtitle = Subtitle();
  if (!subtitle.isEmpty()) {
    r.PrintCentred(subtitle, middle);
    r.NextLine();
  }
  r.PrintCentred(
      QCoreApplication::translate("TPageFrameReport", "Printed On: %1").arg(PrintedOnText()),
      middle);
  r.NextLine();
  r.NextLine();
  PrintHeadings(r);
}

void TPageFrameReport::PrintFooter(TBaseReport& r) {
  if (FooterSelectsFont())
    r.SelectFont(QStringLiteral("Arial"), 10);
  // The margin in force places the footer text, so 0.5 holds for this one call.
  r.MarginBottom(0.5);
  r.PrintFooterText(QCoreApplication::translate("TPageFrameReport", "Page %1").arg(r.PageNumber()));
  r.MarginBottom(1);
}
