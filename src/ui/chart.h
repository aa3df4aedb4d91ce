#pragma once

#include "questionnaire/scoring.h"

#include <QPainter>
#include <QWidget>

// A small bar (or line) chart of six labelled rows with a title, standing in
// for the chart control of the design. It paints the same on screen, into an image
// and onto a printer page.
namespace tav::ui {

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget *parent = nullptr);

    // The chart's data: row labels and values, handed over whole.
    void setChartData(const ChartData &rows);
    const ChartData &chartData() const { return m_rows; }
    bool hasData() const { return m_hasData; }

    // Plain text, shown as given; one too wide for the chart is cut inside
    // the title's shortening part, or at its end where it has none.
    void setTitle(const ChartTitle &title);

    void setBarColor(const QColor &c); // the series colour, bars or line
    // A line through the six values instead of bars.
    void setLineStyle(bool line);
    void setMaximum(int max); // axis top; 0 picks one from the data
    int maximum() const { return m_max; }

    // Redraw (the control's Refresh).
    void Refresh() { update(); }

    // Paint the chart into any rectangle of any painter.
    void paintChart(QPainter &painter, const QRectF &rect) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    ChartData m_rows{};
    bool m_hasData = false;
    ChartTitle m_title;
    QColor m_bar{0x33, 0x66, 0xCC};
    int m_max = 0;
    bool m_line = false;
};

} // namespace tav::ui
