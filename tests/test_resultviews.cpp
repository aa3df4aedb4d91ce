// The kite, the 3Ranking grid and the consistency window of the main
// window, and the routes to the description windows.
#include "fakeprinter.h"
#include "mainwindowfixture.h"

#include "mainwindow/consistencywindow.h"
#include "pixels.h"
#include "reportwindows.h"
#include "runtool.h"
#include "ui/chart.h"
#include "ui/kitebox.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

using namespace tav;
using namespace tav::ui;

using Totals = std::array<double, 4>;
Q_DECLARE_METATYPE(Totals)

class TestResultViews : public QObject {
    Q_OBJECT
    MainWindowFixture f;
    KiteBox *kite() { return child<KiteBox>(&f.w(), "PctDraw"); }
    void choose(const QString &language)
    {
        child<QComboBox>(&f.w(), "Combo1")->setCurrentText(language);
        f.w().Combo1_Click();
    }
    static void languageRows()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Malay") << "Bahasa Melayu";
    }

private slots:
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void kiteCorners_data();
    void kiteCorners();
    void kiteSurvivesUntilCleared();
    void gridClickSelectsCode_data();
    void gridClickSelectsCode();
    void nextScoringRestoresTheUsersCode();
    void consistencyPercentages_data();
    void consistencyPercentages();
    void headingClicksOpenTheirDomain();
    void quadrantNamesStandWithTheirTotals_data();
    void quadrantNamesStandWithTheirTotals();
    void lowItemsChartPlace();
    void escapeLeavesTheRankingWindowOpen();
    void personalityHintReadsOnItsPicture_data();
    void personalityHintReadsOnItsPicture();
    void consistencyNamesInSansSerif_data();
    void consistencyNamesInSansSerif();
    void scoreChartTitleFitsItsFrame_data();
    void scoreChartTitleFitsItsFrame();
    void scoreChartTitleStandsCentred_data();
    void scoreChartTitleStandsCentred();
    void scoreChartBarWidths();

private:
    enum Route { Scored, Switched, Printed };
    QImage scoreChartPicture(const QString &userName, const QString &language, Route route = Switched);
};

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double luminance(const QColor &c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The score chart's title as the scoring writes it on the fixture's date:
// its whole line, and its words without the blanks at its ends.
QString titleLine(const QString &name, bool english)
{
    const QString date = QStringLiteral("December 14, 2026");
    return english ? QStringLiteral("   ") + name + QStringLiteral("'s Assessment on ") + date + QStringLiteral("   ")
                   : QStringLiteral(" Penilaian ") + name + QStringLiteral(" untuk ") + date + QStringLiteral("   ");
}
QString titleWords(const QString &name, bool english) { return titleLine(name, english).trimmed(); }

// Ink per column of a part of a picture.
QList<int> inkColumns(const QImage &picture, const QRect &area)
{
    QList<int> columns;
    for (int x = area.left(); x <= area.right(); ++x)
        columns << pixels::count(picture, QRect(x, area.top(), 1, area.height()), pixels::isTextInk);
    return columns;
}

// Where `text` in the chart title's bold sans reads at the right (or left)
// end of a line of title ink, and at which pixel size: its ink per column
// matches there, at some offset within a pixel, as a centred title may
// stand. No size when it reads there at none.
struct TextAtEnd {
    int size = 0;
    QRect ink;
};
TextAtEnd textAtEnd(const QImage &picture, const QRect &line, const QString &text, bool right)
{
    for (int size = 6; size <= 40; ++size) {
        const QFont font = pixelSansFont(size, true);
        const QFontMetricsF fm(font);
        for (int eighths = 0; eighths < 8; ++eighths) {
            QImage alone(int(fm.horizontalAdvance(text)) + 8, int(fm.height()) + 4, QImage::Format_RGB32);
            alone.fill(Qt::white);
            QPainter p(&alone);
            p.setFont(font);
            p.setPen(QColor(0x1F, 0x2A, 0x38));
            p.drawText(QPointF(2 + eighths / 8.0, 2 + fm.ascent()), text);
            p.end();
            const QRect ink = pixels::inkBox(alone, alone.rect());
            // Not of this size at any offset; or a pixel too wide, which at
            // another offset within a pixel it may not be.
            if (qAbs(ink.height() - line.height()) > size / 2 || ink.width() > line.width() + 1)
                break;
            if (ink.width() > line.width())
                continue;
            const QList<int> expected = inkColumns(alone, ink);
            const QRect there(right ? line.right() - ink.width() + 1 : line.left(), line.top(), ink.width(),
                              line.height());
            const QList<int> drawn = inkColumns(picture, there);
            int differ = 0, total = 0;
            for (int i = 0; i < ink.width(); ++i) {
                differ += qAbs(expected[i] - drawn[i]);
                total += expected[i] + drawn[i];
            }
            if (differ * 10 < total)
                return {size, there};
        }
    }
    return {};
}

// A widget as the printer puts it on paper, read back at twice its size:
// the part of the page it covers.
QImage printedPicture(QWidget &widget)
{
    QTemporaryDir folder;
    FakePrinter printer;
    printer.outputFile = folder.filePath(QStringLiteral("page.pdf"));
    if (!printWidgetPage(widget, QPageLayout::Landscape, QStringLiteral("chart")))
        return QImage();
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("192"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), printer.outputFile,
                                         folder.filePath(QStringLiteral("page"))});
    const QImage page = QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    QRect covered; // the paper is white, the chart's frame is not
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(0xFF, 0xFF, 0xFF))
                covered |= QRect(x, y, 1, 1);
    return page.copy(covered);
}

} // namespace

void TestResultViews::kiteCorners_data()
{
    QTest::addColumn<Totals>("totals");
    QTest::addColumn<QPointF>("top");
    QTest::addColumn<QPointF>("left");
    QTest::addColumn<QPointF>("right");
    QTest::addColumn<QPointF>("bottom");
    QTest::newRow("all 24") << Totals{24, 24, 24, 24} << QPointF(2610, 1660) << QPointF(2190, 2080)
                            << QPointF(3030, 2080) << QPointF(2610, 2500);
    QTest::newRow("all 96") << Totals{96, 96, 96, 96} << QPointF(2610, 400) << QPointF(930, 2080)
                            << QPointF(4290, 2080) << QPointF(2610, 3760);
    QTest::newRow("mixed, half point") << Totals{75, 24, 96, 60} << QPointF(2610, 767.5) << QPointF(2190, 2080)
                                       << QPointF(4290, 2080) << QPointF(2610, 3130);
    QTest::newRow("never set") << Totals{0, 0, 0, 0} << QPointF(2610, 2080) << QPointF(2610, 2080)
                               << QPointF(2610, 2080) << QPointF(2610, 2080);
}

void TestResultViews::kiteCorners()
{
    QFETCH(Totals, totals);
    QFETCH(QPointF, top);
    QFETCH(QPointF, left);
    QFETCH(QPointF, right);
    QFETCH(QPointF, bottom);
    f.w().KiteInput = totals;
    f.w().display_Kite();
    const QVector<QLineF> lines = kite()->lines();
    // Left to top, left to bottom, bottom to right, right to top.
    const QVector<QLineF> expected{QLineF(left, top), QLineF(left, bottom), QLineF(bottom, right),
                                   QLineF(right, top)};
    QCOMPARE(lines, expected);
}

void TestResultViews::kiteSurvivesUntilCleared()
{
    f.completeQuestionnaire(4);
    QVERIFY(kite()->lines().isEmpty()); // the sixth desktop leaves the kite box empty
    f.click("ButtonEx16");
    f.click("ButtonEx12");
    f.click("Command1");
    QCOMPARE(kite()->lines().size(), 4);
    QCOMPARE(kite()->lines().first().p2(), QPointF(2610, 400));
    kite()->repaint();
    QCOMPARE(kite()->lines().size(), 4);
    f.w().Image4_Click();
    QVERIFY(kite()->lines().isEmpty());
}

void TestResultViews::gridClickSelectsCode_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("code");
    QTest::newRow("element 0") << 0 << 0;
    QTest::newRow("element 1, the instruction") << 1 << 0;
    QTest::newRow("element 2") << 2 << 1;
    QTest::newRow("element 69") << 69 << 68;
    QTest::newRow("element 120") << 120 << 119;
}

void TestResultViews::gridClickSelectsCode()
{
    QFETCH(int, element);
    QFETCH(int, code);
    f.w().Label61_Click(element == 0 ? 5 : 0); // an earlier highlight
    int shownIndex = -1;
    f.dialogs->scripts.append([&](QDialog &) { shownIndex = session().RankingIndex; });
    QTest::mouseClick(f.label("Label61", element), Qt::LeftButton);
    QCOMPARE(f.dialogs->shown.last(), QStringLiteral("Form6"));
    QCOMPARE(shownIndex, code);
    QCOMPARE(session().RankingIndex, code);
    for (int j = 0; j <= 120; ++j)
        QCOMPARE(backColor(f.label("Label61", j)), j == element ? 0x8080FFu : 0u);
    // The instruction label keeps its transparent look.
    QVERIFY(!f.label("Label61", 1)->autoFillBackground());
}

void TestResultViews::nextScoringRestoresTheUsersCode()
{
    f.answerAll(3);
    f.w().Call_Scores();
    f.w().Label61_Click(120);
    QCOMPARE(session().RankingIndex, 119);
    f.w().Call_Scores();
    QCOMPARE(session().RankingIndex, 0);
    for (int j = 0; j <= 120; ++j)
        QCOMPARE(backColor(f.label("Label61", j)), 0u);
    QVERIFY(child<QFrame>(&f.w(), "Shape3", 0)->isVisibleTo(f.w().rankingPanel()));
}

void TestResultViews::consistencyPercentages_data()
{
    QTest::addColumn<int>("alike");   // pairs answered alike
    QTest::addColumn<int>("apart3");  // pairs three apart
    QTest::addColumn<QStringList>("shown"); // high, moderate, low
    QTest::newRow("nothing answered") << 0 << 0 << QStringList{"100", "0", "0"};
    QTest::newRow("12, 12, 12") << 12 << 12 << QStringList{"33", "33", "33"};
    QTest::newRow("5, 0, 31") << 5 << 31 << QStringList{"14", "0", "86"};
    QTest::newRow("36, 0, 0") << 36 << 0 << QStringList{"100", "0", "0"};
}

void TestResultViews::consistencyPercentages()
{
    QFETCH(int, alike);
    QFETCH(int, apart3);
    QFETCH(QStringList, shown);
    if (alike + apart3 > 0) {
        for (int i = 0; i < 36; ++i) {
            const bool same = i < alike;
            const bool far = !same && i < alike + apart3;
            f.answer(i + 1, 1);
            f.answer(i + 37, same ? 1 : far ? 4 : 2);
        }
    }
    f.w().Call_Scores();
    for (int round = 0; round < 2; ++round) { // twice gives the same figures
        QStringList got;
        QString firstCell;
        quint32 firstColour = 0;
        f.dialogs->scripts.append([&](QDialog &d) {
            for (const char *name : {"Label3", "Label2", "Label1"})
                got << child<QLabel>(&d, QString::fromLatin1(name))->text();
            firstCell = static_cast<ConsistencyWindow &>(d).cell(0)->text();
            firstColour = backColor(static_cast<ConsistencyWindow &>(d).cell(0));
        });
        f.w().ConCMD_Click();
        QCOMPARE(f.dialogs->shown.last(), QStringLiteral("Form8"));
        QCOMPARE(got, shown);
        // The cells carry the pairs' codes and colours.
        QCOMPARE(firstCell, alike > 0 ? QStringLiteral("4G") : QStringLiteral("G"));
        QCOMPARE(firstColour, 0x80FF80u);
    }
    // Closing the window discards it; the next scoring fills a fresh one.
    QCOMPARE(ConsistencyWindow::form().cell(0)->text(), QString());
}

void TestResultViews::headingClicksOpenTheirDomain()
{
    QString shownTitle;
    f.dialogs->scripts.append([&](QDialog &d) { shownTitle = child<QLabel>(&d, "Label1")->text(); });
    QTest::mouseClick(f.label("Label82"), Qt::LeftButton);
    QCOMPARE(f.dialogs->shown.last(), QStringLiteral("Form4"));
    QCOMPARE(shownTitle, QStringLiteral("ETHICAL MEANING"));
}


void TestResultViews::quadrantNamesStandWithTheirTotals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names"); // under totals 1 to 4
    QTest::newRow("English") << "English"
                             << QStringList{"VISIONARY  LEADERSHIP", "DOER  ACTIVIST", "PRINCIPLED  IDEALIST",
                                            "REALSTIC  COLLEGIAL"};
    QTest::newRow("Malay") << "Bahasa Melayu"
                           << QStringList{"VISI KEPEMIMPINAN       ", "AKTIVIS TEKUN BEKERJA       ",
                                          "IDEALIS BERPRINSIP       ", "REALISTIK SERAKAN       "};
}

// Each total's quadrant name is the one at the end of its kite axis: top,
// left, right, bottom.
void TestResultViews::quadrantNamesStandWithTheirTotals()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    choose(language);
    const int axisEnd[4] = {0, 4, 5, 2};
    for (int row = 0; row < 4; ++row) {
        // The name under the domain name, beside the total.
        const QRect total = f.label("Label69", row)->geometry();
        QLabel *under = nullptr;
        for (int q = 0; q < 4; ++q) {
            QLabel *name = f.label("Label63", q);
            if (name->y() > total.top() && name->y() < total.bottom())
                under = name;
        }
        QVERIFY2(under, qPrintable(QString::number(row)));
        QCOMPARE(under->text(), names[row]);
        QCOMPARE(f.caption("Label70", axisEnd[row]), names[row]);
    }
}

void TestResultViews::lowItemsChartPlace()
{
    QWidget *chart = child<QWidget>(f.w().rankingPanel(), "MSChart2");
    QCOMPARE(chart->geometry(), twRect(7680, 2280, 5175, 2775));
    // Its plot stays in the part that its title and the comment frame leave.
    QWidget *title = f.label("Label57");
    QWidget *comment = child<QWidget>(f.w().rankingPanel(), "Frame9");
    const QRect plot = chart->contentsRect().translated(chart->pos());
    QCOMPARE(plot.top(), title->geometry().bottom() + 1);
    QCOMPARE(plot.bottom(), comment->geometry().top() - 1);
    const QObjectList stack = f.w().rankingPanel()->children();
    QVERIFY(stack.indexOf(title) > stack.indexOf(chart));
    QVERIFY(stack.indexOf(comment) > stack.indexOf(chart));
}

void TestResultViews::escapeLeavesTheRankingWindowOpen()
{
    bool openAfterEscape = false;
    bool closeIsPlain = false;
    f.dialogs->scripts.append([&](QDialog &d) {
        auto *close = child<QPushButton>(&d, "Command1");
        closeIsPlain = !close->isDefault() && !close->autoDefault();
        QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        openAfterEscape = d.isVisible() && d.result() == 0;
        close->click();
    });
    f.w().Label61_Click(2);
    QCOMPARE(f.dialogs->shown, QList<QString>{QStringLiteral("Form6")});
    QVERIFY(openAfterEscape);
    QVERIFY(closeIsPlain);
}

void TestResultViews::personalityHintReadsOnItsPicture_data() { languageRows(); }

void TestResultViews::personalityHintReadsOnItsPicture()
{
    QFETCH(QString, language);
    choose(language);
    QLabel *hint = f.label("Label3");
    QLabel *picture = f.label("Per_intro");
    QCOMPARE(hint->parentWidget(), picture->parentWidget());
    // The mean colour of the picture under the hint.
    const QImage image = picture->grab().toImage();
    const QRect under = hint->geometry().translated(-picture->pos()).intersected(image.rect());
    QVERIFY(!under.isEmpty());
    double r = 0, g = 0, b = 0;
    for (int y = under.top(); y <= under.bottom(); ++y)
        for (int x = under.left(); x <= under.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    const double n = double(under.width()) * under.height();
    const QColor background(qRound(r / n), qRound(g / n), qRound(b / n));
    const QColor text = hint->palette().color(QPalette::WindowText);
    QVERIFY2(contrast(text, background) >= 4.5,
             qPrintable(QString("%1 on %2").arg(text.name(), background.name())));
}

void TestResultViews::consistencyNamesInSansSerif_data() { languageRows(); }

// MS Sans Serif 9.75 point, a little smaller only where a name would run
// under its cell.
void TestResultViews::consistencyNamesInSansSerif()
{
    QFETCH(QString, language);
    choose(language);
    ConsistencyWindow &form8 = ConsistencyWindow::form();
    int full = 0;
    for (int pair = 0; pair < 36; ++pair) {
        QLabel *name = child<QLabel>(&form8, "Label51", 36 + displayPlaceOfPair(pair));
        const QFont font = name->font();
        QCOMPARE(font.families().value(0), QStringLiteral("MS Sans Serif"));
        QVERIFY(!font.bold());
        QVERIFY(font.pointSizeF() >= 8.25 && font.pointSizeF() <= 9.75);
        full += font.pointSizeF() == 9.75;
        QVERIFY2(name->fontMetrics().horizontalAdvance(name->text()) <= name->width(), qPrintable(name->text()));
        QVERIFY(name->geometry().right() < form8.cell(pair)->x());
    }
    QVERIFY(full >= 30);
}

// The score page's chart as it shows the user's scoring, on screen or
// printed: scored in `language`, with the title the scoring writes, or
// scored in the other language and switched to `language` on the score
// page, with the title the switch writes.
QImage TestResultViews::scoreChartPicture(const QString &userName, const QString &language, Route route)
{
    session().user.UserName = userName;
    for (int n = 1; n <= 72; ++n)
        f.answer(n, 1 + n % 3);
    const QString other =
        language == QLatin1String("English") ? QStringLiteral("Bahasa Melayu") : QStringLiteral("English");
    choose(route == Switched ? other : language);
    f.w().Call_Scores();
    f.w().XpBs1_Click(MainWindow::Score);
    if (route == Switched)
        choose(language);
    ChartWidget *chart = child<ChartWidget>(&f.w(), "MSChart1");
    if (route == Printed)
        return printedPicture(*chart);
    return chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestResultViews::scoreChartTitleFitsItsFrame_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shortened");
    const std::pair<Route, const char *> routes[] = {
        {Switched, "language switched"}, {Scored, "scored"}, {Printed, "printed"}};
    for (const char *language : {"English", "Bahasa Melayu"}) {
        QTest::addRow("%s, a long name: smaller", language)
            << int(Switched) << language << "Aminah binti Abdullah" << false;
        for (const auto &[route, how] : routes) {
            QTest::addRow("%s, 60 characters, %s: name shortened", language, how)
                << int(route) << language << sixtyCharacterName() << true;
            QTest::addRow("%s, 200 characters, %s: name shortened", language, how)
                << int(route) << language << nameOfLength(200) << true;
        }
        // At the edge, on screen: the longest start of the sixty-character
        // name whose title still fits whole at the smallest size (found by
        // trying each length: 31 letters in English, 33 in Malay, whose
        // own words are narrower), and one letter more.
        const int fits = qstrcmp(language, "English") == 0 ? 31 : 33;
        for (const auto &[route, how] : {routes[0], routes[1]}) {
            QTest::addRow("%s, %d characters, %s: just fits", language, fits, how)
                << int(route) << language << sixtyCharacterName().left(fits) << false;
            QTest::addRow("%s, %d characters, %s: one letter too long, name shortened", language, fits + 1, how)
                << int(route) << language << sixtyCharacterName().left(fits + 1) << true;
        }
    }
}

// The title carries the user's name: a long one is set smaller to fit; one
// still too long is shortened inside the name, with "…", so the title's own
// words and the date show whole; none runs off the chart's frame. At the
// edge, the longest name that fits shows whole, and one letter more is
// shortened so.
void TestResultViews::scoreChartTitleFitsItsFrame()
{
    QFETCH(int, route);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(bool, shortened);
    const bool english = language == QLatin1String("English");
    // A text that reads whole: from one end of the ink to the other.
    auto readsWhole = [](const QImage &picture, const QRect &ink, const QString &text) {
        const int size = textAtEnd(picture, ink, text, true).size;
        return size > 0 && textAtEnd(picture, ink, text, false).size == size;
    };
    const bool printed = route == Printed;
    const QImage usualPicture = scoreChartPicture(QStringLiteral("Aminah"), language, Route(route));
    const QRect usual = pixels::titleInk(usualPicture);
    const QString usualText = titleWords(QStringLiteral("Aminah"), english);
    const QImage picture = scoreChartPicture(name, language, Route(route));
    const QRect title = pixels::titleInk(picture);
    QVERIFY(!usual.isEmpty() && !title.isEmpty());
    QVERIFY(!pixels::endsInEllipsis(usualPicture, usual));
    QVERIFY(!pixels::endsInEllipsis(picture, title));
    // Paper sets letters a little apart from the screen: whole lines are
    // read on screen only.
    QVERIFY2(printed || readsWhole(usualPicture, usual, usualText), "a short name's title is not drawn as it reads");
    // Inside the frame, clear of its edge, on one line.
    const int edge = printed ? 8 : 4;
    QVERIFY2(title.left() >= edge && title.right() < picture.width() - edge,
             qPrintable(QStringLiteral("title ink from %1 to %2").arg(title.left()).arg(title.right())));
    QVERIFY(title.height() <= usual.height());
    if (!shortened) {
        QVERIFY(readsWhole(picture, title, titleWords(name, english)));
        // Whole, at a size below the usual one: its ink is narrower than
        // the usual title's in proportion to the texts' widths.
        const QFontMetricsF proportion(pixelSansFont(13, true));
        const double textRatio =
            proportion.horizontalAdvance(titleWords(name, english)) / proportion.horizontalAdvance(usualText);
        const double scale = title.width() / (usual.width() * textRatio);
        QVERIFY2(scale < 0.95, qPrintable(QString::number(scale)));
        return;
    }
    // The title's own words and the date at the end, the name's start at
    // the beginning, at one size, and the name cut by "…" where the words
    // resume.
    const QString date = QStringLiteral("December 14, 2026");
    const QString ending = english ? QStringLiteral("'s Assessment on ") + date : QStringLiteral("untuk ") + date;
    const QString opening =
        (english ? QString() : QStringLiteral("Penilaian ")) + name.section(QLatin1Char(' '), 0, 1);
    const TextAtEnd end = textAtEnd(picture, title, ending, true);
    QVERIFY2(end.size > 0, "the title does not end in its own words and the date");
    QCOMPARE(textAtEnd(picture, title, opening, false).size, end.size);
    QVERIFY(pixels::endsInEllipsis(picture, QRect(title.topLeft(), QPoint(end.ink.left() - 1, title.bottom()))));
}

void TestResultViews::scoreChartTitleStandsCentred_data() { languageRows(); }

// The title stands centred over the chart on its whole line, blanks
// included, as a centred label sets it: the Malay title, one blank before
// its words and three after, stands a little left of the middle.
void TestResultViews::scoreChartTitleStandsCentred()
{
    QFETCH(QString, language);
    const bool english = language == QLatin1String("English");
    const QImage picture = scoreChartPicture(QStringLiteral("Aminah"), language, Scored);
    const QRect title = pixels::titleInk(picture);
    const QString line = titleLine(QStringLiteral("Aminah"), english);
    const int size = textAtEnd(picture, title, line.trimmed(), false).size;
    QVERIFY2(size > 0, "the title does not read as its words");
    // Where the words' ink starts on the whole line, at the size drawn.
    const QFont font = pixelSansFont(size, true);
    const QFontMetricsF fm(font);
    const QSize room(int(fm.horizontalAdvance(line)) + 8, int(fm.height()) + 8);
    const int wordsFrom = pixels::inkLeftWhenDrawn(font, line, room, Qt::AlignLeft);
    const double centred = picture.width() / 2.0 - fm.horizontalAdvance(line) / 2 + wordsFrom;
    QVERIFY2(qAbs(title.left() - centred) <= 1.5,
             qPrintable(QStringLiteral("title ink from %1 px, centred from %2 px").arg(title.left()).arg(centred)));
}

// Each bar is 0.56 of its row's sixth of the plot wide, centred in it.
void TestResultViews::scoreChartBarWidths()
{
    const QImage chart = scoreChartPicture(QStringLiteral("Aminah"), QStringLiteral("English"));
    const QRect plot = pixels::plotIn(chart);
    const QList<pixels::Bar> bars = pixels::barsIn(chart, QColor(0x33, 0x66, 0xCC));
    QCOMPARE(bars.size(), 6);
    const double slot = plot.width() / 6.0;
    for (int i = 0; i < 6; ++i) {
        const int width = bars[i].right - bars[i].left + 1;
        const double centre = (bars[i].left + bars[i].right + 1) / 2.0;
        // The columns wholly of the bar's colour: all but the smoothed edges.
        const double expected = 0.56 * slot;
        QVERIFY2(width >= expected - 2 && width <= expected + 0.5
                     && qAbs(centre - (plot.left() + slot * (i + 0.5))) <= 1,
                 qPrintable(QStringLiteral("bar %1: columns %2 to %3 in a slot of %4 from %5")
                                .arg(i)
                                .arg(bars[i].left)
                                .arg(bars[i].right)
                                .arg(slot)
                                .arg(plot.left() + slot * i)));
    }
}

QTEST_MAIN(TestResultViews)
#include "test_resultviews.moc"
