#pragma once

#include "itemscore/itemscore.h"
#include "questionnaire/domains.h"
#include "questionnaire/scoring.h"

#include <QDate>
#include <QHash>
#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tav::controls::instances {
enum class PictureButton;
} // namespace tav::controls::instances

namespace tav::ui {
class ChartWidget;
class KiteBox;
} // namespace tav::ui

// The main window: header, thirteen-entry menu, thirteen pages (introduction,
// six desktops, results and report pages) and the 3Ranking panel. The
// session's results live here, in its fields and in the captions of its
// labels, which other windows read.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The one main window of the program, or nullptr before it exists.
    static MainWindow *instance();

    // Page index = menu entry = marker index.
    enum Page {
        Intro = 0, Q1 = 1, Q2 = 2, Q3 = 3, Report_WV = 4, Q4 = 5, Q5 = 6,
        Score = 7, Frame6 = 8, Itemscore = 9, Frame2 = 10, Report = 11, Q6 = 12,
    };
    static constexpr int kPageCount = 13;
    QFrame *page(int index) const { return m_pages[index]; }
    QFrame *rankingPanel() const { return m_sortscores; }
    // Index of the one visible page, or -1.
    int visiblePage() const;

    // Window variables the scoring fills.
    std::array<int, 6> DomainTotal{};
    int GrandTotal = 0;
    std::array<int, 4> PersonalityTotal{};
    std::array<double, 4> KiteInput{};
    int CommunityScore = 0;
    int CommunityScoreShown = 0;
    tav::ItemScores ItemScore{};
    tav::Tally Counts; // the 24 answer counts (and a scratch copy of the totals)
    int VeryHighTotal = 0, HighTotal = 0, LowTotal = 0, VeryLowTotal = 0;
    int AnsweredCount = 0;
    int LowItemsTotal = 0;
    // Pair counts; the consistency button turns them into percentages.
    int GreenPairs = 0, YellowPairs = 0, RedPairs = 0;
    std::array<QString, 6> EnglishDomainNames;
    std::array<QString, 6> MalayDomainNames;
    std::array<QString, 73> EnglishStatements;
    std::array<QString, 73> MalayStatements;
    QString EnglishStatementsTitle, MalayStatementsTitle;
    QString EnglishSincerityNote, MalaySincerityNote;
    std::array<QString, 6> SortNames;
    std::array<int, 6> SortScores{};

    // The answers the last scoring read: what every result caption, and so
    // every report filled from them, was made from.
    const tav::AnswerSheet &scoredAnswers() const { return m_scoredAnswers; }

    // Writes the item-score page's 36 level cells from the answers as they
    // stand (see the scoring).
    void showPairLevels();
    // The user line under the header, set smaller or shortened to fit.
    void showUserLine(const QString &line);
    // Disables the result and report entries of the menu and unlights their
    // markers: what a new session starts with.
    void lockResults();

public slots:
    // Public procedures other windows call.
    void Data_reset();
    void display_Kite();
    void Randomise();
    void Call_Scores();
    void Score_Chart();
    void Sub_Itemscore_Q1();
    void Sub_Itemscore_Q1_E1();
    void Sub_Itemscore_Q2();
    void Sub_Itemscore_Q2_E2();
    void Sub_Itemscore_Q3();
    void Sub_Itemscore_Q3_E3();
    void Sub_Itemscore_Q4();
    void Sub_Itemscore_Q4_1();
    void Sub_Itemscore_Q4_E4();
    void Sub_Itemscore_Q5();
    void Sub_Itemscore_Q5_E5();
    void Sub_Itemscore_Q6();
    void Sub_Itemscore_Q6_E6();
    void Sub_personality_score();
    void Counter_Q1();
    void Counter_Q2();
    void Counter_Q3();
    void Counter_Q4();
    void Counter_Q5();
    void Counter_Q6();
    void Statements();
    void Sub_personality();
    double Date2Julian(const QDate &date);
    QDate GetDate(const QString &text);
    void Score_sorting();
    void Result_counter();
    void Calculate_ItemScore();

    // Event handlers.
    void Form_Load();
    void Timer1_Timer();
    void Min_Click();
    void XpBs1_Click(int Index);
    void GS_Click();
    void ButtonEx23_Click(); // user details
    void ButtonEx15_Click(); // exit
    void XpBs5_Click();      // close the session
    void Combo1_Click();     // language
    void Command1_Click();   // refresh the kite
    void Image4_Click();     // personality picture
    void XpBs3_Click();      // Work Values report page to the Personality page (stored hidden)
    void Command2_Click();   // 3Ranking panel (stored hidden)
    void ButtonEx9_Click();  // close the 3Ranking panel
    void Label61_Click(int Index); // the 3Ranking grid
    void ConCMD_Click();     // consistency window (stored hidden)
    void Label79_Click();    // domain headings of the item-score page
    void Label80_Click();
    void Label48_Click();
    void Label81_Click();
    void Label82_Click();
    void Label49_Click();
    void Label71_Click(int Index); // environment names (stored hidden)
    void Image8_Click();     // click area: access key, then the record window
    void Command3_Click();   // record window (stored hidden)
    // Report pages: personality report, then Work Values report.
    void cmdView_Click();    // preview the personality report
    void cmdREP_Click();     // open the saved personality report
    void cmdRST_Click();     // restart the session (stored hidden)
    void XpBs2_Click();      // preview the Work Values report
    void XpBs4_Click();      // open the saved Work Values report

    // Next and Back buttons, page by page.
    void ButtonEx2_Click();
    void ButtonEx1_Click();
    void ButtonEx4_Click();
    void ButtonEx3_Click();
    void ButtonEx6_Click();
    void ButtonEx5_Click();
    void ButtonEx11_Click();
    void ButtonEx10_Click();
    void ButtonEx18_Click();
    void ButtonEx14_Click();
    void ButtonEx20_Click();
    void ButtonEx19_Click();
    void ButtonEx16_Click();
    void ButtonEx13_Click();
    void ButtonEx12_Click();
    void ButtonEx25_Click();
    void ButtonEx24_Click();
    void ButtonEx8_Click();
    void ButtonEx7_Click();
    void ButtonEx22_Click();

private:
    // Building the window, page by page.
    void buildHeader();
    void buildMenu();
    void buildIntro();
    void buildDesktops();
    void buildScorePage();
    void buildItemscorePage();
    void buildProfilePage();
    void buildPersonalityPage();
    void buildReportPages();
    void buildRankingPanel();
    void buildAnsweredCountBox();
    QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
                            int top, int width, int height, void (MainWindow::*slot)());
    QWidget *makePageButton(QWidget *page, const QString &name, void (MainWindow::*slot)(),
                            tav::controls::instances::PictureButton kind);

    // Scoring helpers.
    void scoreRun(int run, const tav::Answers &answers);   // one of the thirteen item-scoring procedures
    void counterRun(int run, const tav::Answers &answers); // one of the six tallies
    void itemScoringProcedures(const tav::Answers &answers); // the thirteen, in their order
    void itemScoringProcedures();     // the same over the answer buttons as they stand
    void itemScoringRun();            // Call_Scores, the thirteen, Calculate_ItemScore
    void showPersonalityTotals();     // Label69 and the kite inputs
    bool optionChosen(int index) const;
    tav::Answers answersShown() const;             // the answer buttons as they stand
    void showPairLevels(const tav::AnswerSheet &answers);
    void clearAnswers();                           // every answer button, the level cells
    void clearRankingGrid();                       // markers hidden, no highlight
    void setGridBackColor(int label, quint32 colour);
    QWidget *widgetNamed(const QString &name) const;
    QLabel *lbl(const QString &name) const;
    QLabel *lbl(const QString &name, int index) const;

    void switchLanguage(tav::Lang lang);
    void openSavedReport(const QString &path, const tav::text::Bilingual &nothingSaved);
    void closeReports(); // both report windows, when their person's session ends
    void keepReportsCurrent(); // an open report filled afresh when its answers were changed
    void connectLabelClicks();
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Page moves.
    void pageMove(int target);                   // Next and Back: one page, its marker
    void menuPageChange(int target);             // menu: every page and the panel
    void lightMarker(int index);                 // -1: none
    bool desktopComplete(int desktop);           // scores, then checks the count
    bool needUserDetails();                      // prompts, and opens the window without a name
    void setMenuEnabled(std::initializer_list<int> entries, bool enabled);
    void resetSession(); // answers and the cleared user details, then the introduction

    static MainWindow *s_instance;

    std::array<QFrame *, kPageCount> m_pages{};
    QFrame *m_sortscores = nullptr;
    std::array<QRadioButton *, 288> m_options{};
    std::array<QLabel *, 72> m_stm{};
    std::array<QLabel *, 6> m_desktopHeader{}; // the answer-column headings picture of each desktop
    std::array<QLabel *, 72> m_label52{};
    std::array<QLabel *, 72> m_label73{};
    std::array<QWidget *, kPageCount> m_menu{};
    std::array<QFrame *, kPageCount> m_markers{};
    std::array<QFrame *, 48> m_ticks{};
    std::array<QLabel *, 121> m_label61{};
    std::array<QFrame *, 121> m_shape3{};
    QLabel *m_gaugeMarker = nullptr;
    tav::ui::ChartWidget *m_chart1 = nullptr;
    tav::ui::ChartWidget *m_chart2 = nullptr;
    tav::ui::KiteBox *m_kite = nullptr;
    QComboBox *m_language = nullptr;
    QTimer *m_clock = nullptr;
    tav::AnswerSheet m_scoredAnswers;
    mutable QHash<QString, QWidget *> m_controls;
};
