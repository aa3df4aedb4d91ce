#include "ui/fitlineedit.h"

#include "util/letters.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace tav::ui {

namespace {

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

} // namespace

// The check every change of the box's text passes, whatever brought it.
// It refuses only growth past the limit (or past the length of a name
// already too long), and only where Qt then puts the box back as it was:
// an edit. It never refuses an Undo, a Redo or the program's own text,
// which Qt would keep regardless, and the box would take every later edit
// unchecked.
class FitLineEdit::Guard : public QValidator {
public:
    explicit Guard(FitLineEdit *box) : QValidator(box), m_box(box) {}

    State validate(QString &input, int &) const override
    {
        if (input != m_box->m_held && !takes(input))
            return Invalid;
        m_box->m_held = input;
        return m_box->m_fits(input) ? Acceptable : Intermediate;
    }

private:
    bool takes(const QString &input) const
    {
        // An Undo leaves steps to redo, and an edit never does: Qt drops
        // them before it asks. What an Undo brings back, the box held
        // before. (A Redo that leaves none brings back what an edit of the
        // same text made, and passes as that edit did.)
        if (m_box->isRedoAvailable())
            return true;
        // The program's own text: setting it clears the box's history.
        if (!m_box->isUndoAvailable())
            return true;
        // Qt's Delete may take out half of a letter outside the BMP where
        // such letters follow Indic ones. (A name the program put in with
        // such halves, from a file name, is let be.)
        if (hasLoneSurrogate(input) && !hasLoneSurrogate(m_box->m_held))
            return false;
        return m_box->allows(input, m_box->m_held);
    }

    FitLineEdit *m_box;
};

FitLineEdit::FitLineEdit(Fits fits, Length length, QWidget *parent)
    : QLineEdit(parent), m_fits(fits), m_length(length)
{
    setValidator(new Guard(this));
}

bool FitLineEdit::allows(const QString &after, const QString &before) const
{
    return m_fits(after) || m_length(after) <= m_length(before);
}

QString FitLineEdit::fittingPart(const QString &text, qsizetype start, qsizetype end, const QString &offered) const
{
    const auto with = [&](qsizetype cut) { return text.left(start) + offered.left(cut) + text.mid(end); };
    const auto allowed = [&](qsizetype cut) { return allows(with(cut), text); };
    // What a box holds is short (every unit takes a byte on disk or more),
    // and a paste may be a whole log: the first beginning of a power of two
    // units that the box does not allow bounds the part, and letters are
    // looked for only up to it. Where a letter ends depends on nothing
    // further on than the character right after it, which the letters
    // looked at take in.
    qsizetype bound = 1;
    while (bound < offered.size() && allowed(bound))
        bound *= 2;
    bound = std::min(bound, offered.size());
    QList<qsizetype> ends = letterEnds(QStringView(offered).left(std::min(bound + 2, offered.size())));
    ends.erase(std::upper_bound(ends.begin(), ends.end(), bound), ends.end());
    // The longer the beginning, the longer the name on disk: the first
    // letter end that is no longer allowed is found by halving.
    const auto tooLong = std::partition_point(ends.cbegin(), ends.cend(), allowed);
    return tooLong == ends.cbegin() ? QString() : offered.left(*(tooLong - 1));
}

qsizetype FitLineEdit::putIn(const QString &offered)
{
    settleComposing();
    const bool selected = hasSelectedText();
    const qsizetype start = selected ? selectionStart() : cursorPosition();
    const qsizetype end = selected ? selectionEnd() : start;
    const QString part = fittingPart(text(), start, end, offered);
    // Not one letter fits: the box stays as it was, its selection too.
    // (Nothing offered over a selection takes it out, as Qt's paste does.)
    if (part.isEmpty() && (!offered.isEmpty() || !selected))
        return 0;
    // A step of its own for Undo, apart from what was typed before and is
    // typed after. Taking out a selection starts one by itself.
    if (!selected)
        closeUndoStep();
    insert(part);
    closeUndoStep();
    return part.size();
}

void FitLineEdit::closeUndoStep()
{
    // The box closes the step under way whenever its cursor moves; an
    // empty box, whose cursor cannot move, when it is cleared.
    if (text().isEmpty()) {
        clear();
        return;
    }
    const int at = cursorPosition();
    setCursorPosition(at == 0 ? int(text().size()) : 0);
    setCursorPosition(at);
}

void FitLineEdit::pasteFrom(QClipboard::Mode mode)
{
    if (!isReadOnly())
        putIn(QGuiApplication::clipboard()->text(mode));
}

void FitLineEdit::settleComposing()
{
    if (!m_composing.isEmpty() && hasFocus())
        QGuiApplication::inputMethod()->commit();
    if (m_composing.isEmpty())
        return;
    QInputMethodEvent shown;
    shown.setCommitString(m_composing);
    inputMethodEvent(&shown);
    QGuiApplication::inputMethod()->reset();
}

void FitLineEdit::selectLetterQtWouldCut()
{
    const int at = cursorPosition();
    const QList<qsizetype> ends = letterEnds(text());
    const auto next = std::upper_bound(ends.cbegin(), ends.cend(), at);
    if (next == ends.cend())
        return;
    // Qt deletes up to where its own letters end in the text it shows.
    QTextLayout qtLetters(displayText());
    if (qtLetters.nextCursorPosition(at) != *next)
        setSelection(at, int(*next - at));
}

void FitLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        // As Qt reads the keys: Ctrl+Shift+Insert pastes what is selected
        // elsewhere, where the system has such a selection.
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
            && QGuiApplication::clipboard()->supportsSelection();
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Where Qt's letters are not whole, the letter is selected first, and
    // Delete takes it out whole. (Where they are, Qt's own Delete keeps a
    // run of them one step for Undo.)
    if (event->matches(QKeySequence::Delete) && !hasSelectedText())
        selectLetterQtWouldCut();
    if (event->key() == Qt::Key_Direction_L || event->key() == Qt::Key_Direction_R)
        m_textDirection = event->key() == Qt::Key_Direction_L ? Qt::LeftToRight : Qt::RightToLeft;
    const QString before = text();
    const int from = cursorPosition();
    const bool redoes = event->matches(QKeySequence::Redo) && isRedoAvailable();
    QLineEdit::keyPressEvent(event);
    if (redoes)
        putCursorAfterRedone(before);
    else if (text() == before) // the cursor moved, or a selection made
        keepCursorOnLetterEnds(from);
}

void FitLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        m_composing = event->preeditString();
        return;
    }
    // Where Qt puts the commit: the selection taken out, then the span the
    // input method names around the cursor replaced.
    QString around = text();
    qsizetype cursor = cursorPosition();
    if (hasSelectedText()) {
        around.remove(selectionStart(), selectionLength());
        cursor = selectionStart();
    }
    const qsizetype start = std::clamp<qsizetype>(cursor + event->replacementStart(), 0, around.size());
    const qsizetype end = std::min<qsizetype>(start + event->replacementLength(), around.size());
    const QString part = fittingPart(around, start, end, commit);
    if (part == commit) {
        QLineEdit::inputMethodEvent(event);
    } else if (m_composing.isEmpty() && event->preeditString().isEmpty() && event->replacementLength() == 0
               && event->attributes().isEmpty()) {
        // A commit alone (a dead key, a character picked from a list): put
        // in as a paste is.
        putIn(commit);
        event->accept();
    } else {
        // Tied to text being composed, or to text around the cursor it
        // replaces: Qt takes the part that fits as it would have taken the
        // whole, as an edit of its own (taking out a selection or the span
        // starts one by itself), and what is composed next stays composed.
        // What was composed so far goes first, so that the cursor may move
        // without Qt settling it.
        const bool startsStep = hasSelectedText() || event->replacementLength() > 0;
        QInputMethodEvent composedOff;
        QLineEdit::inputMethodEvent(&composedOff);
        if (!startsStep)
            closeUndoStep();
        const QString before = text();
        QInputMethodEvent cut;
        cut.setCommitString(part, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        if (text() != before)
            closeUndoStep();
        QInputMethodEvent composed(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composed);
        event->setAccepted(composed.isAccepted());
    }
    m_composing = event->preeditString();
}

void FitLineEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    followPointer(event, event->modifiers() & Qt::ShiftModifier);
}

void FitLineEdit::mouseMoveEvent(QMouseEvent *event)
{
    QLineEdit::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton)
        followPointer(event, true);
}

void FitLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // A middle click pastes what is selected elsewhere (X11): measured here.
    // Qt's own handling of the release goes on without its paste.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        QMouseEvent rest(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                         Qt::NoButton, event->buttons(), event->modifiers(), event->pointingDevice());
        QLineEdit::mouseReleaseEvent(&rest);
        if (!isReadOnly()) {
            deselect();
            pasteFrom(QClipboard::Selection);
        }
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FitLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && m_composing.isEmpty())
        selectWordAt(letterEndAt(event->position()));
}

// As Qt's own: the cursor shows where a drag would drop its text, once
// text being composed has gone in as it will before the drop.
void FitLineEdit::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void FitLineEdit::dragMoveEvent(QDragMoveEvent *event)
{
    const bool takes = !isReadOnly() && event->mimeData()->hasText();
    if (takes)
        settleComposing();
    QLineEdit::dragMoveEvent(event);
    if (takes)
        setCursorPosition(letterEndAt(event->position()));
}

void FitLineEdit::dropEvent(QDropEvent *event)
{
    const QString dropped = event->mimeData()->text();
    if (dropped.isNull() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // As Qt drops: at the point under the pointer, in place of no
    // selection; text dragged from the box itself comes out selected.
    settleComposing();
    const int at = letterEndAt(event->position());
    setCursorPosition(at);
    const qsizetype kept = putIn(dropped);
    if (kept > 0)
        event->acceptProposedAction();
    else
        event->ignore();
    if (kept > 0 && event->source() == this)
        setSelection(at, int(kept));
    // The drop cursor Qt showed while the text was dragged over the box.
    QDragLeaveEvent gone;
    QLineEdit::dragLeaveEvent(&gone);
}

void FitLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // QLineEdit's own menu, with its Paste measured as the keys' is.
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        if (takeOffQt(action, QLatin1String("edit-paste"), "paste()"))
            connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        else if (takeOffQt(action, QLatin1String("edit-redo"), "redo()"))
            connect(action, &QAction::triggered, this, [this] {
                const QString before = text();
                redo();
                putCursorAfterRedone(before);
            });
    }
    menu->popup(event->globalPos());
}

bool FitLineEdit::takeOffQt(QAction *action, QLatin1String name, const char *slot)
{
    if (action->objectName().isEmpty()) {
        const QMetaObject &qt = QLineEdit::staticMetaObject;
        return disconnect(action, QMetaMethod::fromSignal(&QAction::triggered), this,
                          qt.method(qt.indexOfSlot(slot)));
    }
    return action->objectName() == name && disconnect(action, &QAction::triggered, this, nullptr);
}

int FitLineEdit::letterEndAt(const QPointF &point) const
{
    // The text laid out as the box lays it out (right to left where its
    // first strong letter is written so), placed where the box draws it: Qt
    // centres its cursor's rectangle on the cursor, at a whole pixel, for
    // every end alike (a drop goes where its cursor showed).
    QTextLayout layout(displayText(), font());
    QTextOption option;
    option.setTextDirection(m_textDirection);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const auto drawnAt = [&](int end) { return qreal(qRound(line.cursorToX(end))); };
    const qreal shift = QRectF(cursorRect()).center().x() - drawnAt(cursorPosition());
    // Of ends drawn at the same place (a letter drawn with no width), the
    // last where the pointer stands past them.
    int nearest = 0;
    qreal distance = qInf();
    for (const qsizetype end : letterEnds(text())) {
        const qreal x = drawnAt(int(end)) + shift;
        const qreal off = std::abs(x - point.x());
        if (off < distance || (off == distance && x <= point.x())) {
            distance = off;
            nearest = int(end);
        }
    }
    return nearest;
}

void FitLineEdit::followPointer(const QMouseEvent *event, bool mark)
{
    // Not where Qt left the cursor alone: a right click, a press that
    // starts dragging the selection, a triple click selecting all, a click
    // on text being composed, which goes to the input method.
    const int at = cursorPosition();
    if (event->button() == Qt::RightButton || !m_composing.isEmpty()
        || at != cursorPositionAt(event->position().toPoint()) || (!mark && hasSelectedText()))
        return;
    const int to = letterEndAt(event->position());
    const int anchor = !hasSelectedText() ? at : at == selectionStart() ? selectionEnd() : selectionStart();
    if (to == at)
        return;
    if (mark && to != anchor)
        setSelection(anchor, to - anchor);
    else
        setCursorPosition(to);
}

void FitLineEdit::selectWordAt(int at)
{
    const QString name = text();
    QTextLayout words(displayText());
    const int start = words.previousCursorPosition(std::min(at + 1, int(name.size())), QTextLayout::SkipWords);
    int end = words.nextCursorPosition(start, QTextLayout::SkipWords);
    while (end > at && name.at(end - 1).isSpace())
        --end;
    const QList<qsizetype> ends = letterEnds(name);
    const qsizetype from = *(std::upper_bound(ends.cbegin(), ends.cend(), start) - 1);
    const qsizetype to = *std::lower_bound(ends.cbegin(), ends.cend(), end);
    setSelection(int(from), int(to - from));
}

void FitLineEdit::keepCursorOnLetterEnds(int from)
{
    const int at = cursorPosition();
    if (at == from) // not moved: where an edit left it
        return;
    const QList<qsizetype> ends = letterEnds(text());
    const auto next = std::lower_bound(ends.cbegin(), ends.cend(), at);
    if (next == ends.cend() || *next == at || next == ends.cbegin())
        return;
    const int to = int(at > from ? *next : *(next - 1));
    if (hasSelectedText()) {
        const int anchor = at == selectionStart() ? selectionEnd() : selectionStart();
        setSelection(anchor, to - anchor);
    } else {
        setCursorPosition(to);
    }
}

void FitLineEdit::putCursorAfterRedone(const QString &before)
{
    const QString now = text();
    qsizetype after = std::min<qsizetype>(cursorPosition(), now.size());
    if (now != before) {
        // What the Redo changed lies between what stayed the same at the
        // start and what stayed the same at the end.
        qsizetype same = 0;
        while (same < now.size() && same < before.size() && now.at(same) == before.at(same))
            ++same;
        qsizetype tail = 0;
        while (tail < now.size() - same && tail < before.size() - same
               && now.at(now.size() - 1 - tail) == before.at(before.size() - 1 - tail))
            ++tail;
        after = now.size() - tail;
    }
    setCursorPosition(int(after)); // and no selection
    keepCursorOnLetterEnds(-1);
}
} // namespace tav::ui
