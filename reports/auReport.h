// The part of a report that needs no window: the page frame of the three reports (header and
// footer, printing/rptFrame.h) with the day printed, and running a report into a file
// (printing/rptFilers.h). A report (fuel, service, vehicle) derives from TFramedReport, holds the
// choices it was made with, and draws its body; the report windows and the command-line tool run
// the same object.
#pragma once

#include "printing/rptFilers.h"
#include "printing/rptFrame.h"

#include <QString>
#include <cstdint>

class TFramedReport : public TPageFrameReport {
public:
  // The day printed after "Printed On: " (today unless a caller fixes it, e.g. for stable output).
  int32_t PrintedOn;

  TFramedReport();

protected:
  // The day in the system's short date format.
  QString PrintedOnText() const override;
};
