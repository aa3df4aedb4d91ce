#include "controls/dropshadow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <cmath>
#include <utility>

namespace tav::controls {

namespace shadow {

Geometry geometry(const QRect &window, int depth)
{
    const int x = window.x(), y = window.y(), w = window.width(), h = window.height(), d = depth;
    return {QRect(x + w, y + d, d, h), QRect(x + d, y + h, w - d, d)};
}

int alpha(int c, int r, int w, int h, bool right)
{
    if (right) {
        int a = 255;
        if (r < w)
            a = r * 255 / w;
        else if (r >= h - w)
            a = (h - r) * 255 / w;
        return a * (w - c) / w;
    }
    const int a = c < h ? c * 255 / h : 255;
    return a * r / h;
}

QImage image(QSize size, bool right, Bgr colour, bool lunaCorner)
{
    const int w = size.width(), h = size.height();
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (w <= 0 || h <= 0)
        return out;
    const Bgr c = translateColor(colour);
    // Each channel times alpha / 255, to the nearest, halves to even.
    auto premultiply = [](int channel, int a) { return int(std::nearbyint(double(channel) * a / 255.0)); };
    for (int y = 0; y < h; ++y) {
        const int r = h - 1 - y; // rows count from the bottom
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = alpha(x, r, w, h, right);
            line[x] = qRgba(premultiply(redOf(c), a), premultiply(greenOf(c), a), premultiply(blueOf(c), a), a);
        }
    }
    if (right && lunaCorner) {
        const int cut[] = {5, 3, 2, 1, 1}; // rightmost pixels cut, from the top row down
        for (int y = 0; y < 5 && y < h; ++y)
            for (int i = 1; i <= cut[y] && w - i >= 0; ++i)
                out.setPixel(w - i, y, 0);
    }
    return out;
}

bool drawable(QSize window, int depth) { return depth >= 1 && window.width() >= depth; }

} // namespace shadow

// One of the two shadow windows: shows its bitmap, never takes the focus
// or the pointer, and stays with the window that owns it.
class DropShadow::ShadowWindow : public QWidget {
public:
    // On X11 the window manager is kept out (Qt::BypassWindowManagerHint):
    // it would stack the shadow where it likes and place it late, and the
    // shadow is stacked over its window's frame by the program itself. Nor
    // is it a tool window there: Qt raises a tool window to the top of the
    // screen as it shows it, over windows kept above all others, and it
    // would show there until stacked over its frame again.
    explicit ShadowWindow(QWidget *owner)
        : QWidget(owner, (x11::onX11() ? Qt::Window | Qt::BypassWindowManagerHint : Qt::Tool)
                             | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                             | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    bool hasBitmap() const { return !m_image.isNull(); }
    void setBitmap(const QImage &image)
    {
        m_image = image;
        update();
    }
    // Nothing to show: hidden until the next bitmap.
    void clear()
    {
        m_image = QImage();
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

namespace {

DropShadow::Probe &probe()
{
    static DropShadow::Probe probe;
    return probe;
}

} // namespace

bool DropShadow::platformSupportsShadows() { return supportsShadows(0); }

// On X11 only a compositing manager of the window's own screen shows what
// lies below a translucent window; without one the shadow is a black bar.
bool DropShadow::supportsShadows(WId window)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows") || platform == QLatin1String("cocoa"))
        return true;
    if (platform == QLatin1String("xcb"))
        return x11::compositingManagerRuns(window);
    return false; // offscreen, minimal, and platforms that place their own windows
}

void DropShadow::setProbe(Probe answer) { probe() = std::move(answer); }

DropShadow::DropShadow(QObject *parent) : QObject(parent), m_hook(this)
{
    detectCapabilities();
}

DropShadow::~DropShadow()
{
    m_hook.unsubclassAll();
    destroyShadowWindows();
}

QWidget *DropShadow::rightWindow() const { return m_right; }

QWidget *DropShadow::bottomWindow() const { return m_bottom; }

void DropShadow::setErrorSink(WindowHook::ErrorSink sink) { m_hook.setErrorSink(std::move(sink)); }

void DropShadow::detectCapabilities()
{
    if (probe()) {
        m_enabled = probe()();
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        m_enabled = screen && screen->depth() >= 16 && supportsShadows(m_window ? m_window->internalWinId() : 0);
    }
    // Luna cuts the top of the right shadow round, as its window corners are.
    const QStyle *style = QApplication::style();
    m_luna = style && style->name().compare(QLatin1String("luna"), Qt::CaseInsensitive) == 0;
}

void DropShadow::setColor(Bgr colour)
{
    colour = translateColor(colour);
    if (colour == m_colour)
        return;
    m_colour = colour;
    updateShadows();
}

void DropShadow::setDepth(int depth)
{
    if (depth == m_depth)
        return;
    m_depth = depth;
    updateShadows();
}

void DropShadow::setTransparency(int transparency)
{
    transparency = qBound(0, transparency, 255);
    if (transparency == m_transparency)
        return;
    m_transparency = transparency;
    for (ShadowWindow *w : {m_right.data(), m_bottom.data()})
        if (w)
            w->setWindowOpacity(m_transparency / 255.0);
    updateShadows();
}

bool DropShadow::shadow(QWidget *window)
{
    if (m_taken) {
        m_hook.report(QStringLiteral("Shadow"), QStringLiteral("Only a single form per cShadow instance is allowed"));
        return false;
    }
    if (!m_enabled)
        return false;
    m_taken = window != nullptr;
    m_window = window;
    using namespace std::placeholders;
    if (!m_hook.subclass(window, std::bind(&DropShadow::handle, this, _1, _2, _3, _4, _5, _6)))
        return false;
    m_hook.addMessages(window, WindowHook::Before,
                       {QEvent::Move, QEvent::Resize, QEvent::Show, QEvent::Hide, QEvent::ThemeChange});
    watchDisplays();
    m_x11 = x11::onX11();
    if (x11::TopLevelWatch *topLevels = x11::TopLevelWatch::instance()) {
        connect(topLevels, &x11::TopLevelWatch::changed, this, &DropShadow::followTopLevels);
        // A compositing manager that stops leaves translucent windows black:
        // as a display change that makes shadows impossible, and back.
        connect(topLevels, &x11::TopLevelWatch::compositingChanged, this, &DropShadow::displayChanged);
    }
    createShadowWindows();
    return true;
}

// A display change is a change of the screens: one added or removed, another
// primary screen, or a new mode (geometry) of one.
void DropShadow::watchDisplays()
{
    auto watch = [this](QScreen *screen) { connect(screen, &QScreen::geometryChanged, this, &DropShadow::displayChanged); };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
        watch(screen);
        displayChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &DropShadow::displayChanged);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &DropShadow::displayChanged);
}

// Shadows that become impossible go away; shadows that become possible
// again come back where the window is.
void DropShadow::displayChanged()
{
    if (!m_window)
        return;
    const bool wasEnabled = m_enabled;
    detectCapabilities();
    if (wasEnabled && !m_enabled) {
        destroyShadowWindows();
    } else if (!wasEnabled && m_enabled) {
        createShadowWindows();
        // Rendered, placed and shown as at a showing (on X11 stacked over
        // the frame first, never shown anywhere else).
        if (m_window->isVisible())
            reposition(true, false);
    }
}

void DropShadow::createShadowWindows()
{
    // New windows hold no bitmap yet and are hidden: the next placement
    // renders both, even for a window whose size has not changed meanwhile.
    m_lastWidth = m_lastHeight = 0;
    m_visible = false;
    m_right = new ShadowWindow(m_window);
    m_bottom = new ShadowWindow(m_window);
    for (ShadowWindow *w : {m_right.data(), m_bottom.data()})
        w->setWindowOpacity(m_transparency / 255.0);
}

void DropShadow::destroyShadowWindows()
{
    delete m_right.data();
    delete m_bottom.data();
}

// A shadow that cannot be drawn (too shallow, or a window narrower than the
// depth) shows nothing at all.
void DropShadow::render(bool right)
{
    ShadowWindow *target = right ? m_right : m_bottom;
    if (!target)
        return;
    const shadow::Geometry g = shadow::geometry(m_last, m_depth);
    const QRect place = right ? g.right : g.bottom;
    if (!shadow::drawable(m_last.size(), m_depth) || place.isEmpty()) {
        target->clear();
        return;
    }
    target->setBitmap(shadow::image(place.size(), right, m_colour, right && m_luna));
    target->setGeometry(place);
    target->setVisible(m_visible);
    ++m_renders;
}

// Where the window's frame is now, in the widgets' pixels, and whether it is
// on the screen. On X11 the server tells, as soon as the window manager has
// framed, placed or shown the window. Elsewhere the native window knows a
// frame the window manager has just put round the window before the widget
// does, and a shown window counts as on the screen.
x11::Frame DropShadow::frame() const
{
    if (m_x11) {
        std::optional<x11::Frame> server = x11::frameOf(m_window->internalWinId());
        if (!server)
            return {0, m_window->frameGeometry(), false};
        const qreal ratio = m_window->devicePixelRatioF();
        const QRect r = server->geometry;
        server->geometry = QRect(qRound(r.x() / ratio), qRound(r.y() / ratio), qRound(r.width() / ratio),
                                 qRound(r.height() / ratio));
        return *server;
    }
    const QWindow *native = m_window->windowHandle();
    return {0, native ? native->frameGeometry() : m_window->frameGeometry(), true};
}

void DropShadow::updateShadows()
{
    if (!m_enabled || !m_window || !m_window->isVisible())
        return;
    m_last = frame().geometry;
    // Rendered at this size: a move after this only moves.
    m_lastWidth = m_last.width();
    m_lastHeight = m_last.height();
    render(true);
    render(false);
}

// Follows a change of the window's position, size or visibility: a new size
// renders again, a move only moves. On X11 the shadow shows exactly while
// the window's frame is on the screen, stacked right above that frame, so
// that it stands over whatever the window stands over; elsewhere the
// shadow windows, owned by the window, stay over it by themselves.
void DropShadow::reposition(bool show, bool hide)
{
    if (hide) {
        showShadows(false, false);
        return;
    }
    const x11::Frame now = frame();
    if (m_x11 && !now.viewable) { // not framed and shown yet, or no longer
        showShadows(false, false);
        return;
    }
    place(now.geometry);
    if (!m_x11) {
        if (show)
            showShadows(true, false);
        return;
    }
    // Stacked before it shows: it comes onto the screen where it belongs.
    stackOverFrame(now.id);
    showShadows(true, false);
}

void DropShadow::stackOverFrame(quint32 frame)
{
    QList<WId> shadows;
    for (ShadowWindow *w : {m_bottom.data(), m_right.data()})
        if (w)
            shadows << w->winId();
    x11::stackAbove(shadows, frame);
}

void DropShadow::place(const QRect &frame)
{
    const bool wasDrawable = shadow::drawable(QSize(m_lastWidth, m_lastHeight), m_depth);
    m_last = frame;
    const bool drawableChanged = shadow::drawable(m_last.size(), m_depth) != wasDrawable;
    if (m_last.width() != m_lastWidth) {
        m_lastWidth = m_last.width();
        render(false);
    }
    if (m_last.height() != m_lastHeight || drawableChanged) {
        m_lastHeight = m_last.height();
        render(true);
    }
    const shadow::Geometry g = shadow::geometry(m_last, m_depth);
    for (auto [w, place] : {std::pair{m_right.data(), g.right}, std::pair{m_bottom.data(), g.bottom}})
        if (w && w->hasBitmap())
            w->setGeometry(place);
}

void DropShadow::showShadows(bool show, bool forced)
{
    if (!forced && m_visible == show)
        return;
    m_visible = show;
    for (ShadowWindow *w : {m_right.data(), m_bottom.data()})
        if (w)
            w->setVisible(show && w->hasBitmap());
}

// Reacts before the window's own handling and never handles a message: the
// window's own handling always follows.
void DropShadow::handle(bool, bool &, bool &, QWidget *window, QEvent *event, qint32 &)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // A hidden window is placed when it is shown.
        if (window->isVisible())
            reposition(false, false);
        break;
    // Qt also hides a window that is minimised and shows it again when it
    // is restored, so its shadow goes and comes back with it.
    case QEvent::Show:
        watchFrame();
        reposition(true, false);
        break;
    case QEvent::Hide:
        reposition(false, true);
        break;
    case QEvent::ThemeChange:
        detectCapabilities();
        updateShadows();
        break;
    default:
        break;
    }
}

// A window manager may frame the window after it is shown, the client
// area staying where it was: then only the native window hears of it (a
// state change, a resize of the same size, an expose), not the widget. The
// native window exists by the time the widget is shown, and is made anew
// if the widget is.
void DropShadow::watchFrame()
{
    QWindow *native = m_window->windowHandle();
    if (native == m_frameWatched)
        return;
    if (m_frameWatched)
        m_frameWatched->removeEventFilter(this);
    m_frameWatched = native;
    if (native)
        native->installEventFilter(this);
}

// Some top-level window of the display changed: the window's frame may have
// come, gone, moved or been restacked, or another window may have been put
// between the frame and its shadow. A change of the shadow windows alone is
// the shadow's own restacking, or a window manager's that keeps windows it
// does not manage above all others (metacity, mutter): answering it would
// only start a restacking match that never ends.
void DropShadow::followTopLevels(const QSet<quint32> &windows)
{
    if (!m_enabled || !m_window || !m_window->isVisible())
        return;
    QSet<quint32> others = windows;
    for (const ShadowWindow *w : {m_right.data(), m_bottom.data()})
        if (w)
            others.remove(quint32(w->internalWinId()));
    if (!others.isEmpty())
        reposition(false, false);
}

bool DropShadow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_frameWatched || !m_window || !m_window->isVisible())
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::WindowStateChange:
        // Exposes come often: only a new frame counts, or on X11 a frame
        // that may have come onto the screen.
        if (m_x11 || frame().geometry != m_last)
            reposition(false, false);
        break;
    default:
        break;
    }
    return false;
}

DropShadow *castShadow(QWidget *window, Bgr colour, int depth, int transparency)
{
    auto *shadow = new DropShadow(window);
    shadow->setColor(colour);
    shadow->setDepth(depth);
    shadow->setTransparency(transparency);
    shadow->shadow(window);
    return shadow;
}

} // namespace tav::controls
