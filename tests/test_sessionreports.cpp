// The two report windows across the life of a session: a report belongs to
// the person whose session it was opened in. Closing or resetting the
// session and new user details take it off the screen, so it is never
// shown to, or saved under the name of, the next person; an open report
// shows the totals of the answers as last scored, so a preview, a Save or a
// print never gives older ones; Escape does not close a report.
#include "answersets.h"
#include "fakedesktop.h"
#include "fakeprinter.h"
#include "mainwindowfixture.h"
#include "reportwindows.h"
#include "runtool.h"

#include "app/userdetailswindow.h"
#include "questionnaire/domains.h"
#include "ui/chart.h"
#include "ui/kitebox.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>

using namespace tav;
using namespace tav::ui;

namespace {

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void answerYes(QDialog &d) { child<QPushButton>(&d, "btnExYes")->click(); }

using tav::reports::ReportKind;

// The parts of a report that show its totals: the score rows and the kite,
// or the score table and both charts.
QList<QRect> totalsAreas(QWidget &report)
{
    QStringList frames{"Frame1_1", "Frame3"};
    if (report.objectName() == "Form2")
        frames << "Frame2";
    QList<QRect> areas;
    for (const QString &name : frames) {
        const QWidget *frame = child<QWidget>(&report, name);
        areas << QRect(frame->mapTo(&report, QPoint(0, 0)), frame->size());
    }
    return areas;
}
QList<QImage> partsOf(const QImage &picture, const QList<QRect> &areas)
{
    QList<QImage> parts;
    for (const QRect &area : areas)
        parts << picture.convertToFormat(QImage::Format_RGB32).copy(area);
    return parts;
}
QList<QImage> totalsParts(QWidget &report) { return partsOf(savedPicture(report), totalsAreas(report)); }

// A statement of a domain that no display correction of Teamwork touches.
int statementOf(int domain, int which) { return 6 * domain + 1 + 2 * which; }

// The first statement that adds to the one personality total alone.
int statementOfPersonalityTotal(int k)
{
    static constexpr ScoreList kLists[4] = {ScoreList::Po, ScoreList::Wd, ScoreList::EP, ScoreList::Ra};
    for (int n = 1; n <= 72; ++n) {
        int lists = 0;
        for (ScoreList list : kLists)
            lists += listHolds(list, n) ? 1 : 0;
        if (lists == 1 && listHolds(kLists[k], n))
            return n;
    }
    return 0;
}


// Where a report shows its date and time lines, which a fresh report of
// the same answers may read differently.
QList<QRect> dateAndTimeAreas(QWidget &report)
{
    QList<QRect> areas;
    for (const char *name : {"Label21", "Label22"}) {
        const QWidget *line = child<QWidget>(&report, QString::fromLatin1(name));
        areas << QRect(line->mapTo(&report, QPoint(0, 0)), line->size());
    }
    return areas;
}
QImage without(QImage picture, const QList<QRect> &areas)
{
    picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    for (const QRect &area : areas)
        painter.fillRect(area, Qt::magenta);
    return picture;
}

// What the main window shows of a scoring that a report is made from.
struct Shown {
    QStringList totals, lowCounts, personality;
    QString code, band;
    bool operator==(const Shown &) const = default;
};
Shown shownBy(MainWindowFixture &f)
{
    Shown s;
    for (const char *name : {"Tscore_purpose", "Tscore_learning", "Tscore_aptitute", "Tscore_teamwork",
                             "Tscore_ethical", "Tscore_relationship"})
        s.totals << f.caption(QString::fromLatin1(name));
    for (int d = 0; d < 6; ++d)
        s.lowCounts << f.caption("Label58", d);
    for (int k = 0; k < 4; ++k)
        s.personality << QString::number(f.w().PersonalityTotal[k]);
    s.code = f.caption("Label55");
    s.band = f.caption("Label14");
    return s;
}

// What a row's change of answers moves on the main window.
enum class Moves { RankingOnly, BandOnly, NoTotal, Totals };

// The statements given, answered Very High.
ByStatement veryHigh(std::initializer_list<int> statements)
{
    ByStatement answers;
    for (int n : statements)
        answers[n] = VeryHigh;
    return answers;
}

// The answers as a report is made from them: a bit for statement n
// answered v at 4(n - 1) + v - 1; a blank sets none.
AnswerSheet sheetOf(const ByStatement &answers)
{
    AnswerSheet sheet;
    for (auto [n, value] : answers.asKeyValueRange())
        if (value != NoAnswer)
            sheet.set(4 * (n - 1) + value - 1);
    return sheet;
}

// Everything a report shows apart from its date and time, a line per
// control: where it stands, whether it shows and its colours; a caption's
// text and size; a chart's drawing and rows; the kite's lines.
QStringList shownOn(QWidget &report)
{
    QStringList shown;
    for (QWidget *w : report.findChildren<QWidget *>()) {
        if (w->objectName() == "Label21" || w->objectName() == "Label22")
            continue;
        const QRect r(w->mapTo(&report, QPoint(0, 0)), w->size());
        QString line = QStringLiteral("%1 %2 %3 %4/%5")
                           .arg(w->objectName(), rectText(r))
                           .arg(w->isVisibleTo(&report) ? "shown" : "hidden")
                           .arg(foreColor(w), 6, 16, QLatin1Char('0'))
                           .arg(backColor(w), 6, 16, QLatin1Char('0'));
        if (const auto *label = qobject_cast<QLabel *>(w))
            line += QStringLiteral(" %1pt \"%2\"").arg(label->font().pointSizeF()).arg(label->text());
        if (auto *chart = qobject_cast<ChartWidget *>(w)) {
            // Its title as drawn, with whatever else the drawing shows.
            const QImage drawn = chart->grab().toImage();
            line += QStringLiteral(" drawn %1").arg(qHashBits(drawn.constBits(), drawn.sizeInBytes()), 0, 16);
            for (const ChartRow &row : chart->chartData())
                line += QStringLiteral(" %1=%2").arg(row.label).arg(row.value);
        }
        if (const auto *kite = qobject_cast<KiteBox *>(w))
            for (const QLineF &side : kite->lines())
                line += QStringLiteral(" (%1,%2)-(%3,%4)").arg(side.x1()).arg(side.y1()).arg(side.x2()).arg(side.y2());
        shown << line;
    }
    return shown;
}
// The first line two lists differ in, as "shown / expected".
QString firstDifference(const QStringList &shown, const QStringList &expected)
{
    for (qsizetype i = 0; i < qMax(shown.size(), expected.size()); ++i)
        if (shown.value(i) != expected.value(i))
            return shown.value(i) + " / " + expected.value(i);
    return {};
}
} // namespace

Q_DECLARE_METATYPE(Moves)
Q_DECLARE_METATYPE(tav::Lang)

class TestSessionReports : public QObject {
    Q_OBJECT
    MainWindowFixture f;
    ScratchRecordsRoot m_root;
    std::unique_ptr<FakeDesktop> m_desktop;

    // Through the report page's preview button.
    QWidget &preview(ReportKind kind)
    {
        f.click(kind == ReportKind::Personality ? "cmdView" : "XpBs2");
        return reportForm(kind);
    }
    // Report windows on the screen, by name.
    static QStringList reportsOnScreen()
    {
        QStringList shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->objectName() == "PR_report" || w->objectName() == "Form2"))
                shown << w->objectName();
        shown.sort();
        return shown;
    }
    // A report's picture as its Save writes it (read back from the file;
    // the report closes), or as the window shows it.
    QImage pictureOf(QWidget &report, bool save)
    {
        if (!save)
            return savedPicture(report);
        const ReportKind kind = report.objectName() == "PR_report" ? ReportKind::Personality : ReportKind::WorkValues;
        QMetaObject::invokeMethod(child<QPushButton>(&report, "cmdSave"), "click");
        flushDeletes();
        return QImage(savedReportPath(kind));
    }
    static void closeReports()
    {
        PersonalityReportWindow::unloadForm();
        WorkValuesReportWindow::unloadForm();
        flushDeletes();
    }
    static QString reportName(ReportKind kind)
    {
        return kind == ReportKind::Personality ? QStringLiteral("PR_report") : QStringLiteral("Form2");
    }
    // The answers an open report was made from.
    static AnswerSheet filledFrom(ReportKind kind)
    {
        return kind == ReportKind::Personality ? PersonalityReportWindow::form().filledFrom()
                                               : WorkValuesReportWindow::form().filledFrom();
    }
    static QStringList savedFiles(ReportKind kind)
    {
        return QDir(reports::reportFolder(kind)).entryList(QDir::Files);
    }

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }
    void init()
    {
        f.start(QStringLiteral("Aminah"));
        m_desktop = std::make_unique<FakeDesktop>();
        f.w().show();
        f.completeQuestionnaire(3);
        f.click("ButtonEx16"); // the result entries of the menu open
    }
    void cleanup()
    {
        PersonalityReportWindow::unloadForm();
        WorkValuesReportWindow::unloadForm();
        UserDetailsWindow::unloadForm();
        flushDeletes();
        m_desktop.reset();
        f.stop();
        QDir(m_root.filePath("TAVRIN_StudentReport4")).removeRecursively();
    }

    // ---- A report goes with its person ----

    void reportsCloseWithTheSession_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("start a new session") << "XpBs5" << "Yes" << true;
        QTest::newRow("start a new session, answered No") << "XpBs5" << "No" << false;
        QTest::newRow("reset") << "cmdRST" << "Yes" << true;
        QTest::newRow("reset, answered No") << "cmdRST" << "No" << false;
        QTest::newRow("new details") << "ButtonEx23" << "Budi" << true;
        QTest::newRow("same person's details again") << "ButtonEx23" << "Aminah" << true;
        QTest::newRow("details window left by Exit") << "ButtonEx23" << "Exit" << false;
    }
    void reportsCloseWithTheSession()
    {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        preview(ReportKind::Personality);
        preview(ReportKind::WorkValues);
        QCOMPARE(reportsOnScreen(), (QStringList{"Form2", "PR_report"}));

        f.dialogs->scripts = {answering(answer)};
        f.click(button);
        QVERIFY(f.dialogs->scripts.isEmpty());
        flushDeletes();
        if (closed) {
            QCOMPARE(reportsOnScreen(), QStringList());
            QVERIFY(!reportLoaded(ReportKind::Personality));
            QVERIFY(!reportLoaded(ReportKind::WorkValues));
        } else {
            QCOMPARE(reportsOnScreen(), (QStringList{"Form2", "PR_report"}));
            QCOMPARE(nameShownBy(PersonalityReportWindow::form()), QStringLiteral("Aminah"));
            QCOMPARE(nameShownBy(WorkValuesReportWindow::form()), QStringLiteral("Aminah"));
        }
    }

    void dataResetClosesTheReports()
    {
        preview(ReportKind::Personality);
        preview(ReportKind::WorkValues);
        f.w().Data_reset();
        flushDeletes();
        QCOMPARE(reportsOnScreen(), QStringList());
    }

    // Aminah previews, the counsellor starts a new session with the report
    // still open, Budi enters his details and saves a report: it is his.
    void nextPersonSavesOnlyHisOwnReport_data()
    {
        QTest::addColumn<ReportKind>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("personality") << ReportKind::Personality << "Budi_PC141226905.bmp";
        QTest::newRow("work values") << ReportKind::WorkValues << "Budi_WV141226905.bmp";
    }
    void nextPersonSavesOnlyHisOwnReport()
    {
        QFETCH(ReportKind, kind);
        QFETCH(QString, file);
        QCOMPARE(nameShownBy(preview(kind)), QStringLiteral("Aminah"));
        f.dialogs->scripts = {answerYes};
        f.click("XpBs5");
        flushDeletes();
        QVERIFY(!reportLoaded(kind)); // nothing left to save as "_PC..." or "_WV..."
        f.dialogs->scripts = {enterDetails("Budi")};
        f.click("ButtonEx23");
        flushDeletes();
        QCOMPARE(session().user.UserName, QStringLiteral("Budi"));
        QVERIFY(!reportLoaded(kind));
        QCOMPARE(reportsOnScreen(), QStringList());

        f.completeQuestionnaire(2);
        f.click("ButtonEx16");
        QWidget &report = preview(kind);
        QCOMPARE(nameShownBy(report), QStringLiteral("Budi"));
        QMetaObject::invokeMethod(child<QPushButton>(&report, "cmdSave"), "click");
        QCOMPARE(savedFiles(kind), QStringList{file});
        QVERIFY2(savedReportPath(kind).endsWith(file), qPrintable(savedReportPath(kind)));
    }

    // Aminah saves both reports; what the counsellor does next decides
    // whether the main window's open-report buttons still open her
    // pictures. New details and a new session forget them (the files
    // stay); the reset and the details window left by Exit keep them.
    void savedPicturesStayWithTheirPerson_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("forgotten");
        QTest::newRow("new details") << "ButtonEx23" << "Budi" << true;
        QTest::newRow("same person's details again") << "ButtonEx23" << "Aminah" << true;
        QTest::newRow("details window left by Exit") << "ButtonEx23" << "Exit" << false;
        QTest::newRow("start a new session") << "XpBs5" << "Yes" << true;
        QTest::newRow("start a new session, answered No") << "XpBs5" << "No" << false;
        QTest::newRow("reset") << "cmdRST" << "Yes" << false;
    }
    void savedPicturesStayWithTheirPerson()
    {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(bool, forgotten);
        QStringList saved;
        for (ReportKind kind : {ReportKind::Personality, ReportKind::WorkValues}) {
            QMetaObject::invokeMethod(child<QPushButton>(&preview(kind), "cmdSave"), "click");
            flushDeletes();
            saved << savedReportPath(kind);
            QVERIFY2(QFileInfo::exists(saved.last()), qPrintable(saved.last()));
        }

        f.dialogs->scripts = {answering(answer)};
        f.click(button);
        QVERIFY(f.dialogs->scripts.isEmpty());

        f.dialogs->messages.clear();
        f.w().cmdREP_Click();
        f.w().XpBs4_Click();
        if (forgotten) {
            QCOMPARE(m_desktop->openedFiles, QStringList());
            QCOMPARE(f.dialogs->messages.size(), 2);
            QCOMPARE(f.dialogs->messages[0].text, QString::fromUtf8(text::kNoPersonalityReport.english));
            QCOMPARE(f.dialogs->messages[1].text, QString::fromUtf8(text::kNoWorkValuesReport.english));
        } else {
            QCOMPARE(m_desktop->openedFiles, saved);
            QCOMPARE(f.dialogs->messages.size(), 0);
        }
        for (const QString &path : saved)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path)); // forgetting deletes nothing
    }

    // ---- A preview shows the answers as they are ----

    // Budi answers and previews a report, leaves it open, changes the
    // answers of the last twelve statements and previews again: the open
    // report is filled afresh with the new totals, where it stands, and its
    // Save writes those. Previewed again with the same totals, it is only raised.
    void previewAfterNewAnswersShowsTheNewTotals_data()
    {
        QTest::addColumn<ReportKind>("kind");
        QTest::newRow("personality") << ReportKind::Personality;
        QTest::newRow("work values") << ReportKind::WorkValues;
    }
    void previewAfterNewAnswersShowsTheNewTotals()
    {
        QFETCH(ReportKind, kind);
        f.dialogs->scripts = {enterDetails("Budi")};
        f.click("ButtonEx23");
        ByStatement answers;
        for (int n = 1; n <= 72; ++n)
            answers[n] = n % 4 + 1;
        f.finishQuestionnaire(answers, 0);
        QPointer<QWidget> first = &preview(kind);
        const QStringList before = totalsShownBy(*first);
        QCOMPARE(before, mainTotalsFor(kind, f.w()));

        // Nothing changed: the same window, only raised.
        QCOMPARE(&preview(kind), first.data());

        for (int n = 61; n <= 72; ++n)
            f.answer(n, 4);
        QWidget &second = preview(kind);
        flushDeletes();
        QCOMPARE(&second, first.data()); // the same window, not a second one
        QCOMPARE(reportsOnScreen(), QStringList{second.objectName()});
        QCOMPARE(totalsShownBy(second), mainTotalsFor(kind, f.w()));
        QVERIFY(totalsShownBy(second) != before);
        QCOMPARE(nameShownBy(second), QStringLiteral("Budi"));

        // Its Save writes the report with these totals and closes it.
        QMetaObject::invokeMethod(child<QPushButton>(&second, "cmdSave"), "click");
        flushDeletes();
        QVERIFY(!reportLoaded(kind));
        QVERIFY(QFileInfo::exists(savedReportPath(kind)));
    }

    // New details over a finished session lock the menu's result entries
    // and the reset empties the personality totals on the main window; once
    // the new person has answered, the preview shows what the new answers
    // give.
    void previewShowsTheTotalsOfTheAnswers_data()
    {
        QTest::addColumn<ByStatement>("answers");
        QTest::addColumn<bool>("switchLanguage");
        QTest::newRow("every answer Very High") << everyStatement(4) << false;
        QTest::newRow("every answer Very Low") << everyStatement(1) << false;
        ByStatement mixed;
        for (int n = 1; n <= 72; ++n)
            mixed[n] = n % 4 + 1;
        QTest::newRow("mixed") << mixed << false;
        QTest::newRow("mixed, language switched before") << mixed << true;
        ByStatement half;
        for (int n = 1; n <= 36; ++n)
            half[n] = 4;
        QTest::newRow("half Very High, half Very Low") << half << false;
    }
    void previewShowsTheTotalsOfTheAnswers()
    {
        QFETCH(ByStatement, answers);
        QFETCH(bool, switchLanguage);
        f.dialogs->scripts = {enterDetails("Budi")};
        f.click("ButtonEx23");
        QVERIFY(!f.button("XpBs1_11")->isEnabled());
        f.finishQuestionnaire(answers, VeryLow);
        QVERIFY(f.button("XpBs1_11")->isEnabled());
        if (switchLanguage)
            f.pickLanguage(Lang::Malay);
        f.w().XpBs1_Click(MainWindow::Report);

        FiveTotals totals;
        ByStatement given = answers;
        for (int n = 1; n <= 72; ++n)
            given[n] = answers.value(n, VeryLow);
        scoreAll(answersByStatement(given, session().StatementOrder), session().StatementOrder, &totals);
        QWidget &report = preview(ReportKind::Personality);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(child<QLabel>(&report, "Label2", k)->text(), QString::number(totals.personality[k]));
        // The main window's totals say the same.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(f.caption("Label69", k), QString::number(totals.personality[k]));
    }

    // ---- An open report follows the answers as they are scored ----

    // Budi answers every statement Low and the counsellor previews both
    // reports, leaving them open; Budi answers every statement Very High
    // and the main window scores the answers, as a page or a print does,
    // or nothing scores them before Save, which scores them itself.
    // Each report is still on the screen where it was, and Save on it
    // writes the new totals: the score rows, kite and charts in the picture
    // read back from the file are those of a report loaded with the new
    // answers, not the previewed ones. A print prints the new ones too.
    void openReportsSaveTheTotalsOfTheAnswersNow_data()
    {
        QTest::addColumn<QString>("scoring");
        QTest::newRow("score page") << "XpBs1_7";
        QTest::newRow("personality report page") << "XpBs1_11";
        QTest::newRow("Work Values report page") << "XpBs1_4";
        QTest::newRow("print on the open Work Values report") << "cmdPrint";
        QTest::newRow("nothing scores before Save") << "";
    }
    void openReportsSaveTheTotalsOfTheAnswersNow()
    {
        QFETCH(QString, scoring);
        FakePrinter printer;
        printer.outputFile = m_root.filePath("page.pdf");
        f.dialogs->scripts = {enterDetails("Budi")};
        f.click("ButtonEx23");
        f.finishQuestionnaire(ByStatement{}, Low);
        QMap<ReportKind, QList<QImage>> previewed, saved, current;
        QMap<ReportKind, QList<QRect>> areas;
        QMap<ReportKind, QPointer<QWidget>> windows;
        QMap<ReportKind, QPoint> places;
        for (ReportKind kind : {ReportKind::Personality, ReportKind::WorkValues}) {
            QWidget &report = preview(kind);
            previewed[kind] = totalsParts(report);
            areas[kind] = totalsAreas(report);
            windows[kind] = &report;
            places[kind] = report.pos();
        }
        QCOMPARE(reportsOnScreen(), (QStringList{"Form2", "PR_report"}));
        const QString lowBand = f.caption("Label14");

        f.answerAll(VeryHigh);
        if (scoring == "cmdPrint") {
            QVERIFY(QMetaObject::invokeMethod(&WorkValuesReportWindow::form(), "cmdPrint_Click"));
            const QString text = runTool("pdftotext", {"-layout", printer.outputFile, "-"}).simplified();
            auto opening = [](const QString &band) { return band.section(QLatin1Char(' '), 0, 3); };
            QVERIFY(!text.contains(opening(lowBand)));
            QVERIFY2(text.contains(opening(f.caption("Label14"))), qPrintable(text));
        } else if (!scoring.isEmpty()) {
            f.click(scoring);
        }
        QCOMPARE(f.caption("Tscore_purpose"), QString::fromLatin1(scoring.isEmpty() ? "24" : "48"));

        flushDeletes();
        QCOMPARE(reportsOnScreen(), (QStringList{"Form2", "PR_report"}));
        for (ReportKind kind : {ReportKind::Personality, ReportKind::WorkValues}) {
            QCOMPARE(&reportForm(kind), windows[kind].data());
            QCOMPARE(reportForm(kind).pos(), places[kind]);
            QMetaObject::invokeMethod(child<QPushButton>(&reportForm(kind), "cmdSave"), "click");
            flushDeletes();
            QVERIFY(!reportLoaded(kind));
            QVERIFY(QFileInfo::exists(savedReportPath(kind)));
            saved[kind] = partsOf(QImage(savedReportPath(kind)), areas[kind]);
        }
        for (ReportKind kind : {ReportKind::Personality, ReportKind::WorkValues}) {
            current[kind] = totalsParts(preview(kind));
            QVERIFY(current[kind] != previewed[kind]);
            QVERIFY2(saved[kind] == current[kind], kind == ReportKind::Personality ? "PR_report" : "Form2");
        }
    }

    // An open report previewed again after a change of answers shows what a
    // report loaded with the new answers shows, whichever total changed:
    // one statement changes one domain total (its low-answer count stays),
    // two statements change a domain's low-answer count (its total stays),
    // or one statement changes one personality total.
    void previewAfterAChangeInOneTotal_data()
    {
        QTest::addColumn<ReportKind>("kind");
        QTest::addColumn<ByStatement>("changes");
        for (int d = 0; d < 6; ++d) {
            const QString domain = domainNameField(d, Lang::English).trimmed();
            QTest::addRow("%s total", qPrintable(domain))
                << ReportKind::WorkValues << ByStatement{{statementOf(d, 0), VeryHigh}};
            QTest::addRow("%s low answers, same total", qPrintable(domain))
                << ReportKind::WorkValues << ByStatement{{statementOf(d, 0), VeryHigh}, {statementOf(d, 1), Low}};
        }
        const char *const scales[4] = {"Po", "Wd", "EP", "Ra"};
        for (int k = 0; k < 4; ++k)
            QTest::addRow("personality total %s", scales[k])
                << ReportKind::Personality << ByStatement{{statementOfPersonalityTotal(k), VeryHigh}};
    }
    void previewAfterAChangeInOneTotal()
    {
        QFETCH(ReportKind, kind);
        QFETCH(ByStatement, changes);
        QVERIFY(!changes.contains(0));
        QPointer<QWidget> report = &preview(kind); // every answer High
        const QList<QImage> before = totalsParts(*report);
        for (auto [n, value] : changes.asKeyValueRange())
            f.answer(n, value);
        QCOMPARE(&preview(kind), report.data());
        const QList<QImage> shown = totalsParts(*report);

        QMetaObject::invokeMethod(child<QPushButton>(report, "cmdExit"), "click");
        flushDeletes();
        const QList<QImage> fresh = totalsParts(preview(kind));
        QVERIFY(fresh != before);
        QVERIFY(shown == fresh);
    }

    // ---- An open report is what a fresh preview would be ----

    // Whatever answers change while a report is open, its Save writes, and
    // a preview again shows, what a report loaded afresh with the new
    // answers shows, apart from the date and time: also when the change
    // keeps every total the main window shows (the Teamwork statements 20
    // and 22 show a lowered score, yet rank with their own), or moves only
    // the band of the grand total.
    void openReportIsWhatAFreshPreviewIs_data()
    {
        QTest::addColumn<ReportKind>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("malay");
        QTest::addColumn<ByStatement>("before");
        QTest::addColumn<ByStatement>("changes");
        QTest::addColumn<Moves>("moves");
        // Purpose, Learning and Aptitude raised by 6 and Ethical meaning by
        // 4 make a grand total of 238, two below the top band, with
        // Teamwork and Relationship level at the bottom.
        const ByStatement belowTopBand =
            veryHigh({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25, 26, 27, 28});
        struct Change {
            const char *name;
            ByStatement before, changes;
            Moves moves;
        };
        const Change changes[] = {
            {"statements 20 and 22 Very High", {}, veryHigh({20, 22}), Moves::RankingOnly},
            {"statements 20 and 22 back to High", veryHigh({20, 22}), {{20, High}, {22, High}}, Moves::RankingOnly},
            {"statements 20 and 22 Very High at the band's edge", belowTopBand, veryHigh({20, 22}),
             Moves::BandOnly},
            {"a pair of Purpose statements trading answers", veryHigh({3}), {{1, VeryHigh}, {3, High}},
             Moves::NoTotal},
            {"every answer Low", {}, everyStatement(Low), Moves::Totals},
        };
        for (const Change &c : changes)
            for (ReportKind kind : {ReportKind::Personality, ReportKind::WorkValues})
                for (const char *action : {"Save", "Preview"})
                    QTest::addRow("%s, %s, %s", kind == ReportKind::Personality ? "PR_report" : "Form2", action,
                                  c.name)
                        << kind << action << false << c.before << c.changes << c.moves;
        QTest::newRow("Form2, Save, Malay, statements 20 and 22 Very High")
            << ReportKind::WorkValues << "Save" << true << ByStatement{} << veryHigh({20, 22}) << Moves::RankingOnly;
    }
    void openReportIsWhatAFreshPreviewIs()
    {
        QFETCH(ReportKind, kind);
        QFETCH(QString, action);
        QFETCH(bool, malay);
        QFETCH(ByStatement, before);
        QFETCH(ByStatement, changes);
        QFETCH(Moves, moves);
        if (malay)
            f.pickLanguage(Lang::Malay);
        for (auto [n, value] : before.asKeyValueRange())
            f.answer(n, value);
        QPointer<QWidget> report = &preview(kind);
        const Shown was = shownBy(f);
        const QList<QRect> dateAndTime = dateAndTimeAreas(*report);
        const QImage previewed = without(savedPicture(*report), dateAndTime);

        for (auto [n, value] : changes.asKeyValueRange())
            f.answer(n, value);
        QImage shown;
        if (action == "Save") {
            QMetaObject::invokeMethod(child<QPushButton>(report, "cmdSave"), "click");
            flushDeletes();
            QVERIFY(!reportLoaded(kind));
            shown = QImage(savedReportPath(kind));
            QVERIFY(!shown.isNull());
        } else {
            QCOMPARE(&preview(kind), report.data());
            shown = savedPicture(*report);
            QMetaObject::invokeMethod(child<QPushButton>(report, "cmdExit"), "click");
            flushDeletes();
        }

        // The row changes what it says it changes.
        const Shown is = shownBy(f);
        QCOMPARE(is.totals == was.totals, moves != Moves::Totals);
        if (moves != Moves::Totals) {
            QCOMPARE(is.lowCounts, was.lowCounts);
            QCOMPARE(is.code == was.code, moves != Moves::RankingOnly);
            QCOMPARE(is.band == was.band, moves != Moves::BandOnly);
        }

        const QImage expected = without(pictureOf(preview(kind), action == "Save"), dateAndTime);
        QVERIFY(without(shown, dateAndTime) == expected);
        if (kind == ReportKind::WorkValues && moves != Moves::NoTotal && action == "Preview")
            QVERIFY(expected != previewed);
    }

    // The same over a seeded run of changes, each of one to four answers,
    // with both reports open and each saved or previewed again.
    void openReportsFollowRandomChanges()
    {
        QRandomGenerator random(20261214);
        for (int step = 0; step < 12; ++step) {
            for (ReportKind kind : {ReportKind::Personality, ReportKind::WorkValues})
                preview(kind);
            const int count = random.bounded(1, 5);
            QStringList changed;
            for (int i = 0; i < count; ++i) {
                const int n = random.bounded(1, 73), value = random.bounded(1, 5);
                f.answer(n, value);
                changed << QStringLiteral("%1=%2").arg(n).arg(value);
            }
            for (ReportKind kind : {ReportKind::Personality, ReportKind::WorkValues}) {
                const bool save = random.bounded(2) == 1;
                const QString what = QStringLiteral("step %1, %2, %3 after %4")
                                         .arg(step)
                                         .arg(kind == ReportKind::Personality ? "PR_report" : "Form2")
                                         .arg(save ? "Save" : "Preview")
                                         .arg(changed.join(' '));
                QWidget &report = reportForm(kind);
                const QList<QRect> dateAndTime = dateAndTimeAreas(report);
                QImage shown;
                if (save) {
                    QMetaObject::invokeMethod(child<QPushButton>(&report, "cmdSave"), "click");
                    flushDeletes();
                    shown = QImage(savedReportPath(kind));
                } else {
                    QCOMPARE(&preview(kind), &report);
                    shown = savedPicture(report);
                    QMetaObject::invokeMethod(child<QPushButton>(&report, "cmdExit"), "click");
                    flushDeletes();
                }
                QVERIFY2(!reportLoaded(kind), qPrintable(what));
                QVERIFY2(without(shown, dateAndTime) == without(pictureOf(preview(kind), save), dateAndTime),
                         qPrintable(what));
            }
        }
    }

    // Each statement alone, by its number wherever the shuffle put it,
    // changed from every answer to every other, blank included, with both
    // reports open and every other statement answered High. After each
    // scoring a user starts (a result page's Next or Back, a report page
    // of the menu), each open report was made from the answers as they now
    // are and shows what a report loaded afresh with them shows. A few
    // changes are also compared in the pictures.
    void openReportsFollowEveryAnswerOfEveryStatement()
    {
        // Every change between two of the five answers (blank, Very Low ..
        // Very High) once, from High back to High.
        static constexpr int kWalk[] = {High,     NoAnswer, VeryLow, NoAnswer, Low,      NoAnswer, High,
                                        VeryLow,  Low,      VeryLow, High,     Low,      High,     VeryHigh,
                                        NoAnswer, VeryHigh, VeryLow, VeryHigh, Low,      VeryHigh, High};
        QSet<QPair<int, int>> changes;
        for (std::size_t i = 1; i < std::size(kWalk); ++i)
            changes.insert({kWalk[i - 1], kWalk[i]});
        QCOMPARE(changes.size(), 5 * 4);
        // The scorings, each started where a user finds it: the menu's
        // score page, its Next, the item-score page's Back, the menu's two
        // report pages.
        static constexpr const char *kScorings[] = {"XpBs1_7", "ButtonEx16", "ButtonEx13", "XpBs1_4", "XpBs1_11"};
        // Changes whose pictures are compared too: the first and the last
        // bit of the answers, and a Teamwork statement shown lowered.
        const QList<std::tuple<int, int, int>> pictured = {
            {1, NoAnswer, VeryLow}, {72, NoAnswer, VeryHigh}, {20, High, VeryHigh}};
        const QList<ReportKind> kinds = {ReportKind::Personality, ReportKind::WorkValues};

        QVERIFY(session().StatementOrder != identityOrder()); // numbers are not positions
        ByStatement answers = everyStatement(High);
        for (ReportKind kind : kinds)
            preview(kind);
        // What fresh reports of answers seen before showed: a report is
        // loaded afresh only for answers not yet seen.
        QHash<AnswerSheet, QMap<ReportKind, QStringList>> freshlyShown;

        int scorings = 0;
        for (int n = 1; n <= 72; ++n)
            for (std::size_t i = 1; i < std::size(kWalk); ++i) {
                const int from = kWalk[i - 1], to = kWalk[i];
                f.answer(n, to);
                answers[n] = to;
                const AnswerSheet sheet = sheetOf(answers);
                const QString scoring = QString::fromLatin1(kScorings[scorings++ % std::size(kScorings)]);
                QVERIFY2(f.button(scoring)->isVisible(), qPrintable(scoring));
                f.click(scoring);
                const QString change =
                    QStringLiteral("statement %1 from %2 to %3, then %4").arg(n).arg(from).arg(to).arg(scoring);
                QVERIFY2(f.w().scoredAnswers() == sheet, qPrintable(change));

                QMap<ReportKind, QStringList> shown;
                QMap<ReportKind, QImage> pictures;
                const bool picture = pictured.contains({n, from, to});
                for (ReportKind kind : kinds) {
                    const QString what = reportName(kind) + ", " + change;
                    QVERIFY2(reportLoaded(kind), qPrintable(what));
                    QVERIFY2(filledFrom(kind) == sheet, qPrintable(what));
                    QWidget &report = reportForm(kind);
                    shown[kind] = shownOn(report);
                    if (picture)
                        pictures[kind] = without(savedPicture(report), dateAndTimeAreas(report));
                }
                if (picture || !freshlyShown.contains(sheet)) {
                    closeReports();
                    for (ReportKind kind : kinds) {
                        QWidget &fresh = preview(kind);
                        freshlyShown[sheet][kind] = shownOn(fresh);
                        if (picture)
                            QVERIFY2(without(savedPicture(fresh), dateAndTimeAreas(fresh)) == pictures[kind],
                                     qPrintable(reportName(kind) + ", " + change));
                    }
                }
                for (ReportKind kind : kinds)
                    QVERIFY2(shown[kind] == freshlyShown[sheet][kind],
                             qPrintable(reportName(kind) + ", " + change + ": "
                                        + firstDifference(shown[kind], freshlyShown[sheet][kind])));
            }
    }

    // ---- Escape ----

    void escapeLeavesTheReportOpen_data()
    {
        QTest::addColumn<ReportKind>("kind");
        QTest::addColumn<QString>("focus");
        QTest::newRow("personality") << ReportKind::Personality << "";
        QTest::newRow("personality, on Save") << ReportKind::Personality << "cmdSave";
        QTest::newRow("work values") << ReportKind::WorkValues << "";
        QTest::newRow("work values, on Close") << ReportKind::WorkValues << "cmdExit";
    }
    void escapeLeavesTheReportOpen()
    {
        QFETCH(ReportKind, kind);
        QFETCH(QString, focus);
        QWidget &report = preview(kind);
        QWidget *target = focus.isEmpty() ? &report : child<QWidget>(&report, focus);
        QTest::keyClick(target, Qt::Key_Escape);
        flushDeletes();
        QVERIFY(reportLoaded(kind));
        QVERIFY(report.isVisible());
        // Its own Close still closes it.
        QMetaObject::invokeMethod(child<QPushButton>(&report, "cmdExit"), "click");
        flushDeletes();
        QVERIFY(!reportLoaded(kind));
    }

    // ---- A saved picture that no program opens ----

    // Opening the saved picture is the only way to print it: when no
    // program can be started for it, or the one started fails later (no
    // viewer, the file gone), the counsellor is told which of the two it was
    // and which file it is, with the path as it is, in the language shown
    // when the failure comes.
    void pictureThatNoProgramOpensIsNamed_data()
    {
        QTest::addColumn<ReportKind>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("late");
        QTest::addColumn<Lang>("clickedIn");
        QTest::addColumn<Lang>("failedIn");
        const struct {
            const char *name;
            ReportKind kind;
            const char *button;
        } pages[] = {{"personality", ReportKind::Personality, "cmdREP"},
                     {"work values", ReportKind::WorkValues, "XpBs4"}};
        for (const auto &page : pages) {
            for (const bool late : {false, true})
                for (const Lang lang : {Lang::English, Lang::Malay})
                    QTest::addRow("%s, %s, %s", page.name, late ? "fails later" : "nothing starts",
                                  lang == Lang::English ? "English" : "Malay")
                        << page.kind << page.button << late << lang << lang;
            QTest::addRow("%s, fails after a switch to Malay", page.name)
                << page.kind << page.button << true << Lang::English << Lang::Malay;
            QTest::addRow("%s, fails after a switch to English", page.name)
                << page.kind << page.button << true << Lang::Malay << Lang::English;
        }
    }
    void pictureThatNoProgramOpensIsNamed()
    {
        QFETCH(ReportKind, kind);
        QFETCH(QString, button);
        QFETCH(bool, late);
        QFETCH(Lang, clickedIn);
        QFETCH(Lang, failedIn);
        f.pickLanguage(clickedIn);
        QMetaObject::invokeMethod(child<QPushButton>(&preview(kind), "cmdSave"), "click");
        flushDeletes();
        const QString saved = savedReportPath(kind);
        QVERIFY2(QFileInfo(saved).isFile(), qPrintable(saved));

        m_desktop->fileOpens = late;
        f.dialogs->messages.clear();
        f.click(button);
        QCOMPARE(m_desktop->openedFiles, QStringList{saved});
        if (late) {
            // Nothing is said while the program runs.
            QVERIFY(f.dialogs->messages.isEmpty());
            QCOMPARE(m_desktop->running.size(), 1);
            f.pickLanguage(failedIn);
            m_desktop->running.takeFirst()(OpenFailure::ProgramFailed);
        }
        QCOMPARE(f.dialogs->messages.size(), 1);
        QCOMPARE(f.dialogs->lastMessage(),
                 notOpenedMessage(failedIn, late ? OpenFailure::ProgramFailed : OpenFailure::NotStarted, saved));
        QCOMPARE(f.dialogs->messages.last().icon, MsgIcon::Exclamation);
        QCOMPARE(f.dialogs->messages.last().parent.data(), static_cast<QWidget *>(&f.w()));
        QCOMPARE(savedReportPath(kind), saved); // a later try opens the same file

        // Where a program does open it, nothing is said.
        m_desktop->fileOpens = true;
        m_desktop->running.clear();
        f.click(button);
        QCOMPARE(m_desktop->openedFiles, (QStringList{saved, saved}));
        QCOMPARE(m_desktop->running.size(), 1);
        QCOMPARE(f.dialogs->messages.size(), 1);
    }
};

QTEST_MAIN(TestSessionReports)
#include "test_sessionreports.moc"
