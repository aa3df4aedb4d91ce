// Window effects: the message hook's tables and rules, the drop shadow's
// alpha and geometry, the combo restyler and the tooltip.
#include "controls/comborestyler.h"
#include "controls/dropshadow.h"
#include "controls/tooltip.h"
#include "controls/windowhook.h"
#include "hookfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTest>

using namespace tav::controls;

// Qt Test runs each private slot below as a test case, and a slot ending in _data supplies the
// rows that the slot of the same name reads with QFETCH.
class TestControlsEffects : public QObject {
    Q_OBJECT
private slots:
    void tableHoldsThirtyTwoDistinctMessages();
    void tableSkipsDuplicatesAndReusesFreedSlots();
    void allMessagesPassesEverything();
    void overflowIsReportedOncePerCall();
    void secondAttachIsRefused();
    void attachWithoutWindowOrHandlerIsRefused();
    void handledBeforeKeepsTheMessageFromTheWindow();
    void afterCallSeesTheWindowsResult();
    void detachInsideTheHandlerWaitsForTheOutermostCall();
    void destroyedWindowLetsGoByItself();

    void shadowRowsFadeByTheFormulas_data();
    void shadowRowsFadeByTheFormulas();
    void shadowPixelsArePremultiplied();
    void lunaCornerIsCutRound();
    void shadowGeometry();
    void shallowOrNarrowShadowDrawsNothing_data();
    void shallowOrNarrowShadowDrawsNothing();
    void offscreenGivesNoShadowAndNoError();

    void restylerAttachesOnFirstActivation();
    void tooltipDefaultsAndTitleRule();
    void tooltipPositionOutOfRangeFails_data();
    void tooltipPositionOutOfRangeFails();
};

// A table holds at most 32 distinct messages, and adding a message it already holds succeeds
// without taking a second slot.
void TestControlsEffects::tableHoldsThirtyTwoDistinctMessages()
{
    MessageTable table;
    for (int m = 1; m <= 32; ++m)
        QVERIFY(table.add(m));
    QCOMPARE(table.count(), 32);
    // The 33rd distinct message is refused and not stored, so the full table keeps its 32 entries.
    QVERIFY(!table.add(33));
    QVERIFY(!table.contains(33));
    QVERIFY(table.add(32)); // already there
    QCOMPARE(table.count(), 32);
}

void TestControlsEffects::tableSkipsDuplicatesAndReusesFreedSlots()
{
    MessageTable table;
    QVERIFY(table.add(5));
    QVERIFY(table.add(5));
    QCOMPARE(table.count(), 1);
    QVERIFY(table.add(7));
    // Removing 5 empties its slot but the count still includes that slot, so count() is not the
    // number of messages the table contains.
    table.remove(5);
    QVERIFY(!table.contains(5));
    QCOMPARE(table.count(), 2); // a freed slot keeps the count
    // The new message 9 lands in the slot freed by 5, so the count stays at 2 instead of rising to
    // 3.
    QVERIFY(table.add(9));
    QCOMPARE(table.count(), 2); // and is used again
    QVERIFY(table.contains(9));
    // Passing kAllMessages to remove clears every slot, and the count drops to 0.
    table.remove(MessageTable::kAllMessages);
    QCOMPARE(table.count(), 0);
    QVERIFY(!table.contains(7));
}

void TestControlsEffects::allMessagesPassesEverything()
{
    MessageTable table;
    // kAllMessages as an entry lets contains() answer true for any message, such as 12345, which
    // was never added.
    QVERIFY(table.add(MessageTable::kAllMessages));
    QVERIFY(table.contains(12345));
    QVERIFY(table.add(4)); // a specific message turns it into a one-entry table
    QCOMPARE(table.count(), 1);
    QVERIFY(table.contains(4));
    // Once a specific message has replaced the wildcard, an unlisted message like 12345 no longer
    // passes.
    QVERIFY(!table.contains(12345));
}

void TestControlsEffects::overflowIsReportedOncePerCall()
{
    CountingWidget w;
    WindowHook hook;
    Errors errors;
    hook.setErrorSink(errors.sink());
    QVERIFY(hook.subclass(&w, [](bool, bool &, bool &, QWidget *, QEvent *, qint32 &) {}));
    QList<int> many;
    // Messages 1000 to 1039 are 40 distinct values, which is 8 more than one table can hold.
    for (int m = 1000; m < 1040; ++m)
        many << m;
    // Both fills the before table and the after table, and each overflows by 8, yet the sink gets
    // one kOverflow per table, so two in all.
    hook.addMessages(&w, WindowHook::Both, many);
    QCOMPARE(errors.texts, QStringList({kOverflow, kOverflow})); // once per table
}

void TestControlsEffects::secondAttachIsRefused()
{
    CountingWidget w;
    WindowHook hook;
    Errors errors;
    hook.setErrorSink(errors.sink());
    int calls = 0;
    QVERIFY(hook.subclass(&w, [&calls](bool, bool &, bool &, QWidget *, QEvent *, qint32 &) { ++calls; }));
    hook.addMessages(&w, WindowHook::Before, {QEvent::User});
    // Attaching the same window a second time fails and reports an error, and the first handler
    // stays in place.
    QVERIFY(!hook.subclass(&w, [](bool, bool &, bool &, QWidget *, QEvent *, qint32 &) {}));
    QCOMPARE(errors.texts, QStringList{QStringLiteral("ssc_Subclass: Window handle is already subclassed")});
    send(&w, QEvent::User);
    QCOMPARE(calls, 1); // the first attachment keeps working
    // keyOf writes the widget's address in decimal and appends 'h', so an address of 4096 would
    // give "4096h".
    QCOMPARE(WindowHook::keyOf(&w), QString::number(quintptr(&w)) + QLatin1Char('h'));
}

void TestControlsEffects::attachWithoutWindowOrHandlerIsRefused()
{
    CountingWidget w;
    WindowHook hook;
    Errors errors;
    hook.setErrorSink(errors.sink());
    QVERIFY(!hook.subclass(nullptr, [](bool, bool &, bool &, QWidget *, QEvent *, qint32 &) {}));
    QVERIFY(!hook.subclass(&w, {}));
    // No attach has succeeded on this hook, so listing messages reports the uninitialized error
    // instead of attaching anything.
    hook.addMessages(&w, WindowHook::Before, {QEvent::User});
    QCOMPARE(errors.texts, QStringList({QStringLiteral("ssc_Subclass: Invalid window handle"),
                                        QStringLiteral("ssc_Subclass: Callback method not found"),
                                        QStringLiteral("zMap_VFunction: Thunk hasn't been initialized")}));
    QVERIFY(!hook.isSubclassed(&w));
}

void TestControlsEffects::handledBeforeKeepsTheMessageFromTheWindow()
{
    CountingWidget w;
    WindowHook hook;
    QList<bool> calls;
    QVERIFY(hook.subclass(&w, [&calls](bool before, bool &handled, bool &result, QWidget *, QEvent *e, qint32 &) {
        calls << before;
        // Only User is marked handled before the window's handling, so User + 1 must reach the
        // window and then get the after call.
        if (e->type() == QEvent::User) {
            handled = true;
            result = true;
        }
    }));
    hook.addMessages(&w, WindowHook::Both, {QEvent::User, QEvent::User + 1});
    w.seen.clear();
    send(&w, QEvent::User);
    QVERIFY(!w.seen.contains(QEvent::User));
    QCOMPARE(calls, QList<bool>{true}); // no after call either
    calls.clear();
    send(&w, QEvent::Type(QEvent::User + 1));
    QVERIFY(w.seen.contains(QEvent::User + 1));
    QCOMPARE(calls, QList<bool>({true, false}));
}

void TestControlsEffects::afterCallSeesTheWindowsResult()
{
    CountingWidget w;
    WindowHook hook;
    int seenByWindowAtAfterCall = -1;
    qint32 lastUser = 0;
    // The third argument, 41, seeds the qint32 that is passed to the handler by reference, and the
    // single after call raises it to 42.
    QVERIFY(hook.subclass(
        &w,
        [&](bool before, bool &, bool &, QWidget *, QEvent *, qint32 &user) {
            if (!before)
                seenByWindowAtAfterCall = int(w.seen.size());
            user += 1;
            lastUser = user;
        },
        41));
    hook.addMessages(&w, WindowHook::After, {QEvent::User});
    w.seen.clear();
    send(&w, QEvent::User);
    QCOMPARE(seenByWindowAtAfterCall, 1);
    QCOMPARE(lastUser, 42);
    // With User removed from the after table, the next send makes no call, so lastUser stays at
    // 42.
    hook.deleteMessage(&w, QEvent::User, WindowHook::After);
    send(&w, QEvent::User);
    QCOMPARE(lastUser, 42);
}

void TestControlsEffects::detachInsideTheHandlerWaitsForTheOutermostCall()
{
    CountingWidget w;
    WindowHook hook;
    int calls = 0;
    QVERIFY(hook.subclass(&w, [&](bool, bool &, bool &, QWidget *window, QEvent *, qint32 &) {
        ++calls;
        hook.unsubclass(window);
        send(window, QEvent::User); // nested: passes straight to the window
    }));
    hook.addMessages(&w, WindowHook::Before, {QEvent::User});
    w.seen.clear();
    send(&w, QEvent::User);
    QCOMPARE(calls, 1);
    // The window gets two User events: the nested one sent from inside the handler, and the outer
    // one, which still goes on to the window because the handler did not mark it handled.
    QCOMPARE(w.seen.count(QEvent::User), 2);
    QVERIFY(!hook.isSubclassed(&w));
    // After detaching, no later send reaches the handler, so calls stays at 1.
    send(&w, QEvent::User);
    QCOMPARE(calls, 1);
}

void TestControlsEffects::destroyedWindowLetsGoByItself()
{
    WindowHook hook;
    Errors errors;
    hook.setErrorSink(errors.sink());
    auto *w = new CountingWidget;
    QVERIFY(hook.subclass(w, [](bool, bool &, bool &, QWidget *, QEvent *, qint32 &) {}));
    // The window is deleted while still attached, yet the later unsubclassAll sends nothing to the
    // sink.
    delete w;
    hook.unsubclassAll();
    QVERIFY(errors.texts.isEmpty());

    // A hook owned by the window it watches goes with it.
    auto *owner = new CountingWidget;
    auto *owned = new WindowHook(owner);
    QVERIFY(owned->subclass(owner, [](bool, bool &, bool &, QWidget *, QEvent *, qint32 &) {}));
    owned->addMessages(owner, WindowHook::Both, {MessageTable::kAllMessages});
    // The hook is a child of the window, so deleting the window also destroys the hook while it
    // still lists every message both ways, and the test passes if this completes.
    delete owner;
}

void TestControlsEffects::shadowRowsFadeByTheFormulas_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("byColumn"); // a row across, or a column up from the bottom
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("alphas");
    QTest::newRow("right, full-strength row") << true << QSize(7, 100) << true << 50
                                              << QList<int>{255, 218, 182, 145, 109, 72, 36};
    QTest::newRow("right, fading in from the bottom") << true << QSize(7, 100) << false << 0
                                                      << QList<int>{0, 36, 72, 109, 145, 182, 218, 255};
    QTest::newRow("right, fading out at the top") << true << QSize(7, 100) << false << 0 // rows 93..99
                                                  << QList<int>{};
    QTest::newRow("bottom, over its first columns") << false << QSize(50, 7) << true << 6
                                                    << QList<int>{0, 30, 61, 93, 124, 156, 186, 218, 218};
    QTest::newRow("bottom, fading downwards") << false << QSize(50, 7) << false << 20
                                              << QList<int>{0, 36, 72, 109, 145, 182, 218};
}

void TestControlsEffects::shadowRowsFadeByTheFormulas()
{
    QFETCH(bool, right);
    QFETCH(QSize, size);
    QFETCH(bool, byColumn);
    QFETCH(int, index);
    QFETCH(QList<int>, alphas);
    const int w = size.width(), h = size.height();
    if (alphas.isEmpty()) { // the top of the right shadow mirrors its bottom
        // With w = 7 and h = 100 the loop checks rows 93 to 99: row 93 gives 7 * 255 / 7 = 255 and
        // row 99 gives 255 / 7 = 36.
        for (int r = h - w; r < h; ++r)
            QCOMPARE(shadow::alpha(0, r, w, h, right), (h - r) * 255 / w);
        return;
    }
    const QImage image = shadow::image(size, right, 0);
    for (int i = 0; i < alphas.size(); ++i) {
        // With byColumn, the loop steps across columns of the fixed row index; otherwise it steps
        // up rows of the fixed column index, so alphas.at(i) matches step i.
        const int c = byColumn ? i : index;
        const int r = byColumn ? index : i;
        QCOMPARE(shadow::alpha(c, r, w, h, right), alphas.at(i));
        QCOMPARE(qAlpha(image.pixel(c, h - 1 - r)), alphas.at(i)); // image rows run top down
    }
}

void TestControlsEffects::shadowPixelsArePremultiplied()
{
    // Blue-green-red 0x0080FF40: red 64, green 255, blue 128.
    const QImage image = shadow::image(QSize(7, 40), true, 0x0080FF40);
    const QRgb pixel = image.pixel(3, 20); // alpha 145
    // Each channel is scaled by 145 / 255 and rounded to the nearest integer, which is why blue
    // gives 73 rather than 72.
    QCOMPARE(qAlpha(pixel), 145);
    QCOMPARE(qRed(pixel), 36);   // 64 * 145 / 255 = 36.39
    QCOMPARE(qGreen(pixel), 145);
    QCOMPARE(qBlue(pixel), 73);  // 128 * 145 / 255 = 72.78
}

void TestControlsEffects::lunaCornerIsCutRound()
{
    const QImage image = shadow::image(QSize(7, 40), true, 0, true);
    // cut[y] is how many pixels are cleared at the right end of image row y, so row 0 keeps only
    // columns 0 and 1 and row 5 keeps all seven.
    const int cut[] = {5, 3, 2, 1, 1, 0};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool gone = x >= 7 - cut[y];
            if (gone)
                QCOMPARE(image.pixel(x, y), QRgb(0));
            else if (shadow::alpha(x, 39 - y, 7, 40, true) > 0)
                QVERIFY(qAlpha(image.pixel(x, y)) > 0);
        }
}

void TestControlsEffects::shadowGeometry()
{
    // The right strip starts at x 100 + 404 = 504 and y 50 + 7 = 57, with the window's height. The
    // bottom strip starts at x 107 and y 50 + 163 = 213, with width 404 - 7 = 397.
    const shadow::Geometry g = shadow::geometry(QRect(100, 50, 404, 163), 7);
    QCOMPARE(g.right, QRect(504, 57, 7, 163));
    QCOMPARE(g.bottom, QRect(107, 213, 397, 7));
}

void TestControlsEffects::shallowOrNarrowShadowDrawsNothing_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("usual") << QSize(404, 163) << 7 << true;
    QTest::newRow("depth 0") << QSize(404, 163) << 0 << false;
    QTest::newRow("negative depth") << QSize(404, 163) << -3 << false;
    QTest::newRow("narrower than the depth") << QSize(5, 163) << 7 << false;
}

void TestControlsEffects::shallowOrNarrowShadowDrawsNothing()
{
    QFETCH(QSize, window);
    QFETCH(int, depth);
    QFETCH(bool, drawn);
    // drawable() is false when the depth is zero or below, or when the window is narrower than the
    // depth.
    QCOMPARE(shadow::drawable(window, depth), drawn);
}

void TestControlsEffects::offscreenGivesNoShadowAndNoError()
{
    QWidget dialog;
    dialog.resize(404, 163);
    DropShadow shadow;
    Errors errors;
    shadow.setErrorSink(errors.sink());
    shadow.setColor(0);
    shadow.setDepth(7);
    shadow.setTransparency(80);
    // isEnabled reports false here, and shadow() then refuses the dialog without reporting an
    // error, while the depth and transparency set above are still read back unchanged.
    QVERIFY(!shadow.isEnabled());
    QVERIFY(!shadow.shadow(&dialog));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(shadow.rightWindow(), nullptr);
    QCOMPARE(shadow.renderCount(), 0);
    QVERIFY(errors.texts.isEmpty());
    QCOMPARE(shadow.depth(), 7);
    QCOMPARE(shadow.transparency(), 80);
}

void TestControlsEffects::restylerAttachesOnFirstActivation()
{
    QWidget window;
    auto *combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("English"), QStringLiteral("Bahasa Melayu")});
    combo->setGeometry(10, 10, 160, 22);
    ComboRestyler restyler(&window);
    restyler.setBorderColorStyle(5);
    // An out-of-range border style, 5, reads back as 1.
    QCOMPARE(restyler.borderColorStyle(), 1);
    restyler.setButtonThemeType(1); // no normal picture: stays themed
    QCOMPARE(restyler.buttonThemeType(), 0);
    QVERIFY(!restyler.activated());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // activated() stays false until this WindowActivate reaches the window, and after it the
    // combo's button state can be followed.
    send(&window, QEvent::WindowActivate);
    QVERIFY(restyler.activated());
    QCOMPARE(restyler.buttonState(combo), ComboRestyler::Normal);
    send(combo, QEvent::Enter);
    QCOMPARE(restyler.buttonState(combo), ComboRestyler::Hot);
    combo->setEnabled(false);
    QCOMPARE(restyler.buttonState(combo), ComboRestyler::DisabledButton);
    const QImage picture = combo->grab().toImage();
    const QColor border = qcolor(restyler.themeBorderColor()); // the style's text-box border
    // The pixel at column 0, row 5 of the grabbed combo lies on its left border, which must use
    // the theme's border colour.
    QCOMPARE(picture.pixel(0, 5), border.rgb());
}

void TestControlsEffects::tooltipDefaultsAndTitleRule()
{
    ToolTip tip;
    QCOMPARE(tip.delayTime(), 500);
    QCOMPARE(tip.visibleTime(), 5000);
    QVERIFY(!tip.popupOnDemand());
    QCOMPARE(tip.icon(), 0);
    QVERIFY(tip.title().isEmpty());
    // show() fails while no tip window has been created.
    QVERIFY(!tip.show(10, 10)); // nothing created yet

    QWidget parent;
    tip.setTitle(QStringLiteral("Tip"));
    QVERIFY(tip.shownTitle().isEmpty()); // only stored before the tip exists
    tip.setStyle(1);
    QVERIFY(tip.createToolTip(&parent));
    QCOMPARE(tip.shownTitle(), QStringLiteral("Tip")); // set even with icon 0
    QVERIFY(tip.isBalloon());
    tip.setTitle(QStringLiteral("Other"));
    QCOMPARE(tip.shownTitle(), QStringLiteral("Tip")); // icon 0: nothing sent
    // Setting a nonzero icon sends the most recently stored title, so "Other" appears even though
    // it was set while the icon was 0.
    tip.setIcon(ToolTip::Warning);
    QCOMPARE(tip.shownTitle(), QStringLiteral("Other"));
    tip.setStyle(2);
    // createToolTip succeeds again on the same tip and takes the new style, so the tip is no
    // longer a balloon.
    QVERIFY(tip.createToolTip(&parent));
    QVERIFY(!tip.isBalloon());
}

void TestControlsEffects::tooltipPositionOutOfRangeFails_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("shown");
    QTest::newRow("on screen") << 100 << 200 << true;
    // 40000 * 65536 = 2621440000, which is above 2147483647, the largest signed 32-bit value.
    QTest::newRow("y too large") << 100 << 40000 << false;
    QTest::newRow("y too small") << 100 << -40000 << false;
    // The position travels as X + Y x 65536 in 32 bits: only an overflow
    // of that fails, wherever X lies.
    QTest::newRow("x beyond 16 bits") << 70000 << 10 << true;
    QTest::newRow("y -32768") << 0 << -32768 << true;
    // 0 + -32768 * 65536 is -2147483648, the smallest signed 32-bit value, so x = -1 falls below
    // it.
    QTest::newRow("y -32768, x negative") << -1 << -32768 << false;
    QTest::newRow("y 32767, x at the top") << 65535 << 32767 << true;
    // 65535 + 32767 * 65536 is exactly 2147483647, so one more in x overflows.
    QTest::newRow("y 32767, x one more") << 65536 << 32767 << false;
}

void TestControlsEffects::tooltipPositionOutOfRangeFails()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, shown);
    QWidget parent;
    ToolTip tip;
    // Popup on demand lets show() place the tip at the given point, and the tip window's
    // visibility must then match what show() returned.
    tip.setPopupOnDemand(true);
    tip.setTipText(QStringLiteral("<b>plain</b> text"));
    QVERIFY(tip.createToolTip(&parent));
    QCOMPARE(tip.show(x, y), shown);
    QCOMPARE(tip.tipWindow()->isVisible(), shown);
    if (shown)
        QCOMPARE(tip.tipWindow()->pos(), QPoint(x, y));
}

// QTEST_MAIN supplies main() with an application object and runs every slot. The moc include is
// needed because this Q_OBJECT class is defined in the .cpp file.
QTEST_MAIN(TestControlsEffects)
#include "test_controls_effects.moc"
