/*
 * Shows the personality report on screen as a frameless window of fixed size kImageSize. The
 * constructor builds all the content inside Picture1 through the shared builders, using this
 * window's kPlaces, and adds a "Close X" label. Form_Load copies the domain, quadrant, environment
 * and corner names from the main window's labels. It then reads the four scores, draws the kite,
 * and writes the captions and descriptor in the language that langByEnglishFlag gives. Close and
 * the "Close X" label unload the window, and so does a save that succeeds.
 */
#include "reports/personalityreportwindow.h"

#include "app/session.h"
#include "itemscore/personalityprofile.h"
#include "reports/personalityreportparts.h"
#include "reports/reportimage.h"
#include "ui/designunits.h"
#include "ui/dialogs.h"
#include "ui/kitebox.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

using namespace tav;
using namespace tav::ui;
using namespace tav::reports::personality;

namespace {

// This window's places in twips, fed to the same builders as the print page.
const Places kPlaces{
    .domainName = {QRect(0, 120, 2865, 255), QRect(0, 720, 2865, 255), QRect(0, 1320, 2865, 255),
                   QRect(0, 1920, 2865, 255)},
    .quadrant = {QRect(240, 360, 2535, 255), QRect(240, 960, 2535, 255), QRect(240, 1560, 2535, 255),
                 QRect(240, 2160, 2535, 255)},
    .bandBox = {QRect(2880, 240, 2295, 375), QRect(2880, 840, 2295, 375), QRect(2880, 1440, 2295, 375),
                QRect(2880, 2040, 2295, 375)},
    .score = {QRect(4320, 615, 855, 255), QRect(4320, 1200, 855, 255), QRect(4320, 1800, 855, 255),
              QRect(4320, 2400, 855, 255)},
    .kiteBox = QRect(0, 0, 5280, 4230),
    .corner = {QRect(1360, 80, 2560, 255), QRect(1540, 3900, 2200, 255), QRect(30, 1875, 1095, 615),
               QRect(4245, 1860, 1035, 615)},
    .environment = {QRect(480, 480, 2040, 420), QRect(480, 3320, 2040, 420), QRect(3000, 480, 2160, 420),
                    QRect(3000, 3320, 2160, 420)},
    .bandTextHeight = {2475, 2475, 2745, 2745},
    .label11 = QRect(0, 5780, 9015, 255),
    .label9 = QRect(80, 6080, 8895, 1215),
    .label6 = QRect(0, 7365, 1575, 255),
    .label5 = QRect(80, 7700, 8895, 795),
    .label12 = QRect(80, 8500, 8895, 495),
    .title = QRect(0, 40, 14175, 300),
    .userName = QRect(120, 400, 6480, 255),
    .userClass = QRect(120, 640, 6480, 255),
    .age = QRect(6720, 400, 2000, 255),
    .gender = QRect(6720, 640, 2000, 255),
    .date = QRect(8760, 480, 3780, 255),
    .time = QRect(12600, 480, 1935, 255),
    .rule = QRect(120, 920, 14415, 15),
    .disclaimer = QRect(120, 10260, 10575, 195),
    .generated = QRect(0, 10260, 14535, 195),
};

} // namespace

PersonalityReportWindow::PersonalityReportWindow(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("PR_report"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Form2"));
    keepOpenOnEscape(); // only Save, Close and "Close X" close it
    setFixedSize(kImageSize);

    // Hidden; fixprintarea works on it together with Picture1.
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->hide();

    // Picture1 holds all the visible content, and its children are placed in twips relative to it.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setBackColor(Picture1, 0x80000005); // the system's window colour

    auto *band = new QFrame(Picture1);
    band->setObjectName(QStringLiteral("Shape1"));
    placeTw(band, 0, 0, 14655, 375);
    setBackColor(band, 0x402000);
    buildHeaderAndFooter(Picture1, kPlaces);
    // A plain label that acts as a button. Its clicks arrive through eventFilter, which is
    // installed on it here.
    QLabel *close = makeLabel(Picture1, QStringLiteral("Label13"), QStringLiteral("Close X"), 13440, 60, 1095, 255);
    close->setFont(arialFont(12, true));
    setForeColor(close, 0xFFFFFF);
    close->setCursor(Qt::PointingHandCursor);
    close->installEventFilter(this);

    heading(Picture1, QStringLiteral("Label17"), QRect(120, 960, 5295, 255), 9);
    QWidget *scores = whiteFrame(Picture1, QStringLiteral("Frame1_1"), QRect(120, 1200, 5295, 2655));
    buildScoreRows(scores, kPlaces);

    heading(Picture1, QStringLiteral("Label8"), QRect(120, 3840, 5295, 255), 9);
    rPctDraw = buildKite(whiteFrame(Picture1, QStringLiteral("Frame3"), QRect(120, 4080, 5300, 4245)), kPlaces);

    heading(Picture1, QStringLiteral("Label24"), QRect(120, 8300, 5295, 255), 9);
    buildCommentBox(Picture1, QRect(120, 8520, 5295, 1695));
    // Found by searching this window even though they were built inside Picture1's comment box, so
    // these lookups must come after buildCommentBox. Unlike on the print page, the buttons stay
    // visible.
    cmdSave = child<QPushButton>(this, QStringLiteral("cmdSave"));
    cmdExit = child<QPushButton>(this, QStringLiteral("cmdExit"));
    connect(cmdSave, &QPushButton::clicked, this, &PersonalityReportWindow::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &PersonalityReportWindow::cmdExit_Click);

    heading(Picture1, QStringLiteral("Label23"), QRect(5520, 960, 9015, 255), 9);
    buildDescriptorSide(whiteFrame(Picture1, QStringLiteral("Frame4"), QRect(5520, 1200, 9015, 9015)), kPlaces);
}

void PersonalityReportWindow::fixprintarea() { reports::fixPrintArea(*this, *Picture1, *Picture2); }

void PersonalityReportWindow::Form_Load()
{
    // fixprintarea runs first, before any text is written.
    fixprintarea();
    ReportScore = {};
    DescriptorInput = {};

    // A label the main window lacks reads as empty.
    auto mainText = [](const QString &name) { return reports::mainCaption(name).value_or(QString()); };
    for (int k = 0; k < 4; ++k) {
        // STRk takes the main window's Label47(k). The quadrant Label1(k) takes Label63 at
        // kQuadrantOfDomain[k], so the quadrant captions can come from an order other than the
        // domains'.
        setFittedText(child<QLabel>(this, QStringLiteral("STR") + QString::number(k + 1)),
                      mainText(elementName(QStringLiteral("Label47"), k)));
        child<QLabel>(this, QStringLiteral("Label1"), k)
            ->setText(mainText(elementName(QStringLiteral("Label63"), kQuadrantOfDomain[k])));
    }
    m_filledFrom = reports::scoredAnswers();
    // readScores has to come before drawKite, which reads ReportScore.
    ReportScore = readScores(this);
    DescriptorInput = ReportScore;
    drawKite();

    // The environment labels and the corner labels at kCornerIndex take the captions of the main
    // window's labels with the same names.
    for (int k = 0; k < 4; ++k) {
        const QString env = elementName(QStringLiteral("Label71"), k);
        child<QLabel>(this, env)->setText(mainText(env));
        const QString corner = elementName(QStringLiteral("Label70"), kCornerIndex[k]);
        child<QLabel>(this, corner)->setText(mainText(corner));
    }
    // Only one language is written: English when langByEnglishFlag gives it, Malay in every other
    // case.
    const Lang lang = langByEnglishFlag();
    writeLanguageCaptions(this, lang);
    if (lang == Lang::English)
        Descriptor_En();
    else
        Descriptor_BM();
}

void PersonalityReportWindow::drawKite()
{
    rPctDraw->drawKite(ReportScore[0], ReportScore[1], ReportScore[2], ReportScore[3]);
}

void PersonalityReportWindow::Descriptor_En()
{
    // When the session's IsEnglish is not set, nothing is written and DescriptorPattern keeps its
    // earlier value.
    if (!session().IsEnglish)
        return;
    DescriptorPattern = writeDescriptor(this, DescriptorInput, Lang::English);
}

void PersonalityReportWindow::Descriptor_BM()
{
    // Malay without the override text that the print page passes.
    DescriptorPattern = writeDescriptor(this, DescriptorInput, Lang::Malay);
}

void PersonalityReportWindow::cmdSave_Click()
{
    // saveReport gets both buttons and the path kept in the session, and it writes the image
    // through SaveFormImageToFile.
    reports::saveReport(*this, reports::ReportKind::Personality, {cmdSave, cmdExit},
                        session().PersonalityReportPath, [this](const QString &path, QString *reason) {
                            return SaveFormImageToFile(this, path, reason);
                        });
}

bool PersonalityReportWindow::SaveFormImageToFile(QWidget *ContainerForm, const QString &ImageFileName,
                                                  QString *reason)
{
    // The image is captured at kImageSize, not at the window's current size. On failure the window
    // stays open and false is returned; on success the window unloads.
    if (!reports::saveWindowImage(*ContainerForm, kImageSize, ImageFileName, reason))
        return false;
    unloadForm();
    return true;
}

void PersonalityReportWindow::cmdExit_Click() { unloadForm(); }

void PersonalityReportWindow::Label13_Click() { unloadForm(); }

bool PersonalityReportWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only a mouse release on the object named Label13 is taken here. Every other event and object
    // goes on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("Label13")) {
        Label13_Click();
        return true;
    }
    return LoadOnTouch::eventFilter(watched, event);
}
