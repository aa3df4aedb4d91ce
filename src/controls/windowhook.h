#pragma once

#include "controls/messagetable.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// Watching the messages (Qt event types) of windows of this program: before
// the window's own handling, after it, or both.
//
// Every watcher (a window hook's attachment, a hook registry's attachment)
// is an event filter of its own, installed on the window when it is
// attached, so it takes its place in the window's chain of filters then:
// ahead of everything installed on the window earlier, behind everything
// installed later. "The window's own handling", for a watcher, is the rest of
// that chain: the filters and watchers installed earlier, in their order,
// then the window's event(). So filters A and B, hook H1, filter E, hook H2
// and filter D, installed in that order, see a message as D, H2, E, H1, B, A,
// the window; H1's after call follows, then H2's.
//
// A message a watcher wants after the window's handling is caught by one
// application event filter before anything on the window sees it, and given
// to the window's chain once, with that filter stepping aside; once the chain
// returns, the after calls run, innermost first, and the message goes on as
// Qt would take it on from the window (a refused key or mouse press on to
// the parent) with the answer they leave. What Qt makes of that one delivery
// because it was sent from here is stopped: the message handed on to the
// parents (the window's refusal is what the after call reads), the hover
// moves of a mouse move, the shortcut check of a key press the program sent.
// Only what Qt makes of the message counts: the same event for a key, a copy
// with its timestamp, position and button for a mouse, wheel or tablet event
// (with its position for a context-menu or help event, with some of its
// gestures for a gesture event). Other input that reaches a parent meanwhile
// (in an event loop that the window's handling runs) goes through as ever.
// The application filter is there only while some watcher has a list of
// messages after its window's handling (and while it delivers an event a
// registry handler hands on in a message's place), so that otherwise the
// application's messages do not pass it.
//
// What Qt leaves no public way to do (its only place after a window's
// event() is a filter that calls event() itself, and a filter can never run
// behind the filters installed before it, so the message has to be
// delivered again from outside):
// - An application event filter installed since a watcher was last attached
//   or last given a message after its window's handling sees such a message
//   twice (the hooks' filter goes ahead of the others at each of those); one
//   installed earlier sees it once.
// - QCoreApplication::sendEvent() of such a message returns true even when
//   the window's event() returns false: the filter that delivered it reports
//   it handled. Whether it was taken is the event's isAccepted().
// - Mouse button, mouse move, wheel and touch-begin messages reach the
//   window's chain as sent by the program (QEvent::spontaneous() false).
//   Delivered again through QCoreApplication::notify(), which keeps the
//   flag, Qt would do a second time what it does for such input from the
//   system before anything sees it (give focus to the widget clicked,
//   touched or scrolled; restart the tooltip's timer for a move), and would
//   give the window a copy of a wheel event instead of the event itself.
//   Every other message keeps its flag.
// - When the window's own handling passes such a message on to a parent in
//   the form Qt would (the key event itself, a pointer event's copy with its
//   timestamp, position and button), that is taken for Qt's handing on: it
//   stops there, the window's answer counts as a refusal, and the parent
//   gets the message from Qt once the window's handling is over.
// - Gesture recognisers, on a window that takes gestures (its own or a
//   parent's grabGesture()), see such a message twice, not only gesture
//   events: Qt shows them every message but painting, drag-and-drop and a
//   few internal ones, before any filter.
// - Qt hands a refused drag-enter or touch-begin message on as the same
//   event, moving its position into each parent's coordinates up to the
//   top-level window. The delivery from outside goes that way first, so
//   the after call reads the position in the top-level window's
//   coordinates; Qt then moves it on from there, so each parent gets it
//   moved once more by the window's offset in the top-level window.
// - A gesture event's answer is kept per gesture (QGestureEvent::isAccepted()
//   of a gesture); the event itself reads refused, to the after call as to
//   any sender.
// - A registry handler that hands on another event in the message's place
//   (see HookRegistry) delivers it afresh: filters installed after the
//   watcher, and application filters, see that other event too.
namespace tav::controls {

class TapDispatcher;

// One watcher of one window: an event filter in the window's chain.
class WindowTap : public QObject {
public:
    // Takes its place in the window's chain now.
    explicit WindowTap(QWidget *window, QObject *parent = nullptr);
    ~WindowTap() override;

    QWidget *window() const { return m_window; }
    bool inChain() const { return m_inChain; }
    // Leaves the window's chain: from now on the window's messages pass it.
    void leaveChain();
    // Calls of this watcher in progress (a turn ahead of the window's
    // handling whose after call is still to come counts until then).
    int callsInProgress() const { return m_calls; }
    // Its message lists changed (listedAfter: a message was listed after
    // the window's handling), which the application filter follows.
    void listsChanged(bool listedAfter);

protected:
    // Whether the watcher takes a turn for the message at all.
    virtual bool wants(int message) const = 0;
    virtual bool wantsAfter(int message) const = 0;
    // Whether it lists any message after the window's handling.
    virtual bool listsAfter() const = 0;
    // Its turn ahead of the rest of the chain: handled stops the message
    // here (result is then what the sender reads); an event put in the
    // message's place is what the rest of the chain, and this watcher's after
    // call, get instead. result is false on entry.
    virtual void before(bool &handled, bool &result, QEvent *&event) = 0;
    // Once the rest of the chain returned: result holds its answer (whether
    // the event is accepted); what is left in it is what the sender reads.
    virtual void after(bool &result, QEvent *event) = 0;
    // No call of this watcher is in progress any more. It may delete it.
    virtual void idle() {}
    // The window went away (the watcher has left its chain).
    virtual void windowGone() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TapDispatcher;
    void beginCall() { ++m_calls; }
    void endCall();

    QPointer<QWidget> m_window;
    QObject *m_key; // the window's address, where the dispatcher keeps it
    bool m_inChain = false;
    int m_calls = 0;
};

class HookRecord;

// Watches windows' messages for one owner. The owner's handler sees each
// listed message with a "handled" flag: set before the window's handling,
// the window never sees the message and the handler's result is the
// message's result. Each owner has its own registry; a window can be
// attached once per registry, and several registries can watch the same
// window, each at its own place in the window's chain (see above).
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
