// The report pages' buttons: preview a report, open the saved image.
#include "mainwindow/mainwindow.h"

#include "app/questiondialogs.h"
#include "app/session.h"
#include "reports/personalityreportwindow.h"
#include "reports/workvaluesreportwindow.h"
#include "text/reporttexts.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"

// ---- Personality report page ----

void MainWindow::cmdView_Click()
{
    itemScoringRun();
    // Loads and fills the report the first time; an open one is only raised.
    const bool open = PersonalityReportWindow::isLoaded() && PersonalityReportWindow::form().isVisible();
    PersonalityReportWindow &report = PersonalityReportWindow::form();
    report.show();
    if (open) {
        report.raise();
        report.activateWindow();
    }
}

void MainWindow::cmdREP_Click()
{
    const QString &path = tav::session().PersonalityReportPath;
    if (!path.isEmpty()) {
        tav::ui::desktop().openFile(path);
        return;
    }
    tav::ui::dialogs().message(this, QString::fromUtf8(tav::text::kNoPersonalityReport.in(tav::langByEnglishFlag())),
                               QString(), tav::ui::MsgIcon::Exclamation);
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
    // Open already: only raised, with the content of its load.
    WorkValuesReportWindow &report = WorkValuesReportWindow::form();
    report.show();
    report.raise();
    report.activateWindow();
}

void MainWindow::XpBs4_Click()
{
    const tav::SessionState &s = tav::session();
    if (s.WorkValuesReportPath.isEmpty()) {
        const char *none = tav::text::kNoWorkValuesReport.in(tav::langByEnglishFlag());
        tav::ui::dialogs().message(this, QString::fromUtf8(none), QString(), tav::ui::MsgIcon::Critical);
        return;
    }
    tav::ui::desktop().openFile(s.WorkValuesReportPath);
}
