#pragma once

#include "itemscore/itemscore.h"
#include "reports/workvaluespage.h"
#include "ui/form.h"

#include <QSize>

class QPushButton;

// The Work Values report window: one person's work-values results as a
// report page, filled from the main window when it loads (and afresh by the
// main window when its answers change); shown again while open, it is only
// raised. Save writes the page as a bitmap; the print handler prints the
// landscape print page.
class WorkValuesReportWindow : public tav::ui::LoadOnTouch<WorkValuesReportWindow> {
    Q_OBJECT
public:
    explicit WorkValuesReportWindow(QWidget *parent = nullptr);

    // The saved image: the client area, 14595 x 10515 twips.
    static QSize imageSize();

    QWidget *Picture1 = nullptr; // the report area
    QWidget *Picture2 = nullptr; // behind it, never seen
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr; // stored hidden; nothing shows it
    QPushButton *cmdExit = nullptr;

    // The answers the main window had scored when the window was last
    // filled: everything it shows was made from them.
    const tav::AnswerSheet &filledFrom() const { return m_filledFrom; }

public slots:
    void Form_Load();
    void fixprintarea();
    // Writes the window's image; false, with a reason, when nothing was written.
    bool SaveFormImageToFile(const QString &ImageFileName, QString *reason = nullptr);
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdExit_Click();

private:
    tav::AnswerSheet m_filledFrom;
};
