// The report pages' buttons: preview a report, open the saved image.
#include "mainwindow/mainwindow.h"

#include "app/session.h"
#include "reports/workvaluesreportwindow.h"
#include "text/reporttexts.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"

// ---- Personality report page ----

void MainWindow::cmdView_Click() {}

void MainWindow::cmdREP_Click() {}

void MainWindow::cmdRST_Click() {}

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
