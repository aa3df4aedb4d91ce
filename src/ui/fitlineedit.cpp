#include "ui/fitlineedit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>

namespace tav::ui {

namespace {

constexpr char16_t kZeroWidthJoiner = 0x200D;

bool isMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The character that starts at `at`, a surrogate pair read as one.
char32_t characterAt(const QString &text, qsizetype at)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(at + 1));
    return c.unicode();
}

// Whether the text may end at `at` (0 < at < size) without leaving half a
// letter: never inside a surrogate pair, right after a zero-width joiner or
// before a combining mark, whatever Qt's boundary finder says (it has cut
// emoji in two where they follow Indic letters).
bool wholeLettersEndAt(const QString &text, qsizetype at)
{
    const QChar last = text.at(at - 1);
    if (last.isHighSurrogate() && text.at(at).isLowSurrogate())
        return false;
    if (last.unicode() == kZeroWidthJoiner)
        return false;
    return !isMark(characterAt(text, at));
}

int loneSurrogates(const QString &text)
{
    int lone = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            ++lone;
    }
    return lone;
}

// Whether `after` is `before` with characters taken out of one place and
// nothing put in.
bool onlyRemoves(const QString &before, const QString &after)
{
    if (after.size() >= before.size())
        return false;
    qsizetype same = 0;
    while (same < after.size() && after.at(same) == before.at(same))
        ++same;
    return QStringView(after).mid(same) == QStringView(before).right(after.size() - same);
}

// Where `inserted` may be cut so that no letter is cut in two: between
// Unicode's letters (grapheme clusters) where whole letters end; 0 and
// inserted.size() included.
QList<qsizetype> letterEnds(const QString &inserted)
{
    QList<qsizetype> ends;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, inserted);
    for (qsizetype at = 0; at >= 0; at = letters.toNextBoundary())
        if (at == 0 || at == inserted.size() || wholeLettersEndAt(inserted, at))
            ends << at;
    return ends;
}

} // namespace

// The box's check of every edit: see FitLineEdit.
class FitLineEdit::Guard : public QValidator {
public:
    explicit Guard(FitLineEdit *box) : QValidator(box), m_box(box) {}

    State validate(QString &input, int &) const override
    {
        const bool fits = m_box->m_fits(input);
        // The program's own text, or an undo back to it: kept whole.
        if (!m_box->isModified())
            return fits ? Acceptable : Intermediate;
        // Qt itself puts the cursor, or takes a letter out, between the
        // halves of a letter outside the BMP where such letters follow
        // Indic ones; an edit there would leave half of one. (A name the
        // program put in with such halves, from a file name, is let be.)
        const Shown &before = m_box->m_before;
        if (loneSurrogates(input) > 0 && loneSurrogates(before.text) == 0)
            return Invalid;
        if (fits)
            return Acceptable;

        // What the edit put in, and where: in place of what was selected
        // before it, or at the cursor. Taken from the box as it stood, not
        // from comparing texts, which cannot tell where a paste starts when
        // it begins as what it replaces did.
        const QString &old = before.text;
        const qsizetype start = before.selectionStart >= 0 ? before.selectionStart : before.cursor;
        const qsizetype end = start + (before.selectionStart >= 0 ? before.selectionLength : 0);
        const qsizetype tail = old.size() - end;
        const bool inserts = 0 <= start && end <= old.size() && input.size() >= start + tail
            && QStringView(input).left(start) == QStringView(old).left(start)
            && QStringView(input).right(tail) == QStringView(old).right(tail);
        if (!inserts)
            return onlyRemoves(old, input) ? Intermediate : Invalid; // deleting is always let be
        const QString inserted = input.mid(start, input.size() - start - tail);
        if (inserted.isEmpty())
            return Intermediate; // what was selected taken out, nothing put in

        // The longer the text, the longer its file name: the first letter
        // end that no longer fits is found by halving.
        const auto with = [&](qsizetype cut) { return old.left(start) + inserted.left(cut) + old.right(tail); };
        const QList<qsizetype> ends = letterEnds(inserted);
        const auto tooLong =
            std::partition_point(ends.cbegin(), ends.cend(), [&](qsizetype cut) { return m_box->m_fits(with(cut)); });
        if (tooLong != ends.cbegin() && *(tooLong - 1) > 0)
            m_box->keep({before, inserted.left(*(tooLong - 1))});
        // Refused as it came, whole: the box goes back to what it showed,
        // its history of edits kept, and what fits goes in after.
        return Invalid;
    }

private:
    FitLineEdit *m_box;
};

FitLineEdit::FitLineEdit(Fits fits, QWidget *parent) : QLineEdit(parent), m_fits(fits)
{
    setValidator(new Guard(this));
    const auto note = [this] {
        // Qt's Redo of a paste made over a selection taken leftwards leaves
        // a selection starting before the text, and the next letter typed
        // would take out the name's last letter with it.
        if (hasSelectedText() && selectionStart() < 0)
            deselect();
        m_before = shown();
    };
    connect(this, &QLineEdit::textChanged, this, note);
    connect(this, &QLineEdit::selectionChanged, this, note);
    connect(this, &QLineEdit::cursorPositionChanged, this, [this, note](int from, int to) {
        keepCursorOffPairs(from, to);
        note();
    });
}

void FitLineEdit::keepCursorOffPairs(int from, int to)
{
    const QString shownText = text();
    if (to <= 0 || to >= shownText.size() || !shownText.at(to - 1).isHighSurrogate()
        || !shownText.at(to).isLowSurrogate())
        return;
    const int past = to > from ? to + 1 : to - 1; // on, the way it went
    if (hasSelectedText()) {
        const int anchor = to == selectionStart() ? selectionStart() + selectionLength() : selectionStart();
        setSelection(anchor, past - anchor);
    } else {
        setCursorPosition(past);
    }
}

FitLineEdit::Shown FitLineEdit::shown() const
{
    return {text(), cursorPosition(), hasSelectedText() ? selectionStart() : -1, selectionLength()};
}

void FitLineEdit::keep(KeptPart part)
{
    m_kept = std::move(part);
    // Put in once the refused edit is over: at the end of the event that
    // brought it, after the menu's Paste, or else (a paste by the program's
    // own call) as soon as the program is back at its event loop.
    QMetaObject::invokeMethod(this, &FitLineEdit::putInKeptPart, Qt::QueuedConnection);
}

void FitLineEdit::putInKeptPart()
{
    if (!m_kept)
        return;
    const KeptPart part = std::move(*m_kept);
    m_kept.reset();
    if (shown() != part.before)
        return; // the box changed meanwhile: the paste stays refused
    // A step of its own for Undo, as a paste is, apart from what was typed
    // before it and what is typed after it.
    closeUndoStep();
    insert(part.text);
    closeUndoStep();
}

void FitLineEdit::closeUndoStep()
{
    // The box closes the step whenever its cursor moves: there and back.
    const Shown now = shown();
    setCursorPosition(now.cursor == 0 ? int(now.text.size()) : 0);
    if (now.selectionStart < 0)
        setCursorPosition(now.cursor);
    else if (now.cursor == now.selectionStart) // selected leftwards
        setSelection(now.selectionStart + now.selectionLength, -now.selectionLength);
    else
        setSelection(now.selectionStart, now.selectionLength);
}

bool FitLineEdit::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete) // the box is gone after it
        return QLineEdit::event(event);
    const bool handled = QLineEdit::event(event);
    putInKeptPart();
    return handled;
}

void FitLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // As QLineEdit's own menu, with what a Paste keeps put in at once.
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) // after the box's own handling of each
        connect(action, &QAction::triggered, this, &FitLineEdit::putInKeptPart);
    menu->popup(event->globalPos());
}

} // namespace tav::ui
