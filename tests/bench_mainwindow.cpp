// Timings of the main window, run by hand:
//   QT_QPA_PLATFORM=offscreen build/tests/bench_mainwindow
// Start-up is compared with a bare window measured in the same run.
#include "mainwindowfixture.h"

#include <QComboBox>

using namespace tav;

class BenchMainWindow : public QObject {
    Q_OBJECT
    MainWindowFixture f;

private slots:
    void startupBareWindow()
    {
        QBENCHMARK {
            QWidget bare;
            bare.resize(950, 570);
            bare.show();
            QCoreApplication::processEvents();
        }
    }
    void startupMainWindow()
    {
        FakeDialogs dialogs;
        QBENCHMARK {
            frmTest w;
            w.show();
            QCoreApplication::processEvents();
        }
    }
    void scoring()
    {
        f.start();
        f.answerAll(3);
        QBENCHMARK {
            f.w().Call_Scores();
            f.w().Sub_Itemscore_Q1();
            f.w().Sub_Itemscore_Q2();
            f.w().Sub_Itemscore_Q3();
            f.w().Sub_Itemscore_Q4();
            f.w().Sub_Itemscore_Q4_1();
            f.w().Sub_Itemscore_Q5();
            f.w().Sub_Itemscore_Q6();
            f.w().Sub_Itemscore_Q1_E1();
            f.w().Sub_Itemscore_Q2_E2();
            f.w().Sub_Itemscore_Q3_E3();
            f.w().Sub_Itemscore_Q4_E4();
            f.w().Sub_Itemscore_Q5_E5();
            f.w().Sub_Itemscore_Q6_E6();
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
};

QTEST_MAIN(BenchMainWindow)
#include "bench_mainwindow.moc"
