// The main window: loading, the scoring captions, the desktops'
// completeness checks, the menu, page moves and the session reset; its
// picture buttons and 3Ranking panel as drawn.
#include "mainwindowfixture.h"
#include "pixels.h"

#include "questionnaire/scoring.h"
#include "ui/chart.h"
#include "ui/kitebox.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTimer>

using namespace tav;
using namespace tav::ui;

// Drives MainWindow through a MainWindowFixture member: init starts a newly loaded window before
// every test function and every data row, and cleanup stops it afterwards, so no test sees
// another's answers, dialogs or clock. Tests either call the window's slots directly (XpBs1_Click,
// Call_Scores, Data_reset, Timer1_Timer) or click named buttons through the fixture. They then
// check captions, the visible page index, SessionState fields and the fixture's recorded dialogs.
// Each data-driven pair has a _data method that declares columns and rows, and Qt Test runs the
// matching body once per row, which reads the row with QFETCH. The pixel tests further down share
// helpers from the anonymous namespaces: showIn, grabOf, overChange and RegionalClock.
class TestMainWindow : public QObject {
    Q_OBJECT
    MainWindowFixture f;

private slots:
    // Qt Test calls this before each test function and before each data row, so every case begins
    // at the Intro page with nothing answered.
    void init() { f.start(); }
    // Runs after each case, including failed ones, so a case that fails leaves nothing behind for
    // the next.
    void cleanup() { f.stop(); }

    void loadingPreparesAFreshSession();
    void dateLineAndClock();
    // Every name ending in _data supplies rows for the slot of the same name without the suffix;
    // Qt Test pairs them by name alone.
    void scoringCaptions_data();
    void scoringCaptions();
    void rankingUsesRawTotals();
    void communityScaleShownRightAfterScoring();
    void completenessCheck_data();
    void completenessCheck();
    void completenessCheckCountsAllDesktops();
    void completionEnablesTheMenuInTwoStages();
    void refusedSixthDesktopChangesNothing();
    void scorePageChartMatchesTheTotals();
    void noNameOpensTheDetailsWindow_data();
    void noNameOpensTheDetailsWindow();
    void menuMovesAndMarkers();
    void everyEntryLeavesLevelsNotAnswerWords();
    void aNewSessionLocksTheResults_data();
    void aNewSessionLocksTheResults();
    void profileEntryBandsAndClearsKite();
    void dataResetClearsAnswersAndKeepsResults();
    void dataResetShufflesAgain();
    void dataResetClearsEveryAnswerValue_data();
    void dataResetClearsEveryAnswerValue();
    void dataResetClearsTheDomainTotals_data();
    void dataResetClearsTheDomainTotals();
    void desktopNextKeepsTheAnsweredCount_data();
    void desktopNextKeepsTheAnsweredCount();
    void hiddenReportButtonOpensThePersonalityPage();
    void buttonsAnswerThePointer_data();
    void buttonsAnswerThePointer();
    void clockShowsTheRegionalTime_data();
    void clockShowsTheRegionalTime();
    void clockShowsTheTimeBeforeItsFirstTick_data();
    void clockShowsTheTimeBeforeItsFirstTick();
    void date2JulianAndGetDate_data();
    void date2JulianAndGetDate();
    void pictureButtonsShowTheGroundTheyStandOn_data();
    void pictureButtonsShowTheGroundTheyStandOn();
    void titleButtonsLightUpAlikeUnderThePointer();
    void headerButtonsLightUpWholeUnderThePointer_data();
    void headerButtonsLightUpWholeUnderThePointer();
    void rankingPanelColours_data();
    void rankingPanelColours();
    void codeGridHasNoBorder();
};

void TestMainWindow::loadingPreparesAFreshSession()
{
    const SessionState &s = session();
    // A set drops duplicates, so a size of 72 proves the first 72 slots hold 72 different
    // statement numbers, and excluding 0 proves no slot among them is left empty.
    QSet<int> statements;
    for (int p = 0; p < 72; ++p)
        statements.insert(s.StatementOrder[p]);
    QCOMPARE(statements.size(), 72);
    QVERIFY(!statements.contains(0));
    // The order array has at least 73 entries, and its last one stays 0 after the shuffle.
    QCOMPARE(s.StatementOrder[72], qint16(0));
    QVERIFY(s.IsEnglish);
    QVERIFY(!s.IsMalay);
    QCOMPARE(s.LanguageCode, QStringLiteral("ENG"));
    QCOMPARE(s.VersionText, QStringLiteral("3.28m"));
    // The version shown on the window comes from the same session text as VersionText.
    QCOMPARE(f.caption("txtver"), QStringLiteral("3.28m"));

    QCOMPARE(f.answeredButtons(), 0);
    // Before any answer, every per-statement score cell reads "0", and the fixture finds no
    // checked answer button.
    for (int i = 0; i < 72; ++i)
        QCOMPARE(f.caption("Label73", i), QStringLiteral("0"));
    // The 36 level cells start as a dash drawn in the button-face colour. Scoring later replaces
    // both the word and the colour, as completionEnablesTheMenuInTwoStages checks.
    for (int i = 0; i < 36; ++i) {
        QCOMPARE(f.caption("Label52", i), QStringLiteral("-"));
        QCOMPARE(foreColor(f.label("Label52", i)), kButtonFace);
    }
    // Statement labels show the shuffled statements, in English.
    for (int p = 0; p < 72; ++p)
        QCOMPARE(f.caption("STM", p), statementText(s.StatementOrder[p], Lang::English));

    QCOMPARE(f.w().visiblePage(), int(MainWindow::Intro));
    QVERIFY(!f.w().rankingPanel()->isVisibleTo(&f.w()));
    // The entries enabled at load are Intro (0) and the six desktop pages, which
    // completenessCheck_data lists as pages 1, 2, 3, 5, 6 and 12. Every result and report entry
    // starts disabled.
    const QSet<int> enabled{0, 1, 2, 3, 5, 6, 12};
    for (int i = 0; i < MainWindow::kPageCount; ++i) {
        QCOMPARE(f.button(elementName("XpBs1", i))->isEnabled(), enabled.contains(i));
        // Shape5 i is the marker beside menu entry i, and only the marker of the shown page is
        // visible.
        QCOMPARE(child<QFrame>(&f.w(), "Shape5", i)->isVisibleTo(&f.w()), i == 0);
    }
    QVERIFY(!f.button("XpBs1_8")->isVisibleTo(&f.w()));
    // These buttons exist at load but are hidden. XpBs3 can still be clicked through the fixture,
    // as hiddenReportButtonOpensThePersonalityPage shows.
    for (const char *hidden : {"ConCMD", "Command2", "XpBs3", "cmdRST", "ButtonEx17"})
        QVERIFY2(!f.button(QString::fromLatin1(hidden))->isVisibleTo(&f.w()), hidden);
    QCOMPARE(f.w().size(), QSize(950, 570));
}

void TestMainWindow::dateLineAndClock()
{
    // The date line is built from the fixture's clock at load time, so the expected text is fixed.
    QCOMPARE(f.caption("Label39"), QStringLiteral("Date:  Monday - December 14, 2026"));
    // The timer slot is called directly, so the clock label updates at once without waiting for
    // the real timer.
    f.w().Timer1_Timer();
    QCOMPARE(f.caption("Label64"), QStringLiteral("09:05:07"));
    // Moving the fixture clock on by 61 seconds takes 09:05:07 to 09:06:08, which shows that each
    // tick reads the clock again and does not count ticks.
    f.clock.at = f.clock.at.addSecs(61);
    f.w().Timer1_Timer();
    QCOMPARE(f.caption("Label64"), QStringLiteral("09:06:08"));
    // The date line stays as loading wrote it.
    QCOMPARE(f.caption("Label39"), QStringLiteral("Date:  Monday - December 14, 2026"));
}

void TestMainWindow::scoringCaptions_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("teamwork");
    // Each entry is the caption of statement n at Label73 index n - 1, the cell layout that
    // scoringCaptions reads.
    QTest::addColumn<QStringList>("corrected"); // Label73 of statements 20, 22, 56, 58
    QTest::addColumn<int>("grandTotal");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("community");
    // All 72 statements get the same value, so each domain totals 12 times the value (4 gives 48)
    // and the grand total is 72 times the value (4 gives 288). In every row the community score is
    // the grand total divided by 3, for example 288 / 3 = 96.
    QTest::newRow("very high") << 4 << "48" << "40" << QStringList{"3", "1", "1", "3"} << 288
                               << "Strong qualities of principal values consistent with work setting requirements"
                               << "96";
    QTest::newRow("high") << 3 << "36" << "32" << QStringList{"2", "2", "2", "2"} << 216
                          << "Pertinent qualities of work values clarification with the work setting" << "72";
    // The low, very low and none rows share one band text, so this caption reports only how strong
    // the grand total is.
    QTest::newRow("low") << 2 << "24" << "24" << QStringList{"2", "2", "2", "2"} << 144
                         << "Minimal adherence with work setting values requirements" << "48";
    QTest::newRow("very low") << 1 << "12" << "12" << QStringList{"1", "1", "1", "1"} << 72
                              << "Minimal adherence with work setting values requirements" << "24";
    QTest::newRow("none") << 0 << "0" << "0" << QStringList{"0", "0", "0", "0"} << 0
                          << "Minimal adherence with work setting values requirements" << "0";
}

void TestMainWindow::scoringCaptions()
{
    QFETCH(int, value);
    QFETCH(QString, total);
    QFETCH(QString, teamwork);
    QFETCH(QStringList, corrected);
    QFETCH(int, grandTotal);
    QFETCH(QString, band);
    QFETCH(QString, community);
    // The "none" row answers nothing, so scoring runs on an untouched session and every total
    // reads 0.
    if (value > 0)
        f.answerAll(value);
    f.w().Call_Scores();
    // A second call with no change between them must give the same captions, so scoring recomputes
    // from the answers and adds nothing on top of an earlier run.
    f.w().Call_Scores(); // twice in a row changes nothing

    for (const char *name : {"Tscore_purpose", "Tscore_learning", "Tscore_aptitute", "Tscore_ethical",
                             "Tscore_relationship"})
        QCOMPARE(f.caption(QString::fromLatin1(name)), total);
    QCOMPARE(f.caption("Tscore_teamwork"), teamwork);
    // The teamwork caption is the only one that differs from the raw total (48 is shown as 40),
    // while DomainTotal keeps the raw value that rankingUsesRawTotals relies on.
    QCOMPARE(f.w().DomainTotal[Teamwork], total.toInt()); // the total itself stays raw
    QStringList got;
    for (int n : {20, 22, 56, 58})
        got << f.caption("Label73", n - 1);
    QCOMPARE(got, corrected);
    QCOMPARE(f.w().GrandTotal, grandTotal);
    QCOMPARE(f.caption("Label14"), band);
    QCOMPARE(f.caption("Label75"), community);
    QCOMPARE(f.caption("Label76"), community);
    // AnsweredCount is refreshed by scoring: 72 after answerAll and 0 when nothing was answered.
    QCOMPARE(f.w().AnsweredCount, value > 0 ? 72 : 0);
    // GTotal_VERYHIGH counts the answers of value 4, and GTotal_VERYLOW those of value 1, so each
    // reads 72 only in its own row.
    QCOMPARE(f.caption("GTotal_VERYHIGH"), QString::number(value == 4 ? 72 : 0));
    QCOMPARE(f.caption("GTotal_VERYLOW"), QString::number(value == 1 ? 72 : 0));
    // With all totals equal the ranking keeps domain order: code PLA, index 0.
    QCOMPARE(f.caption("Label9", 0), QStringLiteral("PURPOSE "));
    // The three letters match the initials of the first three domains in the ranking: Purpose,
    // Learning and Aptitute when all totals tie.
    QCOMPARE(f.caption("Label55"), QStringLiteral("PLA"));
    QCOMPARE(session().RankingIndex, 0);
    // Shape3 at index RankingIndex is the visible marker on the 3Ranking panel for the current
    // ranking.
    QVERIFY(child<QFrame>(&f.w(), "Shape3", 0)->isVisibleTo(f.w().rankingPanel()));
}

void TestMainWindow::rankingUsesRawTotals()
{
    // Teamwork raw 48 (shown as 40), Ethical meaning 45, Purpose 44, the rest lower.
    f.answerAll(2);
    // Statement n belongs to domain (n - 1) % 36 / 6. Statements 19 to 24 and 55 to 60 are
    // Teamwork, so 12 answers of 4 give a raw 48.
    for (int n : {19, 20, 21, 22, 23, 24, 55, 56, 57, 58, 59, 60})
        f.answer(n, 4);
    // Eleven Ethical meaning statements at 4, plus statement 66 at 1, give 11 x 4 + 1 = 45. That
    // is below Teamwork's raw 48 but above its shown 40.
    for (int n : {25, 26, 27, 28, 29, 30, 61, 62, 63, 64, 65})
        f.answer(n, 4);
    f.answer(66, 1);
    for (int n : {1, 2, 3, 4, 5, 6, 37, 38, 39, 40, 41, 42})
        f.answer(n, n <= 4 ? 3 : 4); // 4 x 3 + 8 x 4 = 44
    // These four calls overwrite the 4 that the loop gave statements 37 to 40. The other domains
    // stay at 12 x 2 = 24.
    f.answer(37, 3);
    f.answer(38, 3);
    f.answer(39, 3);
    f.answer(40, 3);
    f.w().Call_Scores();
    QCOMPARE(f.caption("Tscore_teamwork"), QStringLiteral("40"));
    // If the shown 40 were ranked instead of the raw 48, Teamwork could not stay first ahead of
    // Ethical meaning's 45. The row's total column therefore shows 48.
    QCOMPARE(f.caption("Label9", 0), QStringLiteral("TEAMWORK "));
    QCOMPARE(f.caption("Label11", 0), QStringLiteral("48"));
    // Ranking rows skip index 1 of Label9 and Label11, so the second-ranked domain appears at
    // index 2.
    QCOMPARE(f.caption("Label9", 2), QStringLiteral("ETHICAL MEANING "));
    QCOMPARE(f.caption("Label9", 3), QStringLiteral("PURPOSE "));
    QCOMPARE(f.caption("Label55"), QStringLiteral("TEP"));
    QCOMPARE(session().RankingIndex, 68);
    // Once the ranking changes, the marker moves off index 0, so exactly one ranking marker shows
    // at a time.
    QVERIFY(child<QFrame>(&f.w(), "Shape3", 69)->isVisibleTo(f.w().rankingPanel()));
    QVERIFY(!child<QFrame>(&f.w(), "Shape3", 0)->isVisibleTo(f.w().rankingPanel()));
    // The page-title labels of the two report pages are not ranking rows.
    QCOMPARE(f.caption("Label9", 1), QStringLiteral("Personality Clarification Report"));
    QCOMPARE(f.caption("Label11", 1), QStringLiteral("Work Values Report"));
}

void TestMainWindow::communityScaleShownRightAfterScoring()
{
    QLabel *marker = f.label("Image3", 0);
    // tw converts a design position in twips to pixels. The marker stays at this far position
    // until the first scoring places it on the scale.
    QCOMPARE(marker->x(), tw(9000)); // its place until the first scoring
    f.answerAll(4);
    f.w().Call_Scores();
    QCOMPARE(f.caption("Label76"), QStringLiteral("96"));
    QCOMPARE(f.w().CommunityScore, 96);
    // The marker is moved onto the scale mark for the new community score as part of Call_Scores,
    // with no further step needed.
    QCOMPARE(marker->x(), child<QFrame>(&f.w(), "Shape1", 44)->x());
    // Data_reset alone does not move the marker. Only the next scoring, with no answers and a
    // score of 0, moves it to the mark for 0.
    f.w().Data_reset();
    f.w().Call_Scores();
    QCOMPARE(f.caption("Label75"), QStringLiteral("0"));
    QCOMPARE(marker->x(), child<QFrame>(&f.w(), "Shape1", 3)->x());
}

void TestMainWindow::completenessCheck_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("answered");
    // Each desktop k passes only when at least 12 x k answers exist across the whole
    // questionnaire. The missing count is 12 x k minus the answers, for example 24 - 20 = 4 on
    // desktop 2 and 72 - 0 = 72 on desktop 6.
    QTest::addColumn<int>("target"); // -1: refused
    QTest::addColumn<int>("missing");
    QTest::newRow("desktop 1, 11") << "ButtonEx1" << 1 << 11 << -1 << 1;
    QTest::newRow("desktop 1, 12") << "ButtonEx1" << 1 << 12 << 2 << 0;
    QTest::newRow("desktop 2, 20") << "ButtonEx3" << 2 << 20 << -1 << 4;
    QTest::newRow("desktop 3, 36") << "ButtonEx5" << 3 << 36 << 5 << 0;
    // Desktop 4 is page 5 and desktop 6 is page 12, not 4 and 6. Each target is the next desktop's
    // page, and the sixth desktop leads to the score page (7).
    QTest::newRow("desktop 4, 47") << "ButtonEx10" << 5 << 47 << -1 << 1;
    QTest::newRow("desktop 5, 59") << "ButtonEx14" << 6 << 59 << -1 << 1;
    QTest::newRow("desktop 5, 60") << "ButtonEx14" << 6 << 60 << 12 << 0;
    QTest::newRow("desktop 6, 71") << "ButtonEx19" << 12 << 71 << -1 << 1;
    QTest::newRow("desktop 6, 0") << "ButtonEx19" << 12 << 0 << -1 << 72;
    QTest::newRow("desktop 6, 72") << "ButtonEx19" << 12 << 72 << 7 << 0;
}

void TestMainWindow::completenessCheck()
{
    QFETCH(QString, next);
    QFETCH(int, page);
    QFETCH(int, answered);
    QFETCH(int, target);
    QFETCH(int, missing);
    f.w().XpBs1_Click(page);
    // Answers positions 0 through answered - 1 with value 3. The call is skipped for zero answers,
    // where that range would be empty.
    if (answered > 0)
        f.answerPositions(0, answered - 1, 3);
    f.click(next);
    QCOMPARE(f.w().AnsweredCount, answered);
    if (target >= 0) {
        // A passing Next shows no message at all and moves straight to the next page.
        QVERIFY(f.dialogs->messages.isEmpty());
        QCOMPARE(f.w().visiblePage(), target);
        return;
    }
    // A refused Next leaves the same desktop shown and raises exactly one exclamation-style
    // warning that carries the missing count.
    QCOMPARE(f.w().visiblePage(), page);
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->lastMessage(), QStringLiteral("Please answer all the questions in this desktop... %1 "
                                                      "answer(s) not answered")
                                           .arg(missing));
    QCOMPARE(f.dialogs->messages.last().icon, MsgIcon::Exclamation);

    // The language of the warning is the one in force at the click.
    session().IsEnglish = false;
    session().IsMalay = true;
    f.click(next);
    QCOMPARE(f.dialogs->lastMessage(),
             QStringLiteral("Sila Jawap semua soalan di dalam desktop ini... %1 soalan belum dijawab").arg(missing));
}

void TestMainWindow::completenessCheckCountsAllDesktops()
{
    // Five answers on desktop 1 and seven on desktop 3 pass desktop 1.
    f.answerPositions(0, 4, 4);
    f.answerPositions(24, 30, 1);
    f.w().XpBs1_Click(1);
    f.click("ButtonEx1");
    QVERIFY(f.dialogs->messages.isEmpty());
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Q2));
    // Back buttons never check.
    f.click("ButtonEx4");
    f.click("ButtonEx2");
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Intro));
    QVERIFY(f.dialogs->messages.isEmpty());
}

void TestMainWindow::completionEnablesTheMenuInTwoStages()
{
    // Answers everything with value 3 and passes all six desktops, ending on the score page.
    f.completeQuestionnaire(3);
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Score));
    QVERIFY(child<QFrame>(&f.w(), "Shape5", 7)->isVisibleTo(&f.w()));
    QVERIFY(f.button("XpBs1_7")->isEnabled());
    // After completion, every desktop entry is disabled, so the finished answers cannot be
    // changed.
    for (int i : {1, 2, 3, 5, 6, 12})
        QVERIFY(!f.button(elementName("XpBs1", i))->isEnabled());
    // The item-score, profile and report entries stay disabled until the score page's own Next
    // (ButtonEx16) is clicked. This is the first of the two stages.
    for (int i : {4, 8, 9, 10, 11})
        QVERIFY(!f.button(elementName("XpBs1", i))->isEnabled());
    QVERIFY(f.button("XpBs1_0")->isEnabled());
    // The completion steps band the personality totals.
    QCOMPARE(f.caption("Label69", 0), QStringLiteral("72"));
    QCOMPARE(f.caption("Po"), QStringLiteral("MODERATE"));
    QCOMPARE(f.w().KiteInput[3], 72.0);

    // Second stage: leaving the score page by its Next enables the remaining result entries and
    // shows the item-score page.
    f.click("ButtonEx16");
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Itemscore));
    for (int i : {4, 8, 9, 10, 11})
        QVERIFY(f.button(elementName("XpBs1", i))->isEnabled());
    // The item-score page shows levels.
    QCOMPARE(f.caption("Label52", 0), QStringLiteral("High"));
    // The level word and its colour come together: "High" is drawn in 0x00FF00.
    QCOMPARE(foreColor(f.label("Label52", 0)), 0x00FF00u);
}

void TestMainWindow::refusedSixthDesktopChangesNothing()
{
    f.answerAll(4);
    // A checked auto-exclusive radio button cannot be unchecked by setChecked(false) alone, so
    // exclusivity is turned off first. This leaves 71 answers.
    f.option(answerButtonIndex(71, 4))->setAutoExclusive(false);
    f.option(answerButtonIndex(71, 4))->setChecked(false);
    f.w().XpBs1_Click(12);
    f.click("ButtonEx19");
    QCOMPARE(f.dialogs->messages.size(), 1);
    QVERIFY(!f.button("XpBs1_7")->isEnabled());
    QVERIFY(f.button("XpBs1_12")->isEnabled());
    // The empty personality caption shows that none of the completion steps ran for the refused
    // click.
    QCOMPARE(f.caption("Label69", 0), QString());
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Q6));
}

void TestMainWindow::scorePageChartMatchesTheTotals()
{
    // The chart is drawn when desktop 3 is passed; the answers of the later
    // desktops must reach it before the score page shows it.
    f.answerPositions(0, 35, 4);
    f.w().XpBs1_Click(3);
    f.click("ButtonEx5");
    auto *chart = child<ChartWidget>(&f.w(), "MSChart1");
    // The chart already holds data at this point, drawn from desktops 1 to 3 only.
    QVERIFY(chart->hasData());
    // The later desktops are answered with 1, so stale chart values from the first drawing would
    // differ from the final totals.
    f.answerPositions(36, 71, 1);
    for (const char *next : {"ButtonEx10", "ButtonEx14", "ButtonEx19"})
        f.click(QString::fromLatin1(next));
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Score));
    static const char *kTotals[6] = {"Tscore_purpose", "Tscore_learning", "Tscore_aptitute",
                                     "Tscore_teamwork", "Tscore_ethical", "Tscore_relationship"};
    // The chart points follow kTotals order and carry the shown captions. This includes Teamwork's
    // shown value, not its raw total.
    for (int d = 0; d < 6; ++d)
        QCOMPARE(chart->chartData()[d].value, f.caption(QString::fromLatin1(kTotals[d])).toInt());
    QCOMPARE(chart->chartData()[0].label, QStringLiteral("P"));
    // The chart title is built from the user's name and the date line's date.
    QVERIFY(pixels::drawsTitle(*chart, QStringLiteral("   Aminah's Assessment on December 14, 2026   ")));
}

void TestMainWindow::noNameOpensTheDetailsWindow_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("entry"); // -1: the start picture
    QTest::addColumn<QString>("prompt");
    QTest::newRow("start picture") << true << -1 << "Enter Your Name ...";
    QTest::newRow("menu entry 1") << true << 1 << "Enter Your Name ...";
    QTest::newRow("menu entry 0, Malay") << false << 0 << "Masukan Nama anda ...";
}

void TestMainWindow::noNameOpensTheDetailsWindow()
{
    QFETCH(bool, english);
    QFETCH(int, entry);
    QFETCH(QString, prompt);
    // Restarts the fixture with an empty name, so the session has no user details.
    f.stop();
    f.start(QString());
    session().IsEnglish = english;
    session().IsMalay = !english;
    QString shownPrompt;
    // The dialog script runs while the details window is open and records its prompt label, which
    // is checked after the window closes.
    f.dialogs->scripts.append([&](QDialog &d) { shownPrompt = child<QLabel>(&d, "Label1")->text(); });
    if (entry < 0)
        f.w().GS_Click();
    else
        f.w().XpBs1_Click(entry);
    // Exactly one dialog opens, the details window, whichever way the session is started.
    QCOMPARE(f.dialogs->shown, QList<QString>{QStringLiteral("frmcName")});
    QCOMPARE(shownPrompt, prompt);
    // Without details, the page and its marker stay at Intro.
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Intro));
    QVERIFY(child<QFrame>(&f.w(), "Shape5", 0)->isVisibleTo(&f.w()));
}

void TestMainWindow::menuMovesAndMarkers()
{
    // Opens the 3Ranking panel so the test can check that a page move hides it again.
    f.w().Command2_Click();
    QVERIFY(f.w().rankingPanel()->isVisibleTo(&f.w()));
    // With a name already entered, starting moves straight to the first desktop without any
    // dialog.
    f.w().GS_Click();
    QVERIFY(f.dialogs->shown.isEmpty());
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Q1));
    QVERIFY(!f.w().rankingPanel()->isVisibleTo(&f.w()));
    for (int i = 0; i < MainWindow::kPageCount; ++i)
        QCOMPARE(child<QFrame>(&f.w(), "Shape5", i)->isVisibleTo(&f.w()), i == 1);
    // Entry 7 is disabled at load, but calling the slot directly bypasses the button's enabled
    // state. The score page then shows the unscored totals of 0.
    f.w().XpBs1_Click(7);
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Score));
    QCOMPARE(f.caption("Tscore_purpose"), QStringLiteral("0"));
    // The page already shown, clicked again, stays shown.
    f.w().XpBs1_Click(7);
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Score));
}

void TestMainWindow::everyEntryLeavesLevelsNotAnswerWords()
{
    f.answerAll(4);
    // Statement 1 gets 1 while its partner 37 keeps 4, so level cell 0 averages to 2.5 and reads
    // High. Cell 1 covers statements 2 and 38, both 4, and reads Very High.
    f.answer(1, 1);
    // Entry 4 scores the levels before the answers, entry 9 after them:
    // either way the level cells show the levels.
    for (int entry : {4, 9, 4}) {
        f.w().XpBs1_Click(entry);
        QCOMPARE(f.caption("Label52", 0), QStringLiteral("High")); // statements 1 and 37: mean 2.5
        QCOMPARE(foreColor(f.label("Label52", 0)), 0x00FF00u);
        QCOMPARE(f.caption("Label52", 1), QStringLiteral("Very High"));
        QCOMPARE(foreColor(f.label("Label52", 1)), 0x008000u);
    }
}

// Whatever starts a new session over finished results (new details, the
// same person's details again, closing the session) locks every result and
// report entry: pointed at and clicked, none of them moves, so nothing of
// the cleared answers is shown or made into a report. Leaving the details
// window by Exit starts nothing. The new person's answers open them again.
void TestMainWindow::aNewSessionLocksTheResults_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("locked");
    QTest::newRow("new details") << "ButtonEx23" << "Budi" << true;
    QTest::newRow("same person's details again") << "ButtonEx23" << "Aminah" << true;
    QTest::newRow("close the session") << "XpBs5" << "Yes" << true;
    QTest::newRow("close the session, answered No") << "XpBs5" << "No" << false;
    QTest::newRow("details window left by Exit") << "ButtonEx23" << "Exit" << false;
}

void TestMainWindow::aNewSessionLocksTheResults()
{
    QFETCH(QString, button);
    QFETCH(QString, answer);
    QFETCH(bool, locked);
    f.w().show();
    // The window must be exposed, because the locked entries are clicked with a real pointer
    // below.
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    f.completeQuestionnaire(3);
    f.click("ButtonEx16");
    f.w().XpBs1_Click(MainWindow::Report); // where the close button is
    // The script answers the dialog that the clicked button opens: a name for the details window,
    // or Yes, No or Exit.
    f.dialogs->scripts = {answering(answer)};
    f.click(button);
    // The script list is empty, so the click did open a dialog and the script was used.
    QVERIFY(f.dialogs->scripts.isEmpty());

    const int start = f.w().visiblePage();
    // Only the rows that start a new session return to Intro. Declining or exiting leaves the
    // report page shown.
    QCOMPARE(start, int(locked ? MainWindow::Intro : MainWindow::Report));
    for (int entry : {MainWindow::Score, MainWindow::Itemscore, MainWindow::Frame2, MainWindow::Report_WV,
                      MainWindow::Report, MainWindow::Frame6}) {
        QWidget *b = f.button(QStringLiteral("XpBs1_%1").arg(entry));
        QCOMPARE(b->isEnabled(), !locked);
        if (locked)
            QVERIFY(!f.w().findChild<QFrame *>(QStringLiteral("Shape5_%1").arg(entry))->isVisibleTo(&f.w()));
        // Only the visible entries can take a pointer click. Each click on a locked entry must
        // leave the page unchanged.
        if (b->isVisibleTo(&f.w()) && locked) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            QCOMPARE(f.w().visiblePage(), start);
        }
    }
    if (!locked)
        return;
    // The desktops stay where a finished questionnaire left them.
    QVERIFY(!f.button("XpBs1_1")->isEnabled());
    // A closed session has no user name, so the first GS_Click only opens the details window,
    // which the script fills. The second GS_Click then reaches Q1.
    if (session().user.UserName.isEmpty()) { // closed: the next person gives details first
        f.dialogs->scripts = {enterDetails("Budi")};
        f.w().GS_Click();
    }
    f.w().GS_Click();
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Q1));
    f.completeQuestionnaire(4);
    QVERIFY(f.button("XpBs1_7")->isEnabled());
    f.click("ButtonEx16");
    for (int entry : {MainWindow::Itemscore, MainWindow::Frame2, MainWindow::Report_WV, MainWindow::Report})
        QVERIFY(f.button(QStringLiteral("XpBs1_%1").arg(entry))->isEnabled());
    // 48 is 12 answers of 4, so the score page shows the new person's totals and not the earlier
    // 36s.
    QCOMPARE(f.caption("Tscore_purpose"), QStringLiteral("48"));
}

void TestMainWindow::profileEntryBandsAndClearsKite()
{
    f.answerAll(4);
    // Draws the kite first, so the check below can see that opening the profile page clears it.
    f.w().display_Kite();
    f.w().XpBs1_Click(10);
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Frame2));
    // With every answer at 4, each of the four personality totals reads 96 once the profile entry
    // has banded them.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.caption("Label69", i), QStringLiteral("96"));
    QCOMPARE(f.caption("Ra"), QStringLiteral("HIGH"));
    QCOMPARE(foreColor(f.label("Ra")), 0x00FF00u);
    // The kite box holds no lines after the profile page is opened, even though display_Kite drew
    // it beforehand.
    QVERIFY(child<ui::KiteBox>(&f.w(), "PctDraw")->lines().isEmpty());
}

void TestMainWindow::dataResetClearsAnswersAndKeepsResults()
{
    f.completeQuestionnaire(4);
    // Opens the ranking panel so the reset can be seen hiding its markers.
    f.w().Command2_Click();
    f.w().Data_reset();
    QCOMPARE(f.answeredButtons(), 0);
    QCOMPARE(f.w().AnsweredCount, 0);
    QCOMPARE(f.w().GrandTotal, 0);
    // The personality totals and kite inputs return to all zeros, not just to empty captions.
    QCOMPARE(f.w().PersonalityTotal, (std::array<int, 4>{}));
    QCOMPARE(f.w().KiteInput, (std::array<double, 4>{}));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.caption("Label69", i), QString());
    for (const char *name : {"GTotal_VERYHIGH", "GTotal_HIGH", "GTotal_LOW", "GTotal_VERYLOW"})
        QCOMPARE(f.caption(QString::fromLatin1(name)), QStringLiteral("0"));
    for (int i = 0; i < 72; ++i) {
        QCOMPARE(f.caption("Label73", i), QStringLiteral("0"));
        QCOMPARE(f.w().ItemScore[i], qint16(0));
    }
    for (int i = 0; i < 36; ++i)
        QCOMPARE(f.caption("Label52", i), QStringLiteral("-"));
    // Every ranking marker (Shape3) from 0 to 120 is hidden, and every Label61 background is reset
    // to 0.
    for (int j = 0; j <= 120; ++j) {
        QVERIFY(!child<QFrame>(&f.w(), "Shape3", j)->isVisibleTo(f.w().rankingPanel()));
        QCOMPARE(backColor(f.label("Label61", j)), 0u);
    }
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Intro));
    // What only the scoring writes stays until the next scoring.
    QCOMPARE(f.caption("Tscore_purpose"), QStringLiteral("48"));
    QCOMPARE(f.caption("Label55"), QStringLiteral("PLA"));
    QCOMPARE(session().RankingIndex, 0);
    QCOMPARE(f.w().CommunityScore, 96);
    // The menu keeps its state.
    QVERIFY(f.button("XpBs1_7")->isEnabled());
    QVERIFY(!f.button("XpBs1_1")->isEnabled());
}

void TestMainWindow::dataResetShufflesAgain()
{
    const StatementOrder before = session().StatementOrder;
    f.answerAll(2);
    f.w().Data_reset();
    const StatementOrder after = session().StatementOrder;
    // The whole order and its first slot both differ from the earlier shuffle.
    QVERIFY(after != before);
    QVERIFY(after[0] != before[0]);
    // Only the first 72 slots are statements, and they must again be 72 different numbers.
    QSet<int> statements(after.begin(), after.begin() + 72);
    QCOMPARE(statements.size(), 72);
    for (int p = 0; p < 72; ++p)
        QCOMPARE(f.caption("STM", p), statementText(after[p], Lang::English));
    // A second reset shuffles once more instead of restoring an earlier order.
    f.w().Data_reset();
    QVERIFY(session().StatementOrder != after);
    QCOMPARE(f.answeredButtons(), 0);
}

void TestMainWindow::dataResetClearsEveryAnswerValue_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("Very High") << int(VeryHigh);
    QTest::newRow("High") << int(High);
    QTest::newRow("Low") << int(Low);
    QTest::newRow("Very Low") << int(VeryLow);
}

void TestMainWindow::dataResetClearsEveryAnswerValue()
{
    QFETCH(int, value);
    // Each row checks a single answer value, so clearing is shown for every one of the four button
    // columns.
    f.answerAll(value);
    QCOMPARE(f.answeredButtons(), 72);
    f.w().Data_reset();
    for (int p = 0; p < 72; ++p)
        QVERIFY2(!f.option(answerButtonIndex(p, value))->isChecked(), qPrintable(QString::number(p)));
    QCOMPARE(f.answeredButtons(), 0);
}

void TestMainWindow::dataResetClearsTheDomainTotals_data()
{
    QTest::addColumn<bool>("switchLanguage");
    QTest::newRow("3Ranking panel") << false;
    QTest::newRow("language switch") << true;
}

// Old totals must not come back in the ranking that the panel and the
// language switch sort again without scoring.
void TestMainWindow::dataResetClearsTheDomainTotals()
{
    QFETCH(bool, switchLanguage);
    // Relationship (statements 31 to 36 and 67 to 72) far ahead of the rest.
    for (int n = 1; n <= 72; ++n)
        f.answer(n, (n - 1) % 36 / 6 == Relationship ? 4 : 1);
    f.w().Call_Scores();
    QCOMPARE(f.caption("Label9", 0), QStringLiteral("RELATIONSHIP "));
    f.w().Data_reset();
    // The reset must zero DomainTotal itself, because the panel and the language switch sort it
    // again without scoring.
    QCOMPARE(f.w().DomainTotal, (std::array<int, 6>{}));
    // Both paths re-sort the stored totals, one through Combo1_Click and one through
    // Command2_Click.
    if (switchLanguage)
        f.w().Combo1_Click();
    else
        f.w().Command2_Click();
    // With all totals zero, the ties keep domain order, so Purpose comes first again.
    QCOMPARE(f.caption("Label9", 0), QStringLiteral("PURPOSE "));
    // Index 1 is a page title, so the six ranking rows are 0 and 2 to 6.
    for (int index : {0, 2, 3, 4, 5, 6})
        QCOMPARE(f.caption("Label11", index), QStringLiteral("0"));
}

void TestMainWindow::desktopNextKeepsTheAnsweredCount_data()
{
    QTest::addColumn<int>("desktop"); // its page index
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("page"); // after Next
    QTest::newRow("first desktop, 11: refused") << int(MainWindow::Q1) << "ButtonEx1" << 11 << int(MainWindow::Q1);
    QTest::newRow("first desktop, 12") << int(MainWindow::Q1) << "ButtonEx1" << 12 << int(MainWindow::Q2);
    QTest::newRow("sixth desktop, 71: refused") << int(MainWindow::Q6) << "ButtonEx19" << 71 << int(MainWindow::Q6);
    QTest::newRow("sixth desktop, 72") << int(MainWindow::Q6) << "ButtonEx19" << 72 << int(MainWindow::Score);
}

void TestMainWindow::desktopNextKeepsTheAnsweredCount()
{
    QFETCH(int, desktop);
    QFETCH(QString, next);
    QFETCH(int, answered);
    QFETCH(int, page);
    // Text1 is a hidden line edit that receives the answered count on each desktop Next.
    auto *text1 = child<QLineEdit>(&f.w(), "Text1");
    QVERIFY(text1);
    f.w().XpBs1_Click(desktop);
    // Answers positions 0 through answered - 1 with the High value.
    f.answerPositions(0, answered - 1, High);
    f.click(next);
    // The count is written whether the Next is refused or passes.
    QCOMPARE(text1->text(), QString::number(answered));
    QCOMPARE(f.w().visiblePage(), page);
    // Kept, never shown.
    QVERIFY(!text1->isVisibleTo(&f.w()));
}

void TestMainWindow::hiddenReportButtonOpensThePersonalityPage()
{
    f.completeQuestionnaire(3);
    f.click("ButtonEx16");
    f.w().XpBs1_Click(MainWindow::Report_WV);
    f.w().Command2_Click();
    // Keeps the current total, to show later that the hidden button does not score again.
    const QString total = f.caption("Tscore_purpose");
    f.answerAll(4); // not scored by the page change
    // With no user name, a start path would open the details window. The hidden button must not
    // open it.
    session().user.UserName.clear(); // no details asked either

    QWidget *xpbs3 = f.button("XpBs3");
    QVERIFY(!xpbs3->isVisibleTo(&f.w()));
    // The fixture click reaches the button even though it is hidden, which a real pointer could
    // not do.
    f.click("XpBs3");
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Frame6));
    QVERIFY(!f.w().rankingPanel()->isVisibleTo(&f.w()));
    for (int i = 0; i < MainWindow::kPageCount; ++i)
        QCOMPARE(child<QFrame>(&f.w(), "Shape5", i)->isVisibleTo(&f.w()), i == MainWindow::Frame6);
    QCOMPARE(f.caption("Tscore_purpose"), total);
    QVERIFY(f.dialogs->shown.isEmpty());
    QVERIFY(!xpbs3->isVisibleTo(&f.w()));
}

void TestMainWindow::buttonsAnswerThePointer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Entry 7 is disabled at load, so a real click there must leave Intro shown.
    QTest::newRow("disabled menu entry") << "XpBs1_7" << int(MainWindow::Intro) << int(MainWindow::Intro);
    QTest::newRow("menu entry") << "XpBs1_1" << int(MainWindow::Intro) << int(MainWindow::Q1);
    QTest::newRow("Next") << "ButtonEx24" << int(MainWindow::Frame2) << int(MainWindow::Report_WV);
    QTest::newRow("Back") << "ButtonEx2" << int(MainWindow::Q1) << int(MainWindow::Intro);
    QTest::newRow("item-score Back") << "ButtonEx13" << int(MainWindow::Itemscore) << int(MainWindow::Score);
    QTest::newRow("report Back") << "ButtonEx22" << int(MainWindow::Report) << int(MainWindow::Report_WV);
}

// A real pointer click on the shown window: disabled entries take none,
// and every button shows the pointing hand.
void TestMainWindow::buttonsAnswerThePointer()
{
    QFETCH(QString, button);
    QFETCH(int, from);
    QFETCH(int, to);
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    // Moves to the starting page through the slot first, because only Intro is shown at load.
    if (from != MainWindow::Intro)
        f.w().XpBs1_Click(from);
    QCOMPARE(f.w().visiblePage(), from);
    QWidget *b = f.button(button);
    // The buttons' own pointing hand, its hot spot at the fingertip.
    QCOMPARE(b->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(b->cursor().hotSpot(), QPoint(5, 0));
    QCOMPARE(b->cursor().pixmap().size(), QSize(32, 32));
    // A real left click at the button's centre. A disabled widget receives no mouse events, so the
    // disabled row stays put.
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QCOMPARE(f.w().visiblePage(), to);
}

namespace {
// A FixedClock whose locale can be set per test, so the window's clock label can be checked in
// several regions. The region starts as the C locale.
class RegionalClock : public FixedClock {
public:
    using FixedClock::FixedClock;
    QLocale region = QLocale::c();
    // The window formats its clock through the clock's locale, so overriding locale() changes the
    // format without touching the system locale.
    QLocale locale() const override { return region; }
};
} // namespace

void TestMainWindow::clockShowsTheRegionalTime_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("shown");
    QTest::newRow("C") << "C" << QTime(9, 5, 7) << "09:05:07";
    QTest::newRow("United States, morning") << "en_US" << QTime(9, 5, 7) << "9:05:07 AM";
    QTest::newRow("United States, evening") << "en_US" << QTime(23, 59, 58) << "11:59:58 PM";
    QTest::newRow("Germany") << "de_DE" << QTime(23, 59, 58) << "23:59:58";
    // The long Malay time is too wide for the clock: the short one stands.
    QTest::newRow("Malaysia") << "ms_MY" << QTime(9, 5, 7) << "9:05 PG";
}

void TestMainWindow::clockShowsTheRegionalTime()
{
    QFETCH(QString, region);
    QFETCH(QTime, time);
    QFETCH(QString, shown);
    RegionalClock regional(QDateTime(QDate(2026, 12, 14), time));
    regional.region = QLocale(region);
    // Installs the regional clock for just one tick.
    tav::setClock(&regional);
    f.w().Timer1_Timer();
    // The fixture clock is restored before any comparison. A failing QCOMPARE returns at once,
    // which would otherwise leave a pointer to this local clock after it is destroyed.
    tav::setClock(&f.clock);
    QCOMPARE(f.caption("Label64"), shown);
    QLabel *clock = f.label("Label64");
    // The shown time must fit inside the label's content width with the label's own font.
    QVERIFY(clock->fontMetrics().horizontalAdvance(shown) <= clock->contentsRect().width());
}

// The clock as the window first draws it, at start or after a language
// switch: its timer is stopped, so no tick can have filled it.
void TestMainWindow::clockShowsTheTimeBeforeItsFirstTick_data()
{
    QTest::addColumn<QList<tav::Lang>>("switches");
    QTest::newRow("at start") << QList<tav::Lang>{};
    QTest::newRow("after switching to Malay") << QList<tav::Lang>{Lang::Malay};
    QTest::newRow("after switching to Malay and back") << QList<tav::Lang>{Lang::Malay, Lang::English};
}

void TestMainWindow::clockShowsTheTimeBeforeItsFirstTick()
{
    QFETCH(QList<tav::Lang>, switches);
    auto *timer = f.w().findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    // With the timer stopped, no tick can write the label, so its caption shows whatever loading
    // and each language switch wrote.
    timer->stop();
    for (const Lang lang : switches)
        f.pickLanguage(lang);
    // The time of the stopped clock, with seconds as the C region writes it.
    const QString time = f.clock.at.time().toString(QStringLiteral("HH:mm:ss"));
    QCOMPARE(f.caption("Label64"), time);

    // The time's ink as drawn, against the same text drawn alone.
    QLabel *clock = f.label("Label64");
    // Grabs the whole window as drawn and converts it to RGB32, so pixel values compare in one
    // format.
    const QImage picture = f.w().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect box(clock->mapTo(&f.w(), QPoint(0, 0)), clock->size());
    // Measures the drawn text's ink inside the label's box, using pixels::inkOnWhite and
    // pixels::inkBox.
    const QRect drawn = pixels::inkBox(pixels::inkOnWhite(picture, box), box);
    // Draws the same text with the label's font and alignment on white, for a reference width of
    // the ink.
    QImage alone(clock->size(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter painter(&alone);
    painter.setFont(clock->font());
    painter.setPen(Qt::black);
    painter.drawText(alone.rect(), int(clock->alignment()), time);
    painter.end();
    const QRect expected = pixels::inkBox(alone, alone.rect());
    QVERIFY2(!drawn.isEmpty(), "the clock is drawn empty");
    // Widths within 1 pixel mean the full time is drawn, not clipped or replaced by another text.
    QVERIFY2(qAbs(drawn.width() - expected.width()) <= 1,
             qPrintable(QStringLiteral("ink %1 px wide, the time alone %2").arg(drawn.width()).arg(expected.width())));
}

void TestMainWindow::date2JulianAndGetDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("julian");
    // Each date's Julian value is a whole number in these rows.
    QTest::newRow("2000-01-01") << QDate(2000, 1, 1) << 2451545.0;
    QTest::newRow("2026-12-14") << QDate(2026, 12, 14) << 2461389.0;
    QTest::newRow("1858-11-17") << QDate(1858, 11, 17) << 2400001.0;
    // Up to 1585 the date is read in the Julian calendar.
    QTest::newRow("1582-10-04, Julian calendar") << QDate(1582, 10, 4) << 2299160.0;
}

void TestMainWindow::date2JulianAndGetDate()
{
    QFETCH(QDate, date);
    QFETCH(double, julian);
    QCOMPARE(f.w().Date2Julian(date), julian);
    // GetDate reads day, month and year from eight digits, ignoring the surrounding spaces: "
    // 01022003 " gives 1 February 2003.
    QCOMPARE(f.w().GetDate(QStringLiteral(" 01022003 ")), QDate(2003, 2, 1));
    QCOMPARE(f.w().GetDate(QStringLiteral("31122026")), QDate(2026, 12, 31));
    // Day 32 of month 13 gives an invalid QDate rather than a rolled-over date.
    QVERIFY(!f.w().GetDate(QStringLiteral("32132026")).isValid());
}

namespace {

// The window as shown, in the language chosen from its list.
void showIn(MainWindow &w, Lang lang)
{
    auto *list = child<QComboBox>(&w, QStringLiteral("Combo1"));
    // Index 0 of the list is English and 1 is Malay. Combo1_Click then applies the choice as a
    // user's pick would.
    list->setCurrentIndex(lang == Lang::English ? 0 : 1);
    w.Combo1_Click();
    w.show();
    // Waiting for exposure makes later grabs show the window as actually drawn.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

QImage grabOf(QWidget &window, const QWidget *part)
{
    // Grabs the window, not the part alone, over the part's rectangle. The result therefore
    // includes whatever the window draws there, such as parent ground and siblings, and with the
    // part hidden it shows the ground beneath.
    return window.grab(QRect(part->mapTo(&window, QPoint()), part->size())).toImage().convertToFormat(
        QImage::Format_RGB32);
}

} // namespace

void TestMainWindow::pictureButtonsShowTheGroundTheyStandOn_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("lang");
    const char *buttons[][2] = {
        {"edit name", "ButtonEx23"}, {"minimise", "Min"}, {"exit", "ButtonEx15"}, {"panel close", "ButtonEx9"}};
    // Four buttons in two languages give eight rows, named by the button and the language.
    for (const auto &b : buttons)
        for (const Lang lang : {Lang::English, Lang::Malay})
            QTest::addRow("%s, %s", b[0], lang == Lang::English ? "English" : "Malay")
                << QString::fromLatin1(b[1]) << int(lang);
}

// The header buttons and the panel's close button are opaque pictures
// drawn on the ground they stand on: at their corners they show what the
// window shows there without them.
void TestMainWindow::pictureButtonsShowTheGroundTheyStandOn()
{
    QFETCH(QString, button);
    QFETCH(int, lang);
    showIn(f.w(), Lang(lang));
    // ButtonEx9 sits on the ranking panel, so the panel is opened first to make it visible.
    if (button == QLatin1String("ButtonEx9"))
        f.w().Command2_Click();
    QWidget *b = f.button(button);
    QVERIFY(b && b->isVisible());
    const QImage shown = grabOf(f.w(), b);
    // Hiding the button lets the same rectangle show the ground beneath it. The button is shown
    // again at once for the rest of the test.
    b->hide();
    const QImage ground = grabOf(f.w(), b);
    b->show();
    // Without this check, an invisible button would pass the corner comparison trivially.
    QVERIFY(shown != ground); // the button shows something of its own
    const QRect r = shown.rect();
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        QVERIFY2(shown.pixel(corner) == ground.pixel(corner),
                 qPrintable(QStringLiteral("at %1,%2: %3 on %4")
                                .arg(corner.x())
                                .arg(corner.y())
                                .arg(QColor(shown.pixel(corner)).name(), QColor(ground.pixel(corner)).name())));
}

namespace {

// How a button's picture changes when the pointer comes over it, inside
// its edge: the shares of pixels that turn lighter and darker, and the
// mean change of each channel where it changes.
struct OverChange {
    // Shares of all inside pixels that got lighter or darker by gray level, each from 0 to 1.
    double lighter = 0, darker = 0;
    // Mean change of each colour channel, averaged only over pixels that changed at all.
    double red = 0, green = 0, blue = 0;
};

// Grabs the button at rest and under the pointer, then moves the pointer away. The next
// measurement therefore starts from the rest state too.
OverChange overChange(MainWindow &w, const QString &name)
{
    QWidget *b = child<QWidget>(&w, name);
    const QImage rest = grabOf(w, b);
    const QPoint centre = b->mapTo(&w, b->rect().center());
    QTest::mouseMove(&w, centre); // noticed
    // The second move, one pixel on, gives the button a move event while the pointer is already
    // inside it.
    QTest::mouseMove(&w, centre + QPoint(1, 0));
    const QImage over = grabOf(w, b);
    QTest::mouseMove(&w, QPoint(w.width() / 2, w.height() / 2));
    OverChange change;
    // Two pixels are trimmed from every side, so the button's edge does not count.
    const QRect inside = rest.rect().adjusted(2, 2, -2, -2);
    int changed = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb was = rest.pixel(x, y), now = over.pixel(x, y);
            // Lighter and darker are counted by gray level for every inside pixel. A pixel whose
            // colour changes but whose gray stays the same counts as neither.
            change.lighter += qGray(now) > qGray(was) ? 1 : 0;
            change.darker += qGray(now) < qGray(was) ? 1 : 0;
            if (now == was)
                continue;
            ++changed;
            change.red += qRed(now) - qRed(was);
            change.green += qGreen(now) - qGreen(was);
            change.blue += qBlue(now) - qBlue(was);
        }
    const double all = inside.width() * inside.height();
    change.lighter /= all;
    change.darker /= all;
    for (double *channel : {&change.red, &change.green, &change.blue})
        *channel /= std::max(changed, 1);
    return change;
}

} // namespace

// Under the pointer the minimise and exit buttons light up the same way:
// their faces, all but the white sign, turn a lighter green alike.
void TestMainWindow::titleButtonsLightUpAlikeUnderThePointer()
{
    showIn(f.w(), Lang::English);
    const OverChange exit = overChange(f.w(), QStringLiteral("ButtonEx15"));
    const OverChange minimise = overChange(f.w(), QStringLiteral("Min"));
    const auto text = [](const OverChange &c) {
        return QStringLiteral("%1% lighter, %2% darker, mean change %3, %4, %5")
            .arg(qRound(c.lighter * 100))
            .arg(qRound(c.darker * 100))
            .arg(c.red, 0, 'f', 1)
            .arg(c.green, 0, 'f', 1)
            .arg(c.blue, 0, 'f', 1);
    };
    const QString seen = QStringLiteral("exit: %1; minimise: %2").arg(text(exit), text(minimise));
    // Each button must light up on over 60% of its inside, darken nowhere, and gain more than 20
    // in mean green.
    for (const OverChange &c : {exit, minimise})
        QVERIFY2(c.lighter > 0.6 && c.darker == 0 && c.green > 20, qPrintable(seen));
    // The two buttons' mean channel changes must each lie within 6 of one another, so they light
    // up alike.
    QVERIFY2(qAbs(exit.red - minimise.red) < 6 && qAbs(exit.green - minimise.green) < 6
                 && qAbs(exit.blue - minimise.blue) < 6,
             qPrintable(seen));
}

void TestMainWindow::headerButtonsLightUpWholeUnderThePointer_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("edit name") << "ButtonEx23";
    QTest::newRow("minimise") << "Min";
    QTest::newRow("exit") << "ButtonEx15";
}

// Under the pointer a header button's figure lights up as a whole, not in
// part: the figure is what its picture shows over the window's ground,
// and each of its parts (pixels touching one another) changes in a good
// share of its pixels, the figure in most of them.
void TestMainWindow::headerButtonsLightUpWholeUnderThePointer()
{
    QFETCH(QString, button);
    showIn(f.w(), Lang::English);
    MainWindow &w = f.w();
    QWidget *b = f.button(button);
    QVERIFY(b && b->isVisible());
    const QPoint away(w.width() / 2, w.height() / 2);
    // The pointer is moved off the button first, so the rest picture has no hover state.
    QTest::mouseMove(&w, away);
    const QImage rest = grabOf(w, b);
    b->hide();
    const QImage ground = grabOf(w, b);
    b->show();
    const QPoint centre = b->mapTo(&w, b->rect().center());
    QTest::mouseMove(&w, centre); // noticed
    QTest::mouseMove(&w, centre + QPoint(1, 0));
    const QImage over = grabOf(w, b);
    QTest::mouseMove(&w, away);

    const int width = rest.width(), height = rest.height();
    // A figure pixel is one where the button's picture differs from the ground beneath it. A lit
    // pixel is one that changes under the pointer.
    auto onFigure = [&](int x, int y) { return rest.pixel(x, y) != ground.pixel(x, y); };
    auto lit = [&](int x, int y) { return over.pixel(x, y) != rest.pixel(x, y); };
    // Pixels are indexed as y * width + x. A value of -1 marks a pixel that belongs to no part
    // yet.
    QList<int> part(width * height, -1); // each figure pixel's part
    QList<QPair<int, int>> sizes;        // per part: its pixels, those lit
    // Fills each unvisited figure pixel's part. Pixels are marked when pushed, so none enters the
    // list twice, and takeLast makes the walk depth-first.
    for (int start = 0; start < width * height; ++start) {
        if (part[start] >= 0 || !onFigure(start % width, start / width))
            continue;
        const int id = int(sizes.size());
        sizes.append({0, 0});
        QList<int> todo{start};
        part[start] = id;
        while (!todo.isEmpty()) {
            const int at = todo.takeLast();
            const int x = at % width, y = at / width;
            ++sizes[id].first;
            sizes[id].second += lit(x, y) ? 1 : 0;
            // All eight neighbours count as touching, so pixels meeting only at a corner join one
            // part.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height || part[ny * width + nx] >= 0
                        || !onFigure(nx, ny))
                        continue;
                    part[ny * width + nx] = id;
                    todo.append(ny * width + nx);
                }
        }
    }
    QStringList seen;
    int figure = 0, litPixels = 0;
    for (const auto &[size, litOnes] : sizes) {
        seen << QStringLiteral("%1 of %2").arg(litOnes).arg(size);
        figure += size;
        litPixels += litOnes;
    }
    const QString text = QStringLiteral("lit pixels of each part: %1").arg(seen.join(QStringLiteral(", ")));
    QVERIFY2(figure > 0, "the button shows nothing of its own");
    for (const auto &[size, litOnes] : sizes)
        QVERIFY2(litOnes * 4 >= size, qPrintable(text));
    // The whole figure must be at least two-thirds lit: 300 figure pixels need 200 lit.
    QVERIFY2(litPixels * 3 >= figure * 2, qPrintable(text));
}

void TestMainWindow::rankingPanelColours_data()
{
    QTest::addColumn<QString>("part");
    // Twips are converted with tw, and childAt checks that the point falls on the part's own
    // ground.
    QTest::addColumn<QPoint>("at"); // twips, on the part, where none of its controls lies
    // The design gives each colour with blue first, so FFC0C0 is drawn as #c0c0ff.
    QTest::addColumn<QString>("colour"); // the design's blue-green-red FFC0C0, 000080, 000040 as drawn
    QTest::newRow("panel") << "sortscores" << QPoint(7200, 3000) << "#c0c0ff";
    QTest::newRow("code grid") << "Frame8" << QPoint(1140, 2400) << "#c0c0ff";
    QTest::newRow("grid title") << "Label46" << QPoint(60, 120) << "#800000";
    QTest::newRow("grid hint") << "Label56" << QPoint(60, 120) << "#400000";
}

// The 3Ranking panel as drawn: its ground, the code grid's and the
// grid's title and hint bars in the colours of their design.
void TestMainWindow::rankingPanelColours()
{
    QFETCH(QString, part);
    QFETCH(QPoint, at);
    QFETCH(QString, colour);
    showIn(f.w(), Lang::English);
    f.w().Command2_Click();
    // Command2_Click has opened the panel, so each part must now be visible.
    const QWidget *shown = child<QWidget>(&f.w(), part);
    QVERIFY(shown && shown->isVisible());
    const QPoint point(tw(at.x()), tw(at.y()));
    QVERIFY(!shown->childAt(point));
    const QImage picture = f.w().grab().toImage();
    // Compares the colour's #rrggbb name from the grab at the part's point.
    QCOMPARE(QColor(picture.pixel(shown->mapTo(&f.w(), point))).name(), colour);
}

// The code grid lies on the panel without a border: all round its edge,
// wherever none of its controls stands, it shows its own ground.
void TestMainWindow::codeGridHasNoBorder()
{
    showIn(f.w(), Lang::English);
    f.w().Command2_Click();
    const QWidget *grid = child<QWidget>(&f.w(), "Frame8");
    QVERIFY(grid && grid->isVisible());
    const QImage picture = f.w().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = grid->mapTo(&f.w(), QPoint());
    // The reference ground is sampled between the code columns, where no control lies.
    const QPoint inside(tw(1140), tw(2400)); // between the code columns
    QVERIFY(!grid->childAt(inside));
    const QRgb ground = picture.pixel(origin + inside);
    QStringList off;
    int free = 0;
    const QRect r = grid->rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // Its edge, two pixels deep.
            if (x > r.left() + 1 && x < r.right() - 1 && y > r.top() + 1 && y < r.bottom() - 1)
                continue;
            if (grid->childAt(x, y))
                continue;
            ++free;
            const QRgb shown = picture.pixel(origin + QPoint(x, y));
            // At most ten mismatching pixels are listed, which keeps the failure message short.
            if (shown != ground && off.size() < 10)
                off << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(QColor(shown).name());
        }
    // Enough free edge pixels must be checked, down both sides, for a pass to mean something.
    QVERIFY(free > 2 * r.height()); // down both sides, between the title and the hint
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("on %1: %2").arg(QColor(ground).name(), off.join(", "))));
}

// Creates the application the window needs and runs every test slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
