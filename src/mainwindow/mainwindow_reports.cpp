// The report pages' buttons: preview a report, open the saved image.
#include "mainwindow/mainwindow.h"

#include "app/questiondialogs.h"
#include "app/session.h"
#include "reports/personalityreportwindow.h"
#include "reports/workvaluesreportwindow.h"
#include "text/reporttexts.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"

#include <QDir>

namespace {

// A report window is loaded and filled the first time; an open one is only
// raised. The scoring the preview button runs first has already filled it
// afresh if its totals changed.
template <class Report> void showReport()
{
    Report &report = Report::form();
    report.show();
    report.raise();
    report.activateWindow();
}

// An open report whose totals' captions on the main window no longer read
// as when it was filled is filled afresh. It stays the same window, where
// it is, shown or not: scoring also runs inside a report's own handlers (its
// print), which must never lose their window.
template <class Report> void refillIfStale()
{
    if (Report::isLoaded() && Report::form().filledTotals() != Report::totalsNow())
        Report::form().Form_Load();
}

} // namespace

// The saved image opens with the system's viewer; with nothing saved in this
// session the user is told to preview (and save) first. Opening it is the
// only way to print it, so when no program can be started for it the user
// is told which file that is.
void MainWindow::openSavedReport(const QString &path, const tav::text::Bilingual &nothingSaved)
{
    const tav::Lang lang = tav::langByEnglishFlag();
    if (path.isEmpty()) {
        tav::ui::dialogs().message(this, QString::fromUtf8(nothingSaved.in(lang)), QString(),
                                   tav::ui::MsgIcon::Critical);
        return;
    }
    if (!tav::ui::desktop().openFile(path))
        tav::ui::dialogs().message(this, QString::fromUtf8(tav::text::kReportNotOpened.in(lang))
                                             + QDir::toNativeSeparators(path),
                                   QString(), tav::ui::MsgIcon::Exclamation);
}

// A report belongs to the person whose session it was opened in: when the
// session ends or starts afresh it leaves the screen, so that it is never
// shown to, or saved under the name of, the next person.
void MainWindow::closeReports()
{
    PersonalityReportWindow::unloadForm();
    WorkValuesReportWindow::unloadForm();
}

// Every scoring ends here: an open report never holds totals the answers no
// longer give, so nothing can show, save or print them. The personality
// totals' captions are written by only some pages; while that report is
// open they follow each scoring, as a preview writes them.
void MainWindow::keepReportsCurrent()
{
    if (PersonalityReportWindow::isLoaded())
        showPersonalityTotals();
    refillIfStale<PersonalityReportWindow>();
    refillIfStale<WorkValuesReportWindow>();
}

// ---- Personality report page ----

void MainWindow::cmdView_Click()
{
    itemScoringRun();
    // The report reads the totals from their captions, which a reset
    // empties: write them as these answers give them.
    showPersonalityTotals();
    showReport<PersonalityReportWindow>();
}

void MainWindow::cmdREP_Click()
{
    openSavedReport(tav::session().PersonalityReportPath, tav::text::kNoPersonalityReport);
}

void MainWindow::cmdRST_Click()
{
    const bool en = tav::session().IsEnglish;
    if (!ResetQuestionDialog::ask(en ? QStringLiteral(" Do you really want to Reset? ")
                                     : QStringLiteral(" Anda Pasti ingin Mula Lagi?  ")))
        return;
    // Unlike closing the session, both saved report paths stay.
    resetSession();
}

// ---- Work Values report page ----

void MainWindow::XpBs2_Click()
{
    Call_Scores();
    showReport<WorkValuesReportWindow>();
}

void MainWindow::XpBs4_Click()
{
    openSavedReport(tav::session().WorkValuesReportPath, tav::text::kNoWorkValuesReport);
}
