#include "ui/kitebox.h"

#include "ui/pictures.h"
#include "ui/designunits.h"

#include <QPainter>

namespace tav::ui {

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
    m_colors.append(m_color);
    update();
}

void KiteBox::drawKite(double up, double left, double right, double down, QPointF centre, quint32 bgr)
{
    Cls();
    setDrawColor(bgr);
    constexpr double kTwipsPerPoint = 35 / 2.0;
    const QPointF top(centre.x(), centre.y() - up * kTwipsPerPoint);
    const QPointF west(centre.x() - left * kTwipsPerPoint, centre.y());
    const QPointF east(centre.x() + right * kTwipsPerPoint, centre.y());
    const QPointF bottom(centre.x(), centre.y() + down * kTwipsPerPoint);
    Line(west, top);
    Line(west, bottom);
    Line(bottom, east);
    Line(east, top);
}

void KiteBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawPixmap(0, 0, pictures::kiteGrid()); // drawn once, on first paint
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    for (int i = 0; i < m_lines.size(); ++i) {
        QPen pen(colorOf(m_colors[i]));
        pen.setWidthF(2.0 * kTwipsPerPixel);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(m_lines[i]);
    }
}

} // namespace tav::ui
