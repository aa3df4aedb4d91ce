// A walk through one full session in each language that saves a picture of
// every page and window it meets, for looking at by eye: the main window's
// pages, every dialog and message box it opens (those of a saved picture
// that does not open among them), both reports, the Work Values report's
// print page (as it is printed) and the personality report's print layout
// (which no button opens). Run by hand:
//
//     QT_QPA_PLATFORM=offscreen:configfile=tests/offscreen-1366x768.json build/tests/tour_windows FOLDER [NAME]
//
// Pictures go to FOLDER, which is required, as LANG-NN-name.png; NAME is
// the user's name, a woman's (default "Nur Aisyah binti Abdullah"), so that
// a long one can be looked at everywhere it shows. The report pictures the
// session saves go to FOLDER/home (it writes no record file), which stands
// in for the home folder and is emptied at the start of each run (a
// FOLDER/home the tour did not make is left alone, and the run stops): the
// messages that name it are then the same from run to run, and the real
// home folder is never touched. A step that does not do what the walk
// expects (a picture not written, a message box that does not come up, a
// report that does not open or save) is printed as FAILED and the run ends
// with status 1; a missing FOLDER ends it with status 2. CTest runs it once
// as well, with a long name (see tests/CMakeLists.txt).

#include "app/recordfile.h"
#include "app/recordfilewindow.h"
#include "app/session.h"
#include "app/systemmessagedialog.h"
#include "fakedesktop.h"
#include "fakedialogs.h"
#include "fakes.h"
#include "mainwindowfixture.h"
#include "modalmessagebox.h"
#include "platformnoise.h"
#include "reportwindows.h"
#include "mainwindow/itemscoresheet.h"
#include "mainwindow/mainwindow.h"
#include "reports/personalityprintlayout.h"
#include "reports/workvaluesprintpage.h"
#include "ui/designunits.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <memory>
#include <utility>

using tav::ui::child;

namespace {

QString g_folder;
QString g_name;
QString g_lang;
int g_count = 0;
int g_written = 0;
int g_failures = 0;

// A step that went wrong: said, and counted against the run.
void fail(const QString &what)
{
    ++g_failures;
    std::fflush(stdout); // after the pictures taken so far
    std::fprintf(stderr, "FAILED: %s\n", qPrintable(what));
}

// A control the walk goes through; without it the walk cannot go on.
template <class T = QWidget> T *need(const QWidget *window, const QString &name, int index = -1)
{
    T *found = index < 0 ? child<T>(window, name) : child<T>(window, name, index);
    if (!found)
        qFatal("FAILED: no %s in %s", qPrintable(index < 0 ? name : tav::ui::elementName(name, index)),
               qPrintable(window->objectName()));
    return found;
}

void shot(QWidget *window, const QString &name)
{
    // Letting events run may close and delete the window.
    const QPointer<QWidget> w(window);
    QApplication::processEvents();
    const QString file = QStringLiteral("%1/%2-%3-%4.png")
                             .arg(g_folder, g_lang)
                             .arg(++g_count, 2, 10, QLatin1Char('0'))
                             .arg(name);
    if (!w) {
        fail(QStringLiteral("%1: the window closed before its picture").arg(file));
        return;
    }
    // Read back, so that only a picture on disk counts.
    const QPixmap picture = w->grab();
    if (!picture.save(file) || QImage(file).size() != picture.size()) {
        fail(QStringLiteral("%1: not written").arg(file));
        return;
    }
    ++g_written;
    std::printf("%s\n", qPrintable(file));
}

// The top-level windows, guarded: a picture, a Save or a close lets events
// run, and those may close and delete any of them.
QList<QPointer<QWidget>> topLevelWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows << w;
    return windows;
}

// Every modal dialog is pictured as it opens, then closed as if by its
// close box (a yes/no question answers No); every message comes up in the
// program's real message box, is pictured, and is answered OK.
class PicturingDialogs : public FakeDialogs {
public:
    int exec(QDialog &dialog) override
    {
        dialog.show();
        shot(&dialog, dialog.objectName());
        return FakeDialogs::exec(dialog);
    }
    void message(QWidget *parent, const QString &text, const QString &title, tav::ui::MsgIcon icon) override
    {
        FakeDialogs::message(parent, text, title, icon);
        if (!readModalMessageBox([&] { tav::ui::SystemDialogs().message(parent, text, title, icon); },
                                 [](QMessageBox &box) { shot(&box, QStringLiteral("message")); }))
            fail(QStringLiteral("no message box came up for \"%1\"").arg(text));
    }
};

// Pictures every visible top-level window other than the main window,
// such as the modeless report windows.
void shotOtherWindows()
{
    for (const QPointer<QWidget> &w : topLevelWindows())
        if (w && w->isVisible() && w->objectName() != QLatin1String("frmTest") && !w->objectName().isEmpty())
            shot(w, w->objectName());
}

void tour(const QString &language)
{
    g_lang = language == QLatin1String("English") ? QStringLiteral("en") : QStringLiteral("bm");
    g_count = 0;
    tav::session() = tav::SessionState{};
    PicturingDialogs dialogs;
    // No step may start a real viewer or editor.
    FakeDesktop desktop;
    MainWindow w;
    w.show();
    auto *combo = need<QComboBox>(&w, QStringLiteral("Combo1"));
    combo->setCurrentText(language);
    w.Combo1_Click();
    // The clock shows the (fixed) time from the start, whenever its timer
    // ticks: otherwise the picture would depend on how fast the window came.
    if (need<QLabel>(&w, QStringLiteral("Label64"))->text().isEmpty())
        fail(QStringLiteral("the clock shows no time on the %1 start page").arg(language));
    shot(&w, QStringLiteral("intro"));

    // No user yet: the details window, filled in as a user does, then
    // Continue, which greets the user.
    // The tour's person is a woman, as her name says ("binti", daughter of).
    dialogs.scripts = {enterDetails(g_name, "optFemale")};
    w.GS_Click();
    shot(&w, QStringLiteral("welcome"));
    w.GS_Click();

    const char *next[] = {"ButtonEx1", "ButtonEx3", "ButtonEx5", "ButtonEx10", "ButtonEx14", "ButtonEx19"};
    // Next with statements unanswered: the message that counts them.
    QMetaObject::invokeMethod(need(&w, QString::fromLatin1(next[0])), "click");
    for (int d = 0; d < 6; ++d) {
        for (int p = 12 * d; p < 12 * d + 12; ++p) {
            const int value = 1 + (p * 7 + d) % 4;
            need<QRadioButton>(&w, QStringLiteral("Option1"), tav::answerButtonIndex(p, value))
                ->setChecked(true);
        }
        shot(&w, QStringLiteral("desktop%1").arg(d + 1));
        QMetaObject::invokeMethod(need(&w, QString::fromLatin1(next[d])), "click");
    }
    const std::pair<int, const char *> pages[] = {
        {MainWindow::Score, "score"},       {MainWindow::Itemscore, "itemscore"},
        {MainWindow::Frame2, "personality"}, {MainWindow::Frame6, "profile"},
        {MainWindow::Report_WV, "report-wv"}, {MainWindow::Report, "report-pc"},
    };
    for (const auto &[page, name] : pages) {
        w.XpBs1_Click(page);
        if (page == MainWindow::Frame2)
            w.Command1_Click(); // the kite, as its refresh button draws it
        shot(&w, QString::fromLatin1(name));
    }
    w.Command2_Click();
    shot(&w, QStringLiteral("ranking-panel"));
    w.ButtonEx9_Click();

    w.ConCMD_Click();
    w.Label79_Click();
    w.Label71_Click(0);
    w.Label61_Click(1);
    tav::ui::dialogs().exec(ItemScoreSheet::form());
    w.Image8_Click();
    tav::ui::dialogs().exec(RecordFileWindow::form());
    SystemMessageDialog::form();
    tav::ui::dialogs().exec(SystemMessageDialog::form());

    // The report windows are modeless. Opening a saved report before any
    // save says there is none; each report is then pictured and saved,
    // which says where its picture went.
    using tav::reports::ReportKind;
    w.cmdREP_Click();
    const std::pair<const char *, ReportKind> previews[] = {{"cmdView_Click", ReportKind::Personality},
                                                            {"XpBs2_Click", ReportKind::WorkValues}};
    for (const auto &[preview, kind] : previews) {
        QMetaObject::invokeMethod(&w, preview);
        if (!reportLoaded(kind) || !reportForm(kind).isVisible())
            fail(QStringLiteral("%1 opened no report").arg(QLatin1String(preview)));
        shotOtherWindows();
        if (kind == ReportKind::Personality) {
            // The personality report's print layout, which nothing opens.
            PersonalityPrintLayout &print = PersonalityPrintLayout::form();
            print.show();
            shot(&print, print.objectName());
            PersonalityPrintLayout::unloadForm();
        } else {
            // The Work Values report's print page, filled as a print fills it.
            WorkValuesPrintPage page;
            page.Form_Load();
            page.show();
            shot(&page, page.objectName());
        }
        // A Save closes its report and waits on a message box, whose events
        // delete the windows closed so far.
        for (const QPointer<QWidget> &top : topLevelWindows())
            if (top && top->isVisible())
                if (auto *save = child<QPushButton>(top, QStringLiteral("cmdSave")))
                    save->click();
        if (!QFileInfo(savedReportPath(kind)).size())
            fail(QStringLiteral("the report that %1 opened was not saved").arg(QLatin1String(preview)));
        for (const QPointer<QWidget> &top : topLevelWindows())
            if (top && top != &w && top->isVisible())
                top->close();
    }

    // The open buttons when the saved picture does not open: no program
    // could be started for it, or the one started failed.
    {
        const qsizetype before = dialogs.messages.size();
        desktop.fileOpens = false;
        w.cmdREP_Click();
        desktop.fileOpens = true;
        w.XpBs4_Click();
        for (const tav::ui::OpenFailed &failed : std::exchange(desktop.running, {}))
            failed(tav::ui::OpenFailure::ProgramFailed);
        if (dialogs.messages.size() != before + 2)
            fail(QStringLiteral("a saved picture that did not open was not told"));
    }

    w.XpBs5_Click();     // close session: the question
    w.ButtonEx15_Click(); // exit: the question
}

int usage(const char *program)
{
    std::fprintf(stderr,
                 "usage: %s FOLDER [NAME]\n"
                 "  FOLDER  where the pictures go (made if missing); the report pictures\n"
                 "          the session saves go to FOLDER/home, emptied at the start\n"
                 "  NAME    the user's name, a woman's (default \"Nur Aisyah binti Abdullah\")\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const char *program = argc > 0 ? argv[0] : "tour_windows";
    // Before the application, which without a screen to show on would end
    // the run without saying what was missing.
    if (argc < 2)
        return usage(program);
    dropPlatformNoise(); // the pictures and any failure, without the platform's warnings
    QApplication app(argc, argv); // takes out the arguments that are Qt's own
    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.at(1).isEmpty() || args.size() > 3)
        return usage(program);
    // Absolute, so that the messages naming the home folder below read the
    // same wherever the tour is started from.
    g_folder = QDir::cleanPath(QDir(args.at(1)).absolutePath());
    g_name = args.size() > 2 ? args.at(2) : QStringLiteral("Nur Aisyah binti Abdullah");
    if (!QDir().mkpath(g_folder)) {
        fail(QStringLiteral("cannot make the folder %1").arg(g_folder));
        return 1;
    }
    // The record window and the reports' Save write under the home folder:
    // here, a fixed one in FOLDER, so that the messages naming it are the
    // same from run to run. A run starts it empty; a folder of that name
    // that a run did not make (it has no mark) is the user's and is kept.
    const QString home = g_folder + QStringLiteral("/home");
    const QString mark = QStringLiteral(".made-by-tour_windows");
    if (QFileInfo::exists(home)) {
        if (!QFileInfo(home).isDir() || !QFileInfo::exists(QDir(home).filePath(mark))) {
            fail(QStringLiteral("%1 was not made by the tour and is left as it is: give another folder").arg(home));
            return 1;
        }
        if (!QDir(home).removeRecursively()) {
            fail(QStringLiteral("cannot empty %1").arg(home));
            return 1;
        }
    }
    QFile marked(QDir(home).filePath(mark));
    if (!QDir().mkpath(home) || !marked.open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("cannot make the folder %1").arg(home));
        return 1;
    }
    marked.close();
    tav::setRecordsRootForTests(home);
    FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))};
    tav::setClock(&clock);
    tour(QStringLiteral("English"));
    tour(QStringLiteral("Bahasa Melayu"));
    tav::setClock(nullptr);
    tav::setRecordsRootForTests(QString());
    std::printf("%d pictures in %s\n", g_written, qPrintable(g_folder));
    std::fflush(stdout);
    if (g_failures)
        std::fprintf(stderr, "FAILED steps: %d\n", g_failures);
    return g_failures ? 1 : 0;
}
