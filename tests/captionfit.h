#pragma once

// Whether a label shows its caption whole inside its box, at its design
// size unless that size does not fit, read from pixels. The rule: a
// caption that would be cut off at the edge of its box is set smaller,
// down to 6.5 pt, so that it shows whole; a one-line caption still too
// long at 6.5 pt ends in "…". The label paints itself, alone, onto a plain
// ground; beside that, its caption is drawn the way a label draws plain
// text (its style, palette, font, alignment, word wrap, margin and indent)
// but with Qt::TextDontClip, on a canvas larger than the label. Ink of
// that drawing which the label leaves out is cut; ink outside what the
// label's parents show is hidden. The caption is laid out inside the
// label's design margin, so a label drawn with another one draws otherwise
// than its caption. A label that draws otherwise than its caption (or the
// caption shortened with "…") is reported as such, so nothing is judged
// from a wrong drawing. Widgets stacked over a label are not looked at.
#include "pixels.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

#include <array>

namespace captionfit {

// The smallest size a caption is set at before it ends in "…".
constexpr qreal kSmallestPoints = 6.5;

inline QString pointsText(const QFont &font)
{
    return font.pointSizeF() > 0 ? QStringLiteral("%1 pt").arg(font.pointSizeF())
                                 : QStringLiteral("%1 px").arg(font.pixelSize());
}
// Size, and weight and slant when `other` differs in them.
inline QString fontText(const QFont &font, const QFont &other)
{
    QString text = pointsText(font);
    if (font.bold() != other.bold())
        text += font.bold() ? QStringLiteral(" bold") : QStringLiteral(" not bold");
    if (font.italic() != other.italic())
        text += font.italic() ? QStringLiteral(" italic") : QStringLiteral(" upright");
    if (font.families() != other.families())
        text += QStringLiteral(" ") + font.families().join(QLatin1Char('/'));
    return text;
}

// Where a label lays its text out: inside its frame and `margin`, less
// its indent on the sides it is aligned to (a framed label without an
// indent of its own is indented by half an "x" of its font).
inline QRect textBox(const QLabel &label, const QFont &font, int margin)
{
    QRect box = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, label.alignment());
        if (align & Qt::AlignLeft)
            box.setLeft(box.left() + indent);
        if (align & Qt::AlignRight)
            box.setRight(box.right() - indent);
        if (align & Qt::AlignTop)
            box.setTop(box.top() + indent);
        if (align & Qt::AlignBottom)
            box.setBottom(box.bottom() - indent);
    }
    return box;
}

inline int textFlags(const QLabel &label)
{
    return int(QStyle::visualAlignment(Qt::LeftToRight, label.alignment())) | Qt::TextForceLeftToRight
        | (label.wordWrap() ? Qt::TextWordWrap : 0);
}

// The part of a label its parents leave on screen, in its own
// coordinates; `clippedBy` names the first parent that hides some of it.
inline QRect visiblePart(const QLabel &label, QString *clippedBy)
{
    QRect part = label.rect();
    bool clipped = false;
    for (const QWidget *parent = label.parentWidget(); parent; parent = parent->parentWidget()) {
        const QRect parentRect(label.mapFrom(parent, QPoint(0, 0)), parent->size());
        if (!parentRect.contains(part) && !clipped) {
            *clippedBy = parent->objectName().isEmpty() ? QStringLiteral("(unnamed)") : parent->objectName();
            clipped = true;
        }
        part &= parentRect;
        if (parent->isWindow())
            break;
    }
    return part;
}

// A picture of the caption with its top-left corner, and the label's,
// at `origin`; its ground is one colour.
struct Canvas {
    QImage image;
    QPoint origin;
    QRgb ground = 0;
    bool isInk(QPoint labelPoint) const
    {
        const QPoint p = labelPoint + origin;
        return image.valid(p) && image.pixel(p) != ground;
    }
};

// `text` drawn as a label draws its caption (its style, palette and flags),
// in `font`, inside its text box for that font and `margin`, but not
// clipped to it.
inline Canvas drawnUnclipped(const QLabel &label, const QFont &font, int margin, const QString &text, QRgb ground)
{
    const QRect box = textBox(label, font, margin);
    const int flags = textFlags(label);
    const QFontMetrics metrics(font);
    const QRect need = metrics.boundingRect(box, flags, text);
    // Room for glyphs that stand out of their advance, on every side.
    const int pad = 2 * metrics.height();
    const QRect area = (label.rect() | need).adjusted(-pad, -pad, pad, pad);
    Canvas canvas{QImage(area.size(), QImage::Format_ARGB32_Premultiplied), -area.topLeft(), ground};
    canvas.image.fill(ground);
    QPainter painter(&canvas.image);
    painter.translate(canvas.origin);
    painter.setFont(font);
    QStyleOption option;
    option.initFrom(&label);
    label.style()->drawItemText(&painter, box, flags | Qt::TextDontClip, option.palette, label.isEnabled(), text,
                                label.foregroundRole());
    return canvas;
}

// The label as it draws itself, on `ground` where it leaves its ground
// unpainted.
inline QImage drawnInPlace(QLabel &label, QRgb ground)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

enum Side { Left, Top, Right, Bottom };
inline const char *sideName(int side)
{
    static const char *names[4] = {"left", "top", "right", "bottom"};
    return names[side];
}
using SideCounts = std::array<int, 4>;
inline void countSides(SideCounts &counts, QPoint p, const QRect &r)
{
    counts[Left] += p.x() < r.left();
    counts[Top] += p.y() < r.top();
    counts[Right] += p.x() > r.right();
    counts[Bottom] += p.y() > r.bottom();
}
inline bool any(const SideCounts &counts) { return counts[0] || counts[1] || counts[2] || counts[3]; }
inline QString sidesText(const SideCounts &counts)
{
    QStringList sides;
    for (int s = 0; s < 4; ++s)
        if (counts[s])
            sides << QStringLiteral("%1 edge (%2 pixels of ink)").arg(QLatin1String(sideName(s))).arg(counts[s]);
    return sides.join(QStringLiteral(" and "));
}

// Ink of an unclipped caption that falls outside `box`, by side.
inline SideCounts inkOutside(const Canvas &canvas, const QRect &box)
{
    SideCounts counts{};
    const QRect inLabel = canvas.image.rect().translated(-canvas.origin);
    for (int y = inLabel.top(); y <= inLabel.bottom(); ++y)
        for (int x = inLabel.left(); x <= inLabel.right(); ++x)
            if (!box.contains(x, y) && canvas.isInk(QPoint(x, y)))
                countSides(counts, QPoint(x, y), box);
    return counts;
}

// The label's drawing held against a caption drawn unclipped: the
// caption's ink it leaves out, by side of the box or of the part of the
// label its parents show, and the pixels it draws otherwise.
struct Comparison {
    SideCounts cut{};        // past the text box or the label, not drawn
    SideCounts hidden{};     // past what the parents show
    int differing = 0;       // drawn otherwise than the caption
};
inline Comparison compare(const QImage &placed, const Canvas &caption, const QRect &box, const QRect &visible,
                          const QRect &contents)
{
    const QRect label = placed.rect();
    Comparison result;
    const QRect inLabel = caption.image.rect().translated(-caption.origin);
    for (int y = inLabel.top(); y <= inLabel.bottom(); ++y)
        for (int x = inLabel.left(); x <= inLabel.right(); ++x) {
            const QPoint p(x, y);
            const QRgb want = caption.image.pixel(p + caption.origin);
            const bool ink = want != caption.ground;
            const QRgb got = label.contains(p) ? placed.pixel(p) : caption.ground;
            if (ink && !label.contains(p)) {
                countSides(result.cut, p, label);
            } else if (ink && !visible.contains(p)) {
                countSides(result.hidden, p, visible);
            } else if (ink && got != want) {
                if (box.contains(p))
                    ++result.differing;
                else
                    countSides(result.cut, p, box);
            } else if (!ink && contents.contains(p) && got != want) {
                ++result.differing; // ink where the caption has none, inside any frame
            }
        }
    return result;
}

// A label's design: its font before any fitting, and the margin inside
// its edges that its text keeps.
struct Design {
    QFont font;
    int margin = 0;
};

// What is wrong with a label's caption as it is drawn: empty when it shows
// whole inside its box, and at its design size unless that does not fit.
inline QString fault(QLabel &label, const Design &design)
{
    const QFont font = label.font();
    const QString text = label.text();
    const int margin = design.margin;
    // A ground the caption stands out from, for a label that leaves its
    // ground to its parent.
    const QColor ink = label.palette().color(label.foregroundRole());
    const QRgb outside = qGray(ink.rgb()) < 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    const QImage placed = drawnInPlace(label, outside);
    const QRect contents = label.contentsRect();
    const QRgb ground = label.autoFillBackground() ? pixels::commonestIn(placed, contents) : outside;
    QString parentName;
    const QRect visible = visiblePart(label, &parentName);
    const QRect box = textBox(label, font, margin);

    // What it draws: its caption, or the caption shortened with "…".
    Canvas shown = drawnUnclipped(label, font, margin, text, ground);
    Comparison seen = compare(placed, shown, box, visible, contents);
    bool elided = false;
    if (seen.differing) {
        const QString shorter = QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width());
        if (shorter != text) {
            Canvas shortened = drawnUnclipped(label, font, margin, shorter, ground);
            const Comparison other = compare(placed, shortened, box, visible, contents);
            if (!other.differing) {
                shown = shortened;
                seen = other;
                elided = true;
            }
        }
    }
    if (seen.differing && label.margin() != margin) {
        // Said plainly when the caption stands where another margin puts it.
        const Canvas elsewhere = drawnUnclipped(label, font, label.margin(), text, ground);
        if (!compare(placed, elsewhere, textBox(label, font, label.margin()), visible, contents).differing)
            return QStringLiteral("draws its caption %1 px inside its edges, not %2 px")
                .arg(label.margin())
                .arg(margin);
    }
    if (seen.differing)
        return QStringLiteral("draws %1 pixels otherwise than its caption in its font (%2)")
            .arg(seen.differing)
            .arg(pointsText(font));

    QStringList faults;
    // (a) whole inside its box.
    if (any(seen.cut))
        faults << QStringLiteral("cut at its %1, drawn at %2").arg(sidesText(seen.cut), pointsText(font));
    if (any(seen.hidden))
        faults << QStringLiteral("hidden by its parent %1 past its %2").arg(parentName, sidesText(seen.hidden));
    // A one-line caption ends in "…" only when it is too long for its box
    // even at the smallest size.
    if (elided) {
        QFont smallest = font;
        smallest.setPointSizeF(kSmallestPoints);
        const Canvas whole = drawnUnclipped(label, smallest, margin, text, ground);
        if (!any(inkOutside(whole, textBox(label, smallest, margin) & visible)))
            faults << QStringLiteral("ends in \"…\" at %1 though it fits whole at %2 pt")
                          .arg(pointsText(font))
                          .arg(kSmallestPoints);
        else if (font.pointSizeF() > kSmallestPoints)
            faults << QStringLiteral("ends in \"…\" at %1, above %2 pt").arg(pointsText(font)).arg(kSmallestPoints);
    }
    // (b) at its design size whenever that fits.
    const Canvas atDesign = drawnUnclipped(label, design.font, margin, text, ground);
    const QRect designBox = textBox(label, design.font, margin);
    if (!any(inkOutside(atDesign, designBox & visible))) {
        const Comparison asDesigned = compare(placed, atDesign, designBox, visible, contents);
        if (asDesigned.differing || any(asDesigned.cut))
            faults << QStringLiteral("drawn at %1 though it fits at its design %2")
                          .arg(fontText(font, design.font), fontText(design.font, font));
    }
    return faults.join(QStringLiteral("; "));
}

} // namespace captionfit
