// Result views reached from the main window: the description pop-ups, the
// 3Ranking grid, the consistency window and the user record routes.
#include "mainwindow/mainwindow.h"

#include "app/session.h"
#include "mainwindow/consistencywindow.h"
#include "questionnaire/ranking.h"
#include "app/accesskeydialog.h"
#include "mainwindow/domaindescriptionpopup.h"
#include "mainwindow/quadrantdescriptionpopup.h"
#include "mainwindow/rankingdescriptionwindow.h"
#include "ui/dialogs.h"
#include "ui/designunits.h"

#include <QByteArray>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace tav;
using namespace tav::ui;

namespace {
// The domain headings of the item-score page, in domain order. Each one's
// click handler is the slot named after it ("Label79_Click"), called by
// name: a table of member-function pointers here broke sanitizer builds.
constexpr const char *kDomainHeadings[6] = {"Label79", "Label80", "Label48", "Label81", "Label82", "Label49"};
} // namespace

void MainWindow::connectLabelClicks()
{
    for (const char *name : kDomainHeadings)
        lbl(QString::fromLatin1(name))->installEventFilter(this);
    for (QLabel *l : m_label61)
        l->installEventFilter(this);
    for (int i = 0; i < 4; ++i)
        lbl(QStringLiteral("Label71"), i)->installEventFilter(this);
    lbl(QStringLiteral("Image8"))->installEventFilter(this);
    // Not a click: the item-score page's showing, which refreshes its levels.
    m_pages[Itemscore]->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages[Itemscore] && event->type() == QEvent::Show)
        showPairLevels();
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    const QString name = watched->objectName();
    for (const char *heading : kDomainHeadings)
        if (name == QLatin1String(heading)) {
            const QByteArray slot = QByteArray(heading) + "_Click";
            QMetaObject::invokeMethod(this, slot.constData(), Qt::DirectConnection);
            return true;
        }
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

void MainWindow::Label79_Click() { DomainDescriptionPopup::showDomain(Purpose); }
void MainWindow::Label80_Click() { DomainDescriptionPopup::showDomain(Learning); }
void MainWindow::Label48_Click() { DomainDescriptionPopup::showDomain(Aptitude); }
void MainWindow::Label81_Click() { DomainDescriptionPopup::showDomain(Teamwork); }
void MainWindow::Label82_Click() { DomainDescriptionPopup::showDomain(EthicalMeaning); }
void MainWindow::Label49_Click() { DomainDescriptionPopup::showDomain(Relationship); }

void MainWindow::Label71_Click(int Index) { QuadrantDescriptionPopup::showEnvironment(Index); }

void MainWindow::Label61_Click(int Index)
{
    for (int j = 0; j <= 120; ++j)
        setGridBackColor(j, 0x000000);
    session().RankingIndex = codeOfGridLabel(Index);
    setGridBackColor(Index, 0x8080FF);
    dialogs().exec(RankingDescriptionWindow::form());
}

void MainWindow::ConCMD_Click()
{
    // The flag already in force is set once more.
    if (session().IsEnglish)
        session().IsEnglish = true;
    else
        session().IsMalay = true;
    Calculate_ItemScore();
    GreenPairs = percentOfPairs(GreenPairs);
    YellowPairs = percentOfPairs(YellowPairs);
    RedPairs = percentOfPairs(RedPairs);
    ConsistencyWindow &form8 = ConsistencyWindow::form();
    child<QLabel>(&form8, QStringLiteral("Label1"))->setText(QString::number(RedPairs));
    child<QLabel>(&form8, QStringLiteral("Label2"))->setText(QString::number(YellowPairs));
    child<QLabel>(&form8, QStringLiteral("Label3"))->setText(QString::number(GreenPairs));
    dialogs().exec(form8);
}

void MainWindow::Image8_Click()
{
    Call_Scores();
    dialogs().exec(AccessKeyDialog::form());
}

void MainWindow::Command3_Click()
{
    // The direct route asks for the access key too.
    Call_Scores();
    dialogs().exec(AccessKeyDialog::form());
}
