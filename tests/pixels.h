#pragma once

// Reading pictures back: the bar chart's bars, plot, points and text, and
// the ink in a part of a window's image: its lines of text among them.
#include "questionnaire/scoring.h"
#include "ui/chart.h"

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QtMath>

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

// The colour most pixels of an area have: its ground.
inline QRgb commonestIn(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    return commonest;
}

// ---- Text ----

// Text on a light ground, its smoothed edges and the faint dots of a small
// "…" included: hueless pixels a good deal darker than the ground.
inline bool isTextInk(QRgb c) { return qGray(c) < 192 && isHueless(c); }

// A box of `picture` (a label's, say) as dark ink on white: every pixel
// that differs from the box's commonest colour, the ground its text stands
// on, whatever colours the two are.
inline QImage inkOnWhite(const QImage &picture, const QRect &box)
{
    const QRgb ground = commonestIn(picture, box);
    QImage ink(picture.size(), QImage::Format_RGB32);
    ink.fill(Qt::white);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = picture.pixel(x, y);
            const int apart =
                qAbs(qRed(c) - qRed(ground)) + qAbs(qGreen(c) - qGreen(ground)) + qAbs(qBlue(c) - qBlue(ground));
            if (apart > 3 * 64)
                ink.setPixel(x, y, qRgb(0, 0, 0));
        }
    return ink;
}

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

// Where `text`'s ink starts when drawn alone in `font`, in a box of `size`
// with `align` (and centred from top to bottom): the ink's first column.
inline int inkLeftWhenDrawn(const QFont &font, const QString &text, const QSize &size, Qt::Alignment align)
{
    QImage alone(size, QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter painter(&alone);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(alone.rect(), int(align | Qt::AlignVCenter), text);
    painter.end();
    return inkBox(alone, alone.rect()).left();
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

// The lines of text ink in an area, top to bottom: runs of rows holding
// ink, a run joining the one above it while together they stand no
// taller than `lineHeight` (an i's dot above its stem).
inline QList<QRect> inkLines(const QImage &image, const QRect &area, int lineHeight)
{
    QList<QRect> lines;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRect row = inkBox(image, QRect(r.left(), y, r.width(), 1));
        if (row.isEmpty())
            continue;
        if (!lines.isEmpty() && (lines.last().bottom() == y - 1 || (lines.last() | row).height() <= lineHeight))
            lines.last() |= row;
        else
            lines.append(row);
    }
    return lines;
}

// The row a line of ink stands on: the lowest that holds a good part of
// its ink (descenders hold little).
inline int baselineOf(const QImage &image, const QRect &line)
{
    QList<int> counts;
    for (int y = line.top(); y <= line.bottom(); ++y)
        counts.append(count(image, QRect(line.left(), y, line.width(), 1), isTextInk));
    const int most = counts.isEmpty() ? 0 : *std::max_element(counts.cbegin(), counts.cend());
    int row = counts.size() - 1;
    while (row > 0 && counts[row] * 3 < most)
        --row;
    return line.top() + row;
}

// The lines of a caption that hold more than blanks, wrapped at `width`
// in `font`: those that show ink.
inline int linesWithWords(const QString &caption, const QFont &font, int width)
{
    int lines = 0;
    for (const QString &paragraph : caption.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines += paragraph.mid(line.textStart(), line.textLength()).trimmed().isEmpty() ? 0 : 1;
        }
        layout.endLayout();
    }
    return lines;
}

// What is wrong with a word-wrapped label as `picture` shows it (the
// label standing at `offset` in it): its ink should stand on the lines
// its caption takes in its font at the design size (more than one), each
// as tall as the letters of that size and a line of that size below the
// one before (a blank line between paragraphs, two). Empty when so.
inline QString wrappedCaptionFault(const QImage &picture, QPoint offset, const QLabel &label, qreal designPoints)
{
    QFont design = label.font();
    design.setPointSizeF(designPoints);
    const QFontMetrics metrics(design);
    const int m = label.margin();
    const QRect box = label.contentsRect().adjusted(m, m, -m, -m);
    const int expected = linesWithWords(label.text(), design, box.width());
    const QList<QRect> lines = inkLines(picture, box.translated(offset), metrics.lineSpacing());
    // Capitals and descenders, as a paragraph's tallest line has them.
    const int letters = metrics.tightBoundingRect(QStringLiteral("Hy")).height();
    // Lines of text stand on whole pixels.
    const int pitch = qCeil(QFontMetricsF(design).lineSpacing());
    int tallest = 0;
    QList<int> steps;
    for (int i = 0; i < lines.size(); ++i) {
        tallest = std::max(tallest, lines[i].height());
        if (i > 0)
            steps.append(baselineOf(picture, lines[i]) - baselineOf(picture, lines[i - 1]));
    }
    QString fault;
    if (expected < 2)
        fault = QStringLiteral("its caption takes %1 line: choose a longer one").arg(expected);
    else if (lines.size() != expected)
        fault = QStringLiteral("ink on %1 lines, not %2").arg(lines.size()).arg(expected);
    else if (tallest < letters || tallest > metrics.lineSpacing())
        fault = QStringLiteral("its tallest line of ink is %1 pixels high, not %2").arg(tallest).arg(letters);
    else if (std::any_of(steps.cbegin(), steps.cend(), [pitch](int step) { return step <= 0 || step % pitch != 0; }))
        fault = QStringLiteral("its lines stand apart by other than %1 pixels").arg(pitch);
    if (fault.isEmpty())
        return fault;
    return QStringLiteral("%1: %2 (%3 pt drawn, %4 pt designed)")
        .arg(label.objectName(), fault)
        .arg(label.font().pointSizeF())
        .arg(designPoints);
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

// The chart title's ink: what lies above the plot, clear of its top tick.
inline QRect titleInk(const QImage &chart)
{
    return inkBox(chart, QRect(0, 0, chart.width(), plotIn(chart).top() * 3 / 4));
}

// Whether `chart` draws `title` as its title: its title band, blanks and
// all (they place the words), is that of a chart of its size drawn with
// that title.
inline bool drawsTitle(tav::ui::ChartWidget &chart, const QString &title)
{
    tav::ui::ChartWidget titled;
    titled.resize(chart.size());
    titled.setContentsMargins(chart.contentsMargins());
    titled.setTitle({title});
    const QImage expected = titled.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect ink = titleInk(expected);
    if (ink.isEmpty() || drawn.size() != expected.size())
        return false;
    const QRect band(0, 0, expected.width(), ink.bottom() + 2);
    return drawn.copy(band) == expected.copy(band);
}

} // namespace pixels
