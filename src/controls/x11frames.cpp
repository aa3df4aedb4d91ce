#include "controls/x11frames.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>

#if TAVRIN_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#if TAVRIN_HAVE_XLIB
#include <X11/Xlib.h>
#endif
#include <cstdlib>
#include <memory>
#endif

namespace tav::controls::x11 {

#if TAVRIN_HAVE_XCB

namespace {

xcb_connection_t *qtConnection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The display Qt shows its windows on, for a second connection to it.
QByteArray displayName()
{
#if TAVRIN_HAVE_XLIB
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (Display *display = x11->display())
            return XDisplayString(display);
#endif
    return qgetenv("DISPLAY");
}

struct Free {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, Free>;

} // namespace

bool onX11() { return qtConnection() != nullptr; }

std::optional<Frame> frameOf(WId window)
{
    xcb_connection_t *c = qtConnection();
    if (!c || !window)
        return std::nullopt;
    const auto ours = xcb_window_t(window);
    const auto state = xcb_get_window_attributes(c, ours);
    // Up to the child of the root that holds the window: the frame of a
    // window manager that puts one round it, else the window itself.
    xcb_window_t top = ours;
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree) {
            xcb_discard_reply(c, state.sequence);
            return std::nullopt;
        }
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        top = tree->parent;
    }
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, state, nullptr));
    if (!geometry || !attributes)
        return std::nullopt;
    const int border = geometry->border_width;
    return Frame{top,
                 QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border),
                 attributes->map_state == XCB_MAP_STATE_VIEWABLE};
}

bool stackAbove(const QList<WId> &windows, quint32 frame)
{
    xcb_connection_t *c = qtConnection();
    if (!c)
        return false;
    QList<xcb_void_cookie_t> requests;
    xcb_window_t below = frame;
    for (WId window : windows) {
        const quint32 values[] = {below, XCB_STACK_MODE_ABOVE};
        requests << xcb_configure_window_checked(c, xcb_window_t(window),
                                                 XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
        below = xcb_window_t(window);
    }
    bool stacked = true;
    for (xcb_void_cookie_t request : requests)
        if (xcb_generic_error_t *error = xcb_request_check(c, request)) {
            std::free(error);
            stacked = false;
        }
    return stacked;
}

TopLevelWatch *TopLevelWatch::instance()
{
    static QPointer<TopLevelWatch> watch;
    static bool tried = false;
    if (watch || tried)
        return watch;
    tried = true;
    if (!onX11())
        return nullptr;
    int screenNumber = 0;
    const QByteArray name = displayName();
    xcb_connection_t *c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return nullptr;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screen.rem; ++i)
        xcb_screen_next(&screen);
    if (!screen.rem) {
        xcb_disconnect(c);
        return nullptr;
    }
    watch = new TopLevelWatch(c, screen.data->root);
    return watch;
}

TopLevelWatch::TopLevelWatch(xcb_connection_t *connection, quint32 root)
    : QObject(qGuiApp), m_connection(connection)
{
    // Every change among the root's children, the window managers' frames
    // among them, on this connection only.
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TopLevelWatch::readEvents);
}

TopLevelWatch::~TopLevelWatch() { xcb_disconnect(m_connection); }

void TopLevelWatch::readEvents()
{
    // Every message here is a change (SubstructureNotify brings nothing
    // else), and one look at the frames answers them all.
    bool changes = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        changes = true;
        std::free(event);
    }
    if (xcb_connection_has_error(m_connection))
        m_notifier->setEnabled(false); // the display is gone
    if (changes)
        emit changed();
}

#else // no libxcb: never on X11

bool onX11() { return false; }
std::optional<Frame> frameOf(WId) { return std::nullopt; }
bool stackAbove(const QList<WId> &, quint32) { return false; }
TopLevelWatch *TopLevelWatch::instance() { return nullptr; }
TopLevelWatch::TopLevelWatch(xcb_connection_t *, quint32) {}
TopLevelWatch::~TopLevelWatch() = default;
void TopLevelWatch::readEvents() {}

#endif

} // namespace tav::controls::x11
