// A walk through one full session in each language that saves a picture of
// every page and window it meets, for looking at by eye. Run by hand:
//
//     QT_QPA_PLATFORM=offscreen:configfile=tests/offscreen-1366x768.json build/tests/tour_windows [FOLDER]
//
// Pictures go to FOLDER (default /tmp/tavrin-tour) as LANG-NN-name.png.

#include "app/recordfile.h"
#include "app/recordfilewindow.h"
#include "app/session.h"
#include "app/systemmessagedialog.h"
#include "fakedialogs.h"
#include "fakes.h"
#include "mainwindow/itemscoresheet.h"
#include "mainwindow/mainwindow.h"
#include "reports/personalityprintlayout.h"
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
QString g_lang;
int g_count = 0;

void shot(QWidget *w, const QString &name)
{
    QApplication::processEvents();
    const QString file = QStringLiteral("%1/%2-%3-%4.png")
                             .arg(g_folder, g_lang)
                             .arg(++g_count, 2, 10, QLatin1Char('0'))
                             .arg(name);
    w->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

// Every modal dialog is pictured as it opens, then closed as if by its
// close box (a yes/no question answers No).
class PicturingDialogs : public FakeDialogs {
public:
    int exec(QDialog &dialog) override
    {
        dialog.show();
        shot(&dialog, dialog.objectName());
        return FakeDialogs::exec(dialog);
    }
};

// Pictures every visible top-level window other than the main window,
// such as the modeless report windows.
void shotOtherWindows()
{
    // A picture lets events run, and a window may be deleted meanwhile.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget> &w : windows)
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

    w.GS_Click(); // no user yet: the details window
    tav::session().user.UserName = QStringLiteral("Nur Aisyah binti Abdullah");
    tav::session().user.UserClass = QStringLiteral("5 Sains 2");
    tav::session().user.UserAge = QStringLiteral(" 17");
    tav::session().user.UserGender = language == QLatin1String("English") ? QStringLiteral("Female")
                                                                        : QStringLiteral("Perempuan");
    w.GS_Click();

    const char *next[] = {"ButtonEx1", "ButtonEx3", "ButtonEx5", "ButtonEx10", "ButtonEx14", "ButtonEx19"};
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

    // The report windows are modeless.
    for (const char *preview : {"cmdView_Click", "XpBs2_Click"}) {
        QMetaObject::invokeMethod(&w, preview);
        shotOtherWindows();
        if (QLatin1String(preview) == QLatin1String("cmdView_Click")) {
            // The personality report's print layout, which nothing opens.
            PersonalityPrintLayout &print = PersonalityPrintLayout::form();
            print.show();
            shot(&print, print.objectName());
            PersonalityPrintLayout::unloadForm();
        }
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != &w && top->isVisible())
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
