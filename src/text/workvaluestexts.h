#pragma once

#include "text/vocabulary.h"

#include <array>

// Every fixed text of the Work Values report and of its print page, kept
// exactly as the report shows them, odd blanks and typos included.
namespace tav::text {

// A caption that the report's caption step writes, by control name.
struct WorkValuesCaption {
    const char *control; // objectName
    Bilingual caption;
};

// Title, domain letters, headings and button captions of the report window.
extern const std::array<WorkValuesCaption, 17> kWorkValuesCaptions;
// Where the print page's captions differ from the window's.
extern const std::array<WorkValuesCaption, 4> kWorkValuesPageCaptions;

// Prefixes, each followed at once by its value.
extern const Bilingual kWorkValuesDatePrefix;
extern const Bilingual kWorkValuesTimePrefix;
extern const Bilingual kWorkValuesFooterPrefix; // then the version and one blank
// User lines: name, class, age, gender.
extern const std::array<WorkValuesCaption, 4> kWorkValuesUserLines;

// The print handler's one message.
extern const char *const kPrintingFailed;

} // namespace tav::text
