// The window hook's rules that need a live chain of windows and owners: the
// result the sender reads, where errors go, handing the window back (at
// once, from inside a handler, with the owner gone), the release that
// follows, two hooks on one window, where hooks and the combo restyler's
// registry sit among a window's event filters, what becomes of real
// input listed after a window's handling, and when the application filter
// that catches such messages is there.
#include "controls/comborestyler.h"
#include "controls/dropshadow.h"
#include "controls/hookregistry.h"
#include "hookfixture.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QEventLoop>
#include <QGesture>
#include <QGestureEvent>
#include <QGestureRecognizer>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace tav::controls;

namespace {

// A window that accepts or refuses to close by its own rule.
class ClosingWidget : public QWidget {
public:
    bool accepts = true;
    bool sawClose = false;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        sawClose = true;
        e->setAccepted(accepts);
    }
};

void noHandler(bool, bool &, bool &, QWidget *, QEvent *, qint32 &) {}

// An event filter that writes its name into a shared log for each close
// message it sees, and lets the message go on (or keeps it).
class CloseWatcher : public QObject {
public:
    CloseWatcher(const QString &name, QStringList &log, bool keeps = false)
        : m_name(name), m_log(log), m_keeps(keeps)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Close)
            return false;
        m_log << m_name;
        return m_keeps;
    }

private:
    QString m_name;
    QStringList &m_log;
    bool m_keeps;
};

// A window that logs its close message and accepts or refuses it.
class LoggingWidget : public QWidget {
public:
    explicit LoggingWidget(QStringList &log) : m_log(log) {}
    bool accepts = true;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        m_log << QStringLiteral("window");
        e->setAccepted(accepts);
    }

private:
    QStringList &m_log;
};

// A window with its filters and watchers, installed in the order a row
// gives: "A" a filter, "A!" one that keeps the message, "*P" an application
// filter, "H1<" a watcher of the message before the window's handling, "H1>"
// after it, "H1<>" both, "H1<!" one that handles it before. Everything that
// sees a close message writes its name into the log ("H1 after" for an after
// call); the window writes "window".
struct FilterChain {
    QStringList log;
    LoggingWidget window{log};
    std::vector<std::unique_ptr<QObject>> parts; // filters, hooks, registries

    FilterChain(const QString &setup, bool registry)
    {
        static const QRegularExpression hook(QStringLiteral("^(H\\d)(<>|<!|<|>)$"));
        for (const QString &token : setup.split(QLatin1Char(','))) {
            const auto m = hook.match(token);
            if (!m.hasMatch()) {
                const bool app = token.startsWith(QLatin1Char('*'));
                const bool keeps = token.endsWith(QLatin1Char('!'));
                auto filter = std::make_unique<CloseWatcher>(token.chopped(keeps ? 1 : 0), log, keeps);
                (app ? static_cast<QObject *>(qApp) : &window)->installEventFilter(filter.get());
                parts.push_back(std::move(filter));
                continue;
            }
            const QString name = m.captured(1), sides = m.captured(2);
            const bool before = sides.contains(QLatin1Char('<')), after = sides.contains(QLatin1Char('>'));
            const bool handles = sides == QLatin1String("<!");
            auto note = [this, name, handles](bool isBefore, bool &handled, bool &result) {
                log << (isBefore ? name : name + QLatin1String(" after"));
                if (isBefore && handles)
                    handled = result = true;
            };
            if (registry) {
                auto r = std::make_unique<HookRegistry>(
                    [note](bool b, bool &handled, bool &result, QWidget *, QEvent *&) { note(b, handled, result); });
                r->subclass(&window);
                r->addMessages(&window, (before ? HookRegistry::Before : 0) | (after ? HookRegistry::After : 0),
                               {QEvent::Close});
                parts.push_back(std::move(r));
            } else {
                auto h = std::make_unique<WindowHook>();
                h->subclass(&window, [note](bool b, bool &handled, bool &result, QWidget *, QEvent *, qint32 &) {
                    note(b, handled, result);
                });
                h->addMessages(&window, WindowHook::When((before ? WindowHook::Before : 0) | (after ? WindowHook::After : 0)),
                               {QEvent::Close});
                parts.push_back(std::move(h));
            }
        }
    }
};

// A widget that takes one kind of message, accepting or refusing it, and
// counts how often it got it.
class PressWidget : public QWidget {
public:
    explicit PressWidget(QWidget *parent = nullptr) : QWidget(parent) {}
    QEvent::Type takes = QEvent::None;
    bool accepts = false;
    int took = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != takes)
            return QWidget::event(e);
        ++took;
        e->setAccepted(accepts);
        return true;
    }
};

// Where the tests' real input lands in InputWidgets' window: on the child,
// or on the parent beside it.
const QPoint kOnChild(20, 20), kOnParent(150, 150);

// A widget in a 200 x 200 window (or the window itself) that takes mouse
// presses and key presses, accepting or refusing them, and logs whose they
// are: "window's" (a press on the child, key A) or "parent's" (a press
// beside it, key B). Its handling may run an event loop in which other
// input arrives.
class InputWidget : public QWidget {
public:
    explicit InputWidget(QWidget *parent = nullptr) : QWidget(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        if (parent)
            setGeometry(10, 10, 50, 50);
        else
            resize(200, 200);
    }
    bool accepts = true;
    QStringList got;
    std::function<void()> meanwhile;

protected:
    bool event(QEvent *e) override
    {
        QString whose;
        if (e->type() == QEvent::MouseButtonPress)
            whose = window()->mapFromGlobal(static_cast<QMouseEvent *>(e)->globalPosition().toPoint()) == kOnChild
                        ? QStringLiteral("window's")
                        : QStringLiteral("parent's");
        else if (e->type() == QEvent::KeyPress)
            whose = static_cast<QKeyEvent *>(e)->key() == Qt::Key_A ? QStringLiteral("window's")
                                                                     : QStringLiteral("parent's");
        else
            return QWidget::event(e);
        got << whose;
        if (const auto input = std::exchange(meanwhile, {})) {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                input();
                loop.quit();
            });
            loop.exec();
        }
        e->setAccepted(accepts);
        return true;
    }
};

// Real input through the window system: a click or a key on the window,
// delivered at once.
void click(QWidget *top, QPoint at) { QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at); }
void type(QWidget *top, Qt::Key key) { QTest::keyClick(top->windowHandle(), key); }

bool showActive(QWidget *top)
{
    top->show();
    top->activateWindow();
    return QTest::qWaitForWindowExposed(top) && QTest::qWaitForWindowActive(top);
}

// Counts the messages gesture recognisers are shown, per kind. Registered
// once: the application owns it from then on.
class CountingRecognizer : public QGestureRecognizer {
public:
    QHash<int, int> seen;
    static CountingRecognizer &instance(Qt::GestureType *type)
    {
        static auto *recognizer = new CountingRecognizer;
        static const Qt::GestureType registered = QGestureRecognizer::registerRecognizer(recognizer);
        *type = registered;
        return *recognizer;
    }
    QGesture *create(QObject *) override { return new QGesture; }
    Result recognize(QGesture *, QObject *, QEvent *e) override
    {
        ++seen[int(e->type())];
        return Ignore;
    }
};

// A touch screen for the tests' touches, the application's to delete.
QPointingDevice *touchscreen()
{
    static QPointingDevice *device = [] {
        QPointingDevice *d = QTest::createTouchDevice();
        d->setParent(qApp);
        return d;
    }();
    return device;
}

enum Action { NoWindow, NoHandler, Twice, MessagesBeforeAnyAttach, MessagesForAnotherWindow, DetachBeforeAnyAttach,
              DetachAnotherWindow, ThirtyThirdMessage, MessagesAfterDetachAll };

} // namespace

class TestControlsWindowHook : public QObject {
    Q_OBJECT
private slots:
    void senderReadsTheHandlersResult_data();
    void senderReadsTheHandlersResult();
    void errorsGoToTheSinkAndChangeNothing_data();
    void errorsGoToTheSinkAndChangeNothing();
    void detachedRecordIsReleasedAfterTheOutermostCall();
    void ownWindowGoesWithItsOwner_data();
    void ownWindowGoesWithItsOwner();
    void secondHookSeesTheFirstAsTheWindowsHandling();
    void earlierFiltersStayInTheWindowsHandling_data();
    void earlierFiltersStayInTheWindowsHandling();
    void watchersTakeTheirPlacesAmongFilters_data();
    void watchersTakeTheirPlacesAmongFilters();
    void refusedPressGoesOnToTheParentOnce_data();
    void refusedPressGoesOnToTheParentOnce();
    void letGoWhileTheWindowHandlesItStillHandsOnOnce_data();
    void letGoWhileTheWindowHandlesItStillHandsOnOnce();
    void realInputReachesTheParentOnce_data();
    void realInputReachesTheParentOnce();
    void inputKeepsItsSpontaneityUnlessQtWouldRedoItsWork_data();
    void inputKeepsItsSpontaneityUnlessQtWouldRedoItsWork();
    void focusByInputIsGivenOnce_data();
    void focusByInputIsGivenOnce();
    void dropTargetIsWhoTookTheDragEnter_data();
    void dropTargetIsWhoTookTheDragEnter();
    void refusedDragEnterOrTouchBeginMovesOnTwice_data();
    void refusedDragEnterOrTouchBeginMovesOnTwice();
    void gestureEventListedAfterIsDeliveredOnce_data();
    void gestureEventListedAfterIsDeliveredOnce();
    void afterMessagesAsSendersAndRecognisersSeeThem_data();
    void afterMessagesAsSendersAndRecognisersSeeThem();
    void applicationFilterOnlyWhileAnAfterListExists_data();
    void applicationFilterOnlyWhileAnAfterListExists();
};

void TestControlsWindowHook::senderReadsTheHandlersResult_data()
{
    QTest::addColumn<int>("when");
    QTest::addColumn<bool>("handles");
    QTest::addColumn<int>("handlerSets"); // -1 leaves the result alone
    QTest::addColumn<bool>("windowAccepts");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("windowSaw");
    QTest::addColumn<int>("afterSaw"); // the result the after call found; -1 no call
    QTest::newRow("handled before, accepted") << int(WindowHook::Before) << true << 1 << false << true << false << -1;
    QTest::newRow("handled before, refused") << int(WindowHook::Before) << true << 0 << true << false << false << -1;
    QTest::newRow("handled before, result left at 0") << int(WindowHook::Before) << true << -1 << true << false << false
                                                        << -1;
    QTest::newRow("before, not handled") << int(WindowHook::Before) << false << 0 << true << true << true << -1;
    QTest::newRow("after, window refuses, handler accepts") << int(WindowHook::After) << false << 1 << false << true
                                                              << true << 0;
    QTest::newRow("after, window accepts, handler refuses") << int(WindowHook::After) << false << 0 << true << false
                                                              << true << 1;
    QTest::newRow("after, left alone") << int(WindowHook::After) << false << -1 << false << false << true << 0;
    // A handled flag set after the window's handling changes nothing.
    QTest::newRow("after, flagged handled") << int(WindowHook::After) << true << -1 << true << true << true << 1;
}

void TestControlsWindowHook::senderReadsTheHandlersResult()
{
    QFETCH(int, when);
    QFETCH(bool, handles);
    QFETCH(int, handlerSets);
    QFETCH(bool, windowAccepts);
    QFETCH(bool, closed);
    QFETCH(bool, windowSaw);
    QFETCH(int, afterSaw);
    ClosingWidget w;
    w.accepts = windowAccepts;
    w.show();
    WindowHook hook;
    int foundAfter = -1;
    QVERIFY(hook.subclass(&w, [&](bool before, bool &handled, bool &result, QWidget *, QEvent *, qint32 &) {
        if (!before)
            foundAfter = result;
        handled = handles;
        if (handlerSets >= 0)
            result = handlerSets == 1;
    }));
    hook.addMessages(&w, WindowHook::When(when), {QEvent::Close});
    QCOMPARE(w.close(), closed);
    QCOMPARE(w.isVisible(), !closed);
    QCOMPARE(w.sawClose, windowSaw);
    QCOMPARE(foundAfter, afterSaw);
}

void TestControlsWindowHook::errorsGoToTheSinkAndChangeNothing_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("error");
    QTest::newRow("no window") << int(NoWindow) << "ssc_Subclass: Invalid window handle";
    QTest::newRow("no handler") << int(NoHandler) << "ssc_Subclass: Callback method not found";
    QTest::newRow("attached twice") << int(Twice) << "ssc_Subclass: Window handle is already subclassed";
    QTest::newRow("messages before any attach") << int(MessagesBeforeAnyAttach)
                                                << "zMap_VFunction: Thunk hasn't been initialized";
    QTest::newRow("messages for a window not attached") << int(MessagesForAnotherWindow)
                                                        << "zMap_VFunction: Thunk type for 0 does not exist";
    QTest::newRow("detach before any attach") << int(DetachBeforeAnyAttach)
                                              << "zMap_VFunction: Thunk hasn't been initialized";
    QTest::newRow("detach a window not attached") << int(DetachAnotherWindow) << QString();
    QTest::newRow("33rd message") << int(ThirtyThirdMessage) << kOverflow;
    QTest::newRow("messages after detach all") << int(MessagesAfterDetachAll)
                                               << "zMap_VFunction: Thunk hasn't been initialized";
}

void TestControlsWindowHook::errorsGoToTheSinkAndChangeNothing()
{
    QFETCH(int, action);
    QFETCH(QString, error);
    CountingWidget attached, other;
    WindowHook hook;
    Errors errors;
    hook.setErrorSink(errors.sink());
    int calls = 0;
    const auto counting = [&calls](bool, bool &, bool &, QWidget *, QEvent *, qint32 &) { ++calls; };
    QList<int> thirtyTwo;
    for (int m = 0; m < 32; ++m)
        thirtyTwo << QEvent::User + m;
    const bool attachFirst = action != MessagesBeforeAnyAttach && action != DetachBeforeAnyAttach;
    if (attachFirst) {
        QVERIFY(hook.subclass(&attached, counting));
        hook.addMessages(&attached, WindowHook::Before, thirtyTwo);
    }
    switch (Action(action)) {
    case NoWindow:
        QVERIFY(!hook.subclass(nullptr, counting));
        break;
    case NoHandler:
        QVERIFY(!hook.subclass(&other, {}));
        break;
    case Twice:
        QVERIFY(!hook.subclass(&attached, counting));
        break;
    case MessagesBeforeAnyAttach:
    case MessagesForAnotherWindow:
        hook.addMessages(&other, WindowHook::Before, {QEvent::User});
        break;
    case DetachBeforeAnyAttach:
    case DetachAnotherWindow:
        hook.unsubclass(&other);
        break;
    case ThirtyThirdMessage:
        hook.addMessages(&attached, WindowHook::Before, {QEvent::MaxUser, QEvent::MaxUser - 1});
        break;
    case MessagesAfterDetachAll:
        hook.unsubclassAll();
        hook.addMessages(&attached, WindowHook::Before, {QEvent::User});
        break;
    }
    QCOMPARE(errors.texts, error.isEmpty() ? QStringList() : QStringList{error});
    // Nothing half done: the other window is untouched, the first
    // attachment works as before (unless it was detached on purpose).
    QVERIFY(!hook.isSubclassed(&other));
    send(&other, QEvent::User);
    QCOMPARE(calls, 0);
    send(&attached, QEvent::User);
    send(&attached, QEvent::MaxUser);
    QCOMPARE(calls, attachFirst && action != MessagesAfterDetachAll ? 1 : 0);
}

void TestControlsWindowHook::detachedRecordIsReleasedAfterTheOutermostCall()
{
    QTRY_COMPARE(WindowHook::recordsAlive(), 0); // earlier tests' records are gone
    CountingWidget w;
    WindowHook hook;
    QList<bool> calls;
    int aliveInside = -1;
    QVERIFY(hook.subclass(&w, [&](bool before, bool &, bool &, QWidget *window, QEvent *, qint32 &) {
        calls << before;
        hook.unsubclass(window);
        send(window, QEvent::User); // passes straight to the window
        aliveInside = WindowHook::recordsAlive();
    }));
    hook.addMessages(&w, WindowHook::Both, {QEvent::User});
    w.seen.clear();
    send(&w, QEvent::User);
    QCOMPARE(calls, QList<bool>{true}); // detached: no after call either
    QCOMPARE(w.seen.count(QEvent::User), 2);
    QCOMPARE(aliveInside, 1);
    QVERIFY(!hook.isSubclassed(&w));
    // Given back at once, released a moment later.
    QCOMPARE(WindowHook::recordsAlive(), 1);
    send(&w, QEvent::User);
    QCOMPARE(calls.size(), 1);
    QTRY_COMPARE(WindowHook::recordsAlive(), 0);

    // A window that goes away releases its attachment by itself, and the
    // same window may be attached again meanwhile.
    auto *gone = new CountingWidget;
    QVERIFY(hook.subclass(gone, noHandler));
    QVERIFY(hook.subclass(&w, noHandler));
    delete gone;
    QCOMPARE(WindowHook::recordsAlive(), 2);
    hook.unsubclassAll();
    QTRY_COMPARE(WindowHook::recordsAlive(), 0);
}

void TestControlsWindowHook::ownWindowGoesWithItsOwner_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("ownerOfItsOwn"); // an owner given with the window, not the hook's
    QTest::addColumn<bool>("insideHandler"); // the owner goes while the window handles a message
    QTest::newRow("own window, hook's owner") << true << false << false;
    QTest::newRow("other window, hook's owner") << false << false << false;
    QTest::newRow("own window, its own owner") << true << true << false;
    QTest::newRow("other window, its own owner") << false << true << false;
    QTest::newRow("own window, owner goes in a handler") << true << false << true;
}

void TestControlsWindowHook::ownWindowGoesWithItsOwner()
{
    QFETCH(bool, own);
    QFETCH(bool, ownerOfItsOwn);
    QFETCH(bool, insideHandler);
    auto *hookOwner = new QObject;
    auto *hook = new WindowHook(hookOwner); // a child of its owner
    auto *windowOwner = ownerOfItsOwn ? new QObject : nullptr;
    QObject *owner = ownerOfItsOwn ? windowOwner : hookOwner;
    QPointer<CountingWidget> w = new CountingWidget;
    int calls = 0;
    bool presentAfterOwnerWent = false;
    QVERIFY(hook->subclass(
        w,
        [&](bool, bool &, bool &, QWidget *, QEvent *, qint32 &) {
            ++calls;
            if (insideHandler) {
                delete owner;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                presentAfterOwnerWent = !w.isNull();
            }
        },
        0, windowOwner, own));
    hook->addMessages(w, WindowHook::Before, {QEvent::User});
    if (insideHandler) {
        send(w, QEvent::User);
        QVERIFY(presentAfterOwnerWent);
    } else {
        delete owner;
    }
    QCOMPARE(calls, insideHandler ? 1 : 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w.isNull(), own);
    if (w) { // handed back: its own handling only
        w->seen.clear();
        send(w, QEvent::User);
        QCOMPARE(calls, 0);
        QCOMPARE(w->seen, QList<int>{QEvent::User});
        delete w;
    }
    if (ownerOfItsOwn)
        delete hookOwner;
}

void TestControlsWindowHook::secondHookSeesTheFirstAsTheWindowsHandling()
{
    CountingWidget w;
    WindowHook first, second;
    QStringList order;
    bool firstHandles = false;
    QVERIFY(first.subclass(&w, [&](bool before, bool &handled, bool &result, QWidget *, QEvent *, qint32 &) {
        order << (before ? QStringLiteral("first before") : QStringLiteral("first after"));
        handled = firstHandles;
        result = true;
    }));
    first.addMessages(&w, WindowHook::Before, {QEvent::User});
    QVERIFY(second.subclass(&w, [&](bool before, bool &, bool &result, QWidget *, QEvent *, qint32 &) {
        order << (before ? QStringLiteral("second before, %1") : QStringLiteral("second after, %1")).arg(result);
    }));
    second.addMessages(&w, WindowHook::Both, {QEvent::User});
    QEvent e(QEvent::User);
    w.seen.clear();
    QApplication::sendEvent(&w, &e);
    QCOMPARE(order, QStringList({"second before, 0", "first before", "second after, 1"}));
    QCOMPARE(w.seen, QList<int>{QEvent::User});
    // Handled by the first, the window never sees it; the second reads the
    // first's result.
    firstHandles = true;
    order.clear();
    w.seen.clear();
    e.setAccepted(false);
    QApplication::sendEvent(&w, &e);
    QCOMPARE(order, QStringList({"second before, 0", "first before", "second after, 1"}));
    QVERIFY(w.seen.isEmpty());
    QVERIFY(e.isAccepted());
}

void TestControlsWindowHook::earlierFiltersStayInTheWindowsHandling_data()
{
    QTest::addColumn<int>("when");
    QTest::addColumn<bool>("handles");
    QTest::addColumn<int>("handlerSets"); // -1 leaves the result alone
    QTest::addColumn<bool>("windowAccepts");
    QTest::addColumn<bool>("closed");
    QTest::newRow("before, not handled") << int(WindowHook::Before) << false << 0 << true << true;
    QTest::newRow("before, handled: the filters never see it") << int(WindowHook::Before) << true << 1 << false
                                                                << true;
    QTest::newRow("after, handler refuses") << int(WindowHook::After) << false << 0 << true << false;
    QTest::newRow("after, handler accepts") << int(WindowHook::After) << false << 1 << false << true;
    QTest::newRow("both, left alone") << int(WindowHook::Both) << false << -1 << false << false;
}

// Two filters installed on the window before the hook are part of the
// window's own handling: they see each listed message in their own order
// (the newer first, as Qt calls them), after the hook's before call and
// ahead of the window, and the sender still reads the hook's result.
// Unhooked, the window has its plain chain again.
void TestControlsWindowHook::earlierFiltersStayInTheWindowsHandling()
{
    QFETCH(int, when);
    QFETCH(bool, handles);
    QFETCH(int, handlerSets);
    QFETCH(bool, windowAccepts);
    QFETCH(bool, closed);
    QStringList log;
    LoggingWidget w(log);
    w.accepts = windowAccepts;
    CloseWatcher first(QStringLiteral("first filter"), log), second(QStringLiteral("second filter"), log);
    w.installEventFilter(&first);
    w.installEventFilter(&second);
    auto closeShown = [&w] {
        w.show();
        return w.close();
    };
    QCOMPARE(closeShown(), windowAccepts);
    const QStringList plain = log;
    QCOMPARE(plain, QStringList({"second filter", "first filter", "window"}));

    WindowHook hook;
    QVERIFY(hook.subclass(&w, [&](bool before, bool &handled, bool &result, QWidget *, QEvent *, qint32 &) {
        log << (before ? QStringLiteral("hook before") : QStringLiteral("hook after"));
        handled = before && handles;
        if (handlerSets >= 0)
            result = handlerSets == 1;
    }));
    hook.addMessages(&w, WindowHook::When(when), {QEvent::Close});
    log.clear();
    QCOMPARE(closeShown(), closed);
    QStringList expected;
    if (when & WindowHook::Before)
        expected << QStringLiteral("hook before");
    if (!handles)
        expected << plain;
    if (!handles && (when & WindowHook::After))
        expected << QStringLiteral("hook after");
    QCOMPARE(log, expected);

    hook.unsubclass(&w);
    log.clear();
    QCOMPARE(closeShown(), windowAccepts);
    QCOMPARE(log, plain);
    w.hide();
}

// Each watcher sits where it was installed among the window's filters, and
// its "window's own handling" is everything behind it: the after calls come
// once that has returned, innermost first, whatever stopped the message on
// the way. Filters ahead of a watcher, and application filters installed
// before it, see a message listed after the window's handling once.
void TestControlsWindowHook::watchersTakeTheirPlacesAmongFilters_data()
{
    QTest::addColumn<bool>("registry");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("seen");
    const struct {
        const char *name, *setup, *seen;
    } rows[] = {
        {"between filters, before", "A,B,H1<,E,H2<,D", "D,H2,E,H1,B,A,window"},
        {"between filters, after", "A,B,H1>,E,H2>,D", "D,E,B,A,window,H1 after,H2 after"},
        {"between filters, both", "A,B,H1<>,E,H2<>,D", "D,H2,E,H1,B,A,window,H1 after,H2 after"},
        {"a filter between keeps it", "A,H1<>,E!,H2<>", "H2,E,H2 after"},
        {"an earlier filter keeps it", "A!,H1>", "A,H1 after"},
        {"the inner one handles it", "A,H1<!,E,H2<>", "H2,E,H1,H2 after"},
        {"an application filter", "*P,A,H1<>,D", "*P,D,H1,A,window,H1 after"},
        {"an application filter put on between them", "A,H1<,*P,H2>", "*P,H1,A,window,H2 after"},
        {"an application filter put on after them", "A,H1>,*P", "*P,*P,A,window,H1 after"},
    };
    for (bool registry : {false, true})
        for (const auto &row : rows)
            QTest::addRow("%s: %s", registry ? "registry" : "hook", row.name)
                << registry << QString::fromLatin1(row.setup) << QString::fromLatin1(row.seen);
}

void TestControlsWindowHook::watchersTakeTheirPlacesAmongFilters()
{
    QFETCH(bool, registry);
    QFETCH(QString, setup);
    QFETCH(QString, seen);
    FilterChain chain(setup, registry);
    QCloseEvent e;
    QApplication::sendEvent(&chain.window, &e);
    QCOMPARE(chain.log.join(QLatin1Char(',')), seen);
}

// A press listed after the window's handling goes on to the parent as Qt
// would take it on from the window, once, with the after call's answer;
// the after call reads the window's own answer. Nothing sees it twice, nor
// what Qt adds to it (a key press's shortcut check, a mouse move's hover).
void TestControlsWindowHook::refusedPressGoesOnToTheParentOnce_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("windowAccepts");
    QTest::addColumn<int>("handlerSets"); // -1 leaves the answer alone
    QTest::addColumn<bool>("parentAccepts");
    QTest::addColumn<bool>("parentGetsIt");
    const struct {
        const char *name;
        QEvent::Type type;
    } messages[] = {{"key press", QEvent::KeyPress},
                    {"mouse press", QEvent::MouseButtonPress},
                    {"mouse move", QEvent::MouseMove}};
    for (const auto &m : messages) {
        QTest::addRow("%s, refused, left alone", m.name) << int(m.type) << false << -1 << false << true;
        QTest::addRow("%s, refused, the parent takes it", m.name) << int(m.type) << false << -1 << true << true;
        QTest::addRow("%s, refused, accepted after", m.name) << int(m.type) << false << 1 << true << false;
        QTest::addRow("%s, accepted, refused after", m.name) << int(m.type) << true << 0 << false << true;
        QTest::addRow("%s, accepted, left alone", m.name) << int(m.type) << true << -1 << true << false;
    }
}

void TestControlsWindowHook::refusedPressGoesOnToTheParentOnce()
{
    QFETCH(int, message);
    QFETCH(bool, windowAccepts);
    QFETCH(int, handlerSets);
    QFETCH(bool, parentAccepts);
    QFETCH(bool, parentGetsIt);
    const auto type = QEvent::Type(message);
    DeliveryCounter counter;
    qApp->installEventFilter(&counter);
    PressWidget parent;
    auto *child = new PressWidget(&parent);
    parent.takes = child->takes = type;
    child->accepts = windowAccepts;
    parent.accepts = parentAccepts;
    for (QWidget *w : {static_cast<QWidget *>(&parent), static_cast<QWidget *>(child)}) {
        w->setMouseTracking(true);
        w->setAttribute(Qt::WA_Hover);
    }
    WindowHook hook;
    int afterSaw = -1;
    QVERIFY(hook.subclass(child, [&](bool before, bool &, bool &result, QWidget *, QEvent *, qint32 &) {
        if (before)
            return;
        afterSaw = result;
        if (handlerSets >= 0)
            result = handlerSets == 1;
    }));
    hook.addMessages(child, WindowHook::After, {message});
    const QPointF at(5, 5);
    std::unique_ptr<QEvent> e;
    if (type == QEvent::KeyPress)
        e = std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    else if (type == QEvent::MouseButtonPress)
        e = std::make_unique<QMouseEvent>(type, at, child->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    else
        e = std::make_unique<QMouseEvent>(type, at, child->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child, e.get());
    qApp->removeEventFilter(&counter);
    QCOMPARE(afterSaw, int(windowAccepts));
    QCOMPARE(e->isAccepted(), !parentGetsIt || parentAccepts);
    QCOMPARE(child->took, 1);
    QCOMPARE(counter.of(child, type), 1);
    QCOMPARE(parent.took, int(parentGetsIt));
    QCOMPARE(counter.of(&parent, type), int(parentGetsIt));
    QCOMPARE(counter.of(child, QEvent::ShortcutOverride), type == QEvent::KeyPress ? 1 : 0);
    QCOMPARE(counter.of(child, QEvent::HoverMove), type == QEvent::MouseMove ? 1 : 0);
}

// A window whose handling of a press listed after it lets go of the last
// list of messages after a window's handling (its hook detached, or its
// registry's list emptied): the press it refuses still goes on to the
// parent once.
void TestControlsWindowHook::letGoWhileTheWindowHandlesItStillHandsOnOnce_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("registry");
    for (bool registry : {false, true}) {
        const char *how = registry ? "registry's list emptied" : "hook detached";
        QTest::addRow("key press, %s", how) << int(QEvent::KeyPress) << registry;
        QTest::addRow("mouse press, %s", how) << int(QEvent::MouseButtonPress) << registry;
    }
}

void TestControlsWindowHook::letGoWhileTheWindowHandlesItStillHandsOnOnce()
{
    QFETCH(int, message);
    QFETCH(bool, registry);
    const auto type = QEvent::Type(message);
    struct LettingGo : PressWidget {
        using PressWidget::PressWidget;
        std::function<void()> letGo;
        bool event(QEvent *e) override
        {
            if (e->type() == takes && letGo)
                std::exchange(letGo, {})();
            return PressWidget::event(e);
        }
    };
    PressWidget parent;
    auto *child = new LettingGo(&parent);
    parent.takes = child->takes = type;
    WindowHook hook;
    HookRegistry hooks([](bool, bool &, bool &, QWidget *, QEvent *&) {});
    if (registry) {
        QVERIFY(hooks.subclass(child));
        hooks.addMessages(child, HookRegistry::After, {message});
        child->letGo = [&hooks, child] {
            hooks.deleteMessages(child, HookRegistry::After, {MessageTable::kAllMessages});
        };
    } else {
        QVERIFY(hook.subclass(child, noHandler));
        hook.addMessages(child, WindowHook::After, {message});
        child->letGo = [&hook, child] { hook.unsubclass(child); };
    }
    const QPointF at(5, 5);
    std::unique_ptr<QEvent> e;
    if (type == QEvent::KeyPress)
        e = std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    else
        e = std::make_unique<QMouseEvent>(type, at, child->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                                         Qt::NoModifier);
    QApplication::sendEvent(child, e.get());
    QCOMPARE(child->took, 1);
    QCOMPARE(parent.took, 1);
}

// Real input, through the window system: a press listed after the child's
// handling goes on to the parent once if the child refuses it, and not at
// all if it accepts it; input of the parent's own that arrives while the
// child's handling runs an event loop reaches the parent as itself, in its
// turn.
void TestControlsWindowHook::realInputReachesTheParentOnce_data()
{
    QTest::addColumn<bool>("keys");
    QTest::addColumn<bool>("childAccepts");
    QTest::addColumn<bool>("parentInputMeanwhile");
    QTest::addColumn<QStringList>("parentGot");
    for (bool keys : {false, true}) {
        const char *kind = keys ? "key press" : "mouse press";
        QTest::addRow("%s, accepted", kind) << keys << true << false << QStringList{};
        QTest::addRow("%s, refused", kind) << keys << false << false << QStringList{"window's"};
        QTest::addRow("%s, accepted, the parent's own meanwhile", kind) << keys << true << true
                                                                       << QStringList{"parent's"};
        QTest::addRow("%s, refused, the parent's own meanwhile", kind) << keys << false << true
                                                                      << QStringList{"parent's", "window's"};
    }
}

void TestControlsWindowHook::realInputReachesTheParentOnce()
{
    QFETCH(bool, keys);
    QFETCH(bool, childAccepts);
    QFETCH(bool, parentInputMeanwhile);
    QFETCH(QStringList, parentGot);
    InputWidget parent;
    auto *child = new InputWidget(&parent);
    child->accepts = childAccepts;
    QVERIFY(showActive(&parent));
    WindowHook hook;
    int afterCalls = 0;
    QVERIFY(hook.subclass(child, [&afterCalls](bool before, bool &, bool &, QWidget *, QEvent *, qint32 &) {
        afterCalls += !before;
    }));
    hook.addMessages(child, WindowHook::After, {keys ? QEvent::KeyPress : QEvent::MouseButtonPress});
    if (parentInputMeanwhile)
        child->meanwhile = [&] {
            if (keys) {
                parent.setFocus();
                type(&parent, Qt::Key_B);
            } else {
                click(&parent, kOnParent);
            }
        };
    if (keys) {
        child->setFocus();
        type(&parent, Qt::Key_A);
    } else {
        click(&parent, kOnChild);
    }
    QCOMPARE(child->got, QStringList{"window's"});
    QCOMPARE(afterCalls, 1);
    QCOMPARE(parent.got, parentGot);
}

// The window's chain sees input from the system listed after its handling
// as such (QEvent::spontaneous()), except where Qt does work of its own for
// such input before the window sees it: mouse messages are delivered again
// as sent by the program.
void TestControlsWindowHook::inputKeepsItsSpontaneityUnlessQtWouldRedoItsWork_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("spontaneous");
    QTest::newRow("key press") << int(QEvent::KeyPress) << true;
    QTest::newRow("key release") << int(QEvent::KeyRelease) << true;
    QTest::newRow("mouse press") << int(QEvent::MouseButtonPress) << false;
    QTest::newRow("mouse release") << int(QEvent::MouseButtonRelease) << false;
    QTest::newRow("mouse double click") << int(QEvent::MouseButtonDblClick) << false;
    QTest::newRow("mouse move") << int(QEvent::MouseMove) << false;
}

void TestControlsWindowHook::inputKeepsItsSpontaneityUnlessQtWouldRedoItsWork()
{
    QFETCH(int, message);
    QFETCH(bool, spontaneous);
    struct Window : InputWidget {
        int watched = 0;
        QList<bool> seen; // spontaneous, each time the watched message came
        bool event(QEvent *e) override
        {
            if (e->type() == watched)
                seen << e->spontaneous();
            return InputWidget::event(e);
        }
    } top;
    top.watched = message;
    top.setMouseTracking(true);
    QVERIFY(showActive(&top));
    const auto input = [&top, message] {
        if (message == QEvent::KeyPress || message == QEvent::KeyRelease)
            type(&top, Qt::Key_A);
        else if (message == QEvent::MouseButtonDblClick)
            QTest::mouseDClick(top.windowHandle(), Qt::LeftButton, {}, kOnChild);
        else if (message == QEvent::MouseMove)
            QTest::mouseMove(top.windowHandle(), kOnParent);
        else
            click(&top, kOnChild);
    };
    input();
    QCOMPARE(top.seen, QList<bool>{true}); // as the system gives it
    QTest::mouseMove(top.windowHandle(), kOnChild); // away, so that the move's row moves again
    WindowHook hook;
    QVERIFY(hook.subclass(&top, noHandler));
    hook.addMessages(&top, WindowHook::After, {message});
    top.seen.clear();
    input();
    QCOMPARE(top.seen, QList<bool>{spontaneous});
}

// A click or a touch gives the window focus before anything sees it; a
// filter ahead of the hooks that moves the focus elsewhere keeps it moved:
// delivering the message again does not give it again.
void TestControlsWindowHook::focusByInputIsGivenOnce_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("mouse press") << int(QEvent::MouseButtonPress);
    QTest::newRow("touch begin") << int(QEvent::TouchBegin);
}

void TestControlsWindowHook::focusByInputIsGivenOnce()
{
    QFETCH(int, message);
    struct Touchable : QWidget {
        using QWidget::QWidget;
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::TouchBegin || e->type() == QEvent::TouchUpdate || e->type() == QEvent::TouchEnd)
                return true; // taken, so that no mouse press is made of it
            return QWidget::event(e);
        }
    };
    QWidget top;
    top.resize(200, 200);
    auto *window = new Touchable(&top);
    window->setGeometry(10, 10, 50, 50);
    window->setFocusPolicy(Qt::ClickFocus);
    window->setAttribute(Qt::WA_AcceptTouchEvents);
    auto *elsewhere = new QWidget(&top);
    elsewhere->setGeometry(100, 100, 50, 50);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    QVERIFY(showActive(&top));
    WindowHook hook;
    QVERIFY(hook.subclass(window, noHandler));
    hook.addMessages(window, WindowHook::After, {message});
    struct FocusMover : QObject {
        QObject *window;
        QWidget *elsewhere;
        int message;
        QList<const QEvent *> moved; // it sees the message twice: moves once
        bool eventFilter(QObject *watched, QEvent *e) override
        {
            if (watched == window && e->type() == message && moved.isEmpty()) {
                moved << e;
                elsewhere->setFocus();
            }
            return false;
        }
    } mover;
    mover.window = window;
    mover.elsewhere = elsewhere;
    mover.message = message;
    qApp->installEventFilter(&mover); // ahead of the hooks' filter
    if (message == QEvent::TouchBegin) {
        QTest::touchEvent(&top, touchscreen()).press(0, kOnChild);
        QTest::touchEvent(&top, touchscreen()).release(0, kOnChild);
    } else {
        click(&top, kOnChild);
    }
    qApp->removeEventFilter(&mover);
    QCOMPARE(mover.moved.size(), 1);
    QCOMPARE(QApplication::focusWidget(), elsewhere);
}

// A drag entering a window, listed after its handling: the drag's moves go
// to whoever took it, the window or its parent, and to nobody when both
// refused it (stopping Qt's handing on does not make the parent take it).
void TestControlsWindowHook::dropTargetIsWhoTookTheDragEnter_data()
{
    QTest::addColumn<bool>("windowTakes");
    QTest::addColumn<bool>("parentTakes");
    QTest::addColumn<QString>("movesTo");
    QTest::newRow("the window takes it") << true << true << "window";
    QTest::newRow("the parent takes it") << false << true << "parent";
    QTest::newRow("neither takes it") << false << false << "";
}

void TestControlsWindowHook::dropTargetIsWhoTookTheDragEnter()
{
    QFETCH(bool, windowTakes);
    QFETCH(bool, parentTakes);
    QFETCH(QString, movesTo);
    struct DropWidget : QWidget {
        using QWidget::QWidget;
        bool takes = false;
        QStringList *moves = nullptr;
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::DragEnter)
                e->setAccepted(takes);
            else if (e->type() == QEvent::DragMove)
                *moves << objectName();
            else
                return QWidget::event(e);
            return true;
        }
    } parent;
    auto *window = new DropWidget(&parent);
    window->setGeometry(10, 10, 50, 50);
    QStringList moves;
    for (DropWidget *w : {&parent, window}) {
        w->setAcceptDrops(true);
        w->moves = &moves;
    }
    parent.setObjectName(QStringLiteral("parent"));
    window->setObjectName(QStringLiteral("window"));
    parent.takes = parentTakes;
    window->takes = windowTakes;
    WindowHook hook;
    QVERIFY(hook.subclass(window, noHandler));
    hook.addMessages(window, WindowHook::After, {QEvent::DragEnter});
    QMimeData data;
    data.setText(QStringLiteral("Bahasa Melayu"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QCOMPARE(moves.join(QLatin1Char(',')), movesTo);
    QDropEvent drop(QPointF(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop); // the drag ends: no target is left for the next test
}

// Qt hands a refused drag-enter or touch-begin on to the parents as the
// same event, moving its position into each one's coordinates as it goes,
// up to the top-level window. Listed after the window's handling, the
// message goes that way twice: the delivery from outside moves it up to
// the top-level window, so the after call reads it in the top-level
// window's coordinates (the window's own handling and the before call in
// the window's), and Qt then moves it on from there, so each parent gets
// it moved once more by the window's offset in the top-level window.
void TestControlsWindowHook::refusedDragEnterOrTouchBeginMovesOnTwice_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("nested");
    QTest::addColumn<QList<QPoint>>("seen"); // before, window, after, parent[, top-level window]
    for (int message : {int(QEvent::DragEnter), int(QEvent::TouchBegin)}) {
        const char *name = message == QEvent::DragEnter ? "drag-enter" : "touch-begin";
        // The window at 10,10 in the top-level window, the pointer at 5,5 in it.
        QTest::addRow("%s, window in the top-level window", name)
            << message << false << QList<QPoint>{{5, 5}, {5, 5}, {15, 15}, {25, 25}};
        // The window at 10,10 in a parent at 20,20 in the top-level window.
        QTest::addRow("%s, window in a parent in the top-level window", name)
            << message << true << QList<QPoint>{{5, 5}, {5, 5}, {35, 35}, {45, 45}, {65, 65}};
    }
}

void TestControlsWindowHook::refusedDragEnterOrTouchBeginMovesOnTwice()
{
    QFETCH(int, message);
    QFETCH(bool, nested);
    QFETCH(QList<QPoint>, seen);
    const auto type = QEvent::Type(message);
    const auto positionOf = [type](QEvent *e) {
        if (type == QEvent::DragEnter)
            return static_cast<QDropEvent *>(e)->position().toPoint();
        return static_cast<QTouchEvent *>(e)->points().constFirst().position().toPoint();
    };
    QList<QPoint> got;
    struct Refusing : QWidget {
        Refusing(QWidget *parent, QEvent::Type type, std::function<void(QEvent *)> note)
            : QWidget(parent), type(type), note(std::move(note))
        {
            setAcceptDrops(true);
            setAttribute(Qt::WA_AcceptTouchEvents);
        }
        QEvent::Type type;
        std::function<void(QEvent *)> note;
        bool event(QEvent *e) override
        {
            if (e->type() != type)
                return QWidget::event(e);
            note(e);
            e->ignore();
            return true;
        }
    };
    const auto note = [&](QEvent *e) { got << positionOf(e); };
    Refusing top(nullptr, type, note);
    top.resize(200, 200);
    Refusing *parent = &top;
    if (nested) {
        parent = new Refusing(&top, type, note);
        parent->setGeometry(20, 20, 100, 100);
    }
    auto *window = new Refusing(parent, type, note);
    window->setGeometry(10, 10, 50, 50);
    WindowHook hook;
    QVERIFY(hook.subclass(window, [&](bool, bool &, bool &, QWidget *, QEvent *e, qint32 &) { note(e); }));
    hook.addMessages(window, WindowHook::Both, {message});
    const QPoint at(5, 5);
    if (type == QEvent::DragEnter) {
        QMimeData data;
        data.setText(QStringLiteral("Bahasa Melayu"));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
    } else { // a touch on the screen
        QVERIFY(showActive(&top));
        QTest::touchEvent(&top, touchscreen()).press(0, window->mapTo(&top, at));
        QTest::touchEvent(&top, touchscreen()).release(0, window->mapTo(&top, at));
    }
    QCOMPARE(got, seen);
}

// Qt gives each widget its own copy of a gesture event, the window too: a
// gesture event listed after the window's handling reaches it once, and
// the gestures it leaves go on to its parent once.
void TestControlsWindowHook::gestureEventListedAfterIsDeliveredOnce_data()
{
    QTest::addColumn<bool>("windowTakes");
    QTest::addColumn<int>("parentGot");
    QTest::newRow("taken") << true << 0;
    QTest::newRow("left") << false << 1;
}

void TestControlsWindowHook::gestureEventListedAfterIsDeliveredOnce()
{
    QFETCH(bool, windowTakes);
    QFETCH(int, parentGot);
    struct GestureWidget : QWidget {
        using QWidget::QWidget;
        bool takes = true;
        int got = 0;
        bool event(QEvent *e) override
        {
            if (e->type() != QEvent::Gesture)
                return QWidget::event(e);
            ++got;
            auto *gestures = static_cast<QGestureEvent *>(e);
            for (QGesture *g : gestures->gestures())
                gestures->setAccepted(g, takes);
            e->setAccepted(takes);
            return true;
        }
    } parent;
    auto *window = new GestureWidget(&parent);
    window->takes = windowTakes;
    window->grabGesture(Qt::TapGesture);
    parent.grabGesture(Qt::TapGesture, Qt::ReceivePartialGestures);
    WindowHook hook;
    int afterCalls = 0;
    QVERIFY(hook.subclass(window, [&afterCalls](bool before, bool &, bool &, QWidget *, QEvent *, qint32 &) {
        afterCalls += !before;
    }));
    hook.addMessages(window, WindowHook::After, {QEvent::Gesture});
    QTapGesture tap;
    QGestureEvent e({&tap});
    QApplication::sendEvent(window, &e);
    QCOMPARE(window->got, 1);
    QCOMPARE(afterCalls, 1);
    QCOMPARE(parent.got, parentGot);
}

// Two things a message listed after the window's handling shows outside the
// window, because it is delivered to the window once more from outside:
// sendEvent() reports it taken whatever the window's event() returns, and
// the gesture recognisers of a window that takes gestures see it twice,
// whatever its kind. Listed before only, neither.
void TestControlsWindowHook::afterMessagesAsSendersAndRecognisersSeeThem_data()
{
    QTest::addColumn<int>("when");
    QTest::addColumn<bool>("sendEventReturns");
    QTest::addColumn<int>("recognisersSaw");
    QTest::newRow("before") << int(WindowHook::Before) << false << 1;
    QTest::newRow("after") << int(WindowHook::After) << true << 2;
    QTest::newRow("both") << int(WindowHook::Both) << true << 2;
}

void TestControlsWindowHook::afterMessagesAsSendersAndRecognisersSeeThem()
{
    QFETCH(int, when);
    QFETCH(bool, sendEventReturns);
    QFETCH(int, recognisersSaw);
    struct Refusing : QWidget {
        bool event(QEvent *e) override { return e->type() == QEvent::User ? false : QWidget::event(e); }
    } window;
    Qt::GestureType gesture;
    CountingRecognizer &recognizer = CountingRecognizer::instance(&gesture);
    recognizer.seen.clear();
    window.grabGesture(gesture);
    WindowHook hook;
    QVERIFY(hook.subclass(&window, noHandler));
    hook.addMessages(&window, WindowHook::When(when), {QEvent::User});
    QEvent e(QEvent::User);
    const bool returned = QApplication::sendEvent(&window, &e);
    window.ungrabGesture(gesture);
    QCOMPARE(returned, sendEventReturns);
    QCOMPARE(recognizer.seen.value(QEvent::User), recognisersSaw);
}

// The hooks' application filter, which sees every message of the program,
// is there only while some watcher lists a message after its window's
// handling: not for the drop shadow's watching before the window's
// handling, and no longer once the last such list has gone. It shows when
// a registry hands on an event in a message's place, a delivery that needs
// the filter: put on for it, the filter goes ahead of every application
// filter and stops what Qt hands on from that delivery to the window's
// parent before they see it; already there, it stays behind the
// application filters installed since, which see it.
void TestControlsWindowHook::applicationFilterOnlyWhileAnAfterListExists_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("filters");
    const struct {
        const char *name, *steps;
        bool filters;
    } rows[] = {
        {"nothing attached", "", false},
        {"a drop shadow", "shadow", false},
        {"a hook listing nothing", "hook attached", false},
        {"a hook before", "hook <", false},
        {"a hook after", "hook >", true},
        {"a hook after, then before only", "hook >, hook delete >, hook <", false},
        {"a hook after, its one message deleted", "hook >, hook delete Close >", false},
        {"a hook after, detached", "hook >, unhook", false},
        {"a hook after, its owner gone", "hook >, owner gone", false},
        {"a hook after, a drop shadow, the hook detached", "hook >, shadow, unhook", false},
        {"a registry listing nothing", "registry attached", false},
        {"a registry before", "registry <", false},
        {"a registry after", "registry >", true},
        {"a registry after, its list emptied", "registry >, registry delete >", false},
        {"a registry after, its one message deleted", "registry >, registry delete Close >", false},
        {"a registry after, detached", "registry >, unregister", false},
        {"a hook and a registry after, the hook detached", "hook >, registry >, unhook", true},
        {"a combo restyler on the window", "restyler", true},
        {"a combo restyler, gone", "restyler, no restyler", false},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.steps).split(QStringLiteral(", "), Qt::SkipEmptyParts)
                                << row.filters;
}

void TestControlsWindowHook::applicationFilterOnlyWhileAnAfterListExists()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, filters);
    // A child that refuses presses, whose registry hands on a press in
    // place of a user message, ahead of its handling only.
    PressWidget parent;
    auto *child = new PressWidget(&parent);
    parent.takes = child->takes = QEvent::MouseButtonPress;
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, child->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    HookRegistry handsOn([&press](bool before, bool &, bool &, QWidget *, QEvent *&e) {
        if (before && e->type() == QEvent::User)
            e = &press;
    });
    QVERIFY(handsOn.subclass(child));
    handsOn.addMessages(child, HookRegistry::Before, {QEvent::User});

    DropShadow::setProbe([] { return true; });
    CountingWidget window;
    auto owner = std::make_unique<QObject>();
    QPointer<WindowHook> hook = new WindowHook(owner.get()); // goes with its owner
    HookRegistry registry([](bool, bool &, bool &, QWidget *, QEvent *&) {});
    DropShadow shadow;
    std::unique_ptr<ComboRestyler> restyler;
    const QList<int> close{QEvent::Close};
    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(QLatin1String("hook ")) && !hook->isSubclassed(&window))
            QVERIFY(hook->subclass(&window, noHandler));
        if (step.startsWith(QLatin1String("registry ")) && !registry.isSubclassed(&window))
            QVERIFY(registry.subclass(&window));
        if (step.endsWith(QLatin1String(" attached")))
            continue;
        if (step == QLatin1String("shadow"))
            QVERIFY(shadow.shadow(&window));
        else if (step == QLatin1String("hook <"))
            hook->addMessages(&window, WindowHook::Before, close);
        else if (step == QLatin1String("hook >"))
            hook->addMessages(&window, WindowHook::After, close);
        else if (step == QLatin1String("hook delete >"))
            hook->deleteMessage(&window, MessageTable::kAllMessages, WindowHook::After);
        else if (step == QLatin1String("hook delete Close >"))
            hook->deleteMessage(&window, QEvent::Close, WindowHook::After);
        else if (step == QLatin1String("unhook"))
            hook->unsubclass(&window);
        else if (step == QLatin1String("owner gone"))
            owner.reset();
        else if (step == QLatin1String("registry <"))
            registry.addMessages(&window, HookRegistry::Before, close);
        else if (step == QLatin1String("registry >"))
            registry.addMessages(&window, HookRegistry::After, close);
        else if (step == QLatin1String("registry delete >"))
            registry.deleteMessages(&window, HookRegistry::After, {MessageTable::kAllMessages});
        else if (step == QLatin1String("registry delete Close >"))
            registry.deleteMessages(&window, HookRegistry::After, close);
        else if (step == QLatin1String("unregister"))
            registry.unsubclass(&window);
        else if (step == QLatin1String("restyler"))
            restyler = std::make_unique<ComboRestyler>(&window);
        else if (step == QLatin1String("no restyler"))
            restyler.reset();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    DropShadow::setProbe({});

    DeliveryCounter counter; // installed after everything above
    qApp->installEventFilter(&counter);
    send(child, QEvent::User);
    QCOMPARE(counter.of(child, QEvent::MouseButtonPress), 1);
    QCOMPARE(child->took, 1);
    QCOMPARE(parent.took, 0); // the filter stopped it, either way
    QCOMPARE(counter.of(&parent, QEvent::MouseButtonPress), filters ? 1 : 0);
}

QTEST_MAIN(TestControlsWindowHook)
#include "test_controls_windowhook.moc"
