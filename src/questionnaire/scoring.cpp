/*
 * Turns answers and item scores into the tallies, bands, comments, chart rows and pair consistency
 * that the result views show. tallyPositions adds each answered display position to its
 * statement's domain. distribution folds those per-domain counts into column totals and low-answer
 * counts. teamworkCorrection and pairConsistency work from the per-statement item scores, and the
 * latter compares statements n and n + 36 of each pair. The banding functions turn totals and
 * counts into indices into the shared text tables.
 */
#include "questionnaire/scoring.h"

#include "questionnaire/domains.h"

#include <cmath>

namespace tav {

int countColumnOf(int answer)
{
    // Any answer other than the four values gives -1, which tallyPositions skips.
    switch (answer) {
    case VeryHigh: return VeryHighColumn;
    case High: return HighColumn;
    case Low: return LowColumn;
    case VeryLow: return VeryLowColumn;
    default: return -1;
    }
}

// Six runs of twelve consecutive display positions, with first and last both included, covering
// all 72 positions.
const std::array<PositionRun, 6> kCounterRun{{
    {"Counter_Q1", 0, 11},
    {"Counter_Q2", 12, 23},
    {"Counter_Q3", 24, 35},
    {"Counter_Q4", 36, 47},
    {"Counter_Q5", 48, 59},
    {"Counter_Q6", 60, 71},
}};

void tallyPositions(Tally &tally, const Answers &answers, const StatementOrder &order, int first,
                    int last)
{
    // p is a display position: order[p] gives the statement shown there, and that statement's
    // domain receives the answer.
    for (int p = first; p <= last; ++p) {
        const int column = countColumnOf(answers[p]);
        const int d = domainOf(order[p]);
        // An unanswered position, or a statement number outside 1..72, adds nothing to either the
        // total or the counts.
        if (column < 0 || d < 0)
            continue;
        // The answer's own value is added, so domain totals rest on the numeric values of the
        // answer enum.
        tally.domainTotal[d] += answers[p];
        ++tally.counts[d][column];
    }
}

TeamworkCorrection teamworkCorrection(const ItemScores &scores)
{
    struct Row { int statement; int score; int less; const char *text; };
    static constexpr Row kRows[] = {
        {20, 4, 1, "3"}, {20, 3, 1, "2"}, {56, 4, 3, "1"}, {56, 3, 1, "2"},
        {22, 4, 3, "1"}, {22, 3, 1, "2"}, {58, 4, 1, "3"}, {58, 3, 1, "2"},
    };
    TeamworkCorrection result;
    for (const Row &row : kRows) {
        // Scores are indexed by statement number less one. The two rows for a statement differ in
        // score, so at most one of them applies. Example: statement 20 scored 4 and statement 56
        // scored 3 give an amount of 2.
        if (scores[row.statement - 1] != row.score)
            continue;
        result.amount += row.less;
        result.items.emplace_back(row.statement, QString::fromLatin1(row.text));
    }
    return result;
}

int grandTotalBand(int grandTotal, Lang lang)
{
    // The two languages put a total of exactly 145 in different bands.
    const int band3Low = lang == Lang::English ? 146 : 145;
    // Above 288 gives -1. 240..288 is band 0, 190..239 is band 1, band3Low..189 is band 2, and
    // anything lower is band 3.
    if (grandTotal > 288)
        return -1;
    if (grandTotal >= 240)
        return 0;
    if (grandTotal >= 190)
        return 1;
    if (grandTotal >= band3Low)
        return 2;
    return 3;
}

QString grandTotalBandText(int band, Lang lang)
{
    return QString::fromUtf8(text::kGrandTotalBands.at(band).in(lang));
}

QString switchBandText(int grandTotal, Lang lang)
{
    // The Malay cut is used for both languages. Only English band 2 is then replaced with a fixed
    // phrase.
    const int band = grandTotalBand(grandTotal, Lang::Malay); // 145 opens band 3
    if (band < 0)
        return {};
    if (band == 2 && lang == Lang::English)
        return QStringLiteral("Work Values clarification in transition");
    return grandTotalBandText(band, lang);
}

QString switchLowComment(int lowItems, Lang lang)
{
    QString text = lowComment(lowCommentIndex(lowItems), lang);
    // Only the Malay text of comment 1 has the double space after that sentence reduced to a
    // single space.
    if (lowCommentIndex(lowItems) == 1 && lang == Lang::Malay)
        text.replace(QStringLiteral("merangsangkan.  Latihan"), QStringLiteral("merangsangkan. Latihan"));
    return text;
}

Distribution distribution(const Tally &tally)
{
    Distribution result;
    for (int d = 0; d < kDomainCount; ++d) {
        for (int c = 0; c < 4; ++c)
            result.totals[c] += tally.counts[d][c];
        // Low and very low answers together make the per-domain count that lowAnswerChart plots.
        result.lowPerDomain[d] = tally.counts[d][LowColumn] + tally.counts[d][VeryLowColumn];
    }
    for (int c = 0; c < 4; ++c)
        result.answered += result.totals[c];
    result.lowItems = result.totals[LowColumn] + result.totals[VeryLowColumn];
    return result;
}

int lowCommentIndex(int lowItems)
{
    // Example: 30 low items give index 1, and none give index 3.
    if (lowItems >= 50)
        return 0;
    if (lowItems >= 26)
        return 1;
    if (lowItems >= 1)
        return 2;
    return 3;
}

QString lowComment(int index, Lang lang)
{
    return QString::fromUtf8(text::kLowComments.at(index).in(lang));
}

const std::array<const char *, 6> kChartLetters{{"P", "L", "A", "T", "E", "R"}};

ChartData chartData(const std::array<int, 6> &values)
{
    ChartData rows;
    for (int d = 0; d < kDomainCount; ++d)
        rows[d] = {QString::fromLatin1(kChartLetters[d]), values[d]};
    return rows;
}

ChartData lowAnswerChart(const Distribution &distribution)
{
    return chartData(distribution.lowPerDomain);
}

ChartTitle domainChartTitle(const QString &userName, const QDate &date, const QLocale &locale, Lang lang)
{
    const QString when = locale.toString(date, QStringLiteral("MMMM d, yyyy"));
    const QString before = lang == Lang::English ? QStringLiteral("   ") : QStringLiteral(" Penilaian ");
    const QString after = lang == Lang::English ? QStringLiteral("'s Assessment on ") + when + QStringLiteral("   ")
                                                : QStringLiteral(" untuk ") + when + QStringLiteral("   ");
    // Besides the full title, returns the start and length of the user name within it. The start
    // equals the length of the text placed before the name.
    return {before + userName + after, before.size(), userName.size()};
}

int pairLevel(double mean)
{
    // Means step in halves: 3.5 and 4 give 3, 2.5 and 3 give 2, 1.5 and 2 give 1, 1 gives 0, and
    // anything below 1 gives -1.
    if (mean >= 3.5)
        return 3;
    if (mean >= 2.5)
        return 2;
    if (mean >= 1.5)
        return 1;
    if (mean >= 1)
        return 0;
    return -1;
}

QString levelWord(int level, Lang lang)
{
    return QString::fromUtf8(text::kLevelWords.at(level).in(lang));
}

Bgr levelColour(int level)
{
    static constexpr Bgr kColours[4] = {0x0000FF, 0x0000C0, 0x00FF00, 0x008000};
    // The level must be 0..3, since it indexes the array without a check.
    return kColours[level];
}

// The digit runs opposite to the level: level 3 shows "1" and level 0 shows "4".
QString levelDigit(int level) { return QString::number(4 - level); }

int consistencyClass(int difference)
{
    // The difference is between the two item scores of a pair: 0 is green, 1 or 2 is yellow, 3 is
    // red, and anything larger is -1.
    switch (difference) {
    case 0: return 0;
    case 1:
    case 2: return 1;
    case 3: return 2;
    default: return -1;
    }
}

QString consistencyLetter(int cls)
{
    static constexpr const char *kLetters[3] = {"G", "Y", "R"};
    return cls < 0 ? QString() : QString::fromLatin1(kLetters[cls]);
}

Bgr consistencyColour(int cls)
{
    static constexpr Bgr kColours[3] = {0x80FF80, 0x80FFFF, 0x000080};
    // The class must be 0..2, since it indexes the array without a check.
    return kColours[cls];
}

Consistency pairConsistency(const ItemScores &scores)
{
    Consistency result;
    for (int i = 0; i < kPairCount; ++i) {
        const int a = scores[i];
        const int b = scores[i + 36];
        PairResult &pair = result.pairs[i];
        pair.mean = (a + b) / 2.0;
        pair.level = pairLevel(pair.mean);
        // Example: scores 4 and 2 give a mean of 3, level 2, and a difference of 2, which is class
        // 1, so the code is "2Y".
        pair.consistency = consistencyClass(std::abs(a - b));
        // A mean below 1 adds no digit, though a letter may still follow.
        if (pair.level >= 0)
            pair.code = levelDigit(pair.level);
        pair.code += consistencyLetter(pair.consistency);
        // Only classes 0..2 are counted, so the three counts can add up to less than 36.
        switch (pair.consistency) {
        case 0: ++result.green; break;
        case 1: ++result.yellow; break;
        case 2: ++result.red; break;
        default: break;
        }
    }
    return result;
}

// Rounded share of the 36 pairs: 12 pairs give 33 and 18 give 50.
int percentOfPairs(int count) { return int(std::lround(count * 100.0 / kPairCount)); }

} // namespace tav
