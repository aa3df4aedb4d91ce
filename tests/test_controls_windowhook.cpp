// The window hook's rules that need a live chain of windows and owners: the
// result the sender reads, where errors go, handing the window back (at
// once, from inside a handler, with the owner gone), the release that
// follows, and two hooks on one window.
#include "hookfixture.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTest>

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
// message it sees, and lets the message go on.
class CloseWatcher : public QObject {
public:
    CloseWatcher(const QString &name, QStringList &log) : m_name(name), m_log(log) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Close)
            m_log << m_name;
        return false;
    }

private:
    QString m_name;
    QStringList &m_log;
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

QTEST_MAIN(TestControlsWindowHook)
#include "test_controls_windowhook.moc"
