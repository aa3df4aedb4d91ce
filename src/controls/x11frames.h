#pragma once

#include <QObject>
#include <QRect>
#include <QWindow>

#include <optional>

struct xcb_connection_t;
class QSocketNotifier;

// Top-level windows as the X server has them. Qt learns of the frame a
// window manager puts round a window late, from hints, and not at all of
// where other windows stand; the server knows both at once. Everywhere but
// on X11 these report nothing and do nothing.
namespace tav::controls::x11 {

// Whether the program shows its windows on an X11 display.
bool onX11();

struct Frame {
    quint32 id = 0;        // the frame window; the window itself where nothing frames it
    QRect geometry;        // its outer edges on the screen, in the display's pixels
    bool viewable = false; // the window and its frame are on the screen
};
// The frame round a window of ours, as the server has it now; none where
// the server does not know the window.
std::optional<Frame> frameOf(WId window);

// Puts the windows right above `frame` in the stacking order, the last one
// highest; false where the server refused (the frame gone meanwhile).
bool stackAbove(const QList<WId> &windows, quint32 frame);

// Tells of every change among the display's top-level windows: one shown,
// hidden, moved, resized, restacked, reframed or destroyed. It listens on a
// connection of its own, so Qt never sees these messages.
class TopLevelWatch : public QObject {
    Q_OBJECT
public:
    // The display's watch; none where the program is not on X11 or the
    // display cannot be reached a second time.
    static TopLevelWatch *instance();
    ~TopLevelWatch() override;

signals:
    void changed();

private:
    TopLevelWatch(xcb_connection_t *connection, quint32 root);
    void readEvents();

    xcb_connection_t *m_connection = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tav::controls::x11
