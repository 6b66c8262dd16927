// The report preview window: shows a report file page by page, modally.
#pragma once

#include <QString>

// Creates the preview window, loads the report file into it, shows it modally and frees it when
// it closes (also after an error).
void ShowReportPreview(const QString& reportFile);
