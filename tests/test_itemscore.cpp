// Item scoring, the five statement lists, the gauge and personality bands.
#include "answersets.h"
#include "questionnaire/domains.h"

#include <QTest>

using namespace tav;

using Five = std::array<int, 5>; // community, Po, Wd, EP, Ra
// Registers the array type with Qt's meta-type system, so that the data-driven tests can use it as
// a column type and QFETCH can read it.
Q_DECLARE_METATYPE(Five)

class TestItemScore : public QObject {
    Q_OBJECT
private slots:
    void runCoversEveryPositionOnce();
    void answerButtons();
    // QtTest runs each slot that has a matching _data slot once for every row that slot adds.
    void totals_data();
    void totals();
    void scoresAreKeptByStatementNotPosition();
    void answerSheetHoldsEachStatementsAnswer();
    void listsFollowTheDomains();
    void gauge_data();
    void gauge();
    void gaugeTicks();
    void personalityBands_data();
    void personalityBands();
};

// Flattens the totals into the same order as the Five alias, so that one QCOMPARE checks all five
// figures and prints them together on failure.
static Five fiveOf(const FiveTotals &t)
{
    return {t.community, t.personality[Po], t.personality[Wd], t.personality[EP], t.personality[Ra]};
}

void TestItemScore::runCoversEveryPositionOnce()
{
    // One counter for each of the 72 positions; each run covers first to last inclusive.
    QList<int> covered(72, 0);
    for (const auto &run : kItemScoringRun)
        for (int p = run.first; p <= run.last; ++p)
            ++covered[p];
    // A gap between runs would leave a 0 here and an overlap a 2, so the runs must tile the
    // positions exactly.
    QCOMPARE(covered, QList<int>(72, 1));
    QCOMPARE(QString::fromLatin1(kItemScoringRun.front().name), QStringLiteral("Sub_Itemscore_Q1"));
    QCOMPARE(QString::fromLatin1(kItemScoringRun.back().name), QStringLiteral("Sub_Itemscore_Q6_E6"));
}

void TestItemScore::answerButtons()
{
    // The expected indices fit three buttons per position for Very High, High and Low (3*p + 0, 1,
    // 2), with the Very Low buttons after all of those at 216 + p: position 24 Low gives 72 + 2 =
    // 74, and position 71 Very Low gives 216 + 71 = 287.
    QCOMPARE(answerButtonIndex(0, VeryHigh), 0);
    QCOMPARE(answerButtonIndex(24, Low), 74);
    QCOMPARE(answerButtonIndex(24, VeryLow), 240);
    QCOMPARE(answerButtonIndex(71, High), 214);
    QCOMPARE(answerButtonIndex(71, VeryLow), 287);
    QCOMPARE(answerButtonIndex(5, NoAnswer), -1);
    QCOMPARE(QString::fromLatin1(answerStyle(VeryHigh)->word), QStringLiteral("Very High"));
    QCOMPARE(answerStyle(VeryHigh)->colour, 0x008000u);
    QCOMPARE(answerStyle(High)->colour, 0x00C000u);
    QCOMPARE(answerStyle(Low)->colour, 0x000080u);
    QCOMPARE(QString::fromLatin1(answerStyle(VeryLow)->word), QStringLiteral("Very Low"));
    QCOMPARE(answerStyle(VeryLow)->colour, 0x0000C0u);
    // NoAnswer has no style at all, so callers must check for null before reading its word or
    // colour.
    QVERIFY(!answerStyle(NoAnswer));
}

void TestItemScore::totals_data()
{
    QTest::addColumn<ByStatement>("answers");
    QTest::addColumn<Five>("expected");
    // An answer adds its value, 1 for Very Low up to 4 for Very High, to every list that holds the
    // statement; each list holds 24 statements, so all Very High gives 24 * 4 = 96.
    QTest::newRow("none") << QMap<int, int>{} << Five{0, 0, 0, 0, 0};
    QTest::newRow("all very high") << everyStatement(4) << Five{96, 96, 96, 96, 96};
    QTest::newRow("all high") << everyStatement(3) << Five{72, 72, 72, 72, 72};
    QTest::newRow("all low") << everyStatement(2) << Five{48, 48, 48, 48, 48};
    QTest::newRow("all very low") << everyStatement(1) << Five{24, 24, 24, 24, 24};
    // Statements 50, 21 and 57 are the three that sit in three lists; statement 60 counts only for
    // Ra and statement 1 only for Po.
    QTest::newRow("50 very high") << QMap<int, int>{{50, 4}} << Five{4, 4, 0, 4, 0};
    QTest::newRow("24 high") << QMap<int, int>{{24, 3}} << Five{3, 0, 0, 0, 3};
    QTest::newRow("60 high") << QMap<int, int>{{60, 3}} << Five{0, 0, 0, 0, 3};
    QTest::newRow("21 low") << QMap<int, int>{{21, 2}} << Five{2, 0, 2, 0, 2};
    QTest::newRow("21 high") << QMap<int, int>{{21, 3}} << Five{3, 0, 3, 0, 3};
    QTest::newRow("1 very low") << QMap<int, int>{{1, 1}} << Five{0, 1, 0, 0, 0};
    QTest::newRow("1 very high") << QMap<int, int>{{1, 4}} << Five{0, 4, 0, 0, 0};
    QTest::newRow("57 very low") << QMap<int, int>{{57, 1}} << Five{1, 0, 1, 0, 1};
}

void TestItemScore::totals()
{
    QFETCH(ByStatement, answers);
    QFETCH(Five, expected);
    // Both display orders must give the same totals and per-statement scores, because scores are
    // kept by statement and not by the position that shows it.
    for (const StatementOrder &order : {identityOrder(), reversedOrder()}) {
        FiveTotals totals;
        const ItemScores scores = scoreAll(answersByStatement(answers, order), order, &totals);
        QCOMPARE(fiveOf(totals), expected);
        // The scores are indexed from 0 by statement number minus one; an unanswered statement
        // reads back as 0.
        for (int n = 1; n <= 72; ++n)
            QCOMPARE(int(scores[n - 1]), answers.value(n, 0));
    }
}

void TestItemScore::scoresAreKeptByStatementNotPosition()
{
    ItemScores scores{};
    FiveTotals totals;
    // The second argument is a statement number from 1 to 72; the score lands at index 56, and the
    // answer's style comes back for display.
    const AnswerStyle *style = scorePosition(Low, 57, scores, totals);
    QVERIFY(style);
    QCOMPARE(QString::fromLatin1(style->word), QStringLiteral("Low"));
    QCOMPARE(scores[56], qint16(2));
    // No answer, or no statement, records nothing.
    QVERIFY(!scorePosition(NoAnswer, 3, scores, totals));
    // Statement numbers 0 and 73 fall just outside the range at each end and must be rejected
    // without touching the scores or the totals.
    QVERIFY(!scorePosition(VeryHigh, 0, scores, totals));
    QVERIFY(!scorePosition(VeryHigh, 73, scores, totals));
    // Only the Low on statement 57 counts, adding 2 to each of the three lists that hold it.
    QCOMPARE(fiveOf(totals), (Five{2, 0, 2, 0, 2}));
}

// The sheet is made by statement, whatever the order shows them in; the
// item scores read from it are those the item scoring records.
void TestItemScore::answerSheetHoldsEachStatementsAnswer()
{
    ByStatement some;
    // Every fifth statement stays unanswered, and the rest cycle through the values 1 to 4:
    // statement 3 gets 4 and statement 4 gets 1.
    for (int n = 1; n <= 72; ++n)
        if (n % 5)
            some[n] = 1 + n % 4;
    for (const StatementOrder &order : {identityOrder(), reversedOrder()}) {
        const Answers answers = answersByStatement(some, order);
        const AnswerSheet sheet = answerSheetOf(answers, order);
        // The sheet sets one bit per answered statement, so the bit count equals the number of
        // answers.
        QCOMPARE(int(sheet.count()), int(some.size()));
        for (auto [n, value] : some.asKeyValueRange())
            QVERIFY(sheet.test(4 * (n - 1) + value - 1));
        QCOMPARE(itemScoresOf(sheet), scoreAll(answers, order));
    }
    // A position whose statement is none adds nothing.
    StatementOrder broken = identityOrder();
    // A statement number of 0 means that position shows no statement, so its answer is dropped and
    // 71 of the 72 bits are set.
    broken[0] = 0;
    QCOMPARE(int(answerSheetOf(answersByStatement(everyStatement(4), identityOrder()), broken).count()), 71);
}

void TestItemScore::listsFollowTheDomains()
{
    int perList[5] = {};
    for (int n = 1; n <= 72; ++n) {
        const int d = domainOf(n);
        // Po is exactly the Purpose and Aptitude domains, and Ra exactly the Teamwork and
        // Relationship domains.
        QCOMPARE(listHolds(ScoreList::Po, n), d == Purpose || d == Aptitude);
        QCOMPARE(listHolds(ScoreList::Ra, n), d == Teamwork || d == Relationship);
        int lists = 0;
        for (int l = 0; l < 5; ++l)
            if (listHolds(ScoreList(l), n)) {
                ++lists;
                ++perList[l];
            }
        QVERIFY(lists >= 1 && lists <= 3);
        // With 120 list places over 72 statements and three statements in three lists, the checks
        // imply that 42 statements sit in two lists and 27 in one.
        QCOMPARE(lists == 3, n == 21 || n == 50 || n == 57);
    }
    for (int count : perList)
        QCOMPARE(count, 24);
}

void TestItemScore::gauge_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("left");
    // Rows sit at the edges of each band: 0 to 28, 29 to 59, 60 to 83 and 84 to 96, with 97 having
    // no tick (-1).
    QTest::newRow("0") << 0 << 3 << 6600;
    QTest::newRow("24") << 24 << 3 << 6600;
    QTest::newRow("28") << 28 << 3 << 6600;
    QTest::newRow("29") << 29 << 10 << 7440;
    QTest::newRow("59") << 59 << 10 << 7440;
    QTest::newRow("60") << 60 << 28 << 9480;
    QTest::newRow("83") << 83 << 28 << 9480;
    QTest::newRow("84") << 84 << 44 << 11400;
    QTest::newRow("96") << 96 << 44 << 11400;
    QTest::newRow("97 stays") << 97 << -1 << -1;
}

void TestItemScore::gauge()
{
    QFETCH(int, total);
    QFETCH(int, tick);
    QFETCH(int, left);
    QCOMPARE(gaugeTickFor(total), tick);
    // Only a real tick has a left position to check.
    if (tick >= 0)
        QCOMPARE(gaugeTickLeft(tick), left);
}

void TestItemScore::gaugeTicks()
{
    // 46 places from 6360 to 11760 in steps of 120; two places hold two ticks.
    QMap<int, int> atPlace;
    for (int i = 0; i < kGaugeTickCount; ++i)
        ++atPlace[gaugeTickLeft(i)];
    // There are (11760 - 6360) / 120 + 1 = 46 places; together with the loop below, this pins the
    // places to exactly that grid.
    QCOMPARE(atPlace.size(), 46);
    QCOMPARE(atPlace.firstKey(), 6360);
    QCOMPARE(atPlace.lastKey(), 11760);
    for (int place = 6360; place <= 11760; place += 120)
        QVERIFY(atPlace.contains(place));
    QCOMPARE(atPlace.value(6720), 2);
    QCOMPARE(atPlace.value(8400), 2);
    // These two pairs of ticks are the ones that share the two doubled places.
    QCOMPARE(gaugeTickLeft(0), gaugeTickLeft(4));
    QCOMPARE(gaugeTickLeft(15), gaugeTickLeft(19));

    QCOMPARE(gaugeTickColour(0), 0x80u);
    QCOMPARE(gaugeTickColour(11), 0xC0u);
    QCOMPARE(gaugeTickColour(15), 0xFFu);
    QCOMPARE(gaugeTickColour(23), 0x80FFFFu);
    QCOMPARE(gaugeTickColour(34), 0x8080u);
    QCOMPARE(gaugeTickColour(35), 0x80u);
    QCOMPARE(gaugeTickColour(43), 0xC000u);
    QCOMPARE(gaugeTickColour(47), 0xFF00u);
}

void TestItemScore::personalityBands_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("malay");
    QTest::addColumn<uint>("colour");
    // Rows test both ends of each band: 0 to 54, 55 to 67, 68 to 83 and 84 to 96.
    QTest::newRow("0") << 0 << "VERY LOW" << "SANGAT RENDAH" << 0xFFu;
    QTest::newRow("24") << 24 << "VERY LOW" << "SANGAT RENDAH" << 0xFFu;
    QTest::newRow("54") << 54 << "VERY LOW" << "SANGAT RENDAH" << 0xFFu;
    QTest::newRow("55") << 55 << "LOW" << "RENDAH" << 0x8080FFu;
    QTest::newRow("67") << 67 << "LOW" << "RENDAH" << 0x8080FFu;
    QTest::newRow("68") << 68 << "MODERATE" << "SEDERHANA" << 0xFFFFu;
    QTest::newRow("70") << 70 << "MODERATE" << "SEDERHANA" << 0xFFFFu;
    QTest::newRow("83") << 83 << "MODERATE" << "SEDERHANA" << 0xFFFFu;
    QTest::newRow("84") << 84 << "HIGH" << "TINGGI" << 0xFF00u;
    QTest::newRow("96") << 96 << "HIGH" << "TINGGI" << 0xFF00u;
}

void TestItemScore::personalityBands()
{
    QFETCH(int, total);
    QFETCH(QString, english);
    QFETCH(QString, malay);
    QFETCH(uint, colour);
    // The band number itself is never checked; only the word in each language and the colour
    // derived from it are.
    const int band = personalityBand(total);
    QCOMPARE(personalityBandWord(band, Lang::English), english);
    QCOMPARE(personalityBandWord(band, Lang::Malay), malay);
    QCOMPARE(personalityBandColour(band), colour);
}

// No QApplication is created, because these checks use no widgets.
QTEST_APPLESS_MAIN(TestItemScore)
#include "test_itemscore.moc"
