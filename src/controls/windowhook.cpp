#include "controls/windowhook.h"

#include <QEvent>

namespace tav::controls {

// Message tables ------------------------------------------------------------

bool MessageTable::add(int message)
{
    if (message == kAllMessages) {
        m_count = kAllMessages;
        return true;
    }
    if (m_count == kAllMessages) {
        m_slots.fill(0);
        m_count = 0;
    }
    for (int slot = 1;; ++slot) {
        if (slot > m_count) {
            if (slot > kEntries)
                return false;
            m_slots[slot - 1] = message;
            m_count = slot;
            return true;
        }
        if (m_slots[slot - 1] == 0) {
            m_slots[slot - 1] = message;
            return true;
        }
        if (m_slots[slot - 1] == message)
            return true;
    }
}

void MessageTable::remove(int message)
{
    if (message == kAllMessages) {
        m_count = 0;
        return;
    }
    for (int slot = 0; slot < m_count; ++slot) {
        if (m_slots[slot] == message) {
            m_slots[slot] = 0;
            return;
        }
    }
}

bool MessageTable::contains(int message) const
{
    if (m_count == kAllMessages)
        return true;
    for (int slot = 0; slot < m_count; ++slot)
        if (m_slots[slot] == message)
            return true;
    return false;
}

// The hook -------------------------------------------------------------------

WindowHook::WindowHook(QObject *owner) : QObject(owner), m_owner(owner) {}

WindowHook::~WindowHook() { unsubclassAll(); }

QString WindowHook::keyOf(const QWidget *window)
{
    return QString::number(quintptr(window)) + QLatin1Char('h');
}

void WindowHook::report(const QString &routine, const QString &message) const
{
    if (m_errorSink)
        m_errorSink(routine, message);
}

bool WindowHook::subclass(QWidget *window, Handler handler, qint32 userValue, bool ownWindow)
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
    const QString key = keyOf(window);
    m_registryExists = true;
    for (const auto &entry : std::as_const(m_registry)) {
        if (entry.first == key) {
            report(routine, QStringLiteral("Window handle is already subclassed"));
            return false;
        }
    }
    auto record = std::make_unique<Record>();
    record->window = window;
    record->owner = m_owner ? m_owner : QPointer<QObject>(this);
    record->handler = std::move(handler);
    record->userValue = userValue;
    record->ownWindow = ownWindow;
    Record *r = record.get();
    m_records.push_back(std::move(record));
    m_registry.append({key, r});
    window->installEventFilter(this);
    // A window that goes away takes its attachment with it.
    connect(window, &QObject::destroyed, this, [this, r] {
        r->state = State::WindowDestroyed;
        m_registry.removeIf([r](const auto &entry) { return entry.second == r; });
        if (r->nesting == 0)
            release(r);
    });
    return true;
}

WindowHook::Record *WindowHook::lookup(const QWidget *window, bool ignoreErrors)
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
        if (entry.first == key && entry.second->state == State::Active)
            return entry.second;
    if (!ignoreErrors)
        report(routine, QStringLiteral("Thunk type for 0 does not exist"));
    return nullptr;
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
    Record *r = lookup(window, false);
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
    Record *r = lookup(window, false);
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
    for (const auto &entry : m_registry)
        if (entry.first == key)
            return true;
    return false;
}

void WindowHook::unsubclass(QWidget *window)
{
    Record *r = m_registryExists ? lookup(window, true) : nullptr;
    if (r) {
        r->state = State::Detached;
        r->before.clear();
        r->after.clear();
    }
    const QString key = keyOf(window);
    m_registry.removeIf([&key](const auto &entry) { return entry.first == key; });
    if (r && r->nesting == 0)
        release(r);
}

void WindowHook::unsubclassAll()
{
    if (!m_registryExists)
        return;
    for (qsizetype i = m_registry.size() - 1; i >= 0; --i) {
        if (i < m_registry.size() && m_registry.at(i).second->window)
            unsubclass(m_registry.at(i).second->window);
    }
    m_registry.clear();
    m_registryExists = false;
}

// Gives the window its own handling back and forgets the record.
void WindowHook::release(Record *record)
{
    if (record->window) {
        record->window->removeEventFilter(this);
        disconnect(record->window, &QObject::destroyed, this, nullptr);
        if (record->state == State::OwnerGone && record->ownWindow)
            record->window->deleteLater();
    }
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [record](const auto &r) { return r.get() == record; }),
                    m_records.end());
}

bool WindowHook::eventFilter(QObject *watched, QEvent *event)
{
    Record *r = nullptr;
    for (const auto &record : m_records)
        if (record->window == watched && record->state == State::Active)
            r = record.get();
    if (!r) {
        for (const auto &record : m_records)
            if (record->window == watched)
                r = record.get();
    }
    if (!r || r->ownHandling == event)
        return false; // the window's own handling of a message we passed on
    QWidget *window = r->window;
    ++r->nesting;
    bool filtered = false;
    bool result = false;
    if (r->state == State::Active && !r->owner) {
        r->state = State::OwnerGone;
    } else if (r->state == State::Active) {
        const int message = int(event->type());
        bool handled = false;
        if (r->before.contains(message))
            r->handler(true, handled, result, window, event, r->userValue);
        if (handled) {
            filtered = true;
            event->setAccepted(result); // what the sender gets back
        } else if (r->state == State::Active && r->after.contains(message)) {
            // The window handles it first, then the handler sees the result.
            QEvent *outer = r->ownHandling;
            r->ownHandling = event;
            result = static_cast<QObject *>(window)->event(event);
            r->ownHandling = outer;
            filtered = true;
            if (r->state == State::Active && r->window)
                r->handler(false, handled, result, window, event, r->userValue);
        }
    }
    --r->nesting;
    // Detached, destroyed or orphaned while handling: let go once the
    // outermost call is done.
    if (r->nesting == 0 && r->state != State::Active)
        release(r);
    return filtered;
}

} // namespace tav::controls
