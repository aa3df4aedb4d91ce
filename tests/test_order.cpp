// The statement order and its shuffle.
#include "fakes.h"
#include "questionnaire/order.h"

#include <QSet>
#include <QTest>

using namespace tav;

class TestOrder : public QObject {
    Q_OBJECT
private slots:
    void identityShowsStatementsInNumberOrder();
    void shuffleKeepsAPermutationAndMovesTheEnds_data();
    void shuffleKeepsAPermutationAndMovesTheEnds();
    void partnersStayWithinOneToSeventy();
    void reseedWithTheSameTimeStillGivesNewDraws();
    void repeatedShufflesFromOneTick();
    void swapInteger();
};

// True only when slots 0 to 71 each hold a value from 1 to 72, all of them distinct, and slot 72
// holds 0; a value out of range returns at once, and a repeat leaves the set short of 72.
static bool isPermutation(const StatementOrder &order)
{
    QSet<int> seen;
    for (int p = 0; p < 72; ++p) {
        if (order[p] < 1 || order[p] > 72)
            return false;
        seen.insert(order[p]);
    }
    return seen.size() == 72 && order[72] == 0;
}

void TestOrder::identityShowsStatementsInNumberOrder()
{
    const StatementOrder order = identityOrder();
    QVERIFY(isPermutation(order));
    QCOMPARE(order[0], qint16(1));
    QCOMPARE(order[71], qint16(72));
}

void TestOrder::shuffleKeepsAPermutationAndMovesTheEnds_data()
{
    QTest::addColumn<int>("msecs");
    QTest::addColumn<int>("rounds");
    // Each row pairs a time of day with how many shuffles run in a row; every shuffle starts from
    // the order the previous one left.
    QTest::newRow("midnight") << 0 << 1;
    QTest::newRow("morning, five resets") << 9 * 3600 * 1000 + 123 << 5;
    QTest::newRow("late evening, twenty resets") << 23 * 3600 * 1000 + 59 * 60 * 1000 << 20;
}

void TestOrder::shuffleKeepsAPermutationAndMovesTheEnds()
{
    QFETCH(int, msecs);
    QFETCH(int, rounds);
    FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime::fromMSecsSinceStartOfDay(msecs)));
    ReseedableGenerator random;
    StatementOrder order = identityOrder();
    for (int r = 0; r < rounds; ++r) {
        const StatementOrder before = order;
        shuffleOrder(order, random, clock);
        QVERIFY(isPermutation(order));
        // Both ends must take new statements each round, and the old last statement must not
        // simply move to the front.
        QVERIFY(order[0] != before[0]);
        QVERIFY(order[0] != before[71]);
        QVERIFY(order[71] != before[71]);
        QVERIFY(order != before);
    }
}

void TestOrder::partnersStayWithinOneToSeventy()
{
    // Draws at both ends of [0, 1): every step swaps with 1 or with 70,
    // and the generator is reseeded before each of the 72 draws.
    FixedClock clock(QDateTime::currentDateTime());
    ScriptedRandom random;
    random.draws = {0.0, 0.999999};
    StatementOrder order = identityOrder();
    shuffleOrder(order, random, clock);
    // One reseed and one draw for each of the 72 positions, with the two scripted values taken in
    // turn.
    QCOMPARE(random.reseeds, 72);
    QCOMPARE(random.taken, 72);
    QVERIFY(isPermutation(order));
    QCOMPARE(order[72], qint16(0));

    // A draw of 0.0 swaps with position 1 and 0.999999 swaps with position 70, so step i uses 1
    // when i is even and 70 when it is odd.
    StatementOrder expected = identityOrder();
    for (int i = 0; i < 72; ++i)
        std::swap(expected[i], expected[i % 2 == 0 ? 1 : 70]);
    QCOMPARE(order, expected);
}

void TestOrder::reseedWithTheSameTimeStillGivesNewDraws()
{
    ReseedableGenerator random;
    QSet<double> draws;
    for (int i = 0; i < 72; ++i) {
        random.reseed(3600.5);
        draws.insert(random.next());
    }
    // A generator that a reseed resets completely would give one value.
    QVERIFY2(draws.size() > 60, qPrintable(QString::number(draws.size())));
}

void TestOrder::repeatedShufflesFromOneTick()
{
    // Sessions reset within one timer tick still get different orders.
    FixedClock clock(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    ReseedableGenerator random;
    StatementOrder order = identityOrder();
    QSet<QByteArray> seen;
    for (int r = 0; r < 10; ++r) {
        shuffleOrder(order, random, clock);
        // The key is the raw bytes of the whole array, slot 72 included, so two equal orders make
        // one entry.
        seen.insert(QByteArray(reinterpret_cast<const char *>(order.data()), sizeof order));
    }
    // Ten shuffles at one fixed time, each from the previous result, must give ten different
    // orders.
    QCOMPARE(seen.size(), 10);
}

void TestOrder::swapInteger()
{
    qint16 a = 3, b = -7;
    tav::swapInteger(a, b);
    QCOMPARE(a, qint16(-7));
    QCOMPARE(b, qint16(3));
}

// The tests build no widgets, so they run without an application object.
QTEST_APPLESS_MAIN(TestOrder)
#include "test_order.moc"
