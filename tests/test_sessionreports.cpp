// The two report windows across the life of a session: a report belongs to
// the person whose session it was opened in. Closing or resetting the
// session and new user details take it off the screen, so it is never
// shown to, or saved under the name of, the next person; a preview shows
// the totals of the answers as they are; Escape does not close a report.
#include "answersets.h"
#include "fakedesktop.h"
#include "mainwindowfixture.h"
#include "reportwindows.h"

#include "app/userdetailswindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>

using namespace tav;
using namespace tav::ui;

namespace {

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void answerYes(QDialog &d) { child<QPushButton>(&d, "btnExYes")->click(); }
void answerNo(QDialog &d) { child<QPushButton>(&d, "btnExNo")->click(); }

// A row's answer to the dialog its button opens: Yes or No to a question,
// Exit from the details window, or the details of the person named.
std::function<void(QDialog &)> answering(const QString &answer)
{
    if (answer == "Yes")
        return answerYes;
    if (answer == "No")
        return answerNo;
    if (answer == "Exit")
        return [](QDialog &d) { child<QPushButton>(&d, "cmdC1")->click(); };
    return enterDetails(answer);
}

using tav::reports::ReportKind;

} // namespace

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

    // Budi answers 60 statements and previews a report, leaves it open,
    // answers the rest and previews again: the open report is loaded
    // afresh with the new totals, and its Save writes those. Previewed
    // again with the same totals, it is only raised.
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
        for (int n = 1; n <= 60; ++n)
            f.answer(n, n % 4 + 1);
        QPointer<QWidget> first = &preview(kind);
        const QStringList before = totalsShownBy(*first);
        QCOMPARE(before, mainTotalsFor(kind, f.w()));

        // Nothing changed: the same window, only raised.
        QCOMPARE(&preview(kind), first.data());

        for (int n = 61; n <= 72; ++n)
            f.answer(n, 4);
        QWidget &second = preview(kind);
        flushDeletes();
        QVERIFY(!first); // the old one is gone, not left behind the new one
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

    // After new details over a finished session the menu's result entries
    // stay open, and the reset has emptied the personality totals on the
    // main window; the preview still shows what the new answers give.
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
        QTest::newRow("half answered") << half << false;
    }
    void previewShowsTheTotalsOfTheAnswers()
    {
        QFETCH(ByStatement, answers);
        QFETCH(bool, switchLanguage);
        f.dialogs->scripts = {enterDetails("Budi")};
        f.click("ButtonEx23");
        QVERIFY(f.button("XpBs1_11")->isEnabled());
        for (auto [n, value] : answers.asKeyValueRange())
            f.answer(n, value);
        if (switchLanguage) {
            auto *combo = child<QComboBox>(&f.w(), "Combo1");
            combo->setCurrentIndex(1);
            f.w().Combo1_Click();
        }
        f.w().XpBs1_Click(MainWindow::Report);

        FiveTotals totals;
        scoreAll(answersByStatement(answers, session().StatementOrder), session().StatementOrder, &totals);
        QWidget &report = preview(ReportKind::Personality);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(child<QLabel>(&report, "Label2", k)->text(), QString::number(totals.personality[k]));
        // The main window's totals say the same.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(f.caption("Label69", k), QString::number(totals.personality[k]));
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
    // program can be started for it, the counsellor is told which file it
    // is, in the current language, with the path as it is.
    void pictureThatNoProgramOpensIsNamed_data()
    {
        QTest::addColumn<ReportKind>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("malay");
        QTest::addColumn<QString>("sentence");
        const QString english = "No program could be started to open the report ";
        const QString malay = "Tiada program yang dapat dimulakan untuk membuka laporan ";
        QTest::newRow("personality, English") << ReportKind::Personality << "cmdREP" << false << english;
        QTest::newRow("personality, Malay") << ReportKind::Personality << "cmdREP" << true << malay;
        QTest::newRow("work values, English") << ReportKind::WorkValues << "XpBs4" << false << english;
        QTest::newRow("work values, Malay") << ReportKind::WorkValues << "XpBs4" << true << malay;
    }
    void pictureThatNoProgramOpensIsNamed()
    {
        QFETCH(ReportKind, kind);
        QFETCH(QString, button);
        QFETCH(bool, malay);
        QFETCH(QString, sentence);
        if (malay) {
            child<QComboBox>(&f.w(), "Combo1")->setCurrentIndex(1);
            f.w().Combo1_Click();
        }
        QMetaObject::invokeMethod(child<QPushButton>(&preview(kind), "cmdSave"), "click");
        flushDeletes();
        const QString saved = savedReportPath(kind);
        QVERIFY2(QFileInfo(saved).isFile(), qPrintable(saved));

        m_desktop->fileOpens = false;
        f.dialogs->messages.clear();
        f.click(button);
        QCOMPARE(m_desktop->openedFiles, QStringList{saved});
        QCOMPARE(f.dialogs->messages.size(), 1);
        QCOMPARE(f.dialogs->lastMessage(), sentence + QDir::toNativeSeparators(saved));
        QCOMPARE(f.dialogs->messages.last().icon, MsgIcon::Exclamation);
        QCOMPARE(savedReportPath(kind), saved); // a later try opens the same file

        // Where a program does open it, nothing is said.
        m_desktop->fileOpens = true;
        f.click(button);
        QCOMPARE(m_desktop->openedFiles, (QStringList{saved, saved}));
        QCOMPARE(f.dialogs->messages.size(), 1);
    }
};

QTEST_MAIN(TestSessionReports)
#include "test_sessionreports.moc"
