// The kite, the 3Ranking grid and the consistency window of the main
// window, and the routes to the description windows.
#include "mainwindowfixture.h"

#include "mainwindow/consistencywindow.h"
#include "ui/kitebox.h"

using namespace tav;
using namespace tav::ui;

using Totals = std::array<double, 4>;
Q_DECLARE_METATYPE(Totals)

class TestResultViews : public QObject {
    Q_OBJECT
    MainWindowFixture f;
    KiteBox *kite() { return child<KiteBox>(&f.w(), "PctDraw"); }

private slots:
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void kiteCorners_data();
    void kiteCorners();
    void kiteSurvivesUntilCleared();
    void gridClickSelectsCode_data();
    void gridClickSelectsCode();
    void nextScoringRestoresTheUsersCode();
    void consistencyPercentages_data();
    void consistencyPercentages();
    void headingClicksOpenTheirDomain();
};

void TestResultViews::kiteCorners_data()
{
    QTest::addColumn<Totals>("totals");
    QTest::addColumn<QPointF>("top");
    QTest::addColumn<QPointF>("left");
    QTest::addColumn<QPointF>("right");
    QTest::addColumn<QPointF>("bottom");
    QTest::newRow("all 24") << Totals{24, 24, 24, 24} << QPointF(2610, 1660) << QPointF(2190, 2080)
                            << QPointF(3030, 2080) << QPointF(2610, 2500);
    QTest::newRow("all 96") << Totals{96, 96, 96, 96} << QPointF(2610, 400) << QPointF(930, 2080)
                            << QPointF(4290, 2080) << QPointF(2610, 3760);
    QTest::newRow("mixed, half point") << Totals{75, 24, 96, 60} << QPointF(2610, 767.5) << QPointF(2190, 2080)
                                       << QPointF(4290, 2080) << QPointF(2610, 3130);
    QTest::newRow("never set") << Totals{0, 0, 0, 0} << QPointF(2610, 2080) << QPointF(2610, 2080)
                               << QPointF(2610, 2080) << QPointF(2610, 2080);
}

void TestResultViews::kiteCorners()
{
    QFETCH(Totals, totals);
    QFETCH(QPointF, top);
    QFETCH(QPointF, left);
    QFETCH(QPointF, right);
    QFETCH(QPointF, bottom);
    f.w().KiteInput = totals;
    f.w().display_Kite();
    const QVector<QLineF> lines = kite()->lines();
    // Left to top, left to bottom, bottom to right, right to top.
    const QVector<QLineF> expected{QLineF(left, top), QLineF(left, bottom), QLineF(bottom, right),
                                   QLineF(right, top)};
    QCOMPARE(lines, expected);
}

void TestResultViews::kiteSurvivesUntilCleared()
{
    f.completeQuestionnaire(4);
    QVERIFY(kite()->lines().isEmpty()); // the sixth desktop leaves the kite box empty
    f.click("ButtonEx16");
    f.click("ButtonEx12");
    f.click("Command1");
    QCOMPARE(kite()->lines().size(), 4);
    QCOMPARE(kite()->lines().first().p2(), QPointF(2610, 400));
    kite()->repaint();
    QCOMPARE(kite()->lines().size(), 4);
    f.w().Image4_Click();
    QVERIFY(kite()->lines().isEmpty());
}

void TestResultViews::gridClickSelectsCode_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("code");
    QTest::newRow("element 0") << 0 << 0;
    QTest::newRow("element 1, the instruction") << 1 << 0;
    QTest::newRow("element 2") << 2 << 1;
    QTest::newRow("element 69") << 69 << 68;
    QTest::newRow("element 120") << 120 << 119;
}

void TestResultViews::gridClickSelectsCode()
{
    QFETCH(int, element);
    QFETCH(int, code);
    f.w().Label61_Click(element == 0 ? 5 : 0); // an earlier highlight
    int shownIndex = -1;
    f.dialogs->scripts.append([&](QDialog &) { shownIndex = session().RankingIndex; });
    QTest::mouseClick(f.label("Label61", element), Qt::LeftButton);
    QCOMPARE(f.dialogs->shown.last(), QStringLiteral("Form6"));
    QCOMPARE(shownIndex, code);
    QCOMPARE(session().RankingIndex, code);
    for (int j = 0; j <= 120; ++j)
        QCOMPARE(backColor(f.label("Label61", j)), j == element ? 0x8080FFu : 0u);
    // The instruction label keeps its transparent look.
    QVERIFY(!f.label("Label61", 1)->autoFillBackground());
}

void TestResultViews::nextScoringRestoresTheUsersCode()
{
    f.answerAll(3);
    f.w().Call_Scores();
    f.w().Label61_Click(120);
    QCOMPARE(session().RankingIndex, 119);
    f.w().Call_Scores();
    QCOMPARE(session().RankingIndex, 0);
    for (int j = 0; j <= 120; ++j)
        QCOMPARE(backColor(f.label("Label61", j)), 0u);
    QVERIFY(child<QFrame>(&f.w(), "Shape3", 0)->isVisibleTo(f.w().rankingPanel()));
}

void TestResultViews::consistencyPercentages_data()
{
    QTest::addColumn<int>("alike");   // pairs answered alike
    QTest::addColumn<int>("apart3");  // pairs three apart
    QTest::addColumn<QStringList>("shown"); // high, moderate, low
    QTest::newRow("nothing answered") << 0 << 0 << QStringList{"100", "0", "0"};
    QTest::newRow("12, 12, 12") << 12 << 12 << QStringList{"33", "33", "33"};
    QTest::newRow("5, 0, 31") << 5 << 31 << QStringList{"14", "0", "86"};
    QTest::newRow("36, 0, 0") << 36 << 0 << QStringList{"100", "0", "0"};
}

void TestResultViews::consistencyPercentages()
{
    QFETCH(int, alike);
    QFETCH(int, apart3);
    QFETCH(QStringList, shown);
    if (alike + apart3 > 0) {
        for (int i = 0; i < 36; ++i) {
            const bool same = i < alike;
            const bool far = !same && i < alike + apart3;
            f.answer(i + 1, 1);
            f.answer(i + 37, same ? 1 : far ? 4 : 2);
        }
    }
    f.w().Call_Scores();
    for (int round = 0; round < 2; ++round) { // twice gives the same figures
        QStringList got;
        QString firstCell;
        quint32 firstColour = 0;
        f.dialogs->scripts.append([&](QDialog &d) {
            for (const char *name : {"Label3", "Label2", "Label1"})
                got << child<QLabel>(&d, QString::fromLatin1(name))->text();
            firstCell = static_cast<ConsistencyWindow &>(d).cell(0)->text();
            firstColour = backColor(static_cast<ConsistencyWindow &>(d).cell(0));
        });
        f.w().ConCMD_Click();
        QCOMPARE(f.dialogs->shown.last(), QStringLiteral("Form8"));
        QCOMPARE(got, shown);
        // The cells carry the pairs' codes and colours.
        QCOMPARE(firstCell, alike > 0 ? QStringLiteral("4G") : QStringLiteral("G"));
        QCOMPARE(firstColour, 0x80FF80u);
    }
    // Closing the window discards it; the next scoring fills a fresh one.
    QCOMPARE(ConsistencyWindow::form().cell(0)->text(), QString());
}

void TestResultViews::headingClicksOpenTheirDomain()
{
    QString shownTitle;
    f.dialogs->scripts.append([&](QDialog &d) { shownTitle = child<QLabel>(&d, "Label1")->text(); });
    QTest::mouseClick(f.label("Label82"), Qt::LeftButton);
    QCOMPARE(f.dialogs->shown.last(), QStringLiteral("Form4"));
    QCOMPARE(shownTitle, QStringLiteral("ETHICAL MEANING"));
}

QTEST_MAIN(TestResultViews)
#include "test_resultviews.moc"
