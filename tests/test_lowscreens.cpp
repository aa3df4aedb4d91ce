// The report windows on screens lower than they are tall or than their
// placing over the main window needs: 1280 x 720 and the least screen the
// program runs on, 1024 x 600; and the questions on two screens.
#include "fakes.h"
#include "mainwindowfixture.h"
#include "reports/personalityreportwindow.h"
#include "reports/workvaluesreportwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QtTest>

using namespace tav::ui;

namespace {

// Visible, and inside its parent and each of theirs up to its window:
// nothing of it is cut off.
bool shownWhole(const QWidget *w)
{
    if (!w || !w->isVisible())
        return false;
    QRect r = w->rect();
    for (const QWidget *p = w; !p->isWindow(); p = p->parentWidget()) {
        r.translate(p->pos());
        if (!p->parentWidget()->rect().contains(r))
            return false;
    }
    return true;
}

QRect onScreen(const QWidget *w) { return QRect(w->mapToGlobal(QPoint()), w->size()); }

QScreen *screenOfSize(const QSize &size)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->geometry().size() == size)
            return s;
    return nullptr;
}

} // namespace

class TestLowScreens : public QObject {
    Q_OBJECT
    MainWindowFixture f;
    ScratchRecordsRoot m_root;

private slots:
    void initTestCase()
    {
        QVERIFY(screenOfSize({1280, 720}));
        QVERIFY(screenOfSize({1024, 600}));
    }
    void init()
    {
        f.start();
        f.completeQuestionnaire(3);
    }
    void cleanup()
    {
        PersonalityReportWindow::unloadForm();
        WorkValuesReportWindow::unloadForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.stop();
    }

    // Each report opens on the main window's screen: wholly on it where it
    // fits, else with its bottom on it; its Save and Close are always on
    // the screen, and they and the footer are never cut off by the window.
    void reportsStayOnTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("centred"); // as the program places the main window; else at the corner
        QTest::addColumn<bool>("personality");
        for (QSize screen : {QSize(1280, 720), QSize(1024, 600)})
            for (bool centred : {true, false})
                for (bool personality : {true, false})
                    QTest::addRow("%d x %d, main window %s, %s report", screen.width(), screen.height(),
                                  centred ? "centred" : "in the corner", personality ? "personality" : "work values")
                        << screen << centred << personality;
    }
    void reportsStayOnTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, centred);
        QFETCH(bool, personality);
        const QRect area = screenOfSize(screen)->availableGeometry();
        f.w().move(centred ? area.center() - f.w().rect().center() : area.topLeft());
        f.w().show();
        if (personality)
            f.w().cmdView_Click();
        else
            f.w().XpBs2_Click();
        QWidget &report = personality ? static_cast<QWidget &>(PersonalityReportWindow::form())
                                      : static_cast<QWidget &>(WorkValuesReportWindow::form());
        QVERIFY(report.isVisible());

        const QRect frame = report.frameGeometry();
        const QString where = QStringLiteral("frame %1,%2 %3x%4")
                                  .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        if (frame.height() <= area.height()) {
            QVERIFY2(area.contains(frame), qPrintable(where));
        } else {
            QVERIFY2(frame.bottom() == area.bottom() && frame.left() >= area.left() && frame.right() <= area.right(),
                     qPrintable(where));
        }
        for (const char *name : {"cmdSave", "cmdExit"}) {
            const QWidget *button = child<QWidget>(&report, name);
            QVERIFY2(shownWhole(button), name);
            QVERIFY2(area.contains(onScreen(button)), name);
        }
        QVERIFY(shownWhole(child<QWidget>(&report, "Label34")));
    }

    // The yes/no questions open centred on the screen the main window is
    // on, whichever of the two that is (the first is the primary one).
    void questionsOpenOnTheMainWindowsScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        for (QSize screen : {QSize(1280, 720), QSize(1024, 600)})
            for (auto [button, dialog] : {std::pair{"ButtonEx15", "frmQuestion_exit"},
                                          std::pair{"XpBs5", "frmQuestion_Reset"},
                                          std::pair{"cmdRST", "frmQuestion_Reset"}})
                QTest::addRow("%d x %d, %s", screen.width(), screen.height(), button)
                    << screen << QString::fromLatin1(button) << QString::fromLatin1(dialog);
    }
    void questionsOpenOnTheMainWindowsScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        const QRect area = screenOfSize(screen)->availableGeometry();
        f.w().move(area.topLeft());
        f.w().show();
        QRect shownAt;
        f.dialogs->scripts = {[&](QDialog &d) {
            QCOMPARE(d.objectName(), dialog);
            shownAt = d.frameGeometry();
            child<QPushButton>(&d, "btnExNo")->click();
        }};
        QVERIFY(QMetaObject::invokeMethod(f.button(button), "click"));
        QVERIFY(f.dialogs->scripts.isEmpty());
        QVERIFY2(area.contains(shownAt), qPrintable(QStringLiteral("shown at %1,%2").arg(shownAt.x()).arg(shownAt.y())));
        QVERIFY((shownAt.center() - area.center()).manhattanLength() <= 2);
    }
};

int main(int argc, char *argv[])
{
    // The screens must be chosen before the application starts.
    QString dir = qEnvironmentVariable("TAVRIN_TEST_DATA");
    if (dir.isEmpty())
        dir = QFileInfo(QStringLiteral(__FILE__)).absolutePath();
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + QFile::encodeName(dir + "/offscreen-low-screens.json"));
    QApplication app(argc, argv);
    TestLowScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_lowscreens.moc"
