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

void KiteBox::drawKite(double up, double left, double right, double down)
{
    Cls();
    setDrawColor(0xC0);
    constexpr double kCentreX = 2610, kCentreY = 2080, kTwipsPerPoint = 35 / 2.0;
    const QPointF top(kCentreX, kCentreY - up * kTwipsPerPoint);
    const QPointF west(kCentreX - left * kTwipsPerPoint, kCentreY);
    const QPointF east(kCentreX + right * kTwipsPerPoint, kCentreY);
    const QPointF bottom(kCentreX, kCentreY + down * kTwipsPerPoint);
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
