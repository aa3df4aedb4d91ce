#pragma once

#include "questionnaire/order.h"
#include "text/vocabulary.h"

#include <QString>

#include <array>
#include <bitset>

// Item scoring: what one answered statement records (word, colour, score)
// and adds to the Sense of Community Scale total and the four personality
// totals; the community gauge and the personality bands.
namespace tav {

// Answer values by display position: 4 Very High, 3 High, 2 Low,
// 1 Very Low, 0 unanswered.
using Answers = std::array<int, 72>;

// The answers themselves, whatever order the statements are shown in: a
// bit for each statement n and answer value, at 4(n - 1) + value - 1.
using AnswerSheet = std::bitset<288>;

// Item score of statement n at index n - 1; 0 when unanswered.
using ItemScores = std::array<qint16, 72>;

enum AnswerValue { NoAnswer = 0, VeryLow = 1, Low = 2, High = 3, VeryHigh = 4 };

// The answers shown at each display position, as the sheet of the
// statements they belong to. Positions whose statement is not 1..72 add
// nothing.
AnswerSheet answerSheetOf(const Answers &answers, const StatementOrder &order);

// The item score of each statement on the sheet: the value of its answer,
// 0 when it has none.
ItemScores itemScoresOf(const AnswerSheet &sheet);

// The four answers in the order the answer buttons are read.
struct AnswerStyle {
    int value;
    const char *word; // the same in both languages
    Bgr colour;
};
extern const std::array<AnswerStyle, 4> kAnswerStyles; // Very High first
const AnswerStyle *answerStyle(int value);             // nullptr for 0

// Answer button of display position p: 3p, 3p + 1, 3p + 2 for Very High,
// High and Low, 216 + p for Very Low.
int answerButtonIndex(int position, int value);

enum Personality { Po, Wd, EP, Ra };
enum class ScoreList { Community, Po, Wd, EP, Ra };
bool listHolds(ScoreList list, int n);

// The five 24-statement totals fed by the item scoring.
struct FiveTotals {
    int community = 0;
    std::array<int, 4> personality{}; // Po, Wd, EP, Ra
    void add(int n, int score);       // the five tests, in list order
};

// The thirteen item-scoring procedures and the display positions each
// scores, in the order of a scoring run.
struct PositionRun {
    const char *name;
    int first;
    int last;
};
extern const std::array<PositionRun, 13> kItemScoringRun;

// Score the answer of one display position: records it under statement n
// and adds it to the five totals. Returns the answer's style, or nullptr
// when nothing was recorded (no answer, or n outside 1..72).
const AnswerStyle *scorePosition(int answer, int n, ItemScores &scores, FiveTotals &totals);

// Sense of Community Scale gauge: the tick the marker moves to for a total
// (-1: the marker stays), and the place and colour of each of the 48 ticks.
constexpr int kGaugeTickCount = 48;
int gaugeTickFor(int total);
int gaugeTickLeft(int tick); // twips within the profile page
Bgr gaugeTickColour(int tick);

// Personality bands: 0 High, 1 Moderate, 2 Low, 3 Very low.
int personalityBand(int total);
QString personalityBandWord(int band, Lang lang);
Bgr personalityBandColour(int band);

} // namespace tav
