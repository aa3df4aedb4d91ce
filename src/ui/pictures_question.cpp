#include "ui/pictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tav::ui::pictures {

namespace {

constexpr int kWidth = 404;
constexpr int kHeight = 163;
constexpr int kStripHeight = 24;

struct Tones {
    QColor light; // top of the strip
    QColor dark;  // bottom of the strip, outlines
};

Tones tones(bool reset)
{
    if (reset)
        return {QColor(0xE0, 0x3C, 0x3C), QColor(0xA8, 0x1C, 0x1C)};
    return {QColor(0xF7, 0x9A, 0x35), QColor(0xD9, 0x65, 0x10)};
}

// Where the close button sits on the picture. The picture hangs one pixel
// above the dialog's top edge, hence top 3 for a button at 2.
QRect closeRect(bool reset) { return reset ? QRect(377, 3, 21, 18) : QRect(376, 3, 19, 16); }

QFont boldSans(int pixelSize)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

void crossAt(QPainter &p, const QPointF &centre, qreal half, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
    p.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
    p.restore();
}

QImage drawBackground(bool reset, bool withCross)
{
    const Tones t = tones(reset);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Title strip with a soft edge beneath it.
    QLinearGradient strip(0, 0, 0, kStripHeight);
    strip.setColorAt(0.0, t.light);
    strip.setColorAt(1.0, t.dark);
    p.fillRect(QRect(0, 0, kWidth, kStripHeight), strip);
    QLinearGradient edge(0, kStripHeight, 0, kStripHeight + 5);
    edge.setColorAt(0.0, QColor(0, 0, 0, 30));
    edge.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRect(0, kStripHeight, kWidth, 5), edge);

    // White "x" at the strip's right end, under the close button.
    if (withCross)
        crossAt(p, QRectF(closeRect(reset)).center(), 4.0, Qt::white);

    // A thin outline keeps the white body apart from a white desktop.
    p.setPen(QPen(t.dark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));

    // Question-mark speech bubble.
    QPainterPath bubble;
    bubble.addEllipse(QRectF(18, 40, 104, 82));
    QPainterPath tail;
    tail.moveTo(40, 108);
    tail.quadTo(38, 132, 22, 146);
    tail.quadTo(52, 138, 66, 118);
    tail.closeSubpath();
    bubble = bubble.united(tail);

    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 12));
        p.drawPath(bubble.translated(i * 0.6, i * 0.9));
    }
    QLinearGradient fill(0, 40, 0, 146);
    fill.setColorAt(0.0, t.light);
    fill.setColorAt(1.0, t.dark);
    p.setBrush(fill);
    p.setPen(QPen(t.dark, 1.5));
    p.drawPath(bubble);
    // A gloss along the bubble's top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QRectF(36, 45, 66, 26));

    p.setFont(boldSans(64));
    p.setPen(QColor(0, 0, 0, 50));
    p.drawText(QRectF(20, 43, 104, 82), Qt::AlignCenter, QStringLiteral("?"));
    p.setPen(Qt::white);
    p.drawText(QRectF(18, 41, 104, 82), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    return image;
}

} // namespace

QPixmap questionBackground(bool reset)
{
    QPixmap pixmap = QPixmap::fromImage(drawBackground(reset, true));
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

// Each state is the strip under the button, so the button sits on the
// picture without a seam; pointer-over lightens it, pressed darkens it.
QPixmap questionCloseSkin(bool reset, int state)
{
    const QRect r = closeRect(reset);
    QImage image = drawBackground(reset, false).copy(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (state == 1 || state == 2) {
        const QRectF face = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(QColor(255, 255, 255, state == 1 ? 170 : 110), 1));
        p.setBrush(state == 1 ? QColor(255, 255, 255, 60) : QColor(0, 0, 0, 60));
        p.drawRoundedRect(face, 3, 3);
    }
    const qreal shift = state == 2 ? 1 : 0;
    crossAt(p, QRectF(image.rect()).center() + QPointF(shift, shift), 4.0, Qt::white);
    p.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

} // namespace tav::ui::pictures
