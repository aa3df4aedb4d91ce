/*
 * Keeps lines given in twips, each with the colour current when it was added, and repaints all of
 * them over white and the kite grid on every paint, so only clearing loses them. The kite drawing
 * clears the box, then adds its four sides as lines. A line control draws one such line itself, as
 * a widget sized to cover it.
 */
#include "ui/kitebox.h"

#include "ui/pictures.h"
#include "ui/designunits.h"

#include <QPainter>

namespace tav::ui {

namespace {

// A line given in twips, drawn smooth with round ends; `painter` is in pixels
// with its origin at the twips' origin.
void drawTwipsLine(QPainter &p, const QLineF &twips, quint32 bgr, int widthPixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling down lets the line be given in twips; the pen width is scaled up by the same factor,
    // so it still comes out widthPixels wide.
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    QPen pen(colorOf(bgr));
    pen.setWidthF(widthPixels * kTwipsPerPixel);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(twips);
    p.restore();
}

} // namespace

std::array<QLineF, 4> kiteSides(double up, double left, double right, double down, QPointF centre)
{
    // For example, up = 10 puts the top corner 175 twips above the centre.
    constexpr double kTwipsPerPoint = 35 / 2.0;
    const QPointF top(centre.x(), centre.y() - up * kTwipsPerPoint);
    const QPointF west(centre.x() - left * kTwipsPerPoint, centre.y());
    const QPointF east(centre.x() + right * kTwipsPerPoint, centre.y());
    const QPointF bottom(centre.x(), centre.y() + down * kTwipsPerPoint);
    return {QLineF(west, top), QLineF(west, bottom), QLineF(bottom, east), QLineF(east, top)};
}

KiteBox::KiteBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PctDraw"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KiteBox::Cls()
{
    m_lines.clear();
    m_colors.clear();
    update();
}

void KiteBox::Line(QPointF from, QPointF to)
{
    m_lines.append(QLineF(from, to));
    // Colours run parallel to lines, index for index, and paintEvent reads both by one index.
    m_colors.append(m_color);
    update();
}

void KiteBox::drawKite(double up, double left, double right, double down)
{
    Cls();
    setDrawColor(0xC0); // dark red
    for (const QLineF &side : kiteSides(up, left, right, down, QPointF(2610, 2080)))
        Line(side.p1(), side.p2());
}

void KiteBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawPixmap(0, 0, pictures::kiteGrid()); // drawn once, on first paint
    for (int i = 0; i < m_lines.size(); ++i)
        drawTwipsLine(p, m_lines[i], m_colors[i], 2);
}

LineControl::LineControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setLine(const QLineF &twips, quint32 bgr, int widthPixels)
{
    m_line = twips;
    m_color = bgr;
    m_width = widthPixels;
    // The control covers the line and its round ends, in pixels.
    const qreal margin = widthPixels + 1;
    // Normalized, so a line drawn leftwards or upwards still gives a span of positive size.
    const QRectF span = QRectF(twips.p1() / kTwipsPerPixel, twips.p2() / kTwipsPerPixel).normalized();
    setGeometry(span.adjusted(-margin, -margin, margin, margin).toAlignedRect());
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Moving the origin back by the control's position makes twips in the parent box's coordinates
    // land where they would on the box.
    p.translate(-pos());
    drawTwipsLine(p, m_line, m_color, m_width);
}

} // namespace tav::ui
