#pragma once

#include <QLineF>
#include <QPixmap>
#include <QVector>
#include <QWidget>

// The kite picture box of the personality profile page. Drawing happens in
// twips, the box's own unit; what is drawn stays until it is cleared, so a
// repaint never loses it.
namespace tav::ui {

class KiteBox : public QWidget {
    Q_OBJECT
public:
    explicit KiteBox(QWidget *parent = nullptr);

    void Cls();                                  // clear all drawing
    void setDrawColor(quint32 bgr) { m_color = bgr; }
    void Line(QPointF from, QPointF to);         // twips
    const QVector<QLineF> &lines() const { return m_lines; }

    // The personality kite over a cleared box, by default in dark red about
    // the profile page's centre (2610, 2080): each corner 17.5 twips per
    // point from the centre; Personal orientation up, Working dexterity
    // left, Ethical principles right, Relationship acumen down.
    void drawKite(double up, double left, double right, double down, QPointF centre = {2610, 2080},
                  quint32 bgr = 0xC0);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QVector<QLineF> m_lines;
    QVector<quint32> m_colors;
    quint32 m_color = 0;
};

} // namespace tav::ui
