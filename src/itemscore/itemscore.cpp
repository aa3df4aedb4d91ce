/*
 * Turns questionnaire answers into item scores and totals, and maps those totals to the profile's
 * gauge and band displays. Answers by display position are first folded through the statement
 * order into a 288-bit sheet, four bits per statement. The sheet is then read back into item
 * scores. scorePosition is a second path: it records one position's answer and adds it to the five
 * list totals in a FiveTotals. The gauge and band functions only map totals to ticks, places,
 * colours and words.
 */
#include "itemscore/itemscore.h"

#include "questionnaire/domains.h"

#include <algorithm>

namespace tav {

const std::array<AnswerStyle, 4> kAnswerStyles{{
    {VeryHigh, "Very High", 0x008000},
    {High, "High", 0x00C000},
    {Low, "Low", 0x000080},
    {VeryLow, "Very Low", 0x0000C0},
}};

// Linear search of the four styles, so any value other than 1..4 gives nullptr, including 0 and
// negatives.
const AnswerStyle *answerStyle(int value)
{
    for (const auto &style : kAnswerStyles)
        if (style.value == value)
            return &style;
    return nullptr;
}

// Very High, High and Low share a block of 3 × 72 = 216 buttons, so Very Low buttons start at 216.
// For example, position 5 answered High gives 16, and Very Low gives 221.
int answerButtonIndex(int position, int value)
{
    switch (value) {
    case VeryHigh: return 3 * position;
    case High: return 3 * position + 1;
    case Low: return 3 * position + 2;
    case VeryLow: return 216 + position;
    default: return -1;
    }
}

// Example: display position p shows statement 10 and is answered High (3), so bit 4·9 + 3 − 1 = 38
// is set. Unanswered positions are skipped, because answerStyle(0) is null.
AnswerSheet answerSheetOf(const Answers &answers, const StatementOrder &order)
{
    AnswerSheet sheet;
    for (int p = 0; p < 72; ++p) {
        const int n = order[p];
        if (isStatement(n) && answerStyle(answers[p]))
            sheet.set(4 * (n - 1) + answers[p] - 1);
    }
    return sheet;
}

// If a statement has more than one bit set, the later style in kAnswerStyles overwrites the
// earlier one. The lowest value set is therefore kept.
ItemScores itemScoresOf(const AnswerSheet &sheet)
{
    ItemScores scores{};
    for (int n = 1; n <= 72; ++n)
        for (const AnswerStyle &style : kAnswerStyles)
            if (sheet.test(4 * (n - 1) + style.value - 1))
                scores[n - 1] = qint16(style.value);
    return scores;
}

namespace {

using List = std::array<int, 24>;

const List kCommunityList{2,  17, 21, 22, 24, 25, 26, 27, 32, 33, 34, 35,
                          38, 50, 53, 57, 58, 61, 62, 63, 68, 69, 70, 71};
const List kPoList{1,  2,  3,  4,  5,  6,  13, 14, 15, 16, 17, 18,
                   37, 38, 39, 40, 41, 42, 49, 50, 51, 52, 53, 54};
const List kWdList{3,  4,  6,  7,  8,  9,  10, 11, 12, 21, 28, 29,
                   39, 40, 42, 43, 44, 45, 46, 47, 48, 57, 64, 65};
const List kEpList{12, 14, 19, 23, 25, 26, 27, 28, 29, 30, 31, 36,
                   48, 50, 55, 59, 61, 62, 63, 64, 65, 66, 67, 72};
const List kRaList{19, 20, 21, 22, 23, 24, 31, 32, 33, 34, 35, 36,
                   55, 56, 57, 58, 59, 60, 67, 68, 69, 70, 71, 72};

// The return after the switch only runs for a value outside the five enumerators, and it falls
// back to the community list.
const List &listOf(ScoreList list)
{
    switch (list) {
    case ScoreList::Community: return kCommunityList;
    case ScoreList::Po: return kPoList;
    case ScoreList::Wd: return kWdList;
    case ScoreList::EP: return kEpList;
    case ScoreList::Ra: return kRaList;
    }
    return kCommunityList;
}

} // namespace

// Linear search over the 24 entries, so any n not listed, including out-of-range ones, gives
// false.
bool listHolds(ScoreList list, int n)
{
    const List &l = listOf(list);
    return std::find(l.begin(), l.end(), n) != l.end();
}

// One statement can feed several totals. For example, statement 50 is in the Community, Po and EP
// lists, so its score is added to community, personality[0] and personality[2].
void FiveTotals::add(int n, int score)
{
    if (listHolds(ScoreList::Community, n))
        community += score;
    static constexpr ScoreList kPersonalityLists[4] = {ScoreList::Po, ScoreList::Wd, ScoreList::EP,
                                                       ScoreList::Ra};
    for (int i = 0; i < 4; ++i)
        if (listHolds(kPersonalityLists[i], n))
            personality[i] += score;
}

// Read as inclusive ranges, the thirteen runs together cover display positions 0..71 once each.
// The six plain runs come first, then the E runs, so the run order is not position order.
const std::array<PositionRun, 13> kItemScoringRun{{
    {"Sub_Itemscore_Q1", 0, 6},
    {"Sub_Itemscore_Q2", 12, 17},
    {"Sub_Itemscore_Q3", 24, 24},
    {"Sub_Itemscore_Q4", 35, 35},
    {"Sub_Itemscore_Q4_1", 36, 41},
    {"Sub_Itemscore_Q5", 48, 53},
    {"Sub_Itemscore_Q6", 60, 65},
    {"Sub_Itemscore_Q1_E1", 7, 11},
    {"Sub_Itemscore_Q2_E2", 18, 23},
    {"Sub_Itemscore_Q3_E3", 25, 34},
    {"Sub_Itemscore_Q4_E4", 42, 47},
    {"Sub_Itemscore_Q5_E5", 54, 59},
    {"Sub_Itemscore_Q6_E6", 66, 71},
}};

// The style is checked before anything is written, so a rejected answer leaves scores and totals
// untouched. Scores are overwritten, but totals accumulate, so scoring the same position twice
// counts it twice in the totals.
const AnswerStyle *scorePosition(int answer, int n, ItemScores &scores, FiveTotals &totals)
{
    const AnswerStyle *style = answerStyle(answer);
    if (!style || !isStatement(n))
        return nullptr;
    scores[n - 1] = qint16(style->value);
    totals.add(n, style->value);
    return style;
}

// Example: a total of 70 falls in 60..83 and gives tick 28. Any total of 28 or less, including
// negatives, gives 3, and anything above 96 gives −1.
int gaugeTickFor(int total)
{
    if (total >= 84 && total <= 96)
        return 44;
    if (total >= 60 && total <= 83)
        return 28;
    if (total >= 29 && total <= 59)
        return 10;
    if (total <= 28)
        return 3;
    return -1;
}

int gaugeTickLeft(int tick)
{
    // Ticks 0, 15, 24, 25 and 41 to 43 sit out of the regular run.
    switch (tick) {
    case 0: return 6720;
    case 15: return 8400;
    case 24: return 9120;
    case 25: return 9000;
    case 41: return 11160;
    case 42: return 11280;
    case 43: return 11040;
    default: break;
    }
    // Example: tick 10 is 6240 + 1200 = 7440, and tick 20 is 6120 + 2400 = 8520.
    return tick <= 14 ? 6240 + 120 * tick : 6120 + 120 * tick;
}

Bgr gaugeTickColour(int tick)
{
    struct Run { int last; Bgr colour; };
    static constexpr Run kRuns[] = {
        {3, 0x80},      {11, 0xC0},     {15, 0xFF},   {19, 0x8080FF}, {23, 0x80FFFF}, {27, 0xFFFF},
        {31, 0xC0C0},   {34, 0x8080},   {35, 0x80},   {39, 0x8000},   {43, 0xC000},   {47, 0xFF00},
    };
    // The runs are in ascending order of last tick, so the first run whose last is at or past the
    // tick wins. For example, tick 10 gives 0xC0. Negative ticks take the first colour, and ticks
    // above 47 give 0.
    for (const Run &run : kRuns)
        if (tick <= run.last)
            return run.colour;
    return 0;
}

int personalityBand(int total)
{
    // Example: a total of 70 is below 84 but at least 68, so it falls in band 1.
    if (total >= 84)
        return 0;
    if (total >= 68)
        return 1;
    if (total >= 55)
        return 2;
    return 3;
}

QString personalityBandWord(int band, Lang lang)
{
    return QString::fromUtf8(text::kPersonalityBandWords.at(band).in(lang));
}

Bgr personalityBandColour(int band)
{
    // band indexes the table directly, so it must be 0..3 as personalityBand returns.
    static constexpr Bgr kColours[4] = {0xFF00, 0xFFFF, 0x8080FF, 0xFF};
    return kColours[band];
}

} // namespace tav
