#include "controls/hookregistry.h"

#include <QEvent>

#include <algorithm>

namespace tav::controls {

// The registry ---------------------------------------------------------------

HookRegistry::HookRegistry(Handler handler, QObject *parent) : QObject(parent), m_handler(std::move(handler)) {}

HookRegistry::~HookRegistry() { unsubclassAll(); }

bool HookRegistry::subclass(QWidget *window)
{
    if (!window)
        return false;
    auto attachment = std::make_shared<Attachment>();
    attachment->window = window;
    attachment->serial = ++m_serial;
    // The highest free place, else one more place.
    int place = int(m_places.size()) - 1;
    while (place >= 0 && !isFree(m_places[size_t(place)]))
        --place;
    if (place >= 0)
        m_places[size_t(place)] = std::move(attachment);
    else
        m_places.push_back(std::move(attachment));
    window->installEventFilter(this); // once per window, however often attached
    return true;
}

int HookRegistry::newestPlaceOf(const QWidget *window) const
{
    int newest = -1;
    for (size_t i = 0; i < m_places.size(); ++i) {
        const auto &place = m_places[i];
        if (!isFree(place) && place->window == window &&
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
    for (int message : messages) {
        if (when & Before)
            edit(a.before, message);
        if (when & After)
            edit(a.after, message);
    }
}

void HookRegistry::release(int place)
{
    std::shared_ptr<Attachment> attachment = std::move(m_places[size_t(place)]);
    attachment->before.clear();
    attachment->after.clear();
    QWidget *window = attachment->window;
    attachment->window = nullptr;
    if (window && attachmentsOf(window) == 0)
        window->removeEventFilter(this);
    // A dispatch still running for this attachment holds its own share.
}

void HookRegistry::unsubclass(QWidget *window)
{
    const int place = newestPlaceOf(window);
    if (place >= 0)
        release(place);
}

void HookRegistry::unsubclassAll()
{
    for (int place = int(m_places.size()) - 1; place >= 0; --place)
        if (!isFree(m_places[size_t(place)]))
            release(place);
}

bool HookRegistry::isSubclassed(const QWidget *window) const { return attachmentsOf(window) > 0; }

int HookRegistry::attachmentsOf(const QWidget *window) const
{
    return int(std::count_if(m_places.begin(), m_places.end(),
                             [window](const auto &place) { return !isFree(place) && place->window == window; }));
}

HookRegistry::Chain HookRegistry::chainOf(const QWidget *window) const
{
    Chain chain;
    for (const auto &place : m_places)
        if (!isFree(place) && place->window == window)
            chain.push_back(place);
    std::sort(chain.begin(), chain.end(), [](const auto &a, const auto &b) { return a->serial > b->serial; });
    return chain;
}

// One attachment's turn: its before call, then the rest of the chain (at the
// end of it the window's own handling), then its after call.
bool HookRegistry::dispatch(const Chain &chain, size_t level, QWidget *window, QEvent *&event, bool &handledSomewhere)
{
    QPointer<QWidget> alive(window);
    if (level == chain.size())
        return static_cast<QObject *>(window)->event(event);
    const Attachment &a = *chain[level];
    bool handled = false;
    bool result = false;
    if (a.before.contains(int(event->type())))
        m_handler(true, handled, result, window, event);
    if (handled) {
        handledSomewhere = true;
        return result;
    }
    if (!alive)
        return false;
    result = dispatch(chain, level + 1, window, event, handledSomewhere);
    // A window that went in its own handling has nothing left to report.
    if (alive && a.window && a.after.contains(int(event->type())))
        m_handler(false, handled, result, window, event);
    return result;
}

bool HookRegistry::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    const int message = int(event->type());
    const bool wanted = std::any_of(m_places.begin(), m_places.end(), [&](const auto &place) {
        return !isFree(place) && place->window == window &&
               (place->before.contains(message) || place->after.contains(message));
    });
    if (!wanted)
        return false; // the usual way, untouched
    const Chain chain = chainOf(window); // shares keep every attachment alive until the end
    QEvent *current = event;
    bool handledSomewhere = false;
    const bool result = dispatch(chain, 0, window, current, handledSomewhere);
    if (handledSomewhere)
        event->setAccepted(result); // what the sender gets back
    return true;
}

} // namespace tav::controls
