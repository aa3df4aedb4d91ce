#pragma once

#include "controls/colors.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// The drawing steps of the owner-drawn controls, with the rectangle rules
// their tables are written in: right and bottom are exclusive, a frame is a
// one-pixel border just inside its rectangle, and a line leaves out its end
// point. Lines are horizontal or vertical.
namespace tav::controls::drawing {

inline void fill(QPainter &p, int left, int top, int right, int bottom, Bgr c)
{
    if (right > left && bottom > top)
        p.fillRect(QRect(left, top, right - left, bottom - top), qcolor(c));
}

inline void line(QPainter &p, int x1, int y1, int x2, int y2, Bgr c)
{
    if (x1 == x2 && y1 == y2)
        return;
    if (y1 == y2)
        fill(p, qMin(x1, x2 + 1), y1, qMax(x1 + 1, x2), y1 + 1, c);
    else if (x1 == x2)
        fill(p, x1, qMin(y1, y2 + 1), x1 + 1, qMax(y1 + 1, y2), c);
}

inline void frame(QPainter &p, int left, int top, int right, int bottom, Bgr c)
{
    if (right <= left || bottom <= top)
        return;
    fill(p, left, top, right, top + 1, c);
    fill(p, left, bottom - 1, right, bottom, c);
    fill(p, left, top, left + 1, bottom, c);
    fill(p, right - 1, top, right, bottom, c);
}

inline void pixel(QPainter &p, int x, int y, Bgr c) { fill(p, x, y, x + 1, y + 1, c); }

// The image's figure (every pixel that is not see-through) in one colour.
inline QImage silhouette(const QImage &image, const QColor &colour)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), colour);
    return out;
}

// A copy in which the pixels of the key colour are see-through.
inline QImage keyedOut(const QImage &image, Bgr key)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb k = qRgb(redOf(key), greenOf(key), blueOf(key)) & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0xFFFFFF) == k && qAlpha(row[x]) == 255)
                row[x] = 0;
    }
    return out;
}

// The disabled look of a figure: embossed, light one pixel down and right
// under a shadow-coloured copy.
inline void drawEmbossed(QPainter &p, const QRect &target, const QImage &image)
{
    p.drawImage(target.translated(1, 1), silhouette(image, qcolor(SysButtonHighlight)));
    p.drawImage(target, silhouette(image, qcolor(SysButtonShadow)));
}

// The disabled look of a caption, embossed as drawEmbossed draws a figure.
inline void drawEmbossedText(QPainter &p, const QRect &rect, int flags, const QString &text)
{
    p.setPen(qcolor(SysButtonHighlight));
    p.drawText(rect.translated(1, 1), flags, text);
    p.setPen(qcolor(SysButtonShadow));
    p.drawText(rect, flags, text);
}

// Four pixels in from each edge: where the buttons draw their focus
// rectangle and lay out their content.
inline QRect insideMargin(const QWidget *w) { return QRect(QPoint(4, 4), QPoint(w->width() - 5, w->height() - 5)); }

// The dotted focus rectangle, drawn by inverting every other pixel of a
// one-pixel border just inside the rectangle, so that drawing it twice
// removes it. Drawn whenever a control has the focus, however it came.
inline void focusRect(QPainter &p, const QRect &rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    auto dot = [&p](int x, int y) {
        if ((x + y) % 2 == 0)
            p.fillRect(x, y, 1, 1, Qt::white);
    };
    for (int x = l; x <= r; ++x) {
        dot(x, t);
        if (b != t)
            dot(x, b);
    }
    for (int y = t + 1; y < b; ++y) {
        dot(l, y);
        if (r != l)
            dot(r, y);
    }
    p.restore();
}

} // namespace tav::controls::drawing
