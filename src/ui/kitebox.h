#pragma once

#include <QLineF>
#include <QPixmap>
#include <QVector>
#include <QWidget>

#include <array>

// The kite picture box of the personality profile page. Drawing happens in
// twips, the box's own unit; what is drawn stays until it is cleared, so a
// repaint never loses it.
namespace tav::ui {

// The personality kite's four sides about `centre`, each corner 17.5 twips
// per point from it: Personal orientation up, Working dexterity left,
// Ethical principles right, Relationship acumen down. In drawing order:
// left to top, left to bottom, bottom to right, right to top.
std::array<QLineF, 4> kiteSides(double up, double left, double right, double down, QPointF centre);

class KiteBox : public QWidget {
    Q_OBJECT
public:
    explicit KiteBox(QWidget *parent = nullptr);

    void Cls();                                  // clear all drawing
    void setDrawColor(quint32 bgr) { m_color = bgr; }
    void Line(QPointF from, QPointF to);         // twips
    const QVector<QLineF> &lines() const { return m_lines; }
    const QVector<quint32> &lineColors() const { return m_colors; }

    // The personality kite over a cleared box, in dark red about the
    // profile page's centre (2610, 2080).
    void drawKite(double up, double left, double right, double down);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QVector<QLineF> m_lines;
    QVector<quint32> m_colors;
    quint32 m_color = 0;
};

// A line control: a straight line between two points of its parent box, in
// the box's twips, with its own colour and width in pixels. It lies over
// the box's own drawing and takes no clicks.
class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget *parent = nullptr);

    void setLine(const QLineF &twips, quint32 bgr, int widthPixels);
    QLineF line() const { return m_line; }
    quint32 borderColor() const { return m_color; }
    int borderWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLineF m_line;
    quint32 m_color = 0;
    int m_width = 1;
};

} // namespace tav::ui
