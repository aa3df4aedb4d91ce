// The scoring procedures of the main window. The rules are in the core;
// these run them over the answer buttons and write the captions, in the
// order other windows rely on.
#include "mainwindow/mainwindow.h"

#include "app/session.h"
#include "mainwindow/consistencywindow.h"
#include "questionnaire/ranking.h"
#include "ui/chart.h"
#include "ui/kitebox.h"
#include "ui/designunits.h"
#include "util/seams.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

using namespace tav;
using namespace tav::ui;

void MainWindow::Statements()
{
    // The text array slot written for statement k is StatementOrder[k-1], and position p reads
    // slot StatementOrder[p], so under this order position p shows statement p+1. For example, if
    // StatementOrder[0] is 17, slot 17 holds statement 1's text and position 0 shows it.
    for (int k = 1; k <= 72; ++k)
        EnglishStatements[session().StatementOrder[k - 1]] = statementText(k, Lang::English);
    EnglishStatementsTitle = QString::fromUtf8(text::kStatementsTitle.english);
    EnglishSincerityNote = QString::fromUtf8(text::kSincerityNote.english);
    for (int k = 1; k <= 72; ++k)
        MalayStatements[session().StatementOrder[k - 1]] = statementText(k, Lang::Malay);
    MalayStatementsTitle = QString::fromUtf8(text::kStatementsTitle.malay);
    MalaySincerityNote = QString::fromUtf8(text::kSincerityNote.malay);
    // Only the Malay domain names are filled here.
    for (int d = 0; d < 6; ++d)
        MalayDomainNames[d] = domainNameField(d, Lang::Malay);
    for (int p = 0; p < 72; ++p)
        m_stm[p]->setText(EnglishStatements[session().StatementOrder[p]]);
}

// The statements are shown in Malay when IsMalay is set, in English otherwise, through the order
// just drawn.
void MainWindow::Randomise()
{
    SessionState &s = session();
    shuffleOrder(s.StatementOrder, randomSource(), tav::clock());
    const auto &texts = s.IsMalay ? MalayStatements : EnglishStatements;
    for (int p = 0; p < 72; ++p)
        m_stm[p]->setText(texts[s.StatementOrder[p]]);
}

// --- Item scoring -------------------------------------------------------

void MainWindow::scoreRun(int run, const Answers &answers)
{
    // Run 0 starts the totals afresh; later runs add to what earlier runs left, so the runs must
    // go from 0 upward.
    if (run == 0) {
        PersonalityTotal = {};
        CommunityScore = 0;
        ItemScore = {};
    }
    // A run covers positions first to last, both included.
    const PositionRun &r = kItemScoringRun[run];
    FiveTotals totals{CommunityScore, PersonalityTotal};
    for (int p = r.first; p <= r.last; ++p) {
        // n is the 1-based statement number at position p; the caption arrays are indexed by n -
        // 1.
        const int n = session().StatementOrder[p];
        const AnswerStyle *style = scorePosition(answers[p], n, ItemScore, totals);
        // A position for which scorePosition gives no style leaves its cells as they were.
        if (!style)
            continue;
        // The first 36 cells show the sub-scales' levels, never an answer.
        if (n > kPairCount) {
            setForeColor(m_label52[n - 1], style->colour);
            m_label52[n - 1]->setText(QString::fromLatin1(style->word));
        }
        m_label73[n - 1]->setText(QString::number(ItemScore[n - 1]));
    }
    // The running totals are written back only after the whole run.
    CommunityScore = totals.community;
    PersonalityTotal = totals.personality;

    // Only the last run shows the community total; a tick below zero leaves the gauge marker where
    // it was.
    if (run == int(kItemScoringRun.size()) - 1) {
        // The run ends by showing the Sense of Community Scale total.
        lbl(QStringLiteral("Label76"))->setText(QString::number(CommunityScore));
        CommunityScoreShown = CommunityScore;
        const int tick = gaugeTickFor(CommunityScoreShown);
        if (tick >= 0)
            m_gaugeMarker->move(m_ticks[tick]->x(), m_gaugeMarker->y());
    }
}

// Each of these reads the answer buttons afresh and scores one run; called alone, any but run 0
// adds to the totals already held.
void MainWindow::Sub_Itemscore_Q1() { scoreRun(0, answersShown()); }
void MainWindow::Sub_Itemscore_Q2() { scoreRun(1, answersShown()); }
void MainWindow::Sub_Itemscore_Q3() { scoreRun(2, answersShown()); }
void MainWindow::Sub_Itemscore_Q4() { scoreRun(3, answersShown()); }
void MainWindow::Sub_Itemscore_Q4_1() { scoreRun(4, answersShown()); }
void MainWindow::Sub_Itemscore_Q5() { scoreRun(5, answersShown()); }
void MainWindow::Sub_Itemscore_Q6() { scoreRun(6, answersShown()); }
void MainWindow::Sub_Itemscore_Q1_E1() { scoreRun(7, answersShown()); }
void MainWindow::Sub_Itemscore_Q2_E2() { scoreRun(8, answersShown()); }
void MainWindow::Sub_Itemscore_Q3_E3() { scoreRun(9, answersShown()); }
void MainWindow::Sub_Itemscore_Q4_E4() { scoreRun(10, answersShown()); }
void MainWindow::Sub_Itemscore_Q5_E5() { scoreRun(11, answersShown()); }
void MainWindow::Sub_Itemscore_Q6_E6() { scoreRun(12, answersShown()); }

// The thirteen in their order, over one reading of the answer buttons.
void MainWindow::itemScoringProcedures(const Answers &answers)
{
    // Because run 0 clears the totals, running all runs again over the same answers gives the same
    // totals instead of doubling them.
    for (int run = 0; run < int(kItemScoringRun.size()); ++run)
        scoreRun(run, answers);
}

void MainWindow::itemScoringProcedures() { itemScoringProcedures(answersShown()); }

void MainWindow::itemScoringRun()
{
    // Call_Scores already scores the items; the second pass starts again at run 0 and gives the
    // same ItemScore that Calculate_ItemScore then reads.
    Call_Scores();
    itemScoringProcedures();
    Calculate_ItemScore();
}

// --- Tally --------------------------------------------------------------

void MainWindow::counterRun(int run, const Answers &answers)
{
    // The tally run clears only at run 0, and the domain totals are carried in and out of Counts,
    // so callers clear DomainTotal before the first run.
    if (run == 0)
        Counts.clearCounts(); // the answer counts only, never the community total
    Counts.domainTotal = DomainTotal;
    const PositionRun &r = kCounterRun[run];
    tallyPositions(Counts, answers, session().StatementOrder, r.first, r.last);
    DomainTotal = Counts.domainTotal;
}

void MainWindow::Counter_Q1() { counterRun(0, answersShown()); }
void MainWindow::Counter_Q2() { counterRun(1, answersShown()); }
void MainWindow::Counter_Q3() { counterRun(2, answersShown()); }
void MainWindow::Counter_Q4() { counterRun(3, answersShown()); }
void MainWindow::Counter_Q5() { counterRun(4, answersShown()); }
void MainWindow::Counter_Q6() { counterRun(5, answersShown()); }

// --- The scoring driver -------------------------------------------------

Answers MainWindow::answersShown() const
{
    // A position with no chosen button keeps its value-initialised entry; where several are
    // chosen, the last style in kAnswerStyles wins.
    Answers answers{};
    for (int p = 0; p < 72; ++p)
        for (const AnswerStyle &style : kAnswerStyles)
            if (optionChosen(answerButtonIndex(p, style.value)))
                answers[p] = style.value;
    return answers;
}

void MainWindow::Call_Scores()
{
    // The answer buttons are read once; everything below is made from this.
    const Answers answers = answersShown();
    // The sheet recorded here is what keepReportsCurrent compares open reports against.
    m_scoredAnswers = answerSheetOf(answers, session().StatementOrder);
    itemScoringProcedures(answers);
    // DomainTotal is zeroed because the tally runs add into it.
    DomainTotal = {};
    for (int run = 0; run < int(kCounterRun.size()); ++run)
        counterRun(run, answers);
    CommunityScoreShown = CommunityScore;

    static constexpr const char *kTotalLabels[6] = {"Tscore_purpose", "Tscore_learning",
                                                    "Tscore_aptitute", "Tscore_teamwork",
                                                    "Tscore_ethical", "Tscore_relationship"};
    for (int d = 0; d < 6; ++d)
        lbl(QString::fromLatin1(kTotalLabels[d]))->setText(QString::number(DomainTotal[d]));
    lbl(QStringLiteral("Label75"))->setText(QString::number(CommunityScoreShown));
    lbl(QStringLiteral("Label76"))->setText(QString::number(CommunityScoreShown));

    // Four Teamwork statements show a lowered score; the totals stay raw.
    const TeamworkCorrection correction = teamworkCorrection(ItemScore);
    QLabel *teamwork = lbl(QStringLiteral("Tscore_teamwork"));
    // The correction is taken from the caption just written, so only the shown Teamwork total is
    // lowered; DomainTotal and GrandTotal stay raw, while Score_Chart, which reads the captions,
    // charts the lowered value.
    teamwork->setText(QString::number(teamwork->text().toInt() - correction.amount));
    for (const auto &[n, caption] : correction.items)
        m_label73[n - 1]->setText(caption);

    GrandTotal = 0;
    for (int total : DomainTotal)
        GrandTotal += total;
    QLabel *band = lbl(QStringLiteral("Label14"));
    if (session().IsEnglish) {
        const int b = grandTotalBand(GrandTotal, Lang::English);
        // A band below zero leaves the caption as it was; with both language flags set, the Malay
        // text is written last and stays.
        if (b >= 0)
            band->setText(grandTotalBandText(b, Lang::English));
    }
    if (session().IsMalay) {
        const int b = grandTotalBand(GrandTotal, Lang::Malay);
        if (b >= 0)
            band->setText(grandTotalBandText(b, Lang::Malay));
    }
    // Result_counter reads the ranked names Score_sorting writes, so sorting must come first; the
    // reports are brought up to date last, after every caption.
    Score_sorting();
    Result_counter();
    showPairLevels(m_scoredAnswers);
    keepReportsCurrent();
}

void MainWindow::Score_sorting()
{
    if (session().IsEnglish)
        SortNames = EnglishDomainNames;
    if (session().IsMalay)
        SortNames = MalayDomainNames;
    // The ranking indexes both the names and the scores by domain.
    SortScores = DomainTotal;
    const std::array<int, 6> rank = rankDomains(SortScores);
    for (int r = 0; r < 6; ++r) {
        // Rank 0 goes to label index 0 and ranks 1 to 5 to indices 2 to 6; index 1 is skipped. For
        // example, the third-ranked domain, r = 2, lands on index 3.
        const int index = r == 0 ? 0 : r + 1;
        lbl(QStringLiteral("Label9"), index)->setText(SortNames[rank[r]]);
        lbl(QStringLiteral("Label11"), index)->setText(QString::number(SortScores[rank[r]]));
    }
}

void MainWindow::Result_counter()
{
    static constexpr const char *kColumns[4] = {"Label41", "Label42", "Label43", "Label44"};
    for (int d = 0; d < 6; ++d)
        for (int c = 0; c < 4; ++c)
            lbl(QString::fromLatin1(kColumns[c]), d)->setText(QString::number(Counts.counts[d][c]));

    const Distribution dist = distribution(Counts);
    VeryHighTotal = dist.totals[VeryHighColumn];
    HighTotal = dist.totals[HighColumn];
    LowTotal = dist.totals[LowColumn];
    VeryLowTotal = dist.totals[VeryLowColumn];
    static constexpr const char *kTotals[4] = {"GTotal_VERYHIGH", "GTotal_HIGH", "GTotal_LOW",
                                               "GTotal_VERYLOW"};
    for (int c = 0; c < 4; ++c)
        lbl(QString::fromLatin1(kTotals[c]))->setText(QString::number(dist.totals[c]));
    // The answered count is read back from the total captions.
    AnsweredCount = 0;
    for (const char *name : kTotals)
        AnsweredCount += lbl(QString::fromLatin1(name))->text().toInt();
    LowItemsTotal = LowTotal + VeryLowTotal;
    for (int d = 0; d < 6; ++d)
        lbl(QStringLiteral("Label58"), d)->setText(QString::number(dist.lowPerDomain[d]));

    m_chart2->setChartData(lowAnswerChart(dist));
    m_chart2->Refresh();

    QLabel *comment = lbl(QStringLiteral("Label54"));
    const int c = lowCommentIndex(LowItemsTotal);
    if (session().IsEnglish)
        comment->setText(lowComment(c, Lang::English));
    if (session().IsMalay)
        comment->setText(lowComment(c, Lang::Malay));

    // The user's 3Ranking code, its marker and index.
    QLabel *code = lbl(QStringLiteral("Label55"));
    // The code is built from the names on Label9 indices 0, 2 and 3, which are ranks 1, 2 and 3.
    code->setText(formRankingCode(lbl(QStringLiteral("Label9"), 0)->text(),
                                  lbl(QStringLiteral("Label9"), 2)->text(),
                                  lbl(QStringLiteral("Label9"), 3)->text()));
    // The grid is cleared first so a code that is not found leaves no cell marked, and
    // RankingIndex keeps its previous value.
    clearRankingGrid();
    auto lookUp = [&](Lang lang) {
        const int k = rankingIndexOf(code->text(), lang);
        if (k < 0)
            return;
        m_shape3[gridLabelOfCode(k)]->show();
        session().RankingIndex = k;
    };
    if (session().IsEnglish)
        lookUp(Lang::English);
    if (session().IsMalay)
        lookUp(Lang::Malay);
}

void MainWindow::clearAnswers()
{
    for (QRadioButton *option : m_options)
        setOption(option, false);
    showPairLevels(); // no answer, no level: "-" in every cell
}

void MainWindow::setGridBackColor(int label, quint32 colour)
{
    // The instruction label on the item-score page shares the array but
    // stays transparent.
    if (label == 1)
        m_label61[1]->setProperty("BackColor", QVariant::fromValue(colour));
    else
        setBackColor(m_label61[label], colour);
}

void MainWindow::clearRankingGrid()
{
    // Cells 0 to 120, 121 in all, are hidden and set to black.
    for (int j = 0; j <= 120; ++j) {
        m_shape3[j]->hide();
        setGridBackColor(j, 0x000000);
    }
}

void MainWindow::Calculate_ItemScore()
{
    const Consistency result = pairConsistency(ItemScore);
    // cell(i) is read on this window whether it is shown or not.
    ConsistencyWindow &form8 = ConsistencyWindow::form(); // loads it, hidden, when needed
    for (int i = 0; i < kPairCount; ++i) {
        const PairResult &pair = result.pairs[i];
        QLabel *cell = form8.cell(i);
        // A pair with no consistency value keeps its earlier colour, though its code is still
        // rewritten.
        if (pair.consistency >= 0)
            setBackColor(cell, consistencyColour(pair.consistency));
        cell->setText(pair.code);
    }
    GreenPairs = result.green;
    YellowPairs = result.yellow;
    RedPairs = result.red;
    // The level cells are rewritten from the answer buttons, not from ItemScore.
    showPairLevels();
}

// The one writer of the item-score page's level cells: the levels of the
// answers as they stand, in the language of the moment, "-" in the
// button-face colour where a pair has no level. Every scoring, a language
// switch and every showing of the page come here, so whatever way led to
// the page it never shows older levels, or answer words, as levels.
void MainWindow::showPairLevels()
{
    showPairLevels(answerSheetOf(answersShown(), session().StatementOrder));
}

void MainWindow::showPairLevels(const AnswerSheet &answers)
{
    // Levels are worked out from the given sheet's own item scores rather than from ItemScore, so
    // they depend only on that sheet.
    const Consistency result = pairConsistency(itemScoresOf(answers));
    const Lang lang = langByEnglishFlag();
    for (int i = 0; i < kPairCount; ++i) {
        const int level = result.pairs[i].level;
        setForeColor(m_label52[i], level >= 0 ? levelColour(level) : kButtonFace);
        m_label52[i]->setText(level >= 0 ? levelWord(level, lang) : QStringLiteral("-"));
    }
}

void MainWindow::Score_Chart()
{
    // The values come from the captions Call_Scores writes, so the chart matches what is shown,
    // Teamwork correction included.
    static constexpr const char *kTotalLabels[6] = {"Tscore_purpose", "Tscore_learning",
                                                    "Tscore_aptitute", "Tscore_teamwork",
                                                    "Tscore_ethical", "Tscore_relationship"};
    std::array<int, 6> values{};
    for (int d = 0; d < 6; ++d)
        values[d] = lbl(QString::fromLatin1(kTotalLabels[d]))->text().toInt();
    m_chart1->setChartData(chartData(values));
    // The title is in English when IsEnglish is set and in Malay otherwise, with the user name and
    // today's date.
    m_chart1->setTitle(domainChartTitle(session().user.UserName, tav::clock().now().date(), tav::clock().locale(),
                                        session().IsEnglish ? Lang::English : Lang::Malay));
    m_chart1->Refresh();
}

void MainWindow::Sub_personality_score()
{
    static constexpr const char *kBands[4] = {"Po", "Wd", "EP", "Ra"};
    for (int i = 0; i < 4; ++i)
        lbl(QStringLiteral("Label69"), i)->setText(QString::number(PersonalityTotal[i]));
    auto write = [&](Lang lang) {
        for (int i = 0; i < 4; ++i) {
            QLabel *band = lbl(QString::fromLatin1(kBands[i]));
            const int b = personalityBand(PersonalityTotal[i]);
            setForeColor(band, personalityBandColour(b));
            band->setText(personalityBandWord(b, lang));
        }
    };
    // With both language flags set, the Malay band words are written last and stay.
    if (session().IsEnglish)
        write(Lang::English);
    if (session().IsMalay)
        write(Lang::Malay);
}

void MainWindow::showPersonalityTotals()
{
    for (int i = 0; i < 4; ++i) {
        lbl(QStringLiteral("Label69"), i)->setText(QString::number(PersonalityTotal[i]));
        // KiteInput is set only here and in Data_reset, so the kite draws the totals from the last
        // call.
        KiteInput[i] = PersonalityTotal[i];
    }
}

void MainWindow::display_Kite()
{
    // The fourth input is taken as a whole number, as the window always has.
    m_kite->drawKite(KiteInput[0], KiteInput[1], KiteInput[2], double(qint32(KiteInput[3])));
}

// Redraws from KiteInput as last set, without rescoring.
void MainWindow::Command1_Click() { display_Kite(); }
