#pragma once

#include "text/vocabulary.h"

#include <span>

// The fixed wording the language switch gives the main window and the
// consistency window.
namespace tav::text {

std::span<const ControlText> mainWindowTexts();
std::span<const ControlText> consistencyWindowTexts(); // control "" is the window caption

extern const Bilingual kDatePrefix;     // before the date line's date
extern const Bilingual kUserLinePrefix; // before the user name
extern const Bilingual kListPrompt;     // the details window's job lists
extern const Bilingual kFormListPrompt; // the details window's school-form list

} // namespace tav::text
