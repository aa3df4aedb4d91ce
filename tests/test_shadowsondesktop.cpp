// The shadows of the user-details window and of both yes/no dialogs as a
// user sees them: the real main window and the real modal dialogs on an X
// screen with a window manager and compositing (tests/CMakeLists.txt runs
// this under tests/under-wm.sh). From the moment a dialog is seen until it
// goes, its shadow lies along the right and bottom edges of the frame the
// window manager draws, over the main window, and nowhere else; in every
// showing. Some tests read the composited screen back (openbox with
// xcompmgr); the others ask the X server where the shadow windows stand,
// which holds under any window manager.
#include "app/session.h"
#include "controls/dropshadow.h"
#include "fakes.h"
#include "keptontop.h"
#include "mainwindow/mainwindow.h"
#include "ui/designunits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMargins>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace {

// The dialogs' shadow: 7 pixels deep, along the right and bottom edges.
constexpr int kDepth = 7;
constexpr int kShowings = 10;
// How soon a shadow must follow its window onto the screen. What the
// screen shows is allowed the compositing manager's lag on top (Arrival).
constexpr qint64 kShadowWithinMs = 500;
// Looks at the screen, once the shadow is there, before the dialog closes.
constexpr int kLaterLooks = 10;

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

template <class T> std::unique_ptr<T, decltype(&std::free)> owned(T *reply) { return {reply, &std::free}; }

xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

xcb_atom_t atomNamed(const char *name)
{
    xcb_connection_t *c = connection();
    const auto atom = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(name)), name), nullptr));
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether some client owns the selection: a window manager owns WM_S0, a
// compositing manager _NET_WM_CM_S0.
bool selectionOwned(const char *selection)
{
    xcb_connection_t *c = connection();
    const auto owner = owned(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atomNamed(selection)), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

// A window as the X server has it: on the screen or not, and where.
struct Placed {
    bool viewable = false;
    QRect geometry;
};
Placed placed(xcb_window_t window)
{
    xcb_connection_t *c = connection();
    const auto state = owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    const auto place = owned(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, rootWindow(), 0, 0), nullptr));
    const auto size = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!state || !place || !size) // gone
        return {};
    return {state->map_state == XCB_MAP_STATE_VIEWABLE, QRect(place->dst_x, place->dst_y, size->width, size->height)};
}

// The frame as the user sees it: the client's place on the screen widened
// by the frame extents the window manager publishes (window managers of
// the GNOME family make the frame window larger than what they draw).
QRect serverFrame(QWidget *window)
{
    xcb_connection_t *c = connection();
    const auto id = xcb_window_t(window->winId());
    const QRect client = placed(id).geometry;
    if (client.isNull()) // gone
        return {};
    const auto extents = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, atomNamed("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!extents || xcb_get_property_value_length(extents.get()) != 16)
        return client;
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(extents.get()));
    // The extents come as left, right, top, bottom.
    return client + QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// The root's children, lowest first: the stacking order of the screen.
QList<xcb_window_t> stackingOrder()
{
    xcb_connection_t *c = connection();
    const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, rootWindow()), nullptr));
    if (!tree)
        return {};
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    return QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
}

// The root's child that holds a window: its frame window, or itself.
xcb_window_t topLevelOf(xcb_window_t window)
{
    xcb_connection_t *c = connection();
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
}

// Asks the window manager what a pager asks of it (source 2): to activate
// and raise a window, or to show another virtual desktop.
void askWindowManager(const char *message, xcb_window_t window, quint32 value)
{
    xcb_connection_t *c = connection();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atomNamed(message);
    event.data.data32[0] = value;
    xcb_send_event(c, 0, rootWindow(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}
void raiseAsAPagerDoes(xcb_window_t window) { askWindowManager("_NET_ACTIVE_WINDOW", window, 2); }
void showDesktop(int desktop) { askWindowManager("_NET_CURRENT_DESKTOP", rootWindow(), quint32(desktop)); }

// A connection of its own to the display, as another program has.
using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
Connection connectAsAnotherProgram()
{
    return {xcb_connect(qgetenv("DISPLAY").constData(), nullptr), &xcb_disconnect};
}

// Hears every change among the top-level windows, as another program may,
// and follows the stacking order from it step by step: what stood where at
// each moment, however short, that neither a look at the screen nor a
// question to the X server afterwards would catch.
class StackingWatch {
public:
    // Watches in particular which windows ever stand over `kept` (none for
    // XCB_WINDOW_NONE) while both are on the screen.
    explicit StackingWatch(xcb_window_t kept = XCB_WINDOW_NONE) : m_kept(kept)
    {
        m_clock.start();
        xcb_connection_t *c = m_connection.get();
        if (xcb_connection_has_error(c))
            return;
        const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, rootWindow(), XCB_CW_EVENT_MASK, &mask);
        // The order as it stands, read while the server serves no one else:
        // whatever was told before is in it already.
        m_since = xcb_grab_server(c).sequence;
        if (const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, rootWindow()), nullptr))) {
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            m_order = QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
            QList<xcb_get_window_attributes_cookie_t> asked;
            for (xcb_window_t w : std::as_const(m_order))
                asked << xcb_get_window_attributes(c, w);
            for (qsizetype i = 0; i < asked.size(); ++i)
                if (const auto a = owned(xcb_get_window_attributes_reply(c, asked[i], nullptr));
                    a && a->map_state == XCB_MAP_STATE_VIEWABLE)
                    m_shown.insert(m_order[i]);
        }
        xcb_ungrab_server(c);
        xcb_flush(c);
        noteOverKept();
    }
    // How often any of the windows was restacked or moved since last asked.
    int changesOf(const QList<xcb_window_t> &windows)
    {
        hear();
        const auto changes = std::count_if(m_configured.cbegin(), m_configured.cend(),
                                           [&](xcb_window_t w) { return windows.contains(w); });
        m_configured.clear();
        return int(changes);
    }
    // Whether `kept` is on the screen, as far as the watch has heard.
    bool keptShown()
    {
        hear();
        return m_kept != XCB_WINDOW_NONE && m_shown.contains(m_kept);
    }
    // Whether the window stood over `kept` on the screen at any moment.
    bool everOverKept(xcb_window_t window)
    {
        hear();
        return m_overKept.contains(window);
    }
    // How long ago the top-level windows last changed (as heard).
    qint64 msSinceChange()
    {
        hear();
        return m_clock.elapsed() - m_changedAt;
    }

private:
    void hear()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection.get())) {
            // Told of before the order was read, or sent by a client rather
            // than by the server: nothing to follow.
            if (event->full_sequence >= m_since && !(event->response_type & 0x80) && follow(event)) {
                m_changedAt = m_clock.elapsed();
                noteOverKept();
            }
            std::free(event);
        }
    }
    // The change an event tells of, made to the order; false for none.
    bool follow(const xcb_generic_event_t *event)
    {
        switch (event->response_type) {
        case XCB_CREATE_NOTIFY: // a new window stands on top
            m_order.append(reinterpret_cast<const xcb_create_notify_event_t *>(event)->window);
            return true;
        case XCB_DESTROY_NOTIFY:
            leaves(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
            return true;
        case XCB_REPARENT_NOTIFY: { // onto the root on top, or away from it
            const auto *e = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
            leaves(e->window);
            if (e->parent == rootWindow())
                m_order.append(e->window);
            return true;
        }
        case XCB_MAP_NOTIFY:
            m_shown.insert(reinterpret_cast<const xcb_map_notify_event_t *>(event)->window);
            return true;
        case XCB_UNMAP_NOTIFY:
            m_shown.remove(reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window);
            return true;
        case XCB_CONFIGURE_NOTIFY: { // right above its sibling, or lowest
            const auto *e = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            m_configured << e->window;
            m_order.removeOne(e->window);
            m_order.insert(e->above_sibling == XCB_WINDOW_NONE ? 0 : m_order.indexOf(e->above_sibling) + 1, e->window);
            return true;
        }
        case XCB_CIRCULATE_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_circulate_notify_event_t *>(event);
            m_order.removeOne(e->window);
            m_order.insert(e->place == XCB_PLACE_ON_TOP ? m_order.size() : 0, e->window);
            return true;
        }
        default:
            return false;
        }
    }
    void leaves(xcb_window_t window)
    {
        m_order.removeOne(window);
        m_shown.remove(window);
    }
    void noteOverKept()
    {
        if (!m_shown.contains(m_kept))
            return;
        for (qsizetype i = m_order.indexOf(m_kept) + 1; i < m_order.size(); ++i)
            if (m_shown.contains(m_order[i]))
                m_overKept.insert(m_order[i]);
    }
    Connection m_connection = connectAsAnotherProgram();
    xcb_window_t m_kept;
    unsigned int m_since = 0; // the first request whose events the order does not hold yet
    QList<xcb_window_t> m_order; // the root's children, lowest first
    QSet<xcb_window_t> m_shown, m_overKept;
    QList<xcb_window_t> m_configured; // since last asked
    QElapsedTimer m_clock;
    qint64 m_changedAt = 0;
};

// Waits for the windows to be left alone in the stacking order: no
// restacking for kLaterLooks looks in a row, and no more than a few in all
// since the watch began. What went wrong, or nothing.
QString settles(StackingWatch &restacks, const QList<xcb_window_t> &windows)
{
    constexpr int kFew = 20;
    int changes = restacks.changesOf(windows);
    for (int quiet = 0; quiet < kLaterLooks && changes <= kFew;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const int now = restacks.changesOf(windows);
        changes += now;
        quiet = now ? 0 : quiet + 1;
    }
    return changes > kFew ? QStringLiteral("restacked %1 times, never left alone").arg(changes) : QString();
}

// Another program's window: a plain one of one colour, managed by the
// window manager like any other.
class OtherProgramWindow {
public:
    explicit OtherProgramWindow(const QRect &at)
    {
        xcb_connection_t *c = m_connection.get();
        if (xcb_connection_has_error(c))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        m_window = xcb_generate_id(c);
        const quint32 values[] = {0x60A060};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, screen->root, qint16(at.x()), qint16(at.y()),
                          quint16(at.width()), quint16(at.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL, values);
        // Placed where the user put it (USPosition, USSize), not where the
        // window manager would choose.
        quint32 hints[18] = {1 | 2, quint32(at.x()), quint32(at.y()), quint32(at.width()), quint32(at.height())};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                            18, hints);
        xcb_map_window(c, m_window);
        xcb_flush(c);
    }
    xcb_window_t id() const { return m_window; }

private:
    Connection m_connection = connectAsAnotherProgram();
    xcb_window_t m_window = XCB_WINDOW_NONE;
};

// Where a rectangle stands, for a message.
QString placeOf(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where the shadow shows: right of the frame from `depth` below its top to
// `depth` past its bottom, and below it from `depth` right of its left edge;
// as much of each as no window over the dialog hides.
struct Strips {
    QRegion right, bottom;
    bool contains(const QPoint &p) const { return right.contains(p) || bottom.contains(p); }
};
Strips stripsOf(const QRect &f, const QRect &cover)
{
    return {QRegion(f.x() + f.width(), f.y() + kDepth, kDepth, f.height()).subtracted(cover),
            QRegion(f.x() + kDepth, f.y() + f.height(), f.width() - kDepth, kDepth).subtracted(cover)};
}

// The root window as the compositing manager has drawn it, read straight
// from the X server: a look is taken many times a second, and a grab
// through QScreen copies the whole screen three times more on its way.
QImage screenNow()
{
    xcb_connection_t *c = connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, quint16(w), quint16(h), ~0u), nullptr);
    // 24 bits a pixel stored in 32 are QImage's RGB32; anything else is no
    // screen this test knows how to read.
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply) != w * h * 4) {
        std::free(reply);
        return {};
    }
    return QImage(xcb_get_image_data(reply), w, h, w * 4, QImage::Format_RGB32, std::free, reply);
}

double meanGrey(const QImage &image, const QRegion &area)
{
    double sum = 0;
    qint64 pixels = 0;
    for (const QRect &part : area & image.rect()) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                sum += qGray(image.pixel(x, y));
        pixels += qint64(part.width()) * part.height();
    }
    return pixels ? sum / double(pixels) : 0;
}

// A strip is darker when it lost at least a twentieth of its brightness:
// the shadow takes about a sixth of it on average, whatever lies below.
bool darker(const QImage &now, const QImage &before, const QRegion &strip)
{
    const double was = meanGrey(before, strip);
    return meanGrey(now, strip) < was - std::max(1.0, was / 20);
}

bool stripsDarker(const QImage &now, const QImage &before, const QRect &frame, const QRect &cover)
{
    const Strips s = stripsOf(frame, cover);
    return darker(now, before, s.right) && darker(now, before, s.bottom);
}

// The first pixel darker than before outside the frame (where a window
// over the dialog does not hide it) and, unless `shadowed` is false, the
// strips where its shadow shows.
QString darkerElsewhere(const QImage &now, const QImage &before, const QRect &frame, const QRect &cover,
                        bool shadowed = true)
{
    const Strips s = stripsOf(frame, cover);
    QRegion checked = QRegion(now.rect()).subtracted(QRegion(frame).subtracted(cover));
    if (shadowed)
        checked = checked.subtracted(s.right).subtracted(s.bottom);
    // Row by row, each row's parts left to right (a region's rectangles
    // come in bands from the top, each band's from the left); most rows
    // are as they were.
    for (int y = 0; y < now.height(); ++y) {
        const auto *n = reinterpret_cast<const QRgb *>(now.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        if (std::memcmp(n, b, now.bytesPerLine()) == 0)
            continue;
        for (const QRect &part : checked) {
            if (y < part.top() || y > part.bottom())
                continue;
            for (int x = part.left(); x <= part.right(); ++x)
                if (n[x] != b[x] && qGray(n[x]) < qGray(b[x]))
                    return QStringLiteral("darker at (%1, %2), the frame at %3").arg(x).arg(y).arg(placeOf(frame));
        }
    }
    return {};
}

// The dialog counts as seen once most of what shows of its frame is new.
bool seen(const QImage &now, const QImage &before, const QRect &frame, const QRect &cover)
{
    qint64 changed = 0, pixels = 0;
    for (const QRect &part : QRegion(frame & now.rect()).subtracted(cover)) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                changed += now.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        pixels += qint64(part.width()) * part.height();
    }
    return pixels > 0 && changed * 2 > pixels;
}

// Where two pictures of the screen differ.
QRect changedArea(const QImage &a, const QImage &b)
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        if (std::memcmp(p, q, a.bytesPerLine()) != 0)
            for (int x = 0; x < a.width(); ++x)
                if (p[x] != q[x])
                    changed |= QRect(x, y, 1, 1);
    }
    return changed;
}

QWidget *shownWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// A window's way onto the screen: when the X server had it mapped, then
// when it was seen on the screen. The time between is how long the
// compositing manager takes on this machine at this moment, and a shadow
// read from the screen is allowed as long again on top of kShadowWithinMs.
class Arrival {
public:
    Arrival() { m_clock.start(); }
    bool mapped() const { return m_mappedAt >= 0; }
    bool wasSeen() const { return m_seenAt >= 0; }
    // The X server has the window on the screen now (if not before).
    void markMapped()
    {
        if (!mapped())
            m_mappedAt = m_clock.elapsed();
    }
    // One look at the screen: whether the window has been seen there.
    bool look(const QImage &now, const QImage &before, const QRect &frame, const QRect &cover)
    {
        if (!wasSeen() && mapped() && seen(now, before, frame, cover))
            m_seenAt = m_clock.elapsed();
        return wasSeen();
    }
    qint64 sinceSeen() const { return m_clock.elapsed() - m_seenAt; }
    // How long the compositing manager took to bring the window onto the
    // screen, or has taken so far.
    qint64 lagMs() const { return mapped() ? (wasSeen() ? m_seenAt : m_clock.elapsed()) - m_mappedAt : 0; }
    // How long after the window was seen its shadow may take to show.
    qint64 shadowAllowedMs() const { return kShadowWithinMs + lagMs(); }

private:
    QElapsedTimer m_clock;
    qint64 m_mappedAt = -1, m_seenAt = -1;
};

// Looks at the screen again and again while the dialog shows; what went
// wrong, or nothing. How soon the shadow must show is counted from when
// the dialog was seen, as Arrival allows. The window manager may restack
// the dialog at any time after (openbox raises it together with the main
// window it belongs to), leaving the shadow under the main window until
// the program hears of it: it must be back as soon. A look that finds the
// screen darker where no shadow may be is taken again while the screen
// may not show yet what the X server has: no longer than Arrival allows
// after the top-level windows last changed. Darkness that stays fails.
QString watchShowing(const QString &name, const QImage &before, const QRect &cover, StackingWatch &stacking)
{
    QElapsedTimer clock;
    clock.start();
    Arrival arrival;
    qint64 goneAt = -1; // when a look last found the shadow gone again
    qint64 darkAt = -1; // when a look first found the screen darker elsewhere
    QString darkness;
    bool shadowed = false;
    int laterLooks = 0;
    while (clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QWidget *dialog = shownWindow(name);
        if (!dialog || !dialog->windowHandle())
            continue;
        if (!arrival.mapped() && placed(xcb_window_t(dialog->winId())).viewable)
            arrival.markMapped();
        const QImage now = screenNow();
        const qint64 settledFor = stacking.msSinceChange(); // asked after the look: if anything, too short
        const QRect frame = serverFrame(dialog);
        arrival.look(now, before, frame, cover);
        if (const QString dark = darkerElsewhere(now, before, frame, cover); !dark.isEmpty()) {
            if (darkAt < 0)
                darkAt = clock.elapsed();
            const qint64 darkFor = clock.elapsed() - darkAt;
            darkness = QStringLiteral("%1, for %2 ms and %3 ms after the windows last changed (%4 ms allowed)")
                           .arg(dark)
                           .arg(darkFor)
                           .arg(settledFor)
                           .arg(arrival.shadowAllowedMs());
            if (std::max(darkFor, settledFor) > arrival.shadowAllowedMs())
                return darkness;
            continue;
        }
        darkAt = -1;
        if (!arrival.wasSeen())
            continue;
        const bool dark = stripsDarker(now, before, frame, cover);
        if (!shadowed) {
            shadowed = dark;
            if (!dark && arrival.sinceSeen() > arrival.shadowAllowedMs())
                return QStringLiteral("no shadow along the frame %1 ms after the window was seen (%2 ms allowed)")
                    .arg(arrival.sinceSeen())
                    .arg(arrival.shadowAllowedMs());
            continue;
        }
        if (!dark) {
            if (goneAt < 0)
                goneAt = clock.elapsed();
            if (clock.elapsed() - goneAt > arrival.shadowAllowedMs())
                return QStringLiteral("the shadow went while the window stood, for %1 ms (%2 ms allowed)")
                    .arg(clock.elapsed() - goneAt)
                    .arg(arrival.shadowAllowedMs());
            continue;
        }
        goneAt = -1;
        if (++laterLooks == kLaterLooks)
            return {};
    }
    if (darkAt >= 0)
        return darkness;
    return arrival.wasSeen() ? QStringLiteral("no verdict in 20 s") : QStringLiteral("the window never showed");
}

// Whether the screen shows each window as it draws itself, the later ones
// over the earlier: the compositing manager has caught up with them.
bool shownAsDrawn(const QImage &screen, const QList<QWidget *> &windows)
{
    QRegion over; // what later windows hide
    for (auto w = windows.crbegin(); w != windows.crend(); ++w) {
        const QRect at((*w)->mapToGlobal(QPoint(0, 0)), (*w)->size());
        const QImage drawn = (*w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QRect &part : QRegion(at).subtracted(over))
            if (screen.copy(part) != drawn.copy(part.translated(-at.topLeft())))
                return false;
        over += at;
    }
    return true;
}

// The main window as the screen shows it is what it draws: its clock has
// ticked (the clock stands still, so the label never changes again) and
// every change has reached the screen. Until then the screen may change by
// itself, however long the machine takes.
bool shownAsDrawn(QWidget *main)
{
    return !tav::ui::child<QLabel>(main, QStringLiteral("Label64"))->text().isEmpty()
           && shownAsDrawn(screenNow(), {main});
}

// The screen to compare with: it shows the windows as they draw
// themselves (the later ones over the earlier) and has stopped changing,
// the same in five looks running. A screen that merely stood still could
// be one the compositing manager has not brought up to date yet, with a
// window just shown missing or one just gone still there. Nor does it
// always catch up by itself: xcompmgr, lagging, can lose what a window
// drew while the window manager took it off the screen and put it back
// (a switch of virtual desktop), and shows none of it until it draws
// again. So a screen that stands still for a second showing something
// else has the windows draw themselves again. Null if it never settled.
QImage settledScreen(const QList<QWidget *> &windows)
{
    QElapsedTimer clock;
    clock.start();
    QImage last = screenNow();
    qint64 stillSince = 0; // since the screen last changed, or the windows were last asked to draw
    for (int same = 0; same < 5;) {
        if (clock.elapsed() > 30000)
            return {};
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QImage now = screenNow();
        if (now != last)
            stillSince = clock.elapsed();
        const bool asDrawn = now == last && shownAsDrawn(now, windows);
        same = asDrawn ? same + 1 : 0;
        if (!asDrawn && clock.elapsed() - stillSince > 1000) {
            for (QWidget *w : windows)
                w->update();
            stillSince = clock.elapsed();
        }
        last = std::move(now);
    }
    return last;
}

// Waits until `fault` tells nothing, for at most `withinMs`; then it
// looks again and again: the window manager may change something at any
// time, and the shadow must follow within `withinMs` each time. What went
// wrong, or nothing. A fault read from the screen is allowed what Arrival
// allows; one the X server tells, kShadowWithinMs.
QString soonAndForGood(const std::function<QString()> &fault, qint64 withinMs = kShadowWithinMs)
{
    auto soon = [&fault, withinMs]() -> QString {
        QElapsedTimer clock;
        clock.start();
        QString now = fault();
        while (!now.isEmpty()) {
            if (clock.elapsed() > withinMs)
                return QStringLiteral("%1 ms on (%2 ms allowed): %3").arg(clock.elapsed()).arg(withinMs).arg(now);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            now = fault();
        }
        return {};
    };
    if (const QString first = soon(); !first.isEmpty())
        return first;
    for (int look = 0; look < kLaterLooks; ++look) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (const QString later = soon(); !later.isEmpty())
            return QStringLiteral("later: ") + later;
    }
    return {};
}

// Waits for a condition the window manager or the X server brings about.
bool waitFor(const std::function<bool()> &condition, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The two shadow windows of a dialog.
struct ShadowWindows {
    xcb_window_t right = XCB_WINDOW_NONE, bottom = XCB_WINDOW_NONE;
    bool anyOnScreen() const { return placed(right).viewable || placed(bottom).viewable; }
};
ShadowWindows shadowWindowsOf(QWidget *dialog)
{
    const auto *shadow = dialog->findChild<tav::controls::DropShadow *>();
    auto id = [](const QWidget *w) { return xcb_window_t(w ? w->internalWinId() : WId(XCB_WINDOW_NONE)); };
    return shadow ? ShadowWindows{id(shadow->rightWindow()), id(shadow->bottomWindow())} : ShadowWindows{};
}

// What the X server says is wrong with a shown dialog's shadow: both
// strips on the screen, `kDepth` deep along the right and bottom edges of
// the frame the user sees, and (unless `stacking` is false) right above
// that frame in the stacking order, so over whatever the dialog stands
// over.
QString serverShadowFault(QWidget *dialog, bool stacking = true)
{
    const QRect f = serverFrame(dialog);
    const ShadowWindows shadow = shadowWindowsOf(dialog);
    const struct {
        xcb_window_t id;
        QRect wanted;
        const char *name;
    } strips[] = {{shadow.right, QRect(f.x() + f.width(), f.y() + kDepth, kDepth, f.height()), "right"},
                  {shadow.bottom, QRect(f.x() + kDepth, f.y() + f.height(), f.width() - kDepth, kDepth), "bottom"}};
    for (const auto &strip : strips) {
        const Placed now = placed(strip.id);
        if (!now.viewable)
            return QStringLiteral("the %1 shadow is not on the screen").arg(QLatin1String(strip.name));
        if (now.geometry != strip.wanted)
            return QStringLiteral("the %1 shadow stands at %2, not at %3 along the frame drawn at %4")
                .arg(QLatin1String(strip.name), placeOf(now.geometry), placeOf(strip.wanted), placeOf(f));
    }
    if (!stacking)
        return {};
    const QList<xcb_window_t> order = stackingOrder();
    const qsizetype frameAt = order.indexOf(topLevelOf(xcb_window_t(dialog->winId())));
    const QList<xcb_window_t> above = order.mid(frameAt + 1, 2);
    if (frameAt < 0 || !above.contains(shadow.right) || !above.contains(shadow.bottom))
        return QStringLiteral("the shadow does not stand right above the dialog's frame");
    return {};
}

// The shadow follows the dialog as serverShadowFault() says it must: soon
// and for good. What went wrong, said with `when`, or nothing.
QString shadowFollows(QWidget *dialog, const char *when)
{
    const QString fault = soonAndForGood([dialog] { return serverShadowFault(dialog); });
    return fault.isEmpty() ? fault : QLatin1String(when) + QStringLiteral(": ") + fault;
}

// Whether the first window stands above the second on the screen.
bool standsAbove(xcb_window_t upper, xcb_window_t lower)
{
    const QList<xcb_window_t> order = stackingOrder();
    return order.indexOf(topLevelOf(upper)) > order.indexOf(topLevelOf(lower));
}

} // namespace

class TestShadowsOnDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void shadowLiesAlongTheFrame_data();
    void shadowLiesAlongTheFrame();
    void shadowStandsAlongTheDrawnFrame_data() { dialogs(); }
    void shadowStandsAlongTheDrawnFrame();
    void shadowComesBackAboveWhatItsWindowIsRaisedOver_data() { dialogs(); }
    void shadowComesBackAboveWhatItsWindowIsRaisedOver();
    void shadowGoesWithAFrameTakenOffTheScreen_data() { dialogs(); }
    void shadowGoesWithAFrameTakenOffTheScreen();
    void noDarkBarWhenCompositingStops_data() { dialogs(); }
    void noDarkBarWhenCompositingStops();

private:
    // Each dialog: the main window's button that opens it, and its button
    // that closes it, changing nothing.
    static void dialogs(bool withCover = false);
    // Opens the dialog of the row, lets `whileShown` look at it once its
    // frame is on the screen, and closes it: what went wrong, or nothing.
    QString duringShowing(const std::function<QString(QWidget *)> &whileShown);
    // Stops the compositing manager that runs: the desktop's, or the one a
    // test started again.
    void stopCompositor();

    FixedClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))};
    std::unique_ptr<MainWindow> m_main;
    QProcess m_compositor; // one started again by a test
};

void TestShadowsOnDesktop::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X11 desktop");
    QTRY_VERIFY2_WITH_TIMEOUT(selectionOwned("WM_S0"), "no window manager runs", 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(selectionOwned("_NET_WM_CM_S0"), "no compositing manager runs", 10000);
    tav::setClock(&m_clock);
    tav::session() = tav::SessionState{};
    m_main = std::make_unique<MainWindow>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_main->move(screen.center() - m_main->rect().center());
    m_main->show();
    // Active, as it is again whenever a dialog closes: its focused list box
    // looks different then.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    QTRY_VERIFY2_WITH_TIMEOUT(shownAsDrawn(m_main.get()), "the screen never showed the main window as drawn",
                              30000);
}

void TestShadowsOnDesktop::cleanupTestCase()
{
    m_main.reset();
    tav::setClock(nullptr);
    m_compositor.terminate();
    m_compositor.waitForFinished();
}

void TestShadowsOnDesktop::shadowLiesAlongTheFrame_data() { dialogs(true); }

void TestShadowsOnDesktop::dialogs(bool withCover)
{
    QTest::addColumn<QString>("opener");  // the main window's button that opens it
    QTest::addColumn<QString>("window");  // the window opened
    QTest::addColumn<QString>("closer");  // its button that closes it, changing nothing
    QTest::addColumn<bool>("covered");    // a window of another kind stands over its bottom right
    const struct {
        const char *row;
        QString opener;
        const char *window, *closer;
    } rows[] = {
        {"user details", tav::ui::elementName(QStringLiteral("XpBs1"), 1), "frmcName", "cmdC1"},
        {"exit question", QStringLiteral("ButtonEx15"), "frmQuestion_exit", "btnExNo"},
        {"close-session question", QStringLiteral("XpBs5"), "frmQuestion_Reset", "btnExNo"},
    };
    for (const auto &d : rows)
        for (bool covered : {false, true})
            if (!covered || withCover)
                QTest::addRow("%s%s", d.row, covered ? ", under a window kept on top" : "")
                    << d.opener << d.window << d.closer << covered;
}

// The shadow as the composited screen shows it in every showing, and the
// screen as it was once the dialog goes. Under openbox with xcompmgr only
// (tests/CMakeLists.txt): metacity's compositor draws shadows of its own
// round every frame it draws, which the grab counts as darkening where no
// shadow of ours may be.
void TestShadowsOnDesktop::shadowLiesAlongTheFrame()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, closer);
    QFETCH(bool, covered);
    tav::session().user = tav::UserDetails{}; // so that a menu entry asks for the details

    // A window kept above the others (another program's, say) over the
    // bottom right of every dialog, its shadow's corner among it: the
    // shadow stands under it, as the dialog does, at every moment.
    QWidget cover;
    QRect covering;
    QList<QWidget *> drawn{m_main.get()};
    if (covered) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(showKeptOnTop(cover, QRect(screen.center() + QPoint(40, 20), screen.bottomRight() - QPoint(20, 20)),
                              QColor(0x60, 0xA0, 0x60)));
        QTRY_VERIFY_WITH_TIMEOUT((covering = serverFrame(&cover)).isValid(), 5000);
        drawn << &cover;
    }
    const QImage before = settledScreen(drawn);
    QVERIFY2(!before.isNull(), "the screen never settled showing the windows as they draw themselves");
    StackingWatch stacking(covered ? topLevelOf(xcb_window_t(cover.winId())) : xcb_window_t(XCB_WINDOW_NONE));
    QVERIFY2(!covered || stacking.keptShown(), "the window kept on top is not among the windows on the screen");
    QWidget *button = tav::ui::child<QWidget>(m_main.get(), opener);
    for (int showing = 1; showing <= kShowings; ++showing) {
        QString fault;
        ShadowWindows shadow;
        QTimer::singleShot(0, this, [&] {
            fault = watchShowing(window, before, covering, stacking);
            if (QWidget *dialog = shownWindow(window)) {
                shadow = shadowWindowsOf(dialog);
                QMetaObject::invokeMethod(tav::ui::child<QWidget>(dialog, closer), "click");
            }
        });
        QVERIFY(QMetaObject::invokeMethod(button, "click")); // returns once the dialog has closed
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("showing %1: %2").arg(showing).arg(fault)));
        QVERIFY2(!stacking.everOverKept(shadow.right) && !stacking.everOverKept(shadow.bottom),
                 qPrintable(QStringLiteral("showing %1: the shadow stood over the window kept on top").arg(showing)));
        // Gone with its window: the screen is as it was.
        QImage after;
        QTRY_VERIFY2_WITH_TIMEOUT((after = screenNow()) == before,
                                  qPrintable(QStringLiteral("showing %1: the screen changed for good at %2")
                                                 .arg(showing)
                                                 .arg(placeOf(changedArea(after, before)))),
                                  5000);
    }
}

QString TestShadowsOnDesktop::duringShowing(const std::function<QString(QWidget *)> &whileShown)
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, closer);
    tav::session().user = tav::UserDetails{}; // so that a menu entry asks for the details
    QString fault;
    ShadowWindows shadow;
    QTimer::singleShot(0, this, [&] {
        QWidget *dialog = nullptr;
        const bool shown = waitFor(
            [&] {
                dialog = shownWindow(window);
                return dialog && dialog->windowHandle() && placed(xcb_window_t(dialog->winId())).viewable;
            },
            20000);
        if (!shown) {
            fault = QStringLiteral("the window never showed");
            return;
        }
        shadow = shadowWindowsOf(dialog);
        fault = whileShown(dialog);
        QMetaObject::invokeMethod(tav::ui::child<QWidget>(dialog, closer), "click");
    });
    if (!QMetaObject::invokeMethod(tav::ui::child<QWidget>(m_main.get(), opener), "click")) // returns once it has closed
        return QStringLiteral("no button %1").arg(opener);
    if (fault.isEmpty() && !waitFor([&] { return !shadow.anyOnScreen(); }))
        fault = QStringLiteral("the shadow stayed on the screen after the window closed");
    return fault;
}

void TestShadowsOnDesktop::shadowStandsAlongTheDrawnFrame()
{
    for (int showing = 1; showing <= kShowings; ++showing) {
        const QString fault = duringShowing([](QWidget *dialog) { return shadowFollows(dialog, "shown"); });
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("showing %1: %2").arg(showing).arg(fault)));
    }
}

// Another program's window laid over the dialog's bottom right, then the
// dialog raised again, as a click on its title bar raises it: the shadow
// stands over that window again. With compositing nothing is exposed by a
// raise, so only a change of the stacking order tells of it.
void TestShadowsOnDesktop::shadowComesBackAboveWhatItsWindowIsRaisedOver()
{
    const QString fault = duringShowing([](QWidget *dialog) -> QString {
        if (const QString first = shadowFollows(dialog, "first showing"); !first.isEmpty())
            return first;
        const auto ours = xcb_window_t(dialog->winId());
        const QRect f = serverFrame(dialog);
        OtherProgramWindow other(QRect(f.right() - 120, f.bottom() - 80, 300, 200));
        raiseAsAPagerDoes(other.id());
        if (!waitFor([&] { return placed(other.id()).viewable && standsAbove(other.id(), ours); }))
            return QStringLiteral("the other window never came over the dialog");
        // The shadow stays along the frame and is soon left alone: some
        // window managers keep windows they do not manage above all
        // others, and a shadow that fought them would be restacked without
        // end, hundreds of times a second.
        const ShadowWindows shadow = shadowWindowsOf(dialog);
        StackingWatch restacks;
        if (const QString under = soonAndForGood([dialog] { return serverShadowFault(dialog, false); });
            !under.isEmpty())
            return QStringLiteral("under the other window: ") + under;
        if (const QString unsettled = settles(restacks, {shadow.right, shadow.bottom}); !unsettled.isEmpty())
            return QStringLiteral("under the other window: ") + unsettled;
        raiseAsAPagerDoes(ours);
        if (!waitFor([&] { return standsAbove(ours, other.id()); }))
            return QStringLiteral("the window manager never raised the dialog again");
        return shadowFollows(dialog, "raised again");
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A switch of virtual desktop takes the frame off the screen while the
// dialog stays shown as far as the program knows: no shadow is left
// behind, and it comes back with the frame.
void TestShadowsOnDesktop::shadowGoesWithAFrameTakenOffTheScreen()
{
    const QString fault = duringShowing([](QWidget *dialog) -> QString {
        if (const QString first = shadowFollows(dialog, "first showing"); !first.isEmpty())
            return first;
        const auto ours = xcb_window_t(dialog->winId());
        const ShadowWindows shadow = shadowWindowsOf(dialog);
        showDesktop(1);
        if (!waitFor([&] { return !placed(ours).viewable; }))
            return QStringLiteral("the window manager never showed another desktop");
        const QString away = soonAndForGood([&] {
            return shadow.anyOnScreen() ? QStringLiteral("a shadow is on the screen without its frame") : QString();
        });
        showDesktop(0);
        if (!away.isEmpty())
            return QStringLiteral("on another desktop: ") + away;
        if (!waitFor([&] { return placed(ours).viewable; }))
            return QStringLiteral("the window manager never showed the first desktop again");
        return shadowFollows(dialog, "back on its desktop");
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestShadowsOnDesktop::stopCompositor()
{
    if (m_compositor.state() != QProcess::NotRunning) {
        m_compositor.terminate();
        m_compositor.waitForFinished();
    } else {
        ::kill(qEnvironmentVariableIntValue("TAVRIN_COMPOSITOR_PID"), SIGTERM);
    }
}

// The compositing manager stops while a dialog shows: no
// translucent window can show what lies below it then, so a shadow left
// standing would be a black bar. When one starts again, the shadow comes
// back along the frame.
void TestShadowsOnDesktop::noDarkBarWhenCompositingStops()
{
    if (qEnvironmentVariableIntValue("TAVRIN_COMPOSITOR_PID") <= 0)
        QSKIP("needs the compositing manager's process (tests/under-wm.sh openbox --compositing)");
    const QImage before = settledScreen({m_main.get()});
    QVERIFY2(!before.isNull(), "the screen never settled showing the main window as it draws itself");
    const QString fault = duringShowing([&](QWidget *dialog) -> QString {
        Arrival arrival;
        arrival.markMapped(); // the X server has it on the screen when duringShowing hands it over
        const QRect frame = serverFrame(dialog);
        if (!waitFor([&] { return arrival.look(screenNow(), before, frame, {}); }, 20000))
            return QStringLiteral("with compositing: the window never reached the screen");
        const qint64 allowed = arrival.shadowAllowedMs();
        auto shadowFault = [&] {
            return stripsDarker(screenNow(), before, frame, {}) ? serverShadowFault(dialog)
                                                                 : QStringLiteral("no shadow along the frame");
        };
        if (const QString first = soonAndForGood(shadowFault, allowed); !first.isEmpty())
            return QStringLiteral("with compositing: ") + first;
        stopCompositor();
        if (!waitFor([] { return !selectionOwned("_NET_WM_CM_S0"); }))
            return QStringLiteral("the compositing manager did not stop");
        // Everything below the shadow is shown as it was once the windows
        // have painted themselves again.
        if (const QString stopped = soonAndForGood([&] {
                if (const QString dark = darkerElsewhere(screenNow(), before, frame, {}, false); !dark.isEmpty())
                    return QStringLiteral("a dark bar: ") + dark;
                return QString();
            });
            !stopped.isEmpty())
            return QStringLiteral("without compositing: ") + stopped;
        m_compositor.start(QStringLiteral("xcompmgr"), {});
        if (!waitFor([] { return selectionOwned("_NET_WM_CM_S0"); }))
            return QStringLiteral("the compositing manager did not start again");
        // The shadow windows are back, as the X server tells, within
        // kShadowWithinMs; from then on the new compositing manager has
        // what the dialog's arrival allowed the first one, for it paints
        // nothing else that could tell its own lag.
        QString placedAgain;
        QElapsedTimer clock;
        clock.start();
        if (!waitFor([&] { return (placedAgain = serverShadowFault(dialog)).isEmpty(); }, kShadowWithinMs))
            return QStringLiteral("with compositing again: %1 ms on (%2 ms allowed): %3")
                .arg(clock.elapsed())
                .arg(kShadowWithinMs)
                .arg(placedAgain);
        if (const QString again = soonAndForGood(shadowFault, allowed); !again.isEmpty())
            return QStringLiteral("with compositing again: ") + again;
        return {};
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TestShadowsOnDesktop)
#include "test_shadowsondesktop.moc"
