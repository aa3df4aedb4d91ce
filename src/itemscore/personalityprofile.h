#pragma once

#include "text/vocabulary.h"

#include <QString>

#include <array>

// The personality report's reading of the four personality totals: the
// score each caption stands for, the band pattern, the one composite
// profile that both languages describe, and the quadrant each domain's row
// names.
namespace tav {

// Band of each personality domain (Po, Wd, EP, Ra): 0 High, 1 Moderate,
// 2 Low, 3 Very low, as personalityBand() gives them.
using PersonalityBands = std::array<int, 4>;

// The quadrant named under each personality domain's row (Po, Wd, EP, Ra):
// the one at the end of the domain's kite axis, which points up, left,
// right and down in turn.
constexpr std::array<int, 4> kQuadrantOfDomain{0, 2, 3, 1};

// The composite profile descriptors, in the order their texts are kept.
enum class Composite {
    AllHigh,
    AllModerate,
    AllLow,
    AllVeryLow,
    HighModerate,
    HighLow,
    HighVeryLow,
    ModerateLow,
    ModerateVeryLow,
    Diversity,
    Default,
};
constexpr int kCompositeCount = 11;

// The composite profile of four bands. The same for both languages.
Composite compositeFor(const PersonalityBands &bands);

// Pattern letter of a band: H M L V in English, T S R A in Malay.
QChar bandLetter(int band, Lang lang);
// The four letters in domain order, e.g. "HMLV" or "TSRA".
QString bandPattern(const PersonalityBands &bands, Lang lang);
PersonalityBands bandsOf(const std::array<int, 4> &scores);

// A total as the report reads it from a caption: the number rounded down
// to a whole number; 0 for an empty caption or one that is not a number.
int reportScore(const QString &caption);

} // namespace tav
