// Domain totals, the Teamwork correction, bands, distribution, comment,
// sub-scale levels and consistency, and the chart data.
#include "answersets.h"
#include "questionnaire/domains.h"
#include "questionnaire/scoring.h"

#include <QTest>

using namespace tav;

using Totals = std::array<int, 6>;
// The alias is needed because the comma inside std::array<int, 6> would split the macro's
// argument; declaring it lets six domain totals be a data column fetched with QFETCH.
Q_DECLARE_METATYPE(Totals)

class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void tallyCoversEveryPositionOnce();
    // Each _data slot adds the rows that the slot of the same name then reads through QFETCH,
    // matching columns by name and type.
    void tally_data();
    void tally();
    void tallyDoesNotDependOnTheOrder();
    void teamworkCorrection_data();
    void teamworkCorrection();
    void grandTotalBand_data();
    void grandTotalBand();
    void distributionAndComment_data();
    void distributionAndComment();
    void pairLevelsAndMarks_data();
    void pairLevelsAndMarks();
    void consistencyCountsAndPercentages();
    void chartRows();
    void domainChartTitle_data();
    void domainChartTitle();
};

// Counts are cleared once, before any run. Each run of kCounterRun then adds its positions, from
// first to last inclusive, into the same tally.
static Tally tallyAll(const Answers &answers, const StatementOrder &order)
{
    Tally tally;
    tally.clearCounts();
    for (const auto &run : kCounterRun)
        tallyPositions(tally, answers, order, run.first, run.last);
    return tally;
}

void TestScoring::tallyCoversEveryPositionOnce()
{
    // There is one slot for each position, 0 to 71. A run overlapping another would leave a 2 in
    // some slot, and a gap would leave a 0.
    QList<int> covered(72, 0);
    for (const auto &run : kCounterRun)
        for (int p = run.first; p <= run.last; ++p)
            ++covered[p];
    QCOMPARE(covered, QList<int>(72, 1));
    QCOMPARE(QString::fromLatin1(kCounterRun.front().name), QStringLiteral("Counter_Q1"));
}

void TestScoring::tally_data()
{
    QTest::addColumn<ByStatement>("answers");
    QTest::addColumn<Totals>("totals");
    QTest::addColumn<int>("domain");
    QTest::addColumn<QList<int>>("counts"); // of that domain, Very High first

    // With no answers, every total and every count is zero. Domain 0 stands for all of them.
    QTest::newRow("none") << QMap<int, int>{} << Totals{} << 0 << QList<int>{0, 0, 0, 0};
    // Twelve statements per domain answered 4 gives 12 × 4 = 48 each, and all twelve of domain 3
    // land in the first (Very High) count.
    QTest::newRow("all very high") << everyStatement(4) << Totals{48, 48, 48, 48, 48, 48} << 3
                                   << QList<int>{12, 0, 0, 0};
    QTest::newRow("all very low") << everyStatement(1) << Totals{12, 12, 12, 12, 12, 12} << 5
                                  << QList<int>{0, 0, 0, 12};
    // Statement 37 answered 2 adds 2 to the Purpose total only and one to its third (Low) count.
    QTest::newRow("37 low is Purpose") << QMap<int, int>{{37, 2}} << Totals{2, 0, 0, 0, 0, 0} << 0
                                       << QList<int>{0, 0, 1, 0};
    QTest::newRow("72 high is Relationship") << QMap<int, int>{{72, 3}} << Totals{0, 0, 0, 0, 0, 3}
                                             << 5 << QList<int>{0, 1, 0, 0};
    // Statement 36 answered 4 goes to domain 5 and statement 7 answered 1 to domain 1, whose
    // fourth (Very Low) count becomes 1.
    QTest::newRow("36 and 7") << QMap<int, int>{{36, 4}, {7, 1}} << Totals{0, 1, 0, 0, 0, 4} << 1
                              << QList<int>{0, 0, 0, 1};
}

void TestScoring::tally()
{
    QFETCH(ByStatement, answers);
    QFETCH(Totals, totals);
    QFETCH(int, domain);
    QFETCH(QList<int>, counts);
    // A reversed order makes statement numbers differ from positions, so the tally has to map each
    // answer through the order to find its domain.
    const StatementOrder order = reversedOrder();
    const Tally t = tallyAll(answersByStatement(answers, order), order);
    QCOMPARE(t.domainTotal, totals);
    QCOMPARE(QList<int>(t.counts[domain].begin(), t.counts[domain].end()), counts);
}

void TestScoring::tallyDoesNotDependOnTheOrder()
{
    QMap<int, int> answers;
    for (int n = 1; n <= 72; ++n)
        answers[n] = 1 + (n * 7) % 4;
    const Tally a = tallyAll(answersByStatement(answers, identityOrder()), identityOrder());
    const Tally b = tallyAll(answersByStatement(answers, reversedOrder()), reversedOrder());
    QCOMPARE(a.domainTotal, b.domainTotal);
    QVERIFY(a.counts == b.counts);
    int counted = 0;
    for (const auto &domain : a.counts)
        for (int c : domain)
            counted += c;
    // Every answered statement falls in exactly one domain and one level, so the counts add up to
    // the 72 answers.
    QCOMPARE(counted, 72);
}

void TestScoring::teamworkCorrection_data()
{
    QTest::addColumn<ByStatement>("answers");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QStringList>("items"); // "n=caption"
    // Items read "statement=caption" and are compared as a list, so their order 20, 56, 22, 58 is
    // checked as well as their values.
    QTest::newRow("all very high") << everyStatement(4) << 8
                                   << QStringList{"20=3", "56=1", "22=1", "58=3"};
    QTest::newRow("all high") << everyStatement(3) << 4
                              << QStringList{"20=2", "56=2", "22=2", "58=2"};
    QTest::newRow("all low") << everyStatement(2) << 0 << QStringList{};
    QTest::newRow("only 56 very high") << QMap<int, int>{{56, 4}} << 3 << QStringList{"56=1"};
    QTest::newRow("22 very high, 20 very low") << QMap<int, int>{{22, 4}, {20, 1}} << 3
                                               << QStringList{"22=1"};
    // Very High on Teamwork statements other than 20, 22, 56 and 58 makes no correction.
    QTest::newRow("other teamwork statements untouched") << QMap<int, int>{{19, 4}, {21, 4}} << 0
                                                         << QStringList{};
}

void TestScoring::teamworkCorrection()
{
    QFETCH(ByStatement, answers);
    QFETCH(int, amount);
    QFETCH(QStringList, items);
    const StatementOrder order = reversedOrder();
    // The correction is worked out from the item scores, not from the domain totals.
    const ItemScores scores = scoreAll(answersByStatement(answers, order), order);
    const TeamworkCorrection c = tav::teamworkCorrection(scores);
    QCOMPARE(c.amount, amount);
    QStringList got;
    for (const auto &[n, caption] : c.items)
        got << QStringLiteral("%1=%2").arg(n).arg(caption);
    QCOMPARE(got, items);

    // The shown Teamwork total never drops below zero.
    const Tally t = tallyAll(answersByStatement(answers, order), order);
    // This holds on every row, including those where only one or two statements are answered.
    QVERIFY(t.domainTotal[Teamwork] - c.amount >= 0);
}

void TestScoring::grandTotalBand_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("english");
    QTest::addColumn<int>("malay");
    QTest::newRow("0") << 0 << 3 << 3;
    QTest::newRow("144") << 144 << 3 << 3;
    // 145 is the only total where the two languages disagree: English keeps it in band 3, while
    // Malay already puts it in band 2.
    QTest::newRow("145 differs") << 145 << 3 << 2;
    QTest::newRow("146") << 146 << 2 << 2;
    QTest::newRow("189") << 189 << 2 << 2;
    QTest::newRow("190") << 190 << 1 << 1;
    QTest::newRow("239") << 239 << 1 << 1;
    QTest::newRow("240") << 240 << 0 << 0;
    QTest::newRow("288") << 288 << 0 << 0;
    // The largest possible total is 72 × 4 = 288, so 289 falls in no band in either language.
    QTest::newRow("289 none") << 289 << -1 << -1;
}

void TestScoring::grandTotalBand()
{
    QFETCH(int, total);
    QFETCH(int, english);
    QFETCH(int, malay);
    QCOMPARE(tav::grandTotalBand(total, Lang::English), english);
    QCOMPARE(tav::grandTotalBand(total, Lang::Malay), malay);
    // The band texts are checked only where the indices differ, showing that each language's index
    // picks its own wording.
    if (total == 145) {
        QCOMPARE(grandTotalBandText(english, Lang::English),
                 QStringLiteral("Minimal adherence with work setting values requirements"));
        QCOMPARE(grandTotalBandText(malay, Lang::Malay),
                 QStringLiteral("Klarifikasi nilai dalam keadaan peralihan"));
    }
}

void TestScoring::distributionAndComment_data()
{
    QTest::addColumn<ByStatement>("answers");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("lowItems");
    QTest::addColumn<int>("comment");
    // The first count statements alternate 2 (odd n) and 1 (even n) among answers of 4, so both
    // Low and Very Low count as low, and lowItems equals count.
    auto lows = [](int count) {
        QMap<int, int> m = everyStatement(4);
        for (int n = 1; n <= count; ++n)
            m[n] = n % 2 ? 2 : 1;
        return m;
    };
    QTest::newRow("none") << QMap<int, int>{} << 0 << 0 << 3;
    QTest::newRow("all very high") << everyStatement(4) << 72 << 0 << 3;
    // The comment index is 3 for no low items, 2 for 1 to 25, 1 for 26 to 49, and 0 from 50.
    QTest::newRow("1 low") << lows(1) << 72 << 1 << 2;
    QTest::newRow("25 low") << lows(25) << 72 << 25 << 2;
    QTest::newRow("26 low") << lows(26) << 72 << 26 << 1;
    QTest::newRow("49 low") << lows(49) << 72 << 49 << 1;
    QTest::newRow("50 low") << lows(50) << 72 << 50 << 0;
    QTest::newRow("72 low") << lows(72) << 72 << 72 << 0;
    QMap<int, int> eleven;
    for (int n = 1; n <= 11; ++n)
        eleven[n] = 3;
    // Unanswered statements are neither answered nor low, so eleven High answers still get index
    // 3.
    QTest::newRow("eleven answered") << eleven << 11 << 0 << 3;
}

void TestScoring::distributionAndComment()
{
    QFETCH(ByStatement, answers);
    QFETCH(int, answered);
    QFETCH(int, lowItems);
    QFETCH(int, comment);
    const StatementOrder order = identityOrder();
    const Distribution d = distribution(tallyAll(answersByStatement(answers, order), order));
    QCOMPARE(d.answered, answered);
    QCOMPARE(d.lowItems, lowItems);
    int perDomain = 0;
    for (int v : d.lowPerDomain)
        perDomain += v;
    QCOMPARE(perDomain, lowItems);
    QCOMPARE(lowCommentIndex(d.lowItems), comment);
}

void TestScoring::pairLevelsAndMarks_data()
{
    QTest::addColumn<int>("a"); // statement i + 1
    QTest::addColumn<int>("b"); // statement i + 37
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("malay");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QString>("code");
    // The level follows the pair's sum: 7–8 Very High, 5–6 High, 3–4 Low, 2 Very Low, below 2
    // none. The letter follows the difference: 0 G, 1–2 Y, 3 R, 4 none.
    QTest::newRow("very high, high") << 4 << 3 << "Very High" << "Sangat Tinggi" << 0x008000u << "1Y";
    QTest::newRow("high, high") << 3 << 3 << "High" << "Tinggi" << 0x00FF00u << "2G";
    QTest::newRow("very low, low") << 1 << 2 << "Low" << "Rendah" << 0x0000C0u << "3Y";
    QTest::newRow("very low, very high") << 1 << 4 << "High" << "Tinggi" << 0x00FF00u << "2R";
    QTest::newRow("very low, very low") << 1 << 1 << "Very Low" << "Sangat Rendah" << 0x0000FFu << "4G";
    QTest::newRow("low, low") << 2 << 2 << "Low" << "Rendah" << 0x0000C0u << "3G";
    // A sum of 1 gives no level, so the code is only the letter: 1 apart, Y.
    QTest::newRow("very low, none") << 1 << 0 << "" << "" << 0u << "Y";
    QTest::newRow("low, none") << 2 << 0 << "Very Low" << "Sangat Rendah" << 0x0000FFu << "4Y";
    // The sum of 4 gives Low, code 3, but the difference of 4 gives no letter.
    QTest::newRow("very high, none") << 4 << 0 << "Low" << "Rendah" << 0x0000C0u << "3";
    QTest::newRow("none, none") << 0 << 0 << "" << "" << 0u << "G";
}

void TestScoring::pairLevelsAndMarks()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, english);
    QFETCH(QString, malay);
    QFETCH(uint, colour);
    QFETCH(QString, code);
    ItemScores scores{};
    // Indices 5 and 41 are the 0-based slots of statements 6 and 42, the two halves of pair 5. All
    // other pairs stay 0 and 0.
    scores[5] = qint16(a);
    scores[41] = qint16(b);
    const PairResult pair = pairConsistency(scores).pairs[5];
    QCOMPARE(pair.code, code);
    if (english.isEmpty()) {
        // With no level, the word and colour are not looked up.
        QCOMPARE(pair.level, -1);
        return;
    }
    QCOMPARE(levelWord(pair.level, Lang::English), english);
    QCOMPARE(levelWord(pair.level, Lang::Malay), malay);
    QCOMPARE(levelColour(pair.level), colour);
}

void TestScoring::consistencyCountsAndPercentages()
{
    ItemScores none{};
    Consistency c = pairConsistency(none);
    // All-zero scores make every pair differ by 0, so all 36 count as green.
    QCOMPARE(c.green, 36);
    QCOMPARE(c.yellow + c.red, 0);

    // 20 equal, 13 one or two apart, 2 three apart, 1 unanswered beside a 4.
    ItemScores scores{};
    for (int i = 0; i < 36; ++i) {
        scores[i] = 3;
        // For i of 33 and 34 this writes 0, which the lines below overwrite with 4/1 and 1/4,
        // three apart. Pair 35 becomes 4 beside 0: sum 4 gives Low, code "3", and no colour count.
        scores[i + 36] = i < 20 ? 3 : i < 33 ? 2 : i < 35 ? 0 : 3;
    }
    scores[33] = 4; scores[69] = 1;
    scores[34] = 1; scores[70] = 4;
    scores[35] = 4; scores[71] = 0;
    c = pairConsistency(scores);
    QCOMPARE(c.green, 20);
    QCOMPARE(c.yellow, 13);
    QCOMPARE(c.red, 2);
    QCOMPARE(c.pairs[35].code, QStringLiteral("3"));
    // Each share is rounded by itself: 56 + 36 + 6 = 98.
    QCOMPARE(percentOfPairs(c.green), 56);
    QCOMPARE(percentOfPairs(c.yellow), 36);
    QCOMPARE(percentOfPairs(c.red), 6);
    QCOMPARE(percentOfPairs(36), 100);
    QCOMPARE(percentOfPairs(1), 3);
    QCOMPARE(percentOfPairs(0), 0);
}

void TestScoring::chartRows()
{
    // Rows keep the domain order of the six totals, with each value carried through unchanged.
    const ChartData rows = chartData({48, 36, 24, 40, 12, 0});
    QCOMPARE(rows[0].label, QStringLiteral("P"));
    QCOMPARE(rows[3].label, QStringLiteral("T"));
    QCOMPARE(rows[3].value, 40);
    QCOMPARE(rows[5].label, QStringLiteral("R"));
}

void TestScoring::domainChartTitle_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("nameAt");
    const QDate march(2026, 3, 7), december(2026, 12, 14);
    // " Penilaian " is 11 characters long and the English title opens with three blanks, which
    // gives the name positions 11 and 3.
    QTest::newRow("English") << int(Lang::English) << "Aminah" << march
                             << "   Aminah's Assessment on March 7, 2026   " << 3;
    QTest::newRow("Malay") << int(Lang::Malay) << "Aminah" << march << " Penilaian Aminah untuk March 7, 2026   "
                           << 11;
    QTest::newRow("English, no name") << int(Lang::English) << "" << december
                                      << "   's Assessment on December 14, 2026   " << 3;
    QTest::newRow("Malay, no name") << int(Lang::Malay) << "" << march << " Penilaian  untuk March 7, 2026   " << 11;
    // The name is kept with its blanks, untrimmed, and the part to shorten is its full length of
    // 6. An empty name gives length 0 at the same position.
    QTest::newRow("English, blanks in the name") << int(Lang::English) << " Ali  " << march
                                                 << "    Ali  's Assessment on March 7, 2026   " << 3;
}

// The title reads as the system words it, and the part a narrow chart may
// shorten is exactly the name.
void TestScoring::domainChartTitle()
{
    QFETCH(int, lang);
    QFETCH(QString, name);
    QFETCH(QDate, date);
    QFETCH(QString, title);
    QFETCH(int, nameAt);
    // With QLocale::c() the date reads "March 7, 2026" in both languages and does not depend on
    // the machine's locale.
    const ChartTitle made = tav::domainChartTitle(name, date, QLocale::c(), Lang(lang));
    QCOMPARE(made.text, title);
    QCOMPARE(made.shortenFrom, qsizetype(nameAt));
    QCOMPARE(made.shortenLength, name.size());
}

// The slots run without an application object being created, so nothing in these tests may make
// widgets.
QTEST_APPLESS_MAIN(TestScoring)
#include "test_scoring.moc"
