#pragma once

#include "controls/colors.h"
#include "controls/windowhook.h"
#include "controls/x11frames.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <functional>

// A soft drop shadow along the right and bottom edges of one top-level
// window ("clsShadow"): two click-through, non-activating, translucent
// windows that belong to the shadowed window and follow it. Where the
// platform cannot place such windows (offscreen, no compositing manager,
// fewer than 16 bits per pixel) there is simply no shadow.
namespace tav::controls {

namespace shadow {

struct Geometry {
    QRect right;  // x + w, y + d, d wide, h high
    QRect bottom; // x + d, y + h, w - d wide, d high
};
Geometry geometry(const QRect &window, int depth);

// The alpha of column c, row r (r = 0 the bottom row) of a shadow bitmap
// of w x h pixels: the right one fades outwards and in at both ends, the
// bottom one fades downwards and in over its first h columns.
int alpha(int c, int r, int w, int h, bool right);

// The whole bitmap, top row first, premultiplied by alpha. With the Luna
// corner the top-right corner of the right shadow is cut round.
QImage image(QSize size, bool right, Bgr colour, bool lunaCorner = false);

// Nothing is drawn for a depth below 1 or a window narrower than the
// depth.
bool drawable(QSize window, int depth);

} // namespace shadow

class DropShadow : public QObject {
    Q_OBJECT
public:
    explicit DropShadow(QObject *parent = nullptr);
    ~DropShadow() override;

    Bgr color() const { return m_colour; }
    void setColor(Bgr colour);
    int depth() const { return m_depth; }
    void setDepth(int depth);
    // The opacity of the shadow windows as a whole, 0 to 255.
    int transparency() const { return m_transparency; }
    void setTransparency(int transparency);

    // Gives the window its shadow; false when the platform cannot show one
    // or this object already shadows a window (it serves one window for
    // its whole life).
    bool shadow(QWidget *window);

    // Whether this platform can show shadows at all.
    bool isEnabled() const { return m_enabled; }
    // The two shadow windows (null while there are none).
    QWidget *rightWindow() const;
    QWidget *bottomWindow() const;
    // How many bitmaps were rendered (for tests).
    int renderCount() const { return m_renders; }
    void setErrorSink(WindowHook::ErrorSink sink);

    // Whether the platform can place translucent, click-through windows.
    static bool platformSupportsShadows();
    // Whether shadows can be shown now (colour depth and translucent
    // windows), asked on creation and on every display or theme change.
    // Tests put their own answer in; an empty probe asks the platform.
    using Probe = std::function<bool()>;
    static void setProbe(Probe probe);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class ShadowWindow;

    static bool supportsShadows(WId window);
    void detectCapabilities();
    void createShadowWindows();
    void destroyShadowWindows();
    void updateShadows();
    void render(bool right);
    void reposition(bool show, bool hide);
    void showShadows(bool show, bool forced);
    void watchDisplays();
    void displayChanged();
    void handle(bool before, bool &handled, bool &result, QWidget *window, QEvent *event, qint32 &userValue);
    void watchFrame();
    void followTopLevels(const QSet<quint32> &windows);
    x11::Frame frame() const;
    void place(const QRect &frame);
    void stackOverFrame(quint32 frame);

    WindowHook m_hook;
    Bgr m_colour = 0;
    int m_depth = 7;
    int m_transparency = 140;
    bool m_enabled = false;
    bool m_luna = false;
    bool m_visible = false;
    bool m_taken = false;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    int m_renders = 0;
    QRect m_last; // the shadowed window's frame, screen pixels
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_frameWatched; // the window's native window, watched for its frame
    bool m_x11 = false; // frames and stacking from the X server
    QPointer<ShadowWindow> m_right;
    QPointer<ShadowWindow> m_bottom;
};

// A shadow object owned by the window, set to colour, depth and
// transparency in that order and attached; where the platform cannot show
// it, the window simply has none.
DropShadow *castShadow(QWidget *window, Bgr colour, int depth, int transparency);

} // namespace tav::controls
