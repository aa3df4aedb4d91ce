// A stand-in for the user inside the program as built: a Qt plugin that a
// test loads into the real executable, which runs unchanged, from its own
// main(). Started with
//
//     QT_PLUGIN_PATH=<build>/tests/plugins
//     QT_QPA_GENERIC_PLUGINS=tavrinwindowdriver:BUTTON:NAME
//
// it waits for the main window, opens the user record window by its click
// area, types the access key the program takes when none is set, types NAME
// into the file-name box, presses BUTTON (Command1 New, Command2 Append) and
// answers Yes. Each message box it meets it reads and closes with OK. Back
// in the record window after a message, it closes that window as by its
// title bar; with no window left open over the main window after a
// message, it ends the program.
//
// QT_QPA_GENERIC_PLUGINS=tavrinwindowdriver:BUTTON:NAME:MODE also has it
// tell the program to quit as the X session manager does at logout, with
// the write under way: MODE "quit-in-the-wait" as soon as the busy pointer
// shows, then going on as before; MODE "quit-after-the-wait" presses
// "Display on Notepad" before BUTTON, leaves the message that comes up
// during the wait unanswered, and quits once the pointer is normal again
// with that message still there. It says "waiting" when the pointer turns
// busy, then "quit in the wait", or "message in the wait: TEXT" and "quit
// after the wait".
//
// What it saw goes to standard output, a line each: "message: TEXT" (a line
// end inside TEXT written as \n) and "record window still open". A window it
// does not know ends the program with status 3.
#include <QApplication>
#include <QCursor>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QList>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString &line)
{
    QString text = line;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Events are posted, as the system delivers them: the poll returns before
// a click opens a modal window, whose own event loop then runs the poll.
void click(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

void type(QWidget *box, const QString &text)
{
    for (const QChar c : text)
        for (const QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(box, new QKeyEvent(kind, Qt::Key_unknown, Qt::NoModifier, QString(c)));
}

// As the X session manager's "die" reaches the program.
void quitAsAtLogout()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
}

bool pointerBusy()
{
    const QCursor *pointer = QGuiApplication::overrideCursor();
    return pointer && pointer->shape() == Qt::WaitCursor;
}

class WindowDriver : public QObject {
public:
    enum class Quit { Never, InTheWait, AfterTheWait };
    WindowDriver(const QString &button, const QString &name, Quit quit)
        : m_button(button), m_name(name), m_quit(quit)
    {
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, &WindowDriver::step);
        m_poll.start();
    }

private:
    QWidget *need(QWidget *window, const QString &name)
    {
        QWidget *found = window->findChild<QWidget *>(name);
        if (!found) {
            say(QStringLiteral("no %1 in %2").arg(name, window->objectName()));
            QCoreApplication::exit(3);
        }
        return found;
    }

    // What the quitting modes do as the write waits; true when that was
    // this step.
    bool stepInTheWait()
    {
        if (m_quit == Quit::Never || m_quitSent)
            return false;
        if (pointerBusy() && !m_waiting) {
            m_waiting = true;
            say(QStringLiteral("waiting"));
            if (m_quit == Quit::InTheWait) {
                m_quitSent = true;
                say(QStringLiteral("quit in the wait"));
                quitAsAtLogout();
            }
            return true;
        }
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (m_quit != Quit::AfterTheWait || !m_waiting || !box)
            return false;
        if (pointerBusy() && !m_waitMessage) {
            m_waitMessage = box;
            m_actedOn << box;
            say(QStringLiteral("message in the wait: ") + box->text());
        } else if (!pointerBusy() && m_waitMessage == box) {
            m_quitSent = true;
            say(QStringLiteral("quit after the wait"));
            quitAsAtLogout();
        }
        return true;
    }

    void step()
    {
        if (stepInTheWait())
            return;
        QWidget *window = QApplication::activeModalWidget();
        if (!window) {
            if (m_messages > 0) {
                m_poll.stop();
                QCoreApplication::exit(0);
            } else if (!m_started) {
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (top->objectName() == QLatin1String("frmTest") && top->isVisible()) {
                        m_started = true;
                        if (QWidget *area = need(top, QStringLiteral("Image8")))
                            click(area);
                    }
            }
            return;
        }
        // Each window is acted on once; until it goes, the poll waits.
        if (m_actedOn.contains(window)) {
            if (window->objectName() == QLatin1String("Form7") && m_messages > 0 && !m_closing) {
                say(QStringLiteral("record window still open"));
                m_closing = true;
                window->close();
            }
            return;
        }
        m_actedOn << window;
        const QString name = window->objectName();
        if (auto *box = qobject_cast<QMessageBox *>(window)) {
            ++m_messages;
            say(QStringLiteral("message: ") + box->text());
            click(box->button(QMessageBox::Ok));
        } else if (name == QLatin1String("Form9")) {
            if (QWidget *box = need(window, QStringLiteral("Text1")))
                type(box, QStringLiteral("80763"));
            if (QWidget *go = need(window, QStringLiteral("Command1")))
                click(go);
        } else if (name == QLatin1String("Form7")) {
            if (QWidget *box = need(window, QStringLiteral("Text1")))
                type(box, m_name);
            if (m_quit == Quit::AfterTheWait)
                if (QWidget *editor = need(window, QStringLiteral("Command4")))
                    click(editor);
            if (QWidget *button = need(window, m_button))
                click(button);
        } else if (name == QLatin1String("frmQuestion_exit")) {
            if (QWidget *yes = need(window, QStringLiteral("btnExYes")))
                click(yes);
        } else {
            say(QStringLiteral("unexpected window ") + name);
            QCoreApplication::exit(3);
        }
    }

    const QString m_button;
    const QString m_name;
    const Quit m_quit;
    bool m_waiting = false;
    bool m_quitSent = false;
    QPointer<QMessageBox> m_waitMessage;
    QTimer m_poll;
    QList<QPointer<QWidget>> m_actedOn;
    int m_messages = 0;
    bool m_started = false;
    bool m_closing = false;
};

} // namespace

class WindowDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "windowdriver.json")

public:
    // The application keeps what this makes and deletes it at its end.
    QObject *create(const QString &key, const QString &spec) override
    {
        const QStringList parts = spec.split(QLatin1Char(':'));
        using Quit = WindowDriver::Quit;
        const QString mode = parts.value(2);
        const Quit quit = mode == QLatin1String("quit-in-the-wait")      ? Quit::InTheWait
                        : mode == QLatin1String("quit-after-the-wait") ? Quit::AfterTheWait
                                                                         : Quit::Never;
        if (key != QLatin1String("tavrinwindowdriver") || parts.size() != (quit == Quit::Never ? 2 : 3))
            return nullptr;
        return new WindowDriver(parts[0], parts[1], quit);
    }
};

#include "windowdriver.moc"
