// A walk through one full session in each language that saves a picture of
// every page and window it meets, for looking at by eye: the main window's
// pages, every dialog and message box it opens, both reports, the Work
// Values report's print page (as it is printed) and the personality
// report's print layout (which no button opens). Run by hand:
//
//     QT_QPA_PLATFORM=offscreen:configfile=tests/offscreen-1366x768.json build/tests/tour_windows [FOLDER [NAME]]
//
// Pictures go to FOLDER (default /tmp/tavrin-tour) as LANG-NN-name.png;
// NAME is the user's name (default "Nur Aisyah binti Abdullah"), so that a
// long one can be looked at everywhere it shows.

#include "app/recordfile.h"
#include "app/recordfilewindow.h"
#include "app/session.h"
#include "app/systemmessagedialog.h"
#include "fakedialogs.h"
#include "fakes.h"
#include "mainwindowfixture.h"
#include "modalmessagebox.h"
#include "mainwindow/itemscoresheet.h"
#include "mainwindow/mainwindow.h"
#include "reports/personalityprintlayout.h"
#include "reports/workvaluesprintpage.h"
#include "ui/designunits.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

using tav::ui::child;

namespace {

QString g_folder;
QString g_name;
QString g_lang;
int g_count = 0;

void shot(QWidget *window, const QString &name)
{
    // Letting events run may close and delete the window.
    const QPointer<QWidget> w(window);
    QApplication::processEvents();
    const QString file = QStringLiteral("%1/%2-%3-%4.png")
                             .arg(g_folder, g_lang)
                             .arg(++g_count, 2, 10, QLatin1Char('0'))
                             .arg(name);
    if (!w)
        return;
    w->grab().save(file);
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
        readModalMessageBox([&] { tav::ui::SystemDialogs().message(parent, text, title, icon); },
                            [](QMessageBox &box) { shot(&box, QStringLiteral("message")); });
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
    MainWindow w;
    w.show();
    auto *combo = child<QComboBox>(&w, QStringLiteral("Combo1"));
    combo->setCurrentText(language);
    w.Combo1_Click();
    shot(&w, QStringLiteral("intro"));

    // No user yet: the details window, filled in as a user does, then
    // Continue, which greets the user.
    dialogs.scripts = {enterDetails(g_name)};
    w.GS_Click();
    shot(&w, QStringLiteral("welcome"));
    w.GS_Click();

    const char *next[] = {"ButtonEx1", "ButtonEx3", "ButtonEx5", "ButtonEx10", "ButtonEx14", "ButtonEx19"};
    // Next with statements unanswered: the message that counts them.
    QMetaObject::invokeMethod(child<QWidget>(&w, QString::fromLatin1(next[0])), "click");
    for (int d = 0; d < 6; ++d) {
        for (int p = 12 * d; p < 12 * d + 12; ++p) {
            const int value = 1 + (p * 7 + d) % 4;
            child<QRadioButton>(&w, QStringLiteral("Option1"), tav::answerButtonIndex(p, value))
                ->setChecked(true);
        }
        shot(&w, QStringLiteral("desktop%1").arg(d + 1));
        QMetaObject::invokeMethod(child<QWidget>(&w, QString::fromLatin1(next[d])), "click");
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
    w.cmdREP_Click();
    for (const char *preview : {"cmdView_Click", "XpBs2_Click"}) {
        QMetaObject::invokeMethod(&w, preview);
        shotOtherWindows();
        if (QLatin1String(preview) == QLatin1String("cmdView_Click")) {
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
        for (const QPointer<QWidget> &top : topLevelWindows())
            if (top && top != &w && top->isVisible())
                top->close();
    }

    w.XpBs5_Click();     // close session: the question
    w.ButtonEx15_Click(); // exit: the question
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tavrin-tour");
    g_name = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Nur Aisyah binti Abdullah");
    QDir().mkpath(g_folder);
    QTemporaryDir records; // the record window must not touch the real home folder
    tav::setRecordsRootForTests(records.path());
    FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))};
    tav::setClock(&clock);
    tour(QStringLiteral("English"));
    tour(QStringLiteral("Bahasa Melayu"));
    tav::setClock(nullptr);
    return 0;
}
