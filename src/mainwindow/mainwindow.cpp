#include "mainwindow/mainwindow.h"

#include "app/session.h"
#include "ui/chart.h"
#include "ui/kitebox.h"
#include "ui/lazypicture.h"
#include "ui/pictures.h"
#include "ui/designunits.h"
#include "util/seams.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace tav;
using namespace tav::ui;

MainWindow *MainWindow::s_instance = nullptr;

MainWindow *MainWindow::instance() { return s_instance; }

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    s_instance = this;
    setObjectName(QStringLiteral("frmTest"));
    // No title bar: the window has its own minimise and exit buttons.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("VESKAR Work Values Clarification"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);

    auto *bimage = new QLabel(this);
    bimage->setObjectName(QStringLiteral("Bimage"));
    placeTw(bimage, 0, 0, 14250, 8550);
    // The first page's pictures are drawn on a worker while the rest is built.
    setPaintingAhead(bimage, [](QPainter &p) { pictures::paintWindowBackground(p, Lang::English); });

    buildHeader();
    buildMenu();
    buildIntro();
    buildDesktops();
    buildScorePage();
    buildItemscorePage();
    buildProfilePage();
    buildPersonalityPage();
    buildReportPages();
    buildRankingPanel();
    // Last: a line edit lays out its text as it is made, so it waits for the
    // fonts, which the worker is still loading early on.
    buildAnsweredCountBox();
    connectLabelClicks();

    Form_Load();
}

MainWindow::~MainWindow()
{
    if (s_instance == this)
        s_instance = nullptr;
}

int MainWindow::visiblePage() const
{
    for (int i = 0; i < kPageCount; ++i)
        if (m_pages[i]->isVisibleTo(const_cast<MainWindow *>(this)))
            return i;
    return -1;
}

QWidget *MainWindow::widgetNamed(const QString &name) const
{
    // The window's controls never change, so a name lookup is built once
    // instead of searching two thousand widgets on every caption write.
    if (m_controls.isEmpty())
        for (QWidget *w : findChildren<QWidget *>())
            m_controls.insert(w->objectName(), w);
    return m_controls.value(name);
}

QLabel *MainWindow::lbl(const QString &name) const { return qobject_cast<QLabel *>(widgetNamed(name)); }

QLabel *MainWindow::lbl(const QString &name, int index) const { return lbl(elementName(name, index)); }

bool MainWindow::optionChosen(int index) const { return m_options[index]->isChecked(); }

void MainWindow::Form_Load()
{
    SessionState &s = session();
    s.LanguageCode = QStringLiteral("ENG");
    CommunityScore = 0;
    for (QLabel *l : m_label73)
        l->setText(QStringLiteral("0"));
    RedPairs = YellowPairs = GreenPairs = 0;

    // The window takes the size of its background picture.
    const QLabel *bimage = lbl(QStringLiteral("Bimage"));
    setFixedSize(bimage->size());

    lbl(QStringLiteral("Label39"))
        ->setText(QStringLiteral("Date:  ") + tav::clock().dateText());
    // The clock shows the time from the first frame: the timer's first tick
    // comes only after the window is already on screen.
    Timer1_Timer();
    s.VersionText = QStringLiteral("3.28m");
    lbl(QStringLiteral("txtver"))->setText(s.VersionText);
    s.IsEnglish = true;
    for (int j = 0; j <= 23; ++j)
        m_shape3[j]->hide();

    for (int p = 0; p < 72; ++p)
        s.StatementOrder[p] = qint16(p + 1);
    Statements();
    s.IsEnglish = true;
    s.IsMalay = false;
    for (int p = 0; p < 72; ++p)
        m_stm[p]->setText(EnglishStatements[s.StatementOrder[p]]);
    Randomise();

    DomainTotal = {};
    GrandTotal = 0;
    PersonalityTotal = {};
    VeryHighTotal = HighTotal = LowTotal = VeryLowTotal = 0;
    LowItemsTotal = 0;
    for (int d = 0; d < 6; ++d)
        EnglishDomainNames[d] = domainNameField(d, Lang::English);

    clearAnswers();
    m_pages[Intro]->show();
}

// The time as the regional settings write it, with seconds where their long
// format has them; their short format where the long one would not fit the
// label at every time of day.
void MainWindow::Timer1_Timer()
{
    QLabel *clockLabel = lbl(QStringLiteral("Label64"));
    const QLocale locale = tav::clock().locale();
    const QString format = tav::clock().timeOfDayFormat();
    const QFontMetrics metrics = clockLabel->fontMetrics();
    int widest = 0;
    for (const QTime sample : {QTime(10, 58, 58), QTime(22, 58, 58)})
        widest = std::max(widest, metrics.horizontalAdvance(locale.toString(sample, format)));
    clockLabel->setText(widest <= clockLabel->contentsRect().width()
                            ? tav::clock().timeText()
                            : locale.toString(tav::clock().now().time(), QLocale::ShortFormat));
}

void MainWindow::Min_Click() { showMinimized(); }

void MainWindow::Sub_personality()
{
    itemScoringRun();
    showPersonalityTotals();
}

double MainWindow::Date2Julian(const QDate &date)
{
    const double M = date.month(), D = date.day(), Y = date.year();
    const double G = Y <= 1585 ? 0 : 1;
    double J = -std::floor(7 * (Y + std::floor((M + 9) / 12)) / 4);
    const double S = M < 9 ? -1 : 1;
    const double A = std::abs(M - 9);
    double K = std::floor(Y + S * std::floor(A / 7));
    K = -std::floor((std::floor(K / 100) + 1) * 3 / 4);
    J = J + std::floor(275 * M / 9) + D + G * K;
    J = J + 1721027 + 2 * G + 367 * Y;
    return J;
}

QDate MainWindow::GetDate(const QString &text)
{
    // DDMMYYYY, read through year/month/day.
    const QString t = text.trimmed();
    const QString ymd = t.mid(4, 4) + QLatin1Char('/') + t.mid(2, 2) + QLatin1Char('/') + t.mid(0, 2);
    return QDate::fromString(ymd, QStringLiteral("yyyy/MM/dd"));
}
