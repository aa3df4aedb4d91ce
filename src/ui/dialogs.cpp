#include "ui/dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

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

constexpr char16_t kBreak = 0x200B; // zero-width space

// A word wider than `width` (a long path, a name without blanks) gets
// invisible break points, so that it wraps like words do: the message box
// lays such a word out wider than itself and cuts it off.
QString breakLongWords(const QString &paragraph, const QFontMetrics &metrics, int width)
{
    QString out;
    int run = 0; // width since the last blank or break
    for (const QChar c : paragraph) {
        if (c.isSpace()) {
            run = 0;
        } else {
            run += metrics.horizontalAdvance(c);
            if (run > width && !c.isLowSurrogate()) {
                out += QChar(kBreak);
                run = metrics.horizontalAdvance(c);
            }
        }
        out += c;
    }
    return out;
}

// The text, shortened until it takes at most `maxLines` lines when wrapped
// at `width` pixels: too many lines lose their middle ones, then the
// paragraph with most lines loses its middle, until it fits.
QString fitToLines(const QString &text, const QFontMetrics &metrics, int width, int maxLines)
{
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    if (paragraphs.size() > maxLines) {
        const qsizetype head = (maxLines - 1) / 2;
        const qsizetype tail = maxLines - 1 - head;
        paragraphs = paragraphs.mid(0, head) + QStringList{QString(QChar(0x2026))}
            + paragraphs.mid(paragraphs.size() - tail);
    }
    const int lineHeight = std::max(metrics.lineSpacing(), 1);
    // Wrapped at words, a word longer than the width counts one line;
    // wrapped anywhere, it counts all it takes: the larger count holds.
    const auto linesOf = [&](const QString &paragraph) {
        const QRect room(0, 0, width, 1 << 24);
        const QString shown = breakLongWords(paragraph, metrics, width);
        const int height = std::max(metrics.boundingRect(room, Qt::TextWordWrap, shown).height(),
                                    metrics.boundingRect(room, Qt::TextWrapAnywhere, shown).height());
        return std::max(1, (height + lineHeight - 1) / lineHeight);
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
    for (QString &paragraph : paragraphs)
        paragraph = breakLongWords(paragraph, metrics, width);
    return paragraphs.join(QLatin1Char('\n'));
}

// Text too long for the screen (a path of thousands of characters,
// thousands of lines) is cut in the middle of what is longest, so that its
// beginning and its end (where a reason stands) can be read and the box,
// with its OK button, stays within the screen.
std::unique_ptr<QMessageBox> messageBox(QWidget *parent, const QString &text, const QString &title, MsgIcon icon)
{
    auto box = std::make_unique<QMessageBox>(parent);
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
    const QFontMetrics metrics(box->font());
    box->setText(fitToLines(text, metrics, width, std::max(area.height() / 2 / metrics.lineSpacing(), 3)));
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
