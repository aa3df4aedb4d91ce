// The XP-style button and the skinnable picture button: access keys,
// colour arithmetic, shape, the press/release/leave rules, skin choice,
// stored settings and the click sound; and the buttons as the windows
// hold them.
#include "app/questiondialogs.h"
#include "app/systemmessagedialog.h"
#include "controls/clicksound.h"
#include "controls/colors.h"
#include "controls/instances.h"
#include "controls/skinbutton.h"
#include "controls/skins.h"
#include "controls/xpbutton.h"
#include "mainwindow/consistencywindow.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tav::controls;
namespace inst = tav::controls::instances;

using MakeButton = std::function<ButtonControl *(QWidget *)>;
Q_DECLARE_METATYPE(MakeButton)

namespace {

// Builds a mouse event at a widget-local position, with the global position mapped from it, and
// delivers it at once through sendEvent. The window system is bypassed, so the widget need not be
// shown. `button` is the button that changed, and `held` is the set of buttons down after the
// event.
void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton,
          Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// A move changes no button. Pass Qt::LeftButton as `held` to act as a drag with the left button
// down.
void moveTo(QWidget *w, QPoint pos, Qt::MouseButtons held = Qt::NoButton)
{
    send(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}
// After a press that same button is down, so it is also given as the held set.
void pressAt(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonPress, pos, button, button);
}
// After the release no button is down any more, so the held set is empty.
void releaseAt(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}
// Sends a space key with text " ". The autoRepeat flag marks the event as one of the repeats a
// keyboard sends while the key is held.
void key(QWidget *w, QEvent::Type type, bool autoRepeat = false)
{
    QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
    QApplication::sendEvent(w, &e);
}

// Application-wide, notes when each tick of a timer of the given name
// comes, in milliseconds from the start, and ends an event loop once some
// run of `count` ticks in a row came within `ms`.
class TimerTicks : public QObject {
public:
    // The clock starts here, so every recorded tick time counts from the construction of this
    // object.
    TimerTicks(const QString &timerName, qsizetype count, double ms) : m_name(timerName), m_count(count), m_ms(ms)
    {
        m_clock.start();
    }
    // Arrival times, in fractional milliseconds, of every timer tick that matches the name, in the
    // order they came.
    QList<double> at;
    // Set once a fast enough run has been seen; it is never cleared.
    bool found = false;

    // Runs the events, as the application does, until the run is found or
    // the deadline passes. (QTRY_* would sleep 10 ms between its looks.)
    bool waitForRun(int deadlineMs)
    {
        // The local loop is reachable through m_loop only while this call lasts, so that
        // eventFilter can quit it early.
        QEventLoop loop;
        m_loop = &loop;
        // The deadline bounds the wait. The loop is the context object, so the quit can never
        // reach the loop after it is gone.
        QTimer::singleShot(deadlineMs, &loop, &QEventLoop::quit);
        // If the run was already seen before the wait, the loop is not run; otherwise it would sit
        // until the deadline.
        if (!found)
            loop.exec();
        // Cleared so that later ticks, which keep coming through the filter, never touch a loop
        // that no longer exists.
        m_loop = nullptr;
        return found;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Only timer events on QTimer objects with the given object name are counted. Every other
        // event passes through untouched.
        if (e->type() != QEvent::Timer || !qobject_cast<QTimer *>(watched) || watched->objectName() != m_name)
            return false;
        // Nanoseconds are converted to fractional milliseconds, because ticks 1 ms apart need
        // resolution finer than whole milliseconds.
        at << m_clock.nsecsElapsed() / 1e6;
        // at[size - count] is the first of the last `count` ticks, so the span covers count - 1
        // intervals. Example with count 10 and ms 20: ticks at 0, 1, ..., 9 ms give 9 - 0 = 9 <
        // 20, and the run is found.
        if (at.size() >= m_count && at.last() - at[at.size() - m_count] < m_ms) {
            found = true;
            if (m_loop)
                m_loop->quit();
        }
        // Always false: the filter only watches, and the timer still gets its event.
        return false;
    }

private:
    QString m_name;
    qsizetype m_count;
    double m_ms;
    QElapsedTimer m_clock;
    QEventLoop *m_loop = nullptr;
};

// A minimal wave file: 10 ms of silence, 44.1 kHz, 16 bit, mono.
void writeWave(const QString &path)
{
    // If the open fails, QVERIFY records the failure and returns from this helper only; the
    // calling test carries on.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 441 samples at 44100 Hz last 10 ms, and each mono 16-bit sample takes 2 bytes, so the data
    // is 882 bytes.
    const quint32 bytes = 441 * 2;
    // Writes the value's four bytes as they lie in memory. WAV header fields are little-endian.
    auto u32 = [&](quint32 v) { f.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](quint16 v) { f.write(reinterpret_cast<const char *>(&v), 2); };
    f.write("RIFF");
    // The RIFF size counts everything after this field: 36 header bytes plus the data, 36 + 882 =
    // 918.
    u32(36 + bytes);
    f.write("WAVEfmt ");
    // A PCM format chunk is 16 bytes long.
    u32(16);
    // Format tag 1 means plain PCM.
    u16(1);
    // One channel, which makes the file mono.
    u16(1);
    u32(44100);
    // Byte rate is the sample rate times the block size: 44100 × 2 = 88200.
    u32(44100 * 2);
    // Block align is 2: one channel of 2-byte samples.
    u16(2);
    u16(16);
    f.write("data");
    u32(bytes);
    // Zero bytes are silence for signed 16-bit samples.
    f.write(QByteArray(int(bytes), char(0)));
}

} // namespace

class TestControlsButtons : public QObject {
    Q_OBJECT
private slots:
    void xpAccessKeyFromCaption_data();
    void xpAccessKeyFromCaption();
    void pictureButtonAccessKeyKeepsThePreviousOne_data();
    void pictureButtonAccessKeyKeepsThePreviousOne();
    void shiftColorMovesBlueInProportion_data();
    void shiftColorMovesBlueInProportion();

    void xpStyleHasThreeCornerPixelsOff();
    void tooSmallButtonGrowsToTenPixels();
    void releaseInsideClicksOnceWithTheSound();
    void releaseOutsideNeitherClicksNorLooksPressed();
    void spaceClicksOnceWhateverTheRepeat();
    void rightButtonNeitherPressesNorClicks();
    void disabledButtonNeverClicks();
    void xpButtonDisabledUnderThePointerComesBackPlain_data();
    void xpButtonDisabledUnderThePointerComesBackPlain();
    void doubleClickClicksTwice();
    void missingSoundFileIsSilent();
    void shippedClickIsAShortWave();
    void menuEntryKeepsOnlyItsStoredValues();

    void skinFollowsTheState();
    void arrowShowsItsOneSkinInEveryState();
    void disabledShowsTheDisabledSkin();
    void controlTakesItsSkinsSize_data();
    void controlTakesItsSkinsSize();
    void seeThroughPixelsAreNotClickable();
    void headerButtonTakesClicksOnEveryPixel_data();
    void headerButtonTakesClicksOnEveryPixel();
    void overLookLastsUntilThePointerLeavesTheRectangle_data();
    void overLookLastsUntilThePointerLeavesTheRectangle();
    void leavePollRunsEveryMillisecond();
    void heldAndDraggedOutShowsUpUntilBackInside();
    void toggleStaysDownAfterRelease();
    void skinsAreDrawnOnlyWhenShown();

    void disabledButtonsStayStillUnderThePointer_data();
    void disabledButtonsStayStillUnderThePointer();
    void instancesShowTheirStoredPointer_data();
    void instancesShowTheirStoredPointer();
    void windowsButtonsTakeFocusAndShowNoTooltip();
    void tabReachesTheMenuAndSpaceClicksIt();

    void focusSkinShowsOnlyInTheUpState();
    void heldButtonLooksUpWhileThePointerIsAway_data();
    void heldButtonLooksUpWhileThePointerIsAway();
    void oldAccessKeyIsReleased_data();
    void oldAccessKeyIsReleased();
    void propertyBagKeepsOneValueAName_data();
    void propertyBagKeepsOneValueAName();
};

// A doubled ampersand stands for a literal "&" and gives no key. In "&&&Go" the pair is literal
// and the single ampersand marks G, which comes out lowered as "g". A lone or trailing ampersand
// marks nothing.
void TestControlsButtons::xpAccessKeyFromCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::newRow("doubled ampersand only") << "Save && Exit" << "";
    QTest::newRow("single ampersand") << "Sa&ve" << "v";
    QTest::newRow("doubled then single") << "&&&Go" << "g";
    QTest::newRow("trailing ampersand") << "A&" << "";
    QTest::newRow("too short") << "&" << "";
    QTest::newRow("upper case is lowered") << "&Print" << "p";
    QTest::newRow("none") << "Work Values" << "";
}

// Checks both the static parser and the key a button keeps after setCaption, so the two must
// agree.
void TestControlsButtons::xpAccessKeyFromCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);
    QCOMPARE(XpButton::accessKeyOf(caption), key);
    XpButton button;
    button.setCaption(caption);
    QCOMPARE(button.accessKey(), key);
}

// For the picture button, a caption with no single ampersand keeps the previous key, and a
// trailing one empties it. The key keeps its case ("&&&Go" gives "G"). For "a&&b&c" the pair is
// skipped and c is taken.
void TestControlsButtons::pictureButtonAccessKeyKeepsThePreviousOne_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("key");
    QTest::newRow("doubled then single, as written") << "&&&Go" << "" << "G";
    QTest::newRow("trailing ampersand empties it") << "A&" << "z" << "";
    QTest::newRow("no ampersand keeps it") << "Close" << "z" << "z";
    QTest::newRow("only doubled keeps it") << "Save && Exit" << "q" << "q";
    QTest::newRow("second single after a doubled one") << "a&&b&c" << "" << "c";
}

void TestControlsButtons::pictureButtonAccessKeyKeepsThePreviousOne()
{
    QFETCH(QString, caption);
    QFETCH(QString, previous);
    QFETCH(QString, key);
    // The previous key goes in as an argument: the static form cannot read it from a button.
    QCOMPARE(SkinButton::accessKeyOf(caption, previous), key);
}

// In the "darker" row, 100,100,100 shifted by -24 gives 76,76,88. The first two parts move the
// full step, while the third, the blue by the row names, moves only 12. In the "limited at 0" row,
// 5,5,5 shifted by -48 gives 0,0,4: two parts are clamped and the blue drops by one.
void TestControlsButtons::shiftColorMovesBlueInProportion_data()
{
    QTest::addColumn<Bgr>("colour");
    QTest::addColumn<int>("step");
    QTest::addColumn<Bgr>("expected");
    QTest::newRow("lighter") << bgr(100, 100, 192) << 48 << bgr(148, 148, 240);
    QTest::newRow("darker, blue toward zero") << bgr(100, 100, 100) << -24 << bgr(76, 76, 88);
    QTest::newRow("limited at 255") << bgr(250, 10, 255) << 10 << bgr(255, 20, 255);
    QTest::newRow("limited at 0") << bgr(5, 5, 5) << -48 << bgr(0, 0, 4);
    QTest::newRow("no blue stays no blue") << bgr(10, 20, 0) << 90 << bgr(100, 110, 0);
    QTest::newRow("step 0") << Bgr(0x00E6AA8C) << 0 << Bgr(0x00E6AA8C);
}

void TestControlsButtons::shiftColorMovesBlueInProportion()
{
    QFETCH(Bgr, colour);
    QFETCH(int, step);
    QFETCH(Bgr, expected);
    QCOMPARE(shiftColor(colour, step), expected);
}

// The mask is checked after show and resize, so it reflects the 40×20 size. At each corner three
// pixels are off: the corner and its two neighbours, such as (0,0), (1,0) and (0,1). The diagonal
// pixel (1,1) stays on.
void TestControlsButtons::xpStyleHasThreeCornerPixelsOff()
{
    QWidget window;
    XpButton button(&window);
    button.setButtonStyle(XpButton::Xp);
    window.show();
    button.resize(40, 20);
    const QRegion mask = button.mask();
    const QPoint off[] = {{0, 0},   {1, 0},   {0, 1},   {38, 0},  {39, 0},  {39, 1},
                          {0, 19},  {1, 19},  {0, 18},  {38, 19}, {39, 19}, {39, 18}};
    for (const QPoint &p : off)
        QVERIFY2(!mask.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    const QPoint on[] = {{2, 0}, {1, 1}, {0, 2}, {37, 0}, {38, 1}, {39, 2}, {1, 18}, {2, 19}, {38, 18}, {20, 10}};
    for (const QPoint &p : on)
        QVERIFY2(mask.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // Only corner pixels are cut, so the mask still spans the whole button.
    QCOMPARE(mask.boundingRect(), QRect(0, 0, 40, 20));

    // Switching to the Flat style removes the shape altogether; an empty region here means the
    // widget has no mask.
    button.setButtonStyle(XpButton::Flat);
    QVERIFY(button.mask().isEmpty());
}

// The width is raised to the ten-pixel minimum, and the height of 40, already large enough, is
// left as it is.
void TestControlsButtons::tooSmallButtonGrowsToTenPixels()
{
    QWidget window;
    XpButton button(&window);
    window.show();
    button.resize(5, 40);
    QCOMPARE(button.size(), QSize(10, 40));
}

void TestControlsButtons::releaseInsideClicksOnceWithTheSound()
{
    // Kept until the end: the sound is loaded and played after the click.
    static QTemporaryDir dir;
    const QString wave = dir.filePath(QStringLiteral("click.wav"));
    writeWave(wave);
    XpButton button;
    button.setSoundClick(wave);
    button.resize(100, 30);
    QSignalSpy clicks(&button, &XpButton::clicked);
    // playCount is a running counter shared by every test, so only the rise from this value is
    // checked.
    const int played = ClickSound::playCount();
    // The pointer first moves onto the button so that it is hovered before the press, as with a
    // real mouse.
    moveTo(&button, {10, 10});
    QVERIFY(button.isHovered());
    pressAt(&button, {10, 10});
    QVERIFY(button.looksPressed());
    releaseAt(&button, {10, 10});
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(ClickSound::playCount(), played + 1);
    QVERIFY(!button.isPressed());
    QTest::qWait(100); // without an audio device: silence, and nothing else
}

// While held, a drag out raises MouseOut once. The button stays pressed but is drawn as not
// pressed. Coming back inside shows the pressed look again. Releasing outside gives no click and
// ends the press.
void TestControlsButtons::releaseOutsideNeitherClicksNorLooksPressed()
{
    XpButton button;
    button.resize(100, 30);
    QSignalSpy clicks(&button, &XpButton::clicked);
    QSignalSpy outs(&button, &XpButton::MouseOut);
    moveTo(&button, {10, 10});
    pressAt(&button, {10, 10});
    moveTo(&button, {150, 10}, Qt::LeftButton);
    QCOMPARE(outs.count(), 1);
    QVERIFY(button.isPressed());
    QVERIFY(!button.looksPressed());
    moveTo(&button, {20, 10}, Qt::LeftButton); // back inside: pressed again
    QVERIFY(button.looksPressed());
    moveTo(&button, {150, 10}, Qt::LeftButton);
    releaseAt(&button, {150, 10});
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!button.isPressed());
}

// Only the press and the final non-repeated release count. The repeated release/press pairs in
// between, marked autoRepeat, neither click nor end the press. After the real release there is
// exactly one click, and the button is neither pressed nor hovered.
void TestControlsButtons::spaceClicksOnceWhateverTheRepeat()
{
    XpButton button;
    QSignalSpy clicks(&button, &XpButton::clicked);
    key(&button, QEvent::KeyPress);
    QVERIFY(button.looksPressed());
    key(&button, QEvent::KeyRelease, true);
    key(&button, QEvent::KeyPress, true);
    key(&button, QEvent::KeyRelease, true);
    key(&button, QEvent::KeyPress, true);
    QCOMPARE(clicks.count(), 0);
    key(&button, QEvent::KeyRelease);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!button.isPressed());
    QVERIFY(!button.isHovered());
}

// A right-button press gives neither the pressed look nor a click on release.
void TestControlsButtons::rightButtonNeitherPressesNorClicks()
{
    XpButton button;
    button.resize(100, 30);
    QSignalSpy clicks(&button, &XpButton::clicked);
    moveTo(&button, {10, 10});
    pressAt(&button, {10, 10}, Qt::RightButton);
    QVERIFY(!button.looksPressed());
    releaseAt(&button, {10, 10}, Qt::RightButton);
    QCOMPARE(clicks.count(), 0);
}

// Menu entry 7 is created disabled. Both a mouse click and the space key are ignored until the
// entry is enabled; after that, one mouse click gets through.
void TestControlsButtons::disabledButtonNeverClicks()
{
    QWidget window;
    window.resize(200, 100);
    XpButton *button = inst::menuEntry(&window, 7, QStringLiteral("Scores"));
    button->setGeometry(10, 10, 100, 30);
    QVERIFY(!button->isEnabled());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &XpButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!button->looksPressed());
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicks.count(), 1);
}

void TestControlsButtons::xpButtonDisabledUnderThePointerComesBackPlain_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::newRow("pointer over it") << false;
    QTest::newRow("pressed") << true;
}

// Disabled while the pointer is over it (or while it is held down), then
// enabled again: the button shows its plain face, and neither that nor the
// pointer going away afterwards raises MouseOut.
void TestControlsButtons::xpButtonDisabledUnderThePointerComesBackPlain()
{
    QFETCH(bool, pressed);
    QWidget window;
    window.resize(300, 100);
    // Focus is turned off so that no focus drawing makes the grabbed images differ.
    XpButton *b = inst::commandButton(&window, inst::Command::cmdREP, QStringLiteral("Go"));
    b->setGeometry(20, 20, 120, 40);
    b->setFocusPolicy(Qt::NoFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The point away, (250,80), lies outside the button's 20..140 by 20..60 rectangle; the point
    // on is the button's centre.
    const QPoint away(250, 80), on = b->geometry().center();
    QTest::mouseMove(&window, away);
    // The resting face, grabbed with the pointer off the button, is the reference every later grab
    // is compared with.
    const QImage plain = b->grab().toImage();
    QTest::mouseMove(&window, on);
    QVERIFY(b->isHovered());
    if (pressed) {
        // The press goes through the window handle, as the window system would deliver it, not
        // straight to the button.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, on);
        QVERIFY(b->looksPressed());
    }
    // Hovered, or held, the button must look different from rest, or the later comparisons would
    // prove nothing.
    QVERIFY(b->grab().toImage() != plain);
    QSignalSpy outs(b, &XpButton::MouseOut);
    // Posted events run between disabling and enabling, so the button handles each change fully
    // before the next.
    b->setEnabled(false);
    QCoreApplication::processEvents();
    b->setEnabled(true);
    QCoreApplication::processEvents();
    QVERIFY(!b->isHovered());
    QVERIFY(!b->looksPressed());
    QCOMPARE(b->grab().toImage(), plain);
    if (pressed)
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, away);
    // One more pixel away, so that a move event really arrives after the release.
    QTest::mouseMove(&window, away + QPoint(1, 0));
    QCOMPARE(outs.count(), 0);
    QCOMPARE(b->grab().toImage(), plain);
}

// Qt sends press, release, double-click, release for a double click. The double-click event is
// handled as a second press, so the button looks pressed and the final release gives the second
// click.
void TestControlsButtons::doubleClickClicksTwice()
{
    XpButton button;
    button.resize(100, 30);
    QSignalSpy clicks(&button, &XpButton::clicked);
    pressAt(&button, {10, 10});
    releaseAt(&button, {10, 10});
    send(&button, QEvent::MouseButtonDblClick, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(button.looksPressed());
    releaseAt(&button, {10, 10});
    QCOMPARE(clicks.count(), 2);
}

void TestControlsButtons::missingSoundFileIsSilent()
{
    // A path that does not exist resolves to an empty string.
    QVERIFY(ClickSound::resolve(QStringLiteral(".\\resources\\no-such-sound.wav")).isEmpty());
    const int played = ClickSound::playCount();
    XpButton button;
    button.setSoundClick(QStringLiteral(".\\resources\\no-such-sound.wav"));
    button.resize(100, 30);
    QSignalSpy clicks(&button, &XpButton::clicked);
    pressAt(&button, {10, 10});
    releaseAt(&button, {10, 10});
    // Without a sound the click is still emitted; only the play count stays where it was.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(ClickSound::playCount(), played);
}

// The click that ships with the program: a short 16-bit PCM wave that any
// sound service plays.
void TestControlsButtons::shippedClickIsAShortWave()
{
    // The file is found through the TAVRIN_TEST_DATA environment variable. resolve must return an
    // existing path unchanged.
    const QString path = qEnvironmentVariable("TAVRIN_TEST_DATA") + QStringLiteral("/../resources/click.wav");
    QCOMPARE(ClickSound::resolve(path), path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // 44 bytes is the length of a canonical WAV header, so the file must hold some data past it.
    QVERIFY(bytes.size() > 44);
    QCOMPARE(bytes.mid(0, 4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    // Reads little-endian fields byte by byte, whatever the host's byte order.
    auto u16 = [&](int at) { return quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8)); };
    auto u32 = [&](int at) { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); };
    // The fixed offsets assume the canonical layout, with the data chunk right after the 16-byte
    // format chunk: 20 is the format tag, 24 the rate, 32 the block align, 34 the bits, 40 the
    // data size.
    QCOMPARE(u16(20), quint16(1));  // PCM
    QCOMPARE(u16(34), quint16(16)); // bits per sample
    const quint32 rate = u32(24);
    const quint32 blockAlign = u16(32);
    // Seconds are the data bytes divided by the bytes per second. For the file writeWave makes,
    // that is 882 / (44100 × 2) = 0.01 s.
    const double seconds = double(u32(40)) / (rate * blockAlign);
    QVERIFY2(seconds > 0.005 && seconds < 0.1, qPrintable(QString::number(seconds)));
}

// Menu entry 9 comes out as a disabled MenuItem-style button without a focus rectangle.
void TestControlsButtons::menuEntryKeepsOnlyItsStoredValues()
{
    QWidget window;
    XpButton *entry = inst::menuEntry(&window, 9, QStringLiteral("Item Scores"));
    QCOMPARE(entry->buttonStyle(), int(XpButton::MenuItem));
    QCOMPARE(entry->maskColor(), Bgr(0x00404040));
    QVERIFY(!entry->isEnabled());
    QVERIFY(!entry->showFocusRect());
    PropertyBag written;
    entry->writeProperties(written);
    // In the writing order; the style is the default, so it is not stored.
    const QStringList expected = {"Caption", "OriginalPicSizeW", "OriginalPicSizeH", "Enabled", "Font",
                                  "MouseIcon", "MousePointer", "ShowFocusRect", "XPColor_Pressed", "XPColor_Hover",
                                  "BackColor", "ForeColor", "MaskColor"};
    QCOMPARE(written.names(), expected);
    // A second button is built from the name and the bag just written. It must read back the
    // caption, the pressed colour and the font.
    XpButton reloaded(QStringLiteral("XpBs1_9"), written, &window);
    QCOMPARE(reloaded.caption(), QStringLiteral("Item Scores"));
    QCOMPARE(reloaded.xpColorPressed(), Bgr(0x00FFFF80));
    QCOMPARE(reloaded.font(), entry->font());
}

void TestControlsButtons::skinFollowsTheState()
{
    QWidget window;
    window.resize(200, 100);
    SkinButton *exit = inst::pictureButton(&window, QStringLiteral("ButtonEx15"), inst::PictureButton::Exit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(exit, &SkinButton::clicked);
    QSignalSpy enters(exit, &SkinButton::MouseEnter);
    // Exit has an up picture and an over picture; as the checks below show, its down state uses
    // the up picture.
    const Picture up = skins::skin(skins::Kind::Exit);
    const Picture over = skins::skin(skins::Kind::Exit, skins::Look::Over);
    QCOMPARE(exit->shownSkin(), up);
    moveTo(exit, {5, 5});
    QCOMPARE(enters.count(), 1);
    QCOMPARE(exit->shownSkin(), up); // the first move only notices the pointer
    // The second move inside turns the state to Over and shows the over picture.
    moveTo(exit, {6, 5});
    QCOMPARE(exit->currentState(), int(SkinButton::Over));
    QCOMPARE(exit->shownSkin(), over);
    pressAt(exit, {6, 5});
    QCOMPARE(exit->currentState(), int(SkinButton::Down));
    QCOMPARE(exit->shownSkin(), up); // the down skin is the up picture
    // The release inside clicks once and returns the state to Up, not Over, until the pointer
    // moves again.
    releaseAt(exit, {6, 5});
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(exit->currentState(), int(SkinButton::Up));
    moveTo(exit, {7, 5});
    QCOMPARE(exit->shownSkin(), over);
    // The real cursor is moved off first, so the Leave handling finds the pointer outside the
    // button.
    QCursor::setPos(window.mapToGlobal(QPoint(150, 80))); // the pointer goes off the button
    // A synthetic Leave gives state Up and MouseExit as the last pointer event. MouseEnter is not
    // raised again.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(exit, &leave);
    QCOMPARE(exit->currentState(), int(SkinButton::Up));
    QCOMPARE(exit->lastPointerEvent(), QStringLiteral("MouseExit"));
    QCOMPARE(enters.count(), 1);
}

// The Next arrow has one picture, shown alike in the Over, Down and Disabled states.
void TestControlsButtons::arrowShowsItsOneSkinInEveryState()
{
    QWidget window;
    SkinButton *next = inst::pictureButton(&window, QStringLiteral("ButtonEx1"), inst::PictureButton::Next);
    const Picture arrow = skins::skin(skins::Kind::NextArrow);
    moveTo(next, {16, 16});
    moveTo(next, {17, 16});
    QCOMPARE(next->currentState(), int(SkinButton::Over));
    QCOMPARE(next->shownSkin(), arrow);
    pressAt(next, {17, 16});
    QCOMPARE(next->shownSkin(), arrow);
    next->setEnabled(false);
    QCOMPARE(next->currentState(), int(SkinButton::Disabled));
    QCOMPARE(next->shownSkin(), arrow);
}

// With explicit up and disabled skins, disabling shows the disabled skin and gives the button that
// skin's size. Enabling again brings back Up and the up skin.
void TestControlsButtons::disabledShowsTheDisabledSkin()
{
    SkinButton button;
    const Picture up = skins::skin(skins::Kind::Exit);
    const Picture disabled = skins::skin(skins::Kind::Minimise);
    button.setAppearance(2);
    button.setSkinUp(up);
    button.setSkinDisabled(disabled);
    button.setEnabled(false);
    QCOMPARE(button.currentState(), int(SkinButton::Disabled));
    QCOMPARE(button.shownSkin(), disabled);
    QCOMPARE(button.size(), skins::size(skins::Kind::Minimise));
    button.setEnabled(true);
    QCOMPARE(button.currentState(), int(SkinButton::Up));
    QCOMPARE(button.shownSkin(), up);
}

void TestControlsButtons::controlTakesItsSkinsSize_data()
{
    // Each row gives a picture-button kind as an int, the size its button must take, and whether
    // its up and over shapes fill the whole rectangle.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    // The arrows are GIFs, see-through round the arrow; every other skin
    // is a JPEG, opaque, so its button takes the pointer everywhere.
    QTest::addColumn<bool>("whole");
    QTest::newRow("next") << int(inst::PictureButton::Next) << QSize(33, 32) << false;
    QTest::newRow("back") << int(inst::PictureButton::Back) << QSize(33, 32) << false;
    QTest::newRow("report back") << int(inst::PictureButton::ReportBack) << QSize(97, 94) << true;
    QTest::newRow("panel close") << int(inst::PictureButton::PanelClose) << QSize(24, 24) << true;
    QTest::newRow("exit") << int(inst::PictureButton::Exit) << QSize(28, 25) << true;
    QTest::newRow("minimise") << int(inst::PictureButton::Minimise) << QSize(30, 25) << true;
    QTest::newRow("edit name") << int(inst::PictureButton::EditName) << QSize(31, 29) << true;
    QTest::newRow("exit dialog close") << int(inst::PictureButton::ExitDialogClose) << QSize(19, 16) << true;
    QTest::newRow("reset dialog close") << int(inst::PictureButton::ResetDialogClose) << QSize(21, 18) << true;
}

// The button must take its skin's size, be in skin mode and show an image of that size. Each of
// the up and over skins that has an image must have a shape equal to the full rectangle exactly
// when `whole` is set.
void TestControlsButtons::controlTakesItsSkinsSize()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(bool, whole);
    QWidget window;
    SkinButton *button = inst::pictureButton(&window, QStringLiteral("b"), inst::PictureButton(kind));
    QCOMPARE(button->size(), size);
    QVERIFY(button->isSkinMode());
    QCOMPARE(button->shownSkin().image().size(), size);
    const QRegion rectangle(QRect(QPoint(0, 0), size));
    for (const Picture &skin : {button->skinUp(), button->skinOver()}) {
        if (skin.hasImage())
            QCOMPARE(skin.shape(button->transparentColor()) == rectangle, whole);
    }
}

// The Next button is moved to (50,30). Its corner (0,0) is outside the mask and (16,16) inside. So
// childAt finds nothing at window point (50,30) and finds the button at (66,46), which is 50+16,
// 30+16.
void TestControlsButtons::seeThroughPixelsAreNotClickable()
{
    QWidget window;
    window.resize(200, 100);
    SkinButton *next = inst::pictureButton(&window, QStringLiteral("ButtonEx1"), inst::PictureButton::Next);
    next->move(50, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!next->mask().contains(QPoint(0, 0)));  // around the arrow
    QVERIFY(next->mask().contains(QPoint(16, 16))); // on it
    QCOMPARE(window.childAt(QPoint(50, 30)), nullptr);
    QCOMPARE(window.childAt(QPoint(66, 46)), next);
    QSignalSpy clicks(next, &SkinButton::clicked);
    // Even sent straight to the button, past the window system, a press and release on a
    // see-through pixel give no click.
    pressAt(next, {0, 0});
    releaseAt(next, {0, 0});
    QCOMPARE(clicks.count(), 0);
    pressAt(next, {16, 16});
    releaseAt(next, {16, 16});
    QCOMPARE(clicks.count(), 1);
}

void TestControlsButtons::headerButtonTakesClicksOnEveryPixel_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("edit name") << "ButtonEx23";
    QTest::newRow("minimise") << "Min";
    QTest::newRow("exit") << "ButtonEx15";
}

// Clicked through the main window, as the window system delivers a click:
// every pixel of the button reaches the button, none the window behind.
// The edit-name button opens the user details each time.
void TestControlsButtons::headerButtonTakesClicksOnEveryPixel()
{
    QFETCH(QString, button);
    MainWindowFixture f;
    f.start();
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    QWidget *b = f.button(button);
    // Only the edit-name button is left connected to the window. Its clicks must open the
    // user-details dialog once per pixel.
    const bool editName = button == QLatin1String("ButtonEx23");
    if (!editName) // minimising or leaving would take the window away
        QObject::disconnect(b, nullptr, &f.w(), nullptr);
    // The string form of the signal is used because `b` is only known as a QWidget here.
    QSignalSpy clicks(b, SIGNAL(clicked()));
    QStringList missed;
    int pixels = 0;
    for (int y = 0; y < b->height(); ++y) {
        for (int x = 0; x < b->width(); ++x) {
            const qsizetype before = clicks.count();
            // Each click goes to the window at the button's top-left plus (x, y), so the window's
            // own hit testing picks the receiver.
            QTest::mouseClick(f.w().windowHandle(), Qt::LeftButton, {}, b->geometry().topLeft() + QPoint(x, y));
            // Each pixel must give exactly one new click; any other count is recorded as a miss.
            if (clicks.count() != before + 1)
                missed << QStringLiteral("%1,%2").arg(x).arg(y);
            ++pixels;
        }
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1Char(' '))));
    if (editName)
        QCOMPARE(f.dialogs->shown, QList<QString>(pixels, QStringLiteral("frmcName")));
    f.stop();
}

void TestControlsButtons::overLookLastsUntilThePointerLeavesTheRectangle_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("edit name") << "ButtonEx23";
    QTest::newRow("minimise") << "Min";
    QTest::newRow("exit") << "ButtonEx15";
    QTest::newRow("next arrow, see-through round it") << "ButtonEx1";
}

// The pointer, moved by the window system, crosses every pixel of the
// button: it looks "over" all the while, also on the far edges and over
// see-through parts, and looks up again once the pointer is off its
// rectangle.
void TestControlsButtons::overLookLastsUntilThePointerLeavesTheRectangle()
{
    QFETCH(QString, button);
    MainWindowFixture f;
    QWidget plain;
    QWidget *window = &plain;
    // The Next arrow is tested in a plain window; the other buttons are found in the main window.
    if (button == QLatin1String("ButtonEx1")) {
        plain.resize(200, 100);
        inst::pictureButton(&plain, button, inst::PictureButton::Next)->move(50, 30);
    } else {
        f.start();
        window = &f.w();
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *b = tav::ui::child<SkinButton>(window, button);
    QVERIFY(b);
    const QPoint origin = b->geometry().topLeft();
    auto pointAt = [&](int x, int y) { QTest::mouseMove(window, origin + QPoint(x, y)); };
    // The pointer starts near the window's bottom-left corner, off the button.
    QTest::mouseMove(window, QPoint(1, window->height() - 2));
    // Two moves: the first only notices the pointer, and the second gives the Over state.
    pointAt(b->width() / 2, b->height() / 2); // noticed
    pointAt(b->width() / 2 + 1, b->height() / 2);
    QStringList notOver;
    // The loops run to width and height inclusive. The row and column just past the last pixel
    // must still count as Over, as the comment below notes.
    for (int y = 0; y <= b->height(); ++y) {
        for (int x = 0; x <= b->width(); ++x) {
            pointAt(x, y);
            // Both the state and the last pointer event are checked at each point, so a brief
            // exit-then-enter would still show as a miss.
            if (b->currentState() != SkinButton::Over || b->lastPointerEvent() != QLatin1String("MouseEnter"))
                notOver << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    QVERIFY2(notOver.isEmpty(), qPrintable(notOver.join(QLatin1Char(' '))));
    QTest::qWait(50); // the far corner counts as on the button
    QCOMPARE(b->currentState(), int(SkinButton::Over));
    // Two pixels past the last column lies off the rectangle.
    pointAt(b->width() + 1, b->height() / 2);
    // The return to Up may take a timer tick, hence the retry, with a generous 10 s limit.
    QTRY_COMPARE_WITH_TIMEOUT(b->currentState(), int(SkinButton::Up), 10000);
    QCOMPARE(b->lastPointerEvent(), QStringLiteral("MouseExit"));
    if (window != &plain)
        f.stop();
}

// Over a see-through part the pointer has left the shape but not the
// rectangle: the button polls the pointer every millisecond until it is
// off. A poll every I ms cannot fit n ticks in less than (n - 2) I ms, however
// late some come, so ten ticks within 20 ms rule out a poll of 3 ms or
// more; at 1 ms they take some 10 ms, and one such run in seconds is enough
// on a busy machine.
void TestControlsButtons::leavePollRunsEveryMillisecond()
{
    QWidget window;
    window.resize(200, 100);
    auto *next = inst::pictureButton(&window, QStringLiteral("ButtonEx1"), inst::PictureButton::Next);
    next->move(50, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Watches the timer named Timer1 and looks for a run of 10 ticks within 20 ms.
    TimerTicks poll(QStringLiteral("Timer1"), 10, 20); // the poll's design name
    // An application-wide filter sees the timer events of every object.
    qApp->installEventFilter(&poll);
    const QPoint origin = next->geometry().topLeft();
    QTest::mouseMove(&window, origin + QPoint(16, 16)); // noticed on the arrow
    QTest::mouseMove(&window, origin + QPoint(17, 16));
    QCOMPARE(next->lastPointerEvent(), QStringLiteral("MouseEnter"));
    // This point is on a see-through pixel inside the rectangle, which starts the poll.
    QTest::mouseMove(&window, origin + QPoint(1, 1)); // see-through, on the rectangle
    QVERIFY2(poll.waitForRun(10000), qPrintable(QStringLiteral("%1 ticks in %2 ms")
                                                    .arg(poll.at.size())
                                                    .arg(poll.at.isEmpty() ? 0 : poll.at.last() - poll.at.first())));
    // Still inside the rectangle, so the poll must not have raised MouseExit.
    QCOMPARE(next->lastPointerEvent(), QStringLiteral("MouseEnter"));
    // Off the rectangle: the next poll reports MouseExit.
    QTest::mouseMove(&window, origin - QPoint(1, 1));
    QTRY_COMPARE(next->lastPointerEvent(), QStringLiteral("MouseExit"));
}

// While held, a drag out shows Up, and by the second move outside MouseExit has been raised once.
// Back inside, the first move is only noticed and the second gives Down again. Releasing outside
// gives no click and a second MouseExit.
void TestControlsButtons::heldAndDraggedOutShowsUpUntilBackInside()
{
    QWidget window;
    SkinButton *exit = inst::pictureButton(&window, QStringLiteral("ButtonEx15"), inst::PictureButton::Exit);
    QSignalSpy exits(exit, &SkinButton::MouseExit);
    QSignalSpy clicks(exit, &SkinButton::clicked);
    moveTo(exit, {5, 5});
    moveTo(exit, {6, 5});
    pressAt(exit, {6, 5});
    moveTo(exit, {60, 5}, Qt::LeftButton);
    QCOMPARE(exit->currentState(), int(SkinButton::Up));
    moveTo(exit, {70, 5}, Qt::LeftButton);
    QCOMPARE(exits.count(), 1);
    moveTo(exit, {6, 5}, Qt::LeftButton); // back inside: only noticed
    QCOMPARE(exit->currentState(), int(SkinButton::Up));
    moveTo(exit, {7, 5}, Qt::LeftButton);
    QCOMPARE(exit->currentState(), int(SkinButton::Down));
    moveTo(exit, {60, 5}, Qt::LeftButton);
    releaseAt(exit, {60, 5});
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(exits.count(), 2);
}

// Button style 1 makes the button keep its state. The first press reads value 0, and its release
// leaves the state Down, even through a move. The second press reads value 1, and its release
// returns the state to Up.
void TestControlsButtons::toggleStaysDownAfterRelease()
{
    SkinButton button;
    button.setButtonStyle(1);
    moveTo(&button, {5, 5});
    pressAt(&button, {5, 5});
    QCOMPARE(button.value(), 0);
    releaseAt(&button, {5, 5});
    QCOMPARE(button.currentState(), int(SkinButton::Down));
    moveTo(&button, {6, 5});
    QCOMPARE(button.currentState(), int(SkinButton::Down));
    pressAt(&button, {6, 5});
    QCOMPARE(button.value(), 1);
    releaseAt(&button, {6, 5});
    QCOMPARE(button.currentState(), int(SkinButton::Up));
}

// Building a window must not draw skins: they are drawn when first shown,
// once, and shared by every button showing them.
void TestControlsButtons::skinsAreDrawnOnlyWhenShown()
{
    int draws = 0;
    // A picture with a name, a known size and a draw function. The counter records each time the
    // function runs.
    const Picture skin(QStringLiteral("test/lazy"), QSize(12, 10), [&draws] {
        ++draws;
        QImage image(12, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkGreen);
        return image;
    });
    QWidget window;
    SkinButton first(&window), second(&window);
    for (SkinButton *b : {&first, &second}) {
        b->setAppearance(2);
        b->setSkinUp(skin);
    }
    // The buttons already take the skin's size although nothing has been drawn.
    QCOMPARE(first.size(), QSize(12, 10));
    QCOMPARE(draws, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing the window draws the skin once for both buttons.
    QCOMPARE(draws, 1);
    // The drawn picture is fully opaque, so the mask covers the whole 12×10 rectangle.
    QCOMPARE(first.mask().boundingRect(), QRect(0, 0, 12, 10));
}

// The windows' buttons as the user meets them ----------------------------------

namespace {

// Signal names to count, matched by name alone, so every overload of a name is counted.
const char *const kEvents[] = {"clicked", "MouseIn", "MouseOut", "MouseEnter", "MouseExit", "MouseMove",
                               "MouseDown", "MouseUp", "KeyDown", "KeyPress", "KeyUp"};

// Every pointer and key event the button can raise, counted.
struct EventCount {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    explicit EventCount(QObject *button)
    {
        // The meta-object's methods include the inherited ones, so signals declared in base
        // classes are found too.
        const QMetaObject *mo = button->metaObject();
        for (int i = 0; i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            // One spy for each signal whose name is on the list.
            if (m.methodType() == QMetaMethod::Signal
                && std::any_of(std::begin(kEvents), std::end(kEvents),
                               [&](const char *e) { return m.name() == e; }))
                spies.push_back(std::make_unique<QSignalSpy>(button, m));
        }
    }
    // The sum of every spy's count; zero means the button raised none of the listed events.
    int total() const
    {
        int n = 0;
        for (const auto &s : spies)
            n += int(s->count());
        return n;
    }
};

// Renders the widget to an image, for comparing what it looks like.
QImage look(QWidget *w) { return w->grab().toImage(); }

} // namespace

void TestControlsButtons::disabledButtonsStayStillUnderThePointer_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::addColumn<QString>("button");
    QTest::newRow("Scores entry") << true << "XpBs1_7";
    QTest::newRow("Item Scores entry") << true << "XpBs1_9";
    QTest::newRow("Personality Profile entry") << true << "XpBs1_10";
    QTest::newRow("picture button") << false << "ButtonEx15";
}

// Before the questionnaire is done the result entries are disabled: under
// the pointer they keep their look and raise nothing.
void TestControlsButtons::disabledButtonsStayStillUnderThePointer()
{
    QFETCH(bool, mainWindow);
    QFETCH(QString, button);
    MainWindowFixture f;
    QWidget plain;
    QWidget *window = &plain;
    if (mainWindow) {
        f.start();
        window = &f.w();
    } else {
        plain.resize(200, 100);
        // The picture button is made in a plain window and disabled here. The main-window entries
        // must already be disabled, as the check below requires.
        inst::pictureButton(&plain, button, inst::PictureButton::Exit)->move(50, 30);
        tav::ui::child(&plain, button)->setEnabled(false);
    }
    QWidget *b = tav::ui::child(window, button);
    QVERIFY(b && !b->isEnabled());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseMove(window, QPoint(1, window->height() - 2));
    // The resting look, taken with the pointer off the button.
    const QImage rest = look(b);
    // The spies are made after the rest image, so only the moves and the click below can count.
    EventCount events(b);
    const QPoint centre = b->rect().center();
    // Two moves, so that a button that noticed the pointer on the first would change on the
    // second.
    QTest::mouseMove(b, centre);
    QTest::mouseMove(b, centre + QPoint(1, 0));
    QCOMPARE(look(b), rest);
    QTest::mouseClick(b, Qt::LeftButton, {}, centre);
    QCOMPARE(look(b), rest);
    QTest::mouseMove(window, QPoint(1, window->height() - 2));
    QCOMPARE(look(b), rest);
    QCOMPARE(events.total(), 0);
    if (mainWindow)
        f.stop();
}

void TestControlsButtons::instancesShowTheirStoredPointer_data()
{
    QTest::addColumn<MakeButton>("make");
    QTest::addColumn<int>("pointer");
    QTest::addColumn<bool>("hand");
    // Each row pairs a command button with its row name and whether it shows the hand.
    const struct {
        inst::Command command;
        const char *name;
        bool hand;
    } commands[] = {
        {inst::Command::cmdView, "cmdView", true}, {inst::Command::cmdREP, "cmdREP", false},
        {inst::Command::cmdRST, "cmdRST", false},  {inst::Command::XpBs2, "XpBs2", true},
        {inst::Command::XpBs3, "XpBs3", false},    {inst::Command::XpBs4, "XpBs4", false},
        {inst::Command::XpBs5, "XpBs5", false},    {inst::Command::cmdOK, "cmdOK", false},
    };
    // Each row holds a factory that captures its command, so the button is built inside the test,
    // under a fresh window.
    for (const auto &c : commands)
        QTest::newRow(c.name) << MakeButton([command = c.command](QWidget *p) -> ButtonControl * {
            return inst::commandButton(p, command, QStringLiteral("Go"));
        }) << 99 << c.hand;
    QTest::newRow("menu entry") << MakeButton([](QWidget *p) -> ButtonControl * {
        return inst::menuEntry(p, 3, QStringLiteral("Q3"));
    }) << 99 << true;
    using K = inst::PictureButton;
    const struct {
        K kind;
        const char *name;
        bool hand;
    } pictures[] = {
        {K::Next, "Next", true},         {K::Back, "Back", true},
        {K::ItemScoreBack, "item-score Back", true}, {K::ReportBack, "report Back", true},
        {K::PanelClose, "panel close", true},        {K::Exit, "exit", true},
        {K::Minimise, "minimise", true},             {K::EditName, "edit name", true},
        {K::ExitDialogClose, "exit question close", false},
        {K::ResetDialogClose, "reset question close", false},
    };
    for (const auto &pb : pictures)
        QTest::newRow(pb.name) << MakeButton([kind = pb.kind](QWidget *p) -> ButtonControl * {
            return inst::pictureButton(p, QStringLiteral("b"), kind);
        }) << (pb.hand ? 99 : 0) << pb.hand;
}

// Every XP button stores pointer 99; those marked hand also the hand as
// their pointer picture, the others none, so they show the arrow. The
// picture buttons marked hand store the same, the others the default.
void TestControlsButtons::instancesShowTheirStoredPointer()
{
    QFETCH(MakeButton, make);
    QFETCH(int, pointer);
    QFETCH(bool, hand);
    QWidget window;
    ButtonControl *b = make(&window);
    // The expected cursor follows from the hand flag. With the hand it is a bitmap cursor whose
    // hot spot is (5,0); without it, the arrow.
    QCOMPARE(b->mousePointer(), pointer);
    QCOMPARE(b->mouseIcon(), hand ? skins::handCursor() : Picture());
    QCOMPARE(b->cursor().shape(), hand ? Qt::BitmapCursor : Qt::ArrowCursor);
    if (hand)
        QCOMPARE(b->cursor().hotSpot(), QPoint(5, 0));
    PropertyBag stored;
    // Each button type writes its own properties, so the bag is filled through the concrete type.
    if (auto *x = qobject_cast<XpButton *>(b))
        x->writeProperties(stored);
    else
        static_cast<SkinButton *>(b)->writeProperties(stored);
    // Read with default 0, so a pointer that is stored as 0 and one that is not stored both read
    // as 0.
    QCOMPARE(stored.read<int>(QStringLiteral("MousePointer"), 0), pointer);
    // MouseIcon must be stored exactly when the hand is shown.
    QCOMPARE(stored.contains(QStringLiteral("MouseIcon")), hand);
}

// The windows' own buttons, as they hold them: every one takes the focus
// like any control, no picture button carries a tooltip, and the
// system-message OK shows the arrow.
void TestControlsButtons::windowsButtonsTakeFocusAndShowNoTooltip()
{
    MainWindowFixture f;
    f.start();
    // The dialog forms come from their static form() calls and are unloaded at the end.
    const QList<QWidget *> windows = {&f.w(), &ExitQuestionDialog::form(), &ResetQuestionDialog::form(),
                                      &SystemMessageDialog::form(), &ConsistencyWindow::form()};
    int pictureButtons = 0;
    for (QWidget *window : windows) {
        for (ButtonControl *b : window->findChildren<ButtonControl *>()) {
            const QString where = window->objectName() + QLatin1Char('/') + b->objectName();
            // Only the Tab-focus bit of the policy is checked, so Qt::StrongFocus passes too.
            QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(where));
            QVERIFY2(b->toolTip().isEmpty(), qPrintable(where));
            if (auto *s = qobject_cast<SkinButton *>(b)) {
                // Picture buttons also hold their own tooltip text, which must be empty as well.
                QVERIFY2(s->toolTipText().isEmpty(), qPrintable(where));
                ++pictureButtons;
            }
        }
    }
    // 28 picture buttons across all five windows.
    QCOMPARE(pictureButtons, 28);
    auto *ok = tav::ui::child<XpButton>(&SystemMessageDialog::form(), QStringLiteral("cmdOK"));
    // The OK button stores pointer 99 but no hand picture, so it shows the arrow.
    QCOMPARE(ok->mousePointer(), 99);
    QCOMPARE(ok->cursor().shape(), Qt::ArrowCursor);
    ExitQuestionDialog::unloadForm();
    ResetQuestionDialog::unloadForm();
    SystemMessageDialog::unloadForm();
    ConsistencyWindow::unloadForm();
    // Unloaded forms are deleted through posted deletions; flushing them here removes the forms
    // before the fixture stops.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.stop();
}

void TestControlsButtons::tabReachesTheMenuAndSpaceClicksIt()
{
    MainWindowFixture f;
    f.start();
    f.w().show();
    QVERIFY(QTest::qWaitForWindowActive(&f.w()));
    QWidget *first = f.button(QStringLiteral("XpBs1_0"));
    first->setFocus(Qt::TabFocusReason);
    QSet<QString> reached;
    // The tab cycle starts at the first menu entry and ends when focus comes back to it. The i ==
    // 0 term lets the first step run, and 500 steps bound a cycle that never returns.
    for (int i = 0; i < 500 && (i == 0 || QApplication::focusWidget() != first); ++i) {
        reached << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), first);
    for (int i = 0; i < MainWindow::kPageCount; ++i) {
        QWidget *entry = f.button(tav::ui::elementName(QStringLiteral("XpBs1"), i));
        // Each menu entry must be reached exactly when it is enabled and visible.
        QCOMPARE(reached.contains(entry->objectName()), entry->isEnabled() && entry->isVisible());
    }
    QWidget *q2 = f.button(QStringLiteral("XpBs1_2"));
    q2->setFocus(Qt::TabFocusReason);
    // Space on the Q2 entry must show the Q2 page.
    QTest::keyClick(q2, Qt::Key_Space);
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Q2));
    f.stop();
}

// The buttons' behaviours that no window of ours shows ------------------------

void TestControlsButtons::focusSkinShowsOnlyInTheUpState()
{
    QWidget window;
    SkinButton button(&window);
    const Picture up = skins::skin(skins::Kind::Exit);
    const Picture over = skins::skin(skins::Kind::Exit, skins::Look::Over);
    const Picture down = skins::skin(skins::Kind::Minimise);
    const Picture focus = skins::skin(skins::Kind::Minimise, skins::Look::Over);
    button.setAppearance(2);
    button.setSkinUp(up);
    button.setSkinOver(over);
    button.setSkinDown(down);
    button.setSkinFocus(focus);
    // A focus-in shows the focus skin although the state stays Up.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&button, &in);
    QCOMPARE(button.shownSkin(), focus);
    QCOMPARE(button.currentState(), int(SkinButton::Up));
    moveTo(&button, {3, 3});
    moveTo(&button, {4, 3});
    // Hover and press show the over and down skins, overriding the focus skin. After the release
    // the button, still focused, shows the focus skin again.
    QCOMPARE(button.shownSkin(), over);
    pressAt(&button, {4, 3});
    QCOMPARE(button.shownSkin(), down);
    releaseAt(&button, {4, 3});
    QCOMPARE(button.shownSkin(), focus);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    // After a focus-out the up skin shows.
    QApplication::sendEvent(&button, &out);
    QCOMPARE(button.shownSkin(), up);
    button.setValue(4); // the focus state, whatever the focus
    QCOMPARE(button.shownSkin(), focus);
    QCOMPARE(button.currentState(), 4);
}

void TestControlsButtons::heldButtonLooksUpWhileThePointerIsAway_data()
{
    QTest::addColumn<bool>("xp");
    QTest::newRow("XP button") << true;
    QTest::newRow("picture button") << false;
}

// Pressed, then dragged away: what is drawn is the resting look, though the
// button is still held; back on it, it looks down again.
void TestControlsButtons::heldButtonLooksUpWhileThePointerIsAway()
{
    QFETCH(bool, xp);
    QWidget window;
    window.resize(300, 100);
    QWidget *b;
    if (xp) {
        b = inst::commandButton(&window, inst::Command::cmdREP, QStringLiteral("Go"));
        b->setGeometry(10, 10, 120, 40);
    } else {
        // A down skin of the same size keeps the grabbed images the same size, so they can be
        // compared.
        auto *s = new SkinButton(&window);
        s->setAppearance(2);
        s->setSkinUp(skins::skin(skins::Kind::Exit));
        s->setSkinDown(skins::skin(skins::Kind::Exit, skins::Look::Over)); // of the same size
        b = s;
    }
    // Focus is off, so the grabs differ only by the pressed state.
    b->setFocusPolicy(Qt::NoFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage rest = look(b);
    const QPoint on(5, 5), away(250, 5);
    // Two moves: the first is only noticed, and the second reaches the hovered state before the
    // press.
    moveTo(b, on);
    moveTo(b, on + QPoint(1, 0));
    pressAt(b, on);
    // A move while held settles the held look before it is grabbed.
    moveTo(b, on + QPoint(2, 0), Qt::LeftButton);
    const QImage held = look(b);
    QVERIFY(held != rest);
    // Two moves away, as coming back inside needs two moves as well.
    moveTo(b, away, Qt::LeftButton);
    moveTo(b, away + QPoint(1, 0), Qt::LeftButton);
    QCOMPARE(look(b), rest);
    moveTo(b, on, Qt::LeftButton);
    moveTo(b, on + QPoint(1, 0), Qt::LeftButton);
    QCOMPARE(look(b), held);
}

void TestControlsButtons::oldAccessKeyIsReleased_data()
{
    QTest::addColumn<bool>("xp");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("newKey"); // 0: none
    QTest::newRow("XP button, new key") << true << "&Run" << int(Qt::Key_R);
    QTest::newRow("XP button, no key") << true << "Run" << 0;
    QTest::newRow("picture button, new key") << false << "&Run" << int(Qt::Key_R);
    QTest::newRow("picture button, trailing ampersand") << false << "Run&" << 0;
}

// A caption with a new access key gives up the old one: Alt with the old
// letter clicks it no more and is free for another control.
void TestControlsButtons::oldAccessKeyIsReleased()
{
    QFETCH(bool, xp);
    QFETCH(QString, second);
    QFETCH(int, newKey);
    QWidget window;
    window.resize(300, 100);
    // The cast gives the conditional expression a common type.
    ButtonControl *b = xp ? static_cast<ButtonControl *>(new XpButton(&window)) : new SkinButton(&window);
    b->setGeometry(10, 10, 120, 40);
    b->setCaption(QStringLiteral("&Go"));
    window.show();
    // The window must be active for Alt shortcuts to reach it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicks(b, &ButtonControl::clicked);
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(clicks.count(), 1);
    // The old key G is given up here; the new caption may bring R or no key at all.
    b->setCaption(second);
    // Another control may take the letter now, and has it alone.
    QPushButton other(QStringLiteral("&Go"), &window);
    other.setGeometry(150, 10, 80, 30);
    other.show();
    QSignalSpy otherClicks(&other, &QPushButton::clicked);
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(clicks.count(), 1);
    QTRY_COMPARE(otherClicks.count(), 1); // a push button clicks a moment later
    if (newKey) {
        // The new key, when there is one, clicks the button again.
        QTest::keyClick(&window, Qt::Key(newKey), Qt::AltModifier);
        QCOMPARE(clicks.count(), 2);
    }
}

void TestControlsButtons::propertyBagKeepsOneValueAName_data()
{
    QTest::addColumn<QStringList>("names"); // stored, in order, after the writes
    QTest::addColumn<QVariant>("caption");  // read of "Caption", default "none"
    // `rewrite` means "Caption" is written back with its default value.
    QTest::addColumn<bool>("rewrite");      // then write "Caption" with its default
    QTest::newRow("given twice: the last counts") << QStringList{"Enabled", "Caption"} << QVariant("second")
                                                  << false;
    QTest::newRow("written back to its default") << QStringList{"Enabled"} << QVariant("none") << true;
}

// The bag starts from a list in which "Caption" appears twice. Only the last value is kept, and
// the name stands after "Enabled" in the name order. Writing a name with a value equal to its
// default drops the entry, so a read returns the default, "none".
void TestControlsButtons::propertyBagKeepsOneValueAName()
{
    QFETCH(QStringList, names);
    QFETCH(QVariant, caption);
    QFETCH(bool, rewrite);
    PropertyBag bag{{QStringLiteral("Caption"), QStringLiteral("first")},
                    {QStringLiteral("Enabled"), false},
                    {QStringLiteral("Caption"), QStringLiteral("second")}};
    if (rewrite)
        bag.write<QString>(QStringLiteral("Caption"), QStringLiteral("none"), QStringLiteral("none"));
    QCOMPARE(bag.names(), names);
    QCOMPARE(bag.read(QStringLiteral("Caption"), QStringLiteral("none")), caption);
    // Names are exact; a missing one reads as its default, in its type.
    QCOMPARE(bag.read<bool>(QStringLiteral("enabled"), true), true);
    QCOMPARE(bag.read<bool>(QStringLiteral("Enabled"), true), false);
    // A name that is missing reads as its default, here the int 1.
    QCOMPARE(bag.read<int>(QStringLiteral("BEVEL"), 1), 1);
}

// Creates the application object and runs every private slot of the test class in turn.
QTEST_MAIN(TestControlsButtons)
#include "test_controls_buttons.moc"
