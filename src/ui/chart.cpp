#include "ui/chart.h"

#include "ui/designunits.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tav::ui {

namespace {


// Axis top chosen from the data: the multiple of 12 that holds the largest
// value, never below 12 (the scores run in twelves).
int autoMaximum(const ChartData &rows)
{
    int largest = 0;
    for (const ChartRow &row : rows)
        largest = std::max(largest, row.value);
    const int twelves = (largest + 11) / 12;
    return std::max(12, twelves * 12);
}

// Number of gridline intervals for a top value, so every tick is a whole
// number; four where possible.
int intervalsFor(int top)
{
    for (int n : {4, 5, 6, 3, 2})
        if (top % n == 0 && top / n >= 1)
            return n;
    return 1;
}

// A line too wide for `room`, cut to fit: inside its part [from, from +
// length) where it has one and the rest fits beside an ellipsis, else at
// its end.
QString shortened(const QString &line, qsizetype from, qsizetype length, const QFontMetricsF &fm, qreal room)
{
    if (length > 0) {
        const QString before = line.left(from);
        const QString part = line.mid(from, length);
        const QString after = line.mid(from + length);
        // Kerning can make the joined line a little wider than its pieces.
        for (qreal width = room - fm.horizontalAdvance(before + after); width > 0; width -= 1) {
            const QString kept = fm.elidedText(part, Qt::ElideRight, width);
            if (kept.isEmpty())
                break;
            const QString joined = before + kept + after;
            if (fm.horizontalAdvance(joined) <= room)
                return joined;
        }
    }
    return fm.elidedText(line, Qt::ElideRight, room);
}

// Snap a coordinate to a pixel centre so thin lines stay crisp on screen.
qreal crisp(qreal v, qreal lineWidth)
{
    return lineWidth <= 1.5 ? std::floor(v) + 0.5 : v;
}

} // namespace

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::setChartData(const ChartData &rows)
{
    m_rows = rows;
    m_hasData = true;
    update();
}

void ChartWidget::setTitle(const ChartTitle &title)
{
    m_title = title;
    update();
}

void ChartWidget::setBarColor(const QColor &c)
{
    m_bar = c;
    update();
}

void ChartWidget::setLineStyle(bool line)
{
    m_line = line;
    update();
}

void ChartWidget::setMaximum(int max)
{
    m_max = std::max(0, max);
    update();
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    // Within its contents margins, where other controls cover its edges.
    QPainter painter(this);
    if (contentsRect() != rect())
        painter.fillRect(rect(), Qt::white);
    paintChart(painter, QRectF(contentsRect()));
}

void ChartWidget::paintChart(QPainter &painter, const QRectF &rect) const
{
    if (rect.width() < 4 || rect.height() < 4)
        return;
    QPainter &p = painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setClipRect(rect, Qt::IntersectClip);
    p.fillRect(rect, Qt::white);

    // Everything is sized from the rectangle: 1.0 at a 270 px tall chart.
    // A narrow rectangle scales down too, so labels never crowd; fonts keep
    // a floor so the small on-screen charts stay readable.
    const qreal unit = std::min(rect.height() / 270.0, rect.width() / 250.0);
    const qreal pad = 8 * unit;
    const qreal thin = std::max<qreal>(1.0, unit);

    const QFont titleFont = pixelSansFont(std::max<qreal>(10, 13 * unit), true);
    const QFont tickFont = pixelSansFont(std::max<qreal>(8, 10.5 * unit));
    const QFont valueFont = pixelSansFont(std::max<qreal>(9, 11 * unit), true);
    const QFont labelFont = pixelSansFont(std::max<qreal>(9, 12 * unit), true);

    const int top = m_max > 0 ? m_max : (m_hasData ? autoMaximum(m_rows) : 12);
    const int intervals = intervalsFor(top);

    // Title band: the text as given, blanks included, centred on its full
    // advance so leading and trailing blanks pad as they would in a label.
    qreal y = rect.top() + pad;
    if (!m_title.text.isEmpty()) {
        const QStringList lines = m_title.text.split(QLatin1Char('\n'));
        QFont font = titleFont;
        const qreal room = rect.width() - 2 * pad;
        qreal widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, QFontMetricsF(font, p.device()).horizontalAdvance(line));
        if (widest > room) {
            const qreal shrunk = std::max(font.pixelSize() * room / widest, font.pixelSize() * 0.7);
            font.setPixelSize(std::max(1, int(shrunk)));
        }
        const QFontMetricsF fm(font, p.device());
        p.setFont(font);
        p.setPen(QColor(0x1F, 0x2A, 0x38));
        qsizetype lineStart = 0;
        for (QString line : lines) {
            // The title's shortening part, as far as it lies on this line.
            const qsizetype from = std::clamp(m_title.shortenFrom - lineStart, qsizetype(0), line.size());
            const qsizetype to = std::clamp(m_title.shortenFrom + m_title.shortenLength - lineStart,
                                            qsizetype(0), line.size());
            lineStart += line.size() + 1;
            if (fm.horizontalAdvance(line) > room)
                line = shortened(line, from, to - from, fm, room);
            const qreal x = rect.center().x() - fm.horizontalAdvance(line) / 2;
            p.drawText(QPointF(x, y + fm.ascent()), line);
            y += fm.height();
        }
        y += pad * 0.5;
    }

    const QFontMetricsF tickFm(tickFont, p.device());
    const QFontMetricsF valueFm(valueFont, p.device());
    const QFontMetricsF labelFm(labelFont, p.device());

    // A line marks each value with a dot; the value above it and, where a
    // zero's dot sits on the axis, the row's letter below it keep clear of it.
    const qreal dot = m_line ? 3 * thin : 0;
    const qreal labelGap = dot + 3 * unit;

    // Room above the plot for the value over a full-height bar or top dot.
    const qreal plotTop = y + valueFm.height() + 2 * unit + dot;
    const qreal tickWidth = tickFm.horizontalAdvance(QString::number(top));
    const qreal plotLeft = rect.left() + pad + tickWidth + 6 * unit;
    const qreal plotRight = rect.right() - pad - 2 * unit;
    const qreal plotBottom = rect.bottom() - pad - labelFm.height() - labelGap;
    if (plotBottom - plotTop < 10 * unit || plotRight - plotLeft < 20 * unit) {
        p.restore();
        return;
    }
    const QRectF plot(QPointF(plotLeft, plotTop), QPointF(plotRight, plotBottom));

    // Plot background and gridlines with their tick numbers.
    p.fillRect(plot, QColor(0xF7, 0xF9, 0xFC));
    p.setFont(tickFont);
    for (int i = 0; i <= intervals; ++i) {
        const int value = top * i / intervals;
        const qreal gy = crisp(plot.bottom() - plot.height() * i / intervals, thin);
        if (i > 0) {
            p.setPen(QPen(QColor(0xD9, 0xE0, 0xE8), thin));
            p.drawLine(QPointF(plot.left(), gy), QPointF(plot.right(), gy));
        }
        p.setPen(QPen(QColor(0x5A, 0x66, 0x76), thin));
        p.drawLine(QPointF(plot.left() - 3 * unit, gy), QPointF(plot.left(), gy));
        p.setPen(QColor(0x4A, 0x55, 0x63));
        const QRectF tickRect(rect.left(), gy - tickFm.height() / 2, plot.left() - 5 * unit - rect.left(),
                              tickFm.height());
        p.drawText(tickRect, Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }

    // Bars, their values and row labels.
    const qreal slot = plot.width() / int(m_rows.size());
    const qreal barWidth = slot * 0.56;
    if (m_hasData) {
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const ChartRow &row = m_rows[i];
            const qreal centre = plot.left() + slot * (qreal(i) + 0.5);
            const qreal shown = std::clamp(row.value, 0, top);
            const qreal height = plot.height() * shown / top;
            const QRectF bar(centre - barWidth / 2, plot.bottom() - height, barWidth, height);
            if (m_line) {
                const QPointF point(centre, bar.top());
                if (i > 0) {
                    const ChartRow &prev = m_rows[i - 1];
                    const qreal prevHeight = plot.height() * std::clamp(prev.value, 0, top) / top;
                    p.setPen(QPen(m_bar, 2 * thin));
                    p.drawLine(QPointF(centre - slot, plot.bottom() - prevHeight), point);
                }
                p.setPen(Qt::NoPen);
                p.setBrush(m_bar);
                p.drawEllipse(point, dot, dot);
                p.setBrush(Qt::NoBrush);
            } else if (height > 0) {
                p.fillRect(bar, m_bar);
            }

            p.setFont(valueFont);
            p.setPen(QColor(0x1F, 0x2A, 0x38));
            p.drawText(QRectF(centre - slot / 2, bar.top() - dot - valueFm.height() - 1 * unit, slot,
                              valueFm.height()),
                       Qt::AlignHCenter | Qt::AlignBottom, QString::number(row.value));

            p.setFont(labelFont);
            p.setPen(QColor(0x2B, 0x36, 0x45));
            p.drawText(QRectF(centre - slot / 2, plot.bottom() + labelGap, slot, labelFm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, row.label);
        }
    }

    // Axes last, over the bar feet.
    p.setPen(QPen(QColor(0x5A, 0x66, 0x76), thin));
    const qreal ax = crisp(plot.left(), thin);
    const qreal ay = crisp(plot.bottom(), thin);
    p.drawLine(QPointF(ax, plot.top()), QPointF(ax, ay));
    p.drawLine(QPointF(ax, ay), QPointF(plot.right(), ay));

    // Frame round the whole chart.
    p.setPen(QPen(QColor(0xC3, 0xCD, 0xD9), thin));
    p.setBrush(Qt::NoBrush);
    const qreal half = thin / 2;
    p.drawRect(rect.adjusted(half, half, -half, -half));
    p.restore();
}

} // namespace tav::ui
