// The window hook's rules that need a live chain of windows and owners: the
// result the sender reads, where errors go, handing the window back (at
// once, from inside a handler, with the owner gone), the release that
// follows, two hooks on one window, and where hooks and the combo
// restyler's registry sit among a window's event filters.
#include "controls/hookregistry.h"
#include "hookfixture.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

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

QTEST_MAIN(TestControlsWindowHook)
#include "test_controls_windowhook.moc"
