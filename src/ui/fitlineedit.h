#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

class QAction;

namespace tav::ui {

// A one-line box for a name that must stay short enough to make a file
// name.
//
// Text that comes in whole (a paste by the keys, the menu or a middle
// click, a drop, an input method's commit) is measured where it comes in,
// before the box takes it: what does not fit keeps its beginning, as much
// as fits, never half a letter, and goes in as one edit of its own, which
// Ctrl+Z and the menu's Undo take back whole.
//
// Every other change (typing, Undo and Redo, the program's own calls)
// passes a check that refuses only growth past the limit: taking text out
// is always let be, and Undo and Redo bring back what the box held. A text
// the program sets is kept whole, even one too long; the box stays limited
// after it: an edit of such a name is let be where it leaves the name no
// longer on disk than it was (typing over a selection as long or longer,
// say), and a paste or commit keeps as much of itself as that allows.
//
// The cursor and a selection stop only where a letter ends, whether the
// keys, the pointer (a click, a drag, Shift+click, a double click, a
// middle click's paste) or a drop put them there.
class FitLineEdit : public QLineEdit {
public:
    // Whether a name fits its limit, and how long it is as the limit
    // measures it (the length on disk of the file name it makes, or a
    // length that differs from it by as much for every name).
    using Fits = bool (*)(const QString &);
    using Length = int (*)(const QString &);
    FitLineEdit(Fits fits, Length length, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    class Guard;

    // Whether `after` may stand where `before` stood: it fits, or it is no
    // longer than a name already too long was.
    bool allows(const QString &after, const QString &before) const;
    // The longest beginning of `offered`, in whole letters, that the box
    // allows in place of `text`'s units from `start` to `end`.
    QString fittingPart(const QString &text, qsizetype start, qsizetype end, const QString &offered) const;
    // Puts in what fits of `offered` in place of the selection, or at the
    // cursor, as an edit of its own; returns how many units went in.
    qsizetype putIn(const QString &offered);
    void pasteFrom(QClipboard::Mode mode);
    // Text being composed goes in before a paste or a drop reads the box,
    // as it does before Qt moves the cursor: the input method commits it,
    // or else the box takes it as shown (where Qt would throw it away),
    // measured as every commit is, and the input method lets it go.
    void settleComposing();
    void closeUndoStep();
    // Takes the entry of QLineEdit's menu that Qt names `name` off Qt's
    // own `slot`; false for any other entry. Later Qt names its entries
    // and connects them by function; Qt 6.4 leaves them unnamed,
    // connected by the slot's name, which tells them apart.
    bool takeOffQt(QAction *action, QLatin1String name, const char *slot);
    void selectLetterQtWouldCut();
    // Qt's cursor keys may stop inside a letter (between the halves of
    // one outside the BMP where such letters follow Indic ones): on to the
    // letter's end, the way it went from `from` (-1: onwards).
    void keepCursorOnLetterEnds(int from);
    // Qt's position under the pointer may fall inside a letter of several
    // characters (an Indic conjunct) or, past the middle of a flag or an
    // emoji with its skin tone, at the end of the name: the letter end
    // drawn nearest the pointer instead.
    int letterEndAt(const QPointF &point) const;
    // Where Qt put the cursor under the pointer (a press, a drag, a
    // Shift+click), on to the nearest letter end; with `mark`, the
    // selection's other end stays.
    void followPointer(const QMouseEvent *event, bool mark);
    // As Qt selects the word under a double click, at `at`, in whole
    // letters.
    void selectWordAt(int at);
    // After a Redo the cursor stands after what it brought back, with
    // nothing selected. Qt puts it, and a selection, where the next step
    // began, a unit off after typing or Backspace: past the end of the
    // name (the next letter typed would follow a blank Qt adds), inside a
    // letter, or with a selection that starts before the text (the next
    // letter typed would take out the name's last letter with it).
    void putCursorAfterRedone(const QString &before);

    Fits m_fits;
    Length m_length;
    QString m_held;      // the text as the check last let it stand
    QString m_composing; // an input method's text being composed, as shown
    // The direction Qt lays the text out in: by its first strong letter,
    // until a key that sets the direction (Qt::Key_Direction_L or _R) is
    // pressed in the box. The box's own layoutDirection() plays no part.
    Qt::LayoutDirection m_textDirection = Qt::LayoutDirectionAuto;
};

} // namespace tav::ui
