// Every caption of every window and report, in both languages, with
// ordinary answers and with answers that give the long texts, and with
// ordinary and long user names: each shows whole inside its box, and at
// its design size whenever that fits. Both are read from the labels as
// they draw themselves (see captionfit.h).

#include "app/accesskeydialog.h"
#include "app/questiondialogs.h"
#include "app/recordfilewindow.h"
#include "app/startup.h"
#include "app/systemmessagedialog.h"
#include "app/userdetailswindow.h"
#include "captionfit.h"
#include "fakedialogs.h"
#include "fakes.h"
#include "mainwindow/consistencywindow.h"
#include "mainwindow/domaindescriptionpopup.h"
#include "mainwindow/itemscoresheet.h"
#include "mainwindow/quadrantdescriptionpopup.h"
#include "mainwindow/rankingdescriptionwindow.h"
#include "mainwindowfixture.h"
#include "questionnaire/domains.h"
#include "questionnaire/ranking.h"
#include "reports/personalityprintlayout.h"
#include "reports/personalityreportwindow.h"
#include "reports/workvaluesprintpage.h"
#include "reports/workvaluesreportwindow.h"
#include "reportwindows.h"

#include <QComboBox>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include <functional>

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

const QStringList kWindows = {
    "frmTest", "frmcName", "frmMessage4", "frmQuestion_exit", "frmQuestion_Reset", "Form7", "Form9", "Form1",
    "Form4",   "Form5",    "Form6",       "Form8",            "PR_report",         "PR_Print", "Form2", "Form3",
};

} // namespace

class TestCaptionsFit : public QObject {
    Q_OBJECT

    // Each label's design font: its font in a freshly built window, before
    // any caption is written or fitted; by window, then by label. (A label
    // such a window lacks goes by the size its first fitting noted.)
    QHash<QString, QHash<QString, QFont>> m_design;
    ScratchRecordsRoot m_root;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))};

    // What the current tour has found.
    QString m_context;
    QStringList m_faults;
    QSet<QString> m_found;
    QSet<QString> m_windowsSeen;
    int m_answered = 0;

    template <class W> void rememberDesign()
    {
        W window;
        for (const QLabel *label : window.template findChildren<QLabel *>())
            m_design[window.objectName()][label->objectName()] = label->font();
    }

    QFont designFont(const QWidget &window, const QLabel &label) const
    {
        const auto fonts = m_design.constFind(window.objectName());
        if (fonts != m_design.cend() && fonts->contains(label.objectName()))
            return fonts->value(label.objectName());
        QFont font = label.font();
        if (label.property("DesignPoints").isValid())
            font.setPointSizeF(label.property("DesignPoints").toReal());
        return font;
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
            const QString fault = captionfit::fault(*label, designFont(window, *label));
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
        session() = SessionState{};
        rememberDesign<MainWindow>();
        rememberDesign<UserDetailsWindow>();
        rememberDesign<SystemMessageDialog>();
        rememberDesign<ExitQuestionDialog>();
        rememberDesign<ResetQuestionDialog>();
        rememberDesign<RecordFileWindow>();
        rememberDesign<AccessKeyDialog>();
        rememberDesign<ItemScoreSheet>();
        rememberDesign<DomainDescriptionPopup>();
        rememberDesign<QuadrantDescriptionPopup>();
        rememberDesign<RankingDescriptionWindow>();
        rememberDesign<ConsistencyWindow>();
        rememberDesign<PersonalityReportWindow>();
        rememberDesign<PersonalityPrintLayout>();
        rememberDesign<WorkValuesReportWindow>();
        rememberDesign<WorkValuesPrintPage>();
        for (const QString &window : kWindows)
            QVERIFY2(m_design.contains(window), qPrintable(window));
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
