#pragma once

#include "text/vocabulary.h"

// Messages the two report windows and the report page's open buttons share.
namespace tav::text {

// Followed at once by the saved file's path.
extern const Bilingual kReportSaved;
// Followed at once by the path that could not be written, then the reason.
extern const Bilingual kReportSaveFailed;
// Both reports' disclaimer (lblmes).
extern const Bilingual kReportDisclaimer;
// Open buttons with nothing saved yet: personality report, Work Values report.
extern const Bilingual kNoPersonalityReport;
extern const Bilingual kNoWorkValuesReport;

} // namespace tav::text
