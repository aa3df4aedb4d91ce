// Every caption of every window and report, in both languages, with
// ordinary answers and with answers that give the long texts, and with
// ordinary and long user names: each shows whole inside its box, and at
// its design size whenever that fits. Both are read from the labels as
// they draw themselves (see captionfit.h); the design sizes are the
// windows' own, held here as data.

#include "app/recordfilewindow.h"
#include "app/startup.h"
#include "app/systemmessagedialog.h"
#include "captionfit.h"
#include "fakedialogs.h"
#include "fakes.h"
#include "mainwindow/itemscoresheet.h"
#include "mainwindowfixture.h"
#include "questionnaire/domains.h"
#include "questionnaire/ranking.h"
#include "reports/personalityprintlayout.h"
#include "reports/personalityreportwindow.h"
#include "reports/workvaluesprintpage.h"
#include "reports/workvaluesreportwindow.h"
#include "reportwindows.h"
#include "ui/designunits.h"

#include <QComboBox>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <optional>

using namespace tav;
using tav::ui::child;

namespace {

// Answers by statement number, each set giving some of the longest texts.
struct AnswerSet {
    const char *name;
    int (*answer)(int statement);
};
const AnswerSet kAnswerSets[] = {
    // Purpose 4, Learning 3, Aptitude 2, Teamwork 4, Ethical meaning 1,
    // Relationship 4 then 2: a spread of bands and a short comment.
    {"ordinary answers",
     [](int n) {
         static constexpr int byDomain[6] = {4, 3, 2, 4, 1, 0};
         return domainOf(n) == Relationship ? (n <= 36 ? 4 : 2) : byDomain[domainOf(n)];
     }},
    // A low answer on every other statement gives the longest comment;
    // Ethical meaning ranks first, which the Malay Work Values report
    // describes in its longest text (552 characters).
    {"long comment, Ethical meaning first",
     [](int n) { return domainOf(n) == EthicalMeaning ? 4 : (n % 2 ? 3 : 2); }},
    // The highest band of the grand total and of every personality domain:
    // their longest texts.
    {"every answer very high", [](int) { return 4; }},
    // The lowest bands, and the comment on 50 low answers and more.
    {"every answer very low", [](int) { return 1; }},
};

struct NameCase {
    const char *name;
    QString (*make)();
};
const NameCase kNames[] = {
    {"ordinary name", [] { return QStringLiteral("Aminah binti Ali"); }},
    {"60-character name", sixtyCharacterName},
    {"200-character name", [] { return nameOfLength(200).leftJustified(200, QLatin1Char('h')); }},
};

// The fake user, who also has every modal dialog checked as it opens.
class CheckingDialogs : public FakeDialogs {
public:
    std::function<void(QWidget &)> check;
    int exec(QDialog &dialog) override
    {
        dialog.show();
        if (check)
            check(dialog);
        return FakeDialogs::exec(dialog);
    }
};

// Each label's design size in points, and the margin inside its edges
// that its text keeps (in twips; most have none), by window and label: a
// name, or "Name_*" for every element of an array that has no row of its
// own. Several windows or labels in one row are separated by blanks.
struct DesignSize {
    const char *windows;
    const char *labels;
    qreal points;
    int marginTwips = 0;
};
const DesignSize kDesignSizes[] = {
    // The sizes the windows' layout tables give.
    {"frmTest", "Label61_*", 9.75},
    {"frmTest", "Label38_0", 12},
    {"frmcName", "Label1 Label2 Label3 Label4 Label5 Label6 Label8 Label9", 9},
    {"frmcName", "Label7", 8.25},
    {"frmcName", "Label11", 20.25},
    {"frmMessage4", "Label2 txtMess lblPossibleCause lblRemedy", 8.25},
    {"frmQuestion_exit frmQuestion_Reset", "Label2 txtMess2", 9.75},
    {"Form7", "Label5 Label6 Label3 Label4 Label19 Label18 Label9 Label10 Label7 Label8 Label11", 8.25},
    {"Form7", "Label75 Label76 Label83 Label77 Label78 Label84 Label51_* Label13 Label14", 9.75},
    {"Form7", "Label2_*", 8.25},
    {"Form9", "Label1", 12},
    {"Form1", "Label50", 14.25},
    {"Form1", "Label79 Label80 Label48 Label81 Label82 Label49 Label51_*", 9.75},
    {"Form1", "Label52_*", 8.25},
    {"Form4", "Label1", 13.5},
    {"Form5", "Label1", 12},
    {"Form4 Form5", "Label2", 9.75},
    {"Form6", "Label2_* Label3", 9.75},
    {"Form6", "Label1_*", 8.25},
    {"Form8", "Label85 Label3 Label2 Label1", 14.25},
    {"Form8", "Label6 Label5 Label4 Label7 Label8 Label9", 12},
    {"Form8", "Label75 Label76 Label83 Label77 Label78 Label84 Label51_*", 9.75},
    {"PR_report PR_Print", "lblTitle", 15.75},
    {"PR_report", "Label13", 12},
    {"PR_report PR_Print", "Label4 Label35 Label10 Label36 Label7_*", 9.75},
    {"PR_report PR_Print",
     "Label21 Label22 Label34 Label70_* Label71_* Label14 Label15 Label16 Label18", 8.25},
    {"PR_report", "Label17 Label23", 9},
    {"PR_Print", "Label17 Label23", 9.75},
    {"PR_report PR_Print", "Label8 Label24 Label11 STR1 STR2 STR3 STR4", 9},
    {"PR_report PR_Print", "rPo rWd rEP rRa", 12},
    {"Form2 Form3", "lblTitle Label25 Label28 Label26 Label31 Label32 Label33 lblrank", 15.75},
    {"Form2 Form3", "Label4 Label10 Label35 Label36 Label15 Label14 Label19 Label20 Label17 Label8 Label12 Label23 "
                    "Label24 Label2_* STR1 STR2 STR3 STR4 STR5 STR6",
     9.75},
    {"Form2 Form3", "Label21 Label22 Label34 Label1_*", 8.25},
    {"Form2 Form3", "Tscore_PR Tscore_LN Tscore_AP Tscore_TW Tscore_EP Tscore_RA lblrankname", 12},

    // The sizes the layout tables leave open: the program's own.
    // Main window: header, introduction and desktops.
    {"frmTest", "Label1 Label39 Label65 Label64 txtver Label10", 8.25},
    {"frmTest", "GSlabel STM_* Label6_*", 9.75},
    {"frmTest", "Label5_* Label38_1 Label59 Label66 Label67", 12},
    // Score page.
    {"frmTest", "Label17 Label27 Label21 Label24 Label29 Label30", 11.25},
    {"frmTest", "Label18 Label22 Label25 Label28 Label31 Label32 Tscore_purpose Tscore_learning Tscore_aptitute "
                "Tscore_teamwork Tscore_ethical Tscore_relationship",
     14.25},
    {"frmTest", "Label8 Label14 Label15", 9.75},
    // Item-score page.
    {"frmTest", "Label50", 12},
    {"frmTest", "Label79 Label80 Label48 Label81 Label82 Label49", 9.75},
    {"frmTest", "Label51_* Label52_* Label61_1", 8.25},
    // Personality profile, Personality and report pages.
    {"frmTest", "Label60", 12},
    {"frmTest", "Label47_* Label63_* Label62 Label68 Label77 Label78", 8.25},
    {"frmTest", "Label69_*", 11.25},
    {"frmTest", "Po Wd EP Ra", 9},
    {"frmTest", "Label70_*", 7},
    {"frmTest", "Label72", 7.5},
    {"frmTest", "Label3 Label7", 9.75},
    {"frmTest", "Label11_1 Label9_1", 15.75},
    // 3Ranking panel.
    {"frmTest", "Label46 Label56 Label57 Label53 Label54 Label12 Label13_* Label9_* Label11_*", 8.25},
    {"frmTest", "Label55", 14.25},
    // Other windows.
    {"Form7", "Label12_* Label1_* Label15", 8.25},
    {"Form1", "Label61_1", 8.25},
    {"Form8", "Label86_*", 9},
    {"PR_report PR_Print", "Label1_*", 8.25},
    // The band texts and the composite paragraph, on their coloured ground.
    {"PR_report PR_Print", "Label3_* Label9", 8.25, 45},
    {"PR_report PR_Print", "Label2_* Label6", 9},
    {"PR_report PR_Print", "Label5 Label12", 8},
    {"PR_report PR_Print", "lblmes", 7},
    {"Form2 Form3", "lblmes", 8.25},
};

bool lists(const char *list, const QString &name)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(name);
}
// The row for a label of a window: one that names it, else one that names
// its array.
const DesignSize *designSizeOf(const QString &window, const QString &label)
{
    const qsizetype cut = label.lastIndexOf(QLatin1Char('_'));
    const QString array = cut > 0 ? label.left(cut) + QStringLiteral("_*") : QString();
    for (const QString &name : {label, array}) {
        if (name.isEmpty())
            continue;
        for (const DesignSize &row : kDesignSizes)
            if (lists(row.windows, window) && lists(row.labels, name))
                return &row;
    }
    return nullptr;
}

const QStringList kWindows = {
    "frmTest", "frmcName", "frmMessage4", "frmQuestion_exit", "frmQuestion_Reset", "Form7", "Form9", "Form1",
    "Form4",   "Form5",    "Form6",       "Form8",            "PR_report",         "PR_Print", "Form2", "Form3",
};

} // namespace

class TestCaptionsFit : public QObject {
    Q_OBJECT

    ScratchRecordsRoot m_root;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))};

    // What the current tour has found.
    QString m_context;
    QStringList m_faults;
    QSet<QString> m_found;
    QSet<QString> m_windowsSeen;
    int m_answered = 0;

    // A label's design from the tables above; its face and weight are its
    // own. Empty when the tables do not give its size.
    static std::optional<captionfit::Design> designOf(const QWidget &window, const QLabel &label)
    {
        const DesignSize *size = designSizeOf(window.objectName(), label.objectName());
        if (!size)
            return std::nullopt;
        captionfit::Design design{label.font(), tav::ui::tw(size->marginTwips)};
        design.font.setPointSizeF(size->points);
        return design;
    }

    // Every label of a window that shows a caption. Skipped: labels not
    // shown (hidden themselves, or on a page or panel not shown), labels
    // whose caption is blank (nothing to cut), and labels that show a
    // picture instead of their text (headers, gauge arrow, dialog art).
    // The labels that windows paint pictures on (backgrounds, the
    // introduction) have no caption, so fall under the blank ones.
    void checkWindow(QWidget &window)
    {
        m_windowsSeen.insert(window.objectName());
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty() || !label->pixmap().isNull())
                continue;
            const std::optional<captionfit::Design> design = designOf(window, *label);
            const QString fault = design ? captionfit::fault(*label, *design) : QStringLiteral("has no design size");
            if (fault.isEmpty())
                continue;
            const QString line =
                QStringLiteral("%1 %2 (%3): %4").arg(window.objectName(), label->objectName(), m_context, fault);
            if (!m_found.contains(line)) {
                m_found.insert(line);
                m_faults << line;
            }
        }
    }

    void tour(Lang lang, const AnswerSet &answers, const QString &name)
    {
        CheckingDialogs dialogs;
        dialogs.check = [this](QWidget &w) { checkWindow(w); };
        session() = SessionState{};
        MainWindow w;
        w.show();
        auto *combo = child<QComboBox>(&w, QStringLiteral("Combo1"));
        combo->setCurrentText(lang == Lang::English ? QStringLiteral("English") : QStringLiteral("Bahasa Melayu"));
        w.Combo1_Click();
        checkWindow(w);

        dialogs.scripts.append(enterDetails(name));
        w.GS_Click(); // no user yet: the details window, filled in
        checkWindow(w); // the greeting its Continue wrote
        w.Combo1_Click(); // the language picked again writes the user line afresh
        checkWindow(w);
        w.GS_Click(); // the first desktop
        const char *next[6] = {"ButtonEx1", "ButtonEx3", "ButtonEx5", "ButtonEx10", "ButtonEx14", "ButtonEx19"};
        for (int d = 0; d < 6; ++d) {
            for (int p = 12 * d; p < 12 * d + 12; ++p) {
                const int value = answers.answer(session().StatementOrder[p]);
                child<QRadioButton>(&w, QStringLiteral("Option1"), answerButtonIndex(p, value))->setChecked(true);
            }
            checkWindow(w);
            QMetaObject::invokeMethod(child<QWidget>(&w, QString::fromLatin1(next[d])), "click");
        }
        m_answered = w.AnsweredCount;
        for (const int page : {MainWindow::Score, MainWindow::Itemscore, MainWindow::Frame2, MainWindow::Frame6,
                               MainWindow::Report_WV, MainWindow::Report}) {
            w.XpBs1_Click(page);
            if (page == MainWindow::Frame2)
                w.Command1_Click(); // the kite, as its refresh button draws it
            checkWindow(w);
        }
        w.Command2_Click(); // the 3Ranking panel
        checkWindow(w);
        // The user's own cell of its grid: the 3Ranking description.
        w.Label61_Click(gridLabelOfCode(session().RankingIndex));
        w.ButtonEx9_Click();

        w.ButtonEx23_Click(); // the details window, with the name
        w.ConCMD_Click();
        for (auto heading : {&MainWindow::Label79_Click, &MainWindow::Label80_Click, &MainWindow::Label48_Click,
                             &MainWindow::Label81_Click, &MainWindow::Label82_Click, &MainWindow::Label49_Click})
            (w.*heading)();
        for (int e = 0; e < 4; ++e)
            w.Label71_Click(e);
        ui::dialogs().exec(ItemScoreSheet::form()); // nothing in the program opens it
        w.Image8_Click();                            // the access key, closed
        ui::dialogs().exec(RecordFileWindow::form()); // as the right key opens it
        SystemMessageDialog &message = SystemMessageDialog::form();
        fillScreenTooSmall(message);
        ui::dialogs().exec(message);
        SystemMessageDialog::unloadForm();
        w.XpBs5_Click();      // close the session? No
        w.ButtonEx15_Click(); // exit? No

        w.cmdView_Click();
        checkWindow(PersonalityReportWindow::form());
        PersonalityPrintLayout &print = PersonalityPrintLayout::form(); // nothing in the program opens it
        print.show();
        checkWindow(print);
        PersonalityPrintLayout::unloadForm();
        w.XpBs2_Click();
        checkWindow(WorkValuesReportWindow::form());
        WorkValuesPrintPage page;
        page.Form_Load();
        checkWindow(page);
        PersonalityReportWindow::unloadForm();
        WorkValuesReportWindow::unloadForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true); // the access key's setting
        QVERIFY(m_root.isValid());
        setClock(&m_clock);
    }
    void cleanupTestCase() { setClock(nullptr); }

    void captionsShowWholeAtTheirDesignSize_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("name");
        for (const Lang lang : {Lang::English, Lang::Malay})
            for (int a = 0; a < int(std::size(kAnswerSets)); ++a)
                for (int n = 0; n < int(std::size(kNames)); ++n)
                    QTest::addRow("%s, %s, %s", lang == Lang::English ? "English" : "Malay", kAnswerSets[a].name,
                                  kNames[n].name)
                        << int(lang) << a << n;
    }
    void captionsShowWholeAtTheirDesignSize()
    {
        QFETCH(int, lang);
        QFETCH(int, answers);
        QFETCH(int, name);
        const QString user = kNames[name].make();
        m_context = QStringLiteral("%1, %2, name of %3 characters")
                        .arg(Lang(lang) == Lang::English ? "English" : "Malay", kAnswerSets[answers].name)
                        .arg(user.size());
        m_faults.clear();
        m_found.clear();
        m_windowsSeen.clear();
        tour(Lang(lang), kAnswerSets[answers], user);
        QCOMPARE(m_answered, 72); // the whole questionnaire, so every result page holds results
        QStringList missed;
        for (const QString &window : kWindows)
            if (!m_windowsSeen.contains(window))
                missed << window;
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("not met: ") + missed.join(QStringLiteral(", "))));
        // One line each: a failure message is cut short.
        for (const QString &fault : std::as_const(m_faults))
            qWarning().noquote() << fault;
        QVERIFY2(m_faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 captions cut or set smaller than they need, the first: %2")
                                .arg(m_faults.size())
                                .arg(m_faults.value(0))));
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "test_captionsfit.moc"
