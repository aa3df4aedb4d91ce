// Result views reached from the main window: the description pop-ups, the
// 3Ranking grid, the consistency window and the user record routes.
#include "mainwindow/frmTest.h"

#include "app/session.h"
#include "mainwindow/Form8.h"
#include "questionnaire/ranking.h"
#include "app/Form9.h"
#include "mainwindow/Form4.h"
#include "mainwindow/Form5.h"
#include "reports/Form6.h"
#include "ui/dialogs.h"
#include "ui/vb.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace tav;
using namespace tav::ui;

namespace {
// The domain headings of the item-score page, in domain order, with their
// click handlers.
constexpr const char *kDomainHeadings[6] = {"Label79", "Label80", "Label48", "Label81", "Label82", "Label49"};
// Parallel to kDomainHeadings: entry d is the handler for heading d, so the two tables must keep
// the same order.
constexpr void (frmTest::*kHeadingClicks[6])() = {&frmTest::Label79_Click, &frmTest::Label80_Click,
                                                 &frmTest::Label48_Click, &frmTest::Label81_Click,
                                                 &frmTest::Label82_Click, &frmTest::Label49_Click};
} // namespace

// The labels have no click signal, so each one routes its events to eventFilter. This must run
// after the labels exist.
void frmTest::connectLabelClicks()
{
    for (const char *name : kDomainHeadings)
        lbl(QString::fromLatin1(name))->installEventFilter(this);
    for (QLabel *l : m_label61)
        l->installEventFilter(this);
    for (int i = 0; i < 4; ++i)
        lbl(QStringLiteral("Label71"), i)->installEventFilter(this);
    lbl(QStringLiteral("Image8"))->installEventFilter(this);
}

bool frmTest::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release counts as a click; every other event goes to the base filter.
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    // Headings, Label71 and Image8 are matched by object name, while the grid is matched by
    // pointer.
    const QString name = watched->objectName();
    for (int d = 0; d < 6; ++d)
        if (name == QLatin1String(kDomainHeadings[d])) {
            (this->*kHeadingClicks[d])();
            return true;
        }
    // The grid holds 121 labels, indexed 0 to 120.
    for (int j = 0; j <= 120; ++j)
        if (watched == m_label61[j]) {
            Label61_Click(j);
            return true;
        }
    for (int i = 0; i < 4; ++i)
        if (name == elementName(QStringLiteral("Label71"), i)) {
            Label71_Click(i);
            return true;
        }
    if (name == QLatin1String("Image8")) {
        Image8_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmTest::Label79_Click() { Form4::showDomain(Purpose); }
void frmTest::Label80_Click() { Form4::showDomain(Learning); }
void frmTest::Label48_Click() { Form4::showDomain(Aptitude); }
void frmTest::Label81_Click() { Form4::showDomain(Teamwork); }
void frmTest::Label82_Click() { Form4::showDomain(EthicalMeaning); }
void frmTest::Label49_Click() { Form4::showDomain(Relationship); }

void frmTest::Label71_Click(int Index) { Form5::showEnvironment(Index); }

void frmTest::Label61_Click(int Index)
{
    // Clears the highlight from all 121 cells, stores the ranking code of the clicked cell,
    // highlights that cell, then opens Form6 modally so it reads the stored code.
    for (int j = 0; j <= 120; ++j)
        setGridBackColor(j, 0x000000);
    session().RankingIndex = codeOfGridLabel(Index);
    setGridBackColor(Index, 0x8080FF);
    dialogs().exec(Form6::form());
}

void frmTest::ConCMD_Click()
{
    // The flag already in force is set once more.
    if (session().IsEnglish)
        session().IsEnglish = true;
    else
        session().IsMalay = true;
    // The three pair counts are replaced in place by percentOfPairs results before Form8 shows
    // them as red, yellow and green.
    Calculate_ItemScore();
    GreenPairs = percentOfPairs(GreenPairs);
    YellowPairs = percentOfPairs(YellowPairs);
    RedPairs = percentOfPairs(RedPairs);
    Form8 &form8 = Form8::form();
    child<QLabel>(&form8, QStringLiteral("Label1"))->setText(QString::number(RedPairs));
    child<QLabel>(&form8, QStringLiteral("Label2"))->setText(QString::number(YellowPairs));
    child<QLabel>(&form8, QStringLiteral("Label3"))->setText(QString::number(GreenPairs));
    dialogs().exec(form8);
}

void frmTest::Image8_Click()
{
    // Scores are refreshed before the record window opens.
    Call_Scores();
    dialogs().exec(Form9::form());
}

void frmTest::Command3_Click()
{
    // The direct route asks for the access key too.
    Call_Scores();
    dialogs().exec(Form9::form());
}
