/*
 * Shows the Work Values report page in a frameless window. The shared page builder puts the report
 * area's controls under Picture1, and Form_Load fills them from the main window's results. Before
 * filling, Form_Load records the scored answers it used, so filledFrom names the source of what
 * the page shows. Save hands the window image to the report saver, which closes the window once
 * the image is written. Print rescores the main window and prints a freshly built print page; Exit
 * rejects.
 */
#include "reports/workvaluesreportwindow.h"

#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "reports/reportimage.h"
#include "reports/workvaluespage.h"
#include "reports/workvaluesprintpage.h"
#include "text/workvaluestexts.h"
#include "ui/designunits.h"
#include "ui/dialogs.h"

#include <QPushButton>

using namespace tav;
using namespace tav::ui;
namespace wv = tav::reports::workvalues;

WorkValuesReportWindow::WorkValuesReportWindow(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    // No title bar and no taskbar entry: Save and Close are its only ways out.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    keepOpenOnEscape(); // nor does Escape close it
    // The window's size equals imageSize, so the saved image covers the whole client area.
    setFixedSize(imageSize());
    setBackColor(this, 0x808080);
    setFont(sansSerifFont(8.25));

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    placeTw(Picture2, 240, 240, 495, 375);
    setBackColor(Picture2, 0x80000005);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeTw(Picture1, 0, 0, 14655, 10575);
    setBackColor(Picture1, 0x80000005);
    // The controls are built under Picture1, yet Form_Load fills from the window itself; this
    // works because each fill step finds its controls by name anywhere under its root.
    wv::buildPage(Picture1, wv::Layout::ReportWindow);

    // The three buttons are not created in this constructor; they are looked up by name after
    // buildPage has run, and the connects below rely on those lookups.
    cmdSave = child<QPushButton>(this, QStringLiteral("cmdSave"));
    cmdPrint = child<QPushButton>(this, QStringLiteral("cmdPrint"));
    cmdExit = child<QPushButton>(this, QStringLiteral("cmdExit"));
    connect(cmdSave, &QPushButton::clicked, this, &WorkValuesReportWindow::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &WorkValuesReportWindow::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &WorkValuesReportWindow::cmdExit_Click);
}

QSize WorkValuesReportWindow::imageSize() { return QSize(tw(14595), tw(10515)); }

void WorkValuesReportWindow::Form_Load()
{
    // Runs before the fill, passing the window and both picture boxes to the shared print-area
    // helper.
    fixprintarea();
    // Recorded before the fill so filledFrom matches the answers the page was filled from.
    m_filledFrom = reports::scoredAnswers();
    wv::fillPage(this, wv::Layout::ReportWindow);
}

void WorkValuesReportWindow::fixprintarea() { reports::fixPrintArea(*this, *Picture1, *Picture2); }

// Writes the window's image and, once written, closes the window.
bool WorkValuesReportWindow::SaveFormImageToFile(const QString &ImageFileName, QString *reason)
{
    // On failure the window stays open, and reason carries the helper's explanation.
    if (!reports::saveWindowImage(*this, imageSize(), ImageFileName, reason))
        return false;
    unloadForm();
    return true;
}

void WorkValuesReportWindow::cmdSave_Click()
{
    // The saver receives the three buttons and the session's Work Values path; the lambda routes
    // the write through SaveFormImageToFile, so a successful save also closes this window.
    reports::saveReport(*this, reports::ReportKind::WorkValues, {cmdSave, cmdPrint, cmdExit},
                        session().WorkValuesReportPath, [this](const QString &path, QString *reason) {
                            return SaveFormImageToFile(path, reason);
                        });
}

void WorkValuesReportWindow::cmdPrint_Click()
{
    // Rescores the main window first so the print page, filled from it, reflects the current
    // answers; with no main window the print still goes ahead without rescoring.
    if (MainWindow *main = MainWindow::instance()) {
        main->Call_Scores();
        main->Calculate_ItemScore();
    }
    // A fresh page for every print, filled with the results of this moment.
    WorkValuesPrintPage page;
    // Must come before print, since the constructor only builds the controls; the page lives on
    // the stack and is destroyed when this handler returns, never shown.
    page.Form_Load();
    // A failed print only shows the message; nothing is retried.
    if (!page.print())
        dialogs().message(this, QString::fromUtf8(text::kPrintingFailed), QString(), MsgIcon::None);
}

// reject() closes the window with a rejected result and saves nothing.
void WorkValuesReportWindow::cmdExit_Click() { reject(); }
