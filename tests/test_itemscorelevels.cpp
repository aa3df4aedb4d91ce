// The item-score page's 36 level cells show the sub-scales' levels of the
// answers as they stand, in the language of the moment, whatever way led
// to the page: never the levels of answers since changed, and never the
// answer words the item scoring records for each statement. Read from the
// drawn page as well as from the captions.
#include "answersets.h"
#include "mainwindowfixture.h"
#include "pixels.h"

#include "mainwindow/itemscoresheet.h"
#include "reports/personalityreportwindow.h"
#include "reports/workvaluesreportwindow.h"

using namespace tav;
using namespace tav::ui;

namespace {

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The level of a statement pair: the mean of its two answer values, in
// half-open bands, lowest first. Below 1 (a statement unanswered) there is
// no level and the cell shows "-".
struct Level {
    double from;
    const char *english;
    const char *malay;
    QRgb colour;
};
constexpr Level kLevels[4] = {
    {1.0, "Very Low", "Sangat Rendah", qRgb(0xFF, 0, 0)},
    {1.5, "Low", "Rendah", qRgb(0xC0, 0, 0)},
    {2.5, "High", "Tinggi", qRgb(0, 0xFF, 0)},
    {3.5, "Very High", "Sangat Tinggi", qRgb(0, 0x80, 0)},
};

const Level *levelOf(int a, int b)
{
    const double mean = (a + b) / 2.0;
    const Level *found = nullptr;
    for (const Level &l : kLevels)
        if (mean >= l.from)
            found = &l;
    return found;
}

QString wordOf(const Level *level, Lang lang)
{
    if (!level)
        return QStringLiteral("-");
    return QString::fromUtf8(lang == Lang::English ? level->english : level->malay);
}

// Answers that a first session finishes with: statements 1 to 36 Very
// High, 37 to 72 Low or Very Low. Every pair is High, every answer word of
// the first 36 statements "Very High".
ByStatement finished()
{
    ByStatement answers;
    for (int n = 1; n <= 72; ++n)
        answers[n] = n <= 36 ? 4 : (n % 2 ? 2 : 1);
    return answers;
}

// What the person changes them to afterwards: every level and every
// answer value, none of the pairs as before.
ByStatement changed()
{
    ByStatement answers;
    for (int i = 0; i < 36; ++i) {
        answers[i + 1] = 1 + i % 4;
        answers[i + 37] = 1 + (i / 4 + i) % 4;
    }
    return answers;
}

// Empty when each of the 36 cells shows the level of the pair in `lang`,
// drawn in its colour; else what is wrong. `cell(i)` is pair i's cell.
QString levelCellsFault(const std::function<QLabel *(int)> &cell, const ByStatement &answers, Lang lang)
{
    for (int i = 0; i < 36; ++i) {
        QLabel *label = cell(i);
        const Level *level = levelOf(answers.value(i + 1), answers.value(i + 37));
        const QString word = wordOf(level, lang);
        const QString where = QStringLiteral("pair %1 (answers %2 and %3): ")
                                  .arg(i)
                                  .arg(answers.value(i + 1))
                                  .arg(answers.value(i + 37));
        if (label->text() != word)
            return where + QStringLiteral("reads \"%1\", not \"%2\"").arg(label->text(), word);
        if (!label->isVisible())
            return where + QStringLiteral("not shown");
        // As drawn: ink as wide as the word, in the level's colour.
        const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = pixels::commonestIn(image, image.rect());
        QRect ink;
        int inColour = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (c == ground)
                    continue;
                ink |= QRect(x, y, 1, 1);
                inColour += level && c == level->colour;
            }
        const int advance = label->fontMetrics().horizontalAdvance(word);
        if (qAbs(ink.width() - advance) > 3)
            return where + QStringLiteral("drawn %1 px wide, \"%2\" runs %3 px").arg(ink.width()).arg(word).arg(advance);
        if (level && inColour < 5)
            return where + QStringLiteral("not drawn in its level's colour");
    }
    return QString();
}

} // namespace

class TestItemScoreLevels : public QObject {
    Q_OBJECT
    MainWindowFixture f;

    QLabel *pageCell(int i) { return f.label(QStringLiteral("Label52"), i); }
    void close(QWidget &report)
    {
        report.close();
        flushDeletes();
    }

    // The way onto the item-score page the row names, from a desktop.
    void takeRoute(const QString &route)
    {
        if (route == "score page's Next") {
            f.click("XpBs1_7");
            f.click("ButtonEx16");
        } else if (route == "menu entry") {
            f.click("XpBs1_9");
        } else if (route == "Back after the Work Values preview") {
            f.click("XpBs1_4");
            f.click("XpBs2");
            close(WorkValuesReportWindow::form());
            f.click("ButtonEx8");
            f.click("ButtonEx25");
        } else if (route == "Back after the personality preview") {
            f.click("XpBs1_11");
            f.click("cmdView");
            close(PersonalityReportWindow::form());
            f.click("ButtonEx22");
            f.click("ButtonEx8");
            f.click("ButtonEx25");
        } else if (route == "Back from the Work Values report page") {
            f.click("XpBs1_4");
            f.click("ButtonEx8");
            f.click("ButtonEx25");
        } else if (route == "Back from the personality report page") {
            f.click("XpBs1_11");
            f.click("ButtonEx22");
            f.click("ButtonEx8");
            f.click("ButtonEx25");
        } else if (route == "the record window's route on the page") {
            f.click("XpBs1_9");
            f.w().Image8_Click(); // scores, then asks for the key: left unanswered
            QCOMPARE(f.dialogs->shown, QStringList{"Form9"});
        } else if (route == "a report previewed over the page") {
            f.click("XpBs1_9");
            f.w().XpBs2_Click(); // scores; the report stands over the page
            QVERIFY(WorkValuesReportWindow::isLoaded());
        } else {
            QFAIL(qPrintable("no route " + route));
        }
    }

private slots:
    void init()
    {
        f.start();
        f.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    }
    void cleanup()
    {
        ItemScoreSheet::unloadForm();
        PersonalityReportWindow::unloadForm();
        WorkValuesReportWindow::unloadForm();
        flushDeletes();
        f.stop();
    }

    // A first session is finished and its item-score page shown; the
    // person goes back to the desktops, changes answers and comes back to
    // the page another way.
    void everyWayShowsTheLevelsOfTheAnswers_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("lang");
        for (const char *route : {"score page's Next", "menu entry", "Back after the Work Values preview",
                                  "Back after the personality preview", "Back from the Work Values report page",
                                  "Back from the personality report page", "the record window's route on the page",
                                  "a report previewed over the page"})
            for (const Lang lang : {Lang::English, Lang::Malay})
                QTest::addRow("%s, %s", route, lang == Lang::English ? "English" : "Malay") << route << int(lang);
    }
    void everyWayShowsTheLevelsOfTheAnswers()
    {
        QFETCH(QString, route);
        QFETCH(int, lang);
        f.pickLanguage(Lang(lang));
        f.finishQuestionnaire(finished(), 0);
        QCOMPARE(f.w().visiblePage(), int(MainWindow::Itemscore));
        QString fault = levelCellsFault([this](int i) { return pageCell(i); }, finished(), Lang(lang));
        QVERIFY2(fault.isEmpty(), qPrintable("first showing: " + fault));

        f.click("XpBs1_0");
        f.w().GS_Click();
        QCOMPARE(f.w().visiblePage(), int(MainWindow::Q1));
        for (auto [n, value] : changed().asKeyValueRange())
            f.answer(n, value);
        takeRoute(route);
        QCOMPARE(f.w().visiblePage(), int(MainWindow::Itemscore));
        fault = levelCellsFault([this](int i) { return pageCell(i); }, changed(), Lang(lang));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Switched on the page, the levels speak the new language.
    void languageSwitchOnThePage_data()
    {
        QTest::addColumn<int>("lang");
        QTest::newRow("to Malay") << int(Lang::Malay);
        QTest::newRow("to English") << int(Lang::English);
    }
    void languageSwitchOnThePage()
    {
        QFETCH(int, lang);
        f.pickLanguage(Lang(1 - lang));
        f.finishQuestionnaire(changed(), 0);
        f.pickLanguage(Lang(lang));
        QCOMPARE(f.w().visiblePage(), int(MainWindow::Itemscore));
        const QString fault = levelCellsFault([this](int i) { return pageCell(i); }, changed(), Lang(lang));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The item-score sheet, loaded once and shown again after the answers
    // changed, shows the levels of the answers as they are then.
    void itemScoreSheetShowsTheLevelsOfTheAnswers()
    {
        f.finishQuestionnaire(finished(), 0);
        ItemScoreSheet &sheet = ItemScoreSheet::form();
        for (auto [n, value] : changed().asKeyValueRange())
            f.answer(n, value);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        const QString fault = levelCellsFault([&sheet](int i) { return sheet.cell(i); }, changed(), Lang::English);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A pair with a statement unanswered and the other Very Low has no
    // level: the cell shows "-", whatever the item scoring recorded.
    void pairWithoutALevelShowsADash()
    {
        f.answer(1, 1);
        f.answer(2, 4);
        f.w().XpBs1_Click(MainWindow::Itemscore);
        QCOMPARE(pageCell(0)->text(), QStringLiteral("-"));
        QCOMPARE(pageCell(1)->text(), QStringLiteral("Low")); // Very High and nothing: mean 2
        QCOMPARE(pageCell(2)->text(), QStringLiteral("-"));
    }
};

QTEST_MAIN(TestItemScoreLevels)
#include "test_itemscorelevels.moc"
