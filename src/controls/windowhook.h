#pragma once

#include "controls/messagetable.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// Watches the messages (Qt event types) of windows of this program for one
// owner: before the window's own handling, after it, or both. The owner's
// handler sees each listed message with a "handled" flag: set before the
// window's handling, the window never sees the message and the handler's
// result is the message's result. Each owner has its own registry; a window
// can be attached once per registry, and several registries can watch the
// same window: the last one attached sees a message first, and its "window's
// own handling" is the earlier ones and then the window, as in a chain. The
// window's handling is all it had before the first hook: the event filters
// installed on it earlier, in their order, then its event().
namespace tav::controls {

class HookRecord;

class WindowHook : public QObject {
    Q_OBJECT
public:
    enum When { Before = 1, After = 2, Both = 3 };
    enum class State { Active, Detached, OwnerGone, WindowDestroyed };

    // before: called ahead of the window's own handling; handled and result
    // may be set by the handler. result is the message's result as Qt knows
    // it, whether the event is accepted: false on entry before the window's
    // handling, the window's answer afterwards; what the handler leaves in it
    // is what the sender reads. userValue is the attachment's own value.
    using Handler = std::function<void(bool before, bool &handled, bool &result, QWidget *window,
                                       QEvent *event, qint32 &userValue)>;
    using ErrorSink = std::function<void(const QString &routine, const QString &message)>;

    // The owner's handlers stop being called once the owner, or this hook,
    // is gone: the window gets its own handling back then, and a window
    // attached as the owner's own is deleted.
    explicit WindowHook(QObject *owner = nullptr);
    ~WindowHook() override;

    // Attaches to the window; false (with the reason sent to the error
    // sink) for no window, no handler, or a window already attached here.
    // owner defaults to this hook's owner; an own window is deleted when
    // that owner goes away.
    bool subclass(QWidget *window, Handler handler, qint32 userValue = 0, QObject *owner = nullptr,
                  bool ownWindow = false);
    void addMessages(QWidget *window, When when, const QList<int> &messages);
    void deleteMessage(QWidget *window, int message, When when);
    // The window gets its own handling back once no message of it is in
    // progress here; the attachment itself is released 100 ms later.
    void unsubclass(QWidget *window);
    void unsubclassAll();

    bool isSubclassed(const QWidget *window) const;
    // "1234h": the registry key of a window.
    static QString keyOf(const QWidget *window);
    // Where errors go: nowhere unless a sink is set.
    void setErrorSink(ErrorSink sink) { m_errorSink = std::move(sink); }
    void report(const QString &routine, const QString &message) const;

    // Attachments of every hook not released yet (for tests).
    static int recordsAlive();

private:
    friend class HookRecord;
    HookRecord *lookup(const QWidget *window, bool ignoreErrors);
    bool addMessage(int message, MessageTable &table);
    void forget(const HookRecord *record);

    QPointer<QObject> m_owner;
    bool m_registryExists = false;
    QList<QPair<QString, QPointer<HookRecord>>> m_registry; // in attaching order
    ErrorSink m_errorSink;
};

} // namespace tav::controls
