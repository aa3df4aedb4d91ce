#include "ui/designunits.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <QPalette>
#include <QVariant>

namespace tav::ui {

void placeTw(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twRect(left, top, width, height));
}

QColor colorOf(quint32 value)
{
    if (value & 0x80000000u) {
        // System colours by their Windows index.
        const QPalette pal = QApplication::palette();
        switch (value & 0xFF) {
        case 5: return pal.color(QPalette::Base);            // window
        case 8: return pal.color(QPalette::Text);            // window text
        case 15: return pal.color(QPalette::Button);         // button face
        case 16: return pal.color(QPalette::Mid);            // button shadow
        case 18: return pal.color(QPalette::ButtonText);     // button text
        case 7: return pal.color(QPalette::WindowText);      // menu text
        default: return pal.color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 bgrOf(const QColor &c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

namespace {

constexpr QPalette::ColorRole kForeRoles[3] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
constexpr QPalette::ColorRole kBackRoles[3] = {QPalette::Window, QPalette::Base, QPalette::Button};

// A system colour's code is kept on the widget, as its palette colour would
// not give the code back; a plain colour is read from the palette. A
// palette change is costly and most writes repeat the colour: a repeat
// changes nothing.
void writeColour(QWidget *w, bool back, quint32 value)
{
    const char *property = back ? "BackColor" : "ForeColor";
    const auto &roles = back ? kBackRoles : kForeRoles;
    const bool system = value & 0x80000000u;
    const QColor colour = colorOf(value);
    const QVariant kept = w->property(property);
    const QPalette &pal = w->palette();
    if (kept.isValid()) {
        if (kept == QVariant::fromValue(value))
            return;
    } else if (!system && std::all_of(std::begin(roles), std::end(roles), [&](QPalette::ColorRole role) {
                   return pal.isBrushSet(QPalette::Active, role) && pal.color(role) == colour;
               })) {
        return;
    }
    if (system)
        w->setProperty(property, QVariant::fromValue(value));
    else if (kept.isValid())
        w->setProperty(property, QVariant()); // removes it
    QPalette recoloured = pal;
    for (QPalette::ColorRole role : roles)
        recoloured.setColor(role, colour);
    w->setPalette(recoloured);
}

} // namespace

void setForeColor(QWidget *w, quint32 value) { writeColour(w, false, value); }

void setBackColor(QWidget *w, quint32 value)
{
    writeColour(w, true, value);
    w->setAutoFillBackground(true);
}

quint32 foreColor(const QWidget *w)
{
    const QVariant v = w->property("ForeColor");
    return v.isValid() ? v.value<quint32>() : bgrOf(w->palette().color(QPalette::WindowText));
}

quint32 backColor(const QWidget *w)
{
    const QVariant v = w->property("BackColor");
    return v.isValid() ? v.value<quint32>() : bgrOf(w->palette().color(QPalette::Window));
}

QString elementName(const QString &name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

namespace {
QFont fontOf(const QStringList &families, qreal points, bool bold)
{
    QFont f;
    f.setFamilies(families);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
} // namespace

QFont arialFont(qreal points, bool bold)
{
    return fontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, points, bold);
}

QFont sansSerifFont(qreal points, bool bold)
{
    return fontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial")},
                  points, bold);
}

QFont pixelSansFont(qreal pixelSize, bool bold)
{
    QFont f = fontOf({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}, 8, bold);
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    return f;
}

namespace {

// A window's frame moved onto the screen: wholly where it fits; one taller
// than the screen keeps its bottom on it, where the report windows have
// their only ways out (Save and Close).
QRect keptOnScreen(QRect frame, const QRect &screen)
{
    const int lastLeft = std::max(screen.left(), screen.right() + 1 - frame.width());
    frame.moveLeft(std::clamp(frame.left(), screen.left(), lastLeft));
    if (frame.height() <= screen.height())
        frame.moveTop(std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - frame.height()));
    else
        frame.moveBottom(screen.bottom());
    return frame;
}

// Ties a window to the main window while that is on screen, so that the
// window system keeps it over the main window and with it; returns the
// main window, or nothing while it is not shown.
const QWidget *tieToMainWindow(QWidget *window)
{
    for (const QWidget *main : QApplication::topLevelWidgets())
        if (main->objectName() == QLatin1String("frmTest") && main->isVisible()) {
            if (window->windowHandle() && main->windowHandle())
                window->windowHandle()->setTransientParent(main->windowHandle());
            return main;
        }
    return nullptr;
}

// The screen that holds the main window's centre, as the user sees it;
// without a main window, the window's own.
const QScreen *screenOf(const QWidget *main, const QWidget *window)
{
    if (!main)
        return window->screen();
    const QScreen *screen = QGuiApplication::screenAt(main->frameGeometry().center());
    return screen ? screen : main->screen();
}

// The window centred on `area` and kept on `screen`.
void centreOn(QWidget *window, const QRect &area, const QScreen &screen)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(keptOnScreen(frame, screen.availableGeometry()).topLeft());
}

} // namespace

bool windowsHaveTitleBars()
{
    static const QLatin1String kFrameless[] = {QLatin1String("vnc"), QLatin1String("linuxfb"),
                                              QLatin1String("eglfs")};
    const QString platform = QGuiApplication::platformName();
    return std::none_of(std::begin(kFrameless), std::end(kFrameless),
                        [&platform](QLatin1String name) { return platform == name; });
}

void centreOnMainWindow(QWidget *window)
{
    const QWidget *main = tieToMainWindow(window);
    if (const QScreen *screen = screenOf(main, window))
        centreOn(window, main ? main->frameGeometry() : screen->availableGeometry(), *screen);
}

void centreOnMainWindowScreen(QWidget *window)
{
    const QWidget *main = tieToMainWindow(window);
    if (const QScreen *screen = screenOf(main, window))
        centreOn(window, screen->availableGeometry(), *screen);
}

void setCaption(QWidget *w, const QString &caption)
{
    if (auto *group = qobject_cast<QGroupBox *>(w))
        group->setTitle(caption);
    else if (w)
        w->setProperty("text", caption);
}

namespace {

QLabel *setUpLabel(QLabel *label, const QString &name, const QString &caption, int left, int top, int width,
                   int height)
{
    // Plain text before the caption, so the caption is laid out once; no
    // caption to write for the many labels that start empty.
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    if (!caption.isEmpty())
        label->setText(caption);
    placeTw(label, left, top, width, height);
    return label;
}

// Where a label lays out its caption.
QRect captionRect(const QLabel *label)
{
    const int m = label->margin();
    return label->contentsRect().adjusted(m, m, -m, -m);
}

// Whether a caption on one line keeps its ink inside a box `width` wide.
// Its advance may run past the box by the blank beside a letter (a large
// "M" in a narrow cell) or by blanks at its ends, which nothing draws:
// only the ink must stay inside.
bool inkFitsOneLine(const QLabel *label, const QFontMetrics &metrics, int width)
{
    const QString text = label->text();
    const int advance = metrics.horizontalAdvance(text);
    if (advance <= width)
        return true;
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const int x = align & Qt::AlignRight ? width - advance : align & Qt::AlignHCenter ? (width - advance) / 2 : 0;
    // The words' own ink, where the blanks before them put it (a blank's
    // place would otherwise count as ink).
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead).isSpace())
        ++lead;
    const QRect ink =
        metrics.tightBoundingRect(text.trimmed()).translated(x + metrics.horizontalAdvance(text.left(lead)), 0);
    return ink.left() >= 0 && ink.right() < width;
}

} // namespace

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                  int width, int height)
{
    return setUpLabel(new QLabel(parent), name, caption, left, top, width, height);
}

QLabel *makeOneLineLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                         int width, int height)
{
    return setUpLabel(new OneLineLabel(parent), name, caption, left, top, width, height);
}

void fitToBox(QLabel *label)
{
    QVariant design = label->property("DesignPoints");
    if (!design.isValid()) {
        design = label->font().pointSizeF();
        label->setProperty("DesignPoints", design);
    }
    if (design.toReal() <= 0)
        return; // a font sized in pixels has no design points to go by
    QFont font = label->font();
    font.setPointSizeF(design.toReal());
    const QRect box = captionRect(label);
    const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | int(label->alignment());
    for (;;) {
        const QFontMetrics metrics(font);
        const QRect need = metrics.boundingRect(QRect(0, 0, box.width(), 100000), flags, label->text());
        // One line may stand a little taller than a tight box, as designed,
        // and run past its sides with blank, not ink.
        const bool oneLine = need.height() <= metrics.lineSpacing();
        const bool fits = oneLine ? inkFitsOneLine(label, metrics, box.width())
                                  : need.width() <= box.width() && need.height() <= box.height();
        if (fits || font.pointSizeF() <= kSmallestCaptionPoints)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label->setFont(font);
}

void setFittedText(QLabel *label, const QString &caption)
{
    label->setText(caption);
    fitToBox(label);
}

void OneLineLabel::paintEvent(QPaintEvent *event)
{
    const QRect box = captionRect(this);
    if (inkFitsOneLine(this, fontMetrics(), box.width())) {
        QLabel::paintEvent(event);
        return;
    }
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, box.width());
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, box, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shown, foregroundRole());
}

void setOption(QAbstractButton *button, bool chosen)
{
    if (button->isChecked() == chosen)
        return;
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(chosen);
    button->setAutoExclusive(exclusive);
}

} // namespace tav::ui
