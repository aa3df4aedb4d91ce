// The record window's way in over VNC, as the README starts the program
// there: the main window on Qt's VNC screen, and a viewer of our own that
// clicks and types through the VNC protocol as a user at that screen does.
// The "User Selection Record" window asking for the key is a tool window,
// which that screen never makes active by itself: it must take the typing
// when it shows, and again after the "wrong key" message, or the record
// window cannot be reached. There, with no title bar, Escape leaves the
// record window, writing nothing.
#include "app/accesskey.h"
#include "app/accesskeydialog.h"
#include "app/recordfile.h"
#include "app/recordfilewindow.h"
#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "ui/designunits.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace tav;
using tav::ui::child;

namespace {

quint16 g_port = 0; // the VNC screen's port, chosen before the application starts

// A VNC viewer on a thread of its own, so that it may wait for the screen
// while the program's thread serves it. What it asks of the windows is
// asked on the program's thread.
class Viewer {
public:
    // Empty when the whole script ran; else what it waited for in vain.
    QString failure;

    void connectToScreen()
    {
        const QDeadlineTimer deadline(30000);
        while (m_socket.state() != QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
            m_socket.abort();
            m_socket.connectToHost(QHostAddress::LocalHost, g_port);
            m_socket.waitForConnected(1000);
        }
        // The server's protocol version back; then, with no password asked,
        // a shared session; then the screen's description, read and passed
        // over.
        const QByteArray version = receive(12);
        if (!version.startsWith("RFB ")) {
            fail(QStringLiteral("no VNC screen at port %1").arg(g_port));
            return;
        }
        send(version);
        if (receive(4) != QByteArray("\0\0\0\1", 4)) {
            fail(QStringLiteral("the VNC screen asks for a password"));
            return;
        }
        send(QByteArray(1, '\1'));
        const QByteArray init = receive(24);
        if (init.size() == 24)
            receive(qFromBigEndian<quint32>(init.constData() + 20));
    }

    // Waits until `condition` holds on the program's thread.
    bool waitFor(const std::function<bool()> &condition, const QString &what)
    {
        if (!failure.isEmpty())
            return false;
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            if (onProgramThread<bool>(condition))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        fail(what);
        return false;
    }

    // A left click on the middle of a widget, wherever it stands on the screen.
    void click(const std::function<QWidget *()> &widget)
    {
        if (!failure.isEmpty())
            return;
        const QPoint at = onProgramThread<QPoint>([&] {
            QWidget *w = widget();
            return w->mapToGlobal(w->rect().center());
        });
        for (const char buttons : {1, 0}) {
            QByteArray pointer(6, '\0');
            pointer[0] = 5;
            pointer[1] = buttons;
            qToBigEndian<quint16>(quint16(at.x()), pointer.data() + 2);
            qToBigEndian<quint16>(quint16(at.y()), pointer.data() + 4);
            send(pointer);
        }
    }

    // Keys pressed and let go: X keysyms, which are Latin-1 for Latin-1 letters.
    void press(quint32 keysym)
    {
        for (const char down : {1, 0}) {
            QByteArray key(8, '\0');
            key[0] = 4;
            key[1] = down;
            qToBigEndian<quint32>(keysym, key.data() + 4);
            send(key);
        }
    }
    void type(const QString &text)
    {
        for (const QChar c : text)
            press(c.unicode());
    }

    static constexpr quint32 kReturn = 0xff0d;
    static constexpr quint32 kBackSpace = 0xff08;
    static constexpr quint32 kEscape = 0xff1b;

private:
    QTcpSocket m_socket;

    void fail(const QString &what)
    {
        if (failure.isEmpty())
            failure = what;
    }
    QByteArray receive(qint64 bytes)
    {
        const QDeadlineTimer deadline(30000);
        while (m_socket.bytesAvailable() < bytes && m_socket.state() == QAbstractSocket::ConnectedState
               && !deadline.hasExpired())
            m_socket.waitForReadyRead(100);
        return m_socket.read(bytes);
    }
    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.waitForBytesWritten(1000);
    }
    template <class T> T onProgramThread(const std::function<T()> &ask)
    {
        T answer{};
        QMetaObject::invokeMethod(qApp, [&] { answer = ask(); }, Qt::BlockingQueuedConnection);
        return answer;
    }
};

QLineEdit *keyBox() { return child<QLineEdit>(&AccessKeyDialog::form(), QStringLiteral("Text1")); }

bool keyWindowShown() { return AccessKeyDialog::isLoaded() && AccessKeyDialog::form().isVisible(); }

// Active, as a user sees it before typing: the keys go to it.
bool keyWindowActive()
{
    return keyWindowShown() && QGuiApplication::focusWindow() == AccessKeyDialog::form().windowHandle();
}

} // namespace

class TestKeyWindowVnc : public QObject {
    Q_OBJECT
private slots:
    // The click on the main window's corner, the key typed wrong, the
    // message answered with Enter, the key typed again and GO: the record
    // window opens and takes the typing of a file's name; Escape closes it,
    // writing no file, and the main window takes clicks again. Every click
    // and key comes through the VNC screen.
    void recordWindowIsReachedThroughTheKeyWindow()
    {
        QTemporaryDir settings; // a fresh install: the key is the program's first one
        accesskey::setSettingsFileForTests(settings.filePath(QStringLiteral("TAVRIN/settings.ini")));
        QTemporaryDir records;
        setRecordsRootForTests(records.path());
        session() = SessionState{};
        session().user.UserName = QStringLiteral("Aminah");
        MainWindow window;
        window.show();

        QString failure;
        std::atomic_bool finished = false;
        std::thread script([&] {
            Viewer v;
            v.connectToScreen();
            v.waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); },
                      QStringLiteral("the main window never showed"));
            v.click([&] { return child<QWidget>(&window, QStringLiteral("Image8")); });
            v.waitFor(keyWindowShown, QStringLiteral("the click opened no key window"));
            v.waitFor(keyWindowActive, QStringLiteral("the key window did not become active as it showed"));
            v.type(QStringLiteral("123"));
            v.waitFor([] { return keyBox()->text() == QLatin1String("123"); },
                      QStringLiteral("the key window took no typing as it showed"));
            v.click([] { return child<QWidget>(&AccessKeyDialog::form(), QStringLiteral("Command1")); });
            v.waitFor([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr; },
                      QStringLiteral("a wrong key brought no message"));
            v.press(Viewer::kReturn);
            v.waitFor([] { return keyWindowShown() && QApplication::activeModalWidget() == &AccessKeyDialog::form(); },
                      QStringLiteral("the message did not close with Enter"));
            v.waitFor(keyWindowActive, QStringLiteral("the key window did not become active after the message"));
            // GO has the focus from its click: into the box again, and the
            // wrong key out.
            v.click(keyBox);
            for (int i = 0; i < 3; ++i)
                v.press(Viewer::kBackSpace);
            v.type(QStringLiteral("80763"));
            v.waitFor([] { return keyBox()->text() == QLatin1String("80763"); },
                      QStringLiteral("the key window took no typing after the message"));
            v.click([] { return child<QWidget>(&AccessKeyDialog::form(), QStringLiteral("Command1")); });
            v.waitFor([] { return RecordFileWindow::isLoaded() && RecordFileWindow::form().isVisible(); },
                      QStringLiteral("the right key opened no record window"));
            v.type(QStringLiteral("rekod"));
            v.waitFor(
                [] {
                    return child<QLineEdit>(&RecordFileWindow::form(), QStringLiteral("Text1"))->text()
                        == QLatin1String("rekod");
                },
                QStringLiteral("the record window took no typing"));
            // No title bar here, so no close box: Escape is the way back
            // that writes nothing.
            v.press(Viewer::kEscape);
            v.waitFor([] { return !RecordFileWindow::isLoaded(); },
                      QStringLiteral("Escape did not close the record window"));
            v.click([&] { return child<QWidget>(&window, QStringLiteral("Image8")); });
            v.waitFor(keyWindowShown, QStringLiteral("the main window took no click after the record window"));
            failure = v.failure;
            // Whatever the script left open closes, so that the windows'
            // own event loops end.
            QMetaObject::invokeMethod(qApp, [] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
                        d->reject();
            });
            finished = true;
        });
        // The script's clicks open the windows, whose own event loops serve
        // the screen meanwhile; the script ends within its waits.
        QTRY_VERIFY_WITH_TIMEOUT(finished, 240000);
        script.join();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        accesskey::setSettingsFileForTests(QString());
        setRecordsRootForTests(QString());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(QDir(records.path()).isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // The screen must be chosen before the application starts: a VNC one
    // on a port free now.
    {
        QCoreApplication probeApp(argc, argv);
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            qFatal("no free port for the VNC screen");
        g_port = probe.serverPort();
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("vnc:size=1366x768:port=") + QByteArray::number(g_port));
    QApplication app(argc, argv);
    TestKeyWindowVnc test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_keywindow_vnc.moc"
