#include "controls/dropshadow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

#if TAVRIN_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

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

namespace {

// One of the two shadow windows: shows its bitmap, never takes the focus
// or the pointer, and stays with the window that owns it.
class ShadowWindow : public QWidget {
public:
    explicit ShadowWindow(QWidget *owner)
        : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                             | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void setBitmap(const QImage &image) { m_image = image; update(); }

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

bool compositingManagerRuns()
{
#if TAVRIN_HAVE_XCB
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // A compositing manager owns the selection _NET_WM_CM_S<screen>.
    const QByteArray name = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_NONE;
        free(owner);
    }
    free(atom);
    return owned;
#else
    return false;
#endif
}

} // namespace

bool DropShadow::platformSupportsShadows()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows") || platform == QLatin1String("cocoa"))
        return true;
    if (platform == QLatin1String("xcb"))
        return compositingManagerRuns();
    return false; // offscreen, minimal, and platforms that place their own windows
}

DropShadow::DropShadow(QObject *parent) : QObject(parent), m_hook(this)
{
    detectCapabilities();
}

DropShadow::~DropShadow()
{
    m_hook.unsubclassAll();
    destroyShadowWindows();
}

void DropShadow::setErrorSink(WindowHook::ErrorSink sink) { m_hook.setErrorSink(std::move(sink)); }

void DropShadow::detectCapabilities()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_enabled = screen && screen->depth() >= 16 && platformSupportsShadows();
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
    for (QWidget *w : {m_right.data(), m_bottom.data()})
        if (w)
            w->setWindowOpacity(m_transparency / 255.0);
    updateShadows();
}

bool DropShadow::shadow(QWidget *window)
{
    if (m_window) {
        m_hook.report(QStringLiteral("Shadow"), QStringLiteral("Only a single form per cShadow instance is allowed"));
        return false;
    }
    if (!m_enabled || !window)
        return false;
    m_window = window;
    using namespace std::placeholders;
    if (!m_hook.subclass(window, std::bind(&DropShadow::handle, this, _1, _2, _3, _4, _5, _6)))
        return false;
    m_hook.addMessages(window, WindowHook::Before,
                       {QEvent::Move, QEvent::Resize, QEvent::Show, QEvent::Hide, QEvent::WindowStateChange,
                        QEvent::ThemeChange});
    createShadowWindows();
    return true;
}

void DropShadow::createShadowWindows()
{
    m_right = new ShadowWindow(m_window);
    m_bottom = new ShadowWindow(m_window);
    for (QWidget *w : {m_right.data(), m_bottom.data()})
        w->setWindowOpacity(m_transparency / 255.0);
}

void DropShadow::destroyShadowWindows()
{
    delete m_right.data();
    delete m_bottom.data();
}

void DropShadow::render(bool right)
{
    const shadow::Geometry g = shadow::geometry(m_last, m_depth);
    auto *target = static_cast<ShadowWindow *>(right ? m_right.data() : m_bottom.data());
    const QRect place = right ? g.right : g.bottom;
    if (!target || place.isEmpty())
        return;
    target->setBitmap(shadow::image(place.size(), right, m_colour));
    target->setGeometry(place);
    ++m_renders;
}

void DropShadow::updateShadows()
{
    if (!m_enabled || !m_window || !m_window->isVisible())
        return;
    m_last = m_window->frameGeometry();
    if (!shadow::drawable(m_last.size(), m_depth)) {
        showShadows(false, true);
        return;
    }
    render(true);
    render(false);
    if (m_visible)
        showShadows(true, true);
}

void DropShadow::reposition(bool show, bool hide)
{
    if (hide) {
        showShadows(false, false);
        return;
    }
    m_last = m_window->frameGeometry();
    if (!shadow::drawable(m_last.size(), m_depth)) {
        showShadows(false, true);
        return;
    }
    if (m_last.width() != m_lastWidth) {
        m_lastWidth = m_last.width();
        render(false);
    }
    if (m_last.height() != m_lastHeight) {
        m_lastHeight = m_last.height();
        render(true);
    }
    const shadow::Geometry g = shadow::geometry(m_last, m_depth);
    if (m_right)
        m_right->setGeometry(g.right);
    if (m_bottom && !g.bottom.isEmpty())
        m_bottom->setGeometry(g.bottom);
    if (show || (m_window->isVisible() && !m_visible))
        showShadows(true, false);
}

void DropShadow::showShadows(bool show, bool forced)
{
    if (!forced && m_visible == show)
        return;
    m_visible = show;
    for (QWidget *w : {m_right.data(), m_bottom.data()})
        if (w)
            w->setVisible(show && !w->geometry().isEmpty());
}

void DropShadow::handle(bool before, bool &, bool &, QWidget *window, QEvent *event, qint32 &)
{
    if (!before)
        return; // never handled here: the window's own handling always follows
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (window->isVisible())
            reposition(false, false);
        break;
    case QEvent::Show:
        reposition(true, false);
        break;
    case QEvent::Hide:
        reposition(false, true);
        break;
    case QEvent::WindowStateChange:
        if (window->isVisible() && !window->isMinimized())
            showShadows(true, false);
        else if (window->isMinimized())
            showShadows(false, false);
        break;
    case QEvent::ThemeChange:
        detectCapabilities();
        updateShadows();
        break;
    default:
        break;
    }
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
