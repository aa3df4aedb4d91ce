#include "ui/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSpacerItem>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>

namespace tav::ui {

QString defaultMessageTitle()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("TAVRIN") : name;
}

namespace {

// The text cut at its middle to `keep` characters, an ellipsis among them.
QString elideMiddle(const QString &text, qsizetype keep)
{
    qsizetype head = std::max<qsizetype>(keep - 1, 0) / 2;
    qsizetype tail = std::max<qsizetype>(keep - 1 - head, 0);
    if (head > 0 && text.at(head - 1).isHighSurrogate())
        --head; // never half a character
    if (tail > 0 && text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

// A message's text is laid out wrapped at word boundaries and, where one
// word (a path, a name without blanks) is wider than a line, anywhere in
// it. Nothing is inserted into the text to make it wrap: what is shown,
// selected and copied is the text itself.
void setUpMessageLayout(QTextDocument &document, const QFont &font)
{
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
}

// Sizes of a text laid out as a message lays it out.
class TextMeasure {
public:
    explicit TextMeasure(const QFont &font) { setUpMessageLayout(m_document, font); }
    int height(const QString &text, int width)
    {
        m_document.setPlainText(text);
        m_document.setTextWidth(width);
        return qCeil(m_document.size().height());
    }
    // The width of its widest line, unwrapped.
    int width(const QString &text)
    {
        m_document.setPlainText(text);
        m_document.setTextWidth(-1);
        return qCeil(m_document.idealWidth());
    }

private:
    QTextDocument m_document;
};

// The text, shortened until it takes at most `maxHeight` pixels (and never
// fewer than three lines) when wrapped at `width` pixels: too many lines
// lose their middle ones, then the paragraph with most lines loses its
// middle, until it fits.
QString fitToLines(const QString &text, TextMeasure &measure, int width, int maxHeight)
{
    const int lineHeight = std::max(measure.height(QStringLiteral("x"), width), 1);
    const int maxLines = std::max(maxHeight / lineHeight, 3);
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    if (paragraphs.size() > maxLines) {
        const qsizetype head = (maxLines - 1) / 2;
        const qsizetype tail = maxLines - 1 - head;
        paragraphs = paragraphs.mid(0, head) + QStringList{QString(QChar(0x2026))}
            + paragraphs.mid(paragraphs.size() - tail);
    }
    const auto linesOf = [&](const QString &paragraph) {
        return std::max(1, (measure.height(paragraph, width) + lineHeight / 2) / lineHeight);
    };
    for (;;) {
        QList<int> lines;
        int total = 0;
        for (const QString &paragraph : paragraphs)
            total += lines.emplace_back(linesOf(paragraph));
        if (total <= maxLines)
            break;
        const qsizetype longest = std::max_element(lines.cbegin(), lines.cend()) - lines.cbegin();
        if (lines[longest] <= 1)
            break; // one line each, and no more of them than fit
        const int keepLines = std::max(1, lines[longest] - (total - maxLines));
        QString &paragraph = paragraphs[longest];
        const qsizetype keep = paragraph.size() * keepLines / lines[longest];
        paragraph = elideMiddle(paragraph, std::min(paragraph.size() - 1, keep));
    }
    return paragraphs.join(QLatin1Char('\n'));
}

// The message as the box shows it, in place of the box's own label (a
// label wraps only at word boundaries, and lays a longer word out wider
// than itself). It reads like a label: no frame, no scroll bars, the
// window's background; it can be selected with the mouse and copied with
// Ctrl+C or its context menu. It is as wide as its widest line, up to
// `maxWidth`, and as high as its text at the width it gets.
class MessageText : public QTextEdit {
public:
    MessageText(const QString &text, const QFont &font, int maxWidth, QWidget *parent)
        : QTextEdit(parent), m_text(text), m_measure(font)
    {
        setObjectName(QStringLiteral("messageText"));
        setFont(font);
        setUpMessageLayout(*document(), font);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        QPalette pal = palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Text, pal.color(group, QPalette::WindowText));
        setPalette(pal);
        setReadOnly(true);
        setUndoRedoEnabled(false);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFocusPolicy(Qt::ClickFocus); // Tab and Enter stay with the buttons
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setPlainText(text);
        // One pixel more than the widest line, so that rounding never
        // wraps a line that fits.
        m_width = std::min(m_measure.width(text) + 1, maxWidth);
    }

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return {m_width, heightForWidth(m_width)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return m_measure.height(m_text, width); }

    // What is selected, or without a selection the whole text, exactly.
    QString copiedText() const
    {
        const QTextCursor cursor = textCursor();
        return cursor.hasSelection() ? cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
                                     : m_text;
    }
    void copyToClipboard() const { QGuiApplication::clipboard()->setText(copiedText()); }

    // Ctrl+C anywhere in the box copies the message, not the box's own
    // composition of title, text and buttons.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            copyToClipboard();
            return true;
        }
        return QTextEdit::eventFilter(watched, event);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy))
            copyToClipboard();
        else
            QTextEdit::keyPressEvent(event);
    }
    // A copy of the selection (by the context menu, a drag) holds the text
    // as it is; the document's plain text would turn no-break spaces into
    // blanks.
    QMimeData *createMimeDataFromSelection() const override
    {
        auto *data = new QMimeData;
        data->setText(copiedText());
        return data;
    }

private:
    QString m_text;
    mutable TextMeasure m_measure;
    int m_width;
};

// How wide the box must be for a window manager to show its whole title.
// Title bars commonly draw the title bold and centred, with the window's
// icon on one side and up to three buttons (minimise, maximise, close) on
// the other; a narrower box shows its title cut ("TA… IN"). So the box
// leaves the title its width in the title-bar font, made bold, and on each
// side the room of four squares a little higher than a line of that font:
// openbox, for one, takes about 55 pixels a side for a 14-pixel line, and
// this gives 64. Never wider than about half the screen, as the text.
int widthForTitle(const QString &title, const QRect &area)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int side = 4 * (metrics.height() + 2);
    return std::min(metrics.horizontalAdvance(title) + 2 * side, area.width() / 2);
}

// A message box as wide as its layout asks. Qt would widen the box by
// itself for a long title, up to most of the screen's width; the layout
// here already holds the room a title needs (widthForTitle), never more
// than half the screen.
class LaidOutMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Wherever Qt sizes the box again: showing it, a layout request, a new
    // font or style.
    bool event(QEvent *event) override
    {
        // Qt sizes the box again at each layout request, widened for a long
        // title up to most of the screen, and the box narrowed itself right
        // after: while it showed, the window system was asked for the wider
        // size each time. Layout requests are the box's alone; Qt's sizing
        // as it shows comes before the window is on the screen.
        const bool handled =
            event->type() == QEvent::LayoutRequest ? QDialog::event(event) : QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::ApplicationFontChange:
        case QEvent::StyleChange:
            keepLaidOutSize();
            break;
        default:
            break;
        }
        return handled;
    }

private:
    // Fixes the box at the size its layout asks.
    void keepLaidOutSize()
    {
        QLayout *grid = layout();
        if (!grid)
            return;
        const int wide = grid->totalMinimumSize().width();
        const QSize laidOut(wide, grid->hasHeightForWidth() ? grid->totalHeightForWidth(wide)
                                                           : grid->totalMinimumSize().height());
        if (minimumSize() != laidOut || maximumSize() != laidOut)
            setFixedSize(laidOut);
    }
};

// Text too long for the screen (a path of thousands of characters,
// thousands of lines) is cut in the middle of what is longest, so that its
// beginning and its end (where a reason stands) can be read and the box,
// with its OK button, stays within the screen.
std::unique_ptr<QMessageBox> messageBox(QWidget *parent, const QString &text, const QString &title, MsgIcon icon)
{
    std::unique_ptr<QMessageBox> box = std::make_unique<LaidOutMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(title.isEmpty() ? defaultMessageTitle() : title);
    box->setIcon(icon == MsgIcon::Information   ? QMessageBox::Information
                 : icon == MsgIcon::Exclamation ? QMessageBox::Warning
                 : icon == MsgIcon::Critical    ? QMessageBox::Critical
                                                : QMessageBox::NoIcon);
    box->setStandardButtons(QMessageBox::Ok);

    // The box grows with its text and is never wider than about half the
    // screen once it wraps; measured narrower than that, and given half the
    // screen's height, the text leaves room for the title and the button.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 600);
    const int width = std::max(std::min(area.width() / 2, 500) - 100, 100);
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFont font = label ? label->font() : box->font();
    TextMeasure measure(font);
    const QString shown = fitToLines(text, measure, width, area.height() / 2);
    box->setText(shown); // what text() gives

    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (label && grid) {
        auto *view = new MessageText(shown, font, width, box.get());
        if (QLayoutItem *old = grid->replaceWidget(label, view)) {
            delete old;
            label->hide();
            box->installEventFilter(view);
        } else {
            delete view;
        }
    }
    if (grid) {
        // A row of no height across the box holds it open for the title.
        const QMargins margins = grid->contentsMargins() + box->contentsMargins();
        const int inside = widthForTitle(box->windowTitle(), area) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(inside, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

} // namespace

void SystemDialogs::message(QWidget *parent, const QString &text, const QString &title, MsgIcon icon)
{
    messageBox(parent, text, title, icon)->exec();
}

int SystemDialogs::exec(QDialog &dialog) { return dialog.exec(); }

void SystemDialogs::exitProgram()
{
    // Leave the event loop straight away; every window goes with it.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

namespace {
SystemDialogs g_system;
Dialogs *g_dialogs = &g_system;
} // namespace

Dialogs &dialogs() { return *g_dialogs; }
void setDialogs(Dialogs *d) { g_dialogs = d ? d : &g_system; }

} // namespace tav::ui
