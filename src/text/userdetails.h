#pragma once

#include "text/vocabulary.h"

#include <array>

// Every text of the user-details window: captions by language, the three
// choice lists, the prompts that stand in them until an item is chosen,
// and the messages of the Continue checks. Texts are kept exactly as the
// window shows and stores them, odd blanks and typos included.
namespace tav::text {

// Fixed captions, the same in both languages.
extern const char *const kDetailsWindowTitle; // window caption
extern const char *const kDetailsLogoCaption; // the big word under the picture

// A caption the window's language procedure writes.
struct ControlCaption {
    const char *control; // objectName
    Bilingual caption;
};
// Labels, buttons, the ethnic frame, the gender options and optOthers,
// whose English caption is its fixed one.
extern const std::array<ControlCaption, 16> kDetailsCaptions;

// What the main window writes above the name box before opening the window.
extern const Bilingual kEnterNamePrompt;
// Main window greeting after Continue, followed by the name.
extern const Bilingual kWelcomePrefix;

// Gender words stored in the session, in the language of the moment.
extern const Bilingual kMaleWord;
extern const Bilingual kFemaleWord;

// Ethnic options in the order Continue looks at them: fixed caption and
// the word stored in the session.
struct EthnicOption {
    const char *control; // objectName
    const char *caption;
    const char *stored;
};
extern const std::array<EthnicOption, 6> kEthnicOptions;

// School forms, and the father's and mother's job categories, in list order.
extern const std::array<Bilingual, 7> kSchoolForms;
extern const std::array<Bilingual, 47> kFatherJobs;
extern const std::array<Bilingual, 48> kMotherJobs;

// Age list: the numbers 12 to 80, each written with one leading blank.
constexpr int kFirstAge = 12;
constexpr int kLastAge = 80;

// Prompts that stand in the three lists; a list showing any of them, or
// one of the language switch's prompts (kListPrompt and kFormListPrompt of
// mainwindow_texts.h), counts as not chosen.
extern const char *const kListPromptDesign;   // before the window has loaded
extern const char *const kListPromptOnLoad;   // load, when nothing is stored
extern const char *const kJobListPromptClosed;  // close session, FOCC and MOCC
extern const char *const kFormListPromptClosed; // close session, optForm

// The Continue checks, in the order they run; the first that fails shows
// its message and puts the focus on `focus`.
struct DetailsCheck {
    Bilingual message;
    Bilingual title;
    const char *focus; // objectName
};
enum DetailsCheckIndex {
    CheckNric, CheckName, CheckFatherJob, CheckMotherJob, CheckForm, CheckClass, CheckAge,
    CheckGender, CheckEthnic,
};
extern const std::array<DetailsCheck, 9> kDetailsChecks;

} // namespace tav::text
