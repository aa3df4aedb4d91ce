/*
 * Helpers for top-level windows on an X11 display: finding the frame a window manager puts round a
 * window, stacking windows above a frame, and asking whether a compositing manager owns its
 * selection, all through Qt's own xcb connection. TopLevelWatch opens a second connection of its
 * own and reports changes among each root's children and changes of owner of the compositing
 * selection as signals, read whenever its socket becomes readable. Without libxcb every function
 * answers as if the program were not on X11.
 */
#include "controls/x11frames.h"

#include <QGuiApplication>
#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QSocketNotifier>

#if TAVRIN_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#if TAVRIN_HAVE_XLIB
#include <X11/Xlib.h>
#endif
#include <cstdlib>
#include <memory>
#endif

namespace tav::controls::x11 {

#if TAVRIN_HAVE_XCB

namespace {

// Null unless the xcb platform plugin runs; every function below returns early on null.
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
    // The name Qt actually connected to; the DISPLAY variable is the fallback when Xlib is not
    // built in or Qt gives no display.
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (Display *display = x11->display())
            return XDisplayString(display);
#endif
    return qgetenv("DISPLAY");
}

// xcb allocates replies, events and errors with malloc, so Reply releases them with free().
struct Free {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, Free>;

// Atoms are the server's and live as long as it does: each name is asked
// for once, on whichever connection first needs it.
xcb_atom_t atom(xcb_connection_t *c, const QByteArray &name)
{
    // Keyed by name only, shared by both connections because atoms belong to the server; a failed
    // lookup is not stored, so the next call asks again.
    static QHash<QByteArray, xcb_atom_t> known;
    if (const auto it = known.constFind(name); it != known.cend())
        return *it;
    // only_if_exists is 0, so the server creates the atom if it has none yet; this is a blocking
    // round trip.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(name.size()), name.constData()), nullptr));
    if (!reply)
        return XCB_ATOM_NONE;
    known.insert(name, reply->atom);
    return reply->atom;
}

// The selection a compositing manager of screen n owns.
QByteArray compositingSelection(int screen) { return "_NET_WM_CM_S" + QByteArray::number(screen); }

// The number of the screen whose root is `root`; -1 for none.
int screenOf(xcb_connection_t *c, xcb_window_t root)
{
    // Screens are numbered in the order the connection setup lists their roots.
    int number = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it), ++number)
        if (it.data->root == root)
            return number;
    return -1;
}

// The frame extents a window manager publishes on its client (left, right,
// top, bottom); none where it publishes none.
std::optional<QMargins> frameExtents(xcb_connection_t *c, xcb_get_property_cookie_t request)
{
    // Anything but exactly four 32-bit CARDINALs counts as no extents.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, request, nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32
        || xcb_get_property_value_length(reply.get()) != 4 * 4)
        return std::nullopt;
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // Anything larger than a screen is no frame's border.
    for (int i = 0; i < 4; ++i)
        if (v[i] > 0x7FFF)
            return std::nullopt;
    // The property's order is left, right, top, bottom while QMargins takes left, top, right,
    // bottom: extents 4, 4, 30, 4 give QMargins(4, 30, 4, 4).
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// The window a change among the root's children concerns; none for
// anything else.
quint32 windowChanged(const xcb_generic_event_t *event)
{
    // The top bit marks an event sent by a client, so masking it treats sent events like the
    // server's own.
    switch (event->response_type & 0x7F) {
    case XCB_CREATE_NOTIFY:
        return reinterpret_cast<const xcb_create_notify_event_t *>(event)->window;
    case XCB_DESTROY_NOTIFY:
        return reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
    case XCB_MAP_NOTIFY:
        return reinterpret_cast<const xcb_map_notify_event_t *>(event)->window;
    case XCB_UNMAP_NOTIFY:
        return reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window;
    case XCB_REPARENT_NOTIFY:
        return reinterpret_cast<const xcb_reparent_notify_event_t *>(event)->window;
    case XCB_CONFIGURE_NOTIFY:
        return reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window;
    case XCB_GRAVITY_NOTIFY:
        return reinterpret_cast<const xcb_gravity_notify_event_t *>(event)->window;
    case XCB_CIRCULATE_NOTIFY:
        return reinterpret_cast<const xcb_circulate_notify_event_t *>(event)->window;
    default:
        return XCB_WINDOW_NONE;
    }
}

} // namespace

bool onX11() { return qtConnection() != nullptr; }

std::optional<Frame> frameOf(WId window)
{
    xcb_connection_t *c = qtConnection();
    if (!c || !window)
        return std::nullopt;
    const auto ours = xcb_window_t(window);
    const xcb_atom_t extentsAtom = atom(c, "_NET_FRAME_EXTENTS");
    // Asked at once, read once the frame is known.
    const auto state = xcb_get_window_attributes(c, ours);
    const auto size = xcb_get_geometry(c, ours);
    const auto extents = xcb_get_property(c, 0, ours, extentsAtom, XCB_ATOM_CARDINAL, 0, 4);
    auto discardAll = [&] {
        for (unsigned int sequence : {state.sequence, size.sequence, extents.sequence})
            xcb_discard_reply(c, sequence);
    };
    // Up to the child of the root that holds the window: the frame of a
    // window manager that puts one round it, else the window itself.
    xcb_window_t top = ours;
    xcb_window_t root = XCB_WINDOW_NONE;
    // One round trip per level, stopping at the window whose parent is the root.
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree) {
            discardAll();
            return std::nullopt;
        }
        root = tree->root;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        top = tree->parent;
    }
    const auto topGeometry = xcb_get_geometry(c, top);
    const auto onRoot = xcb_translate_coordinates(c, ours, root, 0, 0);
    const Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(c, state, nullptr));
    const Reply<xcb_get_geometry_reply_t> client(xcb_get_geometry_reply(c, size, nullptr));
    const std::optional<QMargins> margins = frameExtents(c, extents);
    const Reply<xcb_get_geometry_reply_t> outer(xcb_get_geometry_reply(c, topGeometry, nullptr));
    const Reply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(c, onRoot, nullptr));
    if (!attributes || !client || !outer || !place)
        return std::nullopt;
    const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    // With extents and a parent frame, the client's rectangle in root coordinates grows by the
    // margins: client at (100, 130), 800x600, margins 4, 30, 4, 4 give QRect(96, 100, 808, 634).
    if (margins && top != ours)
        return Frame{top, QRect(place->dst_x, place->dst_y, client->width, client->height) + *margins, viewable};
    // Otherwise the top window's own geometry, relative to the root, widened by its border on both
    // sides: width 100 with border 2 gives 104.
    const int border = outer->border_width;
    return Frame{top, QRect(outer->x, outer->y, outer->width + 2 * border, outer->height + 2 * border), viewable};
}

// The first window goes right above the frame, each next one right above the one before. Every
// request is sent before any is checked, and a failure of one leaves the others applied; an empty
// list returns true.
bool stackAbove(const QList<WId> &windows, quint32 frame)
{
    xcb_connection_t *c = qtConnection();
    if (!c)
        return false;
    QList<xcb_void_cookie_t> requests;
    xcb_window_t below = frame;
    for (WId window : windows) {
        // Values follow the mask's bit order: the sibling, then the stack mode.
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

bool compositingManagerRuns(WId window)
{
    xcb_connection_t *c = qtConnection();
    if (!c)
        return false;
    // The screen comes from the window's root if it has one, else from the screen number in the
    // display name, else 0.
    int screen = -1;
    if (window) {
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window)), nullptr));
        if (tree)
            screen = screenOf(c, tree->root);
    }
    if (screen < 0) { // the screen the display's name asks for
        char *host = nullptr;
        int display = 0;
        if (!xcb_parse_display(displayName().constData(), &host, &display, &screen))
            screen = 0;
        std::free(host);
    }
    const xcb_atom_t selection = atom(c, compositingSelection(screen));
    if (selection == XCB_ATOM_NONE)
        return false;
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    // A selection with any owner counts as a running compositing manager.
    return owner && owner->owner != XCB_WINDOW_NONE;
}

TopLevelWatch *TopLevelWatch::instance()
{
    static QPointer<TopLevelWatch> watch;
    static bool tried = false;
    // Set up once only: after a failure, or after the watch is deleted and the QPointer clears,
    // this keeps returning null.
    if (watch || tried)
        return watch;
    tried = true;
    if (!onX11())
        return nullptr;
    const QByteArray name = displayName();
    // A connection of its own, so the event masks selected here and the events they bring never
    // pass through Qt's connection.
    xcb_connection_t *c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return nullptr;
    }
    // XFixes must be present and its version negotiated before selection-owner events can be asked
    // for.
    const xcb_query_extension_reply_t *fixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    const Reply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
        c, xcb_xfixes_query_version(c, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
    if (!fixes || !fixes->present || !version) {
        xcb_disconnect(c);
        return nullptr;
    }
    // first_event is the extension's event base, added to XFixes event numbers in readEvents().
    watch = new TopLevelWatch(c, fixes->first_event);
    return watch;
}

TopLevelWatch::TopLevelWatch(xcb_connection_t *connection, quint8 firstFixesEvent)
    : QObject(qGuiApp), m_connection(connection), m_firstFixesEvent(firstFixesEvent)
{
    // On every screen: every change among the root's children, the window
    // managers' frames among them, and every change of owner of the
    // compositing manager's selection; on this connection only.
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const quint32 owners = XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                           | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                           | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE;
    int number = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(m_connection)); it.rem; xcb_screen_next(&it), ++number) {
        xcb_change_window_attributes(m_connection, it.data->root, XCB_CW_EVENT_MASK, &mask);
        const xcb_atom_t selection = atom(m_connection, compositingSelection(number));
        if (selection != XCB_ATOM_NONE)
            xcb_xfixes_select_selection_input(m_connection, it.data->root, selection, owners);
    }
    // Sends the selections before anything waits on the socket.
    xcb_flush(m_connection);
    // Fires whenever the connection's socket has data; readEvents() must drain every queued event
    // each time.
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TopLevelWatch::readEvents);
}

// Owns the connection opened in instance().
TopLevelWatch::~TopLevelWatch() { xcb_disconnect(m_connection); }

void TopLevelWatch::readEvents()
{
    // Nothing else was asked for: one look answers all the changes that
    // came together.
    QSet<quint32> windows;
    bool compositing = false;
    // Duplicate windows collapse in the set, so one burst gives one changed() per window at most.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // XFixes event codes are offsets from the event base the server assigned.
        if ((event->response_type & 0x7F) == m_firstFixesEvent + XCB_XFIXES_SELECTION_NOTIFY)
            compositing = true;
        else if (const quint32 window = windowChanged(event))
            windows.insert(window);
        std::free(event);
    }
    // A broken connection's socket stays readable, so the notifier would keep firing with nothing
    // to read.
    if (xcb_connection_has_error(m_connection))
        m_notifier->setEnabled(false); // the display is gone
    if (compositing)
        emit compositingChanged();
    if (!windows.isEmpty())
        emit changed(windows);
}

#else // no libxcb: never on X11

// Stubs with the same answers as a non-xcb platform: nothing found, nothing stacked, no watch.
bool onX11() { return false; }
std::optional<Frame> frameOf(WId) { return std::nullopt; }
bool stackAbove(const QList<WId> &, quint32) { return false; }
bool compositingManagerRuns(WId) { return false; }
TopLevelWatch *TopLevelWatch::instance() { return nullptr; }
TopLevelWatch::TopLevelWatch(xcb_connection_t *, quint8) {}
TopLevelWatch::~TopLevelWatch() = default;
void TopLevelWatch::readEvents() {}

#endif

} // namespace tav::controls::x11
