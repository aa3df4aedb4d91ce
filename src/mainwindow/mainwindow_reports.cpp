// The report pages' buttons: preview a report, open the saved image.
#include "mainwindow/mainwindow.h"

#include "app/questiondialogs.h"
#include "app/session.h"
#include "reports/personalityreportwindow.h"
#include "reports/reportimage.h"
#include "reports/workvaluesreportwindow.h"
#include "text/reporttexts.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"

#include <QPointer>

namespace {

// A report window is loaded and filled the first time; an open one is only
// raised. The scoring the preview button runs first has already filled it
// afresh if its answers changed.
template <class Report> void showReport()
{
    Report &report = Report::form();
    report.show();
    report.raise();
    report.activateWindow();
}

// An open report filled from answers other than those just scored is
// filled afresh. Everything it shows (totals, low counts, ranking, code,
// band, descriptors, kite, charts) comes from those answers, so comparing
// them, not some of the captions, leaves no caption to be forgotten. A
// change of language alone changes no answer and leaves it as it is. It
// stays the same window, where it is, shown or not: scoring also runs
// inside a report's own handlers (its Save and print), which must never
// lose their window.
template <class Report> void refillIfStale(const tav::AnswerSheet &scored)
{
    if (Report::isLoaded() && Report::form().filledFrom() != scored)
        Report::form().Form_Load();
}

} // namespace

// The saved image opens with the system's viewer; with nothing saved in this
// session the user is told to preview (and save) first. Opening it is the
// only way to print it, so when no program can be started for it, or the
// one started fails (no viewer, the file gone), the user is told which of
// the two it was and which file that is. A failure can come long after the
// click, from a viewer that was started: it is told in the language shown
// when it comes.
void MainWindow::openSavedReport(const QString &path, const tav::text::Bilingual &nothingSaved)
{
    if (path.isEmpty()) {
        tav::ui::dialogs().message(this, QString::fromUtf8(nothingSaved.in(tav::langByEnglishFlag())), QString(),
                                   tav::ui::MsgIcon::Critical);
        return;
    }
    tav::ui::desktop().openFile(path, [window = QPointer<MainWindow>(this), path](tav::ui::OpenFailure failure) {
        if (window)
            tav::ui::dialogs().message(window, tav::reports::notOpenedText(tav::langByEnglishFlag(), failure, path),
                                       QString(), tav::ui::MsgIcon::Exclamation);
    });
}

// A report belongs to the person whose session it was opened in: when the
// session ends or starts afresh it leaves the screen, so that it is never
// shown to, or saved under the name of, the next person.
void MainWindow::closeReports()
{
    PersonalityReportWindow::unloadForm();
    WorkValuesReportWindow::unloadForm();
}

// Every scoring ends here: an open report always shows what a fresh preview
// of these answers would, so nothing can show, save or print results the
// answers no longer give. The personality totals' captions are written by
// only some pages; while that report is open they follow each scoring, as
// a preview writes them.
void MainWindow::keepReportsCurrent()
{
    if (PersonalityReportWindow::isLoaded())
        showPersonalityTotals();
    refillIfStale<PersonalityReportWindow>(m_scoredAnswers);
    refillIfStale<WorkValuesReportWindow>(m_scoredAnswers);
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
