/*
 * Builds the personality report as a fixed-size page and fills it when it loads. The constructor
 * lays out the page frame, the header band, the score rows, the kite box, the comment box and the
 * descriptor side through the shared builders, placing them from kPlaces, and then adds four line
 * controls to the kite box. Form_Load reads the four scores from the main window and places the
 * kite lines from them. It then writes the names, captions and descriptor in each language whose
 * session flag is set. Save hides the two buttons, writes the page as a bitmap at a path the user
 * picks, and opens that file.
 */
#include "reports/personalityprintlayout.h"

#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "reports/personalityreportparts.h"
#include "reports/reportimage.h"
#include "text/personalitytexts.h"
#include "ui/designunits.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"
#include "ui/kitebox.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace tav;
using namespace tav::ui;
using namespace tav::reports::personality;

namespace {

// The kite's sides, in the order kiteSides() gives them.
constexpr const char *kKiteLineNames[4] = {"Line2", "Line7", "Line10", "Line11"};

// The print page's places in twips. Each rectangle goes to the builder that makes the control it
// names, so a change here moves only that control on this page and leaves the report window's
// layout alone.
const Places kPlaces{
    .domainName = {QRect(240, 120, 2775, 255), QRect(240, 720, 2775, 255), QRect(0, 1320, 3015, 255),
                   QRect(240, 1920, 2775, 255)},
    .quadrant = {QRect(240, 360, 2775, 255), QRect(240, 960, 2775, 255), QRect(240, 1560, 2775, 255),
                 QRect(240, 2160, 2775, 255)},
    .bandBox = {QRect(3120, 120, 2175, 375), QRect(3120, 720, 2175, 375), QRect(3120, 1320, 2175, 375),
                QRect(3120, 1920, 2175, 375)},
    .score = {QRect(4440, 480, 855, 255), QRect(4440, 1080, 855, 255), QRect(4440, 1680, 855, 255),
              QRect(4440, 2280, 855, 255)},
    .kiteBox = QRect(80, 0, 5250, 4200),
    .corner = {QRect(1360, 80, 2560, 255), QRect(1540, 3900, 2200, 255), QRect(0, 1875, 1095, 615),
               QRect(4080, 1920, 1140, 615)},
    .environment = {QRect(120, 480, 2160, 420), QRect(120, 3315, 2160, 420), QRect(3000, 480, 2160, 420),
                    QRect(3240, 3240, 1980, 420)},
    .bandTextHeight = {2475, 2475, 2745, 2775},
    .label11 = QRect(0, 5760, 9015, 255),
    .label9 = QRect(80, 6080, 8895, 1215),
    .label6 = QRect(0, 7365, 1575, 255),
    .label5 = QRect(75, 7695, 8895, 795),
    .label12 = QRect(75, 8490, 8895, 465),
    .title = QRect(600, 600, 14175, 300),
    .userName = QRect(600, 1200, 6600, 255),
    .userClass = QRect(600, 1440, 6600, 255),
    .age = QRect(7320, 1200, 2000, 255),
    .gender = QRect(7320, 1440, 2000, 255),
    .date = QRect(9360, 1320, 3780, 255),
    .time = QRect(13200, 1320, 1935, 255),
    .rule = QRect(600, 1760, 14520, 15),
    .disclaimer = QRect(600, 11040, 10575, 195),
    .generated = QRect(600, 11040, 14535, 195),
};

} // namespace

PersonalityPrintLayout::PersonalityPrintLayout(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("PR_Print"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Form3"));
    setFixedSize(kPageSize);
    setBackColor(this, 0xFFFFFF);

    // The page's outer box, 480 twips in from the window's top-left corner.
    auto *page = new QFrame(this);
    page->setObjectName(QStringLiteral("Shape2"));
    placeTw(page, 480, 480, 14775, 10935);
    page->setFrameShape(QFrame::Box);
    // Created after the page box, so as a later sibling it draws over it. It gives the dark band
    // across the top that the title sits on.
    auto *band = new QFrame(this);
    band->setObjectName(QStringLiteral("Shape1"));
    placeTw(band, 480, 480, 14775, 615);
    setBackColor(band, 0x402000);
    buildHeaderAndFooter(this, kPlaces);

    // Created after buildHeaderAndFooter, so it does not take part in any of the fill routines'
    // lookups by name.
    auto *picture1 = new QWidget(this); // the buffer of the save, never seen
    picture1->setObjectName(QStringLiteral("Picture1"));
    placeTw(picture1, 0, 0, 615, 615);
    picture1->hide();

    heading(this, QStringLiteral("Label17"), QRect(600, 1800, 5415, 255), 9.75);
    buildScoreRows(whiteFrame(this, QStringLiteral("Frame1_1"), QRect(600, 2040, 5415, 2565)), kPlaces);
    heading(this, QStringLiteral("Label8"), QRect(600, 4600, 5415, 285), 9);
    // The kite lines are children of the kite box and are created after its axes and labels, so
    // they draw on top of them.
    rPctDraw = buildKite(whiteFrame(this, QStringLiteral("Frame3"), QRect(600, 4920, 5415, 4230)), kPlaces);
    for (int i = 0; i < 4; ++i) {
        kiteLines[i] = new LineControl(rPctDraw);
        kiteLines[i]->setObjectName(QString::fromLatin1(kKiteLineNames[i]));
    }
    heading(this, QStringLiteral("Label24"), QRect(600, 9140, 5415, 245), 9);
    buildCommentBox(this, QRect(600, 9380, 5415, 1575));
    // Both buttons are found by name inside the comment box, so these lookups must come after
    // buildCommentBox has created them. Both are hidden on the page at first.
    cmdSave = child<QPushButton>(this, QStringLiteral("cmdSave"));
    cmdExit = child<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdSave->hide();
    cmdExit->hide();
    connect(cmdSave, &QPushButton::clicked, this, &PersonalityPrintLayout::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &PersonalityPrintLayout::cmdExit_Click);

    // The right-hand column: the four descriptor cells and the composite and note labels below
    // them, built into Frame4.
    heading(this, QStringLiteral("Label23"), QRect(6120, 1800, 9015, 255), 9.75);
    buildDescriptorSide(whiteFrame(this, QStringLiteral("Frame4"), QRect(6120, 2040, 9015, 9015)), kPlaces);
}

void PersonalityPrintLayout::Form_Load()
{
    // Date and time come first, in English; a language block writes them again.
    writeDateAndTime(this, Lang::English);
    ReportScore = {};
    DescriptorInput = {};
    ReportScore = readScores(this);
    DescriptorInput = ReportScore;
    // placeKiteLines reads ReportScore, so it must follow readScores.
    placeKiteLines();

    // The two flags are checked separately. With both set, the Malay block runs last and its texts
    // are the ones left. With neither set, only the English date and time get written.
    if (session().IsEnglish) {
        writeOwnNames(Lang::English);
        writeLanguageCaptions(this, Lang::English);
        Descriptor_En();
    }
    if (session().IsMalay) {
        writeOwnNames(Lang::Malay);
        writeLanguageCaptions(this, Lang::Malay);
        Descriptor_BM();
    }
}

void PersonalityPrintLayout::placeKiteLines()
{
    // The kite's centre is taken from the box's own place in its frame, so
    // moving the box moves the kite within it; nothing is drawn on the box.
    const QPointF centre(kPlaces.kiteBox.x() + 2560, kPlaces.kiteBox.y() + 2080);
    // Worked example: the print kiteBox sits at (80, 0), which gives a centre of (2640, 2080). The
    // four sides come back in the order of kKiteLineNames.
    const auto sides = kiteSides(ReportScore[0], ReportScore[1], ReportScore[2], ReportScore[3], centre);
    for (int i = 0; i < 4; ++i)
        kiteLines[i]->setLine(sides[i], 0xFF, 2);
}

void PersonalityPrintLayout::writeOwnNames(Lang lang)
{
    // Writes one print-page text in the given language into the label of that name.
    auto set = [this](const QString &name, const text::Bilingual &t, Lang l) {
        child<QLabel>(this, name)->setText(QString::fromUtf8(t.in(l)));
    };
    // STR1..STR4 are written fitted. The corner names go to Label70 at indices 0, 2, 4 and 5 by
    // way of kCornerIndex, so for k = 1 the text lands in Label70(2).
    for (int k = 0; k < 4; ++k) {
        setFittedText(child<QLabel>(this, QStringLiteral("STR") + QString::number(k + 1)),
                      QString::fromUtf8(text::kPrintDomainNames[k].in(lang)));
        set(elementName(QStringLiteral("Label71"), k), text::kPrintEnvironmentNames[k], lang);
        set(elementName(QStringLiteral("Label70"), kCornerIndex[k]), text::kPrintCornerNames[k], lang);
        set(elementName(QStringLiteral("Label1"), k), text::kPrintQuadrantNames[k], lang);
    }
}

void PersonalityPrintLayout::Descriptor_En()
{
    // Form_Load already checks this flag; the check here keeps a direct call from writing English
    // text when the flag is not set.
    if (session().IsEnglish)
        writeDescriptor(this, DescriptorInput, Lang::English);
}

void PersonalityPrintLayout::Descriptor_BM()
{
    // Passes the page's own Malay text for the Ethical domain in band High, which takes the place
    // of the table text there.
    writeDescriptor(this, DescriptorInput, Lang::Malay, text::kPrintEthicalHighMalay);
}

void PersonalityPrintLayout::cmdSave_Click()
{
    const QString path = desktop().chooseFile(
        this, FileChoice{QString(), reports::reportFolder(reports::ReportKind::Personality),
                         {QStringLiteral("Pictures (*.bmp)")}, QStringLiteral("bmp")});
    // An empty path means the choice was cancelled: nothing is written and the buttons stay as
    // they are.
    if (path.isEmpty())
        return;
    // Hidden so that they do not appear in the saved image.
    cmdSave->hide();
    cmdExit->hide();
    QString reason;
    // A viewer that fails may do so after this window has gone: the message
    // then stands over the main window.
    if (SaveFormImageToFile(this, path, &reason))
        desktop().openFile(path, [window = QPointer<PersonalityPrintLayout>(this), path](OpenFailure failure) {
            dialogs().message(window ? static_cast<QWidget *>(window) : MainWindow::instance(),
                              reports::notOpenedText(langByEnglishFlag(), failure, path), QString(),
                              MsgIcon::Exclamation);
        });
    else
        dialogs().message(this, reports::saveFailedText(langByEnglishFlag(), path, reason), QString(),
                          MsgIcon::Exclamation);
    // The buttons are shown again whether the image was written or not.
    cmdSave->show();
    cmdExit->show();
}

bool PersonalityPrintLayout::SaveFormImageToFile(QWidget *ContainerForm, const QString &ImageFileName,
                                                 QString *reason)
{
    // Captures the widget at its current size, which the constructor fixed at kPageSize. The page
    // stays open afterwards.
    return reports::saveWindowImage(*ContainerForm, ContainerForm->size(), ImageFileName, reason);
}

void PersonalityPrintLayout::cmdExit_Click() { unloadForm(); }
