// The drop shadow's decisions on a live window: when it renders, where its
// two windows go, when they show, and what a display change, a second
// window or a bound does. The platform is told it can show shadows, so the
// shadow windows exist offscreen too. One test needs a real window manager
// (tests/CMakeLists.txt runs it under one) and is skipped offscreen.
#include "controls/dropshadow.h"
#include "hookfixture.h"
#include "keptontop.h"
#include "pixels.h"
#include "ui/designunits.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace tav::controls;

namespace {

bool g_capable = true;

// The offscreen platform says so each time a shadow window is shown or
// made translucent; that is no finding of these tests.
QtMessageHandler g_previousHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        g_previousHandler(type, context, message);
}

// A frameless dialog with its shadow, set as the dialogs set theirs.
struct Shadowed {
    explicit Shadowed(QRect at = QRect(100, 80, 404, 163))
    {
        dialog.setGeometry(at);
        shadow.setErrorSink(errors.sink());
        shadow.setColor(0);
        shadow.setDepth(7);
        shadow.setTransparency(80);
    }
    bool rightShown() const { return shadow.rightWindow() && shadow.rightWindow()->isVisible(); }
    bool bottomShown() const { return shadow.bottomWindow() && shadow.bottomWindow()->isVisible(); }

    QWidget dialog{nullptr, Qt::Dialog | Qt::FramelessWindowHint};
    DropShadow shadow;
    Errors errors;
};

// A dialog framed by the window manager, with its shadow cast as the
// dialogs cast theirs, shown.
struct FramedDialog {
    FramedDialog()
    {
        dialog.setGeometry(100, 80, 404, 163);
        shadow = castShadow(&dialog, 0, 7, 80);
        dialog.show();
    }
    QWidget dialog{nullptr, tav::ui::kFixedDialog};
    DropShadow *shadow = nullptr;
};

// Whether every pixel of a non-empty area passes the test.
bool allOf(const QImage &image, const QRegion &area, bool (*test)(QRgb))
{
    for (const QRect &r : area)
        if (pixels::count(image, r, test) != r.width() * r.height())
            return false;
    return !area.isEmpty();
}

// With no compositor the shadow windows show their premultiplied colour,
// black, at every alpha.
bool dark(QRgb c) { return qGray(c) < 32; }

void displayChanges(bool capable)
{
    g_capable = capable;
    QScreen *screen = QGuiApplication::primaryScreen();
    emit screen->geometryChanged(screen->geometry());
}

} // namespace

class TestControlsDropShadow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(quietOffscreen); }
    void init()
    {
        g_capable = true;
        DropShadow::setProbe([] { return g_capable; });
    }
    void cleanup() { DropShadow::setProbe({}); }

    void followsItsWindow();
    void redrawsOnlyForANewValue_data();
    void redrawsOnlyForANewValue();
    void transparencyStaysInAByte_data();
    void transparencyStaysInAByte();
    void windowAsWideAsTheDepthIsTheBoundary_data();
    void windowAsWideAsTheDepthIsTheBoundary();
    void servesOneWindowOnly();
    void displayChangeTakesAndGivesBackTheShadow();
    void followsAFrameAddedAfterShowing();
    void staysUnderAWindowOverItsOwn();
};

void TestControlsDropShadow::followsItsWindow()
{
    Shadowed s;
    QVERIFY(s.shadow.shadow(&s.dialog));
    QVERIFY(s.shadow.rightWindow() && s.shadow.bottomWindow());
    QVERIFY(!s.rightShown() && !s.bottomShown());
    QCOMPARE(s.shadow.renderCount(), 0); // nothing before the window shows

    s.dialog.show();
    QCOMPARE(s.shadow.renderCount(), 2);
    QVERIFY(s.rightShown() && s.bottomShown());
    QCOMPARE(s.shadow.rightWindow()->geometry(), QRect(504, 87, 7, 163));
    QCOMPARE(s.shadow.bottomWindow()->geometry(), QRect(107, 243, 397, 7));
    QCOMPARE(s.shadow.rightWindow()->windowOpacity(), 80 / 255.0);

    s.dialog.move(140, 100); // moved, not resized: nothing drawn again
    QCOMPARE(s.shadow.renderCount(), 2);
    QCOMPARE(s.shadow.rightWindow()->geometry(), QRect(544, 107, 7, 163));
    QCOMPARE(s.shadow.bottomWindow()->geometry(), QRect(147, 263, 397, 7));

    s.dialog.resize(500, 163); // wider: the bottom shadow only
    QCOMPARE(s.shadow.renderCount(), 3);
    QCOMPARE(s.shadow.bottomWindow()->geometry(), QRect(147, 263, 493, 7));
    s.dialog.resize(500, 200); // taller: the right shadow only
    QCOMPARE(s.shadow.renderCount(), 4);
    QCOMPARE(s.shadow.rightWindow()->geometry(), QRect(640, 107, 7, 200));

    s.dialog.hide();
    QVERIFY(!s.rightShown() && !s.bottomShown());
    s.dialog.show();
    QVERIFY(s.rightShown() && s.bottomShown());
    QCOMPARE(s.shadow.renderCount(), 4);

    // A minimised window loses its shadow; restored, it has it back.
    s.dialog.showMinimized();
    QVERIFY(!s.rightShown() && !s.bottomShown());
    s.dialog.showNormal();
    QVERIFY(s.rightShown() && s.bottomShown());
    QVERIFY(s.errors.texts.isEmpty());
}

void TestControlsDropShadow::redrawsOnlyForANewValue_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("renders");
    QTest::newRow("same colour") << "color" << 0 << 0;
    QTest::newRow("new colour") << "color" << 0x00804020 << 2;
    QTest::newRow("same depth") << "depth" << 7 << 0;
    QTest::newRow("new depth") << "depth" << 9 << 2;
    QTest::newRow("same transparency") << "transparency" << 80 << 0;
    QTest::newRow("new transparency") << "transparency" << 120 << 2;
}

void TestControlsDropShadow::redrawsOnlyForANewValue()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(int, renders);
    Shadowed s;
    auto set = [&] {
        if (property == QLatin1String("color"))
            s.shadow.setColor(Bgr(value));
        else if (property == QLatin1String("depth"))
            s.shadow.setDepth(value);
        else
            s.shadow.setTransparency(value);
    };
    set(); // before the window is shadowed and shown: stored only
    QCOMPARE(s.shadow.renderCount(), 0);
    s.shadow.setColor(0);
    s.shadow.setDepth(7);
    s.shadow.setTransparency(80);
    QVERIFY(s.shadow.shadow(&s.dialog));
    s.dialog.show();
    const int shown = s.shadow.renderCount();
    set();
    QCOMPARE(s.shadow.renderCount() - shown, renders);
    if (property == QLatin1String("depth")) // placed by the new depth
        QCOMPARE(s.shadow.rightWindow()->geometry(), shadow::geometry(s.dialog.frameGeometry(), value).right);
}

void TestControlsDropShadow::transparencyStaysInAByte_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("kept");
    QTest::newRow("usual") << 80 << 80;
    QTest::newRow("opaque") << 255 << 255;
    QTest::newRow("above a byte") << 300 << 255;
    QTest::newRow("invisible") << 0 << 0;
    QTest::newRow("below zero") << -5 << 0;
}

void TestControlsDropShadow::transparencyStaysInAByte()
{
    QFETCH(int, written);
    QFETCH(int, kept);
    Shadowed s;
    QVERIFY(s.shadow.shadow(&s.dialog));
    s.dialog.show();
    s.shadow.setTransparency(written);
    QCOMPARE(s.shadow.transparency(), kept);
    QCOMPARE(s.shadow.rightWindow()->windowOpacity(), kept / 255.0);
    QCOMPARE(s.shadow.bottomWindow()->windowOpacity(), kept / 255.0);
}

void TestControlsDropShadow::windowAsWideAsTheDepthIsTheBoundary_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("narrower than the depth") << 6 << false << false;
    QTest::newRow("as wide as the depth") << 7 << true << false;
    QTest::newRow("one wider") << 8 << true << true;
}

void TestControlsDropShadow::windowAsWideAsTheDepthIsTheBoundary()
{
    QFETCH(int, width);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    Shadowed s(QRect(100, 80, width, 163));
    QVERIFY(s.shadow.shadow(&s.dialog));
    s.dialog.show();
    QCOMPARE(s.dialog.frameGeometry().width(), width);
    QCOMPARE(s.rightShown(), right);
    QCOMPARE(s.bottomShown(), bottom);
    if (bottom)
        QCOMPARE(s.shadow.bottomWindow()->geometry(), QRect(107, 243, width - 7, 7));
    // Widened past the boundary, both are back in place; narrowed again,
    // what cannot be drawn goes.
    s.dialog.resize(404, 163);
    QVERIFY(s.rightShown() && s.bottomShown());
    QCOMPARE(s.shadow.rightWindow()->geometry(), QRect(504, 87, 7, 163));
    s.dialog.resize(width, 163);
    QCOMPARE(s.rightShown(), right);
    QCOMPARE(s.bottomShown(), bottom);
}

void TestControlsDropShadow::servesOneWindowOnly()
{
    Shadowed s;
    QWidget second;
    QVERIFY(!s.shadow.shadow(nullptr)); // no window: refused, and nothing taken
    QCOMPARE(s.errors.texts, QStringList{"ssc_Subclass: Invalid window handle"});
    s.errors.texts.clear();
    {
        QWidget first;
        QVERIFY(s.shadow.shadow(&first));
        QVERIFY(!s.shadow.shadow(&second));
        QVERIFY(!s.shadow.shadow(&first));
    }
    QVERIFY(!s.shadow.shadow(&second)); // not even once the first is gone
    const QString refusal = QStringLiteral("Shadow: Only a single form per cShadow instance is allowed");
    QCOMPARE(s.errors.texts, QStringList({refusal, refusal, refusal}));
    second.show();
    QVERIFY(second.findChildren<QWidget *>().isEmpty());
}

void TestControlsDropShadow::displayChangeTakesAndGivesBackTheShadow()
{
    Shadowed s;
    QVERIFY(s.shadow.shadow(&s.dialog));
    s.dialog.show();
    QCOMPARE(s.shadow.renderCount(), 2);
    displayChanges(true); // nothing changed for the shadow
    QCOMPARE(s.shadow.renderCount(), 2);
    QVERIFY(s.rightShown());

    displayChanges(false); // say, down to 256 colours
    QVERIFY(!s.shadow.isEnabled());
    QVERIFY(!s.shadow.rightWindow());
    QVERIFY(!s.shadow.bottomWindow());
    s.dialog.move(200, 120); // followed without shadow windows
    s.dialog.resize(420, 180);

    displayChanges(true);
    QVERIFY(s.shadow.isEnabled());
    QCOMPARE(s.shadow.renderCount(), 4);
    QVERIFY(s.rightShown() && s.bottomShown());
    QCOMPARE(s.shadow.rightWindow()->geometry(), QRect(620, 127, 7, 180));
    QCOMPARE(s.shadow.bottomWindow()->geometry(), QRect(207, 300, 413, 7));

    // Hidden while the display changes back: made again, shown with the window.
    displayChanges(false);
    s.dialog.hide();
    displayChanges(true);
    QVERIFY(s.shadow.rightWindow());
    QVERIFY(!s.rightShown());
    s.dialog.show();
    QVERIFY(s.rightShown() && s.bottomShown());
}

// A window manager frames a window once it is shown, leaving its client
// area where it was put (as the dialogs put theirs). The shadow hangs from
// the frame from then on, where the screen shows it: with no compositor the
// shadow windows show their premultiplied colour, black, at every alpha.
void TestControlsDropShadow::followsAFrameAddedAfterShowing()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X11 window manager");
    FramedDialog f;
    QWindow *native = f.dialog.windowHandle();
    QTRY_VERIFY_WITH_TIMEOUT(native->frameGeometry() != native->geometry(), 10000);
    QCOMPARE(native->geometry().topLeft(), QPoint(100, 80)); // the client area stayed

    const shadow::Geometry expected = shadow::geometry(native->frameGeometry(), 7);
    QTRY_COMPARE_WITH_TIMEOUT(f.shadow->rightWindow()->geometry(), expected.right, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(f.shadow->bottomWindow()->geometry(), expected.bottom, 10000);
    const auto allDark = [&] {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return allOf(screen, expected.right, dark) && allOf(screen, expected.bottom, dark);
    };
    QTRY_VERIFY_WITH_TIMEOUT(allDark(), 10000);
}

// A window kept on top over the bottom right of the shadowed window hides
// that part of the shadow as it hides the window: the shadow stands right
// over its window, not over everything; so too when a display change has
// taken the shadow away and given it back.
void TestControlsDropShadow::staysUnderAWindowOverItsOwn()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X11 window manager");
    FramedDialog f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
    QWidget cover;
    QVERIFY(showKeptOnTop(cover, QRect(400, 200, 300, 200), Qt::white));

    const auto seenAsIt = [&] {
        const shadow::Geometry g = shadow::geometry(f.dialog.windowHandle()->frameGeometry(), 7);
        const QRect covered = cover.frameGeometry();
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const auto white = [](QRgb c) { return qGray(c) > 250; };
        for (const QRect &strip : {g.right, g.bottom})
            if (!allOf(screen, QRegion(strip).subtracted(covered), dark)
                || !allOf(screen, QRegion(strip & covered), white))
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(seenAsIt(), 10000);

    displayChanges(false);
    QVERIFY(!f.shadow->rightWindow());
    displayChanges(true);
    QVERIFY(f.shadow->rightWindow());
    QTRY_VERIFY_WITH_TIMEOUT(seenAsIt(), 10000);
}

QTEST_MAIN(TestControlsDropShadow)
#include "test_controls_dropshadow.moc"
