#include "ui/busywait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QThread>

#include <memory>

namespace tav::ui {

namespace {

// Drops what the user does; painting, timers and the window manager's
// messages go on. The program's own closing of a window is let through.
class InputDropper : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            if (!event->spontaneous())
                return false;
            event->ignore(); // the window stays open
            return true;
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return event->isInputEvent(); // mouse, keys, wheel, touch, tablet, context menu
        }
    }
};

} // namespace

void runWhileBusy(const std::function<void()> &work)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    InputDropper dropper;
    QCoreApplication::instance()->installEventFilter(&dropper);
    const auto restore = qScopeGuard([&dropper] {
        QCoreApplication::instance()->removeEventFilter(&dropper);
        QGuiApplication::restoreOverrideCursor();
    });

    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(work));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    // Input the system queued as the work ended goes the same way.
    QCoreApplication::processEvents();
}

} // namespace tav::ui
