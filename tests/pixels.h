#pragma once

// Reading pictures back: the bar chart's bars, plot, points and text, and
// the ink in a part of a window's image.
#include "questionnaire/scoring.h"
#include "ui/chart.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>

namespace pixels {

// Grey of some shade: text and rules are, the series colours are not.
inline bool isHueless(QRgb c)
{
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo < 50;
}
// Text and rules: dark and without hue. The series colours are strong hues.
inline bool isInk(QRgb c) { return qGray(c) < 140 && isHueless(c); }
// A series colour, alone or blended with the light background.
inline bool isHue(QRgb c)
{
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo > 60;
}

inline int count(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int n = 0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}
inline int inkIn(const QImage &image, const QRect &area) { return count(image, area, isInk); }

// The darkest grey in an area: a button's border and caption are dark,
// an empty box and its light writing lines are not.
inline int darkestIn(const QImage &image, const QRect &area)
{
    int darkest = 255;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// ---- Text ----

// Text on a light ground, its smoothed edges and the faint dots of a small
// "…" included: hueless pixels a good deal darker than the ground.
inline bool isTextInk(QRgb c) { return qGray(c) < 192 && isHueless(c); }

// The box round the text ink in an area of an image; empty when there is
// none.
inline QRect inkBox(const QImage &image, const QRect &area)
{
    QRect box;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isTextInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether one line of ink ends in "…": three small dots on the same rows
// in the lower half of the line, the last two with clear columns on both
// sides (the first may touch the letter before it). A letter, cut or
// whole, stands taller.
inline bool endsInEllipsis(const QImage &image, const QRect &line)
{
    const int small = std::max(2, line.height() / 3);
    int x = line.right();
    // The next mark leftwards from x whose ink keeps to the rows from `top`
    // down; it ends at a clear column or at ink higher up (a letter).
    auto nextDot = [&](int top) {
        QRect dot;
        for (; x >= line.left(); --x) {
            const QRect column = inkBox(image, QRect(x, line.top(), 1, line.height()));
            if (column.isEmpty() && !dot.isEmpty())
                break;
            if (!column.isEmpty() && column.top() < top)
                break;
            dot |= column;
        }
        return dot;
    };
    const QRect last = nextDot(line.center().y());
    if (last.isEmpty() || last.width() > small || last.height() > small)
        return false;
    for (int i = 0; i < 2; ++i) {
        const bool apart = x < line.left() || inkBox(image, QRect(x, line.top(), 1, line.height())).isEmpty();
        const QRect dot = nextDot(last.top() - 1);
        if (!apart || dot.isEmpty() || dot.width() > small || qAbs(dot.bottom() - last.bottom()) > 1)
            return false;
    }
    return true;
}

// ---- Charts ----

inline tav::ChartData rowsOf(const std::array<int, 6> &values)
{
    static const char *letters[6] = {"P", "L", "A", "T", "E", "R"};
    tav::ChartData rows;
    for (int i = 0; i < 6; ++i)
        rows[i] = {QString::fromLatin1(letters[i]), values[i]};
    return rows;
}

inline QImage chartImage(const tav::ui::ChartWidget &chart, const QSize &imageSize, const QRect &area)
{
    QImage image(imageSize, QImage::Format_ARGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&image);
    chart.paintChart(p, QRectF(area));
    p.end();
    return image;
}
inline QImage chartImage(const tav::ui::ChartWidget &chart, const QSize &size)
{
    return chartImage(chart, size, QRect(QPoint(), size));
}

struct Bar {
    int left = 0, right = 0; // columns holding bar colour
    int top = 0, bottom = 0; // rows at the bar's middle column
    int height() const { return bottom - top + 1; }
    int centre() const { return (left + right) / 2; }
};

// Runs of columns that hold the bar colour, each with its extent at the
// middle column.
inline QList<Bar> barsIn(const QImage &image, const QColor &colour)
{
    const QRgb want = colour.rgb();
    QList<Bar> bars;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
        bool any = false;
        for (int y = 0; y < image.height() && !any; ++y)
            any = image.pixel(x, y) == want;
        if (any && !inside)
            bars.append(Bar{x, x});
        if (any)
            bars.last().right = x;
        inside = any;
    }
    for (Bar &bar : bars) {
        const int x = bar.centre();
        bar.top = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == want) {
                if (bar.top < 0)
                    bar.top = y;
                bar.bottom = y;
            }
        }
    }
    return bars;
}

// The plot: where its light background shows.
inline QRect plotIn(const QImage &image)
{
    const QRgb plot = qRgb(0xF7, 0xF9, 0xFC);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == plot)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The horizontal axis: the first row under the plot that is ink almost
// all the way across.
inline int axisRowIn(const QImage &image, const QRect &plot)
{
    for (int y = plot.bottom() - 1; y < image.height(); ++y)
        if (inkIn(image, QRect(plot.left(), y, plot.width(), 1)) > plot.width() * 8 / 10)
            return y;
    return -1;
}

// Middle column of row i's slot (six slots across the plot).
inline int slotCentre(const QRect &plot, int i) { return plot.left() + plot.width() * (2 * i + 1) / 12; }

} // namespace pixels
