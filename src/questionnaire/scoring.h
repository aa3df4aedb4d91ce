#pragma once

#include "itemscore/itemscore.h"
#include "questionnaire/order.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <vector>

// Work-values scoring over the answers: domain totals and answer counts,
// the Teamwork display correction, the grand-total band, the answer
// distribution with its low-answer comment, the sub-scale levels with pair
// consistency, and the data of the two charts.
namespace tav {

// Answer-count columns, in the order of the score-counter table.
enum CountColumn { VeryHighColumn, HighColumn, LowColumn, VeryLowColumn };
int countColumnOf(int answer); // -1 for no answer

struct Tally {
    std::array<int, 6> domainTotal{};             // raw sums, 0..48
    std::array<std::array<int, 4>, 6> counts{};   // [domain][CountColumn]
    void clearCounts() { counts = {}; }
};

// The six tally procedures and the display positions each counts.
extern const std::array<PositionRun, 6> kCounterRun;

// Add the answers of display positions first..last to the tally.
void tallyPositions(Tally &tally, const Answers &answers, const StatementOrder &order, int first,
                    int last);

// Teamwork display correction: four Teamwork statements answered 4 or 3
// show a lowered Teamwork total and a rewritten item-score caption. Only
// captions change; the totals stay raw.
struct TeamworkCorrection {
    int amount = 0;                              // taken off the shown Teamwork total
    std::vector<std::pair<int, QString>> items;  // statement n, caption it shows
};
TeamworkCorrection teamworkCorrection(const ItemScores &scores);

// Grand-total band 0..3 (band 1 to 4); -1 above 288. English and Malay part
// at exactly 145.
int grandTotalBand(int grandTotal, Lang lang);
QString grandTotalBandText(int band, Lang lang);

// The language switch rewords the band and the comment from the stored
// totals by rules of its own, which differ from the scoring's: band 3
// starts at 145 in both languages, the English band 3 reads "Work Values
// clarification in transition", and the Malay comment 2 has one blank
// before "Latihan". The next scoring brings back its own wording.
// An empty text means nothing is written (a total above 288).
QString switchBandText(int grandTotal, Lang lang);
QString switchLowComment(int lowItems, Lang lang);

struct Distribution {
    std::array<int, 4> totals{}; // per CountColumn over all domains
    int answered = 0;
    int lowItems = 0;            // Low plus Very Low
    std::array<int, 6> lowPerDomain{};
};
Distribution distribution(const Tally &tally);

// Low-answer comment 0..3 (comment 1 to 4) for a number of low answers.
int lowCommentIndex(int lowItems);
QString lowComment(int index, Lang lang);

// One row of a chart: an English domain initial and a value.
struct ChartRow {
    QString label;
    int value = 0;
};
using ChartData = std::array<ChartRow, 6>;
extern const std::array<const char *, 6> kChartLetters; // "P" .. "R" in both languages
ChartData chartData(const std::array<int, 6> &values);
ChartData lowAnswerChart(const Distribution &distribution);

// A chart's title and the part of it a chart too narrow for the whole
// title may shorten (the user's name); the rest always shows whole.
struct ChartTitle {
    QString text;
    qsizetype shortenFrom = 0;
    qsizetype shortenLength = 0; // 0: only the end may be cut
};

// Title of the domain score chart; its name may be shortened.
ChartTitle domainChartTitle(const QString &userName, const QDate &date, const QLocale &locale, Lang lang);

// Sub-scale level of a pair mean: 0 Very Low, 1 Low, 2 High, 3 Very High;
// -1 below 1 (a statement of the pair is unanswered).
int pairLevel(double mean);
QString levelWord(int level, Lang lang);
Bgr levelColour(int level);
QString levelDigit(int level); // "4" for Very Low .. "1" for Very High

// Pair consistency from the difference of the two answers: 0 same ("G"),
// 1 one or two apart ("Y"), 2 three apart ("R"); -1 for a difference of 4.
int consistencyClass(int difference);
QString consistencyLetter(int cls);
Bgr consistencyColour(int cls);

struct PairResult {
    double mean = 0;
    int level = -1;
    int consistency = -1;
    QString code; // level digit then consistency letter, e.g. "2G"
};
struct Consistency {
    std::array<PairResult, 36> pairs;
    int green = 0, yellow = 0, red = 0;
};
Consistency pairConsistency(const ItemScores &scores);

// A count of pairs as a whole percentage of 36, each rounded by itself.
int percentOfPairs(int count);

} // namespace tav
