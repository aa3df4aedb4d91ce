#pragma once

#include <QLineEdit>
#include <QString>

#include <optional>

class QMenu;

namespace tav::ui {

// A one-line box for a name that must stay short enough to make a file
// name. Typing that would make it too long is refused, and the box keeps
// what it showed. A paste (or a drop, or an input method's text) too long
// keeps the beginning of what it brings, as much as fits, never half a
// letter; the box takes that as one edit, which Ctrl+Z and the menu's Undo
// take back whole, as any paste. A text the program sets is kept whole,
// even one too long; an edit then may remove from it, but adds nothing
// that does not fit.
class FitLineEdit : public QLineEdit {
public:
    using Fits = bool (*)(const QString &);
    FitLineEdit(Fits fits, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    class Guard;

    // What the box showed before the edit under way.
    struct Shown {
        QString text;
        int cursor = 0;
        int selectionStart = -1; // -1: nothing selected
        int selectionLength = 0;
        bool operator==(const Shown &) const = default;
    };
    Shown shown() const;

    // What a paste too long keeps, waiting for the paste itself to be
    // refused; then put in as an edit of its own.
    struct KeptPart {
        Shown before;
        QString text;
    };
    void keep(KeptPart part);
    void putInKeptPart();
    void closeUndoStep();
    // Qt's cursor movement may stop between the halves of a letter outside
    // the BMP (where such letters follow Indic ones): on past it.
    void keepCursorOffPairs(int from, int to);

    Fits m_fits;
    Shown m_before;
    std::optional<KeptPart> m_kept;
};

} // namespace tav::ui
