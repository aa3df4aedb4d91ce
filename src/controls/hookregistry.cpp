/*
 * Keeps a growing array of attachments, each a WindowTap on one window that passes the messages in
 * its before and after lists to the registry's single handler. subclass fills the highest free
 * place or appends a new one, and stamps each attachment with a rising serial, so a window's
 * newest attachment is found by serial rather than by index. List edits and unsubclass act on that
 * newest attachment. Releasing an attachment cuts it from the registry and the chain at once, but
 * it is deleted only once no call for it is still running.
 */
#include "controls/hookregistry.h"

#include <QEvent>

#include <algorithm>
#include <utility>

namespace tav::controls {

// One attachment: a watcher in its window's chain, calling the registry's
// handler for the messages its lists hold.
class HookRegistry::Attachment : public WindowTap {
public:
    Attachment(QWidget *window, HookRegistry *registry, quint64 serial)
        : WindowTap(window), registry(registry), serial(serial)
    {
    }

    // Lets go at once; a call still running for it ends without the
    // registry, and then the attachment goes.
    void release()
    {
        registry = nullptr;
        beforeList.clear();
        afterList.clear();
        leaveChain();
        if (callsInProgress() == 0)
            delete this;
    }

    HookRegistry *registry; // null once released
    MessageTable beforeList{MessageTable::kUnlimited};
    MessageTable afterList{MessageTable::kUnlimited};
    quint64 serial; // later attachments sit nearer the sender

protected:
    bool wants(int message) const override
    {
        return registry && (beforeList.contains(message) || afterList.contains(message));
    }
    bool wantsAfter(int message) const override { return registry && afterList.contains(message); }
    bool listsAfter() const override { return registry && afterList.listsAny(); }

    void before(bool &handled, bool &result, QEvent *&event) override
    {
        if (beforeList.contains(int(event->type())))
            registry->m_handler(true, handled, result, window(), event);
    }

    // The handled flag is local and dropped: after the window's own handling the handler can only
    // change result.
    void after(bool &result, QEvent *event) override
    {
        if (!registry || !afterList.contains(int(event->type())))
            return;
        bool handled = false;
        registry->m_handler(false, handled, result, window(), event);
    }

    // Deletes an attachment that was released while one of its calls was running; an attachment
    // still in use stays.
    void idle() override
    {
        if (!registry)
            delete this;
    }
};

HookRegistry::HookRegistry(Handler handler, QObject *parent) : QObject(parent), m_handler(std::move(handler)) {}

HookRegistry::~HookRegistry()
{
    // Each place is set to null before its attachment is released, so the array never holds a
    // pointer that release may already have deleted.
    for (Attachment *&place : m_places)
        if (place)
            std::exchange(place, nullptr)->release(); // windows gone as well
}

// A place is free when it is empty or its attachment's window is gone; such a stale attachment is
// only released when subclass reuses its place or the registry is destroyed.
bool HookRegistry::isFree(const Attachment *place) { return !place || !place->window(); }

bool HookRegistry::subclass(QWidget *window)
{
    if (!window)
        return false;
    // The highest free place, else one more place.
    int place = int(m_places.size()) - 1;
    // Example: places [live, free, live] give place 1; with [live, live] none is free, so place 2
    // is appended.
    while (place >= 0 && !isFree(m_places[size_t(place)]))
        --place;
    if (place < 0) {
        place = int(m_places.size());
        m_places.push_back(nullptr);
    }
    if (Attachment *gone = m_places[size_t(place)]) // its window went away
        gone->release();
    // The serial, not the index, marks the newest attachment: a window attached at places 0 and 1,
    // freed at 0 and attached again, gets place 0 with serial 3, which newestPlaceOf picks over
    // place 1 with serial 2.
    m_places[size_t(place)] = new Attachment(window, this, ++m_serial);
    return true;
}

// Returns the index of the window's live attachment with the highest serial, or -1 when it has
// none.
int HookRegistry::newestPlaceOf(const QWidget *window) const
{
    int newest = -1;
    for (size_t i = 0; i < m_places.size(); ++i) {
        const Attachment *place = m_places[i];
        if (!isFree(place) && place->window() == window &&
            (newest < 0 || place->serial > m_places[size_t(newest)]->serial))
            newest = int(i);
    }
    return newest;
}

void HookRegistry::addMessages(QWidget *window, int when, const QList<int> &messages)
{
    editLists(window, when, messages, true);
}

void HookRegistry::deleteMessages(QWidget *window, int when, const QList<int> &messages)
{
    editLists(window, when, messages, false);
}

void HookRegistry::editLists(QWidget *window, int when, const QList<int> &messages, bool add)
{
    const int place = newestPlaceOf(window);
    if (place < 0)
        return;
    Attachment &a = *m_places[size_t(place)];
    const auto edit = [add](MessageTable &table, int message) {
        if (add)
            table.add(message); // no limit: always room
        else
            table.remove(message);
    };
    // When is a bit set: Both (3) edits both lists, After (1) or Before (2) only one.
    for (int message : messages) {
        if (when & Before)
            edit(a.beforeList, message);
        if (when & After)
            edit(a.afterList, message);
    }
    // Passes true only when messages were added to the after list; deletions and before-only edits
    // pass false.
    a.listsChanged(add && (when & After));
}

// Clears the place before releasing, so the place is free even when the attachment is deleted at
// once.
void HookRegistry::release(int place) { std::exchange(m_places[size_t(place)], nullptr)->release(); }

void HookRegistry::unsubclass(QWidget *window)
{
    const int place = newestPlaceOf(window);
    if (place >= 0)
        release(place);
}

void HookRegistry::unsubclassAll()
{
    // Walks from the last place down and skips free and stale places, so an attachment whose
    // window is gone stays until its place is reused or the registry is destroyed.
    for (int place = int(m_places.size()) - 1; place >= 0; --place)
        if (!isFree(m_places[size_t(place)]))
            release(place);
}

bool HookRegistry::isSubclassed(const QWidget *window) const { return attachmentsOf(window) > 0; }

int HookRegistry::attachmentsOf(const QWidget *window) const
{
    // Counts only attachments whose window still exists; a window attached twice counts 2.
    return int(std::count_if(m_places.begin(), m_places.end(),
                             [window](const Attachment *place) { return !isFree(place) && place->window() == window; }));
}

} // namespace tav::controls
