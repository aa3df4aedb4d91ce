// The drawn pictures, the bar chart, and how controls take their colours.
#include "ui/chart.h"
#include "ui/designunits.h"
#include "ui/lazypicture.h"
#include "ui/pictures.h"
#include "pixels.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <atomic>
#include <functional>
#include <future>

using namespace tav;
using namespace tav::ui;
using namespace pixels;
namespace pics = tav::ui::pictures;

Q_DECLARE_METATYPE(std::function<QPixmap()>)
Q_DECLARE_METATYPE(std::function<QPixmap(Lang)>)

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void everyPictureHasItsSize_data();
    void everyPictureHasItsSize();
    void wordedPicturesDifferByLanguage_data();
    void wordedPicturesDifferByLanguage();
    void shapesHaveTransparentCorners_data();
    void shapesHaveTransparentCorners();
    void gaugeArrowPointsDown();
    void chevronPointsLeft();
    void arrowIconsPointTheirWay();
    void desktopHeaderCentresEachHeadingOverItsColumn_data();
    void desktopHeaderCentresEachHeadingOverItsColumn();
    void kiteGridHasStrongerAxesThroughTheCentre();
    void messageBandFadesInFromTheLeft();

    void chartDrawsBarsInProportion_data();
    void chartDrawsBarsInProportion();
    void chartWithoutDataPaintsNoBar();
    void chartAutoTopHoldsTheLargestValue();
    void chartTitleBlanksPad();
    void chartValueStandsOverEachBar_data();
    void chartValueStandsOverEachBar();
    void chartBarsStopAtTheAxisTop();
    void chartPointsKeepValueAndLetterClear_data();
    void chartPointsKeepValueAndLetterClear();
    void chartLineJoinsEveryPoint();
    void chartGridlinesMarkWholeNumbers_data();
    void chartGridlinesMarkWholeNumbers();
    void paintingDrawnAheadLooksLikePaintingInPlace_data();
    void paintingDrawnAheadLooksLikePaintingInPlace();
    void laterPaintingReplacesOneDrawnAhead();
    void pictureSetWhileHiddenShowsAtEveryShowing();
    void drawingLetGoBeforeItBeginsIsSkipped();
    void coloursReadBackAsWritten();
};

namespace {

using Picture = std::function<QPixmap()>;
using Worded = std::function<QPixmap(Lang)>;

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

int countColour(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour.rgb();
    return n;
}

// Midpoint of the dark ink's left and right ends in a band of rows.
double inkMidpoint(const QImage &image, int top, int bottom)
{
    int left = image.width(), right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < 0 ? -1 : (left + right) / 2.0;
}

} // namespace

void TestPictures::everyPictureHasItsSize_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    for (Lang lang : {Lang::English, Lang::Malay}) {
        const char *tag = lang == Lang::English ? "English" : "Malay";
        auto row = [&](const char *name, Worded f, QSize size) {
            QTest::addRow("%s %s", name, tag) << Picture([f, lang] { return f(lang); }) << size;
        };
        row("windowBackground", pics::windowBackground, QSize(950, 570));
        row("startPicture", pics::startPicture, QSize(120, 121));
        row("desktopHeader", pics::desktopHeader, QSize(239, 40));
        row("introPicture", pics::introPicture, QSize(806, 360));
        row("personalityPicture", pics::personalityPicture, QSize(806, 360));
    }
    QTest::newRow("personalityButton") << Picture(pics::personalityButton) << QSize(84, 85);
    QTest::newRow("gaugeArrow") << Picture(pics::gaugeArrow) << QSize(32, 56);
    QTest::newRow("kiteGrid") << Picture(pics::kiteGrid) << QSize(350, 280);
    QTest::newRow("rankingChevron") << Picture(pics::rankingChevron) << QSize(48, 70);
    QTest::newRow("peopleLogo") << Picture(pics::peopleLogo) << QSize(144, 174);
    QTest::newRow("messageBackground") << Picture(pics::messageBackground) << QSize(450, 350);
    QTest::newRow("messageSide") << Picture(pics::messageSide) << QSize(130, 114);
    QTest::newRow("arrowIcon forward") << Picture([] { return pics::arrowIcon(true); }) << QSize(33, 32);
    QTest::newRow("arrowIcon back") << Picture([] { return pics::arrowIcon(false); }) << QSize(33, 32);
}

void TestPictures::everyPictureHasItsSize()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    const QPixmap pixmap = picture();
    QCOMPARE(pixmap.size(), size);
    QCOMPARE(pixmap.devicePixelRatio(), 1.0);
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size));
}

void TestPictures::wordedPicturesDifferByLanguage_data()
{
    QTest::addColumn<Worded>("picture");
    QTest::newRow("windowBackground") << Worded(pics::windowBackground);
    QTest::newRow("startPicture") << Worded(pics::startPicture);
    QTest::newRow("desktopHeader") << Worded(pics::desktopHeader);
    QTest::newRow("introPicture") << Worded(pics::introPicture);
    QTest::newRow("personalityPicture") << Worded(pics::personalityPicture);
}

void TestPictures::wordedPicturesDifferByLanguage()
{
    QFETCH(Worded, picture);
    const QImage english = argb(picture(Lang::English));
    const QImage malay = argb(picture(Lang::Malay));
    QCOMPARE(english.size(), malay.size());
    QVERIFY(english != malay);
    // Drawn the same way twice, a picture comes out the same.
    QCOMPARE(argb(picture(Lang::English)), english);
}

void TestPictures::shapesHaveTransparentCorners_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::newRow("gaugeArrow") << Picture(pics::gaugeArrow);
    QTest::newRow("rankingChevron") << Picture(pics::rankingChevron);
    QTest::newRow("arrowIcon forward") << Picture([] { return pics::arrowIcon(true); });
    QTest::newRow("arrowIcon back") << Picture([] { return pics::arrowIcon(false); });
    QTest::newRow("startPicture") << Picture([] { return pics::startPicture(Lang::English); });
}

void TestPictures::shapesHaveTransparentCorners()
{
    QFETCH(Picture, picture);
    const QImage image = argb(picture());
    QVERIFY(image.hasAlphaChannel());
    const int r = image.width() - 1, b = image.height() - 1;
    for (const QPoint &corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    QVERIFY(opaque > image.width() * image.height() / 6);
}

void TestPictures::gaugeArrowPointsDown()
{
    const QImage image = argb(pics::gaugeArrow());
    auto widthOfRow = [&](int y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 128;
        return n;
    };
    int lowest = -1, widest = 0, widestRow = -1;
    for (int y = 0; y < image.height(); ++y) {
        const int w = widthOfRow(y);
        if (w > 0)
            lowest = y;
        if (w > widest) {
            widest = w;
            widestRow = y;
        }
    }
    QVERIFY(lowest > image.height() * 3 / 4);
    QVERIFY(widthOfRow(lowest) <= 4);             // the tip is at the bottom
    QVERIFY(widest >= image.width() * 3 / 4);     // the head spans the picture
    QVERIFY(widestRow > image.height() / 3);       // the head is in the lower part
    QVERIFY(widthOfRow(image.height() / 6) < widest / 2); // a narrow shaft above
    // The arrow is blue.
    const QRgb c = image.pixel(image.width() / 2, image.height() / 2);
    QVERIFY(qBlue(c) > qRed(c) + 60);
}

void TestPictures::chevronPointsLeft()
{
    const QImage image = argb(pics::rankingChevron());
    int tipX = image.width();
    QList<int> tipRows;
    int topY = image.height(), topX = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                continue;
            if (x < tipX) {
                tipX = x;
                tipRows.clear();
            }
            if (x == tipX)
                tipRows.append(y);
            if (y < topY) {
                topY = y;
                topX = x;
            }
        }
    QVERIFY(!tipRows.isEmpty());
    const double tipY = (tipRows.first() + tipRows.last()) / 2.0;
    QVERIFY(qAbs(tipY - image.height() / 2.0) <= 2); // leftmost point at mid height
    QVERIFY(topX > image.width() / 2);              // the arms end on the right
    QCOMPARE(qAlpha(image.pixel(image.width() - 2, image.height() / 2)), 0); // open on the right
}

void TestPictures::arrowIconsPointTheirWay()
{
    // Beside the base of the white arrowhead, the head side is taller than
    // the shaft side.
    auto headSide = [](const QImage &image) {
        QList<int> heights;
        for (int x = 0; x < image.width(); ++x) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                const QRgb c = image.pixel(x, y);
                n += qAlpha(c) == 255 && qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230;
            }
            heights.append(n);
        }
        const int base = int(std::max_element(heights.begin(), heights.end()) - heights.begin());
        return heights.value(base + 3) - heights.value(base - 3);
    };
    QVERIFY(headSide(argb(pics::arrowIcon(true))) > 2);
    QVERIFY(headSide(argb(pics::arrowIcon(false))) < -2);
}

void TestPictures::desktopHeaderCentresEachHeadingOverItsColumn_data()
{
    QTest::addColumn<Lang>("lang");
    QTest::newRow("English") << Lang::English;
    QTest::newRow("Malay") << Lang::Malay;
}

void TestPictures::desktopHeaderCentresEachHeadingOverItsColumn()
{
    QFETCH(Lang, lang);
    const QImage image = argb(pics::desktopHeader(lang));
    // Group the columns holding dark text into headings.
    QList<QPair<int, int>> runs;
    int lastInk = -100;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < 34 && !ink; ++y)
            ink = qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) < 110;
        if (!ink)
            continue;
        if (x - lastInk > 4)
            runs.append({x, x});
        runs.last().second = x;
        lastInk = x;
    }
    QCOMPARE(runs.size(), 4);
    const int centres[4] = {30, 94, 150, 214};
    for (int c = 0; c < 4; ++c) {
        const double mid = (runs[c].first + runs[c].second) / 2.0;
        QVERIFY2(qAbs(mid - centres[c]) <= 4,
                 qPrintable(QStringLiteral("heading %1 centred at %2").arg(c).arg(mid)));
        QVERIFY(runs[c].first >= 1 && runs[c].second <= image.width() - 2);
    }
    // Neighbouring headings never touch.
    for (int c = 1; c < 4; ++c)
        QVERIFY(runs[c].first - runs[c - 1].second >= 6);
}

void TestPictures::kiteGridHasStrongerAxesThroughTheCentre()
{
    const QImage image = argb(pics::kiteGrid());
    const QRgb axis = image.pixel(174, 40);
    const QRgb line = image.pixel(qRound(174 + 2 * 17.5), 40);
    const QRgb cell = image.pixel(qRound(174 + 2.5 * 17.5), qRound(139 - 2.5 * 17.5));
    QCOMPARE(cell, qRgb(255, 255, 255));
    QCOMPARE(image.pixel(60, 139), axis); // both axes alike
    // Yellow: red and green high, blue clearly lower.
    for (QRgb c : {axis, line}) {
        QVERIFY(qRed(c) > 200 && qGreen(c) > 170);
        QVERIFY(qBlue(c) < qGreen(c) - 40);
    }
    QVERIFY(qBlue(axis) < qBlue(line)); // the axes are the stronger yellow
}

void TestPictures::messageBandFadesInFromTheLeft()
{
    const QImage image = argb(pics::messageBackground());
    const QRgb left = image.pixel(1, 20);
    const QRgb right = image.pixel(440, 20);
    QVERIFY(qGray(left) > 240);
    QVERIFY(qRed(right) > 120 && qGreen(right) < 60 && qBlue(right) < 60);
    QVERIFY(qRed(image.pixel(225, 20)) > qGreen(image.pixel(225, 20)) + 60);
    QCOMPARE(image.pixel(225, 80), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(440, 340), qRgb(255, 255, 255));
}

void TestPictures::chartDrawsBarsInProportion_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QRect>("area");
    QTest::newRow("score page") << QSize(330, 270) << QRect(0, 0, 330, 270);
    QTest::newRow("low answers") << QSize(345, 185) << QRect(0, 0, 345, 185);
    QTest::newRow("inside a page") << QSize(900, 700) << QRect(150, 120, 600, 420);
}

void TestPictures::chartDrawsBarsInProportion()
{
    QFETCH(QSize, imageSize);
    QFETCH(QRect, area);
    ChartWidget chart;
    const QColor colour(0x33, 0x66, 0xCC);
    chart.setBarColor(colour);
    chart.setMaximum(0);
    chart.setChartData(rowsOf({48, 36, 24, 40, 12, 0}));
    const QImage image = chartImage(chart, imageSize, area);

    const QList<Bar> bars = barsIn(image, colour);
    QCOMPARE(bars.size(), 5); // the zero row has no bar
    for (const Bar &bar : bars) {
        QVERIFY(area.contains(QRect(bar.left, bar.top, bar.right - bar.left + 1, bar.height())));
        QCOMPARE(bar.bottom, bars[0].bottom); // one baseline
    }
    // Bars stand in their own slots, evenly spaced left to right.
    const int pitch = bars[1].centre() - bars[0].centre();
    QVERIFY(pitch > 0);
    for (int i = 1; i < bars.size(); ++i)
        QVERIFY(qAbs(bars[i].centre() - bars[i - 1].centre() - pitch) <= 2);
    QVERIFY(bars[4].centre() + pitch < area.right()); // room left for the sixth

    QVERIFY(bars[0].height() > bars[4].height());
    const double unit = bars[0].height() / 48.0;
    const int values[5] = {48, 36, 24, 40, 12};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(bars[i].height() - values[i] * unit) <= 2,
                 qPrintable(QStringLiteral("bar %1 height %2").arg(i).arg(bars[i].height())));
    // Nothing spills outside the rectangle.
    if (area != image.rect())
        QCOMPARE(image.pixel(area.left() - 1, area.center().y()), qRgb(0x80, 0x80, 0x80));
}

void TestPictures::chartWithoutDataPaintsNoBar()
{
    ChartWidget chart;
    const QColor colour(0xCC, 0x33, 0x33);
    chart.setBarColor(colour);
    chart.setTitle({QStringLiteral("  Title  ")});
    QVERIFY(!chart.hasData());
    const QImage empty = chartImage(chart, QSize(330, 270), QRect(0, 0, 330, 270));
    QCOMPARE(countColour(empty, colour), 0);
    // Something is there: frame and axes.
    QVERIFY(countColour(empty, Qt::white) < 330 * 270);

    chart.setChartData(rowsOf({0, 0, 0, 0, 0, 1}));
    QVERIFY(chart.hasData());
    QVERIFY(countColour(chartImage(chart, QSize(330, 270), QRect(0, 0, 330, 270)), colour) > 0);
}

void TestPictures::chartAutoTopHoldsTheLargestValue()
{
    // With the top picked from the data, the tallest bar reaches it; with a
    // higher fixed top it does not.
    const QColor colour(0x33, 0x66, 0xCC);
    ChartWidget chart;
    chart.setChartData(rowsOf({10, 5, 5, 5, 5, 5}));
    const QList<Bar> autoBars = barsIn(chartImage(chart, QSize(330, 270), QRect(0, 0, 330, 270)), colour);
    chart.setMaximum(48);
    const QList<Bar> fixedBars = barsIn(chartImage(chart, QSize(330, 270), QRect(0, 0, 330, 270)), colour);
    QCOMPARE(autoBars.size(), 6);
    QCOMPARE(fixedBars.size(), 6);
    // Auto top is 12 here, so 10 fills most of the plot; against 48 it is short.
    QVERIFY(qAbs(autoBars[0].height() - fixedBars[0].height() * 48 / 12.0) <= 6);
}

void TestPictures::chartTitleBlanksPad()
{
    auto titleInk = [](const QString &title) {
        ChartWidget chart;
        chart.setTitle({title});
        const QImage image = chartImage(chart, QSize(330, 270), QRect(0, 0, 330, 270));
        return inkMidpoint(image, 4, 24);
    };
    const double plain = titleInk(QStringLiteral("Assessment"));
    QVERIFY(qAbs(plain - 165) <= 2);
    QVERIFY(qAbs(titleInk(QStringLiteral("   Assessment   ")) - plain) <= 1);
    QVERIFY(titleInk(QStringLiteral("Assessment      ")) < plain - 5);
    QVERIFY(titleInk(QStringLiteral("      Assessment")) > plain + 5);
}

// Six rows drawn to a fixed top, as red bars or a blue line with dots.
void fill(ChartWidget &chart, bool line, int top, const std::array<int, 6> &values)
{
    chart.setBarColor(line ? QColor(0, 0x80, 0xC0) : QColor(0xFF, 0, 0));
    chart.setLineStyle(line);
    chart.setMaximum(top);
    chart.setChartData(rowsOf(values));
}

// The sizes the charts are drawn at: the report pages, the score page and
// the low-items chart of the ranking panel.
void addChartSizes()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("report page") << QSize(289, 129);
    QTest::newRow("ranking panel") << QSize(345, 143);
    QTest::newRow("score page") << QSize(321, 269);
}

void TestPictures::chartValueStandsOverEachBar_data() { addChartSizes(); }

void TestPictures::chartValueStandsOverEachBar()
{
    QFETCH(QSize, size);
    ChartWidget chart;
    fill(chart, false, 48, {48, 36, 24, 40, 12, 0});
    const QImage image = chartImage(chart, size);
    const QRect plot = plotIn(image);

    // Each value's lowest ink stands just over its bar (the zero row: over
    // the axis), never inside it and never far above it.
    QList<int> tops;
    for (const Bar &bar : barsIn(image, Qt::red))
        tops << bar.top;
    QCOMPARE(tops.size(), 5);
    tops << plot.bottom();
    for (int i = 0; i < 6; ++i) {
        const int centre = slotCentre(plot, i);
        const QRect over(centre - plot.width() / 24, 0, plot.width() / 12, tops[i] - 1);
        int lowest = -1;
        for (int y = over.top(); y <= over.bottom(); ++y)
            if (inkIn(image, QRect(over.left(), y, over.width(), 1)) > 0)
                lowest = y;
        QVERIFY2(lowest >= 0 && tops[i] - lowest <= 5,
                 qPrintable(QStringLiteral("row %1: ink ends at %2, bar top %3").arg(i).arg(lowest).arg(tops[i])));
    }
}

void TestPictures::chartBarsStopAtTheAxisTop()
{
    ChartWidget chart;
    fill(chart, false, 48, {60, 48, -5, 24, 100, 12});
    const QImage image = chartImage(chart, QSize(289, 129));
    const QList<Bar> bars = barsIn(image, Qt::red);
    QCOMPARE(bars.size(), 5); // nothing for the negative row
    const QRect plot = plotIn(image);
    for (const Bar &bar : bars) {
        QCOMPARE(bar.bottom, bars[1].bottom);
        QVERIFY(bar.top >= plot.top() - 1);
    }
    // Above the top a bar is as tall as the axis, no taller.
    QCOMPARE(bars[0].top, bars[1].top);
    QCOMPARE(bars[3].top, bars[1].top);
    QVERIFY(qAbs(bars[2].height() * 2 - bars[1].height()) <= 3);
}

void TestPictures::chartPointsKeepValueAndLetterClear_data() { addChartSizes(); }

void TestPictures::chartPointsKeepValueAndLetterClear()
{
    QFETCH(QSize, size);
    ChartWidget chart;
    // Gentle slopes, so that near its point the line stays within the dot.
    fill(chart, true, 12, {0, 1, 0, 2, 1, 0});
    const QImage image = chartImage(chart, size);
    const QRect plot = plotIn(image);
    const int axis = axisRowIn(image, plot);
    QVERIFY(axis > 0);

    // A point is a dot on its value (a zero on the axis line); its value
    // stands wholly over the dot and its letter wholly under it.
    for (int i = 0; i < 6; ++i) {
        const int centre = slotCentre(plot, i);
        int dotTop = -1, dotBottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (count(image, QRect(centre - 1, y, 3, 1), isHue) > 0) {
                dotTop = dotTop < 0 ? y : dotTop;
                dotBottom = y;
            }
        QVERIFY2(dotTop >= 0, qPrintable(QStringLiteral("no point in row %1").arg(i)));
        const int half = plot.width() / 24;
        int valueBottom = -1, letterTop = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (y == axis || inkIn(image, QRect(centre - half, y, 2 * half + 1, 1)) == 0)
                continue;
            if (y < axis)
                valueBottom = y;
            else if (letterTop < 0)
                letterTop = y;
        }
        const QString where = QStringLiteral("row %1: dot %2-%3, value ends %4, letter starts %5")
                                  .arg(i).arg(dotTop).arg(dotBottom).arg(valueBottom).arg(letterTop);
        // At least one clear row between them.
        QVERIFY2(valueBottom >= 0 && dotTop - valueBottom >= 2, qPrintable(where));
        QVERIFY2(letterTop - dotBottom >= 2, qPrintable(where));
    }
}

void TestPictures::chartLineJoinsEveryPoint()
{
    ChartWidget chart;
    fill(chart, true, 12, {0, 12, 0, 12, 0, 12});
    const QImage image = chartImage(chart, QSize(289, 129));
    const QRect plot = plotIn(image);
    // Every column from the first point to the last holds the line.
    for (int x = slotCentre(plot, 0); x <= slotCentre(plot, 5); ++x)
        QVERIFY2(count(image, QRect(x, 0, 1, image.height()), isHue) > 0,
                 qPrintable(QStringLiteral("gap at column %1").arg(x)));
}

void TestPictures::chartGridlinesMarkWholeNumbers_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("lines");
    QTest::newRow("48: every 12") << 48 << 4;
    QTest::newRow("12: every 3") << 12 << 4;
    QTest::newRow("36: every 9") << 36 << 4;
    QTest::newRow("10: every 2") << 10 << 5;
    QTest::newRow("18: every 3") << 18 << 6;
    QTest::newRow("9: every 3") << 9 << 3;
    QTest::newRow("14: every 7") << 14 << 2;
    QTest::newRow("7: the top alone") << 7 << 1;
}

void TestPictures::chartGridlinesMarkWholeNumbers()
{
    QFETCH(int, top);
    QFETCH(int, lines);
    ChartWidget chart;
    chart.setMaximum(top);
    const QImage image = chartImage(chart, QSize(321, 269));
    const QRect plot = plotIn(image);
    const QRgb gridline = qRgb(0xD9, 0xE0, 0xE8);
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(plot.center().x(), y) == gridline)
            rows << y;
    QCOMPARE(rows.size(), lines);
    // Evenly spaced from the axis, the last at the top of the plot.
    const double step = double(plot.bottom() + 1 - plot.top()) / lines;
    for (int k = 0; k < lines; ++k)
        QVERIFY2(qAbs(rows[k] - (plot.top() + step * k)) <= 1.5,
                 qPrintable(QStringLiteral("line %1 at %2").arg(k).arg(rows[k])));
}

// The first page's pictures are drawn on a worker thread while the window
// is built: what reaches the screen must be what painting in place gives.
void TestPictures::paintingDrawnAheadLooksLikePaintingInPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<bool>("background"); // or the introduction picture
    for (Lang lang : {Lang::English, Lang::Malay}) {
        const char *name = lang == Lang::English ? "English" : "Malay";
        QTest::addRow("background, %s", name) << QSize(950, 570) << lang << true;
        QTest::addRow("introduction, %s", name) << QSize(806, 360) << lang << false;
    }
}

void TestPictures::paintingDrawnAheadLooksLikePaintingInPlace()
{
    QFETCH(QSize, size);
    QFETCH(Lang, lang);
    QFETCH(bool, background);
    const auto paint = [lang, background](QPainter &p) {
        background ? pics::paintWindowBackground(p, lang) : pics::paintIntroPicture(p, lang);
    };
    QLabel inPlace, ahead;
    inPlace.resize(size);
    ahead.resize(size);
    setPainting(&inPlace, paint);
    setPaintingAhead(&ahead, paint);
    const QImage expected = inPlace.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(ahead.grab().toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

void TestPictures::laterPaintingReplacesOneDrawnAhead()
{
    QLabel label;
    label.resize(40, 30);
    setPaintingAhead(&label, [](QPainter &p) { p.fillRect(0, 0, 40, 30, Qt::red); });
    setPainting(&label, [](QPainter &p) { p.fillRect(0, 0, 40, 30, Qt::blue); });
    const QImage shown = label.grab().toImage();
    QCOMPARE(shown.pixelColor(20, 15), QColor(Qt::blue));

    // Drawn ahead again: the newest drawing is the one shown.
    setPaintingAhead(&label, [](QPainter &p) { p.fillRect(0, 0, 40, 30, Qt::green); });
    QCOMPARE(label.grab().toImage().pixelColor(20, 15), QColor(Qt::green));
}

// A picture set while its label is hidden is the one shown when it shows,
// at the first showing and every later one, however many were set in
// between. No event is processed here: a helper let go with deleteLater()
// would still be there.
void TestPictures::pictureSetWhileHiddenShowsAtEveryShowing()
{
    QWidget page;
    page.resize(60, 40);
    auto *label = new QLabel(&page);
    label->resize(40, 30);
    const auto filled = [](Qt::GlobalColor colour) {
        return [colour] {
            QPixmap picture(40, 30);
            picture.fill(colour);
            return picture;
        };
    };
    for (const auto &[set, shown] : {std::pair{QList{Qt::red}, Qt::red}, std::pair{QList{Qt::green, Qt::blue}, Qt::blue},
                                     std::pair{QList{Qt::yellow}, Qt::yellow}}) {
        for (Qt::GlobalColor colour : set)
            setPictureWhenShown(label, filled(colour));
        page.show();
        QCOMPARE(label->grab().toImage().pixelColor(20, 15), QColor(shown));
        page.hide();
    }
    // Set while shown: at once, and a showing after it keeps it.
    page.show();
    setPictureWhenShown(label, filled(Qt::cyan));
    page.hide();
    page.show();
    QCOMPARE(label->grab().toImage().pixelColor(20, 15), QColor(Qt::cyan));
}

void TestPictures::drawingLetGoBeforeItBeginsIsSkipped()
{
    // The worker draws one picture at a time: hold it on a first drawing
    // while a second is queued and let go.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const DrawnAhead first = drawAhead([released] {
        released.wait();
        return QImage(1, 1, QImage::Format_ARGB32);
    });
    std::atomic<int> drawn = 0;
    drawAhead([&drawn] {
        ++drawn;
        return QImage();
    });
    release.set_value();
    const DrawnAhead third = drawAhead([&drawn] {
        ++drawn;
        return QImage(2, 2, QImage::Format_ARGB32);
    });
    QCOMPARE(third.image().size(), QSize(2, 2)); // the queue has run through
    QCOMPARE(first.image().size(), QSize(1, 1));
    QCOMPARE(drawn.load(), 1);
}

void TestPictures::coloursReadBackAsWritten()
{
    QWidget parent;
    auto *label = new QLabel(&parent);
    setBackColor(&parent, 0x0000FF);
    setForeColor(label, 0x00FF00);
    QCOMPARE(foreColor(label), 0x00FF00u);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0xFF, 0));
    QCOMPARE(backColor(label), 0x0000FFu); // inherited

    // A system colour gives its code back, and shows the system's colour.
    setBackColor(label, kButtonFace);
    QCOMPARE(backColor(label), kButtonFace);
    QCOMPARE(label->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    QVERIFY(label->autoFillBackground());
    // A plain colour after it is read from the palette again.
    setBackColor(label, 0x808080);
    QCOMPARE(backColor(label), 0x808080u);
    QCOMPARE(label->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));

    // The label keeps its own colour when its parent's changes.
    setBackColor(&parent, 0x00FFFF);
    QCOMPARE(backColor(label), 0x808080u);
    // Its own colour written again equal to the parent's stays its own.
    setBackColor(label, 0x00FFFF);
    setBackColor(&parent, 0x000000);
    QCOMPARE(backColor(label), 0x00FFFFu);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
