#pragma once

#include "text/vocabulary.h"

#include <array>

// The Work Values report's own fixed texts, for the window and its print
// page, kept exactly as the report shows them, odd blanks and typos included.
namespace tav::text {

// Title, domain letters, headings and button captions of the report window.
extern const std::array<ControlText, 17> kWorkValuesCaptions;
// Where the print page's captions differ from the window's.
extern const std::array<ControlText, 4> kWorkValuesPageCaptions;

// The print handler's one message.
extern const char *const kPrintingFailed;

} // namespace tav::text
