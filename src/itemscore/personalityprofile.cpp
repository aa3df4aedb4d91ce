/*
 * Reads the four personality totals as a report: bands from totals, letters per band and language,
 * and one composite profile chosen from the bands. The composite is chosen by how many distinct
 * bands appear, and the diversity patterns are tried when the pair rule does not settle it.
 * reportScore turns a caption back into a whole-number total.
 */
#include "itemscore/personalityprofile.h"

#include "itemscore/itemscore.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tav {

namespace {

// These values match personalityBand's 0..3 band numbers, and kPairLists and matches rely on that.
enum { H = 0, M = 1, L = 2, V = 3 };

// Patterns of two bands, one list each; Low with Very low has none.
struct PairList {
    int a, b;
    Composite composite;
};
constexpr PairList kPairLists[] = {
    {H, M, Composite::HighModerate}, {H, L, Composite::HighLow},
    {H, V, Composite::HighVeryLow},  {M, L, Composite::ModerateLow},
    {M, V, Composite::ModerateVeryLow},
};

// Diversity conditions, one band per domain; 'l' takes Low or Very low.
constexpr const char *kDiversity[14] = {
    "MHMl", "lHMl", "llMM", "MMll", "llHH", "lMMl", "MllM",
    "lMlM", "MlMl", "lHHl", "HlHl", "HllH", "HHll", "lllH",
};

bool matches(const char *condition, const PersonalityBands &bands)
{
    for (int k = 0; k < 4; ++k) {
        const char want = condition[k];
        const int band = bands[k];
        // 'l' accepts Low or Very low. Any other letter is compared with "HMLV"[band], so band
        // must be 0..3.
        const bool ok = want == 'l' ? (band == L || band == V) : (want == "HMLV"[band]);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// Example: bands {H, M, M, H} have two kinds and give HighModerate. Low with Very low has two
// kinds but no pair list, so it falls through to the diversity check. {M, H, M, L} has three kinds
// and matches "MHMl", giving Diversity.
Composite compositeFor(const PersonalityBands &bands)
{
    bool present[4] = {};
    for (int band : bands)
        present[band] = true;
    const int kinds = present[H] + present[M] + present[L] + present[V];
    // A single kind means every entry equals bands[0].
    if (kinds == 1)
        return Composite(bands[0]); // AllHigh .. AllVeryLow follow the band order
    if (kinds == 2)
        for (const PairList &list : kPairLists)
            if (present[list.a] && present[list.b])
                return list.composite;
    for (const char *condition : kDiversity)
        if (matches(condition, bands))
            return Composite::Diversity;
    return Composite::Default;
}

QChar bandLetter(int band, Lang lang)
{
    return QLatin1Char(lang == Lang::English ? "HMLV"[band] : "TSRA"[band]);
}

QString bandPattern(const PersonalityBands &bands, Lang lang)
{
    QString pattern;
    for (int band : bands)
        pattern += bandLetter(band, lang);
    return pattern;
}

PersonalityBands bandsOf(const std::array<int, 4> &scores)
{
    PersonalityBands bands{};
    for (int k = 0; k < 4; ++k)
        bands[k] = personalityBand(scores[k]);
    return bands;
}

int reportScore(const QString &caption)
{
    bool ok = false;
    // The C locale makes '.' the decimal point whatever the system locale is. NaN and infinity are
    // refused by the isfinite check.
    const double value = QLocale::c().toDouble(caption.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // Flooring rounds toward minus infinity, so "−2.5" reads as −3. Clamping keeps huge values
    // within int before the cast.
    const double whole = std::floor(value);
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return int(std::clamp(whole, lo, hi));
}

} // namespace tav
