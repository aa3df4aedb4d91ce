// The two name boxes, the user's name in the details window and the record
// file's name in the record window: whatever is typed, pasted, selected or
// undone, a name stays short enough for its file names. A paste too long
// keeps its beginning, as much as fits, never half a letter, and Ctrl+Z or
// the menu's Undo takes it back whole, earlier typing staying undoable.
#include "app/recordfilewindow.h"
#include "app/session.h"
#include "app/userdetailswindow.h"
#include "fakedesktop.h"
#include "fakedialogs.h"
#include "filelimits.h"
#include "ui/designunits.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>
#include <QtTest>

#include <memory>

using namespace tav;
using namespace tav::ui;

namespace {

// The longest name each box takes, as the disk measures names: what
// leaves room in a file name (255) for a report's "_PC", its stamp, ".bmp"
// and a replacing save's ".XXXXXX"; for the record file's ".txt" and the
// same.
int longestName(const QString &box) { return box == QLatin1String("txtName") ? 231 : 244; }

int lengthOnDisk(const QString &name) { return kNamesInUtf16 ? int(name.size()) : int(name.toUtf8().size()); }

bool fits(const QString &box, const QString &name) { return lengthOnDisk(name) <= longestName(box); }

QLineEdit *nameBox(const QString &box)
{
    if (box == QLatin1String("txtName"))
        return child<QLineEdit>(&UserDetailsWindow::form(), box);
    return child<QLineEdit>(&RecordFileWindow::form(), box);
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// Whether the first `cut` units of `text` are whole letters: not half a
// surrogate pair, not a letter without the marks that follow it, not a
// joiner waiting for what it joins, and between Unicode's letters.
bool wholeLetters(const QString &text, qsizetype cut)
{
    if (cut == 0 || cut == text.size())
        return true;
    if (text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        return false;
    if (text.at(cut - 1) == QChar(0x200D) || isMark(QStringView(text).mid(cut).toUcs4().constFirst()))
        return false;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    letters.setPosition(cut);
    return letters.isAtBoundary();
}

bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return true;
    }
    return false;
}

// How a text comes into a box.
enum class Route { CtrlV, Menu, Call, Drop };

// Opens the box's own menu, as a right click does, and chooses the entry
// whose caption starts with `caption`; false when it is greyed.
bool chooseInMenu(QLineEdit *box, const QString &caption)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        qFatal("the box has no menu");
    QAction *entry = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().startsWith(caption))
            entry = action;
    if (!entry)
        qFatal("no %s in the box's menu", qPrintable(caption));
    const bool enabled = entry->isEnabled();
    menu->close(); // as a click on an entry closes the menu first
    if (enabled)
        entry->trigger();
    return enabled;
}

void pasteInto(QLineEdit *box, const QString &text, Route route)
{
    switch (route) {
    case Route::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keySequence(box, QKeySequence::Paste);
        break;
    case Route::Menu:
        QApplication::clipboard()->setText(text);
        chooseInMenu(box, QStringLiteral("&Paste"));
        break;
    case Route::Call: // the program's own call: done once its event loop runs
        box->insert(text);
        QCoreApplication::sendPostedEvents();
        break;
    case Route::Drop: { // at the far end of the box, after what it holds
        QMimeData data;
        data.setText(text);
        const QPointF at(box->width() - 2, box->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    }
}

void typeInto(QLineEdit *box, const QString &letters)
{
    QTextBoundaryFinder each(QTextBoundaryFinder::Grapheme, letters);
    for (qsizetype from = 0, to = each.toNextBoundary(); to > 0; from = to, to = each.toNextBoundary())
        typeLetter(box, letters.mid(from, to - from), 1);
}

// A paste too long, checked as a user would see it: the box holds what it
// held with the beginning of the paste in place of what was selected (or
// at the cursor), whole letters only, as much as fits and no more; the
// cursor stands after it. A paste of which not one letter fits leaves the
// box as it was. Returns how much of the paste was kept.
qsizetype checkPaste(const QString &box, const QString &before, qsizetype start, qsizetype end,
                     const QString &pasted, const QLineEdit *edit)
{
    const QString after = edit->text();
    const auto with = [&](qsizetype cut) { return before.left(start) + pasted.left(cut) + before.mid(end); };
    qsizetype kept = -1;
    for (qsizetype cut = pasted.size(); cut >= 0 && kept < 0; --cut)
        if (with(cut) == after)
            kept = cut;
    if (kept <= 0) {
        [&] { QCOMPARE(after, before); }();
        kept = 0;
    }
    const QByteArray where = QStringLiteral("box %1, pasting %2 units into \"%3\" at %4-%5")
                                 .arg(box).arg(pasted.size()).arg(before).arg(start).arg(end)
                                 .toUtf8();
    [&] {
        QVERIFY2(fits(box, after) || after == before, where.constData());
        QVERIFY2(wholeLetters(pasted, kept), where.constData());
        if (kept > 0)
            QVERIFY2(edit->cursorPosition() == start + kept, where.constData());
        // The next letter of the paste would not fit.
        qsizetype next = kept + 1;
        while (next < pasted.size() && !wholeLetters(pasted, next))
            ++next;
        if (kept < pasted.size())
            QVERIFY2(!fits(box, with(next)),
                     (where + " kept " + QByteArray::number(kept) + ", " + QByteArray::number(next) + " fits: "
                      + pasted.mid(kept, next - kept).toUtf8() + " / " + pasted.toUtf8().toPercentEncoding())
                         .constData());
    }();
    return kept;
}

} // namespace

class TestNameBoxes : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDialogs> dialogs;
    std::unique_ptr<FakeDesktop> desktop;

    QLineEdit *shownBox(const QString &box)
    {
        QLineEdit *edit = nameBox(box);
        edit->window()->show();
        edit->setFocus();
        return edit;
    }

private slots:
    void init()
    {
        session() = SessionState{};
        dialogs = std::make_unique<FakeDialogs>();
        desktop = std::make_unique<FakeDesktop>();
    }
    void cleanup()
    {
        UserDetailsWindow::unloadForm();
        RecordFileWindow::unloadForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        desktop.reset();
        dialogs.reset();
    }

    void cutPasteIsUndoneWhole_data();
    void cutPasteIsUndoneWhole();
    void letterThatDoesNotFitLeavesTheBoxAsItWas_data();
    void letterThatDoesNotFitLeavesTheBoxAsItWas();
    void nameTooLongFromTheProgramStaysLimited_data();
    void nameTooLongFromTheProgramStaysLimited();
    void pasteStartsWhereTheSelectionDid();
    void emojiAfterIndicLettersIsNeverCut_data();
    void emojiAfterIndicLettersIsNeverCut();
    void redoOfAPasteOverALeftwardSelection_data();
    void redoOfAPasteOverALeftwardSelection();
    void randomEditsKeepTheNameWhole_data();
    void randomEditsKeepTheNameWhole();
};

void TestNameBoxes::cutPasteIsUndoneWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Route>("route");
    const std::pair<const char *, Route> routes[] = {
        {"Ctrl+V", Route::CtrlV}, {"menu", Route::Menu}, {"call", Route::Call}, {"drop", Route::Drop}};
    for (const char *box : {"txtName", "Text1"})
        for (const auto &[name, route] : routes)
            QTest::addRow("%s, %s", box, name) << QString::fromLatin1(box) << route;
}

// Typed "Siti Nur", then a paste far too long: Ctrl+Z takes the whole
// paste back, then the typing; Redo puts both back. The menu's Undo,
// offered after the paste, does the same.
void TestNameBoxes::cutPasteIsUndoneWhole()
{
    QFETCH(QString, box);
    QFETCH(Route, route);
    QLineEdit *edit = shownBox(box);
    typeInto(edit, QStringLiteral("Siti"));
    QTest::keyClick(edit, Qt::Key_Left); // a separate step from here
    QTest::keyClick(edit, Qt::Key_End);
    typeInto(edit, QStringLiteral(" Nur "));
    const QString pasted = QStringLiteral("Aisyah\u00E9").repeated(300);
    pasteInto(edit, pasted, route);
    const QString cut = edit->text();
    const qsizetype kept = checkPaste(box, QStringLiteral("Siti Nur "), 9, 9, pasted, edit);
    QVERIFY(kept > 0);

    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QStringLiteral("Siti Nur "));
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QStringLiteral("Siti"));
    QTest::keySequence(edit, QKeySequence::Redo);
    QTest::keySequence(edit, QKeySequence::Redo);
    QCOMPARE(edit->text(), cut);

    QVERIFY(chooseInMenu(edit, QStringLiteral("&Undo")));
    QCOMPARE(edit->text(), QStringLiteral("Siti Nur "));
    QVERIFY(chooseInMenu(edit, QStringLiteral("&Undo")));
    QCOMPARE(edit->text(), QStringLiteral("Siti"));
}

void TestNameBoxes::letterThatDoesNotFitLeavesTheBoxAsItWas_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("letter");
    for (const char *box : {"txtName", "Text1"}) {
        QTest::addRow("%s, two bytes", box) << box << QStringLiteral("\u00E9");
        QTest::addRow("%s, outside the BMP", box) << box << QStringLiteral("\U0001F600");
    }
}

// A box full to the last unit: a selected letter "a" replaced by a letter
// of two bytes or more (two units outside the BMP) does not fit, whether
// typed or pasted; the box stays as it was, its selection and its history
// too.
void TestNameBoxes::letterThatDoesNotFitLeavesTheBoxAsItWas()
{
    QFETCH(QString, box);
    QFETCH(QString, letter);
    QLineEdit *edit = shownBox(box);
    const QString full = QString(longestName(box), QLatin1Char('a'));
    typeInto(edit, full.left(5));
    pasteInto(edit, full.mid(5), Route::CtrlV);
    QCOMPARE(edit->text(), full);
    for (const Route route : {Route::CtrlV, Route::Menu, Route::Call}) {
        edit->setSelection(10, 1);
        typeLetter(edit, letter, 1);
        QCOMPARE(edit->text(), full);
        QCOMPARE(edit->selectedText(), QStringLiteral("a"));
        pasteInto(edit, letter, route);
        QCOMPARE(edit->text(), full);
        QCOMPARE(edit->selectionStart(), 10);
    }
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), full.left(5));
}

void TestNameBoxes::nameTooLongFromTheProgramStaysLimited_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("beyond"); // units beyond what the box takes
    for (int beyond : {1, 7})
        for (const char *box : {"txtName", "Text1"})
            QTest::addRow("%s, %d beyond", box, beyond) << QString::fromLatin1(box) << beyond;
}

// A name the program puts in the box is kept whole, even one too long (the
// record window's "..." may pick a file whose name is longer than a name
// typed may be). Typing and pasting then add nothing; deleting works, and
// once the name fits, typing goes on up to the last letter that fits.
void TestNameBoxes::nameTooLongFromTheProgramStaysLimited()
{
    QFETCH(QString, box);
    QFETCH(int, beyond);
    QLineEdit *edit = shownBox(box);
    const QString tooLong = QString(longestName(box) + beyond, QLatin1Char('k'));
    if (box == QLatin1String("Text1")) { // as "..." picks a file
        desktop->chosenFile = QDir::homePath() + QLatin1Char('/') + tooLong + QStringLiteral(".txt");
        child<QPushButton>(edit->window(), "Command3")->click();
    } else {
        edit->setText(tooLong);
    }
    QCOMPARE(edit->text(), tooLong);

    edit->setCursorPosition(3);
    typeInto(edit, QStringLiteral("ab"));
    for (const Route route : {Route::CtrlV, Route::Menu, Route::Call})
        pasteInto(edit, QString(5000, QLatin1Char('x')), route);
    QCOMPARE(edit->text(), tooLong);

    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), tooLong.left(longestName(box) + beyond - 2));
    for (int i = 0; i < beyond; ++i)
        QTest::keyClick(edit, Qt::Key_Delete);
    typeInto(edit, QStringLiteral("abcdefgh")); // room for two
    QCOMPARE(edit->text(), QStringLiteral("kkab") + QString(longestName(box) - 4, QLatin1Char('k')));
}

// The paste goes where the selection stood, even when it begins with the
// very units the selection held: an emoji replaced by another that shares
// its first unit is not taken for the paste's start.
void TestNameBoxes::pasteStartsWhereTheSelectionDid()
{
    QLineEdit *edit = shownBox(QStringLiteral("Text1"));
    const QString before = QString(236, QLatin1Char('a')) + QStringLiteral("\U0001F600");
    pasteInto(edit, before, Route::CtrlV);
    QCOMPARE(edit->text(), before);
    edit->setSelection(236, 2);
    const QString pasted = QStringLiteral("\U0001F469\u200D\U0001F4BB") + QString(300, QLatin1Char('x'));
    pasteInto(edit, pasted, Route::CtrlV);
    // 236 + 11 bytes of the programmer emoji would not fit: nothing of it.
    const qsizetype kept = checkPaste(QStringLiteral("Text1"), before, 236, 238, pasted, edit);
    QCOMPARE(kept, kNamesInUtf16 ? 5 + 3 : 0);
}

void TestNameBoxes::emojiAfterIndicLettersIsNeverCut_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    const QString ram = QStringLiteral("\u0930\u093E\u092E ");
    for (const char *box : {"txtName", "Text1"}) {
        QTest::addRow("%s, emoji", box) << box << (ram + QStringLiteral("\U0001F600\U0001F600")).repeated(40);
        QTest::addRow("%s, emoji and marks", box)
            << box << (ram + QStringLiteral("\U0001F44D\U0001F3FD\u0915\u094D\u0937")).repeated(40);
    }
}

// Text mixing Indic letters and letters outside the BMP, where Qt's own
// boundaries are not to be trusted: at every length of the name before
// it, a paste keeps whole letters only.
void TestNameBoxes::emojiAfterIndicLettersIsNeverCut()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QLineEdit *edit = shownBox(box);
    for (int lead = 0; lead < 16; ++lead) {
        edit->clear();
        const QString before(lead, QLatin1Char('a'));
        typeInto(edit, before);
        pasteInto(edit, pasted, Route::CtrlV);
        checkPaste(box, before, lead, lead, pasted, edit);
        QVERIFY2(!hasLoneSurrogate(edit->text()), qPrintable(QString::number(lead)));
    }
}

void TestNameBoxes::redoOfAPasteOverALeftwardSelection_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("txtName") << "txtName";
    QTest::newRow("Text1") << "Text1";
}

// A letter selected leftwards with Shift+Left and pasted over, the paste
// undone and redone: the next letter typed goes after the paste, and the
// name keeps every letter it had. (Qt's own Redo leaves a selection that
// starts before the text, and the letter would take out the last one.)
void TestNameBoxes::redoOfAPasteOverALeftwardSelection()
{
    QFETCH(QString, box);
    QLineEdit *edit = shownBox(box);
    typeInto(edit, QStringLiteral("Siti Nur"));
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    pasteInto(edit, QStringLiteral("ul Ain"), Route::CtrlV);
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QStringLiteral("Siti Nur"));
    QTest::keySequence(edit, QKeySequence::Redo);
    QCOMPARE(edit->text(), QStringLiteral("Siti Nuul Ain"));
    typeInto(edit, QStringLiteral("i"));
    QCOMPARE(edit->text(), QStringLiteral("Siti Nuul Aini"));
}

void TestNameBoxes::randomEditsKeepTheNameWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<quint32>("seed");
    const QByteArray chosen = qgetenv("TAVRIN_RANDOM_SEED");
    const QList<quint32> seeds = chosen.isEmpty() ? QList<quint32>{1, 2, 3} : QList<quint32>{chosen.toUInt()};
    for (const char *box : {"txtName", "Text1"})
        for (quint32 seed : seeds)
            QTest::addRow("%s, seed %u", box, seed) << QString::fromLatin1(box) << seed;
}

// Seeded random typing, pasting (by Ctrl+V, the menu or the program's own
// call), selecting with the keys, deleting, undoing and redoing. After
// every step the name fits; after every paste, it is what the box held
// with a beginning of the paste, whole letters, as much as fits; Undo
// right after a paste that kept something takes all of it back.
void TestNameBoxes::randomEditsKeepTheNameWhole()
{
    QFETCH(QString, box);
    QFETCH(quint32, seed);
    const int steps = qEnvironmentVariableIntValue("TAVRIN_RANDOM_STEPS") > 0
        ? qEnvironmentVariableIntValue("TAVRIN_RANDOM_STEPS")
        : 1500;
    QRandomGenerator random(seed);
    const QStringList letters = {
        QStringLiteral("a"),          QStringLiteral("Z"),
        QStringLiteral(" "),          QStringLiteral("\u00E9"),
        QStringLiteral("e\u0301"),    QStringLiteral("\u4E2D"),
        QStringLiteral("\U0001F600"), QStringLiteral("\U0001F469\u200D\U0001F4BB"),
        QStringLiteral("\u0930\u093E"), QStringLiteral("\u0915\u094D\u0937"),
        QStringLiteral("\U0001F44D\U0001F3FD"), QStringLiteral("\U0001F1F2\U0001F1FE"),
        QStringLiteral("\U0001D11E"), QStringLiteral("\u0E01\u0E34"),
    };
    const auto someText = [&](int most) {
        QString text;
        const int count = int(random.bounded(most)) + 1;
        for (int i = 0; i < count; ++i)
            text += letters.at(random.bounded(letters.size()));
        return text;
    };
    const Route routes[] = {Route::CtrlV, Route::Menu, Route::Call};
    const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};

    QLineEdit *edit = shownBox(box);
    for (int step = 0; step < steps; ++step) {
        const QString before = edit->text();
        const qsizetype start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const qsizetype end = edit->hasSelectedText() ? start + edit->selectionLength() : start;
        const QByteArray where = QStringLiteral("step %1").arg(step).toUtf8();
        const int action = int(random.bounded(8));
        switch (action) {
        case 0:
        case 1: { // a paste, of a few letters or far too many
            const QString pasted = someText(random.bounded(4) == 0 ? 400 : 30);
            const Route route = routes[random.bounded(3)];
            pasteInto(edit, pasted, route);
            const qsizetype kept = checkPaste(box, before, start, end, pasted, edit);
            if (QTest::currentTestFailed())
                QFAIL(where.constData());
            // (The program's own insert() of a text that fits whole is no
            // paste: Qt's Undo takes it back with the typing before it.)
            if (kept > 0 && route != Route::Call && random.bounded(3) == 0) {
                QTest::keySequence(edit, QKeySequence::Undo);
                QVERIFY2(edit->text() == before, where.constData());
                QTest::keySequence(edit, QKeySequence::Redo);
                QVERIFY2(edit->text() == before.left(start) + pasted.left(kept) + before.mid(end), where.constData());
            }
            break;
        }
        case 2:
        case 3: { // a key, or an input method, bringing a letter: as a paste of it
            const QString letter = letters.at(random.bounded(letters.size()));
            typeLetter(edit, letter, 1);
            checkPaste(box, before, start, end, letter, edit);
            if (QTest::currentTestFailed())
                QFAIL(where.constData());
            break;
        }
        case 4: // the cursor moved, or a selection made, with the keys
            QTest::keyClick(edit, moves[random.bounded(4)],
                            random.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 5:
            QTest::keyClick(edit, random.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case 6:
            QTest::keySequence(edit, random.bounded(3) ? QKeySequence::Undo : QKeySequence::Redo);
            break;
        default:
            if (random.bounded(10) == 0)
                edit->clear();
            else
                QTest::keySequence(edit, QKeySequence::SelectAll);
            break;
        }
        QVERIFY2(fits(box, edit->text()), where.constData());
        // Never half a letter outside the BMP, nor a cursor or a selection
        // that Qt's own slips leave where no user could put them.
        QVERIFY2(!hasLoneSurrogate(edit->text()), where.constData());
        const int cursor = edit->cursorPosition();
        QVERIFY2(cursor == 0 || cursor == edit->text().size() || !edit->text().at(cursor).isLowSurrogate(),
                 where.constData());
        QVERIFY2(!edit->hasSelectedText() || edit->selectionStart() >= 0, where.constData());
    }
}

QTEST_MAIN(TestNameBoxes)
#include "test_nameboxes.moc"
