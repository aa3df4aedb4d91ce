#pragma once

#include <QObject>
#include <QRect>
#include <QSet>
#include <QWindow>

#include <optional>

struct xcb_connection_t;
class QSocketNotifier;

// Top-level windows as the X server has them: every question the program
// asks of X11 lives here. Qt learns of the frame a window manager puts round
// a window late, from hints, and not at all of where other windows stand;
// the server knows both at once. Everywhere but on X11 these report nothing
// and do nothing.
namespace tav::controls::x11 {

// Whether the program shows its windows on an X11 display.
bool onX11();

struct Frame {
    // The root's child that holds the window (the window manager's frame
    // window, or the window itself where nothing frames it): what stands
    // in the stacking order for the window.
    quint32 id = 0;
    // The frame as the user sees it, in the display's pixels: the window's
    // place on the screen widened by the frame extents the window manager
    // publishes. Some window managers make their frame window larger than
    // what they draw (invisible borders to grab for resizing); only where
    // none are published do the frame window's outer edges count.
    QRect geometry;
    bool viewable = false; // the window and its frame are on the screen
};
// The frame round a window of ours, as the server has it now; none where
// the server does not know the window.
std::optional<Frame> frameOf(WId window);

// Puts the windows right above `frame` in the stacking order, the last one
// highest; false where the server refused (the frame gone meanwhile).
bool stackAbove(const QList<WId> &windows, quint32 frame);

// Whether a compositing manager draws the screen the window is on (the
// display's default screen for no window): only then can translucent
// windows show what lies below them.
bool compositingManagerRuns(WId window = 0);

// Tells of every change among the display's top-level windows (one shown,
// hidden, moved, resized, restacked, reframed or destroyed) and of every
// compositing manager that starts or stops. It listens on a connection of
// its own, so Qt never sees these messages.
class TopLevelWatch : public QObject {
    Q_OBJECT
public:
    // The display's watch; none where the program is not on X11 or the
    // display cannot be reached a second time.
    static TopLevelWatch *instance();
    ~TopLevelWatch() override;

signals:
    // The top-level windows that changed, all at once.
    void changed(const QSet<quint32> &windows);
    void compositingChanged();

private:
    TopLevelWatch(xcb_connection_t *connection, quint8 firstFixesEvent);
    void readEvents();

    xcb_connection_t *m_connection = nullptr;
    quint8 m_firstFixesEvent = 0;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tav::controls::x11
