// Timings of the main window, run by hand from the top folder:
//   QT_QPA_PLATFORM=offscreen:configfile=tests/offscreen-1366x768.json build/tests/bench_mainwindow
// It prints one table: a row for each thing timed, in words, with how many
// runs were timed, their median, the fastest and slowest run, the goal and
// whether the median meets it (the bare windows are references, there to
// compare runs and machines). It ends with status 1, naming the rows, only when a
// median misses its goal; 2 when a row could not be measured. Naming test
// functions runs only those, as with any QtTest program ("startup").
//
// Start-up is timed as whole processes of this same program file, so that
// all pay the same loading of the program and the Qt libraries; what the
// time includes, and what the bare window is, kNotes below says above the
// table. Bare and main windows take turns, so that a machine that speeds
// up or slows down touches both alike, and the ratio is the median of the
// round-by-round ratios. A window with one label ("Work Values") is timed
// too: the cost of loading fonts. With PHASES set, a child run prints where its time
// went (application, building, showing, first painting), e.g.
//   PHASES=1 QT_QPA_PLATFORM=offscreen build/tests/bench_mainwindow --main
#include "app/recordfile.h"
#include "app/recordfilewindow.h"
#include "app/userdetailswindow.h"
#include "benchrows.h"
#include "fakeprinter.h"
#include "mainwindowfixture.h"
#include "pasteroutes.h"
#include "platformnoise.h"
#include "reports/personalityreportwindow.h"
#include "reports/workvaluesreportwindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace tav;
using bench::Runs;

namespace {

constexpr const char *kNotes =
    "Start-up times whole processes of this program file, from the process start to the end of\n"
    "the window's first paint: loading the program and the Qt libraries, QApplication on the\n"
    "offscreen platform, building the window, show() and the events until its first paint is\n"
    "over (not the exit). The bare window is a plain QWidget of the main window's size,\n"
    "950 x 570, with nothing in it; the main window is the program's MainWindow, built and\n"
    "shown as the program shows it once its screen check has passed. They take turns; the\n"
    "ratio is the median of the round-by-round ratios of main to bare. The bare windows are\n"
    "references, with no goal of their own.\n"
    "\"click to results\" is one click on a way to the result pages, every statement answered:\n"
    "the scoring, the captions and charts it fills, the page move.\n"
    "\"Text1 paste\" and \"txtName paste\" are one paste into that name box, holding \"Siti \",\n"
    "by the way named, of 50,000,000 letters (a whole log selected elsewhere) or of 5,000,\n"
    "taking turns; the ratio is the median of the round-by-round ratios of the two.";

// Child mode: show one window, wait for its first paint, say so, and leave.
int showAndQuit(int argc, char **argv, const QByteArray &mode)
{
    QElapsedTimer phase;
    phase.start();
    QApplication app(argc, argv);
    const qint64 tApp = phase.nsecsElapsed();
    std::unique_ptr<QWidget> w;
    if (mode == "--main") {
        w = std::make_unique<MainWindow>();
    } else {
        w = std::make_unique<QWidget>();
        w->resize(950, 570);
        if (mode == "--label") // the same, with one line of text: fonts get loaded
            new QLabel(QStringLiteral("Work Values"), w.get());
    }
    const qint64 tBuilt = phase.nsecsElapsed();
    bench::PaintWatch watch;
    w->show();
    const qint64 tShow = phase.nsecsElapsed();
    if (!watch.waitForPaint(w.get())) {
        std::fputs("the window was not painted\n", stderr);
        std::_Exit(3);
    }
    if (qEnvironmentVariableIsSet("PHASES"))
        std::fprintf(stderr, "app %.1f build %.1f show %.1f paint %.1f\n", tApp / 1e6, (tBuilt - tApp) / 1e6,
                     (tShow - tBuilt) / 1e6, (phase.nsecsElapsed() - tShow) / 1e6);
    // Painted: tell the timer, and leave without tearing down.
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

// One child process's start-up in ms; NaN, with the reason, when the child
// did not paint its window.
double processMsecs(const QString &mode, QString *why)
{
    QElapsedTimer timer;
    timer.start();
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {mode});
    while (!p.canReadLine() && p.waitForReadyRead(30000)) {
    }
    const double msecs = timer.nsecsElapsed() / 1e6;
    const QByteArray said = p.readLine().trimmed();
    p.waitForFinished(30000);
    if (said == "shown")
        return msecs;
    // The child's last word on stderr says why (the lines before it are
    // the platform's remarks).
    const QList<QByteArray> lines = p.readAllStandardError().trimmed().split('\n');
    const QString last = QString::fromLocal8Bit(lines.last().trimmed());
    *why = QStringLiteral("the %1 child: %2").arg(mode, last.isEmpty() ? p.errorString() : last);
    return std::nan("");
}

} // namespace

class BenchMainWindow : public QObject {
    Q_OBJECT
    MainWindowFixture f;
    bench::Table &table = bench::Table::instance();

private slots:
    // The figures alone, without the offscreen platform's warnings.
    void initTestCase()
    {
        dropPlatformNoise();
        table.begin("bench_mainwindow: timings of the main window, offscreen, on this machine", kNotes);
    }
    void startup()
    {
        const Runs rounds{15};
        QList<double> bare, label, main, ratios;
        QString why;
        for (int i = 0; i < rounds.runs && why.isEmpty(); ++i) {
            const double b = processMsecs(QStringLiteral("--bare"), &why);
            const double l = processMsecs(QStringLiteral("--label"), &why);
            const double m = processMsecs(QStringLiteral("--main"), &why);
            if (!why.isEmpty())
                break;
            bare << b;
            label << l;
            main << m;
            ratios << m / b;
        }
        const QString to = QStringLiteral("start-up to first paint: ");
        if (!why.isEmpty()) {
            table.startRow(QStringLiteral("start-up to first paint"));
            table.brokenRow(why);
            return;
        }
        table.row(to + QStringLiteral("bare window"), bare, rounds, bench::Unit::Msecs, bench::Table::kReference);
        table.row(to + QStringLiteral("bare window with one label"), label, rounds, bench::Unit::Msecs,
                  bench::Table::kReference);
        table.row(to + QStringLiteral("main window"), main, rounds, bench::Unit::Msecs, kStartUpGoalMsecs);
        table.row(QStringLiteral("start-up ratio: main window to bare window"), ratios, rounds, bench::Unit::Times,
                  kStartUpRatioGoal);
    }
    // What a click on each way to the results runs, every statement
    // answered: the scoring, the captions and charts it fills, the page move.
    void scoring_data()
    {
        QTest::addColumn<QString>("button");
        const struct {
            const char *route, *button;
        } routes[] = {
            {"last desktop: Next", "ButtonEx19"},
            {"score page: Next", "ButtonEx16"},
            {"item-score page: Back", "ButtonEx13"},
            {"personality picture", "Image4"},
            {"personality report page: Back", "ButtonEx22"},
            {"menu entry: Work Values Report", "XpBs1_4"},
            {"menu entry: Score", "XpBs1_7"},
            {"menu entry: Item Scores", "XpBs1_9"},
            {"menu entry: Personality Profile", "XpBs1_10"},
            {"menu entry: Personality Report", "XpBs1_11"},
        };
        for (const auto &r : routes)
            QTest::newRow(r.route) << QString::fromLatin1(r.button);
    }
    void scoring()
    {
        QFETCH(QString, button);
        table.startRow(QStringLiteral("click to results: %1").arg(QLatin1String(QTest::currentDataTag())));
        f.start();
        f.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
        f.answerAll(3);
        f.passDesktops();
        f.click(QStringLiteral("ButtonEx16")); // every result entry of the menu open
        QWidget *b = f.button(button);
        QVERIFY2(b && b->isEnabled(), qPrintable(button));
        const Runs plan{15, 10};
        bool clicked = true;
        const QList<double> times = bench::timeRuns(plan, [&] { clicked &= QMetaObject::invokeMethod(b, "click"); });
        QVERIFY2(clicked, qPrintable(button));
        table.endRow(times, plan, bench::Unit::Msecs, kClickGoalMsecs);
        f.stop();
    }
    void languageSwitch()
    {
        table.startRow(QStringLiteral("language switch, every statement answered"));
        f.start();
        f.completeQuestionnaire(3);
        auto *combo = f.w().findChild<QComboBox *>("Combo1");
        QVERIFY(combo);
        int i = 0;
        const Runs plan{15, 10};
        const QList<double> times = bench::timeRuns(plan, [&] {
            combo->setCurrentIndex(i++ % 2);
            f.w().Combo1_Click();
        });
        table.endRow(times, plan, bench::Unit::Msecs, kClickGoalMsecs);
        f.stop();
    }
    // Work Values report: preview, saving the image, printing the page to PDF.
    void workValuesPreview()
    {
        timePreview<WorkValuesReportWindow>(QStringLiteral("Work Values report: preview opened and painted"),
                                            [this] { f.w().XpBs2_Click(); });
    }
    // From the Save click to its message: the image written, the window
    // closed (as for the personality report below).
    void workValuesSave()
    {
        timeSave<WorkValuesReportWindow>(QStringLiteral("Work Values report: Save, click to message"),
                                         &SessionState::WorkValuesReportPath, [this] { f.w().XpBs2_Click(); });
    }
    void workValuesPrintToPdf()
    {
        table.startRow(QStringLiteral("Work Values report: Print, page printed to PDF"));
        QTemporaryDir root;
        FakePrinter printer;
        printer.outputFile = root.filePath(QStringLiteral("page.pdf"));
        f.start();
        f.completeQuestionnaire(3);
        f.w().XpBs2_Click();
        const Runs plan{15};
        const QList<double> times = bench::timeRuns(plan, [] { WorkValuesReportWindow::form().cmdPrint_Click(); });
        QCOMPARE(printer.documents, plan.runs);
        QVERIFY2(f.dialogs->messages.isEmpty(), qPrintable(f.dialogs->lastMessage()));
        QVERIFY(QFileInfo(printer.outputFile).size() > 0);
        table.endRow(times, plan, bench::Unit::Msecs, kReportGoalMsecs);
        WorkValuesReportWindow::unloadForm();
        f.stop();
    }
    // Opening the personality report preview from the report page, painted.
    void personalityReportPreview()
    {
        timePreview<PersonalityReportWindow>(QStringLiteral("personality report: preview opened and painted"),
                                             [this] { f.w().cmdView_Click(); });
    }
    // Saving the open report as its bitmap, from the Save click to the message.
    void personalityReportSave()
    {
        timeSave<PersonalityReportWindow>(QStringLiteral("personality report: Save, click to message"),
                                          &SessionState::PersonalityReportPath, [this] { f.w().cmdView_Click(); });
    }

    // Repainting a button under the pointer, with whatever lies under it,
    // as the window does on hover: a menu entry, Next, the exit button and
    // the start picture.
    void hoveredButtonRepaint_data()
    {
        QTest::addColumn<QString>("button");
        const struct {
            const char *what, *button;
        } buttons[] = {
            {"menu entry: Work Values", "XpBs1_0"},
            {"first desktop: Next", "ButtonEx1"},
            {"exit button", "ButtonEx15"},
            {"start picture", "GS"},
        };
        for (const auto &b : buttons)
            QTest::newRow(b.what) << QString::fromLatin1(b.button);
    }
    void hoveredButtonRepaint()
    {
        QFETCH(QString, button);
        table.startRow(QStringLiteral("repaint under the pointer: %1").arg(QLatin1String(QTest::currentDataTag())));
        f.start();
        f.w().show();
        if (button == QLatin1String("ButtonEx1"))
            f.w().XpBs1_Click(MainWindow::Q1);
        QCoreApplication::processEvents();
        QWidget *b = tav::ui::child<QWidget>(&f.w(), button);
        QVERIFY2(b, qPrintable(button));
        // The pointer onto it: the picture buttons draw their over state
        // from the second move.
        QTest::mouseMove(b, b->rect().center());
        QTest::mouseMove(b, b->rect().center() + QPoint(1, 0));
        QCoreApplication::processEvents();
        const Runs plan{15, 10};
        table.endRow(bench::timeRuns(plan, [b] { b->repaint(); }), plan, bench::Unit::Msecs, kRepaintGoalMsecs);
        f.stop();
    }

    // A paste far too long for a name box, by each way a user pastes,
    // against one of 5,000 letters: what does not fit is never looked at.
    void nameBoxPaste_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Route>("route");
        for (const char *box : {"Text1", "txtName"})
            for (const auto &[name, route] : kUserRoutes)
                if (available(route))
                    QTest::addRow("%s paste by %s", box, name) << QString::fromLatin1(box) << route;
    }
    void nameBoxPaste()
    {
        QFETCH(QString, box);
        QFETCH(Route, route);
        const QString what = QString::fromLatin1(QTest::currentDataTag());
        table.startRow(what + QStringLiteral(": 50,000,000 letters"));
        f.start();
        QWidget *form = box == QLatin1String("Text1") ? static_cast<QWidget *>(&RecordFileWindow::form())
                                                       : static_cast<QWidget *>(&UserDetailsWindow::form());
        auto *edit = tav::ui::child<QLineEdit>(form, box);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        edit->setFocus();
        const QString letters = QStringLiteral("Aisyah \U0001F44D\U0001F3FD "); // 9 letters
        const QString few = letters.repeated(5'000 / 9);
        const QString many = letters.repeated(50'000'000 / 9);
        const auto paste = [&](const QString &text) {
            edit->setText(QStringLiteral("Siti "));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const qint64 start = bench::steadyNsecs();
            pasteInto(edit, text, route);
            return (bench::steadyNsecs() - start) / 1e6;
        };
        const Runs rounds{15};
        QList<double> manyTimes, ratios;
        bool kept = true;
        for (int i = 0; i < rounds.runs; ++i) {
            const double fewMsecs = paste(few);
            const QString fromFew = edit->text();
            const double manyMsecs = paste(many);
            kept &= edit->text() == fromFew && fromFew.startsWith(QStringLiteral("Siti Aisyah"));
            manyTimes << manyMsecs;
            ratios << manyMsecs / fewMsecs;
        }
        QVERIFY2(kept, "the two pastes did not keep the same beginning");
        table.endRow(manyTimes, rounds, bench::Unit::Msecs, kClickGoalMsecs);
        table.row(what + QStringLiteral(": ratio to 5,000"), ratios, rounds, bench::Unit::Times,
                  kPasteRatioGoal);
        form->hide();
        RecordFileWindow::unloadForm();
        UserDetailsWindow::unloadForm();
        f.stop();
    }

private:
    // From the click that opens a report's preview to its first paint;
    // the preview is closed again, untimed, between runs.
    template <typename Report> void timePreview(const QString &what, const std::function<void()> &open)
    {
        table.startRow(what);
        f.start();
        f.completeQuestionnaire(3);
        bench::PaintWatch watch;
        bool painted = true;
        const Runs plan{15};
        const QList<double> times = bench::timeRuns(
            plan,
            [&] {
                open();
                painted &= Report::isLoaded() && watch.waitForPaint(&Report::form());
            },
            [&] {
                Report::unloadForm();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                watch.forget();
            });
        QVERIFY2(painted, "the preview was not painted");
        table.endRow(times, plan, bench::Unit::Msecs, kReportGoalMsecs);
        Report::unloadForm();
        f.stop();
    }

    // A report's Save, timed. Each save closes the report, so it is opened
    // again, untimed, between runs; the remembered path is cleared so that
    // each save must set it anew, and every save must have written its
    // picture.
    template <typename Report>
    void timeSave(const QString &what, QString SessionState::*savedPath, const std::function<void()> &open)
    {
        table.startRow(what);
        ScratchRecordsRoot root;
        f.start();
        f.completeQuestionnaire(3);
        int written = 0;
        auto reopen = [&] {
            QString &path = session().*savedPath;
            written += !path.isEmpty() && QFileInfo(path).size() > 0 ? 1 : 0;
            path.clear();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            open();
            QCoreApplication::processEvents();
        };
        const Runs plan{15};
        const QList<double> times = bench::timeRuns(plan, [] { Report::form().cmdSave_Click(); }, reopen);
        reopen();
        QCOMPARE(written, plan.runs);
        table.endRow(times, plan, bench::Unit::Msecs, kReportGoalMsecs);
        Report::unloadForm();
        f.stop();
    }

    // Goals, by what a user waits for: the window within a second of
    // starting, and at most three times as long as a bare window takes;
    // a click's answer (the results, the other language) within a tenth of
    // a second, which reads as at once (a paste too); a report preview,
    // save or print well within a click's patience; a hovered repaint well
    // within one frame.
    static constexpr double kStartUpGoalMsecs = 1000;
    static constexpr double kStartUpRatioGoal = 3;
    static constexpr double kClickGoalMsecs = 100;
    static constexpr double kReportGoalMsecs = 150;
    static constexpr double kRepaintGoalMsecs = 1;
    // A paste of 50,000,000 letters about as quick as one of 5,000.
    static constexpr double kPasteRatioGoal = 2;
};

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]).startsWith("--"))
        return showAndQuit(argc, argv, QByteArray(argv[1]));
    QApplication app(argc, argv);
    BenchMainWindow bench;
    return bench::run(&bench, argc, argv);
}

#include "bench_mainwindow.moc"
