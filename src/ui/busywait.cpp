#include "ui/busywait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>

namespace tav::ui {

namespace {

std::function<void()> &workEndedHook()
{
    static std::function<void()> hook;
    return hook;
}

// What the user does: clicks, keys, the wheel, touch, a context menu,
// shortcuts, an input method's text, drags and drops, and a close from the
// window manager (a close button, Alt+F4). Qt sends every close of a window
// on the screen that way, the closes of a quit at logout among them, so
// such a quit is refused during the wait.
bool isUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close:
        return event->spontaneous();
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return event->isInputEvent();
    }
}

// The top-level window that an event for `receiver` reaches: the window
// itself, a widget's window, or that of the widget or window a shortcut or
// an action belongs to.
QWindow *windowOf(QObject *receiver)
{
    for (QObject *o = receiver; o; o = o->parent()) {
        if (o->isWindowType()) {
            auto *window = static_cast<QWindow *>(o);
            while (QWindow *up = window->parent())
                window = up;
            return window;
        }
        if (o->isWidgetType())
            return static_cast<QWidget *>(o)->window()->windowHandle();
    }
    return nullptr;
}

// Drops what the user does to the windows that were showing when the wait
// began; painting, timers and the window manager's messages go on.
class InputDropper : public QObject {
public:
    InputDropper()
    {
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (window->isVisible())
                m_showing << window;
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!isUserInput(event) || openedSince(receiver))
            return false;
        if (event->type() == QEvent::Close)
            event->ignore(); // the window stays open
        return true;
    }

private:
    // Only a window known to have opened since: anything else is held back.
    bool openedSince(QObject *receiver) const
    {
        QWindow *window = windowOf(receiver);
        return window && !m_showing.contains(window);
    }

    QList<QPointer<QWindow>> m_showing;
};

} // namespace

void runWhileBusy(const std::function<void()> &work)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto dropper = std::make_unique<InputDropper>();
    QCoreApplication::instance()->installEventFilter(dropper.get());
    // As soon as the work has ended, in whichever event loop sees it (a
    // message's, opened meanwhile, as well as the wait's own): what the
    // system queued meanwhile is dropped too, then input flows again.
    bool ended = false;
    const auto end = [&] {
        if (std::exchange(ended, true))
            return;
        if (workEndedHook())
            workEndedHook()();
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(dropper.get());
        QGuiApplication::restoreOverrideCursor();
    };

    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(work));
    QObject::connect(worker.get(), &QThread::finished, &loop, [&] {
        end();
        loop.quit();
    });
    worker->start();
    if (worker->isRunning() || worker->isFinished()) {
        // The loop also ends when the application quits; the work still
        // goes on to its end, so that what it writes is written whole.
        loop.exec();
        worker->wait();
    } else {
        // No thread could be made: Qt only warned.
        work();
    }
    end();
}

void setWorkEndedForTests(std::function<void()> hook) { workEndedHook() = std::move(hook); }

} // namespace tav::ui
