// The shadows of the user-details window and of both yes/no dialogs as a
// user sees them: the real main window and the real modal dialogs on an X
// screen with a window manager and a compositing manager
// (tests/CMakeLists.txt runs this under tests/under-openbox.sh
// --compositing), the composited screen read back. From the moment a
// dialog is seen until it goes, its shadow lies along its frame's right and
// bottom edges, over the main window, and nowhere else; in every showing.
#include "app/session.h"
#include "controls/dropshadow.h"
#include "fakes.h"
#include "keptontop.h"
#include "mainwindow/mainwindow.h"
#include "ui/designunits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The dialogs' shadow: 7 pixels deep, along the right and bottom edges.
constexpr int kDepth = 7;
constexpr int kShowings = 10;
// How soon a shadow must follow its window onto the screen.
constexpr qint64 kShadowWithinMs = 500;
// Looks at the screen, once the shadow is there, before the dialog closes.
constexpr int kLaterLooks = 10;

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

template <class T> std::unique_ptr<T, decltype(&std::free)> owned(T *reply) { return {reply, &std::free}; }

// The window's frame as the X server has it: the client's place on the
// screen widened by the frame extents the window manager publishes.
QRect serverFrame(QWidget *window)
{
    xcb_connection_t *c = connection();
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto place = owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr));
    const auto size = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!place || !size)
        return {};
    const QByteArray name = "_NET_FRAME_EXTENTS";
    const auto atom = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(name.size()), name.constData()), nullptr));
    int left = 0, right = 0, top = 0, bottom = 0;
    if (atom) {
        const auto extents = owned(xcb_get_property_reply(
            c, xcb_get_property(c, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (extents && xcb_get_property_value_length(extents.get()) == 16) {
            const auto *v = static_cast<const quint32 *>(xcb_get_property_value(extents.get()));
            left = int(v[0]), right = int(v[1]), top = int(v[2]), bottom = int(v[3]);
        }
    }
    return QRect(place->dst_x - left, place->dst_y - top, size->width + left + right, size->height + top + bottom);
}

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

QImage screenNow()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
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

// The first pixel darker than before outside the frame and the strips where
// its shadow shows (a window over the dialog hides both).
QString darkerElsewhere(const QImage &now, const QImage &before, const QRect &frame, const QRect &cover)
{
    const Strips s = stripsOf(frame, cover);
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            const QPoint p(x, y);
            if ((frame.contains(p) && !cover.contains(p)) || s.contains(p))
                continue;
            if (qGray(now.pixel(p)) < qGray(before.pixel(p)))
                return QStringLiteral("darker at (%1, %2), the frame at %3").arg(x).arg(y).arg(placeOf(frame));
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
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

QWidget *shownWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Looks at the screen again and again while the dialog shows; what went
// wrong, or nothing.
QString watchShowing(const QString &name, const QImage &before, const QRect &cover)
{
    QElapsedTimer clock;
    clock.start();
    qint64 seenAt = -1;
    bool shadowed = false;
    int laterLooks = 0;
    while (clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QWidget *dialog = shownWindow(name);
        if (!dialog || !dialog->windowHandle())
            continue;
        const QImage now = screenNow();
        const QRect frame = serverFrame(dialog);
        if (const QString fault = darkerElsewhere(now, before, frame, cover); !fault.isEmpty())
            return fault;
        if (seenAt < 0) {
            if (seen(now, before, frame, cover))
                seenAt = clock.elapsed();
            continue;
        }
        const bool dark = stripsDarker(now, before, frame, cover);
        if (!shadowed) {
            shadowed = dark;
            if (!dark && clock.elapsed() - seenAt > kShadowWithinMs)
                return QStringLiteral("no shadow along the frame %1 ms after the window was seen")
                    .arg(clock.elapsed() - seenAt);
            continue;
        }
        if (!dark)
            return QStringLiteral("the shadow went while the window stood");
        if (++laterLooks == kLaterLooks)
            return {};
    }
    return seenAt < 0 ? QStringLiteral("the window never showed") : QStringLiteral("no verdict in 20 s");
}

// The screen once it has stopped changing: the same in five looks running.
QImage settledScreen()
{
    QElapsedTimer clock;
    clock.start();
    QImage last = screenNow();
    for (int same = 0; same < 5 && clock.elapsed() < 10000;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QImage now = screenNow();
        same = now == last ? same + 1 : 0;
        last = std::move(now);
    }
    return last;
}

} // namespace

class TestShadowsOnDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void shadowLiesAlongTheFrame_data();
    void shadowLiesAlongTheFrame();

private:
    FixedClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))};
    std::unique_ptr<MainWindow> m_main;
};

void TestShadowsOnDesktop::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X11 desktop");
    QTRY_VERIFY2_WITH_TIMEOUT(tav::controls::DropShadow::platformSupportsShadows(), "no compositing manager runs",
                              10000);
    tav::setClock(&m_clock);
    tav::session() = tav::SessionState{};
    m_main = std::make_unique<MainWindow>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_main->move(screen.center() - m_main->rect().center());
    m_main->show();
    // Active, as it is again whenever a dialog closes: its focused list box
    // looks different then.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void TestShadowsOnDesktop::cleanupTestCase()
{
    m_main.reset();
    tav::setClock(nullptr);
}

void TestShadowsOnDesktop::shadowLiesAlongTheFrame_data()
{
    QTest::addColumn<QString>("opener");  // the main window's button that opens it
    QTest::addColumn<QString>("window");  // the window opened
    QTest::addColumn<QString>("closer");  // its button that closes it, changing nothing
    QTest::addColumn<bool>("covered");    // a window of another kind stands over its bottom right
    const struct {
        const char *row;
        QString opener;
        const char *window, *closer;
    } dialogs[] = {
        {"user details", tav::ui::elementName(QStringLiteral("XpBs1"), 1), "frmcName", "cmdC1"},
        {"exit question", QStringLiteral("ButtonEx15"), "frmQuestion_exit", "btnExNo"},
        {"close-session question", QStringLiteral("XpBs5"), "frmQuestion_Reset", "btnExNo"},
    };
    for (const auto &d : dialogs)
        for (bool covered : {false, true})
            QTest::addRow("%s%s", d.row, covered ? ", under a window kept on top" : "")
                << d.opener << d.window << d.closer << covered;
}

void TestShadowsOnDesktop::shadowLiesAlongTheFrame()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, closer);
    QFETCH(bool, covered);
    tav::session().user = tav::UserDetails{}; // so that a menu entry asks for the details

    // A window kept above the others (another program's, say) over the
    // bottom right of every dialog, its shadow's corner among it: the
    // shadow stands under it, as the dialog does.
    QWidget cover;
    QRect covering;
    if (covered) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(showKeptOnTop(cover, QRect(screen.center() + QPoint(40, 20), screen.bottomRight() - QPoint(20, 20)),
                              QColor(0x60, 0xA0, 0x60)));
        QTRY_VERIFY_WITH_TIMEOUT((covering = serverFrame(&cover)).isValid(), 5000);
    }
    const QImage before = settledScreen();
    QWidget *button = tav::ui::child<QWidget>(m_main.get(), opener);
    for (int showing = 1; showing <= kShowings; ++showing) {
        QString fault;
        QTimer::singleShot(0, this, [&] {
            fault = watchShowing(window, before, covering);
            if (QWidget *dialog = shownWindow(window))
                QMetaObject::invokeMethod(tav::ui::child<QWidget>(dialog, closer), "click");
        });
        QVERIFY(QMetaObject::invokeMethod(button, "click")); // returns once the dialog has closed
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("showing %1: %2").arg(showing).arg(fault)));
        // Gone with its window: the screen is as it was.
        QImage after;
        QTRY_VERIFY2_WITH_TIMEOUT((after = screenNow()) == before,
                                  qPrintable(QStringLiteral("showing %1: the screen changed for good at %2")
                                                 .arg(showing)
                                                 .arg(placeOf(changedArea(after, before)))),
                                  5000);
    }
}

QTEST_MAIN(TestShadowsOnDesktop)
#include "test_shadowsondesktop.moc"
