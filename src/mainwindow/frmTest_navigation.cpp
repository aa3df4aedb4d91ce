// Page moves: the menu, the start picture, the Next and Back buttons with
// the desktops' completeness checks, and the session reset.
#include "mainwindow/frmTest.h"

#include "app/frmcName.h"
#include "app/session.h"
#include "ui/dialogs.h"
#include "ui/kitebox.h"
#include "ui/pictures.h"
#include "ui/vb.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace tav;
using namespace tav::ui;

// Shows only the marker whose index equals index; any value outside 0 to kPageCount-1, such as -1,
// leaves every marker hidden.
void frmTest::lightMarker(int index)
{
    for (int i = 0; i < kPageCount; ++i)
        m_markers[i]->setVisible(i == index);
}

// Hides every page but target and lights the marker with the same index, so each page index must
// also be a valid marker index.
void frmTest::pageMove(int target)
{
    for (int i = 0; i < kPageCount; ++i)
        m_pages[i]->setVisible(i == target);
    lightMarker(target);
}

// Menu moves also close the 3Ranking panel, which a plain pageMove leaves as it is.
void frmTest::menuPageChange(int target)
{
    m_sortscores->hide();
    pageMove(target);
}

void frmTest::setMenuEnabled(std::initializer_list<int> entries, bool enabled)
{
    for (int i : entries)
        m_menu[i]->setEnabled(enabled);
}

// Sets the prompt in the session language even when no prompt is shown. With a user name it
// returns false and the caller goes on; without one it runs the details dialog modally and returns
// true, so the caller drops its move and the user must choose again.
bool frmTest::needUserDetails()
{
    frmcName &details = frmcName::form();
    child<QLabel>(&details, QStringLiteral("Label1"))
        ->setText(session().IsEnglish ? QStringLiteral("Enter Your Name ...")
                                      : QStringLiteral("Masukan Nama anda ..."));
    if (!session().user.UserName.isEmpty())
        return false;
    dialogs().exec(details);
    return true;
}

// Index is both the menu entry and the page to show; results are recomputed before their page
// appears.
void frmTest::XpBs1_Click(int Index)
{
    if (needUserDetails())
        return;
    switch (Index) {
    // The work-values report reruns the scores, Calculate_ItemScore, then the item-scoring
    // procedures over the answer buttons as they stand.
    case Report_WV:
        Call_Scores();
        Calculate_ItemScore();
        itemScoringProcedures();
        break;
    case Score:
        Call_Scores();
        Score_Chart();
        break;
    case Itemscore:
        itemScoringRun();
        break;
    // Sets the background picture for the current language, reruns item scoring and the
    // personality totals, then clears the kite.
    case Frame2:
        child<QLabel>(this, QStringLiteral("Bimage"))
            ->setPixmap(pictures::windowBackground(session().IsEnglish ? Lang::English : Lang::Malay));
        itemScoringRun();
        showPersonalityTotals();
        Sub_personality_score();
        m_kite->Cls();
        break;
    case Report:
        itemScoringRun();
        display_Kite();
        break;
    default:
        break;
    }
    // Reached for every entry, including those with no case above, which only change page.
    menuPageChange(Index);
}

void frmTest::GS_Click()
{
    if (needUserDetails())
        return;
    menuPageChange(Q1);
}

// Unlike needUserDetails, this opens the details dialog even when a name is already set.
void frmTest::ButtonEx23_Click()
{
    frmcName &details = frmcName::form();
    child<QLabel>(&details, QStringLiteral("Label1"))
        ->setText(session().IsEnglish ? QStringLiteral("Enter Your Name ...")
                                      : QStringLiteral("Masukan Nama anda ..."));
    dialogs().exec(details);
}

// --- Desktops -----------------------------------------------------------

bool frmTest::desktopComplete(int desktop)
{
    // Recomputes before reading AnsweredCount. The required count grows by 12 per desktop: desktop
    // 3 needs at least 36, while desktop 6 needs exactly 72.
    Call_Scores();
    Result_counter();
    const bool last = desktop == 6;
    const int required = last ? 72 : 12 * desktop;
    if (last ? AnsweredCount == 72 : AnsweredCount >= required)
        return true;
    // Example: desktop 3 with AnsweredCount 30 gives required 36 and reports 6 unanswered.
    const QString missing = QString::number(required - AnsweredCount);
    const QString text =
        session().IsEnglish
            ? QStringLiteral("Please answer all the questions in this desktop... ") + missing +
                  QStringLiteral(" answer(s) not answered")
            : QStringLiteral("Sila Jawap semua soalan di dalam desktop ini... ") + missing +
                  QStringLiteral(" soalan belum dijawab");
    dialogs().message(this, text, QString(), MsgIcon::Exclamation);
    // False keeps the caller on its current desktop.
    return false;
}

void frmTest::ButtonEx2_Click() { pageMove(Intro); }

void frmTest::ButtonEx1_Click()
{
    if (desktopComplete(1))
        pageMove(Q2);
}

void frmTest::ButtonEx4_Click() { pageMove(Q1); }

void frmTest::ButtonEx3_Click()
{
    if (desktopComplete(2))
        pageMove(Q3);
}

void frmTest::ButtonEx6_Click() { pageMove(Q2); }

void frmTest::ButtonEx5_Click()
{
    if (!desktopComplete(3))
        return;
    // Moving on to desktop 4 redraws the score chart from fresh scores.
    Call_Scores();
    Score_Chart();
    pageMove(Q4);
}

void frmTest::ButtonEx11_Click()
{
    // Going back to desktop 3 redraws the chart the same way.
    Call_Scores();
    Score_Chart();
    pageMove(Q3);
}

void frmTest::ButtonEx10_Click()
{
    if (desktopComplete(4))
        pageMove(Q5);
}

void frmTest::ButtonEx18_Click()
{
    Call_Scores();
    pageMove(Q4);
}

void frmTest::ButtonEx14_Click()
{
    if (desktopComplete(5))
        pageMove(Q6);
}

void frmTest::ButtonEx20_Click()
{
    Call_Scores();
    pageMove(Q5);
}

void frmTest::ButtonEx19_Click()
{
    if (!desktopComplete(6))
        return;
    // The last desktop completes the test: item scoring, personality totals and a cleared kite
    // come before the score page.
    itemScoringRun();
    showPersonalityTotals();
    Sub_personality_score();
    m_kite->Cls();
    // The score page always shows a chart of the totals beside it.
    Score_Chart();
    pageMove(Score);
    setMenuEnabled({Score}, true);
    // Once the score page is open, the menu can no longer reach any desktop.
    setMenuEnabled({Q1, Q2, Q3, Q4, Q5, Q6}, false);
}

// --- Result pages -------------------------------------------------------

void frmTest::ButtonEx16_Click()
{
    // Leaving the score page unlocks the item-score, profile and report entries.
    itemScoringRun();
    pageMove(Itemscore);
    setMenuEnabled({Itemscore, Report_WV, Frame6, Frame2, Report}, true);
}

void frmTest::ButtonEx13_Click()
{
    Call_Scores();
    Score_Chart(); // keep the chart in step with the totals it stands beside
    pageMove(Score);
}

void frmTest::ButtonEx12_Click() { pageMove(Frame2); }
void frmTest::ButtonEx25_Click() { pageMove(Itemscore); }
void frmTest::ButtonEx24_Click() { pageMove(Report_WV); }
void frmTest::ButtonEx8_Click() { pageMove(Frame2); }
void frmTest::ButtonEx7_Click() { pageMove(Report); }

void frmTest::ButtonEx22_Click()
{
    itemScoringRun();
    pageMove(Report_WV);
}

void frmTest::Image4_Click()
{
    itemScoringRun();
    showPersonalityTotals();
    Sub_personality_score();
    m_kite->Cls();
    // Shows Frame2 directly rather than through pageMove. Only Frame6 and Report are hidden, so
    // other pages keep their visibility, and only the listed markers are switched off.
    m_pages[Frame6]->hide();
    m_pages[Frame2]->show();
    m_pages[Report]->hide();
    for (int i : {0, 1, 2, 3, 7, 8, 9, 11})
        m_markers[i]->hide();
    m_markers[Frame2]->show();
}

void frmTest::Command2_Click()
{
    // Sorting and counting come first so the panel opens with current figures; raise puts it above
    // the pages.
    Score_sorting();
    Result_counter();
    m_sortscores->show();
    m_sortscores->raise();
}

void frmTest::ButtonEx9_Click() { m_sortscores->hide(); }

// --- Session reset ------------------------------------------------------

void frmTest::Data_reset()
{
    // The statement order is reshuffled before anything else is cleared.
    Randomise();
    // Back to the introduction; the next page move lights a marker.
    for (int i = 0; i < kPageCount; ++i)
        m_pages[i]->setVisible(i == Intro);
    m_sortscores->hide();
    // All score totals go back to zero, along with their captions on the four Label69 labels, the
    // four GTotal labels and every Label73 label.
    AnsweredCount = 0;
    DomainTotal = {};
    GrandTotal = 0;
    for (int i = 0; i < 4; ++i)
        lbl(QStringLiteral("Label69"), i)->clear();
    KiteInput = {};
    PersonalityTotal = {};
    for (const char *name : {"GTotal_VERYHIGH", "GTotal_HIGH", "GTotal_LOW", "GTotal_VERYLOW"})
        lbl(QString::fromLatin1(name))->setText(QStringLiteral("0"));
    // Clears the answer buttons, then the ranking grid, before the item scores are zeroed.
    clearAnswers();
    clearRankingGrid();
    ItemScore = {};
    for (QLabel *l : m_label73)
        l->setText(QStringLiteral("0"));
}
