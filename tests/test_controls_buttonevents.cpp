// The two button controls' whole surface beyond what the windows use: the
// key, mouse, size and drag events with their design codes and order,
// the properties by their design names, the pointer settings, new
// controls, the address, the focus rectangle and default mark, the
// highlight, the drawing surface and the tooltip.
#include "controls/skinbutton.h"
#include "controls/skins.h"
#include "controls/xpbutton.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDrag>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <functional>
#include <memory>

using namespace tav::controls;

namespace {

// Builds a mouse event at a point in the button's own pixels, with its screen position from
// mapToGlobal, and delivers it at once with sendEvent. Nothing passes through the window system,
// so no Enter event comes before it: the button sees only what a test sends. `held` is the button
// state after the event, so a release passes Qt::NoButton.
void sendMouse(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, modifiers);
    QApplication::sendEvent(w, &e);
}
// A move has no button of its own (Qt::NoButton) and reports only the buttons held, as a moving
// pointer does in Qt.
void moveTo(QWidget *w, QPointF pos, Qt::MouseButtons held = Qt::NoButton,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held, modifiers);
}
// `autoRepeat` marks the press and release pairs a held key produces, which the space row uses to
// tell a held key from a second tap.
void sendKey(QWidget *w, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString &text,
             bool autoRepeat = false)
{
    QKeyEvent e(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(w, &e);
}

// A picture button in skin mode, or an opaque one in frame mode.
SkinButton *skinned(QWidget *parent)
{
    // Appearance 2 puts the button in skin mode; it is given its up and hover pictures. The resize
    // test expects a skinned button to return to its skin's size, 28 x 25, whatever size it is
    // given.
    auto *b = new SkinButton(parent);
    b->setAppearance(2);
    b->setSkinUp(skins::skin(skins::Kind::Exit));
    b->setSkinOver(skins::skin(skins::Kind::Exit, skins::Look::Over));
    return b;
}
// Left at its default appearance, which a new picture button starts in, and sized 100 x 40 by
// default. The highlight test's corner pixel (99, 39) is the last one of that size.
SkinButton *framed(QWidget *parent, QSize size = {100, 40})
{
    auto *b = new SkinButton(parent);
    b->resize(size);
    return b;
}
// Placed at the window's origin and sized 120 x 40, so points such as x = 300 or x = 500 fall
// outside it.
XpButton *xp(QWidget *parent, int style = XpButton::Raised)
{
    auto *b = new XpButton(parent);
    b->setButtonStyle(style);
    b->setGeometry(0, 0, 120, 40);
    return b;
}

// Every event a button raises, by name with its arguments, in order.
struct EventLog {
    // One string per event, name first and then its arguments; tests compare the whole list, so
    // both order and count matter.
    QStringList entries;
    void connectTo(ButtonControl *b)
    {
        // Each handler is connected with the button as its context, and every entry goes through
        // this one appender into `entries`.
        auto add = [this](const QString &entry) { entries << entry; };
        QObject::connect(b, &ButtonControl::clicked, b, [add] { add(QStringLiteral("Click")); });
        QObject::connect(b, &ButtonControl::KeyDown, b,
                         [add](short k, short s) { add(QStringLiteral("KeyDown %1 %2").arg(k).arg(s)); });
        QObject::connect(b, &ButtonControl::KeyPress, b,
                         [add](short a) { add(QStringLiteral("KeyPress %1").arg(a)); });
        QObject::connect(b, &ButtonControl::KeyUp, b,
                         [add](short k, short s) { add(QStringLiteral("KeyUp %1 %2").arg(k).arg(s)); });
        // Makes a handler for one of the three pointer events. QString::arg on a float prints
        // whole values without a decimal part, so 150 twips appear as "150".
        auto mouse = [add](const char *name) {
            return [add, name](short button, short shift, float x, float y) {
                add(QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(button).arg(shift).arg(x).arg(y));
            };
        };
        QObject::connect(b, &ButtonControl::MouseDown, b, mouse("MouseDown"));
        QObject::connect(b, &ButtonControl::MouseMove, b, mouse("MouseMove"));
        QObject::connect(b, &ButtonControl::MouseUp, b, mouse("MouseUp"));
        // Only the XP button has MouseIn and MouseOut, which carry a shift state; only the picture
        // button has MouseEnter, MouseExit and Resize, which carry none. Connecting after the cast
        // lets one log serve both kinds.
        if (auto *x = qobject_cast<XpButton *>(b)) {
            QObject::connect(x, &XpButton::MouseIn, b, [add](short s) { add(QStringLiteral("MouseIn %1").arg(s)); });
            QObject::connect(x, &XpButton::MouseOut, b, [add](short s) { add(QStringLiteral("MouseOut %1").arg(s)); });
        }
        if (auto *s = qobject_cast<SkinButton *>(b)) {
            QObject::connect(s, &SkinButton::MouseEnter, b, [add] { add(QStringLiteral("MouseEnter")); });
            QObject::connect(s, &SkinButton::MouseExit, b, [add] { add(QStringLiteral("MouseExit")); });
            QObject::connect(s, &SkinButton::Resize, b, [add] { add(QStringLiteral("Resize")); });
        }
    }
};

// Shows the window with its buttons at rest: wherever the pointer stands
// and whichever button the window gave the focus.
bool showQuietly(QWidget &window)
{
    // The window must really be active before a test sends focus or pointer events; callers
    // QVERIFY the result, so a window that never activates fails the test rather than giving
    // misleading pictures.
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    // Showing may hand focus to a button, which would draw its focus rectangle into the resting
    // image the drawing tests compare against.
    if (QWidget *focused = window.focusWidget())
        focused->clearFocus();
    // A Leave to each button returns any that the real pointer happened to be over to its up
    // state.
    for (ButtonControl *b : window.findChildren<ButtonControl *>()) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
    }
    return true;
}

using Make = std::function<ButtonControl *(QWidget *)>;

// What a test does to a button, as a user would.
using Act = std::function<void(ButtonControl *)>;

// Records what the system was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every address handed to the system, in order, so a test can count them and check the first.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the slot name "open" given to setUrlHandler, so the name and
    // the single QUrl argument must stay as they are.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// Registering the two std::function types lets them be QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Act)

class TestControlsButtonEvents : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test; a slot whose name ends in _data supplies the rows
    // for the slot of the same name without it.
    void eventsComeInTheirOrderWithTheirCodes_data();
    void eventsComeInTheirOrderWithTheirCodes();
    void xpPointerComesInWithTheShiftOfItsMove_data();
    void xpPointerComesInWithTheShiftOfItsMove();
    void keysCarryTheirKeyCodes_data();
    void keysCarryTheirKeyCodes();
    void propertiesByTheirDesignNames_data();
    void propertiesByTheirDesignNames();
    void xpFontCopiesTheAttributesNotTheWeight();
    void pointerSettingChoosesThePointer_data();
    void pointerSettingChoosesThePointer();
    void newControlsAreNamedByTheirContainer();
    void addressOpensOnEveryClick_data();
    void addressOpensOnEveryClick();

    // These tests compare grabbed pictures of a shown button, pixel by pixel.
    void focusRectangleWhateverTheFocusReason_data();
    void focusRectangleWhateverTheFocusReason();
    void defaultMarkShowsTheFocusLook();
    void newSizeDrawsUpAndRaisesResize_data();
    void newSizeDrawsUpAndRaisesResize();
    void highlightIsRemovedByASecondCallOrARedraw_data();
    void highlightIsRemovedByASecondCallOrARedraw();
    void drawingOnTheSurfaceLastsUntilTheNextStateChange();
    void toolTipShowsOnThePictureOnly();

    // Drag and drop, both onto the picture button and out of it.
    void dropsReachTheHandlerAndItsEffectGoesBack();
    void dragFromTheButtonAsksForItsData();
};

// ---------------------------------------------------------------------------

void TestControlsButtonEvents::eventsComeInTheirOrderWithTheirCodes_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<Act>("act");
    QTest::addColumn<QStringList>("expected");
    const Make makeXp = [](QWidget *p) { return xp(p); };
    const Make makePicture = [](QWidget *p) { return framed(p); };

    // The move comes first so the pointer enters before the press; both press and release hold
    // Shift, giving shift 1 in MouseDown and MouseUp.
    const Act click = [](ButtonControl *b) {
        moveTo(b, {10, 5});
        sendMouse(b, QEvent::MouseButtonPress, {10, 5}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        sendMouse(b, QEvent::MouseButtonRelease, {10, 5}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    };
    // The XP button clicks before MouseUp, the picture button after it; the
    // picture button's pointer events carry twips (15 a pixel).
    QTest::newRow("xp click") << makeXp << click
                              << QStringList{"MouseIn 0", "MouseMove 0 0 10 5", "MouseDown 1 1 10 5", "Click",
                                             "MouseUp 1 1 10 5"};
    QTest::newRow("picture click") << makePicture << click
                                   << QStringList{"MouseEnter", "MouseMove 0 0 150 75", "MouseDown 1 1 150 75",
                                                  "MouseUp 1 1 150 75", "Click"};

    // No move first, so neither MouseIn nor MouseEnter is expected. Button code 2 and Ctrl's shift
    // 2 are carried; the picture button's 3, 4 pixels become 45, 60 twips. A right button raises
    // no Click on either button.
    const Act rightClick = [](ButtonControl *b) {
        sendMouse(b, QEvent::MouseButtonPress, {3, 4}, Qt::RightButton, Qt::RightButton, Qt::ControlModifier);
        sendMouse(b, QEvent::MouseButtonRelease, {3, 4}, Qt::RightButton, Qt::NoButton, Qt::ControlModifier);
    };
    QTest::newRow("xp right button") << makeXp << rightClick
                                     << QStringList{"MouseDown 2 2 3 4", "MouseUp 2 2 3 4"};
    QTest::newRow("picture right button") << makePicture << rightClick
                                          << QStringList{"MouseDown 2 2 45 60", "MouseUp 2 2 45 60"};

    // Shift 1, Ctrl 2, Alt 4: the pointer comes in with Shift and Alt, and
    // leaves with the shift state of the last press (Ctrl).
    const Act inAndOut = [](ButtonControl *b) {
        // Shift and Alt give MouseIn 5 (1 + 4); the middle button gives code 4 in MouseDown. The
        // last move, to x = 300, is past the 120- or 100-pixel width, so the pointer leaves; the
        // picture button reports 5 pixels as 75 twips.
        moveTo(b, {5, 5}, Qt::NoButton, Qt::ShiftModifier | Qt::AltModifier);
        sendMouse(b, QEvent::MouseButtonPress, {5, 5}, Qt::MiddleButton, Qt::MiddleButton, Qt::ControlModifier);
        moveTo(b, {300, 5}, Qt::MiddleButton);
    };
    QTest::newRow("xp in and out") << makeXp << inAndOut
                                   << QStringList{"MouseIn 5", "MouseMove 0 5 5 5", "MouseDown 4 2 5 5",
                                                  "MouseOut 2", "MouseMove 4 0 300 5"};
    // Outside the picture button no MouseMove is raised.
    QTest::newRow("picture in and out") << makePicture << inAndOut
                                        << QStringList{"MouseEnter", "MouseMove 0 5 75 75", "MouseDown 4 2 75 75",
                                                       "MouseExit"};

    // The middle pair, a release and a press both marked as repeats, is how a held key arrives.
    // The expected rows show the repeated release raises no KeyUp, so KeyUp comes once, at the
    // final release; 32 is the code both KeyDown and KeyPress carry for Space.
    const Act space = [](ButtonControl *b) {
        sendKey(b, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        sendKey(b, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        sendKey(b, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        sendKey(b, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    };
    // Space clicks an XP button (as a left release at 0, 0) and never a
    // picture button; a held key repeats KeyDown and comes up once.
    QTest::newRow("xp space") << makeXp << space
                              << QStringList{"KeyDown 32 0", "KeyPress 32", "KeyDown 32 0", "KeyPress 32", "Click",
                                             "MouseUp 1 0 0 0", "KeyUp 32 0"};
    QTest::newRow("picture space") << makePicture << space
                                   << QStringList{"KeyDown 32 0", "KeyPress 32", "KeyDown 32 0", "KeyPress 32",
                                                  "KeyUp 32 0"};

    // A double click: its second press repeats the first, so it clicks twice.
    const Act doubleClick = [](ButtonControl *b) {
        // Qt delivers a double click as press, release, double-click press, release. Each press
        // raises MouseDown and each release a Click, so two Clicks are expected; no key is held,
        // hence shift 0.
        sendMouse(b, QEvent::MouseButtonPress, {7, 8}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(b, QEvent::MouseButtonRelease, {7, 8}, Qt::LeftButton, Qt::NoButton);
        sendMouse(b, QEvent::MouseButtonDblClick, {7, 8}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(b, QEvent::MouseButtonRelease, {7, 8}, Qt::LeftButton, Qt::NoButton);
    };
    QTest::newRow("xp double click") << makeXp << doubleClick
                                     << QStringList{"MouseDown 1 0 7 8", "Click", "MouseUp 1 0 7 8",
                                                    "MouseDown 1 0 7 8", "Click", "MouseUp 1 0 7 8"};
}

void TestControlsButtonEvents::eventsComeInTheirOrderWithTheirCodes()
{
    QFETCH(Make, make);
    QFETCH(Act, act);
    QFETCH(QStringList, expected);
    // At 400 x 100 the window holds the point x = 300, which lies outside every button.
    QWidget window;
    window.resize(400, 100);
    ButtonControl *b = make(&window);
    QVERIFY(showQuietly(window));
    // The log is connected only after showQuietly, so whatever showing and the Leave events raise
    // is not recorded.
    EventLog log;
    log.connectTo(b);
    act(b);
    QCOMPARE(log.entries, expected);
}

void TestControlsButtonEvents::xpPointerComesInWithTheShiftOfItsMove_data()
{
    // Shift 1, Ctrl 2 and Alt 4 add up, so "all three" gives 7.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("shift");
    QTest::newRow("none") << int(Qt::NoModifier) << 0;
    QTest::newRow("Shift") << int(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl") << int(Qt::ControlModifier) << 2;
    QTest::newRow("Alt") << int(Qt::AltModifier) << 4;
    QTest::newRow("Shift Ctrl") << int(Qt::ShiftModifier | Qt::ControlModifier) << 3;
    QTest::newRow("Shift Alt") << int(Qt::ShiftModifier | Qt::AltModifier) << 5;
    QTest::newRow("Ctrl Alt") << int(Qt::ControlModifier | Qt::AltModifier) << 6;
    QTest::newRow("all three") << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 7;
}

// Moves delivered by the window system, which first gives the button Qt's
// enter event (that carries no shift state), then the move: MouseIn and
// MouseMove both pass the shift state of the move that came in, and a
// further move with other keys raises no second MouseIn.
void TestControlsButtonEvents::xpPointerComesInWithTheShiftOfItsMove()
{
    QFETCH(int, modifiers);
    QFETCH(int, shift);
    QWidget window;
    window.resize(300, 100);
    XpButton *b = xp(&window);
    b->move(50, 30);
    QVERIFY(showQuietly(window));
    QWindow *handle = window.windowHandle();
    // Static so timestamps keep rising across rows; each move gets a later one than any sent
    // before.
    static int timestamp = 0;
    // Sends the move through the window-system entry point and then processes the queue, so the
    // button first gets Qt's own enter event and then the move, as it would from a real pointer.
    auto moveTo = [&](QPoint at, Qt::KeyboardModifiers keys) {
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), Qt::NoButton, Qt::NoButton, QEvent::MouseMove, keys,
                            ++timestamp);
        QCoreApplication::processEvents();
    };
    // Starts the pointer outside the button, which sits at 50, 30 with size 120 x 40, before the
    // log listens.
    moveTo({10, 10}, Qt::NoModifier);
    EventLog log;
    log.connectTo(b);
    // Window point 60, 40 is button point 10, 10. MouseIn and this MouseMove must both carry
    // `shift`.
    moveTo({60, 40}, Qt::KeyboardModifiers(modifiers));
    // One pixel on with Shift flipped: the row's shift with bit 1 toggled, e.g. Ctrl's 2 becomes
    // 3. The expected list holds only one MouseIn, so this second move inside raises none.
    moveTo({61, 40}, Qt::KeyboardModifiers(modifiers) ^ Qt::ShiftModifier);
    // Back out to the window's 10, 10; the expected MouseOut carries 0 here.
    moveTo({10, 10}, Qt::NoModifier);
    const short other = short(shift ^ 1);
    QCOMPARE(log.entries, (QStringList{QStringLiteral("MouseIn %1").arg(shift),
                                       QStringLiteral("MouseMove 0 %1 10 10").arg(shift),
                                       QStringLiteral("MouseMove 0 %1 11 10").arg(other), "MouseOut 0"}));
}

void TestControlsButtonEvents::keysCarryTheirKeyCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shift");
    QTest::newRow("letter with Shift") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 65 << 1;
    QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7" << 55 << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13 << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "\x1b" << 27 << 0;
    QTest::newRow("arrow with Ctrl") << int(Qt::Key_Left) << int(Qt::ControlModifier) << "" << 37 << 2;
    QTest::newRow("function key with Alt") << int(Qt::Key_F5) << int(Qt::AltModifier) << "" << 116 << 4;
    QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << 101 << 0;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << "+" << 107 << 0;
    QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << "," << 188 << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "" << 46 << 0;
}

// The same codes on both buttons: KeyDown and KeyUp carry the key code and
// shift state, KeyPress the character typed, only when there is one.
void TestControlsButtonEvents::keysCarryTheirKeyCodes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(int, shift);
    QWidget window;
    // The window is never shown: key events go straight to each button, so neither needs to be
    // visible or to hold the focus.
    const QList<ButtonControl *> buttons = {xp(&window), framed(&window)};
    for (ButtonControl *b : buttons) {
        EventLog log;
        log.connectTo(b);
        sendKey(b, QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        sendKey(b, QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
        // KeyPress is expected only when the key types a character and then carries that
        // character's code, e.g. "A" gives KeyPress 65.
        QStringList expected{QStringLiteral("KeyDown %1 %2").arg(code).arg(shift)};
        if (!text.isEmpty())
            expected << QStringLiteral("KeyPress %1").arg(text.at(0).unicode());
        expected << QStringLiteral("KeyUp %1 %2").arg(code).arg(shift);
        QCOMPARE(log.entries, expected);
    }
}

void TestControlsButtonEvents::propertiesByTheirDesignNames_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("readBack");
    // Each row writes `value` under a design name and expects `readBack`. Where the two differ the
    // row shows a conversion: the XP version keeps its own value, SoundOver comes back as text,
    // and the XP pointer keeps only its low 16 bits while the picture button keeps the whole
    // number.
    const Make makeXp = [](QWidget *p) { return xp(p); };
    const Make makePicture = [](QWidget *p) { return framed(p); };
    QTest::newRow("xp version is its own") << makeXp << "version" << QVariant("1.0") << QVariant("030102-155");
    QTest::newRow("xp sound over takes any value") << makeXp << "SoundOver" << QVariant(5) << QVariant("5");
    QTest::newRow("xp pointer held as 16 bits") << makeXp << "MousePointer" << QVariant(65536 + 99) << QVariant(99);
    QTest::newRow("xp caption") << makeXp << "Caption" << QVariant("Sa&ve") << QVariant("Sa&ve");
    QTest::newRow("xp style") << makeXp << "ButtonStyle" << QVariant(3) << QVariant(3);
    QTest::newRow("xp bevel") << makeXp << "BEVELDEPTH" << QVariant(12) << QVariant(12);
    QTest::newRow("xp url") << makeXp << "URL" << QVariant("mailto:a@b.c") << QVariant("mailto:a@b.c");
    QTest::newRow("xp colour") << makeXp << "XPColor_Hover" << QVariant(0x80000010u) << QVariant(0x80000010u);
    QTest::newRow("xp enabled") << makeXp << "Enabled" << QVariant(false) << QVariant(false);
    QTest::newRow("picture style") << makePicture << "Style" << QVariant(1) << QVariant(1);
    QTest::newRow("picture drop mode") << makePicture << "OLEDropMode" << QVariant(1) << QVariant(1);
    QTest::newRow("picture tooltip") << makePicture << "ToolTipText" << QVariant("Go") << QVariant("Go");
    QTest::newRow("picture help id") << makePicture << "WhatsThisHelpID" << QVariant(7) << QVariant(7);
    QTest::newRow("picture pointer kept as given") << makePicture << "MousePointer" << QVariant(65536 + 99)
                                                   << QVariant(65536 + 99);
    QTest::newRow("picture transparent colour") << makePicture << "TransparentColor" << QVariant(0xFFFFFFFFu)
                                                << QVariant(0xFFFFFFFFu);
    QTest::newRow("picture skin") << makePicture << "SkinOver"
                                  << QVariant::fromValue(skins::skin(skins::Kind::Exit))
                                  << QVariant::fromValue(skins::skin(skins::Kind::Exit));
}

void TestControlsButtonEvents::propertiesByTheirDesignNames()
{
    QFETCH(Make, make);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QVariant, readBack);
    QWidget window;
    ButtonControl *b = make(&window);
    // QObject::setProperty returns true only for a declared property, so this also checks that
    // each design name exists as one and is not merely a dynamic property.
    QVERIFY(b->setProperty(qPrintable(property), value));
    QCOMPARE(b->property(qPrintable(property)), readBack);
}

void TestControlsButtonEvents::xpFontCopiesTheAttributesNotTheWeight()
{
    QWidget window;
    XpButton *b = xp(&window);
    // DemiBold and underline on a named face; the button is expected to copy family, size and
    // underline but to hold Bold as the weight, and to leave italic off.
    QFont given(QStringLiteral("Liberation Serif"), 14);
    given.setWeight(QFont::DemiBold);
    given.setUnderline(true);
    b->setProperty("Font", given);
    const QFont held = b->property("Font").value<QFont>();
    QCOMPARE(held.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(held.pointSizeF(), 14.0);
    QCOMPARE(held.weight(), QFont::Bold); // bold, not the given weight
    QVERIFY(held.underline());
    QVERIFY(!held.italic());
}

void TestControlsButtonEvents::pointerSettingChoosesThePointer_data()
{
    QTest::addColumn<int>("pointer");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<int>("shape");
    // 99 with an icon gives a picture pointer, 99 without one falls back to the arrow; 65536 + 99
    // acts as 99 on both buttons, even on the picture button, which keeps the full number as its
    // property.
    QTest::newRow("standard") << 0 << true << int(Qt::ArrowCursor);
    QTest::newRow("picture") << 99 << true << int(Qt::BitmapCursor);
    QTest::newRow("picture without one") << 99 << false << int(Qt::ArrowCursor);
    QTest::newRow("cross") << 2 << true << int(Qt::CrossCursor);
    QTest::newRow("hourglass") << 11 << false << int(Qt::WaitCursor);
    QTest::newRow("16-bit picture") << 65536 + 99 << true << int(Qt::BitmapCursor);
}

void TestControlsButtonEvents::pointerSettingChoosesThePointer()
{
    QFETCH(int, pointer);
    QFETCH(bool, icon);
    QFETCH(int, shape);
    QWidget window;
    for (ButtonControl *b : QList<ButtonControl *>{xp(&window), framed(&window)}) {
        // The icon is set before the pointer setting, so the setting finds it there; with a
        // picture pointer the test expects the hot spot at 5, 0.
        if (icon)
            b->setMouseIcon(skins::handCursor());
        b->setMousePointer(pointer);
        QCOMPARE(int(b->cursor().shape()), shape);
        if (shape == Qt::BitmapCursor)
            QCOMPARE(b->cursor().hotSpot(), QPoint(5, 0));
    }
}

void TestControlsButtonEvents::newControlsAreNamedByTheirContainer()
{
    QWidget window;
    // Both are children of the window but declared after it, so they are destroyed first and the
    // window does not delete them a second time. The names count the controls of each kind in
    // their container: XpBs1, XpBs2.
    XpButton first(&window), second(&window);
    QCOMPARE(first.objectName(), QStringLiteral("XpBs1"));
    QCOMPARE(second.objectName(), QStringLiteral("XpBs2"));
    QCOMPARE(second.caption(), QStringLiteral("XpBs2"));
    // A new XP button starts as a menu entry; the xp() helper sets its own style, so only a button
    // made directly shows this.
    QCOMPARE(second.buttonStyle(), int(XpButton::MenuItem));

    // The picture button counts separately from the XP buttons already there, so it is ButtonEx1;
    // its caption repeats its name.
    SkinButton picture(&window);
    QCOMPARE(picture.objectName(), QStringLiteral("ButtonEx1"));
    QCOMPARE(picture.caption(), QStringLiteral("ButtonEx1"));
    QCOMPARE(picture.size(), QSize(80, 24)); // 1200 x 360 twips
    QVERIFY(!picture.isSkinMode());
    QCOMPARE(picture.appearance(), 1);
    QCOMPARE(picture.borderStyle(), 1);
}

void TestControlsButtonEvents::addressOpensOnEveryClick_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<Act>("act");
    QTest::addColumn<int>("opened");
    const Act pointer = [](ButtonControl *b) {
        sendMouse(b, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(b, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    };
    const Act space = [](ButtonControl *b) {
        sendKey(b, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        sendKey(b, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    };
    // Pressed inside, released at x = 500, past the button's 120 pixels: no click, so nothing
    // opens.
    const Act outside = [](ButtonControl *b) {
        sendMouse(b, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(b, QEvent::MouseButtonRelease, {500, 5}, Qt::LeftButton, Qt::NoButton);
    };
    QTest::newRow("mail address") << "mailto:someone@example.com" << pointer << 1;
    // QUrl stores the scheme in lower case, so the capitalised address reaches the mailto handler
    // and still compares equal to QUrl(url).
    QTest::newRow("mail in capitals") << "MAILTO:someone@example.com" << pointer << 1;
    QTest::newRow("web address by Space") << "https://example.com/" << space << 1;
    QTest::newRow("released outside") << "https://example.com/" << outside << 0;
    QTest::newRow("no address") << "" << pointer << 0;
}

void TestControlsButtonEvents::addressOpensOnEveryClick()
{
    QFETCH(QString, url);
    QFETCH(Act, act);
    QFETCH(int, opened);
    UrlRecorder recorder;
    // Both schemes go to the recorder, so no row hands an address to the real desktop.
    for (const char *scheme : {"mailto", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
    QWidget window;
    XpButton *b = xp(&window);
    b->setUrl(url);
    act(b);
    // Removed before the checks: a failed QCOMPARE returns from the function, and would otherwise
    // leave a handler pointing at the destroyed local recorder.
    for (const char *scheme : {"mailto", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    QCOMPARE(recorder.opened.size(), opened);
    if (opened)
        QCOMPARE(recorder.opened.first(), QUrl(url));
}

// ---------------------------------------------------------------------------

namespace {

// Converting to RGB32 lets pictures from separate grabs be compared pixel for pixel in one format.
QImage grabbed(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void focus(QWidget *w, bool in)
{
    // The mouse focus reason: the test requires the rectangle for focus given by the mouse too.
    // The event is sent directly, so the application's focus widget is not changed.
    QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(w, &e);
}

} // namespace

void TestControlsButtonEvents::focusRectangleWhateverTheFocusReason_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<bool>("dotted");
    QTest::newRow("raised") << Make([](QWidget *p) { return xp(p, XpButton::Raised); }) << true;
    QTest::newRow("flat") << Make([](QWidget *p) { return xp(p, XpButton::Flat); }) << true;
    QTest::newRow("menu entry") << Make([](QWidget *p) { return xp(p, XpButton::MenuItem); }) << true;
    QTest::newRow("menu entry without it") << Make([](QWidget *p) {
        XpButton *b = xp(p, XpButton::MenuItem);
        b->setShowFocusRect(false);
        return b;
    }) << false;
    QTest::newRow("XP style never") << Make([](QWidget *p) { return xp(p, XpButton::Xp); }) << false;
    QTest::newRow("picture button, frame mode") << Make([](QWidget *p) { return framed(p); }) << true;
}

// The dotted rectangle four pixels in is drawn for a focus that came by
// the mouse too: every other pixel inverted.
void TestControlsButtonEvents::focusRectangleWhateverTheFocusReason()
{
    QFETCH(Make, make);
    QFETCH(bool, dotted);
    QWidget window;
    ButtonControl *b = make(&window);
    // Captions are cleared so no text lies under the sampled pixels.
    if (auto *x = qobject_cast<XpButton *>(b))
        x->setCaption(QString());
    if (auto *s = qobject_cast<SkinButton *>(b))
        s->setCaption(QString());
    QVERIFY(showQuietly(window));
    const QImage rest = grabbed(b);
    focus(b, true);
    const QImage focused = grabbed(b);
    // (4, 4) is a dot of the rectangle and (5, 4) the gap after it; the opposite corner is width −
    // 5, height − 5, e.g. 115, 35 on a 120 x 40 XP button. Only the low 24 bits are compared, as a
    // grab holds a full alpha.
    const QPoint on(4, 4), between(5, 4), bottomRight(b->width() - 5, b->height() - 5);
    if (dotted) {
        QCOMPARE(focused.pixel(on) & 0xFFFFFF, ~rest.pixel(on) & 0xFFFFFF);
        QCOMPARE(focused.pixel(between), rest.pixel(between));
        QCOMPARE(focused.pixel(bottomRight) & 0xFFFFFF, ~rest.pixel(bottomRight) & 0xFFFFFF);
    } else {
        QCOMPARE(focused.pixel(on), rest.pixel(on));
        QCOMPARE(focused.pixel(bottomRight), rest.pixel(bottomRight));
    }
    // Losing the focus must give back exactly the resting picture.
    focus(b, false);
    QCOMPARE(grabbed(b), rest);
}

// The window's default mark gives the focus look (default frame and focus
// rectangle) without the focus, and taking it away removes it.
void TestControlsButtonEvents::defaultMarkShowsTheFocusLook()
{
    QWidget window;
    SkinButton *b = framed(&window);
    b->setCaption(QStringLiteral("OK"));
    QVERIFY(showQuietly(window));
    const QImage rest = grabbed(b);
    focus(b, true);
    // The focused picture is kept, the focus is taken away, and then the default mark alone must
    // reproduce that picture.
    const QImage focused = grabbed(b);
    focus(b, false);
    QVERIFY(focused != rest);
    b->setDefault(true);
    QCOMPARE(grabbed(b), focused);
    b->setDefault(false);
    QCOMPARE(grabbed(b), rest);
}

void TestControlsButtonEvents::newSizeDrawsUpAndRaisesResize_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QSize>("size");
    // A skinned button takes its skin's size back; the size change that
    // brings back runs the same rule inside the first.
    QTest::newRow("skin mode") << Make([](QWidget *p) { return skinned(p); }) << QSize(28, 25);
    QTest::newRow("frame mode") << Make([](QWidget *p) { return framed(p); }) << QSize(60, 50);
}

void TestControlsButtonEvents::newSizeDrawsUpAndRaisesResize()
{
    QFETCH(Make, make);
    QFETCH(QSize, size);
    QWidget window;
    window.resize(200, 100);
    auto *b = static_cast<SkinButton *>(make(&window));
    QVERIFY(showQuietly(window));
    // Two moves inside put the button in its Over state, which the next line checks before the
    // resize.
    moveTo(b, {3, 3});
    moveTo(b, {4, 3});
    QCOMPARE(b->currentState(), int(SkinButton::Over));
    QSignalSpy resizes(b, &SkinButton::Resize);
    b->resize(60, 50);
    QCOMPARE(b->size(), size);
    QCOMPARE(b->currentState(), int(SkinButton::Up));
    // At least once: in skin mode the size change back to the skin can raise Resize again.
    QVERIFY(resizes.count() >= 1);
}

void TestControlsButtonEvents::highlightIsRemovedByASecondCallOrARedraw_data()
{
    QTest::addColumn<Act>("remove");
    // Called by name, so DrawHighlight and ClearHighlight must be invokable through the
    // meta-object; a second DrawHighlight removes the first.
    QTest::newRow("drawn again") << Act([](ButtonControl *b) { QMetaObject::invokeMethod(b, "DrawHighlight"); });
    QTest::newRow("cleared") << Act([](ButtonControl *b) { QMetaObject::invokeMethod(b, "ClearHighlight"); });
    QTest::newRow("state change") << Act([](ButtonControl *b) {
        moveTo(b, {3, 3});
        moveTo(b, {4, 3});
        // In, on, then out to x = 500, past the button's 100 pixels: two state changes, each
        // redrawing the surface.
        moveTo(b, {500, 3});
    });
}

void TestControlsButtonEvents::highlightIsRemovedByASecondCallOrARedraw()
{
    QFETCH(Act, remove);
    QWidget window;
    window.resize(300, 100);
    SkinButton *b = framed(&window);
    QVERIFY(showQuietly(window));
    const QImage rest = grabbed(b);
    b->DrawHighlight();
    const QImage highlighted = grabbed(b);
    // Dotted, round the whole surface.
    QCOMPARE(highlighted.pixel(0, 0) & 0xFFFFFF, ~rest.pixel(0, 0) & 0xFFFFFF);
    QCOMPARE(highlighted.pixel(1, 0), rest.pixel(1, 0));
    QCOMPARE(highlighted.pixel(99, 39) & 0xFFFFFF, ~rest.pixel(99, 39) & 0xFFFFFF);
    QCOMPARE(highlighted.pixel(50, 20), rest.pixel(50, 20));
    remove(b);
    QCOMPARE(grabbed(b), rest);
}

void TestControlsButtonEvents::drawingOnTheSurfaceLastsUntilTheNextStateChange()
{
    QWidget window;
    window.resize(300, 100);
    SkinButton *b = framed(&window);
    QVERIFY(showQuietly(window));
    const QImage rest = grabbed(b);
    {
        // Paints on the button's own surface; the painter closes at the end of the block, before
        // Refresh shows what it drew.
        QPainter p(b->hdc());
        p.fillRect(40, 15, 10, 10, Qt::red);
    }
    b->Refresh();
    QCOMPARE(QColor(grabbed(b).pixel(45, 20)), QColor(Qt::red));
    // A change of back colour redraws the surface and drops the red square; set back to
    // SysButtonFace, the grab must equal the resting picture.
    b->setBackColor(0x00FFFF); // a state change redraws the surface
    b->setBackColor(SysButtonFace);
    QCOMPARE(grabbed(b), rest);
}

void TestControlsButtonEvents::toolTipShowsOnThePictureOnly()
{
    QWidget window;
    window.resize(300, 100);
    SkinButton *b = framed(&window, {120, 40});
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::darkGreen);
    b->setPicture(Picture(icon));
    b->setToolTipText(QStringLiteral("Go on"));
    QVERIFY(showQuietly(window));
    const QRect picture = b->pictureRect();
    // The 16 x 16 picture on the 120 x 40 button is expected at 6, 12; 12 is (40 − 16) / 2.
    QCOMPARE(picture, QRect(6, 12, 16, 16));
    auto ask = [b](QPoint pos) {
        QHelpEvent e(QEvent::ToolTip, pos, b->mapToGlobal(pos));
        QApplication::sendEvent(b, &e);
    };
    ask(picture.center());
    // QTRY_VERIFY keeps checking for a while, as a tooltip can appear only after the event loop
    // runs.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Go on"));
    // Point 100, 20 lies inside the button but off the picture, so the tooltip must go.
    ask({100, 20});
    QTRY_VERIFY(!QToolTip::isVisible());
    // The text is not held in the widget's own tooltip property, so Qt's usual tooltip handling
    // cannot show it over the whole button.
    QVERIFY(b->toolTip().isEmpty());
}

// ---------------------------------------------------------------------------

void TestControlsButtonEvents::dropsReachTheHandlerAndItsEffectGoesBack()
{
    QWidget window;
    window.resize(300, 100);
    SkinButton *b = framed(&window);
    QVERIFY(showQuietly(window));
    QVERIFY(!b->acceptDrops()); // takes no drops until asked to
    // Drop mode 1 turns on acceptDrops.
    b->setOleDropMode(1);
    QVERIFY(b->acceptDrops());

    QStringList seen;
    int answer = Qt::CopyAction;
    // The handler gets the effect by reference and writes `answer` back into it; the button
    // accepts the move only when an effect is left. In the expected lines, effect 3 is the Copy
    // and Move offered, button 1 the left button, and the last number the drag state.
    connect(b, &SkinButton::OLEDragOver, b,
            [&](const QMimeData *data, int &effect, short button, short shift, float x, float y, short state) {
                seen << QStringLiteral("over %1 %2 %3 %4 %5 %6 %7")
                            .arg(data ? data->text() : QStringLiteral("-"))
                            .arg(effect).arg(button).arg(shift).arg(x).arg(y).arg(state);
                // Whatever the handler leaves here decides the event: Copy accepts, 0 refuses.
                effect = answer;
            });
    // The drop handler sees the offered effect and answers Move, which becomes the drop event's
    // action.
    connect(b, &SkinButton::OLEDragDrop, b,
            [&](const QMimeData *data, int &effect, short, short, float x, float y) {
                seen << QStringLiteral("drop %1 %2 %3 %4").arg(data->text()).arg(effect).arg(x).arg(y);
                effect = Qt::MoveAction;
            });
    QMimeData data;
    data.setText(QStringLiteral("hello"));
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;

    // The enter event is reported as an over with state 0 and Shift's 1; the positions stay in
    // pixels, 10 and 12, not twips.
    QDragEnterEvent enter(QPoint(10, 12), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(b, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QCOMPARE(b->currentState(), int(SkinButton::Over));

    // With 0 answered the move event is left unaccepted, so nothing may be dropped at 20, 12.
    answer = 0; // the handler refuses: no drop here
    QDragMoveEvent refused(QPoint(20, 12), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &refused);
    QVERIFY(!refused.isAccepted());

    answer = Qt::CopyAction;
    QDragMoveEvent taken(QPoint(25, 12), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &taken);
    QVERIFY(taken.isAccepted());

    QDropEvent drop(QPointF(30, 14), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::MoveAction);

    // A drag that passes over and leaves: the button is drawn up again.
    QDragEnterEvent again(QPoint(5, 6), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &again);
    // The leave is reported as one more over, with effect 0, state 1 and the last entered position
    // 5, 6, and the button returns to its up state.
    QDragLeaveEvent leave;
    QApplication::sendEvent(b, &leave);
    QCOMPARE(b->currentState(), int(SkinButton::Up));

    QCOMPARE(seen, (QStringList{"over hello 3 1 1 10 12 0", "over hello 3 1 0 20 12 2",
                                "over hello 3 1 0 25 12 2", "drop hello 3 30 14", "over hello 3 1 0 5 6 0",
                                "over hello 0 1 0 5 6 1"}));
}

// The start of the drag names a format without its data; the data is asked
// for when it is first wanted. A start that allows no effect cancels the
// drag.
void TestControlsButtonEvents::dragFromTheButtonAsksForItsData()
{
    QWidget window;
    SkinButton *b = framed(&window);
    QVERIFY(showQuietly(window));
    int allow = 0;
    // A QPointer goes null when the mime data object is deleted, which is how the test sees the
    // cancelled drag's data discarded.
    QPointer<QMimeData> started;
    // The start is offered Copy and Move; the handler names text/plain with no data yet and limits
    // the effect to `allow`.
    connect(b, &SkinButton::OLEStartDrag, b, [&](QMimeData *data, int &allowed) {
        QCOMPARE(allowed, int(Qt::CopyAction | Qt::MoveAction));
        started = data;
        data->setData(QStringLiteral("text/plain"), QByteArray());
        allowed = allow;
    });
    QList<short> asked;
    // Fills in the text only when the data is first wanted; the expected list shows one request,
    // with format 1.
    connect(b, &SkinButton::OLESetData, b, [&](QMimeData *data, short format) {
        asked << format;
        data->setText(QStringLiteral("from the button"));
    });
    int completions = 0;
    QString delivered;
    // Reads the text at completion, so `delivered` proves the data was filled in before the drag
    // ended.
    connect(b, &SkinButton::OLECompleteDrag, b, [&](int &) {
        ++completions;
        delivered = started ? started->text() : QString();
    });

    // With `allow` at 0 the start allows no effect: the drag is cancelled before completing, and
    // its data is deleted.
    b->OLEDrag();
    QCOMPARE(completions, 0); // cancelled by its start
    QVERIFY(!started);        // and its data discarded

    allow = Qt::CopyAction;
    // QDrag::exec blocks where the platform runs a real drag loop; cancelling after two seconds
    // lets it return.
    QTimer::singleShot(2000, [] { QDrag::cancel(); }); // never hangs on a platform that runs the drag
    b->OLEDrag();
    QCOMPARE(completions, 1);
    QCOMPARE(delivered, QStringLiteral("from the button"));
    QCOMPARE(asked, QList<short>{1});
}

// QTEST_MAIN makes a full QApplication, which the widgets, grabs and tooltips need.
QTEST_MAIN(TestControlsButtonEvents)
#include "test_controls_buttonevents.moc"
