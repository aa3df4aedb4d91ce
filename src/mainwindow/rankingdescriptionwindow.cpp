/*
 * Lays out the 3Ranking description window as three stacked, coloured frames, each holding a
 * heading and a wrapped paragraph, with a code label and a Close button below them. The window
 * fills itself from the session's RankingIndex when it loads. Form_Load writes the English entry
 * when the English flag is set, then RankDescriptor_BM writes the Malay entry when the Malay flag
 * is set. With both flags set, the Malay text is what remains; with neither flag, the labels keep
 * their previous text. writeEntry looks up the code's three domains and fills each frame from
 * them.
 */
#include "mainwindow/rankingdescriptionwindow.h"

#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "questionnaire/ranking.h"
#include "text/descriptions.h"
#include "ui/designunits.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace tav;
using namespace tav::ui;

namespace {


// Geometry and fill colour of one frame: its top and height inside the window, and the height of
// its paragraph label.
struct FramePlace {
    int top, height, paragraphHeight;
    quint32 colour;
    const char *caption; // lies under the heading, never seen
};
// The frames stack downward in lighter greens. The last frame and its paragraph are each 120
// shorter than the other two.
constexpr FramePlace kFrames[3] = {
    {240, 1935, 1455, 0x00FF00, ""},
    {2280, 1935, 1455, 0x80FF80, "Frame1"},
    {4320, 1815, 1335, 0xC0FFC0, "Frame1"},
};

} // namespace

RankingDescriptionWindow::RankingDescriptionWindow(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowFlags(kToolWindow);
    keepOpenOnEscape(); // Close is not a cancel button
    setWindowTitle(QStringLiteral(" TAVRIN - 3Ranking Profile Classifications "));
    setFixedSize(tw(9090), tw(6720));
    setBackColor(this, kButtonFace);
    setFont(sansSerifFont(8.25, false)); // the window's standard font

    const QFont heading = arialFont(9.75, true);
    const QFont paragraph = sansSerifFont(8.25, true);
    for (int i = 0; i < 3; ++i) {
        const FramePlace &p = kFrames[i];
        auto *frame = new QGroupBox(QString::fromLatin1(p.caption), this);
        frame->setObjectName(elementName(QStringLiteral("Frame1"), i));
        placeTw(frame, 240, p.top, 8535, p.height);
        setBackColor(frame, p.colour);
        Frame1[i] = frame;

        QLabel *h = makeLabel(frame, elementName(QStringLiteral("Label2"), i), QStringLiteral(" Label2"), 0, 0,
                              8535, 255);
        h->setFont(heading);
        h->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setBackColor(h, 0x404040);
        setForeColor(h, 0xFFFFFF);
        Label2[i] = h;

        QLabel *text = makeLabel(frame, elementName(QStringLiteral("Label1"), i), QStringLiteral("Label1"), 240,
                                 360, 8055, p.paragraphHeight);
        text->setFont(paragraph);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setWordWrap(true);
        setBackColor(text, p.colour);
        setForeColor(text, 0x80000012); // button text
        Label1[i] = text;
    }

    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Label3"), 240, 6240, 1095, 285);
    Label3->setFont(heading);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(Label3, 0x80000005); // window
    setForeColor(Label3, 0x000080);

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Neither auto-default nor default, so pressing Enter does not trigger Close.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    placeTw(Command1, 7440, 6240, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, &RankingDescriptionWindow::Command1_Click);
}

void RankingDescriptionWindow::Form_Load()
{
    // Order matters: the Malay write that follows overwrites this one whenever the Malay flag is
    // also set.
    if (session().IsEnglish)
        writeEntry(Lang::English);
    RankDescriptor_BM();
}

void RankingDescriptionWindow::RankDescriptor_BM()
{
    if (!session().IsMalay)
        return;
    writeEntry(Lang::Malay);
}

// Code, then heading and paragraph frame by frame; an index that names no
// entry leaves every caption as it is.
void RankingDescriptionWindow::writeEntry(Lang lang)
{
    const int k = session().RankingIndex;
    if (k < 0 || k >= kRankingCodeCount)
        return;
    const std::array<int, 3> domains = rankingDomains(k);
    Label3->setText(rankingCode(k, lang));
    for (int i = 0; i < 3; ++i) {
        // The frames are numbered 1..3 by rank through i + 1. The domain order always comes from
        // the letters of the English code, even when the text is written in Malay.
        Label2[i]->setText(text::rankingHeading(domains[i], lang, i + 1));
        Label1[i]->setText(text::rankingParagraph(domains[i], lang, k, i + 1));
    }
}

// Rejecting ends the modal exec the main window started on a grid click.
void RankingDescriptionWindow::Command1_Click() { reject(); }


