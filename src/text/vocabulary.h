#pragma once

#include <array>

// Every fixed bilingual word list of the scoring: domain names, sub-scale
// names, band texts, comments, level words and the 3Ranking codes.
namespace tav {

enum class Lang { English, Malay };

// Colours are 24-bit values in blue-green-red order, as the window design
// tables give them.
using Bgr = unsigned int;

} // namespace tav

namespace tav::text {

struct Bilingual {
    const char *english;
    const char *malay;
    const char *in(Lang lang) const { return lang == Lang::English ? english : malay; }
};

// A caption by control name (objectName; "Name_i" for array elements).
struct ControlText {
    const char *control;
    Bilingual text;
};

// Domains in domain order: Purpose, Learning, Aptitude, Teamwork,
// Ethical meaning, Relationship.
extern const std::array<Bilingual, 6> kDomainNameFields; // capitals + one blank
extern const std::array<Bilingual, 6> kDomainHeadings;   // capitals, no blank

// Sub-scale names indexed by pair i (statements i + 1 and i + 37).
extern const std::array<Bilingual, 36> kSubscaleNames;

// Desktop page heading and note.
extern const Bilingual kStatementsTitle;
extern const Bilingual kSincerityNote;

// Grand-total band texts, band 1 first.
extern const std::array<Bilingual, 4> kGrandTotalBands;

// Low-answer comments 1 to 4 (50 or more low answers first).
extern const std::array<Bilingual, 4> kLowComments;

// Sub-scale level words, Very Low first.
extern const std::array<Bilingual, 4> kLevelWords;

// Personality band words, High first.
extern const std::array<Bilingual, 4> kPersonalityBandWords;

// The 120 English 3Ranking codes in index order.
extern const std::array<const char *, 120> kEnglishRankingCodes;

} // namespace tav::text
