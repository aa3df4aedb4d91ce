// The two name boxes, the user's name in the details window and the record
// file's name in the record window: whatever is typed, pasted, dropped,
// composed, selected or undone, a name stays short enough for its file
// names. Text too long that comes in whole (a paste by the keys, the menu
// or a middle click, a drop, an input method's commit) keeps its
// beginning, as much as fits, never half a letter, and Ctrl+Z or the
// menu's Undo takes it back whole, earlier typing staying undoable.
//
// Where a letter ends is asked of ICU here, apart from the program.
#include "app/recordfilewindow.h"
#include "app/session.h"
#include "app/userdetailswindow.h"
#include "fakedesktop.h"
#include "fakedialogs.h"
#include "filelimits.h"
#include "pasteroutes.h"
#include "ui/designunits.h"
#include "ui/fitlineedit.h"
#include "util/letters.h"

#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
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

// ICU's ends of letters (extended grapheme clusters), 0 and the length
// included.
QList<qsizetype> icuLetterEnds(const QString &text)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> letters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        qFatal("ICU has no character break iterator: %s", u_errorName(status));
    letters->setText(icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size())));
    QList<qsizetype> ends;
    for (int32_t at = letters->first(); at != icu::BreakIterator::DONE; at = letters->next())
        ends << at;
    return ends;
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

void typeInto(QLineEdit *box, const QString &letters)
{
    const QList<qsizetype> ends = icuLetterEnds(letters);
    for (qsizetype i = 1; i < ends.size(); ++i)
        typeLetter(box, letters.mid(ends[i - 1], ends[i] - ends[i - 1]), 1);
}

// Where a paste by `route` goes: in place of the selection, or at the
// cursor; after what the box holds for a drop or a middle click.
std::pair<qsizetype, qsizetype> spanFor(const QLineEdit *edit, Route route)
{
    if (atTheEnd(route))
        return {edit->text().size(), edit->text().size()};
    const qsizetype start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return {start, edit->hasSelectedText() ? start + edit->selectionLength() : start};
}

// A paste, checked as a user would see it: the box holds what it held
// with the beginning of the paste in place of what was selected (or at the
// cursor), whole letters only, as much as fits and no more; the cursor
// stands after it. A paste of which not one letter fits leaves the box as
// it was. The program's own insert() keeps all or nothing. Returns how
// much of the paste was kept.
qsizetype checkPaste(const QString &box, const QString &before, std::pair<qsizetype, qsizetype> span,
                     const QString &pasted, const QLineEdit *edit, Route route = Route::CtrlV)
{
    // Named apart: a lambda cannot capture a structured binding (C++20 as
    // clang 14 reads it).
    const qsizetype start = span.first;
    const qsizetype end = span.second;
    const QString after = edit->text();
    const auto with = [&](qsizetype cut) { return before.left(start) + pasted.left(cut) + before.mid(end); };
    const QByteArray where = QStringLiteral("box %1, putting %2 units into \"%3\" at %4-%5")
                                 .arg(box).arg(pasted.size()).arg(before).arg(start).arg(end)
                                 .toUtf8();
    const QList<qsizetype> ends = icuLetterEnds(pasted);
    if (after == before) {
        // Nothing went in, or just what was selected, back in its place:
        // then not a letter more would have fitted.
        qsizetype same = 0;
        for (const qsizetype at : ends)
            if (with(at) == before)
                same = at;
        [&] {
            if (route == Route::Call) {
                QVERIFY2(with(pasted.size()) == before || !fits(box, with(pasted.size())), where.constData());
                return;
            }
            const auto next = std::upper_bound(ends.cbegin(), ends.cend(), same);
            if (next != ends.cend())
                QVERIFY2(!fits(box, with(*next)), (where + ": nothing went in, but a letter fits").constData());
        }();
        return 0;
    }
    qsizetype kept = -1;
    for (qsizetype cut = pasted.size(); cut >= 0 && kept < 0; --cut)
        if (with(cut) == after)
            kept = cut;
    [&] {
        QVERIFY2(kept >= 0, (where + ": neither what it held nor with a beginning of the paste").constData());
        QVERIFY2(fits(box, after), where.constData());
        QVERIFY2(ends.contains(kept), where.constData());
        QVERIFY2(edit->cursorPosition() == start + kept, where.constData());
        if (route == Route::Call) {
            QVERIFY2(kept == pasted.size(), where.constData());
            return;
        }
        // The next letter of the paste would not fit.
        const auto next = std::upper_bound(ends.cbegin(), ends.cend(), kept);
        if (next != ends.cend())
            QVERIFY2(!fits(box, with(*next)), (where + " kept " + QByteArray::number(kept) + ", "
                                               + QByteArray::number(*next) + " fits")
                                                  .constData());
    }();
    return kept;
}

// Where Qt draws the cursor for each of the letter ends: the middle of the
// box's cursor rectangle with the cursor there. Where letters are drawn
// right to left, they do not go up with the end.
QList<qreal> drawnEnds(QLineEdit *edit, const QList<qsizetype> &ends)
{
    QList<qreal> drawn;
    for (const qsizetype end : ends) {
        edit->setCursorPosition(int(end));
        drawn << edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
    }
    return drawn;
}

// The letter ends drawn nearest the pointer at `x`: any of those drawn no
// more than a pixel further off than the nearest, for two drawn as far
// either side, or at the same place.
QList<qsizetype> nearestEnds(const QList<qsizetype> &ends, const QList<qreal> &drawn, qreal x)
{
    qreal nearest = qInf();
    for (const qreal at : drawn)
        nearest = std::min(nearest, std::abs(at - x));
    QList<qsizetype> near;
    for (qsizetype i = 0; i < ends.size(); ++i)
        if (std::abs(drawn[i] - x) <= nearest + 1)
            near << ends[i];
    return near;
}

} // namespace

class TestNameBoxes : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDialogs> dialogs;
    std::unique_ptr<FakeDesktop> desktop;

    // The box shown; active and focused as a user's is, or shown behind
    // another window that has the focus.
    QLineEdit *shownBox(const QString &box, bool active = true)
    {
        QLineEdit *edit = nameBox(box);
        QWidget *window = edit->window();
        window->show();
        if (active) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                qWarning("the window did not become active");
        }
        edit->setFocus();
        return edit;
    }

    // Each box, by each way a user pastes, with its window active or not.
    static void routeRows()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Route>("route");
        QTest::addColumn<bool>("active");
        for (const char *box : {"txtName", "Text1"})
            for (const bool active : {true, false})
                for (const auto &[name, route] : kUserRoutes)
                    if (available(route))
                        QTest::addRow("%s, %s, %s", box, name, active ? "active" : "inactive")
                            << QString::fromLatin1(box) << route << active;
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

    void lettersEndWhereUnicodeSays_data();
    void lettersEndWhereUnicodeSays();
    void eachWayPastesFromItsSource_data();
    void eachWayPastesFromItsSource();
    void shiftMiddleClickPastesAtTheClick();
    void cutPasteIsUndoneWhole_data();
    void cutPasteIsUndoneWhole();
    void cutPasteIntoAnEmptiedBoxIsUndoneAlone_data();
    void cutPasteIntoAnEmptiedBoxIsUndoneAlone();
    void commitOfAnInputMethodIsCutToFit_data();
    void commitOfAnInputMethodIsCutToFit();
    void commitWithComposingIsCutToFit_data();
    void commitWithComposingIsCutToFit();
    void pasteWhileComposingGoesAfterTheComposedText_data();
    void pasteWhileComposingGoesAfterTheComposedText();
    void programsOwnInsertTakesAllOrNothing_data();
    void programsOwnInsertTakesAllOrNothing();
    void letterThatDoesNotFitLeavesTheBoxAsItWas_data();
    void letterThatDoesNotFitLeavesTheBoxAsItWas();
    void nameTooLongFromTheProgramStaysLimited_data();
    void nameTooLongFromTheProgramStaysLimited();
    void undoAndRedoKeepTheLimitOfAProgramsName_data();
    void undoAndRedoKeepTheLimitOfAProgramsName();
    void editLeavingANameTooLongNoLongerIsTaken_data();
    void editLeavingANameTooLongNoLongerIsTaken();
    void pasteStartsWhereTheSelectionDid();
    void emojiAfterIndicLettersIsNeverCut_data();
    void emojiAfterIndicLettersIsNeverCut();
    void hugePasteKeepsWhatFits_data();
    void hugePasteKeepsWhatFits();
    void hugePasteIsMeasuredOnlyAsFarAsItCouldFit();
    void cursorMovesByWholeLetters_data();
    void cursorMovesByWholeLetters();
    void pointerFindsTheNearestLetterEnd_data();
    void pointerFindsTheNearestLetterEnd();
    void redoPutsTheCursorAfterWhatItBringsBack_data();
    void redoPutsTheCursorAfterWhatItBringsBack();
    void redoOfAPasteOverALeftwardSelection_data();
    void redoOfAPasteOverALeftwardSelection();
    void randomEditsKeepTheNameWhole_data();
    void randomEditsKeepTheNameWhole();
};

void TestNameBoxes::lettersEndWhereUnicodeSays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("ends");
    using Ends = QList<qsizetype>;
    QTest::newRow("flags") << QStringLiteral("\U0001F600\U0001F1F2\U0001F1FE\U0001F1F2\U0001F1FE\U0001F1F2\U0001F1FE")
                           << Ends{0, 2, 6, 10, 14};
    QTest::newRow("Indic letters, then emoji with skin tones")
        << QStringLiteral("\u0930\u093E\u092E \U0001F44D\U0001F3FD\U0001F44D\U0001F3FD") << Ends{0, 2, 3, 4, 8, 12};
    QTest::newRow("a tag flag") << QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F")
                                << Ends{0, 14};
    QTest::newRow("a joined emoji") << QStringLiteral("\U0001F469\u200D\U0001F4BB") << Ends{0, 5};
    QTest::newRow("an Indic conjunct") << QStringLiteral("\u0915\u094D\u0937\u093F") << Ends{0, 4};
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << Ends{0, 1, 3, 4};
    QTest::newRow("nothing") << QString() << Ends{0};
}

// The program's letters are Unicode's, as ICU 72 finds them.
void TestNameBoxes::lettersEndWhereUnicodeSays()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, ends);
    QCOMPARE(letterEnds(text), ends);
}

void TestNameBoxes::eachWayPastesFromItsSource_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Route>("route");
    for (const char *box : {"txtName", "Text1"})
        for (const auto &[name, route] : kUserRoutes)
            if (available(route) && route != Route::Drop && route != Route::InputMethod)
                QTest::addRow("%s, %s", box, name) << QString::fromLatin1(box) << route;
}

// "Nur" on the clipboard and, where the system keeps one, "Aisyah"
// selected elsewhere: Ctrl+V, Shift+Insert and the menu paste the
// clipboard; Ctrl+Shift+Insert and a middle click what is selected.
void TestNameBoxes::eachWayPastesFromItsSource()
{
    QFETCH(QString, box);
    QFETCH(Route, route);
    QLineEdit *edit = shownBox(box);
    typeInto(edit, QStringLiteral("Siti "));
    QApplication::clipboard()->setText(QStringLiteral("Nur"));
    if (QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(QStringLiteral("Aisyah"), QClipboard::Selection);
    pasteFromClipboard(edit, route);
    QCOMPARE(edit->text(), QStringLiteral("Siti ") + (pastesSelection(route) ? "Aisyah" : "Nur"));
}

// Where a middle click pastes (X11): Shift held, the press selects from
// the cursor to the click, and the paste goes at the click, not over that
// selection, as Qt's own does.
void TestNameBoxes::shiftMiddleClickPastesAtTheClick()
{
    if (!available(Route::MiddleClick))
        QSKIP("no selection apart from the clipboard here");
    QLineEdit *edit = shownBox(QStringLiteral("Text1"));
    const QString name = QStringLiteral("Siti Maznah");
    edit->setText(name);
    edit->repaint();
    const QList<qreal> drawn = drawnEnds(edit, icuLetterEnds(name));
    QApplication::clipboard()->setText(QStringLiteral("Q"), QClipboard::Selection);
    QTest::keyClick(edit, Qt::Key_Home);
    // Over the right of the "M": after "Siti M".
    const QPoint click(qRound((drawn[5] + 3 * drawn[6]) / 4), edit->height() / 2);
    QTest::mouseClick(edit, Qt::MiddleButton, Qt::ShiftModifier, click);
    QCOMPARE(edit->text(), QStringLiteral("Siti MQaznah"));
}

void TestNameBoxes::cutPasteIsUndoneWhole_data()
{
    routeRows();
}

// Typed "Siti Nur", then a paste far too long: Ctrl+Z takes the whole
// paste back, then the typing; Redo puts both back. The menu's Undo,
// offered after the paste, does the same.
void TestNameBoxes::cutPasteIsUndoneWhole()
{
    QFETCH(QString, box);
    QFETCH(Route, route);
    QFETCH(bool, active);
    QLineEdit *edit = shownBox(box, active);
    typeInto(edit, QStringLiteral("Siti"));
    QTest::keyClick(edit, Qt::Key_Left); // a separate step from here
    QTest::keyClick(edit, Qt::Key_End);
    typeInto(edit, QStringLiteral(" Nur "));
    const QString pasted = QStringLiteral("Aisyah\u00E9").repeated(300);
    pasteInto(edit, pasted, route);
    const QString cut = edit->text();
    const qsizetype kept = checkPaste(box, QStringLiteral("Siti Nur "), {9, 9}, pasted, edit);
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

void TestNameBoxes::cutPasteIntoAnEmptiedBoxIsUndoneAlone_data()
{
    routeRows();
}

// "Siti" typed, all of it selected and deleted, then a paste too long into
// the empty box: Ctrl+Z gives the empty box back, not "Siti"; Redo the cut
// paste; Ctrl+Z twice more, "Siti".
void TestNameBoxes::cutPasteIntoAnEmptiedBoxIsUndoneAlone()
{
    QFETCH(QString, box);
    QFETCH(Route, route);
    QFETCH(bool, active);
    QLineEdit *edit = shownBox(box, active);
    typeInto(edit, QStringLiteral("Siti"));
    QTest::keySequence(edit, QKeySequence::SelectAll);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString());
    const QString pasted = QStringLiteral("Aisyah ").repeated(300);
    pasteInto(edit, pasted, route);
    const QString cut = edit->text();
    QVERIFY(checkPaste(box, QString(), {0, 0}, pasted, edit) > 0);

    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QString());
    QTest::keySequence(edit, QKeySequence::Redo);
    QCOMPARE(edit->text(), cut);
    QTest::keySequence(edit, QKeySequence::Undo);
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QStringLiteral("Siti"));
}

void TestNameBoxes::commitOfAnInputMethodIsCutToFit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("room"); // letters short of full
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("kept");
    for (const char *box : {"txtName", "Text1"})
        for (const bool active : {true, false}) {
            const char *state = active ? "active" : "inactive";
            QTest::addRow("%s, %s, full, a dead key's letter", box, state) << box << active << 0 << "\u00E9" << "";
            QTest::addRow("%s, %s, full, three letters", box, state) << box << active << 0 << "bbb" << "";
            QTest::addRow("%s, %s, one short, three letters", box, state) << box << active << 1 << "bbb" << "b";
            QTest::addRow("%s, %s, one short, a two-byte letter", box, state)
                << box << active << 1 << "\u00E9" << (kNamesInUtf16 ? "\u00E9" : "");
            QTest::addRow("%s, %s, two short, a letter and its mark", box, state)
                << box << active << 2 << "e\u0301" << (kNamesInUtf16 ? "e\u0301" : "");
        }
}

// An input method's commit (a dead key's letter, a word picked from a
// list) into a box full to the last unit or a letter short of it: what
// does not fit stays out, and the name fits; three commits one after
// another add no more.
void TestNameBoxes::commitOfAnInputMethodIsCutToFit()
{
    QFETCH(QString, box);
    QFETCH(bool, active);
    QFETCH(int, room);
    QFETCH(QString, commit);
    QFETCH(QString, kept);
    QLineEdit *edit = shownBox(box, active);
    const QString before(longestName(box) - room, QLatin1Char('a'));
    pasteInto(edit, before, Route::CtrlV);
    QCOMPARE(edit->text(), before);
    for (int i = 0; i < 3; ++i)
        commitInto(edit, commit);
    QCOMPARE(edit->text(), before + kept);
    QVERIFY(fits(box, edit->text()));
    // Composing goes on as ever: a commit that fits is taken whole.
    QTest::keyClick(edit, Qt::Key_Home);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(edit, Qt::Key_Delete);
    commitInto(edit, QStringLiteral("ab"));
    QCOMPARE(edit->text(), QStringLiteral("ab") + (before + kept).mid(4));
}

namespace {

// What an input method's commit comes with.
enum class Commit { AfterComposing, AfterAndBeforeComposing, ReplacingBefore, OverSelection, OverSelectionComposing };

void sendInputMethod(QLineEdit *box, const QString &composing, const QString &commit = QString(), int from = 0,
                     int length = 0)
{
    QInputMethodEvent event(composing, {});
    event.setCommitString(commit, from, length);
    QApplication::sendEvent(box, &event);
}

} // namespace

void TestNameBoxes::commitWithComposingIsCutToFit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Commit>("commit");
    const std::pair<const char *, Commit> commits[] = {
        {"ending what was composed", Commit::AfterComposing},
        {"ending what was composed, with more composed after it", Commit::AfterAndBeforeComposing},
        {"replacing the two letters before the cursor", Commit::ReplacingBefore},
        {"over a selection", Commit::OverSelection},
        {"over a selection, with text composed after it", Commit::OverSelectionComposing},
    };
    for (const char *box : {"txtName", "Text1"})
        for (const auto &[name, commit] : commits)
            QTest::addRow("%s, %s", box, name) << QString::fromLatin1(box) << commit;
}

// A box with room for 12 letters, "Siti" typed: an input method's commit
// far too long that ends text being composed, comes with more to compose,
// replaces letters before the cursor, or comes over a selection. The
// longest beginning that fits goes in, in whole letters, where Qt puts a
// commit; what is composed after it stays composed; and Ctrl+Z, once the
// composing is over, takes the commit back alone, the typing staying.
void TestNameBoxes::commitWithComposingIsCutToFit()
{
    QFETCH(QString, box);
    QFETCH(Commit, commit);
    QLineEdit *edit = shownBox(box);
    const QString filler(longestName(box) - 12, QLatin1Char('a'));
    pasteInto(edit, filler, Route::CtrlV);
    typeInto(edit, QStringLiteral("Siti"));
    const QString before = filler + QStringLiteral("Siti");
    const qsizetype end = before.size();
    std::pair<qsizetype, qsizetype> span{end, end};
    if (commit == Commit::OverSelection || commit == Commit::OverSelectionComposing) {
        edit->setSelection(int(end) - 3, 2); // "it"
        span = {end - 3, end - 1};
    }
    if (commit == Commit::AfterComposing || commit == Commit::AfterAndBeforeComposing)
        sendInputMethod(edit, QStringLiteral("nur"));
    const QString pasted = QStringLiteral("Nur \U0001F44D\U0001F3FD Aisyah binti Abdullah");
    switch (commit) {
    case Commit::AfterComposing:
    case Commit::OverSelection:
        sendInputMethod(edit, QString(), pasted);
        break;
    case Commit::AfterAndBeforeComposing:
    case Commit::OverSelectionComposing:
        sendInputMethod(edit, QStringLiteral("ki"), pasted);
        break;
    case Commit::ReplacingBefore:
        sendInputMethod(edit, QString(), pasted, -2, 2);
        span = {end - 2, end};
        break;
    }
    const QString cut = edit->text();
    QVERIFY(checkPaste(box, before, span, pasted, edit, Route::InputMethod) > 0);
    sendInputMethod(edit, QString()); // the composing given up
    QCOMPARE(edit->text(), cut);
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), before);
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), filler);
}

void TestNameBoxes::pasteWhileComposingGoesAfterTheComposedText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("room"); // letters short of full; -1: an empty box
    for (const char *box : {"txtName", "Text1"})
        for (const auto &[name, route] : kUserRoutes)
            // Qt offers no menu while text is composed; an input method's
            // commit settles it itself.
            if (available(route) && route != Route::Menu && route != Route::InputMethod)
                for (const int room : {-1, 10})
                    QTest::addRow("%s, %s, %s", box, name, room < 0 ? "empty" : "near the limit")
                        << QString::fromLatin1(box) << route << room;
}

// An input method composing "Nur" at the end of the name, and a paste far
// too long by a way a user pastes: "Nur" goes in first, as the input
// method would commit it, and the paste after it, measured with it (in an
// empty box too); Ctrl+Z takes back the paste alone.
void TestNameBoxes::pasteWhileComposingGoesAfterTheComposedText()
{
    QFETCH(QString, box);
    QFETCH(Route, route);
    QFETCH(int, room);
    QLineEdit *edit = shownBox(box);
    const QString before = room < 0 ? QString() : QString(longestName(box) - room, QLatin1Char('a'));
    if (!before.isEmpty())
        pasteInto(edit, before, Route::CtrlV);
    sendInputMethod(edit, QStringLiteral("Nur"));
    const QString pasted = QStringLiteral("Aisyah ").repeated(50);
    pasteInto(edit, pasted, route);
    const QString settled = before + QStringLiteral("Nur");
    QVERIFY(checkPaste(box, settled, {settled.size(), settled.size()}, pasted, edit) > 0);
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), settled);
}

void TestNameBoxes::programsOwnInsertTakesAllOrNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("txtName") << "txtName";
    QTest::newRow("Text1") << "Text1";
}

// The program's own insert() and paste() are no user's paste: a text too
// long is refused whole, one that fits is taken, and the limit holds.
void TestNameBoxes::programsOwnInsertTakesAllOrNothing()
{
    QFETCH(QString, box);
    QLineEdit *edit = shownBox(box);
    typeInto(edit, QStringLiteral("Siti"));
    QTest::keyClick(edit, Qt::Key_Left); // a separate step from here
    QTest::keyClick(edit, Qt::Key_End);
    typeInto(edit, QStringLiteral(" "));
    edit->insert(QString(longestName(box), QLatin1Char('x')));
    QCOMPARE(edit->text(), QStringLiteral("Siti "));
    QApplication::clipboard()->setText(QString(longestName(box), QLatin1Char('y')));
    edit->paste();
    QCOMPARE(edit->text(), QStringLiteral("Siti "));
    // What was refused left no step behind.
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QStringLiteral("Siti"));
    QTest::keySequence(edit, QKeySequence::Redo);
    edit->insert(QStringLiteral("Aminah"));
    QCOMPARE(edit->text(), QStringLiteral("Siti Aminah"));
    edit->insert(QString(longestName(box) - 11, QLatin1Char('z')));
    QCOMPARE(edit->text(), QStringLiteral("Siti Aminah") + QString(longestName(box) - 11, QLatin1Char('z')));
    edit->insert(QStringLiteral("z"));
    QCOMPARE(edit->text().size(), longestName(box));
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
// typed, pasted or composed; the box stays as it was, its selection and
// its history too.
void TestNameBoxes::letterThatDoesNotFitLeavesTheBoxAsItWas()
{
    QFETCH(QString, box);
    QFETCH(QString, letter);
    QLineEdit *edit = shownBox(box);
    const QString full = QString(longestName(box), QLatin1Char('a'));
    typeInto(edit, full.left(5));
    pasteInto(edit, full.mid(5), Route::CtrlV);
    QCOMPARE(edit->text(), full);
    const QList<Route> routes = availableRoutes() << Route::Call;
    for (const Route route : routes) {
        if (atTheEnd(route)) // pastes at the pointer, not over the selection
            continue;
        edit->setSelection(10, 1);
        typeLetter(edit, letter, 1);
        QCOMPARE(edit->text(), full);
        QCOMPARE(edit->selectedText(), QStringLiteral("a"));
        pasteInto(edit, letter, route);
        QCOMPARE(edit->text(), full);
        QCOMPARE(edit->selectionStart(), 10);
        QCOMPARE(edit->selectedText(), QStringLiteral("a"));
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
    const QList<Route> routes = availableRoutes() << Route::Call;
    for (const Route route : routes) {
        edit->setCursorPosition(3);
        pasteInto(edit, QString(5000, QLatin1Char('x')), route);
    }
    QCOMPARE(edit->text(), tooLong);

    edit->setCursorPosition(3);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), tooLong.left(longestName(box) + beyond - 2));
    for (int i = 0; i < beyond; ++i)
        QTest::keyClick(edit, Qt::Key_Delete);
    typeInto(edit, QStringLiteral("abcdefgh")); // room for two
    QCOMPARE(edit->text(), QStringLiteral("kkab") + QString(longestName(box) - 4, QLatin1Char('k')));
}

void TestNameBoxes::undoAndRedoKeepTheLimitOfAProgramsName_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("active");
    for (const char *box : {"txtName", "Text1"})
        for (const bool active : {true, false})
            QTest::addRow("%s, %s", box, active ? "active" : "inactive") << QString::fromLatin1(box) << active;
}

// A name of varied letters too long, put in by the program; the last
// letter deleted, then the first, apart; Undo brings back one, then the
// other, and Redo takes one out again. After each the box takes nothing
// more: neither typing nor a paste of 5,000 letters, by any way. Deleting
// a selected part is let be, and the box then takes letters again up to
// its limit, no further.
void TestNameBoxes::undoAndRedoKeepTheLimitOfAProgramsName()
{
    QFETCH(QString, box);
    QFETCH(bool, active);
    QLineEdit *edit = shownBox(box, active);
    const QString words = QStringLiteral("Siti Nurhaliza binti Tarudin Wan Azizah Muhammad Fadzil Hakim ");
    const QString tooLong = words.repeated(5).left(longestName(box) + 9);
    if (box == QLatin1String("Text1")) { // as "..." picks a file
        desktop->chosenFile = QDir::homePath() + QLatin1Char('/') + tooLong + QStringLiteral(".txt");
        child<QPushButton>(edit->window(), "Command3")->click();
    } else {
        edit->setText(tooLong);
    }
    QCOMPARE(edit->text(), tooLong);
    // Typing, and a paste of 5,000 letters by every way, at the start, in
    // the middle and at the end: none adds a thing.
    const auto takesNothingMore = [&](const char *when) {
        const QString held = edit->text();
        for (const int at : {0, 5, int(held.size())}) {
            edit->setCursorPosition(at);
            typeInto(edit, QStringLiteral("x\u00E9Z"));
            QVERIFY2(edit->text() == held, when);
            for (const auto &[name, route] : kUserRoutes) {
                if (!available(route))
                    continue;
                edit->setCursorPosition(at);
                pasteInto(edit, QStringLiteral("Aisyah ").repeated(715).left(5000), route);
                QVERIFY2(edit->text() == held, (QByteArray(when) + ", " + name).constData());
            }
        }
    };
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), tooLong.mid(1, tooLong.size() - 2));
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), tooLong.left(tooLong.size() - 1));
    takesNothingMore("after one Undo");
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), tooLong);
    takesNothingMore("after two");

    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keySequence(edit, QKeySequence::Undo);
    QTest::keySequence(edit, QKeySequence::Undo);
    QTest::keySequence(edit, QKeySequence::Redo);
    QCOMPARE(edit->text(), tooLong.left(tooLong.size() - 1));
    takesNothingMore("after a Redo");
    QTest::keySequence(edit, QKeySequence::Undo); // the name whole again
    QCOMPARE(edit->text(), tooLong);

    // A part selected and deleted: the name fits, with room for three.
    edit->setSelection(20, 12);
    QTest::keyClick(edit, Qt::Key_Delete);
    const QString fitting = tooLong.left(20) + tooLong.mid(32);
    QCOMPARE(edit->text(), fitting);
    edit->setCursorPosition(20);
    typeInto(edit, QStringLiteral("abcdefgh"));
    QCOMPARE(edit->text(), tooLong.left(20) + QStringLiteral("abc") + tooLong.mid(32));
    QTest::keySequence(edit, QKeySequence::Undo);
    QTest::keySequence(edit, QKeySequence::Redo);
    pasteInto(edit, QString(5000, QLatin1Char('y')), Route::CtrlV);
    QCOMPARE(edit->text(), tooLong.left(20) + QStringLiteral("abc") + tooLong.mid(32));
}

void TestNameBoxes::editLeavingANameTooLongNoLongerIsTaken_data()
{
    nameTooLongFromTheProgramStaysLimited_data();
}

// A name the program put in the box, too long: a letter typed over a
// selection is taken where the name is then no longer on disk than it was
// (bytes on Linux, UTF-16 units on Windows), and refused where it is
// longer; a paste over a selection, by every way that pastes there, keeps
// as much of its beginning as leaves the name no longer, in whole letters.
void TestNameBoxes::editLeavingANameTooLongNoLongerIsTaken()
{
    QFETCH(QString, box);
    QFETCH(int, beyond);
    QLineEdit *edit = shownBox(box);
    const QString tooLong = QString(longestName(box) + beyond, QLatin1Char('k'));
    const std::pair<int, QString> typings[] = {
        {2, QStringLiteral("x")},
        {1, QStringLiteral("x")},
        {1, QStringLiteral("\u00E9")},
        {2, QStringLiteral("\U0001F600")},
        {3, QStringLiteral("\U0001F600")},
        {4, QStringLiteral("\U0001F600")},
    };
    for (const auto &[selected, letter] : typings) {
        edit->setText(tooLong);
        edit->setSelection(3, selected);
        typeLetter(edit, letter, 1);
        const QString typed = tooLong.left(3) + letter + tooLong.mid(3 + selected);
        QCOMPARE(edit->text(), lengthOnDisk(typed) <= lengthOnDisk(tooLong) ? typed : tooLong);
    }
    const QString pasted = QStringLiteral("A\u00E9b\U0001F44D\U0001F3FDcdefgh");
    const QList<qsizetype> ends = icuLetterEnds(pasted);
    qsizetype kept = 0;
    for (const qsizetype end : ends)
        if (lengthOnDisk(tooLong.left(3) + pasted.left(end) + tooLong.mid(6)) <= lengthOnDisk(tooLong))
            kept = end;
    QVERIFY(kept > 0);
    for (const Route route : availableRoutes()) {
        if (atTheEnd(route)) // pastes at the pointer, not over the selection
            continue;
        edit->setText(tooLong);
        edit->setSelection(3, 3);
        pasteInto(edit, pasted, route);
        QCOMPARE(edit->text(), tooLong.left(3) + pasted.left(kept) + tooLong.mid(6));
    }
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
    const qsizetype kept = checkPaste(QStringLiteral("Text1"), before, {236, 238}, pasted, edit);
    QCOMPARE(kept, kNamesInUtf16 ? 5 + 3 : 0);
}

void TestNameBoxes::emojiAfterIndicLettersIsNeverCut_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    const QString ram = QStringLiteral("\u0930\u093E\u092E ");
    const std::pair<const char *, QString> letters[] = {
        {"emoji", QStringLiteral("\U0001F600\U0001F600")},
        {"emoji and marks", QStringLiteral("\U0001F44D\U0001F3FD\u0915\u094D\u0937")},
        {"flags", QStringLiteral("\U0001F600\U0001F1F2\U0001F1FE\U0001F1F2\U0001F1FE")},
        {"skin tones", QStringLiteral("\U0001F44D\U0001F3FD\U0001F44D\U0001F3FF")},
        {"tag flags", QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F")},
        {"families", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")},
        {"a mark after an emoji", QStringLiteral("\U0001F600\u0301\u0915\u093F")},
        {"CR LF", QStringLiteral("\U0001F600\r\n")},
    };
    for (const char *box : {"txtName", "Text1"})
        for (const auto &[name, text] : letters)
            QTest::addRow("%s, %s", box, name) << box << (ram + text).repeated(40);
}

// Text mixing Indic letters and letters of several units, where Qt's own
// letters are not to be trusted: with the box holding 16 letters short of
// full up to full, a paste keeps whole letters only, by every way.
void TestNameBoxes::emojiAfterIndicLettersIsNeverCut()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QLineEdit *edit = shownBox(box);
    for (const auto &[name, route] : kUserRoutes) {
        if (!available(route))
            continue;
        for (int room = 16; room >= 0; --room) {
            const QString before(longestName(box) - room, QLatin1Char('a'));
            edit->setText(before);
            pasteInto(edit, pasted, route);
            const QByteArray where = QByteArray(name) + ", room " + QByteArray::number(room);
            checkPaste(box, before, {before.size(), before.size()}, pasted, edit, route);
            QVERIFY2(!QTest::currentTestFailed(), where.constData());
            QVERIFY2(!hasLoneSurrogate(edit->text()), where.constData());
        }
    }
}

void TestNameBoxes::hugePasteKeepsWhatFits_data()
{
    routeRows();
}

// A paste of 5,000,000 letters (a whole log selected elsewhere, say) by
// every way, into a box holding a few letters: it keeps its beginning, as
// much as fits, as a paste of its first 2,000 letters would.
void TestNameBoxes::hugePasteKeepsWhatFits()
{
    QFETCH(QString, box);
    QFETCH(Route, route);
    QFETCH(bool, active);
    QLineEdit *edit = shownBox(box, active);
    typeInto(edit, QStringLiteral("Siti "));
    const QString letters = QStringLiteral("Aisyah \U0001F44D\U0001F3FD\u0915\u094D\u0937\u093F ");
    const QString pasted = letters.repeated(5'000'000 / int(icuLetterEnds(letters).size() - 1));
    pasteInto(edit, pasted, route);
    const QString beginning = pasted.left(2'000 * letters.size() / (icuLetterEnds(letters).size() - 1));
    QVERIFY(checkPaste(box, QStringLiteral("Siti "), {5, 5}, beginning, edit) > 0);
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QStringLiteral("Siti "));
}

namespace {

// The longest name a box's check has been asked about.
qsizetype longestAsked = 0;

bool fitsIn40Bytes(const QString &name)
{
    longestAsked = std::max(longestAsked, name.size());
    return name.toUtf8().size() <= 40;
}

int bytes(const QString &name) { return int(name.toUtf8().size()); }

} // namespace

// A box of its own, whose check says how long the names it was asked about
// were: a paste of 5,000,000 letters by every way is measured only as far
// as could fit (each unit of a name is a byte on disk or more), never
// near its whole length.
void TestNameBoxes::hugePasteIsMeasuredOnlyAsFarAsItCouldFit()
{
    QWidget window;
    auto *edit = new FitLineEdit(fitsIn40Bytes, bytes, &window);
    edit->setGeometry(10, 10, 300, 24);
    window.resize(320, 44);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    const QString pasted = QStringLiteral("Aisyah \U0001F44D\U0001F3FD ").repeated(5'000'000 / 9);
    for (const auto &[name, route] : kUserRoutes) {
        if (!available(route))
            continue;
        edit->setText(QStringLiteral("Siti "));
        longestAsked = 0;
        pasteInto(edit, pasted, route);
        QVERIFY2(edit->text().startsWith(QStringLiteral("Siti Aisyah")), name);
        QVERIFY2(edit->text().toUtf8().size() > 40 - 8, name); // a toned emoji, the longest letter, is 8 bytes
        QVERIFY2(longestAsked > 0 && longestAsked <= 1'000,
                 (name + QByteArray(": ") + QByteArray::number(longestAsked)).constData());
    }
}

void TestNameBoxes::cursorMovesByWholeLetters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    for (const char *box : {"txtName", "Text1"}) {
        QTest::addRow("%s, emoji after Indic letters", box) << box << QStringLiteral("\u0930\u093E\u092E \U0001F600\U0001F600x");
        QTest::addRow("%s, flags and tones", box)
            << box << QStringLiteral("\u0930\u093E\u092E \U0001F1F2\U0001F1FE\U0001F44D\U0001F3FDx");
    }
}

// Left from the end and Shift+Left from the end stop at each letter's
// end, all the way to the start, and Right back; so does a click. Delete
// before a letter takes it out whole.
void TestNameBoxes::cursorMovesByWholeLetters()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QLineEdit *edit = shownBox(box);
    const QList<qsizetype> ends = icuLetterEnds(text);
    edit->setText(text);
    for (const Qt::KeyboardModifier mark : {Qt::NoModifier, Qt::ShiftModifier}) {
        QTest::keyClick(edit, Qt::Key_End);
        QList<qsizetype> visited{edit->cursorPosition()};
        while (edit->cursorPosition() > 0 && visited.size() <= text.size()) {
            QTest::keyClick(edit, Qt::Key_Left, mark);
            visited.prepend(edit->cursorPosition());
            if (mark == Qt::ShiftModifier)
                QCOMPARE(edit->selectionStart(), edit->cursorPosition());
        }
        QCOMPARE(visited, ends);
        if (mark == Qt::ShiftModifier)
            QCOMPARE(edit->selectedText(), text);
        visited = {edit->cursorPosition()};
        while (edit->cursorPosition() < text.size() && visited.size() <= text.size()) {
            QTest::keyClick(edit, Qt::Key_Right, mark);
            visited.append(edit->cursorPosition());
        }
        QCOMPARE(visited, ends);
    }
    // A click anywhere on the text puts the cursor between letters too.
    edit->setText(text);
    edit->repaint();
    for (int x = 0; x < edit->width(); ++x) {
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
        QVERIFY2(ends.contains(edit->cursorPosition()), qPrintable(QString::number(x)));
    }
    for (qsizetype i = 1; i < ends.size(); ++i) {
        edit->setText(text);
        edit->setCursorPosition(int(ends[i - 1]));
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), text.left(ends[i - 1]) + text.mid(ends[i]));
    }
}

namespace {

// What the pointer does over a letter.
enum class Pointer { Click, MiddleClick, ShiftClick, Drag, DoubleClick, Drop };

} // namespace

void TestNameBoxes::pointerFindsTheNearestLetterEnd_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Key>("direction");
    QTest::addColumn<Pointer>("pointer");
    // Qt draws a name right to left where its first strong letter is
    // Arabic or Hebrew (Malay written in Jawi too), unless a key that sets
    // the direction was pressed in the box.
    struct Text {
        const char *name;
        QString text;
        Qt::Key direction = Qt::Key_unknown; // pressed in the box first
    };
    const Text texts[] = {
        {"emoji with skin tones", QStringLiteral("ab\U0001F44D\U0001F3FDcd\U0001F44D\U0001F3FDef")},
        {"words with flags", QStringLiteral("ab\U0001F1F2\U0001F1FE cd \U0001F1F2\U0001F1FEef")},
        {"an Indic conjunct", QStringLiteral("\u0915\u094D\u0937\u093F x")},
        {"emoji after Indic letters",
         QStringLiteral("\u0930\u093E\u092E \U0001F600\U0001F1F2\U0001F1FE\U0001F44D\U0001F3FDx")},
        {"Arabic", QStringLiteral("\u0645\u062D\u0645\u062F \u0639\u0644\u064A")},
        {"Arabic with Latin", QStringLiteral("\u0645\u062D\u0645\u062F Ali")},
        {"Arabic and a trailing blank", QStringLiteral("\u0645\u062D\u0645\u062F ")},
        // Ngah Cik Pawi
        {"Jawi letters", QStringLiteral("\u06A0\u0627\u0647 \u0686\u064A\u0642 \u06A4\u0627\u0648\u064A")},
        {"an emoji in Arabic", QStringLiteral("\u0645\u062D\u0645\u062F \U0001F600 \u0639\u0644\u064A")},
        {"an emoji after Arabic", QStringLiteral("\u0639\u0644\u064A \U0001F44D\U0001F3FD")},
        {"Hebrew", QStringLiteral("\u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF")},
        {"Latin with Arabic", QStringLiteral("Ali \u0645\u062D\u0645\u062F")},
        {"Arabic with Latin, set left to right", QStringLiteral("\u0645\u062D\u0645\u062F Ali"),
         Qt::Key_Direction_L},
        {"Latin with Arabic, set right to left", QStringLiteral("Ali \u0645\u062D\u0645\u062F"),
         Qt::Key_Direction_R},
    };
    const std::pair<const char *, Pointer> pointers[] = {
        {"click", Pointer::Click},         {"middle click", Pointer::MiddleClick}, {"Shift+click", Pointer::ShiftClick},
        {"drag", Pointer::Drag},           {"double click", Pointer::DoubleClick}, {"drop", Pointer::Drop},
    };
    for (const char *box : {"txtName", "Text1"})
        for (const Text &text : texts)
            for (const auto &[pointerName, pointer] : pointers)
                if (pointer != Pointer::MiddleClick || available(Route::MiddleClick))
                    QTest::addRow("%s, %s, %s", box, text.name, pointerName)
                        << box << text.text << text.direction << pointer;
}

// The pointer at every pixel over a text with letters of several
// characters (Qt's own positions there may fall inside the letter, or at
// the end of the name), or drawn right to left, puts the cursor on the
// letter end that Qt draws nearest it, whatever the pointer does. A click,
// and the letter typed after it; a middle click pasting there; Shift+click
// and a drag selecting up to there; a double click selecting a word next
// to that end, in whole letters; a drop putting its text there.
void TestNameBoxes::pointerFindsTheNearestLetterEnd()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(Qt::Key, direction);
    QFETCH(Pointer, pointer);
    QLineEdit *edit = shownBox(box);
    if (direction != Qt::Key_unknown)
        QTest::keyClick(edit, direction);
    const QList<qsizetype> ends = icuLetterEnds(text);
    edit->setText(text);
    edit->repaint();
    const QList<qreal> drawn = drawnEnds(edit, ends);
    // From a little left of the leftmost end drawn to a little right of the
    // rightmost.
    const auto [leftmost, rightmost] = std::minmax_element(drawn.cbegin(), drawn.cend());
    QList<int> xs;
    for (int x = int(std::floor(*leftmost)) - 2; x <= int(std::ceil(*rightmost)) + 2; ++x)
        xs << x;
    // A double click near the last selects all: the points taken far apart.
    if (pointer == Pointer::DoubleClick) {
        const qsizetype half = (xs.size() + 1) / 2;
        QList<int> apart;
        for (qsizetype i = 0; i < half; ++i)
            apart << xs.mid(i, 1) << xs.mid(i + half, 1);
        xs = apart;
    }
    const auto whereAt = [](int pointerX, const QList<qsizetype> &expected, qsizetype went) {
        QStringList any;
        for (const qsizetype end : expected)
            any << QString::number(end);
        return QStringLiteral("at x %1, expected at %2, went to %3")
            .arg(pointerX).arg(any.join(QStringLiteral(" or "))).arg(went)
            .toUtf8();
    };
    const int y = edit->height() / 2;
    for (const int x : xs) {
        const QList<qsizetype> near = nearestEnds(ends, drawn, x);
        const auto where = [&](qsizetype went) { return whereAt(x, near, went); };
        const QPoint at(x, y);
        edit->setText(text);
        switch (pointer) {
        case Pointer::Click: {
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
            const qsizetype end = edit->cursorPosition();
            QVERIFY2(near.contains(end) && !edit->hasSelectedText(), where(end).constData());
            typeInto(edit, QStringLiteral("Z"));
            QVERIFY2(edit->text() == text.left(end) + QStringLiteral("Z") + text.mid(end), where(end).constData());
            break;
        }
        case Pointer::MiddleClick: {
            QApplication::clipboard()->setText(QStringLiteral("Q"), QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, at);
            const qsizetype end = edit->cursorPosition() - 1;
            QVERIFY2(near.contains(end) && edit->text() == text.left(end) + QStringLiteral("Q") + text.mid(end),
                     where(end).constData());
            break;
        }
        case Pointer::ShiftClick:
            for (const int from : {0, int(text.size())}) {
                edit->setCursorPosition(from);
                QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, at);
                const qsizetype end = edit->cursorPosition();
                QVERIFY2(near.contains(end), where(end).constData());
                QVERIFY2(edit->selectedText() == text.mid(std::min<qsizetype>(from, end), std::abs(from - end)),
                         where(end).constData());
            }
            break;
        case Pointer::Drag: {
            // From where the text starts, wherever that is drawn.
            const QPoint from(qRound(drawn.first()), y);
            QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, from);
            const qsizetype anchor = edit->cursorPosition();
            const QList<qsizetype> nearFrom = nearestEnds(ends, drawn, from.x());
            QVERIFY2(nearFrom.contains(anchor), whereAt(from.x(), nearFrom, anchor).constData());
            QTest::mouseMove(edit, at);
            const qsizetype end = edit->cursorPosition();
            QVERIFY2(near.contains(end), where(end).constData());
            QVERIFY2(edit->selectedText() == text.mid(std::min(anchor, end), std::abs(anchor - end)),
                     where(end).constData());
            QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        case Pointer::DoubleClick: {
            QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, at);
            const qsizetype start = edit->selectionStart();
            const qsizetype stop = start + edit->selectionLength();
            QVERIFY2(ends.contains(start) && ends.contains(stop), where(edit->cursorPosition()).constData());
            // The word holds one of the nearest ends and, of the letters
            // either side of it, one that is not blank, where there is one.
            const auto wordBy = [&](qsizetype end) {
                const qsizetype i = ends.indexOf(end);
                bool blanksOnly = true;
                for (const qsizetype letter : {i - 1, i}) {
                    if (letter < 0 || letter + 1 >= ends.size()
                        || text.mid(ends[letter], ends[letter + 1] - ends[letter]).trimmed().isEmpty())
                        continue;
                    if (start <= ends[letter] && ends[letter + 1] <= stop)
                        return true;
                    blanksOnly = false;
                }
                return blanksOnly && start <= end && end <= stop;
            };
            QVERIFY2(std::any_of(near.cbegin(), near.cend(), wordBy), where(edit->cursorPosition()).constData());
            break;
        }
        case Pointer::Drop: {
            QMimeData data;
            data.setText(QStringLiteral("Q"));
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            const qsizetype end = edit->cursorPosition(); // where the drop cursor shows
            QVERIFY2(near.contains(end), where(end).constData());
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            QVERIFY2(edit->text() == text.left(end) + QStringLiteral("Q") + text.mid(end), where(end).constData());
            break;
        }
        }
    }
}

void TestNameBoxes::redoPutsTheCursorAfterWhatItBringsBack_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("backspace"); // the step after the paste; else a letter typed
    QTest::addColumn<QString>("rest");   // what follows the cursor
    QTest::addColumn<bool>("menu");      // Redo from the box's menu; else Ctrl+Y
    const QString clef = QStringLiteral("\U0001D11E\U0001D11E");
    for (const char *box : {"txtName", "Text1"})
        for (const bool menu : {false, true}) {
            const char *by = menu ? "the menu's Redo" : "Ctrl+Y";
            QTest::addRow("%s, %s, a letter typed after, at the end", box, by)
                << box << QStringLiteral("Nur") << false << "" << menu;
            QTest::addRow("%s, %s, a letter typed after, within", box, by)
                << box << QStringLiteral("Nur") << false << " Ali" << menu;
            QTest::addRow("%s, %s, a letter taken out after, within", box, by)
                << box << QStringLiteral("Nur") << true << " Ali" << menu;
            QTest::addRow("%s, %s, a letter outside the BMP taken out after", box, by)
                << box << clef << true << "" << menu;
        }
}

// "Siti", a paste, then a letter typed or taken out; both undone, and the
// paste redone by Ctrl+Y or the box's menu: the cursor stands right after
// the paste (not past the end of the name, not inside a letter, not a
// unit off), and the next letter typed goes there. (Qt puts it where the
// step after the paste began.)
void TestNameBoxes::redoPutsTheCursorAfterWhatItBringsBack()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(bool, backspace);
    QFETCH(QString, rest);
    QFETCH(bool, menu);
    QLineEdit *edit = shownBox(box);
    typeInto(edit, QStringLiteral("Siti") + rest);
    edit->setCursorPosition(4);
    pasteInto(edit, pasted, Route::CtrlV);
    if (backspace)
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        typeInto(edit, QStringLiteral("x"));
    QTest::keySequence(edit, QKeySequence::Undo);
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QStringLiteral("Siti") + rest);
    if (menu)
        QVERIFY(chooseInMenu(edit, QStringLiteral("&Redo")));
    else
        QTest::keySequence(edit, QKeySequence::Redo);
    const QString pastedBack = QStringLiteral("Siti") + pasted;
    QCOMPARE(edit->text(), pastedBack + rest);
    QCOMPARE(edit->cursorPosition(), pastedBack.size());
    QVERIFY(!edit->hasSelectedText());
    typeInto(edit, QStringLiteral("a"));
    QCOMPARE(edit->text(), pastedBack + QStringLiteral("a") + rest);
}

void TestNameBoxes::redoOfAPasteOverALeftwardSelection_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    for (const char *box : {"txtName", "Text1"}) {
        QTest::addRow("%s, other letters", box) << box << QStringLiteral("ul Ain");
        QTest::addRow("%s, the same letter", box) << box << QStringLiteral("r");
    }
}

// A letter selected leftwards with Shift+Left and pasted over (with other
// letters, or with the same one), the paste undone and redone: the next
// letter typed goes after the paste, and the name keeps every letter it
// had. (Qt's own Redo leaves a selection that starts before the text, and
// the letter would take out the last one.)
void TestNameBoxes::redoOfAPasteOverALeftwardSelection()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QLineEdit *edit = shownBox(box);
    typeInto(edit, QStringLiteral("Siti Nur"));
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    pasteInto(edit, pasted, Route::CtrlV);
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QStringLiteral("Siti Nur"));
    QTest::keySequence(edit, QKeySequence::Redo);
    QCOMPARE(edit->text(), QStringLiteral("Siti Nu") + pasted);
    typeInto(edit, QStringLiteral("i"));
    QCOMPARE(edit->text(), QStringLiteral("Siti Nu") + pasted + QStringLiteral("i"));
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

// Seeded random typing, pasting (by every way a user has, and the
// program's own call), input methods' commits, moving and selecting with
// the keys and the pointer, deleting, undoing and redoing. After every
// step the name fits and holds no character cut in two; after every
// paste, it is what the box held with a beginning of the paste, whole
// letters by ICU, as much as fits; Undo right after a paste that kept
// something takes all of it back. Where the box puts the cursor (the keys
// and the pointer moving it, a Redo) it stands on a letter end by ICU,
// and so do both ends of a selection the pointer makes.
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
        QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"),
        QStringLiteral("\r\n"),       QStringLiteral("\u0301"),
    };
    QStringList typed = letters; // a key brings no line break
    typed.removeAll(QStringLiteral("\r\n"));
    const auto someText = [&](int most) {
        QString text;
        const int count = int(random.bounded(most)) + 1;
        for (int i = 0; i < count; ++i)
            text += letters.at(random.bounded(letters.size()));
        return text;
    };
    const QList<Route> routes = availableRoutes() << Route::Call;
    const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};

    QLineEdit *edit = shownBox(box);
    for (int step = 0; step < steps; ++step) {
        const QString before = edit->text();
        const QByteArray where = QStringLiteral("step %1").arg(step).toUtf8();
        // Where the step puts the cursor on a letter end; with the pointer,
        // the selection it makes too.
        enum { Anywhere, CursorPlaced, SelectionPlaced } placed = Anywhere;
        const int action = int(random.bounded(9));
        switch (action) {
        case 0:
        case 1: { // a paste, of a few letters or far too many
            const QString pasted = someText(random.bounded(4) == 0 ? 400 : 30);
            const Route route = routes.at(random.bounded(routes.size()));
            if (atTheEnd(route))
                QTest::keyClick(edit, Qt::Key_End);
            const auto span = spanFor(edit, route);
            const QString shown = edit->text();
            pasteInto(edit, pasted, route);
            const qsizetype kept = checkPaste(box, shown, span, pasted, edit, route);
            if (QTest::currentTestFailed())
                QFAIL(where.constData());
            // (The program's own insert() is no paste: Qt's Undo takes it
            // back with the typing before it.)
            if (kept > 0 && route != Route::Call && route != Route::InputMethod && random.bounded(3) == 0) {
                QTest::keySequence(edit, QKeySequence::Undo);
                QVERIFY2(edit->text() == shown, where.constData());
                QTest::keySequence(edit, QKeySequence::Redo);
                QVERIFY2(edit->text() == shown.left(span.first) + pasted.left(kept) + shown.mid(span.second),
                         where.constData());
                placed = CursorPlaced;
            }
            break;
        }
        case 2:
        case 3: { // a key bringing a letter: taken whole or not at all
            const QString letter = typed.at(random.bounded(typed.size()));
            const auto span = spanFor(edit, Route::CtrlV);
            typeLetter(edit, letter, 1);
            const QString whole = before.left(span.first) + letter + before.mid(span.second);
            QVERIFY2(edit->text() == (fits(box, whole) ? whole : before), where.constData());
            break;
        }
        case 4: // the cursor moved, or a selection made, with the keys
            QTest::keyClick(edit, moves[random.bounded(4)],
                            random.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier);
            placed = CursorPlaced;
            break;
        case 5:
            QTest::keyClick(edit, random.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case 6:
            if (random.bounded(3)) {
                QTest::keySequence(edit, QKeySequence::Undo);
            } else {
                QTest::keySequence(edit, QKeySequence::Redo);
                placed = edit->text() != before ? CursorPlaced : Anywhere;
            }
            break;
        case 7: { // the pointer, over the box as drawn: a click, Shift+click, a drag, a double click
            edit->repaint();
            const int y = edit->height() / 2;
            const QPoint at(int(random.bounded(edit->width())), y);
            placed = SelectionPlaced;
            switch (random.bounded(4)) {
            case 0:
                QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
                break;
            case 1: // the selection's other end where it was
                QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, at);
                placed = CursorPlaced;
                break;
            case 2: // (a press on a selection would drag it away)
                edit->deselect();
                QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(int(random.bounded(edit->width())), y));
                QTest::mouseMove(edit, at);
                QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, at);
                break;
            default:
                QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, at);
                break;
            }
            break;
        }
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
        const QList<qsizetype> ends = icuLetterEnds(edit->text());
        if (placed != Anywhere)
            QVERIFY2(ends.contains(cursor), where.constData());
        if (placed == SelectionPlaced && edit->hasSelectedText())
            QVERIFY2(ends.contains(edit->selectionStart())
                         && ends.contains(edit->selectionStart() + edit->selectionLength()),
                     where.constData());
    }
}

QTEST_MAIN(TestNameBoxes)
#include "test_nameboxes.moc"
