// Page moves: the menu, the start picture, the Next and Back buttons with
// the desktops' completeness checks, and the session reset.
#include "mainwindow/mainwindow.h"

#include "app/userdetailswindow.h"
#include "app/session.h"
#include "text/userdetails.h"
#include "ui/dialogs.h"
#include "ui/kitebox.h"
#include "ui/lazypicture.h"
#include "ui/pictures.h"
#include "ui/designunits.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tav;
using namespace tav::ui;

// Makes only the marker at index visible and hides the rest; an index outside 0 to kPageCount-1
// hides every marker.
void MainWindow::lightMarker(int index)
{
    for (int i = 0; i < kPageCount; ++i)
        m_markers[i]->setVisible(i == index);
}

// Pages and markers share one index, so showing page target and lighting its marker keeps exactly
// one of each visible.
void MainWindow::pageMove(int target)
{
    for (int i = 0; i < kPageCount; ++i)
        m_pages[i]->setVisible(i == target);
    lightMarker(target);
}

// The sort-scores panel is hidden first so it is not left standing over the page moved to.
void MainWindow::menuPageChange(int target)
{
    m_sortscores->hide();
    pageMove(target);
}

// The entries are page indices, the same values pageMove takes.
void MainWindow::setMenuEnabled(std::initializer_list<int> entries, bool enabled)
{
    for (int i : entries)
        m_menu[i]->setEnabled(enabled);
}

namespace {
// The user-details window, with its prompt in the language the English flag chooses.
UserDetailsWindow &promptedDetails()
{
    // The prompt is rewritten on every call, so the form carries the current language whether or
    // not it is then shown.
    UserDetailsWindow &details = UserDetailsWindow::form();
    child<QLabel>(&details, QStringLiteral("Label1"))
        ->setText(QString::fromUtf8(text::kEnterNamePrompt.in(langByEnglishFlag())));
    return details;
}
} // namespace

// Returns true only when no user name is set and the details form has been shown; callers then
// stop, so that click moves no page even if a name is entered.
bool MainWindow::needUserDetails()
{
    UserDetailsWindow &details = promptedDetails();
    if (!session().user.UserName.isEmpty())
        return false;
    dialogs().exec(details);
    return true;
}

// Index is both the menu entry and the page moved to; each case refreshes what that page shows
// before the move.
void MainWindow::XpBs1_Click(int Index)
{
    if (needUserDetails())
        return;
    switch (Index) {
    case Report_WV:
        // Call_Scores fills ItemScore, which Calculate_ItemScore reads for the pair consistency.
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
    // The background is painted in the language the English flag gives at the moment of the click.
    case Frame2: {
        const Lang lang = langByEnglishFlag();
        setPainting(child<QLabel>(this, QStringLiteral("Bimage")),
                    [lang](QPainter &p) { pictures::paintWindowBackground(p, lang); });
        itemScoringRun();
        showPersonalityTotals();
        Sub_personality_score();
        m_kite->Cls();
        break;
    }
    case Report:
        itemScoringRun();
        display_Kite();
        break;
    default:
        break;
    }
    // Every index moves the page, including those with no case above.
    menuPageChange(Index);
}

void MainWindow::GS_Click()
{
    if (needUserDetails())
        return;
    // With a user name set, the start goes straight to the first desktop.
    menuPageChange(Q1);
}

void MainWindow::ButtonEx23_Click()
{
    // Shows the details form whether or not a name is already set.
    dialogs().exec(promptedDetails());
}

// --- Desktops -----------------------------------------------------------

bool MainWindow::desktopComplete(int desktop)
{
    // The count checked below is only as fresh as this scoring and tally make it.
    Call_Scores();
    Result_counter();
    qobject_cast<QLineEdit *>(widgetNamed(QStringLiteral("Text1")))->setText(QString::number(AnsweredCount));
    // The count is over all 72 statements, not this desktop's; desktops 1 to 5 need at least 12
    // per desktop so far, desktop 6 exactly 72. For example, desktop 3 needs 36: with 30 answered
    // the message says 6 are missing.
    const bool last = desktop == 6;
    const int required = last ? 72 : 12 * desktop;
    if (last ? AnsweredCount == 72 : AnsweredCount >= required)
        return true;
    const QString missing = QString::number(required - AnsweredCount);
    const QString text =
        session().IsEnglish
            ? QStringLiteral("Please answer all the questions in this desktop... ") + missing +
                  QStringLiteral(" answer(s) not answered")
            : QStringLiteral("Sila Jawap semua soalan di dalam desktop ini... ") + missing +
                  QStringLiteral(" soalan belum dijawab");
    // Returning false leaves the user on the current desktop.
    dialogs().message(this, text, QString(), MsgIcon::Exclamation);
    return false;
}

// Back buttons move without any completeness check.
void MainWindow::ButtonEx2_Click() { pageMove(Intro); }

void MainWindow::ButtonEx1_Click()
{
    if (desktopComplete(1))
        pageMove(Q2);
}

void MainWindow::ButtonEx4_Click() { pageMove(Q1); }

void MainWindow::ButtonEx3_Click()
{
    if (desktopComplete(2))
        pageMove(Q3);
}

void MainWindow::ButtonEx6_Click() { pageMove(Q2); }

// Desktop 3 also refreshes the chart before moving on.
void MainWindow::ButtonEx5_Click()
{
    if (!desktopComplete(3))
        return;
    Call_Scores();
    Score_Chart();
    pageMove(Q4);
}

// Going back rescores and redraws the chart, so Q3 shows the current totals.
void MainWindow::ButtonEx11_Click()
{
    Call_Scores();
    Score_Chart();
    pageMove(Q3);
}

void MainWindow::ButtonEx10_Click()
{
    if (desktopComplete(4))
        pageMove(Q5);
}

void MainWindow::ButtonEx18_Click()
{
    Call_Scores();
    pageMove(Q4);
}

void MainWindow::ButtonEx14_Click()
{
    if (desktopComplete(5))
        pageMove(Q6);
}

void MainWindow::ButtonEx20_Click()
{
    Call_Scores();
    pageMove(Q5);
}

// Once all 72 are answered, the questionnaire pages are taken out of the menu and only the results
// stay reachable.
void MainWindow::ButtonEx19_Click()
{
    if (!desktopComplete(6))
        return;
    itemScoringRun();
    showPersonalityTotals();
    Sub_personality_score();
    m_kite->Cls();
    // The score page always shows a chart of the totals beside it.
    Score_Chart();
    pageMove(Score);
    setMenuEnabled({Score}, true);
    setMenuEnabled({Q1, Q2, Q3, Q4, Q5, Q6}, false);
}

// --- Result pages -------------------------------------------------------

void MainWindow::ButtonEx16_Click()
{
    // Reaching the item scores opens the menu to the rest of the result pages.
    itemScoringRun();
    pageMove(Itemscore);
    setMenuEnabled({Itemscore, Report_WV, Frame6, Frame2, Report}, true);
}

void MainWindow::ButtonEx13_Click()
{
    Call_Scores();
    Score_Chart(); // keep the chart in step with the totals it stands beside
    pageMove(Score);
}

void MainWindow::ButtonEx12_Click() { pageMove(Frame2); }
void MainWindow::ButtonEx25_Click() { pageMove(Itemscore); }
void MainWindow::ButtonEx24_Click() { pageMove(Report_WV); }
void MainWindow::ButtonEx8_Click() { pageMove(Frame2); }
void MainWindow::ButtonEx7_Click() { pageMove(Report); }

void MainWindow::ButtonEx22_Click()
{
    itemScoringRun();
    pageMove(Report_WV);
}

// Moves to Frame2 by hand rather than through pageMove: only the three pages and the listed
// markers are changed, and the others keep their visibility.
void MainWindow::Image4_Click()
{
    itemScoringRun();
    showPersonalityTotals();
    Sub_personality_score();
    m_kite->Cls();
    m_pages[Frame6]->hide();
    m_pages[Frame2]->show();
    m_pages[Report]->hide();
    for (int i : {0, 1, 2, 3, 7, 8, 9, 11})
        m_markers[i]->hide();
    m_markers[Frame2]->show();
}

// The same page change as menu entry 8, without scoring.
void MainWindow::XpBs3_Click() { menuPageChange(Frame6); }

// Shows the sort panel over the current page with freshly sorted and counted captions.
void MainWindow::Command2_Click()
{
    Score_sorting();
    Result_counter();
    m_sortscores->show();
    m_sortscores->raise();
}

void MainWindow::ButtonEx9_Click() { m_sortscores->hide(); }

// --- Session reset ------------------------------------------------------

void MainWindow::Data_reset()
{
    // Reports are closed first so none is left showing the ending session's results.
    closeReports();
    // A new statement order is drawn for the next person.
    Randomise();
    // Back to the introduction; the next page move lights a marker.
    for (int i = 0; i < kPageCount; ++i)
        m_pages[i]->setVisible(i == Intro);
    // No marker is set here; they change on the next page move.
    m_sortscores->hide();
    // The answered count, domain totals and grand total start again from zero.
    AnsweredCount = 0;
    DomainTotal = {};
    GrandTotal = 0;
    for (int i = 0; i < 4; ++i)
        lbl(QStringLiteral("Label69"), i)->clear();
    KiteInput = {};
    PersonalityTotal = {};
    for (const char *name : {"GTotal_VERYHIGH", "GTotal_HIGH", "GTotal_LOW", "GTotal_VERYLOW"})
        lbl(QString::fromLatin1(name))->setText(QStringLiteral("0"));
    // Clearing the answer buttons also sets every level cell back to "-".
    clearAnswers();
    clearRankingGrid();
    ItemScore = {};
    for (QLabel *l : m_label73)
        l->setText(QStringLiteral("0"));
}
