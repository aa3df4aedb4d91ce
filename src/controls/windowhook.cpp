#include "controls/windowhook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QTimerEvent>

#include <algorithm>
#include <utility>

namespace tav::controls {

// Attachments ----------------------------------------------------------------

namespace {

int g_recordsAlive = 0;

// Why an attachment is released a little after the window got its own
// handling back: a message already on its way through the chain may still
// reach it.
constexpr int kReleaseDelayMs = 100;

using Chain = QList<QPointer<HookRecord>>;

} // namespace

// One attachment of one hook to one window.
class HookRecord : public QObject {
public:
    using State = WindowHook::State;

    explicit HookRecord(QObject *dispatcher) : QObject(dispatcher) { ++g_recordsAlive; }
    ~HookRecord() override { --g_recordsAlive; }

    bool active() const { return state == State::Active; }
    bool lists(int message) const { return before.contains(message) || after.contains(message); }
    // The handler may be called while its owner and the hook exist.
    bool callable() const { return owner && hook; }

    // Detached, owner gone or window destroyed: the record leaves its
    // registry and finishes once no message of the window is in progress.
    void letGo(State why);
    // Gives the window its own handling back (deleting an own window whose
    // owner is gone) and releases the record a little later.
    void finish();
    void cancelRelease()
    {
        if (releaseTimer)
            killTimer(std::exchange(releaseTimer, 0));
    }

    QPointer<QWidget> window;
    QPointer<QObject> owner;
    QPointer<WindowHook> hook;
    WindowHook::Handler handler;
    qint32 userValue = 0;
    int nesting = 0;
    State state = State::Active;
    bool ownWindow = false;
    bool restored = false;
    int releaseTimer = 0;
    MessageTable before;
    MessageTable after;

protected:
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != releaseTimer)
            return;
        cancelRelease();
        deleteLater();
    }
};

namespace {

// The one filter every attached window gets. It runs the window's chain of
// attachments, the last attached first; the window's own handling comes
// last, and it is the chain the window had before it was first attached:
// the filters installed on it earlier, in their order, then its event().
// Attachments live here, so that they outlive their hook and their window
// by the release delay.
class Dispatcher : public QObject {
public:
    static Dispatcher &instance()
    {
        static QPointer<Dispatcher> dispatcher;
        if (!dispatcher)
            dispatcher = new Dispatcher(QCoreApplication::instance());
        return *dispatcher;
    }

    void attach(HookRecord *record)
    {
        QWidget *window = record->window;
        QList<HookRecord *> &chain = m_chains[window];
        if (chain.isEmpty()) {
            window->installEventFilter(this);
            connect(window, &QObject::destroyed, this, [this, window] { windowGone(window); });
        }
        chain.prepend(record);
    }

    void restore(HookRecord *record)
    {
        QWidget *window = record->window;
        const auto it = m_chains.find(window);
        if (!window || it == m_chains.end())
            return;
        it->removeOne(record);
        if (it->isEmpty()) {
            m_chains.erase(it);
            window->removeEventFilter(this);
            disconnect(window, &QObject::destroyed, this, nullptr);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto it = m_chains.constFind(watched);
        if (it == m_chains.cend() || m_passing.contains({watched, event}))
            return false;
        const int message = int(event->type());
        // A message no table lists goes its usual way.
        if (std::none_of(it->cbegin(), it->cend(),
                         [message](const HookRecord *r) { return r->active() && r->lists(message); }))
            return false;
        const Chain chain(it->cbegin(), it->cend());
        QPointer<QWidget> window = static_cast<QWidget *>(watched);
        bool result = false;
        return run(chain, 0, window, event, result);
    }

private:
    explicit Dispatcher(QObject *parent) : QObject(parent) {}

    // Attachment i of the chain; the rest of the chain and then the window
    // are its window's own handling. True when the message was finished
    // here; false when it is to go on its usual way to the window.
    bool run(const Chain &chain, qsizetype i, const QPointer<QWidget> &window, QEvent *event, bool &result)
    {
        if (i == chain.size())
            return windowsOwnHandling(chain, window, event, result);
        HookRecord *r = chain.at(i);
        if (!r) // released meanwhile
            return run(chain, i + 1, window, event, result);
        const int message = int(event->type());
        ++r->nesting;
        if (r->active() && !r->callable())
            r->state = WindowHook::State::OwnerGone;
        bool handled = false;
        if (r->active() && window && r->before.contains(message)) {
            result = false;
            r->handler(true, handled, result, window, event, r->userValue);
        }
        bool finished = true;
        if (handled) {
            event->setAccepted(result); // what the sender reads
        } else {
            r->cancelRelease();
            finished = run(chain, i + 1, window, event, result);
            if (finished && r->active() && window && r->after.contains(message)) {
                bool afterHandled = false;
                r->handler(false, afterHandled, result, window, event, r->userValue);
                event->setAccepted(result);
            }
        }
        if (--r->nesting == 0 && !r->active())
            r->finish();
        return finished;
    }

    // With no hook wanting the message after the window's handling, it simply
    // goes on its way: the filters installed earlier see it next, then the
    // window. Otherwise it is delivered again with this filter stepping aside
    // for it, so that the result comes back here; what runs ahead of this
    // filter (the application's filters, filters installed on the window
    // later) sees such a message twice.
    bool windowsOwnHandling(const Chain &chain, const QPointer<QWidget> &window, QEvent *event, bool &result)
    {
        if (!window)
            return true; // gone in a handler: nothing left to deliver to
        const int message = int(event->type());
        if (std::none_of(chain.cbegin(), chain.cend(), [message](const HookRecord *r) {
                return r && r->active() && r->after.contains(message);
            }))
            return false;
        const QPair<QObject *, QEvent *> passing(window.data(), event);
        m_passing.append(passing);
        QCoreApplication::sendEvent(window, event);
        m_passing.removeOne(passing);
        result = event->isAccepted();
        return true;
    }

    void windowGone(QObject *window)
    {
        const QList<HookRecord *> chain = m_chains.take(window);
        for (HookRecord *r : chain) {
            r->restored = true; // nothing left to give back
            r->letGo(WindowHook::State::WindowDestroyed);
        }
    }

    QHash<QObject *, QList<HookRecord *>> m_chains; // outermost first
    QList<QPair<QObject *, QEvent *>> m_passing;    // delivered again, to go by
};

} // namespace

void HookRecord::letGo(State why)
{
    if (why != State::WindowDestroyed && !active())
        return;
    state = why;
    if (hook)
        hook->forget(this);
    if (nesting == 0)
        finish();
}

void HookRecord::finish()
{
    if (!restored) {
        restored = true;
        static_cast<Dispatcher *>(parent())->restore(this);
        if (state == State::OwnerGone && ownWindow && window)
            window->deleteLater();
    }
    if (!releaseTimer)
        releaseTimer = startTimer(kReleaseDelayMs);
}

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
    Dispatcher &dispatcher = Dispatcher::instance();
    auto *r = new HookRecord(&dispatcher);
    r->window = window;
    r->owner = owner ? owner : m_owner ? m_owner.data() : this;
    r->hook = this;
    r->handler = std::move(handler);
    r->userValue = userValue;
    r->ownWindow = ownWindow;
    if (r->owner != this)
        connect(r->owner, &QObject::destroyed, r, [r] { r->letGo(State::OwnerGone); });
    m_registry.append({keyOf(window), r});
    dispatcher.attach(r);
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
            beforeFull = !addMessage(message, r->before);
        if ((when & After) && !afterFull)
            afterFull = !addMessage(message, r->after);
    }
}

void WindowHook::deleteMessage(QWidget *window, int message, When when)
{
    HookRecord *r = lookup(window, false);
    if (!r)
        return;
    if (when & Before)
        r->before.remove(message);
    if (when & After)
        r->after.remove(message);
}

bool WindowHook::isSubclassed(const QWidget *window) const
{
    const QString key = keyOf(window);
    return std::any_of(m_registry.cbegin(), m_registry.cend(), [&key](const auto &entry) { return entry.first == key; });
}

void WindowHook::unsubclass(QWidget *window)
{
    if (HookRecord *r = lookup(window, true)) {
        r->before.clear();
        r->after.clear();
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
            unsubclass(m_registry.at(i).second->window);
    m_registry.clear();
    m_registryExists = false;
}

} // namespace tav::controls
