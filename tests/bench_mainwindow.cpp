// Timings of the main window, run by hand:
//   QT_QPA_PLATFORM=offscreen build/tests/bench_mainwindow
// Start-up is timed as whole processes, the program's main window against
// a bare window of the same size, measured in the same run. With PHASES
// set, a child run prints where its time went (application, building,
// showing, first painting), e.g.
//   PHASES=1 QT_QPA_PLATFORM=offscreen build/tests/bench_mainwindow --main
#include "app/recordfile.h"
#include "fakeprinter.h"
#include "mainwindowfixture.h"
#include "platformnoise.h"
#include "reports/workvaluesreportwindow.h"

#include "app/recordfile.h"
#include "reports/personalityreportwindow.h"

#include <QComboBox>

#include <cstdio>
#include <cstdlib>
#include <QLabel>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

using namespace tav;

namespace {

// Child mode: show one window, let it paint, and leave.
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
    w->show();
    const qint64 tShow = phase.nsecsElapsed();
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("PHASES"))
        std::fprintf(stderr, "app %.1f build %.1f show %.1f paint %.1f\n", tApp / 1e6, (tBuilt - tApp) / 1e6,
                     (tShow - tBuilt) / 1e6, (phase.nsecsElapsed() - tShow) / 1e6);
    // Shown: tell the timer, and leave without tearing down.
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

double processMsecs(const QString &mode, int runs)
{
    qint64 total = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {mode});
        p.waitForReadyRead(30000);
        total += timer.elapsed();
        p.waitForFinished(30000);
    }
    return total / double(runs);
}

} // namespace

class BenchMainWindow : public QObject {
    Q_OBJECT
    MainWindowFixture f;

private slots:
    // The figures alone, without the offscreen platform's warnings.
    void initTestCase() { dropPlatformNoise(); }
    void startup()
    {
        // Bare and main windows in turn, so that a machine that speeds up or
        // slows down during the run touches both alike; the figure is the
        // median of the pair-by-pair ratios.
        const int runs = 25;
        QList<double> bare, label, main, ratios;
        for (int i = 0; i < runs; ++i) {
            bare << processMsecs(QStringLiteral("--bare"), 1);
            label << processMsecs(QStringLiteral("--label"), 1);
            main << processMsecs(QStringLiteral("--main"), 1);
            ratios << main.last() / bare.last();
        }
        auto median = [](QList<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        qInfo("start-up (medians of %d): bare window %.1f ms, bare window with a label %.1f ms, "
              "main window %.1f ms, %.2f times as long as the bare window",
              runs, median(bare), median(label), median(main), median(ratios));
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
        f.start();
        f.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
        f.answerAll(3);
        f.passDesktops();
        f.click(QStringLiteral("ButtonEx16")); // every result entry of the menu open
        QWidget *b = f.button(button);
        QVERIFY2(b && b->isEnabled(), qPrintable(button));
        QBENCHMARK {
            QVERIFY(QMetaObject::invokeMethod(b, "click"));
        }
        f.stop();
    }
    void languageSwitch()
    {
        f.start();
        f.completeQuestionnaire(3);
        auto *combo = f.w().findChild<QComboBox *>("Combo1");
        int i = 0;
        QBENCHMARK {
            combo->setCurrentIndex(i++ % 2);
            f.w().Combo1_Click();
        }
        f.stop();
    }
    // Work Values report: preview, saving the image, printing the page to PDF.
    void workValuesPreview()
    {
        f.start();
        f.completeQuestionnaire(3);
        QBENCHMARK {
            f.w().XpBs2_Click();
            QCoreApplication::processEvents(); // shown and painted
            WorkValuesReportWindow::unloadForm();
        }
        f.stop();
    }
    void workValuesSave()
    {
        ScratchRecordsRoot root;
        f.start();
        f.completeQuestionnaire(3);
        // Only the save is timed; each save closes the report, so it is opened again.
        const int runs = 20;
        qint64 nanos = 0;
        for (int i = 0; i < runs; ++i) {
            f.w().XpBs2_Click();
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            WorkValuesReportWindow::form().cmdSave_Click();
            nanos += timer.nsecsElapsed();
        }
        qInfo("Work Values report save: %.1f ms", nanos / 1e6 / runs);
        f.stop();
    }
    void workValuesPrintToPdf()
    {
        QTemporaryDir root;
        FakePrinter printer;
        printer.outputFile = root.filePath(QStringLiteral("page.pdf"));
        f.start();
        f.completeQuestionnaire(3);
        f.w().XpBs2_Click();
        QBENCHMARK {
            WorkValuesReportWindow::form().cmdPrint_Click();
        }
        WorkValuesReportWindow::unloadForm();
        f.stop();
    }
    // Opening the personality report preview from the report page, painted.
    void personalityReportPreview()
    {
        f.start();
        f.completeQuestionnaire(3);
        QList<qint64> times;
        for (int i = 0; i < 20; ++i) {
            PersonalityReportWindow::unloadForm();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QElapsedTimer timer;
            timer.start();
            f.w().cmdView_Click();
            QCoreApplication::processEvents(); // shown and painted
            times << timer.nsecsElapsed();
        }
        reportMsecs("personality report preview", times);
        PersonalityReportWindow::unloadForm();
        f.stop();
    }
    // Saving the open report as its bitmap, from the Save click to the message.
    void personalityReportSave()
    {
        ScratchRecordsRoot root;
        f.start();
        f.completeQuestionnaire(3);
        QList<qint64> times;
        for (int i = 0; i < 20; ++i) {
            f.w().cmdView_Click();
            auto *save = PersonalityReportWindow::form().findChild<QPushButton *>(QStringLiteral("cmdSave"));
            QElapsedTimer timer;
            timer.start();
            save->click();
            times << timer.nsecsElapsed();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        reportMsecs("personality report save", times);
        QVERIFY(QFileInfo::exists(session().PersonalityReportPath));
        f.stop();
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
        const char *what = QTest::currentDataTag();
        f.start();
        f.w().show();
        if (button == QLatin1String("ButtonEx1"))
            f.w().XpBs1_Click(MainWindow::Q1);
        QCoreApplication::processEvents();
        QWidget *b = tav::ui::child<QWidget>(&f.w(), button);
        // The pointer onto it: the picture buttons draw their over state
        // from the second move.
        QTest::mouseMove(b, b->rect().center());
        QTest::mouseMove(b, b->rect().center() + QPoint(1, 0));
        QCoreApplication::processEvents();
        QList<qint64> times;
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer timer;
            timer.start();
            b->repaint();
            times << timer.nsecsElapsed();
        }
        std::sort(times.begin(), times.end());
        qInfo("%s repainted: median %.3f ms", what, times[times.size() / 2] / 1e6);
        QVERIFY2(times[times.size() / 2] < 1000000, what);
        f.stop();
    }

private:
    static void reportMsecs(const char *what, QList<qint64> nsecs)
    {
        std::sort(nsecs.begin(), nsecs.end());
        const double median = nsecs[nsecs.size() / 2] / 1e6, worst = nsecs.last() / 1e6;
        qInfo("%s: median %.1f ms, slowest %.1f ms of %lld", what, median, worst, qlonglong(nsecs.size()));
        QVERIFY2(worst < 150, what);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]).startsWith("--"))
        return showAndQuit(argc, argv, QByteArray(argv[1]));
    QApplication app(argc, argv);
    BenchMainWindow bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_mainwindow.moc"
