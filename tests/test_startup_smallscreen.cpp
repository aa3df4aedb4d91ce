// Start-up on a screen one pixel narrower than the minimum (1023 x 768).
#include "app/systemmessagedialog.h"
#include "app/session.h"
#include "app/startup.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {

// Records what each modal dialog shows, then closes it.
class RecordingDialogs : public tav::ui::Dialogs {
public:
    struct Shown {
        QString name, windowTitle, title, headline, cause, remedy;
    };
    QList<Shown> shown;
    int exits = 0;
    void message(QWidget *, const QString &, const QString &, tav::ui::MsgIcon) override {}
    int exec(QDialog &dialog) override
    {
        Shown s;
        s.name = dialog.objectName();
        s.windowTitle = dialog.windowTitle();
        if (auto *l = dialog.findChild<QLabel *>("Label2"))
            s.title = l->text();
        if (auto *l = dialog.findChild<QLabel *>("txtMess"))
            s.headline = l->text();
        if (auto *t = dialog.findChild<QPlainTextEdit *>("txtMess2"))
            s.cause = SystemMessageDialog::boxText(t);
        if (auto *t = dialog.findChild<QPlainTextEdit *>("txtMess3"))
            s.remedy = SystemMessageDialog::boxText(t);
        shown << s;
        dialog.reject();
        return QDialog::Rejected;
    }
    void exitProgram() override { ++exits; }
};

} // namespace

class TestStartupSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(tav::screenPixels(), QSize(1023, 768));
    }
    void cleanup()
    {
        tav::ui::setDialogs(nullptr);
        SystemMessageDialog::unloadForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void refusesAndExplains()
    {
        RecordingDialogs fake;
        tav::ui::setDialogs(&fake);
        bool mainWindowShown = false;
        QVERIFY(!tav::Main([&] { mainWindowShown = true; }));
        QVERIFY(!mainWindowShown);
        QCOMPARE(fake.shown.size(), 1);
        const RecordingDialogs::Shown &s = fake.shown.first();
        QCOMPARE(s.name, QStringLiteral("frmMessage4"));
        QCOMPARE(s.windowTitle, QStringLiteral("VESKAR - System error"));
        QCOMPARE(s.title, QStringLiteral("System Error"));
        QCOMPARE(s.headline, QStringLiteral("Windows Screen Resolution Below Minimum Requirement"));
        QCOMPARE(s.cause, QStringLiteral("Marovik Requires Minimum resolution of 1024 x 600"));
        QCOMPARE(s.remedy, QStringLiteral("1. Right Click on your Windows Desktop\r\n"
                                          "2. Select Properties\r\n"
                                          "3. Click The Setting Tab\r\n"
                                          "4. Change the Screen Resolution\r\n"
                                          "5. Click OK to Apply the Setting\r\n"
                                          "6. Run the VESKAR Program Again"));
        // The caller ends the program; Main does not exit by itself.
        QCOMPARE(fake.exits, 0);
        QVERIFY(!SystemMessageDialog::isLoaded());
    }

    // With the real dialogs Main waits until the user presses OK.
    void waitsForOk()
    {
        bool visibleAndModal = false;
        QPoint centreOffset;
        bool clicked = false;
        QTimer click;
        click.setInterval(10);
        connect(&click, &QTimer::timeout, this, [&] {
            if (!SystemMessageDialog::isLoaded() || !SystemMessageDialog::form().isVisible())
                return;
            SystemMessageDialog &dlg = SystemMessageDialog::form();
            visibleAndModal = dlg.isModal();
            centreOffset = dlg.frameGeometry().center()
                           - QGuiApplication::primaryScreen()->geometry().center();
            click.stop();
            clicked = true;
            QMetaObject::invokeMethod(dlg.findChild<QWidget *>("cmdOK"), "click");
        });
        click.start();
        bool stuck = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&] {
            stuck = true;
            SystemMessageDialog::unloadForm();
        });
        watchdog.start(10000);

        bool mainWindowShown = false;
        const bool started = tav::Main([&] { mainWindowShown = true; });
        watchdog.stop();
        click.stop();

        QVERIFY(!stuck);
        QVERIFY(clicked);
        QVERIFY(visibleAndModal);
        // Opens centred on the screen.
        QVERIFY2(centreOffset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("off centre by %1, %2")
                                .arg(centreOffset.x())
                                .arg(centreOffset.y())));
        QVERIFY(!started);
        QVERIFY(!mainWindowShown);
        QVERIFY(!SystemMessageDialog::isLoaded());
    }

    // The program as built, seen as whatever started it sees it: refused,
    // it waits for OK and then ends with a failing status, never as a run
    // that went well. Its screen is a VNC one (1023 x 768), through which
    // the test presses Enter as a user at that screen would.
    void refusalEndsTheProgramAsFailed()
    {
        QTcpServer probe; // a port free now, for the program's screen
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("vnc:size=1023x768:port=%1").arg(port));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVRIN_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());
        // How it ended, stopping it first if need be: only for a failure.
        auto ended = [&] {
            if (program.state() != QProcess::NotRunning)
                program.kill();
            program.waitForFinished();
            return QStringLiteral("the program ended with status %1 (%2):\n%3")
                .arg(program.exitCode())
                .arg(program.exitStatus() == QProcess::NormalExit ? "by itself" : "killed or crashed")
                .arg(QString::fromLocal8Bit(program.readAllStandardError()));
        };

        // Far beyond the second it takes: only a program that hangs is stopped.
        const QDeadlineTimer deadline(120000);
        QTcpSocket viewer;
        while (viewer.state() != QAbstractSocket::ConnectedState && program.state() == QProcess::Running
               && !deadline.hasExpired()) {
            viewer.abort();
            viewer.connectToHost(QHostAddress::LocalHost, port);
            if (!viewer.waitForConnected(1000))
                program.waitForFinished(50);
        }
        if (viewer.state() != QAbstractSocket::ConnectedState)
            QFAIL(qPrintable(ended()));
        // The viewer's side of the handshake: the server's protocol version
        // back, then, with no password asked, a shared session.
        auto receive = [&](qint64 bytes) {
            while (viewer.bytesAvailable() < bytes && viewer.state() == QAbstractSocket::ConnectedState
                   && !deadline.hasExpired())
                viewer.waitForReadyRead(100);
            return viewer.read(bytes);
        };
        const QByteArray version = receive(12);
        if (!version.startsWith("RFB "))
            QFAIL(qPrintable(ended()));
        viewer.write(version);
        QCOMPARE(receive(4), QByteArray("\0\0\0\1", 4));
        viewer.write(QByteArray(1, '\1'));
        // Enter, pressed and let go, until the program ends: until the box
        // shows, the key reaches no window.
        const char enter[] = {4, 1, 0, 0, 0, 0, char(0xff), 0x0d, 4, 0, 0, 0, 0, 0, char(0xff), 0x0d};
        while (program.state() == QProcess::Running && !deadline.hasExpired()) {
            viewer.write(enter, sizeof enter);
            viewer.waitForBytesWritten(1000);
            program.waitForFinished(100);
        }
        if (program.state() != QProcess::NotRunning || program.exitStatus() != QProcess::NormalExit
            || program.exitCode() != 1)
            QFAIL(qPrintable(QStringLiteral("not refused with status 1: ") + ended()));
    }
};

int main(int argc, char *argv[])
{
    // The screen must be chosen before the application starts.
    QString dir = qEnvironmentVariable("TAVRIN_TEST_DATA");
    if (dir.isEmpty())
        dir = QFileInfo(QStringLiteral(__FILE__)).absolutePath();
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + QFile::encodeName(dir + "/offscreen-small.json"));
    QApplication app(argc, argv);
    TestStartupSmallScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup_smallscreen.moc"
