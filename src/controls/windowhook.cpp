#include "controls/windowhook.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGestureEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QHash>
#include <QTimerEvent>

#include <algorithm>
#include <utility>

namespace tav::controls {

// The dispatcher -----------------------------------------------------------------

namespace {

// One delivery of a message that a watcher wants after the window's
// handling, to the window's chain.
struct Passing {
    Passing(QWidget *window, QEvent *event) : window(window), event(event) {}
    QPointer<QWidget> window;
    QEvent *event;
    bool reached = false;  // the delivery came round to the window's chain
    const QEvent *atWindow = nullptr; // what the chain got: the event, or Qt's copy of a gesture event
    bool passedUp = false; // the window refused it and Qt handed it on to the parents
    QList<WindowTap *> pending; // after calls to make, outermost first
    // An event handed on in a message's place: the watchers ahead of the one
    // that handed it on had their turn already, and that one has its after
    // call only.
    QList<const WindowTap *> aside;
    const WindowTap *afterOnly = nullptr;
};

// How QApplication::notify() hands a message the window refused on to the
// window's parents: as the same event, or as a copy it makes for each of
// them (for gesture events, for the window too).
enum class HandedOn { Never, Itself, PointerCopy, ContextMenuCopy, HelpCopy, GestureCopy };

HandedOn handedOnAs(QEvent::Type type)
{
    switch (type) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::StatusTip:
    case QEvent::WhatsThisClicked:
    case QEvent::DragEnter:
    case QEvent::TouchBegin:
    case QEvent::NativeGesture:
        return HandedOn::Itself;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return HandedOn::PointerCopy;
    case QEvent::ContextMenu:
        return HandedOn::ContextMenuCopy;
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::QueryWhatsThis:
        return HandedOn::HelpCopy;
    case QEvent::Gesture:
    case QEvent::GestureOverride:
        return HandedOn::GestureCopy;
    default:
        return HandedOn::Never;
    }
}

// Whether Qt made the event out of the message sent, to hand it on. Input
// that arrives meanwhile (in an event loop the window's handling runs) is
// another event, or a copy with another timestamp or place.
bool handedOnFrom(const QEvent *event, const QEvent *sent)
{
    if (event->type() != sent->type())
        return false;
    const HandedOn how = handedOnAs(sent->type());
    if (how == HandedOn::Itself)
        return event == sent;
    if (event == sent) // handed on only as copies
        return false;
    switch (how) {
    case HandedOn::PointerCopy: {
        const auto *e = static_cast<const QSinglePointEvent *>(event);
        const auto *s = static_cast<const QSinglePointEvent *>(sent);
        return e->timestamp() == s->timestamp() && e->globalPosition() == s->globalPosition() &&
               e->button() == s->button();
    }
    case HandedOn::ContextMenuCopy: {
        const auto *e = static_cast<const QContextMenuEvent *>(event);
        const auto *s = static_cast<const QContextMenuEvent *>(sent);
        return e->globalPos() == s->globalPos() && e->reason() == s->reason() && e->modifiers() == s->modifiers();
    }
    case HandedOn::HelpCopy: {
        const auto *e = static_cast<const QHelpEvent *>(event);
        const auto *s = static_cast<const QHelpEvent *>(sent);
        return e->globalPos() == s->globalPos();
    }
    case HandedOn::GestureCopy: {
        const QList<QGesture *> all = static_cast<const QGestureEvent *>(sent)->gestures();
        const QList<QGesture *> some = static_cast<const QGestureEvent *>(event)->gestures();
        return std::all_of(some.cbegin(), some.cend(), [&all](QGesture *g) { return all.contains(g); });
    }
    default:
        return false;
    }
}

// Refuses the event as a widget would: a gesture event, each gesture.
void refuse(QEvent *event)
{
    event->ignore();
    if (handedOnAs(event->type()) == HandedOn::GestureCopy) {
        auto *gestures = static_cast<QGestureEvent *>(event);
        for (QGesture *g : gestures->gestures())
            gestures->ignore(g);
    }
}

// The hover move Qt makes of a mouse move for the window and its parents.
bool hoverOf(const QEvent *event, const QEvent *sent)
{
    return event->type() == QEvent::HoverMove && sent->type() == QEvent::MouseMove &&
           static_cast<const QHoverEvent *>(event)->globalPosition() ==
               static_cast<const QMouseEvent *>(sent)->globalPosition();
}

// The messages for which QApplication::notify() does work of its own when
// they come from the system, before the window sees them: focus by a click,
// a touch or the wheel, the tooltip's timer for a move (and a copy of a
// wheel event in the window's place). Delivered again as from the system,
// they would have that done twice, so they are delivered again as sent by
// the program; every other message keeps its flag.
bool spontaneousWorkOf(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

// Whether the widget is a parent of the child's within the child's window,
// where Qt hands refused messages on.
bool isParentWithin(const QObject *widget, QWidget *child)
{
    for (QWidget *w = child; w && !w->isWindow();) {
        w = w->parentWidget();
        if (w == widget)
            return true;
    }
    return false;
}

} // namespace

// Knows every watcher of every window, and is the application event filter
// that catches the messages wanted after a window's handling.
class TapDispatcher : public QObject {
public:
    static TapDispatcher &instance()
    {
        if (!s_dispatcher)
            s_dispatcher = new TapDispatcher(QCoreApplication::instance());
        return *s_dispatcher;
    }
    // None while the application is going away.
    static TapDispatcher *existing() { return s_dispatcher; }

    // Before the watcher takes its place: it lists nothing yet (it is still
    // being made).
    void add(WindowTap *tap)
    {
        listsChanged(true);
        m_taps[tap->window()].append(tap);
    }

    void remove(WindowTap *tap, QObject *window)
    {
        const auto it = m_taps.find(window);
        if (it == m_taps.end())
            return;
        it->removeOne(tap);
        if (it->isEmpty())
            m_taps.erase(it);
        listsChanged(false);
    }

    // The application filter is there only while some watcher lists a
    // message after its window's handling, or a delivery from here is in
    // progress (so that what Qt hands on from it is still stopped); the
    // application's messages pass it only then. It goes ahead of the
    // application's other filters when asked (a watcher attached, a message
    // listed after).
    void listsChanged(bool goAhead)
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        const bool needed = std::any_of(m_taps.cbegin(), m_taps.cend(), [](const QList<WindowTap *> &taps) {
            return std::any_of(taps.cbegin(), taps.cend(), [](const WindowTap *t) { return t->listsAfter(); });
        });
        if (needed && (goAhead || !m_filtering))
            filterApplication(true);
        else if (!needed && m_filtering && m_passing.isEmpty())
            filterApplication(false);
    }

    // A watcher's turn in the window's chain: true when the message stops
    // there.
    bool turn(WindowTap *tap, QWidget *window, QEvent *event)
    {
        const int message = int(event->type());
        if (!tap->wants(message))
            return false;
        Passing *passing = deliveryOf(window, event);
        if (passing && passing->aside.contains(tap))
            return false;
        tap->beginCall();
        bool handled = false;
        bool result = false;
        QEvent *handedOn = event;
        if (!passing || passing->afterOnly != tap)
            tap->before(handled, result, handedOn);
        if (handled || handedOn != event) {
            if (!handled)
                result = handOn(tap, window, handedOn);
            event->setAccepted(result); // what the sender reads
            tap->endCall();
            return true;
        }
        if (passing && tap->wantsAfter(message) && !passing->pending.contains(tap)) {
            passing->pending.append(tap); // its call ends with its after call
            return false;
        }
        tap->endCall();
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_passing.isEmpty()) {
            Passing &passing = *m_passing.last();
            if (reaches(watched, event, passing)) {
                passing.reached = true; // the delivery from here: step aside
                passing.atWindow = event;
                return false;
            }
            if (followsOn(watched, event, passing))
                return true;
        }
        const auto it = m_taps.constFind(watched);
        if (it == m_taps.cend())
            return false;
        const int message = int(event->type());
        if (std::none_of(it->cbegin(), it->cend(), [message](WindowTap *t) { return t->wantsAfter(message); }))
            return false; // the watchers' turns in the chain are all there is
        Passing passing(static_cast<QWidget *>(watched), event);
        pass(passing);
        return true; // Qt goes on from the window with the answer left
    }

private:
    explicit TapDispatcher(QObject *parent) : QObject(parent) {}
    ~TapDispatcher() override { s_dispatcher = nullptr; }

    // The delivery in progress that this turn belongs to, if any.
    Passing *deliveryOf(const QWidget *window, const QEvent *event) const
    {
        Passing *last = m_passing.isEmpty() ? nullptr : m_passing.last();
        return last && last->reached && last->window == window && last->atWindow == event ? last : nullptr;
    }

    // Whether the delivery from here has come round to the window: as the
    // message itself, or as the copy Qt gives the window of a gesture event.
    static bool reaches(const QObject *watched, const QEvent *event, const Passing &passing)
    {
        if (watched != passing.window)
            return false;
        return event == passing.event ||
               (handedOnAs(event->type()) == HandedOn::GestureCopy && handedOnFrom(event, passing.event));
    }

    void filterApplication(bool on)
    {
        if (on)
            QCoreApplication::instance()->installEventFilter(this); // to the front of the filters
        else
            QCoreApplication::instance()->removeEventFilter(this);
        m_filtering = on;
    }

    // Delivers the message to the window's chain once, then makes the after
    // calls, innermost first. The window's answer, then theirs.
    bool pass(Passing &passing)
    {
        // An event handed on in a message's place comes here whether or not
        // anything is listed after: its delivery needs the filter too.
        if (!m_filtering)
            filterApplication(true);
        m_passing.append(&passing);
        if (passing.event->spontaneous() && !spontaneousWorkOf(passing.event->type()))
            QCoreApplication::instance()->notify(passing.window, passing.event); // keeps it spontaneous
        else
            QCoreApplication::sendEvent(passing.window, passing.event);
        m_passing.removeLast();
        bool result = !passing.passedUp && passing.event->isAccepted();
        for (qsizetype i = passing.pending.size() - 1; i >= 0; --i) {
            WindowTap *tap = passing.pending.at(i);
            // A window that went in its own handling has nothing left to report.
            if (passing.window)
                tap->after(result, passing.event);
            tap->endCall();
        }
        passing.event->setAccepted(result);
        if (m_passing.isEmpty())
            listsChanged(false); // the filter may go now
        return result;
    }

    // The rest of the chain behind the watcher gets the other event, and the
    // watcher's after call sees it.
    bool handOn(const WindowTap *tap, QWidget *window, QEvent *other)
    {
        Passing instead(window, other);
        const QList<WindowTap *> &chain = m_taps.value(window);
        for (qsizetype i = chain.indexOf(tap) + 1; i > 0 && i < chain.size(); ++i)
            instead.aside.append(chain.at(i)); // attached later: ahead of it
        instead.afterOnly = tap;
        return pass(instead);
    }

    // During a delivery from here, what Qt makes of the message again as it
    // goes on from the window is stopped: the shortcut check of a key press
    // sent by the program, the hover moves of a mouse move, and the message
    // handed on to the parents when the window refuses it (that refusal is
    // the window's answer). Only what Qt makes of that message counts: other
    // events reach the parents as ever.
    static bool followsOn(QObject *watched, QEvent *event, Passing &passing)
    {
        if (!passing.window)
            return false;
        if (!passing.reached) {
            if (event->type() != QEvent::ShortcutOverride || passing.event->type() != QEvent::KeyPress ||
                watched != passing.window)
                return false;
            event->accept(); // no shortcut: the key goes to the window
            return true;
        }
        const bool atWindow = watched == passing.window;
        if (!atWindow && !isParentWithin(watched, passing.window))
            return false;
        if (hoverOf(event, passing.event))
            return true;
        if (atWindow || !handedOnFrom(event, passing.event))
            return false;
        passing.passedUp = true;
        // Refused at each parent, so that Qt takes none of them for the one
        // that took it (no drop target, touch grab or gesture target).
        refuse(event);
        return true;
    }

    static inline TapDispatcher *s_dispatcher = nullptr;
    QHash<QObject *, QList<WindowTap *>> m_taps; // by window, in attaching order
    QList<Passing *> m_passing;                  // innermost last
    bool m_filtering = false;                    // installed on the application
};

// Watchers ---------------------------------------------------------------------

WindowTap::WindowTap(QWidget *window, QObject *parent) : QObject(parent), m_window(window), m_key(window)
{
    window->installEventFilter(this);
    m_inChain = true;
    TapDispatcher::instance().add(this);
    connect(window, &QObject::destroyed, this, [this] {
        leaveChain();
        windowGone();
    });
}

WindowTap::~WindowTap() { leaveChain(); }

void WindowTap::leaveChain()
{
    if (!std::exchange(m_inChain, false))
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    if (TapDispatcher *dispatcher = TapDispatcher::existing())
        dispatcher->remove(this, m_key);
}

void WindowTap::listsChanged(bool listedAfter)
{
    if (m_inChain)
        TapDispatcher::instance().listsChanged(listedAfter);
}

void WindowTap::endCall()
{
    if (--m_calls == 0)
        idle();
}

bool WindowTap::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || !m_inChain)
        return false;
    return TapDispatcher::instance().turn(this, m_window, event);
}

// Attachments ----------------------------------------------------------------

namespace {

int g_recordsAlive = 0;

// Why an attachment is released a little after the window got its own
// handling back: a message already on its way through the chain may still
// reach it.
constexpr int kReleaseDelayMs = 100;

} // namespace

// One attachment of one hook to one window.
class HookRecord : public WindowTap {
public:
    using State = WindowHook::State;

    HookRecord(QWidget *window, QObject *dispatcher) : WindowTap(window, dispatcher) { ++g_recordsAlive; }
    ~HookRecord() override { --g_recordsAlive; }

    bool active() const { return state == State::Active; }
    // The handler may be called while its owner and the hook exist.
    bool callable() const { return owner && hook; }

    // Detached, owner gone or window destroyed: the record leaves its
    // registry and finishes once no message of the window is in progress.
    void letGo(State why)
    {
        if (why != State::WindowDestroyed && !active())
            return;
        state = why;
        listsChanged(false); // an inactive record lists nothing
        if (hook)
            hook->forget(this);
        if (callsInProgress() == 0)
            finish();
    }

    QPointer<QObject> owner;
    QPointer<WindowHook> hook;
    WindowHook::Handler handler;
    qint32 userValue = 0;
    State state = State::Active;
    bool ownWindow = false;
    MessageTable beforeMessages;
    MessageTable afterMessages;

protected:
    bool wants(int message) const override
    {
        return active() && (beforeMessages.contains(message) || afterMessages.contains(message));
    }
    bool wantsAfter(int message) const override { return active() && afterMessages.contains(message); }
    bool listsAfter() const override { return active() && afterMessages.listsAny(); }

    void before(bool &handled, bool &result, QEvent *&event) override
    {
        if (!callable())
            letGo(State::OwnerGone);
        if (active() && beforeMessages.contains(int(event->type())))
            handler(true, handled, result, window(), event, userValue);
    }

    void after(bool &result, QEvent *event) override
    {
        if (!active() || !afterMessages.contains(int(event->type())))
            return;
        bool handled = false; // changes nothing after the window's handling
        handler(false, handled, result, window(), event, userValue);
    }

    void idle() override
    {
        if (!active())
            finish();
    }

    void windowGone() override { letGo(State::WindowDestroyed); }

    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_releaseTimer)
            return;
        killTimer(std::exchange(m_releaseTimer, 0));
        deleteLater();
    }

private:
    // Gives the window its own handling back (deleting an own window whose
    // owner is gone) and releases the record a little later.
    void finish()
    {
        if (inChain()) {
            leaveChain();
            if (state == State::OwnerGone && ownWindow && window())
                window()->deleteLater();
        }
        if (!m_releaseTimer)
            m_releaseTimer = startTimer(kReleaseDelayMs);
    }

    int m_releaseTimer = 0;
};

// The hook -------------------------------------------------------------------

WindowHook::WindowHook(QObject *owner) : QObject(owner), m_owner(owner) {}

WindowHook::~WindowHook()
{
    const auto registry = m_registry;
    for (const auto &entry : registry)
        if (entry.second)
            entry.second->letGo(State::OwnerGone);
}

int WindowHook::recordsAlive() { return g_recordsAlive; }

QString WindowHook::keyOf(const QWidget *window)
{
    return QString::number(quintptr(window)) + QLatin1Char('h');
}

void WindowHook::report(const QString &routine, const QString &message) const
{
    if (m_errorSink)
        m_errorSink(routine, message);
}

bool WindowHook::subclass(QWidget *window, Handler handler, qint32 userValue, QObject *owner, bool ownWindow)
{
    const QString routine = QStringLiteral("ssc_Subclass");
    if (!window) {
        report(routine, QStringLiteral("Invalid window handle"));
        return false;
    }
    if (!handler) {
        report(routine, QStringLiteral("Callback method not found"));
        return false;
    }
    m_registryExists = true;
    if (isSubclassed(window)) {
        report(routine, QStringLiteral("Window handle is already subclassed"));
        return false;
    }
    // Records live with the dispatcher, so that they outlive their hook and
    // their window by the release delay.
    auto *r = new HookRecord(window, &TapDispatcher::instance());
    r->owner = owner ? owner : m_owner ? m_owner.data() : this;
    r->hook = this;
    r->handler = std::move(handler);
    r->userValue = userValue;
    r->ownWindow = ownWindow;
    if (r->owner != this)
        connect(r->owner, &QObject::destroyed, r, [r] { r->letGo(State::OwnerGone); });
    m_registry.append({keyOf(window), r});
    return true;
}

HookRecord *WindowHook::lookup(const QWidget *window, bool ignoreErrors)
{
    const QString routine = QStringLiteral("zMap_VFunction");
    if (!m_registryExists) {
        report(routine, QStringLiteral("Thunk hasn't been initialized"));
        return nullptr;
    }
    if (m_registry.isEmpty())
        return nullptr;
    const QString key = keyOf(window);
    for (const auto &entry : std::as_const(m_registry))
        if (entry.first == key && entry.second)
            return entry.second;
    if (!ignoreErrors)
        report(routine, QStringLiteral("Thunk type for 0 does not exist"));
    return nullptr;
}

void WindowHook::forget(const HookRecord *record)
{
    m_registry.removeIf([record](const auto &entry) { return entry.second == record; });
}

bool WindowHook::addMessage(int message, MessageTable &table)
{
    if (table.add(message))
        return true;
    report(QStringLiteral("zAddMsg"),
           QStringLiteral("Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
                          "ALL_MESSAGES instead of specific message values"));
    return false;
}

void WindowHook::addMessages(QWidget *window, When when, const QList<int> &messages)
{
    HookRecord *r = lookup(window, false);
    if (!r)
        return;
    bool beforeFull = false, afterFull = false;
    for (int message : messages) {
        if ((when & Before) && !beforeFull)
            beforeFull = !addMessage(message, r->beforeMessages);
        if ((when & After) && !afterFull)
            afterFull = !addMessage(message, r->afterMessages);
    }
    r->listsChanged(when & After);
}

void WindowHook::deleteMessage(QWidget *window, int message, When when)
{
    HookRecord *r = lookup(window, false);
    if (!r)
        return;
    if (when & Before)
        r->beforeMessages.remove(message);
    if (when & After)
        r->afterMessages.remove(message);
    r->listsChanged(false);
}

bool WindowHook::isSubclassed(const QWidget *window) const
{
    const QString key = keyOf(window);
    return std::any_of(m_registry.cbegin(), m_registry.cend(), [&key](const auto &entry) { return entry.first == key; });
}

void WindowHook::unsubclass(QWidget *window)
{
    if (HookRecord *r = lookup(window, true)) {
        r->beforeMessages.clear();
        r->afterMessages.clear();
        r->letGo(State::Detached);
    }
    const QString key = keyOf(window);
    m_registry.removeIf([&key](const auto &entry) { return entry.first == key; });
}

void WindowHook::unsubclassAll()
{
    if (!m_registryExists)
        return;
    for (qsizetype i = m_registry.size() - 1; i >= 0; --i)
        if (i < m_registry.size() && m_registry.at(i).second)
            unsubclass(m_registry.at(i).second->window());
    m_registry.clear();
    m_registryExists = false;
}

} // namespace tav::controls
