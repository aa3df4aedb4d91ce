// The combo-box restyler and the message registry under it: list and chain
// rules of the registry, stored settings, theme detection, which lists are
// attached, the pointer states and their timer, and what is drawn.
#include "controls/comborestyler.h"
#include "controls/hookregistry.h"
#include "hookfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tav::controls;

namespace {

// Maps n onto the user event range, so user(0) is QEvent::User and user(1) is the next type; the
// logs below print e->type() - QEvent::User, which turns these back into 0 and 1.
QEvent::Type user(int n) { return QEvent::Type(QEvent::User + n); }

// A window whose own handling of user events is written to a log.
class LoggingWidget : public QWidget {
public:
    // The log is optional: a widget built without one, as in the place-counting test, writes
    // nothing, so only the widgets given a log show up in the compared call lists.
    explicit LoggingWidget(QStringList *log = nullptr) : log(log) {}
    QStringList *log;

protected:
    bool event(QEvent *e) override
    {
        // Only types at or above QEvent::User are logged, so the ordinary show, paint and layout
        // events a widget gets never enter the compared lists.
        if (log && e->type() >= QEvent::User)
            *log << QStringLiteral("window %1").arg(e->type() - QEvent::User);
        // The event is still handled as usual, so the widget's own answer is what the registry's
        // chain reaches behind the handlers.
        return QWidget::event(e);
    }
};

bool sendUser(QWidget *w, int n)
{
    QEvent e(user(n));
    QApplication::sendEvent(w, &e);
    // A QEvent starts out accepted, so this returns false only when something on the way clears
    // it; the before handler does this in the "handled, false" row by setting its result to false.
    return e.isAccepted();
}

// A handler that writes "before n" / "after n" for user event n.
HookRegistry::Handler logTo(QStringList *log)
{
    // The handled and result flags are ignored here, so a handler made by logTo never stops the
    // window from seeing the event and never changes whether it is accepted.
    return [log](bool before, bool &, bool &, QWidget *, QEvent *&e) {
        *log << QStringLiteral("%1 %2").arg(before ? "before" : "after").arg(e->type() - QEvent::User);
    };
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // Press and move events report the clicked button as held, and a release reports no button
    // held. That matches what a real press and release deliver.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The global position comes from mapToGlobal, so events sent this way and events from QTest
    // agree on where the pointer is.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Asks the combo's own style for the arrow sub-control rectangle, filled in like the combo's own
// option, so the expected positions in the drawing tests follow whatever button width the current
// style gives.
int buttonWidth(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // Editable and plain combos can lay out their arrow differently, so the option has to carry
    // the flag.
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).width();
}

QImage solid(const QColor &colour)
{
    // An 8 by 8 image of one colour: it serves as a button picture, an item icon, and the normal
    // picture the type-1 rules require.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The zero-width, borderless drop-down leaves the combo with no visible button.
// ComboRestyler::buttonHidden is expected to report that for every combo using this sheet, and
// only those lists get the flattened popup handling.
const QString kNoButton =
    QStringLiteral("QComboBox { border: 1px solid gray; } QComboBox::drop-down { width: 0px; border: none; }");

// A form with one list of each kind, one in a frame, one without a drop
// button, and a dialog of its own with a list that is not the form's.
struct Form {
    // The top-level window that the restyler is given. Every combo except dialogList shares its
    // window, which is what decides which lists the first activation attaches.
    QWidget window;
    QComboBox *plain = new QComboBox(&window);
    QComboBox *editable = new QComboBox(&window);
    QComboBox *drives = new QComboBox(&window);
    QComboBox *pictures = new QComboBox(&window);
    QComboBox *noButton = new QComboBox(&window);
    QWidget *frame = new QWidget(&window);
    // Parented to a child widget rather than to the window, so attaching has to find lists below
    // the first level of children.
    QComboBox *inFrame = new QComboBox(frame);
    // A separate top-level dialog: its list's window() is the dialog and not the form, so it is
    // expected to stay unattached.
    QWidget *dialog = new QWidget(&window, Qt::Dialog);
    QComboBox *dialogList = new QComboBox(dialog);
    // Built last, in the constructor body, so every list already exists when the restyler is
    // created.
    std::unique_ptr<ComboRestyler> restyler;

    // The settings reach ComboRestyler's constructor unchanged, so a test can start the form with
    // stored button pictures or border colours.
    explicit Form(const PropertyBag &settings = {})
    {
        window.resize(420, 260);
        // drives is left out: it gets its entries from the file-system model set below instead of
        // from fixed text.
        for (QComboBox *c : {plain, editable, pictures, noButton, inFrame, dialogList})
            c->addItems({QStringLiteral("English"), QStringLiteral("Bahasa Melayu")});
        plain->setGeometry(40, 10, 160, 22);
        editable->setEditable(true);
        editable->setGeometry(40, 40, 160, 22);
        // Giving it a QFileSystemModel is what makes kindOf report DriveListKind for it.
        drives->setModel(new QFileSystemModel(drives));
        drives->setGeometry(40, 70, 160, 22);
        // An icon on an item is what makes kindOf report ImageComboKind for this list.
        pictures->setItemIcon(0, QIcon(QPixmap::fromImage(solid(Qt::blue))));
        pictures->setGeometry(40, 100, 160, 22);
        noButton->setStyleSheet(kNoButton);
        noButton->setGeometry(40, 130, 160, 30);
        frame->setGeometry(220, 10, 180, 40);
        inFrame->setGeometry(10, 10, 160, 22);
        restyler = std::make_unique<ComboRestyler>(&window, settings);
        // Put in the window's lower right corner, away from the lists, so the pointer tests never
        // land on it.
        restyler->move(380, 220);
    }
    // The order gives the indexes the data tables use: 0 plain, 1 editable, 2 drives, 3 pictures.
    // dialogList is left out because it is never expected to be attached.
    QList<QComboBox *> formLists() const { return {plain, editable, drives, pictures, noButton, inFrame}; }
    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        // The activation event is sent by hand because some platforms never activate a test
        // window, and the restyler does its attaching on activation.
        send(&window, QEvent::WindowActivate); // whether or not the platform activates it
        // Returns false when the restyler declined to activate, which the theme tests expect for a
        // style without a theme.
        return restyler->activated();
    }
};

// What the popup and a combo's list measure just before the list's first
// painting, where the restyler flattens it: the rule places it from these.
struct FirstPainting : QObject {
    // list is the item view and holder is its parent, the popup container whose size is measured.
    QWidget *list, *holder;
    QSize holderSize;
    // Stays -1 until the first painting has been seen, so later paintings never overwrite the
    // measured sizes.
    int listHeight = -1;
    explicit FirstPainting(QAbstractItemView *view) : list(view), holder(view->parentWidget())
    {
        // Put on after the restyler's, so it sees the painting first.
        view->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // The filter is only on the viewport, so watched is the viewport here and the check
        // against list always passes; the first paint event is the only one recorded.
        if (watched != list && e->type() == QEvent::Paint && listHeight < 0) {
            holderSize = holder->size();
            listHeight = list->height();
        }
        return false;
    }
    // Where the flattened list belongs in the popup as it is now.
    QRect place() const
    {
        // The top comes from the first-painting sizes, and the width and height come from the
        // holder's current size. Example: a 100-pixel holder with an 80-pixel list at first paint
        // gives top 18; if the holder later grows to 120 by 150, the rule gives QRect(1, 18, 118,
        // 141).
        return QRect(1, holderSize.height() - listHeight - 2, holder->width() - 2, holder->height() - 9);
    }
};

// The popup lays its list out again after it opens, in steps that follow
// one another through the event loop (its layout, the list's own delayed
// layout, the scroll arrows coming or going). It has settled once it has
// been painted and a whole pass of the event loop brings it and its list
// nothing more to lay out or paint.
struct PopupSettling : QObject {
    explicit PopupSettling(QAbstractItemView *view) : list(view), holder(view->parentWidget())
    {
        // Watching both the container and the list picks up layout work on either one, including
        // the list's own delayed layout.
        holder->installEventFilter(this);
        list->installEventFilter(this);
    }
    // To be called as the popup opens.
    void opened()
    {
        // seen = -1 makes the first settled() call after an opening return false, because events
        // starts at 0 and only grows. At least two polls are always needed.
        painted = false;
        seen = -1;
    }
    bool settled()
    {
        // Settled means the container has painted and no counted event came between this poll and
        // the last one. Example: a poll at 40 events stores 40; if the next poll still sees 40 and
        // the container has painted, it returns true.
        const bool quiet = painted && events == seen;
        seen = events;
        return quiet;
    }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Paint:
            // Only a paint of the container counts as painted; a paint of the list alone still
            // counts as activity, but the popup is not yet seen.
            painted = painted || watched == holder;
            ++events;
            break;
        case QEvent::LayoutRequest:
        case QEvent::UpdateRequest:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Timer:
            ++events;
            break;
        default:
            break;
        }
        // Every event passes on untouched; the filter only counts.
        return false;
    }
    QWidget *list, *holder;
    int events = 0;
    int seen = -1;
    bool painted = false;
};

// Builds a settings bag as if the values had been stored earlier; QVariant() is passed as the
// third write argument for each entry.
PropertyBag bagOf(const QVariantMap &values)
{
    PropertyBag bag;
    for (auto it = values.begin(); it != values.end(); ++it)
        bag.write(it.key(), it.value(), QVariant());
    return bag;
}

} // namespace

class TestControlsCombo : public QObject {
    Q_OBJECT
private slots:
    // Every test starts with the pointer away from its windows.
    void init() { QCursor::setPos(QPoint(1300, 700)); }

    // Each test with a _data function runs once per data row, with that row's values fetched by
    // QFETCH.
    void messageListRules_data();
    void messageListRules();
    void whenFlagsPickTheSide_data();
    void whenFlagsPickTheSide();
    void beforeHandlerDecidesWhatTheWindowSees_data();
    void beforeHandlerDecidesWhatTheWindowSees();
    void handedOnEventGoesOnlyBehind_data();
    void handedOnEventGoesOnlyBehind();
    void attachingTwiceChainsNewestFirst();
    void placesGrowOnlyWhenNoneIsFree();
    void detachWhileTheWindowIsDestroyed();

    void storedSettings_data();
    void storedSettings();
    void buttonTypeOneNeedsANormalPicture();
    void controlKeepsThePicturesSize();
    void themeFollowsTheWindowsStyle_data();
    void themeFollowsTheWindowsStyle();
    void themeChangeRunsDetectionAgain_data();
    void themeChangeRunsDetectionAgain();
    void borderColourIsTheStylesTextBoxEdge_data();
    void borderColourIsTheStylesTextBoxEdge();

    void firstActivationAttachesTheFormsLists();
    void kindOfList_data();
    void kindOfList();
    void buttonLook_data();
    void buttonLook();
    void mouseStatesFollowThePointer();
    void onlyTheListUnderThePointerLooksHot();
    void destroyedListLetsGoAndTrackingMovesOn();
    void earlierFilterStillSeesTheListsMessages();
    void buttonPicturesPerState_data();
    void buttonPicturesPerState();
    void borderPerKindOfList_data();
    void borderPerKindOfList();
    void insideAndEditFieldMakeRoomForTheButton();
    void buttonlessListGetsItsDividerRow();
    void dividerRow_data();
    void dividerRow();
    void drawLine_data();
    void drawLine();
    void buttonlessListIsFlattenedAndKeepsItsPlace();
    void buttonlessListKeepsItsPlaceAsItsItemsChange_data();
    void buttonlessListKeepsItsPlaceAsItsItemsChange();
};

// Registry ---------------------------------------------------------------------

void TestControlsCombo::messageListRules_data()
{
    // adds are added first, then removes are removed, then addsAfter are added, and count, listed
    // and unlisted are checked against the result.
    QTest::addColumn<QList<int>>("adds");
    QTest::addColumn<QList<int>>("removes");
    QTest::addColumn<QList<int>>("addsAfter");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<QList<int>>("unlisted");
    QList<int> hundred;
    for (int m = 1001; m <= 1100; ++m)
        hundred << m;
    // A hundred distinct messages, 1001 to 1100, with no cap reached: both ends are listed, and
    // 1101, just past the range, is not.
    QTest::newRow("no limit") << hundred << QList<int>{} << QList<int>{} << 100 << QList<int>{1001, 1100}
                              << QList<int>{1101};
    QTest::newRow("duplicates skipped") << QList<int>{5, 5, 7, 5} << QList<int>{} << QList<int>{} << 2
                                        << QList<int>{5, 7} << QList<int>{};
    // Removing 5 and adding 9 leaves count at 2, so 9 goes into the place 5 left instead of a
    // third place.
    QTest::newRow("freed place used again") << QList<int>{5, 7} << QList<int>{5} << QList<int>{9} << 2
                                            << QList<int>{7, 9} << QList<int>{5};
    // After a removal the count stays 2 while only 7 is listed, so count measures places and not
    // live entries; the freed place does not make 0 appear listed.
    QTest::newRow("freed place keeps the count") << QList<int>{5, 7} << QList<int>{5} << QList<int>{} << 2
                                                 << QList<int>{7} << QList<int>{5, 0};
    // Adding -1 means every message: count reports -1, and any message, such as 1 or 12345, is
    // listed.
    QTest::newRow("every message") << QList<int>{-1} << QList<int>{} << QList<int>{} << -1
                                   << QList<int>{1, 12345} << QList<int>{};
    // A message added after the every-message state replaces it: count becomes 1, and 12345 is no
    // longer listed.
    QTest::newRow("one message after every message") << QList<int>{-1} << QList<int>{} << QList<int>{4} << 1
                                                      << QList<int>{4} << QList<int>{12345};
    // Removing -1 clears the list: count 0 and nothing is listed.
    QTest::newRow("remove every message") << QList<int>{5, 7} << QList<int>{-1} << QList<int>{} << 0
                                          << QList<int>{} << QList<int>{5, 7};
    // Adding 0 is a no-op: count stays 0 and 0 is not listed.
    QTest::newRow("zero is never listed") << QList<int>{0} << QList<int>{} << QList<int>{} << 0 << QList<int>{}
                                          << QList<int>{0};
}

void TestControlsCombo::messageListRules()
{
    QFETCH(QList<int>, adds);
    QFETCH(QList<int>, removes);
    QFETCH(QList<int>, addsAfter);
    QFETCH(int, count);
    QFETCH(QList<int>, listed);
    QFETCH(QList<int>, unlisted);
    // Built with kUnlimited so that the hundred-message row reaches no limit.
    MessageTable list(MessageTable::kUnlimited);
    for (int m : adds)
        list.add(m);
    for (int m : removes)
        list.remove(m);
    for (int m : addsAfter)
        list.add(m);
    QCOMPARE(list.count(), count);
    for (int m : listed)
        QVERIFY2(list.contains(m), qPrintable(QString::number(m)));
    for (int m : unlisted)
        QVERIFY2(!list.contains(m), qPrintable(QString::number(m)));
}

void TestControlsCombo::whenFlagsPickTheSide_data()
{
    QTest::addColumn<int>("when");
    QTest::addColumn<QStringList>("calls");
    // The rows read when as bit flags: 1 alone puts the handler after the window, 2 alone before
    // it, and 3 both.
    QTest::newRow("1 after") << 1 << QStringList{"window 0", "after 0"};
    QTest::newRow("2 before") << 2 << QStringList{"before 0", "window 0"};
    QTest::newRow("3 both") << 3 << QStringList{"before 0", "window 0", "after 0"};
}

void TestControlsCombo::whenFlagsPickTheSide()
{
    QFETCH(int, when);
    QFETCH(QStringList, calls);
    QStringList log;
    LoggingWidget w(&log);
    HookRegistry hooks(logTo(&log));
    QVERIFY(hooks.subclass(&w));
    // Only user(0) is listed, so user(1) below has to bypass the handler completely.
    hooks.addMessages(&w, when, {user(0)});
    sendUser(&w, 0);
    QCOMPARE(log, calls);
    log.clear();
    sendUser(&w, 1); // not listed: the window alone
    QCOMPARE(log, QStringList{"window 1"});
    log.clear();
    // Deleting with the same flags undoes the add, and the window is then alone for user(0).
    hooks.deleteMessages(&w, when, {user(0)});
    sendUser(&w, 0);
    QCOMPARE(log, QStringList{"window 0"});
}

void TestControlsCombo::beforeHandlerDecidesWhatTheWindowSees_data()
{
    QTest::addColumn<bool>("handle");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("accepted");
    // Setting handled keeps the event from the window and suppresses the after call; res becomes
    // whether the sender sees the event as accepted.
    QTest::newRow("handled, true") << true << true << QStringList{"before 0"} << true;
    QTest::newRow("handled, false") << true << false << QStringList{"before 0"} << false;
    // Passing another event through e sends that event to the window and the after call in place
    // of the original. The original stays accepted, as it was built.
    QTest::newRow("handed on as another event")
        << false << false << QStringList{"before 0", "window 1", "after 1"} << true;
}

void TestControlsCombo::beforeHandlerDecidesWhatTheWindowSees()
{
    QFETCH(bool, handle);
    QFETCH(bool, result);
    QFETCH(QStringList, calls);
    QFETCH(bool, accepted);
    QStringList log;
    LoggingWidget w(&log);
    QEvent replacement(user(1));
    // The handler is written inline so it can read the row's handle and result flags, while
    // logging exactly as logTo does.
    HookRegistry hooks([&](bool before, bool &handled, bool &res, QWidget *, QEvent *&e) {
        logTo(&log)(before, handled, res, nullptr, e);
        if (!before)
            return;
        if (handle) {
            handled = true;
            res = result;
        } else {
            // The replacement has to outlive the dispatch, which is why it is a local of the test
            // and not of the handler.
            e = &replacement;
        }
    });
    hooks.subclass(&w);
    // Both types are listed, so the handler also sees the replacement user(1) on its after side.
    hooks.addMessages(&w, HookRegistry::Both, {user(0), user(1)});
    QCOMPARE(sendUser(&w, 0), accepted);
    QCOMPARE(log, calls);
}

// The event a handler hands on in a message's place goes to what is behind
// its attachment (an earlier attachment, the window) and to its own after
// call; an attachment ahead of it had its turn with the message itself.
// Whether or not any attachment lists messages after the window's handling.
void TestControlsCombo::handedOnEventGoesOnlyBehind_data()
{
    QTest::addColumn<int>("when");
    QTest::addColumn<QStringList>("calls");
    // ahead was attached last and runs first. Its turn carries user(0); the event handed on by
    // hands on reaches earliest and the window as user(1). The after calls then unwind in reverse
    // order, each with the event it was given.
    QTest::newRow("both") << int(HookRegistry::Both)
                          << QStringList{"ahead before 0", "hands on before 0", "earliest before 1", "window 1",
                                         "earliest after 1", "hands on after 1", "ahead after 0"};
    // With Before only, no registry gets after calls, so the log ends at the window.
    QTest::newRow("before only") << int(HookRegistry::Before)
                                 << QStringList{"ahead before 0", "hands on before 0", "earliest before 1",
                                                "window 1"};
}

void TestControlsCombo::handedOnEventGoesOnlyBehind()
{
    QFETCH(int, when);
    QFETCH(QStringList, calls);
    QStringList log;
    LoggingWidget w(&log);
    QEvent replacement(user(1));
    // Each tag prefixes the log lines, and the optional second handler runs after the logging, so
    // hands on logs before it makes the swap.
    const auto tagged = [&log](const QString &tag, HookRegistry::Handler also = {}) {
        return [&log, tag, also](bool before, bool &handled, bool &result, QWidget *window, QEvent *&e) {
            log << QStringLiteral("%1 %2 %3").arg(tag, before ? "before" : "after").arg(e->type() - QEvent::User);
            if (also)
                also(before, handled, result, window, e);
        };
    };
    HookRegistry earliest(tagged(QStringLiteral("earliest")));
    HookRegistry handsOn(tagged(QStringLiteral("hands on"), [&](bool before, bool &, bool &, QWidget *, QEvent *&e) {
        if (before && e->type() == user(0))
            e = &replacement;
    }));
    HookRegistry ahead(tagged(QStringLiteral("ahead")));
    // The order of attaching decides the chain: earliest is furthest from the sender, and ahead is
    // nearest.
    for (HookRegistry *r : {&earliest, &handsOn, &ahead}) {
        r->subclass(&w);
        r->addMessages(&w, when, {user(0), user(1)});
    }
    sendUser(&w, 0);
    QCOMPARE(log, calls);
}

void TestControlsCombo::attachingTwiceChainsNewestFirst()
{
    QStringList log;
    LoggingWidget w(&log);
    HookRegistry hooks(logTo(&log));
    hooks.subclass(&w);
    hooks.addMessages(&w, HookRegistry::Both, {user(0)});
    // A second subclass call from the same registry on the same window adds a second attachment
    // instead of being refused.
    QVERIFY(hooks.subclass(&w)); // not refused
    hooks.addMessages(&w, HookRegistry::Before, {user(0)});
    QCOMPARE(hooks.attachmentsOf(&w), 2);
    sendUser(&w, 0);
    // The newer attachment lists user(0) before the window only, so it adds one extra "before 0"
    // ahead of the older attachment's full before, window and after sequence.
    QCOMPARE(log, QStringList({"before 0", "before 0", "window 0", "after 0"}));
    log.clear();
    // unsubclass removes one attachment, the newest, and leaves the first one working.
    hooks.unsubclass(&w); // the newer one
    sendUser(&w, 0);
    QCOMPARE(log, QStringList({"before 0", "window 0", "after 0"}));
}

void TestControlsCombo::placesGrowOnlyWhenNoneIsFree()
{
    QStringList log;
    LoggingWidget a, c;
    auto *b = new LoggingWidget;
    HookRegistry hooks(logTo(&log));
    // A null window is refused and takes no place, so places stays at 2 after a and b.
    QVERIFY(!hooks.subclass(nullptr)); // takes no place
    hooks.subclass(&a);
    hooks.subclass(b);
    QCOMPARE(hooks.places(), 2);
    hooks.unsubclass(&a);
    QVERIFY(!hooks.isSubclassed(&a));
    // Releasing a keeps its place allocated: places does not shrink.
    QCOMPARE(hooks.places(), 2);
    hooks.subclass(&c);
    // c takes the place a left, so the count stays at 2.
    QCOMPARE(hooks.places(), 2); // a's place
    // b is deleted without unsubclass; the registry is expected to free b's place, which a then
    // reuses.
    delete b;                    // a window that goes frees its place
    hooks.subclass(&a);
    QCOMPARE(hooks.places(), 2);
    // After-handlers on every message for both windows: if either attachment outlived
    // unsubclassAll, the user events below would write log lines.
    hooks.addMessages(&a, HookRegistry::After, {MessageTable::kAllMessages});
    hooks.addMessages(&c, HookRegistry::After, {MessageTable::kAllMessages});
    hooks.unsubclassAll();
    QVERIFY(!hooks.isSubclassed(&a) && !hooks.isSubclassed(&c));
    sendUser(&a, 0);
    sendUser(&c, 0);
    QVERIFY(log.isEmpty());
}

// A handler that lets go of a window while it is being destroyed, and hands
// the freed place to another window at once: the running call must finish
// on what it started with, and never report after the window has gone.
void TestControlsCombo::detachWhileTheWindowIsDestroyed()
{
    QStringList log;
    QPointer<QWidget> doomed = new LoggingWidget;
    LoggingWidget other(&log);
    // Filled in right after hooks is built, because the handler has to reach the registry that
    // owns it, and hooks does not exist yet while its own constructor arguments are evaluated.
    HookRegistry *registry = nullptr;
    int destroyCalls = 0;
    HookRegistry hooks([&](bool before, bool &, bool &, QWidget *window, QEvent *&e) {
        if (e->type() == QEvent::DeferredDelete) {
            ++destroyCalls;
            QVERIFY(before);
            // Detaching the window that is being destroyed, from inside its own before call, and
            // then handing its freed place to other at once is what the running dispatch has to
            // survive.
            registry->unsubclass(window);
            registry->subclass(&other);
            // DeferredDelete is listed for other too, but the test only checks that user(0)
            // reaches other's after side. destroyCalls stays 1 because the dying window gets no
            // after call.
            registry->addMessages(&other, HookRegistry::After, {QEvent::DeferredDelete, user(0)});
        } else {
            log << QStringLiteral("%1 %2").arg(before ? "before" : "after").arg(e->type() - QEvent::User);
        }
    });
    registry = &hooks;
    hooks.subclass(doomed);
    // Both sides are listed for DeferredDelete, yet the expectation is one call only: the before
    // call, which ends the window's attachment.
    hooks.addMessages(doomed, HookRegistry::Both, {QEvent::DeferredDelete});
    doomed->deleteLater();
    // Runs deleteLater's deferred delete at once, inside this test, so the handler fires before
    // the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(doomed.isNull());
    QCOMPARE(destroyCalls, 1);
    // One place only: other reused the place doomed left instead of growing the registry.
    QCOMPARE(hooks.places(), 1);
    QVERIFY(hooks.isSubclassed(&other));
    sendUser(&other, 0);
    QCOMPARE(log, QStringList({"window 0", "after 0"}));
}

// Settings and theme ---------------------------------------------------------------

void TestControlsCombo::storedSettings_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QStringList>("written");
    // A one-colour picture that serves as the normal button picture that type 1 requires.
    const QVariant normal = QVariant::fromValue(Picture(solid(Qt::red)));
    QTest::newRow("nothing stored") << QVariantMap{} << "BorderColorStyle" << QVariant(0) << QStringList{};
    // Values above 1 are stored as 1, and because 1 differs from the default it is written back.
    QTest::newRow("border style above 1") << QVariantMap{{"BorderColorStyle", 5}} << "BorderColorStyle"
                                          << QVariant(1) << QStringList{"BorderColorStyle"};
    // Values below 0 become 0, the default, which is not written back.
    QTest::newRow("border style below 0") << QVariantMap{{"BorderColorStyle", -2}} << "BorderColorStyle"
                                          << QVariant(0) << QStringList{};
    // Type 1 without a normal picture falls back to 0, and nothing is written back.
    QTest::newRow("pictures without a normal one") << QVariantMap{{"ButtonThemeType", 1}} << "ButtonThemeType"
                                                   << QVariant(0) << QStringList{};
    QTest::newRow("pictures with a normal one")
        << QVariantMap{{"ButtonThemeType", 1}, {"ButtonNormal", normal}} << "ButtonThemeType" << QVariant(1)
        << QStringList{"ButtonNormal", "ButtonThemeType"};
    // Type 2 does not need a normal picture, so it is kept and written.
    QTest::newRow("another type is kept") << QVariantMap{{"ButtonThemeType", 2}} << "ButtonThemeType" << QVariant(2)
                                          << QStringList{"ButtonThemeType"};
    QTest::newRow("a drive-list colour") << QVariantMap{{"DriveListBoxBorderColor", 0x0000FFu}}
                                         << "DriveListBoxBorderColor" << QVariant(0x0000FFu)
                                         << QStringList{"DriveListBoxBorderColor"};
    QTest::newRow("an image-combo colour") << QVariantMap{{"ImageComboBorderColor", 0x00FF00u}}
                                           << "ImageComboBorderColor" << QVariant(0x00FF00u)
                                           << QStringList{"ImageComboBorderColor"};
}

void TestControlsCombo::storedSettings()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    QFETCH(QStringList, written);
    QWidget window;
    ComboRestyler restyler(&window, bagOf(stored));
    // property() takes a const char name, hence the Latin-1 conversion of the row's text.
    QCOMPARE(restyler.property(property.toLatin1()), expected);
    PropertyBag out;
    restyler.writeProperties(out);
    QCOMPARE(out.names(), written);
    // A second restyler built from what the first one wrote must read back the same value, which
    // checks that the write and the read agree.
    ComboRestyler again(&window, out);
    QCOMPARE(again.property(property.toLatin1()), expected);
    // The colours nobody set are the style's border colour.
    for (const char *name : {"ComboBoxBorderColor", "DriveListBoxBorderColor", "ImageComboBorderColor"})
        if (!stored.contains(QLatin1String(name)))
            QCOMPARE(restyler.property(name).value<quint32>(), restyler.themeBorderColor());
}

void TestControlsCombo::buttonTypeOneNeedsANormalPicture()
{
    QWidget window;
    ComboRestyler restyler(&window);
    // Refused while there is no normal picture: the type stays 0.
    restyler.setButtonThemeType(1);
    QCOMPARE(restyler.buttonThemeType(), 0);
    restyler.setButtonNormal(Picture(solid(Qt::red)));
    restyler.setButtonThemeType(1);
    QCOMPARE(restyler.buttonThemeType(), 1);
    // Clearing the normal picture brings an accepted type 1 back down to 0.
    restyler.setButtonNormal(Picture());
    QCOMPARE(restyler.buttonThemeType(), 0);
    // Type 3 is accepted with no picture check at all.
    restyler.setButtonThemeType(3);
    QCOMPARE(restyler.buttonThemeType(), 3);
}

void TestControlsCombo::controlKeepsThePicturesSize()
{
    QWidget window;
    ComboRestyler restyler(&window);
    // The size the control starts with, which a resize must not change.
    const QSize own = restyler.size();
    QVERIFY(!own.isEmpty());
    restyler.resize(200, 120);
    QCOMPARE(restyler.size(), own);
    // Before any window activation the Activated property is false.
    QVERIFY(!restyler.property("Activated").toBool());
}

void TestControlsCombo::themeFollowsTheWindowsStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("proxy");
    QTest::addColumn<QString>("name");
    QTest::newRow("Fusion") << "Fusion" << false << "fusion";
    QTest::newRow("classic Windows") << "Windows" << false << "";
    QTest::newRow("a proxy over Fusion") << "Fusion" << true << "fusion";
}

void TestControlsCombo::themeFollowsTheWindowsStyle()
{
    QFETCH(QString, style);
    QFETCH(bool, proxy);
    QFETCH(QString, name);
    // Owned here and declared before the form, so the style outlives every widget that uses it:
    // locals are destroyed in reverse order.
    std::unique_ptr<QStyle> owned(proxy ? new QProxyStyle(style) : QStyleFactory::create(style));
    Form form;
    // QWidget::setStyle does not take ownership, which is why the unique_ptr keeps the style.
    form.window.setStyle(owned.get());
    // The proxy row expects the name of the style under the proxy; classic Windows gives an empty
    // name, meaning no theme.
    QCOMPARE(ComboRestyler::themeName(&form.window), name);
    const bool themed = !name.isEmpty();
    QCOMPARE(form.restyler->isThemed(), themed);
    // Without a theme the restyler does not activate, and no list is attached.
    QCOMPARE(form.show(), themed); // unthemed, the lists are left alone
    QCOMPARE(form.restyler->hooks().isSubclassed(form.plain), themed);
}

void TestControlsCombo::themeChangeRunsDetectionAgain_data()
{
    QTest::addColumn<int>("event");
    QTest::newRow("style") << int(QEvent::StyleChange);
    QTest::newRow("platform theme") << int(QEvent::ThemeChange);
    QTest::newRow("palette") << int(QEvent::PaletteChange);
}

void TestControlsCombo::themeChangeRunsDetectionAgain()
{
    QFETCH(int, event);
    // Declared before the form so that it is destroyed after the form's widgets stop using it.
    std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    Form form;
    QVERIFY(form.restyler->isThemed());
    // The style changes unannounced; the row's event makes it known.
    struct Eater : QObject {
        // Swallowing StyleChange keeps the restyler from learning about the switch, so only the
        // event the row sends can trigger detection again.
        bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::StyleChange; }
    } eater;
    form.window.installEventFilter(&eater);
    form.window.setStyle(classic.get());
    form.window.removeEventFilter(&eater);
    // Still themed: without a notification the restyler keeps its earlier answer.
    QVERIFY(form.restyler->isThemed());
    send(&form.window, QEvent::Type(event));
    QVERIFY(!form.restyler->isThemed());
    QVERIFY(!form.show());
    // This Fusion style has no owner and is deleted by hand at the end of the test; this setStyle
    // is not filtered, and the restyler notices it at once.
    form.window.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(form.restyler->isThemed());
    // A restyler that was refused on an unthemed activation still attaches on the next one once it
    // is themed again.
    QVERIFY(form.show()); // the next activation attaches
    delete form.window.style();
}

void TestControlsCombo::borderColourIsTheStylesTextBoxEdge_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << "Fusion";
    QTest::newRow("classic Windows") << "Windows";
}

void TestControlsCombo::borderColourIsTheStylesTextBoxEdge()
{
    QFETCH(QString, style);
    std::unique_ptr<QStyle> owned(QStyleFactory::create(style));
    QWidget window;
    window.setStyle(owned.get());
    auto *edit = new QLineEdit(&window);
    // The edit is given the style explicitly, so its edge is drawn by the same style the window
    // was given.
    edit->setStyle(owned.get());
    edit->setGeometry(0, 0, 40, 22);
    ComboRestyler restyler(&window);
    const QImage picture = edit->grab().toImage();
    // The middle of the top row of the grabbed edit is its border pixel, which is compared with
    // the restyler's border colour.
    const QColor edge = picture.pixelColor(picture.width() / 2, 0);
    QCOMPARE(qcolor(restyler.themeBorderColor()), edge);
    // Guards against a style that draws no visible edge, where the sample would just match the
    // window background.
    QVERIFY(edge != window.palette().color(QPalette::Window));
}

// Attaching ------------------------------------------------------------------------

void TestControlsCombo::firstActivationAttachesTheFormsLists()
{
    Form form;
    const HookRegistry &hooks = form.restyler->hooks();
    for (QComboBox *c : form.formLists())
        QVERIFY(!hooks.isSubclassed(c));
    QVERIFY(form.show());
    for (QComboBox *c : form.formLists()) {
        QVERIFY2(hooks.isSubclassed(c), qPrintable(c->objectName()));
        // The popup container holds the drop-down and close-up messages, so it has to be attached
        // for every list as well.
        QVERIFY(hooks.isSubclassed(c->view()->window())); // its drop-down and close-up
        // Only the buttonless list has its viewport attached. The flattening tests expect that
        // attachment to go away once the list has been flattened.
        QCOMPARE(hooks.isSubclassed(c->view()->viewport()), c == form.noButton);
        QCOMPARE(hooks.attachmentsOf(c), 1);
    }
    // A list in another top-level window is not one of the form's lists.
    QVERIFY(!hooks.isSubclassed(form.dialogList));
    // Only the first activation attaches.
    auto *late = new QComboBox(&form.window);
    // A second activation must neither pick up lists created since the first one nor attach the
    // existing lists twice.
    send(&form.window, QEvent::WindowActivate);
    QVERIFY(!hooks.isSubclassed(late));
    QCOMPARE(hooks.attachmentsOf(form.plain), 1);
}

void TestControlsCombo::kindOfList_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("kind");
    // which is an index into formLists.
    QTest::newRow("combo box") << 0 << int(ComboRestyler::ComboBoxKind);
    QTest::newRow("editable combo box") << 1 << int(ComboRestyler::ComboBoxKind);
    QTest::newRow("drive list") << 2 << int(ComboRestyler::DriveListKind);
    QTest::newRow("image combo") << 3 << int(ComboRestyler::ImageComboKind);
}

void TestControlsCombo::kindOfList()
{
    QFETCH(int, which);
    QFETCH(int, kind);
    Form form;
    QCOMPARE(int(ComboRestyler::kindOf(form.formLists().at(which))), kind);
}

// Pointer states ---------------------------------------------------------------------

void TestControlsCombo::buttonLook_data()
{
    using R = ComboRestyler;
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mouse");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("flagAfter");
    // A disabled button draws as disabled whatever the pointer does, and the pressed flag it was
    // given comes back unchanged.
    QTest::newRow("disabled") << false << int(R::Hover) << true << true << false << int(R::DisabledButton) << true;
    QTest::newRow("idle") << true << int(R::Idle) << false << false << false << int(R::Normal) << false;
    // The pressed flag wins over idle and hover: the button stays pressed until a release.
    QTest::newRow("idle, still pressed") << true << int(R::Idle) << true << false << false << int(R::Pressed) << true;
    QTest::newRow("hover") << true << int(R::Hover) << false << true << false << int(R::Hot) << false;
    QTest::newRow("hover, still pressed") << true << int(R::Hover) << true << true << false << int(R::Pressed)
                                          << true;
    QTest::newRow("pressed sets the flag") << true << int(R::PressedMouse) << false << true << false
                                           << int(R::Pressed) << true;
    // A release clears the flag; the button shows hot if the pointer is still over it and normal
    // if not.
    QTest::newRow("released over it") << true << int(R::Released) << true << true << false << int(R::Hot) << false;
    QTest::newRow("released elsewhere") << true << int(R::Released) << true << false << false << int(R::Normal)
                                        << false;
    // While the list is down and nothing is pressed, hovering does not make the button hot.
    QTest::newRow("list down, not pressed") << true << int(R::Hover) << false << true << true << int(R::Normal)
                                            << false;
    // A press while the list is down still shows pressed and sets the flag.
    QTest::newRow("list down while pressed") << true << int(R::PressedMouse) << false << true << true
                                             << int(R::Pressed) << true;
}

void TestControlsCombo::buttonLook()
{
    QFETCH(bool, enabled);
    QFETCH(int, mouse);
    QFETCH(bool, flag);
    QFETCH(bool, over);
    QFETCH(bool, dropped);
    QFETCH(int, state);
    QFETCH(bool, flagAfter);
    // buttonLook is a static function of its inputs, so these rows need no window.
    const auto look = ComboRestyler::buttonLook(enabled, ComboRestyler::MouseState(mouse), flag, over, dropped);
    QCOMPARE(int(look.state), state);
    QCOMPARE(look.pressedFlag, flagAfter);
}

void TestControlsCombo::mouseStatesFollowThePointer()
{
    Form form;
    QVERIFY(form.show());
    ComboRestyler &r = *form.restyler;
    QComboBox *combo = form.plain;
    const QPoint inside = combo->rect().center();

    // Entering a list makes it the hot combo and starts tracking, which the timer needs in order
    // to notice when the pointer leaves.
    QTest::mouseMove(combo, inside);
    QCOMPARE(r.hotCombo(), combo);
    QVERIFY(r.isTracking());
    QCOMPARE(r.mouseState(), ComboRestyler::Hover);
    QCOMPARE(r.buttonState(combo), ComboRestyler::Hot);

    // A real press opens the popup, so showing the list is polled with QTRY rather than checked at
    // once.
    sendMouse(combo, QEvent::MouseButtonPress, inside); // drops the list down
    QCOMPARE(r.mouseState(), ComboRestyler::PressedMouse);
    QTRY_VERIFY(combo->view()->isVisible());
    QCOMPARE(r.buttonState(combo), ComboRestyler::Pressed);

    // Closing the popup ends the press and the tracking.
    combo->hidePopup(); // the close-up
    QCOMPARE(r.mouseState(), ComboRestyler::Idle);
    QVERIFY(!r.isTracking());
    QCOMPARE(r.buttonState(combo), ComboRestyler::Normal);

    sendMouse(combo, QEvent::MouseMove, inside, Qt::NoButton);
    QCOMPARE(r.mouseState(), ComboRestyler::Hover);
    // The test expects PressedMouse after this move off the list.
    sendMouse(combo, QEvent::MouseMove, QPoint(-30, 5), Qt::NoButton); // elsewhere
    QCOMPARE(r.mouseState(), ComboRestyler::PressedMouse);
    // A left release over the list reports Released and hot.
    sendMouse(combo, QEvent::MouseButtonRelease, inside);
    QCOMPARE(r.mouseState(), ComboRestyler::Released);
    QCOMPARE(r.buttonState(combo), ComboRestyler::Hot); // the pointer is still over it

    // The timer notices the pointer has gone.
    QCursor::setPos(form.window.mapToGlobal(QPoint(5, 250)));
    // No leave event is sent: the restyler's timer has to notice on its own that the pointer has
    // left.
    QTRY_COMPARE(r.mouseState(), ComboRestyler::Idle);
    QVERIFY(!r.isTracking());
    QCOMPARE(r.buttonState(combo), ComboRestyler::Normal);

    // Other mouse buttons do not press it.
    sendMouse(combo, QEvent::MouseMove, inside, Qt::NoButton);
    // A right-button release leaves the state at Hover; only the left button takes part.
    sendMouse(combo, QEvent::MouseButtonRelease, inside, Qt::RightButton);
    QCOMPARE(r.mouseState(), ComboRestyler::Hover);
}

void TestControlsCombo::onlyTheListUnderThePointerLooksHot()
{
    Form form;
    QVERIFY(form.show());
    QTest::mouseMove(form.plain, form.plain->rect().center());
    QCOMPARE(form.restyler->buttonState(form.plain), ComboRestyler::Hot);
    QCOMPARE(form.restyler->buttonState(form.pictures), ComboRestyler::Normal);
    sendMouse(form.plain, QEvent::MouseButtonPress, form.plain->rect().center());
    // Grabbing paints the other list through the restyler, which must not leak the plain list's
    // pressed state into it or reset it.
    form.pictures->grab(); // painting another list leaves the pressed one pressed
    QCOMPARE(form.restyler->buttonState(form.pictures), ComboRestyler::Normal);
    QCOMPARE(form.restyler->buttonState(form.plain), ComboRestyler::Pressed);
    // Closes the popup the press opened, so the form is torn down with no popup showing.
    form.plain->hidePopup();
}

void TestControlsCombo::destroyedListLetsGoAndTrackingMovesOn()
{
    Form form;
    QVERIFY(form.show());
    QComboBox *doomed = form.plain;
    sendMouse(doomed, QEvent::MouseMove, doomed->rect().center(), Qt::NoButton);
    QVERIFY(form.restyler->isTracking());
    doomed->deleteLater();
    // Runs the deferred delete now; the registry is then expected to have no attachment for the
    // pointer, and no hot combo is left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(form.restyler->hooks().attachmentsOf(doomed), 0);
    QCOMPARE(form.restyler->hotCombo(), nullptr);
    // Its timer went with it; the next list under the pointer is tracked.
    enter(form.editable);
    QCOMPARE(form.restyler->hotCombo(), form.editable);
    QCOMPARE(form.restyler->mouseState(), ComboRestyler::Hover);
    QVERIFY(form.restyler->isTracking());
}

// A filter put on a list before the restyler attached to it still sees each
// message the restyler watches, once, and the restyler still reacts to it.
void TestControlsCombo::earlierFilterStillSeesTheListsMessages()
{
    Form form;
    QComboBox *combo = form.plain;
    DeliveryCounter counter;
    // Installed before show(), so the filter is already there when the restyler attaches on
    // activation.
    combo->installEventFilter(&counter);
    QVERIFY(form.show());
    const QPoint inside = combo->rect().center();
    // The baselines come after show(), so only the two events sent below are counted.
    const int moves = counter.of(combo, QEvent::MouseMove), releases = counter.of(combo, QEvent::MouseButtonRelease);
    // The restyler sees the move after the list has handled it, and must still switch to Hover.
    sendMouse(combo, QEvent::MouseMove, inside, Qt::NoButton); // watched after the list's handling
    QCOMPARE(form.restyler->mouseState(), ComboRestyler::Hover);
    sendMouse(combo, QEvent::MouseButtonRelease, inside);
    QCOMPARE(form.restyler->mouseState(), ComboRestyler::Released);
    // Each event reaches the earlier filter exactly once, not once more per attachment.
    QCOMPARE(counter.of(combo, QEvent::MouseMove), moves + 1);
    QCOMPARE(counter.of(combo, QEvent::MouseButtonRelease), releases + 1);
}

// Drawing --------------------------------------------------------------------------------

void TestControlsCombo::buttonPicturesPerState_data()
{
    QTest::addColumn<int>("step"); // 0 rest, 1 pointer over, 2 pressed, 3 disabled
    QTest::addColumn<bool>("overPicture");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("normal") << 0 << true << QColor(Qt::red);
    QTest::newRow("over") << 1 << true << QColor(Qt::green);
    QTest::newRow("pressed") << 2 << true << QColor(Qt::blue);
    QTest::newRow("disabled") << 3 << true << QColor(Qt::gray);
    QTest::newRow("over, without its picture") << 1 << false << QColor(Qt::red);
}

void TestControlsCombo::buttonPicturesPerState()
{
    QFETCH(int, step);
    QFETCH(bool, overPicture);
    QFETCH(QColor, colour);
    // ButtonThemeType 2 with pictures for normal, pressed and disabled; the over picture is added
    // only when the row asks for it.
    QVariantMap stored{{"ButtonThemeType", 2},
                       {"ButtonNormal", QVariant::fromValue(Picture(solid(Qt::red)))},
                       {"ButtonPressed", QVariant::fromValue(Picture(solid(Qt::blue)))},
                       {"ButtonDisabled", QVariant::fromValue(Picture(solid(Qt::gray)))}};
    if (overPicture)
        stored.insert("ButtonOver", QVariant::fromValue(Picture(solid(Qt::green))));
    Form form(bagOf(stored));
    QVERIFY(form.show());
    QComboBox *combo = form.plain;
    // Steps 1 and 2 both need the pointer over the list; step 2 then presses it.
    if (step == 1 || step == 2)
        enter(combo);
    if (step == 2)
        sendMouse(combo, QEvent::MouseButtonPress, combo->rect().center());
    if (step == 3)
        combo->setEnabled(false);
    const QImage picture = combo->grab().toImage();
    // Closes the popup the press in step 2 opened; the picture was grabbed before this.
    combo->hidePopup();
    const int w = combo->width(), h = combo->height(), bw = buttonWidth(combo);
    // The picture fills the button: from w - bw to w - 2, rows 1 to h - 2.
    for (const QPoint &p : {QPoint(w - bw, 1), QPoint(w - 2, h - 2), QPoint(w - bw / 2, h / 2)})
        QCOMPARE(picture.pixelColor(p), colour);
    // The column just left of the button must not have the picture's colour, so the picture stays
    // inside the button area.
    QVERIFY(picture.pixelColor(w - bw - 1, h / 2) != colour);
}

void TestControlsCombo::borderPerKindOfList_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("borderStyle");
    // Style 0 uses the style's border colour for every kind; style 1 uses the colour set for the
    // list's kind.
    QTest::addColumn<QColor>("colour"); // invalid: the style's border colour
    QTest::newRow("style 0, combo box") << 0 << 0 << QColor();
    QTest::newRow("style 0, drive list") << 2 << 0 << QColor();
    QTest::newRow("style 1, combo box") << 0 << 1 << QColor(Qt::red);
    QTest::newRow("style 1, editable combo box") << 1 << 1 << QColor(Qt::red);
    QTest::newRow("style 1, drive list") << 2 << 1 << QColor(Qt::green);
    QTest::newRow("style 1, image combo") << 3 << 1 << QColor(Qt::blue);
}

void TestControlsCombo::borderPerKindOfList()
{
    QFETCH(int, which);
    QFETCH(int, borderStyle);
    QFETCH(QColor, colour);
    Form form(bagOf({{"BorderColorStyle", borderStyle},
                     {"ComboBoxBorderColor", 0x0000FFu},       // red
                     {"DriveListBoxBorderColor", 0x00FF00u},   // green
                     {"ImageComboBorderColor", 0xFF0000u}}));  // blue
    QVERIFY(form.show());
    QComboBox *combo = form.formLists().at(which);
    // Rows with an invalid colour compare against the restyler's border colour for the current
    // style.
    const QColor expected = colour.isValid() ? colour : qcolor(form.restyler->themeBorderColor());
    const QImage picture = combo->grab().toImage();
    const int w = picture.width(), h = picture.height();
    // Samples the four edges: the left column at the top corner and at mid height, the top and
    // bottom rows a third of the way across, and the right column at mid height.
    for (const QPoint &p : {QPoint(0, 0), QPoint(0, h / 2), QPoint(w / 3, 0), QPoint(w / 3, h - 1), QPoint(w - 1, h / 2)})
        QCOMPARE(picture.pixelColor(p), expected);
}

// The ring just inside the border and the two columns left of the button
// take the colour the list's own painting has inside its edge; an edit
// field is moved clear of the border and the button.
void TestControlsCombo::insideAndEditFieldMakeRoomForTheButton()
{
    Form form;
    // Not attached because it is created after the Form constructor, and the attaching activation
    // only happens in show(), so what it draws is the style's own painting.
    auto *twin = new QComboBox(&form.window); // not attached: its own painting
    twin->addItems({QStringLiteral("English"), QStringLiteral("Bahasa Melayu")});
    twin->setGeometry(form.plain->geometry().translated(0, 200));
    QVERIFY(form.show());
    // Pixel 2,2 sits inside the unattached list's edge, the colour that the ring and the columns
    // must match.
    const QColor inside = twin->grab().toImage().pixelColor(2, 2);
    const QImage picture = form.plain->grab().toImage();
    const int w = picture.width(), h = picture.height(), bw = buttonWidth(form.plain);
    // The points cover the ring one pixel in from the border on the left, top and bottom, and the
    // column just left of the button at mid height and near the top.
    for (const QPoint &p : {QPoint(1, h / 2), QPoint(w / 3, 1), QPoint(w / 3, h - 2), QPoint(w - bw - 1, h / 2),
                            QPoint(w - bw - 1, 2)})
        QCOMPARE(picture.pixelColor(p), inside);

    QComboBox *editable = form.editable;
    // Grabbing paints it, and the restyler places the line edit as part of that painting.
    editable->grab();
    const int ebw = buttonWidth(editable);
    // Three pixels from the left and top, ending three pixels before the button and five short of
    // the full height. With a 160 by 22 list and an 18-pixel button that gives QRect(3, 3, 139,
    // 17).
    QCOMPARE(editable->lineEdit()->geometry(), QRect(3, 3, editable->width() - ebw - 3, editable->height() - 5));
}

void TestControlsCombo::buttonlessListGetsItsDividerRow()
{
    Form form;
    QVERIFY(form.show());
    QComboBox *combo = form.noButton;
    QVERIFY(ComboRestyler::buttonHidden(combo));
    QVERIFY(!ComboRestyler::buttonHidden(form.plain));
    const QImage picture = combo->grab().toImage();
    const QColor border = qcolor(form.restyler->themeBorderColor());
    const int x = picture.width() / 2;
    // At 96 dpi, dividerRow gives row 21, where the border colour is drawn across the list.
    QCOMPARE(picture.pixelColor(x, 21), border);
    // Rows 19, 20 and 22 are all the same background, so the divider is exactly one row thick.
    QCOMPARE(picture.pixelColor(x, 19), picture.pixelColor(x, 20));
    QCOMPARE(picture.pixelColor(x, 22), picture.pixelColor(x, 20));
    QVERIFY(picture.pixelColor(x, 20) != border);
    // With no button, the right border is drawn down the last column at row 10 as well.
    QCOMPARE(picture.pixelColor(picture.width() - 1, 10), border); // no button: the border runs on
}

void TestControlsCombo::dividerRow_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("row");
    QTest::newRow("96 dpi, 15 twips") << 96 << 21;
    QTest::newRow("120 dpi, 12 twips") << 120 << 24;
    QTest::newRow("144 dpi, 10 twips") << 144 << 21;
    QTest::newRow("72 dpi, 20 twips") << 72 << 21;
}

void TestControlsCombo::dividerRow()
{
    QFETCH(int, dpi);
    QFETCH(int, row);
    // A static computation from the dpi alone.
    QCOMPARE(ComboRestyler::dividerRow(dpi), row);
}

void TestControlsCombo::drawLine_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QList<QPoint>>("points");
    // The end point is left out: a line from x 1 to 5 draws 1 to 4.
    QTest::newRow("across, end left out") << QLine(1, 2, 5, 2)
                                          << QList<QPoint>{{1, 2}, {2, 2}, {3, 2}, {4, 2}};
    // Drawn leftwards, it is the start, 5, that stays and the end, 1, that is left out.
    QTest::newRow("leftwards") << QLine(5, 2, 1, 2) << QList<QPoint>{{2, 2}, {3, 2}, {4, 2}, {5, 2}};
    QTest::newRow("down") << QLine(3, 1, 3, 4) << QList<QPoint>{{3, 1}, {3, 2}, {3, 3}};
    // Upwards from row 4 to row 1, rows 4 down to 2 are drawn and row 1 is not.
    QTest::newRow("up") << QLine(3, 4, 3, 1) << QList<QPoint>{{3, 2}, {3, 3}, {3, 4}};
    QTest::newRow("diagonal") << QLine(0, 0, 3, 3) << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}};
    // A steep line takes one pixel per row and steps across halfway: 0,0 0,1 1,2 1,3, with 1,4
    // left out.
    QTest::newRow("steep") << QLine(0, 0, 1, 4) << QList<QPoint>{{0, 0}, {0, 1}, {1, 2}, {1, 3}};
    // Start equal to end draws nothing.
    QTest::newRow("a single point") << QLine(2, 2, 2, 2) << QList<QPoint>{};
}

void TestControlsCombo::drawLine()
{
    QFETCH(QLine, line);
    QFETCH(QList<QPoint>, points);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter is scoped so that it ends, and finishes drawing on the image, before the
        // pixels are read.
        QPainter p(&image);
        ComboRestyler::DrawLine(p, line.x1(), line.y1(), line.x2(), line.y2(), SysButtonShadow);
    }
    QList<QPoint> drawn;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                drawn << QPoint(x, y);
                // SysButtonShadow is a system colour code, and the drawn pixels must be the colour
                // that qcolor resolves it to, not the code taken as a colour.
                QCOMPARE(image.pixelColor(x, y), qcolor(SysButtonShadow)); // the system colour resolved
            }
    // Sorted row by row and then by column, the same order in which the scan above collects the
    // drawn pixels.
    std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    QCOMPARE(drawn, points);
}

// The list is flattened at its first painting into the place the rule gives
// from the height the popup gave it, and keeps that place (down to the
// popup's height) when the popup lays it out again: as its scroll arrows
// come (the flattened list is shorter), at every later opening, and when it
// grows.
void TestControlsCombo::buttonlessListIsFlattenedAndKeepsItsPlace()
{
    Form form;
    QVERIFY(form.show());
    QComboBox *combo = form.noButton;
    QAbstractItemView *list = combo->view();
    QWidget *holder = list->parentWidget();
    // Installed after the restyler's own viewport filter, so it records the sizes before the
    // flattening changes them.
    FirstPainting watch(list);
    PopupSettling settling(list);
    // The third opening has a taller popup: one more item.
    for (int opening = 1; opening <= 3; ++opening) {
        // The added item makes the third popup taller than the one measured at the first painting.
        if (opening == 3)
            combo->addItem(QStringLiteral("Bahasa Inggeris"));
        settling.opened();
        combo->showPopup();
        // The viewport attachment is dropped once the list has been flattened, which marks the
        // first painting as done.
        QTRY_VERIFY(!form.restyler->hooks().isSubclassed(list->viewport()));
        // The timeout is ten seconds; the popup's later layout passes have to finish before the
        // geometry is checked.
        QVERIFY(QTest::qWaitFor([&settling] { return settling.settled(); }, 10000));
        // The first two openings give the popup its original size again; only the third, with an
        // extra item, is allowed to differ.
        if (opening < 3)
            QCOMPARE(holder->size(), watch.holderSize);
        // The top always comes from the first painting's measurements, even after the popup has
        // grown.
        const int top = watch.holderSize.height() - watch.listHeight - 2;
        QCOMPARE(list->geometry(), QRect(1, top, holder->width() - 2, holder->height() - 9));
        QCOMPARE(list->frameShape(), QFrame::NoFrame);
        combo->hidePopup();
    }
    // Proves that the third opening really did test a taller popup.
    QVERIFY(holder->height() > watch.holderSize.height());
}

// Whatever the kind of list, and however its popup's height changes with
// the number of items (an editable list's popup is resized without laying
// the list out again), the flattened list is where the rule puts it at
// every opening.
void TestControlsCombo::buttonlessListKeepsItsPlaceAsItsItemsChange_data()
{
    QTest::addColumn<int>("kind"); // as ComboRestyler::Kind
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QList<int>>("changes"); // items added (+1) or removed (-1), each followed by openings
    // Five kinds, each crossed with three kinds of change, give fifteen rows.
    const struct {
        const char *name;
        ComboRestyler::Kind kind;
        bool editable;
    } kinds[] = {{"combo box", ComboRestyler::ComboBoxKind, false},
                 {"editable combo box", ComboRestyler::ComboBoxKind, true},
                 {"drive list", ComboRestyler::DriveListKind, false},
                 {"image combo", ComboRestyler::ImageComboKind, false},
                 {"editable image combo", ComboRestyler::ImageComboKind, true}};
    const struct {
        const char *name;
        QList<int> changes;
    } changes[] = {{"add", {1}}, {"remove", {-1}}, {"add, then remove", {1, -1}}};
    for (const auto &k : kinds)
        for (const auto &c : changes)
            QTest::addRow("%s, %s", k.name, c.name) << int(k.kind) << k.editable << c.changes;
}

void TestControlsCombo::buttonlessListKeepsItsPlaceAsItsItemsChange()
{
    QFETCH(int, kind);
    QFETCH(bool, editable);
    QFETCH(QList<int>, changes);
    QWidget window;
    window.resize(420, 260);
    auto *combo = new QComboBox(&window);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFileSystemModel *drives = nullptr;
    // A drive list needs real folders: two are made in a temporary folder and the model is rooted
    // there, so it starts with two entries.
    if (kind == ComboRestyler::DriveListKind) {
        for (const char *name : {"English", "Bahasa Melayu"})
            QVERIFY(QDir(folder.path()).mkdir(QLatin1String(name)));
        drives = new QFileSystemModel(combo);
        drives->setRootPath(folder.path());
        combo->setModel(drives);
        combo->setRootModelIndex(drives->index(folder.path()));
    } else {
        combo->addItems({QStringLiteral("English"), QStringLiteral("Bahasa Melayu")});
        // Only the first item gets an icon, and that is enough to make the list an image combo.
        if (kind == ComboRestyler::ImageComboKind)
            combo->setItemIcon(0, QIcon(QPixmap::fromImage(solid(Qt::blue))));
    }
    // QFileSystemModel reads the folder in the background, so the two entries are waited for
    // instead of checked at once.
    QTRY_COMPARE(combo->count(), 2);
    // The no-button sheet and the geometry are applied after the model and the items, as the form
    // does for its noButton list.
    combo->setEditable(editable);
    combo->setStyleSheet(kNoButton);
    combo->setGeometry(40, 130, 160, 30);
    ComboRestyler restyler(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    send(&window, QEvent::WindowActivate);
    QVERIFY(restyler.activated());
    // Checks that this setup really produces the kind the row names before any opening is
    // measured.
    QCOMPARE(int(ComboRestyler::kindOf(combo)), kind);
    QVERIFY(ComboRestyler::buttonHidden(combo));

    QAbstractItemView *list = combo->view();
    QWidget *holder = list->parentWidget();
    FirstPainting first(list);
    PopupSettling settling(list);
    int added = 0;
    // Adds make a new uniquely named folder or item; removes take the last entry. For drive lists
    // both go through the model, so the count changes only after the folder has been read again.
    const auto change = [&](int by) {
        const QString name = QStringLiteral("Added %1").arg(++added);
        if (by > 0 && drives)
            drives->mkdir(combo->rootModelIndex(), name);
        else if (by > 0)
            combo->addItem(name);
        else if (drives)
            drives->remove(combo->model()->index(combo->count() - 1, 0, combo->rootModelIndex()));
        else
            combo->removeItem(combo->count() - 1);
    };
    const auto text = [](QRect r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    int lastHeight = -1;
    // Step 0 opens with the starting items, and each later step first applies one change from the
    // row; every step opens the popup twice.
    for (int step = 0; step <= changes.size(); ++step) {
        if (step > 0) {
            // The expected count is worked out before the change: for example 2 + 1 = 3 after an
            // add.
            const int count = combo->count() + changes.at(step - 1);
            change(changes.at(step - 1));
            QTRY_COMPARE(combo->count(), count); // a drive list's folder is read again meanwhile
        }
        for (int opening = 1; opening <= 2; ++opening) {
            settling.opened();
            combo->showPopup();
            QTRY_VERIFY(!restyler.hooks().isSubclassed(list->viewport()));
            QVERIFY(QTest::qWaitFor([&settling] { return settling.settled(); }, 10000));
            const QString where = QStringLiteral("%1 items, opening %2: ").arg(combo->count()).arg(opening);
            // Each change of the items changes the popup's height.
            QVERIFY2(holder->height() != lastHeight || opening > 1, qPrintable(where + QStringLiteral("same height")));
            // The list must sit where the rule puts it: the first painting's top with the popup's
            // current width and height. The message shows both rectangles.
            QVERIFY2(list->geometry() == first.place(), qPrintable(where + text(list->geometry()) +
                                                                   QStringLiteral(", the rule gives ") +
                                                                   text(first.place())));
            QVERIFY2(list->frameShape() == QFrame::NoFrame, qPrintable(where + QStringLiteral("framed")));
            // Remembered, so the next step can confirm that its change moved the popup's height.
            lastHeight = holder->height();
            combo->hidePopup();
        }
    }
}

// QTEST_MAIN makes a QApplication, which the widgets, popups and pointer tests need.
QTEST_MAIN(TestControlsCombo)
#include "test_controls_combo.moc"
