// The tooltip on a live window: where it shows and where its tail points,
// what a colour written after creation does, and when a hovering tip comes
// and goes.
#include "controls/tooltip.h"
#include "sentevents.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace tav::controls;

namespace {

void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

void press(QWidget *w)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// When a window is first shown, on the clock given.
struct ShowClock : QObject {
    explicit ShowClock(const QElapsedTimer &clock) : clock(clock) {}
    const QElapsedTimer &clock;
    qint64 shownAt = -1;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show && shownAt < 0)
            shownAt = clock.elapsed();
        return false;
    }
};

// A window that a tip can be put on.
struct Tool {
    Tool()
    {
        window.setGeometry(200, 150, 120, 40);
        window.show();
    }
    QWidget window;
};

} // namespace

class TestControlsToolTip : public QObject {
    Q_OBJECT
private slots:
    void tipPointsAtItsPosition_data();
    void tipPointsAtItsPosition();
    void centredHoverTipSitsBelowItsTool();
    void hoverTipWaitsForThePointerToRest_data();
    void hoverTipWaitsForThePointerToRest();
    void hoverTipGoes_data();
    void hoverTipGoes();
    void colourWrittenAfterCreationIsSentAsGiven_data();
    void colourWrittenAfterCreationIsSentAsGiven();
};

void TestControlsToolTip::tipPointsAtItsPosition_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("centred");
    QTest::newRow("balloon") << 1 << false;
    QTest::newRow("centred balloon") << 1 << true;
    QTest::newRow("rectangle") << 0 << false;
    QTest::newRow("centred rectangle") << 0 << true;
}

void TestControlsToolTip::tipPointsAtItsPosition()
{
    QFETCH(int, style);
    QFETCH(bool, centred);
    Tool tool;
    ToolTip tip;
    tip.setStyle(style);
    tip.setCentered(centred);
    tip.setPopupOnDemand(true);
    tip.setTipText(QStringLiteral("Pick one of the four answers"));
    QVERIFY(tip.createToolTip(&tool.window));
    const QPoint at(400, 300);
    QVERIFY(tip.show(at.x(), at.y()));
    QWidget *w = tip.tipWindow();
    QVERIFY(w->isVisible());
    const QPoint local = at - w->pos();
    QCOMPARE(local.y(), 0); // the tip hangs from its position
    if (centred)
        QCOMPARE(local.x(), w->width() / 2);
    else if (style != 1)
        QCOMPARE(local.x(), 0); // a rectangle's corner
    if (style != 1)
        return;
    // The tail's point is drawn there and nowhere else on the top rows.
    const QImage picture = w->grab().toImage();
    QVERIFY(local.x() > 10 && local.x() < w->width() - 10);
    QVERIFY(qAlpha(picture.pixel(local.x(), 1)) > 0);
    for (int dx : {-4, 4})
        QCOMPARE(qAlpha(picture.pixel(local.x() + dx, 1)), 0);
    QCOMPARE(qAlpha(picture.pixel(2, 2)), 0);
}

void TestControlsToolTip::centredHoverTipSitsBelowItsTool()
{
    Tool tool;
    ToolTip tip;
    tip.setCentered(true);
    tip.setDelayTime(0);
    tip.setTipText(QStringLiteral("Next desktop"));
    QVERIFY(tip.createToolTip(&tool.window));
    enter(&tool.window);
    QTRY_VERIFY(tip.tipWindow()->isVisible());
    const QRect placed = tip.tipWindow()->geometry();
    QCOMPARE(placed.top(), 190); // the tool's bottom edge
    QCOMPARE(placed.left() + placed.width() / 2, 260); // the tool's middle
}

// The pointer comes onto the tool and moves on it every 100 ms for over a
// second, then rests: the tip shows once it has rested for the delay, not
// the delay after it came. Moves on a widget inside the tool count too.
void TestControlsToolTip::hoverTipWaitsForThePointerToRest_data()
{
    QTest::addColumn<bool>("onInnerWidget");
    QTest::newRow("on the tool") << false;
    QTest::newRow("on a widget inside the tool") << true;
}

void TestControlsToolTip::hoverTipWaitsForThePointerToRest()
{
    QFETCH(bool, onInnerWidget);
    QCursor::setPos(20, 20); // off the tool
    Tool tool;
    auto *inner = new QWidget(&tool.window);
    inner->setGeometry(10, 5, 100, 30);
    inner->show();
    QVERIFY(QTest::qWaitForWindowExposed(&tool.window));
    ToolTip tip;
    QCOMPARE(tip.delayTime(), 500);
    tip.setTipText(QStringLiteral("Next desktop"));
    QVERIFY(tip.createToolTip(&tool.window));
    QElapsedTimer clock;
    clock.start();
    ShowClock shown(clock);
    tip.tipWindow()->installEventFilter(&shown);

    // Below the inner widget, or on it.
    const QPoint start = onInnerWidget ? inner->mapTo(&tool.window, QPoint(20, 10)) : QPoint(20, 36);
    QList<qint64> movedAt;
    QTimer mover;
    mover.setInterval(100);
    QObject::connect(&mover, &QTimer::timeout, [&] {
        const int i = int(movedAt.size());
        if (i == 12) {
            mover.stop(); // and the pointer rests
            return;
        }
        movedAt << clock.elapsed();
        QCursor::setPos(tool.window.mapToGlobal(start + QPoint(3 * i, i % 2)));
    });
    mover.start();
    QTRY_VERIFY_WITH_TIMEOUT(shown.shownAt >= 0, 10000);
    QVERIFY(movedAt.size() > 1);
    // The last move before the tip showed, when everything runs on time
    // the twelfth.
    qint64 lastMove = movedAt.first();
    for (qint64 t : std::as_const(movedAt))
        if (t <= shown.shownAt)
            lastMove = t;
    QCOMPARE_GE(shown.shownAt - lastMove, 500);
}

void TestControlsToolTip::hoverTipGoes_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("pointer leaves the tool") << 0;
    QTest::newRow("tool clicked") << 1;
    QTest::newRow("tip clicked") << 2;
}

void TestControlsToolTip::hoverTipGoes()
{
    QFETCH(int, how);
    Tool tool;
    ToolTip tip;
    tip.setDelayTime(0);
    tip.setTipText(QStringLiteral("Exit"));
    QVERIFY(tip.createToolTip(&tool.window));
    QVERIFY(!tip.tipWindow()->isVisible());
    enter(&tool.window);
    QTRY_VERIFY(tip.tipWindow()->isVisible());
    switch (how) {
    case 0:
        leave(&tool.window);
        break;
    case 1:
        press(&tool.window);
        break;
    default:
        press(tip.tipWindow());
        break;
    }
    QVERIFY(!tip.tipWindow()->isVisible());
}

void TestControlsToolTip::colourWrittenAfterCreationIsSentAsGiven_data()
{
    QTest::addColumn<bool>("afterCreation");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QColor>("shown");
    const QColor platform = QApplication::palette("QTipLabel").color(QPalette::ToolTipBase);
    QTest::newRow("0 at creation keeps the platform's") << false << 0u << platform;
    QTest::newRow("0 afterwards is black") << true << 0u << QColor(Qt::black);
    QTest::newRow("blue-green-red afterwards") << true << 0x00FFFFC0u << QColor(0xC0, 0xFF, 0xFF);
    QTest::newRow("blue-green-red at creation") << false << 0x00FFFFC0u << QColor(0xC0, 0xFF, 0xFF);
}

void TestControlsToolTip::colourWrittenAfterCreationIsSentAsGiven()
{
    QFETCH(bool, afterCreation);
    QFETCH(quint32, colour);
    QFETCH(QColor, shown);
    Tool tool;
    ToolTip tip;
    tip.setPopupOnDemand(true);
    tip.setTipText(QStringLiteral("Age"));
    tip.setBackColor(0x00808080);
    if (!afterCreation)
        tip.setBackColor(colour);
    QVERIFY(tip.createToolTip(&tool.window));
    if (afterCreation)
        tip.setBackColor(colour);
    QCOMPARE(tip.backColor(), colour);
    QVERIFY(tip.show(300, 300));
    const QImage picture = tip.tipWindow()->grab().toImage();
    QCOMPARE(QColor(picture.pixel(2, picture.height() - 3)), shown);
}

QTEST_MAIN(TestControlsToolTip)
#include "test_controls_tooltip.moc"
