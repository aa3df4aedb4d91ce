// Building the main window from its design tables: header, menu, pages and
// the 3Ranking panel. Positions are twips; colours blue-green-red.
#include "mainwindow/mainwindow.h"

#include "controls/instances.h"
#include "itemscore/itemscore.h"
#include "itemscore/personalityprofile.h"
#include "questionnaire/ranking.h"
#include "mainwindow/domainblocks.h"
#include "ui/chart.h"
#include "ui/kitebox.h"
#include "ui/lazypicture.h"
#include "ui/pictures.h"
#include "ui/designunits.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace tav;
using namespace tav::ui;
namespace instances = tav::controls::instances;
using instances::Command;
using instances::PictureButton;

namespace {

// Colours in this file are written blue-green-red, so 0x0000FF is red and 0xFF0000 is blue; white
// reads the same either way.
constexpr quint32 kWhite = 0xFFFFFF;


// Makes a label at a twip position. It gives the label its own foreground only when the inherited
// colour differs in any of the three text roles. The defaults are black text on a transparent
// background.
QLabel *label(QWidget *parent, const QString &name, const QString &caption, int l, int t, int w,
              int h, quint32 fore = 0, bool transparent = true)
{
    QLabel *lab = makeLabel(parent, name, caption, l, t, w, h);
    // Most labels write in the colour they inherit: a palette of their own
    // would only slow the window's start, and reads give the same colour.
    const QPalette &inherited = lab->palette();
    const QColor colour = colorOf(fore);
    // A single differing role is enough to set the colour: window text, plain text and button text
    // must all match before the label keeps the inherited palette.
    if (inherited.color(QPalette::WindowText) != colour || inherited.color(QPalette::Text) != colour ||
        inherited.color(QPalette::ButtonText) != colour)
        setForeColor(lab, fore);
    // Opaque labels fill their own background, so a back colour given afterwards is painted;
    // transparent ones show the parent through.
    if (!transparent)
        lab->setAutoFillBackground(true);
    return lab;
}

// A boxed rectangle with a fill and a border colour. The border goes through WindowText because a
// plain Box frame draws its line in the foreground colour.
QFrame *box(QWidget *parent, const QString &name, int l, int t, int w, int h, quint32 fill,
            quint32 border)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    placeTw(f, l, t, w, h);
    f->setFrameShape(QFrame::Box);
    setBackColor(f, fill);
    // The palette is read after setBackColor, so the fill set there survives the border change.
    QPalette pal = f->palette();
    pal.setColor(QPalette::WindowText, colorOf(border));
    f->setPalette(pal);
    return f;
}

QGroupBox *group(QWidget *parent, const QString &name, const QString &title, int l, int t, int w,
                 int h)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(name);
    placeTw(g, l, t, w, h);
    return g;
}

// One page's object name and back colour. A page's position in kPages is its page index, used as
// m_pages[i] in buildIntro.
struct PageSpec {
    const char *name;
    quint32 colour;
};
// In page-index order.
constexpr PageSpec kPages[MainWindow::kPageCount] = {
    {"Intro", 0xE4A88A},  {"Q1", 0x75DBFF},    {"Q2", 0x9FCDBD},       {"Q3", 0x9F9EF0},
    {"Report_WV", 0xC0FFC0}, {"Q4", 0x80FF80}, {"Q5", 0x80C0FF},       {"Score", 0xC0ABD8},
    {"Frame6", 0x0080FF}, {"Itemscore", 0x9FCDBD}, {"Frame2", 0x80C0FF}, {"Report", 0x80FF80},
    {"Q6", 0xFFC0FF},
};

// A menu entry: the page index it opens and its slot in m_menu and m_markers, its caption, and its
// left and width in twips. Table order is screen order, not index order; for example "Q4" is page
// 5 but stands fifth.
struct MenuSpec {
    int index;
    const char *caption;
    int left;
    int width;
};
// Left to right as they stand; colours and the entries that start disabled
// come with each entry's own settings.
constexpr MenuSpec kMenu[MainWindow::kPageCount] = {
    {0, "Work Values", 480, 1215},
    {1, "Q1", 1800, 375},
    {2, "Q2", 2280, 375},
    {3, "Q3", 2760, 375},
    {5, "Q4", 3240, 375},
    {6, "Q5", 3720, 375},
    {12, "Q6", 4200, 375},
    {7, "Scores", 4800, 735},
    {9, "Item Scores", 5640, 1215},
    {10, "Personality Profile", 6960, 1695},
    {4, "Work Values Report", 8760, 1815},
    {11, "Personality Report", 10680, 1815},
    {8, "Personality", 12480, 1215},
};

// One question page: its page index, heading label name, width and text, header-picture label
// name, left of the honesty note, and the names of its Next and Back buttons.
struct DesktopSpec {
    int page;
    const char *heading;
    int headingWidth;
    const char *headingText;
    const char *picture;
    int noteLeft;
    const char *next;
    const char *back;
};
// Desktop d carries statement positions 12·d to 12·d+11. The same d indexes kDesktopNext,
// kDesktopBack and m_desktopHeader.
constexpr DesktopSpec kDesktops[6] = {
    {MainWindow::Q1, "Label5_6", 6375, "WORK VALUES STATEMENTS", "Image30", 720, "ButtonEx1", "ButtonEx2"},
    {MainWindow::Q2, "Label5_1", 6375, "WORK VALUE STATEMENTS", "Image28", 720, "ButtonEx3", "ButtonEx4"},
    {MainWindow::Q3, "Label38_1", 4455, "WORK VALUES STATEMENTS", "Image3_1", 720, "ButtonEx5", "ButtonEx6"},
    {MainWindow::Q4, "Label59", 4455, "WORK VALUES STATEMENTS", "Image5", 840, "ButtonEx10", "ButtonEx11"},
    {MainWindow::Q5, "Label66", 4455, "WORK VALUES STATEMENTS", "Image6", 600, "ButtonEx14", "ButtonEx18"},
    {MainWindow::Q6, "Label67", 4455, "WORK VALUES STATEMENTS", "Image7", 720, "ButtonEx19", "ButtonEx20"},
};
using Slot = void (MainWindow::*)();
// Next handlers, in the same order as kDesktops, so entry d belongs to desktop d's Next button.
constexpr Slot kDesktopNext[6] = {&MainWindow::ButtonEx1_Click,  &MainWindow::ButtonEx3_Click,
                                  &MainWindow::ButtonEx5_Click,  &MainWindow::ButtonEx10_Click,
                                  &MainWindow::ButtonEx14_Click, &MainWindow::ButtonEx19_Click};
// Back handlers, matched to kDesktops in the same way.
constexpr Slot kDesktopBack[6] = {&MainWindow::ButtonEx2_Click,  &MainWindow::ButtonEx4_Click,
                                  &MainWindow::ButtonEx6_Click,  &MainWindow::ButtonEx11_Click,
                                  &MainWindow::ButtonEx18_Click, &MainWindow::ButtonEx20_Click};

// Puts a button at its design place and wires its click.
template <typename Button>
Button *placed(Button *b, MainWindow *window, int left, int top, int width, int height, Slot slot)
{
    // A null slot leaves the button unconnected, as with ButtonEx17 on the score page.
    placeTw(b, left, top, width, height);
    if (slot)
        QObject::connect(b, &Button::clicked, window, slot);
    return b;
}

} // namespace

// A push button with a pointing-hand cursor, placed at its twip rectangle and wired to `slot` if
// one is given.
QPushButton *MainWindow::makeButton(QWidget *parent, const QString &name, const QString &caption,
                                 int left, int top, int width, int height, void (MainWindow::*slot)())
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    return placed(b, this, left, top, width, height, slot);
}

QWidget *MainWindow::makePageButton(QWidget *page, const QString &name, void (MainWindow::*slot)(),
                                    PictureButton kind)
{
    // Every page button stands at top 5400, 495×480 twips. Next goes to the right edge at 12720,
    // and any other kind goes to 120.
    const bool forward = kind == PictureButton::Next; // the back buttons stand at the left
    return placed(instances::pictureButton(page, name, kind), this, forward ? 12720 : 120, 5400, 495, 480,
                  slot);
}

void MainWindow::buildHeader()
{
    // The edit-name button's place comes from the pictures module, so it lines up with the painted
    // header.
    placed(instances::pictureButton(this, QStringLiteral("ButtonEx23"), PictureButton::EditName), this,
           pictures::kEditNameAt.x(), pictures::kEditNameAt.y(), 465, 435, &MainWindow::ButtonEx23_Click);
    // The welcome line holds the user's name: one line, set smaller or
    // ending in "…" when too long, never cut through a letter.
    setForeColor(makeOneLineLabel(this, QStringLiteral("Label1"), QStringLiteral("Welcome :"), 720, 1020, 5895, 255),
                 kWhite);
    // Left empty; switchLanguage fills it with the date prefix and date text.
    label(this, QStringLiteral("Label39"), QString(), 7320, 960, 3375, 255, kWhite);
    label(this, QStringLiteral("Label65"), QStringLiteral("Time: "), 10920, 960, 615, 255, kWhite);
    // Up to the language list, so that a time with seconds fits.
    label(this, QStringLiteral("Label64"), QString(), 11520, 945, 960, 255, kWhite);

    // The language list. Combo1_Click compares its current text against the two entries added
    // below.
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("Combo1"));
    placeTw(m_language, 12480, 890, 1455, 315);
    // The list's own font, with slim margins, so "Bahasa Melayu" shows whole
    // in the list's narrow width. Given before the entries, which are then
    // laid out once.
    m_language->setFont(arialFont(8.25));
    m_language->setStyleSheet(QStringLiteral("QComboBox { padding: 0px 0px 0px 2px; }"));
    // Entry order is English, then Bahasa Melayu; nothing here selects Malay, so English shows
    // first.
    m_language->addItems({QStringLiteral("English"), QStringLiteral("Bahasa Melayu")});
    // A choice from the list switches, also to the language already shown.
    connect(m_language, &QComboBox::activated, this, &MainWindow::Combo1_Click);

    // Minimise and exit buttons take their places from the pictures module as well.
    placed(instances::pictureButton(this, QStringLiteral("Min"), PictureButton::Minimise), this,
           pictures::kMinimiseAt.x(), pictures::kMinimiseAt.y(), 450, 375, &MainWindow::Min_Click);
    placed(instances::pictureButton(this, QStringLiteral("ButtonEx15"), PictureButton::Exit), this,
           pictures::kExitAt.x(), pictures::kExitAt.y(), 420, 375, &MainWindow::ButtonEx15_Click);

    // The version text is right-aligned against the right edge of its label.
    QLabel *ver = label(this, QStringLiteral("txtver"), QStringLiteral("3.28h"), 13500, 8200, 615,
                        255, kWhite);
    ver->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A label used as a click area: it has a pointing cursor but no click is wired to it here.
    auto *clickArea = label(this, QStringLiteral("Image8"), QString(), 12360, 8160, 855, 255);
    clickArea->setCursor(Qt::PointingHandCursor);

    // Hidden, but still wired to Command3_Click.
    makeButton(this, QStringLiteral("Command3"), QStringLiteral("Command3"), 9000, 240, 1095, 255,
               &MainWindow::Command3_Click)
        ->hide();
    QLabel *l75 = label(this, QStringLiteral("Label75"), QStringLiteral("Label75"), 10320, 240, 1575, 255);
    l75->hide();

    // Ticks every 100 ms for the window's life, calling Timer1_Timer. It is started here, at build
    // time, not when the first page is shown.
    m_clock = new QTimer(this);
    m_clock->setObjectName(QStringLiteral("Timer1"));
    m_clock->setInterval(100);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::Timer1_Timer);
    m_clock->start();
}

// A hidden line edit named Text1; other code finds it by name.
void MainWindow::buildAnsweredCountBox()
{
    // The answered count a desktop's Next leaves behind; never shown.
    auto *text1 = new QLineEdit(this);
    text1->setObjectName(QStringLiteral("Text1"));
    placeTw(text1, 9000, 600, 735, 285);
    text1->hide();
}

void MainWindow::buildMenu()
{
    // Each entry gets its button and a red marker bar, both stored under the entry's page index.
    for (const MenuSpec &m : kMenu) {
        // Entry 8 ("Personality") sits higher, at 1320 against 1440, and starts hidden.
        const int top = m.index == 8 ? 1320 : 1440;
        auto *b = instances::menuEntry(this, m.index, QString::fromLatin1(m.caption));
        placeTw(b, m.left, top, m.width, 375);
        if (m.index == 8)
            b->hide();
        const int index = m.index;
        // The index is copied into the lambda, so each button reports its own page index to
        // XpBs1_Click.
        connect(b, &tav::controls::XpButton::clicked, this, [this, index] { XpBs1_Click(index); });
        m_menu[m.index] = b;

        auto *marker = new QFrame(this);
        // Marker Shape5 element i goes with menu entry i. Only element 0, under "Work Values",
        // starts visible.
        marker->setObjectName(elementName(QStringLiteral("Shape5"), m.index));
        // Entry 8's marker sits at left 12000 on the entry's own row; the others sit at 1800, just
        // under their buttons.
        if (m.index == 8)
            placeTw(marker, 12000, 1320, m.width, 75);
        else
            placeTw(marker, m.left, 1800, m.width, 75);
        setBackColor(marker, 0x0000FF);
        marker->setVisible(m.index == 0);
        m_markers[m.index] = marker;
    }
}

void MainWindow::buildIntro()
{
    // Every page is created here, at the same rectangle and hidden. The later build methods take
    // their pages from m_pages, so buildIntro must run before them.
    for (int i = 0; i < kPageCount; ++i) {
        auto *page = new QFrame(this);
        page->setObjectName(QString::fromLatin1(kPages[i].name));
        placeTw(page, 480, 1920, 13335, 6015);
        setBackColor(page, kPages[i].colour);
        page->hide();
        m_pages[i] = page;
    }
    QFrame *intro = m_pages[Intro];

    auto *introImage = label(intro, QStringLiteral("Intro_image"), QString(), 600, 360, 12090, 5400);
    // Painted ahead in English; switchLanguage later replaces it through setPainting with the
    // chosen language.
    setPaintingAhead(introImage, [](QPainter &p) { pictures::paintIntroPicture(p, Lang::English); });
    // A dark box drawn behind the GSlabel text; only its placement matters.
    auto *image33 = box(intro, QStringLiteral("Image33"), 8400, 3000, 4290, 975, 0x804000, 0xFFFFFF);
    Q_UNUSED(image33);
    QLabel *gsLabel = label(intro, QStringLiteral("GSlabel"),
                            QStringLiteral("Select language and click here to start your session"),
                            8640, 3120, 3855, 495, kWhite);
    gsLabel->setWordWrap(true);
    gsLabel->setFont(arialFont(9.75, true));
    gsLabel->setAlignment(Qt::AlignCenter);

    auto *gs = new QPushButton(intro);
    gs->setObjectName(QStringLiteral("GS"));
    placeTw(gs, 11160, 3960, 1800, 1815);
    gs->setFlat(true);
    // The start picture is drawn ahead in English and becomes the icon when the button is first
    // shown. switchLanguage swaps in the chosen language's picture.
    const DrawnAhead start = drawAhead([] { return pictures::startImage(Lang::English); });
    setIconWhenShown(gs, [start] { return QPixmap::fromImage(start.image()); });
    // 120×121 pixels, the size the start picture is shown at.
    gs->setIconSize(QSize(120, 121));
    gs->setCursor(Qt::PointingHandCursor);
    connect(gs, &QPushButton::clicked, this, &MainWindow::GS_Click);

    QLabel *l10 = label(intro, QStringLiteral("Label10"),
                        QStringLiteral("Click on the User Icon to Edit User Name..."), 6240, 5400,
                        5055, 255, 0x000000);
    l10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Item-score texts the record window reads; never on screen.
    auto *frame10 = new QFrame(intro);
    // Frame10 is never shown; it only carries the hidden item-score texts below.
    frame10->setObjectName(QStringLiteral("Frame10"));
    placeTw(frame10, 0, 2400, 8295, 5055);
    frame10->hide();
    label(frame10, QStringLiteral("Label76"), QStringLiteral("Label76"), 5760, 2160, 1455, 255);
    label(frame10, QStringLiteral("Label74"), QStringLiteral("Label74"), 5760, 2520, 1455, 255);
    // 72 cells in 12 columns by 6 rows. For example, i = 13 lands in column 1, row 1: left 120+600
    // = 720, top 120+300 = 420.
    for (int i = 0; i < 72; ++i)
        m_label73[i] = label(frame10, elementName(QStringLiteral("Label73"), i), QStringLiteral("0"),
                             120 + 600 * (i % 12), 120 + 300 * (i / 12), 495, 255);
}

void MainWindow::buildDesktops()
{
    // Builds the six question pages, each with a heading, a header picture, twelve statement rows
    // and an honesty note.
    for (int d = 0; d < 6; ++d) {
        const DesktopSpec &spec = kDesktops[d];
        QFrame *page = m_pages[spec.page];
        QLabel *heading = label(page, QString::fromLatin1(spec.heading),
                                QString::fromLatin1(spec.headingText), 240, 360, spec.headingWidth,
                                375, 0x800000);
        heading->setFont(arialFont(12, true));
        QLabel *header = label(page, QString::fromLatin1(spec.picture), QString(), 9500, 360, 3585, 600);
        header->setScaledContents(true);
        // English header first; switchLanguage replaces it through m_desktopHeader[d].
        setPictureWhenShown(header, [] { return pictures::desktopHeader(Lang::English); });
        m_desktopHeader[d] = header;

        for (int k = 0; k < 12; ++k) {
            // p is the statement position across all desktops. For example, d = 2, k = 5 gives p =
            // 29 at top 960+1800 = 2760.
            const int p = 12 * d + k;
            const int top = 960 + 360 * k;
            // Rows alternate between light and strong yellow, and the statement label and its
            // answer frame share the colour.
            const quint32 rowColour = k % 2 == 0 ? 0xFFFFC0 : 0xFFFF00;
            QLabel *stm = label(page, elementName(QStringLiteral("STM"), p), QString(), 240, top, 9135,
                                375, 0x000000, false);
            setBackColor(stm, rowColour);
            stm->setFont(arialFont(9.75));
            m_stm[p] = stm;

            auto *frame = new QFrame(page);
            frame->setObjectName(elementName(QStringLiteral("Frame1"), p));
            placeTw(frame, 9480, top, 3615, 375);
            setBackColor(frame, rowColour);
            const int lefts[4] = {360, 1320, 2160, 3120};
            // Four answers left to right, from VeryHigh to VeryLow. answerButtonIndex turns
            // position and value into the slot in m_options and the Option1 element number.
            const int values[4] = {VeryHigh, High, Low, VeryLow};
            for (int a = 0; a < 4; ++a) {
                const int index = answerButtonIndex(p, values[a]);
                auto *option = new QRadioButton(frame);
                option->setObjectName(elementName(QStringLiteral("Option1"), index));
                placeTw(option, lefts[a], 0, 255, 375);
                option->setCursor(Qt::PointingHandCursor);
                m_options[index] = option;
            }
        }
        // Label6 element d; switchLanguage rewrites all six notes with the sincerity text.
        QLabel *note = label(page, elementName(QStringLiteral("Label6"), d),
                             QStringLiteral("PLEASE BE HONEST IN YOUR ANSWERS"), spec.noteLeft, 5520,
                             11895, 375, 0x000080);
        note->setFont(arialFont(9.75, true));
        note->setAlignment(Qt::AlignCenter);
        // Next and Back come from the handler tables at the same d, with left and right set by
        // makePageButton.
        makePageButton(page, QString::fromLatin1(spec.next), kDesktopNext[d], PictureButton::Next);
        makePageButton(page, QString::fromLatin1(spec.back), kDesktopBack[d], PictureButton::Back);
    }
}

void MainWindow::buildScorePage()
{
    // The score page: the six domain totals, the profile chart, the summary band and the Next
    // button.
    QFrame *page = m_pages[Score];
    QGroupBox *frame3 = group(page, QStringLiteral("Frame3"), QStringLiteral("Work Values Clarification"),
                              360, 360, 7335, 4455);
    frame3->setFont(arialFont(9.75, true));
    QLabel *heading = label(frame3, QStringLiteral("Label8"), QStringLiteral("Sub Scale Scores"), 4560,
                            360, 2415, 300, 0x800000);
    heading->setAlignment(Qt::AlignCenter);
    struct Row { const char *name; const char *initial; const char *total; const char *caption; };
    // One row per domain: the name label, initial label and total label names, and the English
    // caption. Row d matches domainInitial(d).
    static constexpr Row kRows[6] = {
        {"Label17", "Label18", "Tscore_purpose", "PURPOSE"},
        {"Label27", "Label28", "Tscore_learning", "LEARNING"},
        {"Label21", "Label22", "Tscore_aptitute", "APTITUDE"},
        {"Label24", "Label25", "Tscore_teamwork", "TEAMWORK"},
        {"Label29", "Label31", "Tscore_ethical", "ETHICAL MEANING"},
        {"Label30", "Label32", "Tscore_relationship", "RELATIONSHIP"},
    };
    for (int d = 0; d < 6; ++d) {
        // Rows are 570 twips apart; for example, d = 5 sits at top 840+2850 = 3690.
        const int top = 840 + 570 * d;
        QLabel *initial = label(frame3, QString::fromLatin1(kRows[d].initial),
                                QString(domainInitial(d, Lang::English)), 360, top, 495, 450, kWhite,
                                false);
        setBackColor(initial, 0x800000);
        initial->setAlignment(Qt::AlignCenter);
        initial->setFont(arialFont(14.25, true));
        QLabel *name = label(frame3, QString::fromLatin1(kRows[d].name),
                             QString::fromLatin1(kRows[d].caption), 1080, top + 60, 3255, 330, 0x000000);
        name->setFont(arialFont(11.25, true));
        // The total starts with the text "Label9" until scores are written.
        QLabel *total = label(frame3, QString::fromLatin1(kRows[d].total), QStringLiteral("Label9"),
                              4920, top, 1695, 450, 0x000000, false);
        setBackColor(total, kWhite);
        total->setAlignment(Qt::AlignCenter);
        total->setFrameShape(QFrame::Box);
        total->setFont(arialFont(14.25, true));
    }
    QGroupBox *frame17 = group(page, QStringLiteral("Frame17"), QStringLiteral("Work Values Profile"),
                               7920, 360, 5055, 4455);
    frame17->setFont(arialFont(9.75, true));
    m_chart1 = new ChartWidget(frame17);
    m_chart1->setObjectName(QStringLiteral("MSChart1"));
    placeTw(m_chart1, 120, 300, 4815, 4035);
    // The profile chart's scale runs to 48.
    m_chart1->setMaximum(48);

    QLabel *l15 = label(page, QStringLiteral("Label15"), QStringLiteral("Work Values summary >>"), 960,
                        5160, 2775, 375, 0x800000);
    l15->setFont(arialFont(9.75, true));
    auto *band = box(page, QStringLiteral("Shape2"), 3720, 5100, 6135, 750, kWhite, 0x800000);
    Q_UNUSED(band);
    // The summary band text, written by switchLanguage from the grand total when the band text is
    // not empty.
    QLabel *l14 = label(page, QStringLiteral("Label14"), QString(), 3840, 5205, 5895, 540, 0x000080);
    l14->setWordWrap(true);
    l14->setAlignment(Qt::AlignCenter);
    l14->setFont(arialFont(9.75, true));

    // Hidden, but wired to Command2_Click.
    QPushButton *c2 = makeButton(page, QStringLiteral("Command2"), QStringLiteral("3Ranking Profile"),
                                 10080, 5160, 1935, 375, &MainWindow::Command2_Click);
    c2->hide();
    makePageButton(page, QStringLiteral("ButtonEx16"), &MainWindow::ButtonEx16_Click,
                   PictureButton::Next);
    // No slot, and hidden.
    makePageButton(page, QStringLiteral("ButtonEx17"), nullptr, PictureButton::Back)->hide();
}

void MainWindow::buildItemscorePage()
{
    QFrame *page = m_pages[Itemscore];
    QLabel *title = label(page, QStringLiteral("Label50"), QStringLiteral("ITEM SCORES WITHIN SUBSCALES"),
                          480, 120, 6375, 375, 0x800000);
    title->setFont(arialFont(12, true));
    struct Block { const char *heading; const char *caption; };
    static constexpr Block kBlocks[6] = {
        {"Label79", " PURPOSE"}, {"Label80", " LEARNING"},        {"Label48", " APTITUDE"},
        {"Label81", " TEAMWORK"}, {"Label82", " ETHICAL MEANING"}, {"Label49", " RELATIONSHIP"},
    };
    const int lefts[3] = {480, 4800, 9120};
    for (int d = 0; d < 6; ++d) {
        // Three blocks per row. For example, d = 4 takes left 4800 and top 3240; the third column
        // is 120 twips narrower.
        const int left = lefts[d % 3];
        const int top = d < 3 ? 600 : 3240;
        const int width = d % 3 == 2 ? 3735 : 3855;
        QLabel *h = makeDomainBlock(page, d, QString::fromLatin1(kBlocks[d].heading),
                                    QString::fromLatin1(kBlocks[d].caption), left, top, width);
        h->setCursor(Qt::PointingHandCursor);
        for (int j = 0; j < 6; ++j) {
            // pair runs from 0 to 35. Label51 is named by display place, not pair, which is why
            // switchLanguage indexes it by place k.
            const int pair = 6 * d + j;
            const int rowTop = top + 360 + 360 * j;
            label(page, elementName(QStringLiteral("Label51"), displayPlaceOfPair(pair)),
                  subscaleName(pair, Lang::English), left + 120, rowTop, 2160, 255, 0x000000);
            QLabel *cell = label(page, elementName(QStringLiteral("Label52"), pair), QStringLiteral("-"),
                                 left + 2280, rowTop, 1335, 255);
            cell->setFont(arialFont(8.25, true));
            cell->setAlignment(Qt::AlignCenter);
            // Each cell keeps its own white back colour.
            setBackColor(cell, kWhite); // the level colours read on white
            m_label52[pair] = cell;
        }
    }
    // Answer words of statements 37 to 72 are kept but not shown.
    for (int i = 36; i < 72; ++i) {
        // Positions 36 to 71 get hidden Label52 cells at the origin, so m_label52 is filled for
        // all 72 positions.
        m_label52[i] = label(page, elementName(QStringLiteral("Label52"), i), QStringLiteral("-"), 0, 0,
                             1335, 255);
        m_label52[i]->hide();
    }
    // Label61 element 1 is this hint, not a ranking code; the ranking panel gives Shape3 element 1
    // an empty rectangle for that reason.
    QLabel *hint = label(page, elementName(QStringLiteral("Label61"), 1),
                         QStringLiteral("Please click the respective the subscale header for descriptions"),
                         7560, 120, 5655, 255, 0x800000);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hint->setCursor(Qt::PointingHandCursor);
    m_label61[1] = hint;
    // Hidden, but wired to ConCMD_Click.
    QPushButton *con = makeButton(page, QStringLiteral("ConCMD"), QStringLiteral("CONSISTENCY SCALE"),
                                  5640, 5760, 2175, 375, &MainWindow::ConCMD_Click);
    con->hide();
    makePageButton(page, QStringLiteral("ButtonEx12"), &MainWindow::ButtonEx12_Click,
                   PictureButton::Next);
    // The ItemScoreBack kind is not Next, so makePageButton puts it at the left.
    makePageButton(page, QStringLiteral("ButtonEx13"), &MainWindow::ButtonEx13_Click,
                   PictureButton::ItemScoreBack);
}

void MainWindow::buildProfilePage()
{
    // The personality profile is built on the page named Frame2.
    QFrame *page = m_pages[Frame2];
    QLabel *title = label(page, QStringLiteral("Label60"), QStringLiteral("Personality Clarification"),
                          240, 120, 6375, 375, 0x800000);
    title->setFont(arialFont(12, true));

    QGroupBox *frame4 = group(page, QStringLiteral("Frame4"), QStringLiteral("Sub-Scale Scores"), 240,
                              720, 6855, 4575);
    frame4->setFont(arialFont(8.25, true));
    static constexpr const char *kDomains[4] = {"PERSONAL ORIENTATION", "WORKING DEXTERITY",
                                                "ETHICAL PRINCIPLES ADVOCATE", "RELATIONSHIP ACUMEN"};
    static constexpr const char *kQuadrants[4] = {"VISIONARY LEADERSHIP", "REALSTIC COLLEGIAL",
                                                  "DOER ACTIVIST", "PRINCIPLED IDEALIST"};
    static constexpr const char *kBands[4] = {"Po", "Wd", "EP", "Ra"};
    // The result column is wide enough for the longest band word,
    // "SANGAT RENDAH".
    QLabel *result = label(frame4, QStringLiteral("Label68"), QStringLiteral("Result"), 5160, 360, 1575,
                           255, 0x800000);
    result->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        const int top = 720 + 900 * i;
        label(frame4, elementName(QStringLiteral("Label47"), i), QString::fromLatin1(kDomains[i]), 240,
              top, 3615, 255, 0x000000);
        // The quadrant under domain i is the one kQuadrantOfDomain names, and its Label63 element
        // number is that quadrant, not i.
        const int quadrant = kQuadrantOfDomain[i];
        QLabel *q = label(frame4, elementName(QStringLiteral("Label63"), quadrant),
                          QString::fromLatin1(kQuadrants[quadrant]), 240, top + 300, 3615, 255, 0xC00000);
        q->setFont(arialFont(8.25));
        QLabel *total = label(frame4, elementName(QStringLiteral("Label69"), i), QString(), 3960, top,
                              975, 375, 0x000000, false);
        setBackColor(total, kWhite);
        total->setFrameShape(QFrame::Box);
        total->setAlignment(Qt::AlignCenter);
        total->setFont(arialFont(11.25, true));
        // Band labels are named Po, Wd, EP and Ra, on dark grey.
        QLabel *band = label(frame4, QString::fromLatin1(kBands[i]), QString(), 5160, top, 1575, 375,
                             0x000000, false);
        setBackColor(band, 0x404040);
        band->setAlignment(Qt::AlignCenter);
        band->setFont(arialFont(9, true));
    }
    QLabel *hint = label(frame4, QStringLiteral("Label62"),
                         QStringLiteral("Click on Result Column to view Descriptions"), 240, 4200, 6375,
                         255, 0x800000);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QGroupBox *frame5 = group(page, QStringLiteral("Frame5"), QStringLiteral("Personality Profile Domain"),
                              7200, 120, 5775, 5175);
    frame5->setFont(arialFont(8.25, true));
    m_kite = new KiteBox(frame5);
    placeTw(m_kite, 240, 360, 5310, 4260);
    struct Corner { int index; int l, t, w; };
    // Label70 elements 0, 2, 4 and 5 stand at the top, bottom, left and right of the kite.
    static constexpr Corner kCorners[4] = {{0, 1680, 60, 1860}, {2, 1800, 3960, 1620},
                                           {4, 60, 1860, 1095}, {5, 4080, 1860, 1200}};
    static constexpr const char *kCornerNames[4] = {"VISIONARY LEADERSHIP", "REALSTIC COLLEGIAL",
                                                    "DOER ACTIVIST", "PRINCIPLED IDEALIST"};
    for (int c = 0; c < 4; ++c) {
        QLabel *q = label(m_kite, elementName(QStringLiteral("Label70"), kCorners[c].index),
                          QString::fromLatin1(kCornerNames[c]), kCorners[c].l, kCorners[c].t,
                          kCorners[c].w, 255, 0xC08000);
        q->setAlignment(Qt::AlignCenter);
        q->setWordWrap(true);
        q->setFont(arialFont(7, true));
    }
    static constexpr const char *kEnvironments[4] = {
        "TASK OBJECTIVE ENVIRONMENT", "WORK RELATIONSHIP ENVIRONMENT", "POLICY GOVERNANCE ENVIRONMENT ",
        "SOCIAL FUNCTION ENVIRONMENT"};
    for (int e = 0; e < 4; ++e) {
        // A 2×2 grid. For example, e = 3 sits at left 120+2640 = 2760, top 360+3240 = 3600. All
        // four start hidden.
        QLabel *env = label(m_kite, elementName(QStringLiteral("Label71"), e),
                            QString::fromLatin1(kEnvironments[e]), 120 + 2640 * (e % 2),
                            360 + 3240 * (e / 2), 2520, 255, 0xC00000);
        env->setCursor(Qt::PointingHandCursor);
        env->hide();
    }
    // Beside the refresh button, which stands over the frame's bottom right.
    QLabel *quadrantHint = label(frame5, QStringLiteral("Label72"),
                                 QStringLiteral("Click Text in light Blue to view Quadrant Descriptions"), 240,
                                 4650, 2340, 510, 0x800000);
    quadrantHint->setWordWrap(true);
    quadrantHint->setFont(arialFont(7.5));
    makeButton(page, QStringLiteral("Command1"), QStringLiteral("Click Here to refresh Profile Diagram"),
               9840, 4800, 2895, 375, &MainWindow::Command1_Click);

    // The Sense of Community Scale gauge.
    QLabel *gaugeTitle = label(page, elementName(QStringLiteral("Label38"), 0),
                               QStringLiteral("Sense of Community Scale :"), 360, 5640, 5295, 375,
                               0x800000);
    gaugeTitle->setFont(arialFont(12, true));
    gaugeTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter); // clear of the Back button
    label(page, QStringLiteral("Label77"), QStringLiteral("Low"), 5760, 5640, 615, 255, 0x0000FF)
        ->setFont(arialFont(8.25, true));
    label(page, QStringLiteral("Label78"), QStringLiteral("High"), 11880, 5640, 615, 255, 0x00FF00)
        ->setFont(arialFont(8.25, true));
    // Each tick's left and colour come from gaugeTickLeft and gaugeTickColour.
    for (int i = 0; i < kGaugeTickCount; ++i) {
        auto *tick = new QFrame(page);
        tick->setObjectName(elementName(QStringLiteral("Shape1"), i));
        placeTw(tick, gaugeTickLeft(i), 5640, 135, 255);
        setBackColor(tick, gaugeTickColour(i));
        m_ticks[i] = tick;
    }
    // The arrow spans tops 5160 to 6000, over the tick row at 5640. It is raised so it draws above
    // the ticks and labels it overlaps.
    m_gaugeMarker = label(page, elementName(QStringLiteral("Image3"), 0), QString(), 9000, 5160, 480, 840);
    setPictureWhenShown(m_gaugeMarker, pictures::gaugeArrow);
    m_gaugeMarker->setScaledContents(true);
    m_gaugeMarker->raise();
    makePageButton(page, QStringLiteral("ButtonEx24"), &MainWindow::ButtonEx24_Click,
                   PictureButton::Next);
    makePageButton(page, QStringLiteral("ButtonEx25"), &MainWindow::ButtonEx25_Click,
                   PictureButton::Back);
}

void MainWindow::buildPersonalityPage()
{
    QFrame *page = m_pages[Frame6];
    QLabel *pic = label(page, QStringLiteral("Per_intro"), QString(), 720, 360, 12090, 5400);
    // English first; switchLanguage replaces it with the chosen language's picture.
    setPictureWhenShown(pic, [] { return pictures::personalityPicture(Lang::English); });
    pic->setScaledContents(true);
    auto *image4 = new QPushButton(page);
    image4->setObjectName(QStringLiteral("Image4"));
    placeTw(image4, 11880, 4560, 1260, 1275);
    image4->setFlat(true);
    setIconWhenShown(image4, pictures::personalityButton);
    // The icon fills the button at the size placeTw gave it just above.
    image4->setIconSize(image4->size());
    image4->setCursor(Qt::PointingHandCursor);
    connect(image4, &QPushButton::clicked, this, &MainWindow::Image4_Click);
    // Dark text: the picture behind the hint is nearly white.
    QLabel *l3 = label(page, QStringLiteral("Label3"), QStringLiteral("Click here to view Personality Profile"),
                       7320, 5160, 4455, 255, 0x800000);
    l3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l3->setFont(arialFont(9.75, true));
}

namespace {

// One large report button: its page, button kind, caption, twip rectangle, handler, and whether it
// starts visible.
struct CommandSpec {
    int page;
    Command command;
    const char *caption;
    int left, top, width, height;
    Slot slot;
    bool shown;
};
// The report pages' large buttons; two are kept but never shown.
constexpr CommandSpec kReportCommands[] = {
    {MainWindow::Report_WV, Command::XpBs2, "Preview REPORT and SAVE for this Session", 3600, 2160, 3015,
     1335, &MainWindow::XpBs2_Click, true},
    {MainWindow::Report_WV, Command::XpBs4, "View and Print Report for this Session", 6840, 2160, 2895, 1335,
     &MainWindow::XpBs4_Click, true},
    {MainWindow::Report_WV, Command::XpBs3, "Continue to view your Personality Report", 3600, 3840, 6135, 495,
     &MainWindow::XpBs3_Click, false},
    {MainWindow::Report, Command::cmdView, "Preview and Save Report for this session", 2400, 2160, 2775, 1335,
     &MainWindow::cmdView_Click, true},
    {MainWindow::Report, Command::cmdREP, "View and Print Report for this Session", 5280, 2160, 2535, 1335,
     &MainWindow::cmdREP_Click, true},
    {MainWindow::Report, Command::XpBs5, "Start a New Session", 8640, 2160, 2775, 1335,
     &MainWindow::XpBs5_Click, true},
    {MainWindow::Report, Command::cmdRST, "Restart This Session", 8640, 3720, 2775, 495,
     &MainWindow::cmdRST_Click, false},
};

} // namespace

void MainWindow::buildReportPages()
{
    // Every command is wired to its handler, including the two hidden ones.
    for (const CommandSpec &c : kReportCommands)
        placed(instances::commandButton(m_pages[c.page], c.command, QString::fromLatin1(c.caption)), this,
               c.left, c.top, c.width, c.height, c.slot)
            ->setVisible(c.shown);

    QFrame *wv = m_pages[Report_WV];
    // Label11 element 1 is this title; the ranking panel's Label11 rows skip element 1.
    QLabel *title = label(wv, elementName(QStringLiteral("Label11"), 1), QStringLiteral("Work Values Report"),
                          3600, 960, 6135, 495, 0x800000);
    title->setFont(arialFont(15.75, true));
    title->setAlignment(Qt::AlignCenter);
    QLabel *l7 = label(wv, QStringLiteral("Label7"),
                       QStringLiteral("Please continue to view your Personality Report"), 3600, 4560,
                       6135, 375, 0x800000);
    l7->setAlignment(Qt::AlignCenter);
    l7->setFont(arialFont(9.75, true));
    makePageButton(wv, QStringLiteral("ButtonEx7"), &MainWindow::ButtonEx7_Click, PictureButton::Next);
    makePageButton(wv, QStringLiteral("ButtonEx8"), &MainWindow::ButtonEx8_Click, PictureButton::Back);

    QFrame *rep = m_pages[Report];
    // Label9 element 1 is this title, which is why the rank rows below skip index 1.
    QLabel *rtitle = label(rep, elementName(QStringLiteral("Label9"), 1),
                           QStringLiteral("Personality Clarification Report"), 2400, 960, 9015, 495,
                           0x800000);
    rtitle->setFont(arialFont(15.75, true));
    rtitle->setAlignment(Qt::AlignCenter);
    // The return button in the middle of the report page.
    placed(instances::pictureButton(rep, QStringLiteral("ButtonEx22"), PictureButton::ReportBack), this, 6120,
           4320, 1455, 1410, &MainWindow::ButtonEx22_Click);
}

void MainWindow::buildRankingPanel()
{
    // The ranking panel covers the same rectangle as the pages and starts hidden.
    m_sortscores = new QFrame(this);
    m_sortscores->setObjectName(QStringLiteral("sortscores"));
    placeTw(m_sortscores, 480, 1920, 13335, 6015);
    setBackColor(m_sortscores, pictures::kRankingPanelColour);
    m_sortscores->hide();

    QFrame *grid = box(m_sortscores, QStringLiteral("Frame8"), 480, 120, 6135, 5775, pictures::kRankingPanelColour,
                       0x000080);
    // box is used for the fill, and the frame line is then taken away.
    grid->setFrameShape(QFrame::NoFrame);
    QLabel *title = label(grid, QStringLiteral("Label46"), QStringLiteral("3Ranking Profile Classifications "),
                          0, 0, 6135, 255, kWhite, false);
    setBackColor(title, 0x000080);
    title->setAlignment(Qt::AlignCenter);
    // Codes run down columns of 20. For example, k = 25 goes to column 1, row 5: left 240+960 =
    // 1200, top 480+1200 = 1680. The Label61 element number comes from gridLabelOfCode.
    for (int k = 0; k < kRankingCodeCount; ++k) {
        const int j = gridLabelOfCode(k);
        QLabel *code = label(grid, elementName(QStringLiteral("Label61"), j),
                             rankingCode(k, Lang::English), 240 + 960 * (k / 20), 480 + 240 * (k % 20),
                             855, 255, kWhite, false);
        setBackColor(code, 0x000000);
        code->setAlignment(Qt::AlignCenter);
        code->setFrameShape(QFrame::Box);
        code->setFont(arialFont(9.75, true));
        code->setCursor(Qt::PointingHandCursor);
        m_label61[j] = code;
    }
    // One palette copy with a yellow edge is given to every marker.
    QPalette yellowEdge = grid->palette(); // one palette shared by all the markers
    yellowEdge.setColor(QPalette::WindowText, QColor(Qt::yellow));
    // Markers 0 to 120 copy the geometry of the code label with the same number, so this loop
    // needs the code loop above to have run.
    for (int j = 0; j <= 120; ++j) {
        // Element 1 stands for no code: the label of that index is the
        // instruction on the item-score page.
        auto *marker = new QFrame(grid);
        marker->setObjectName(elementName(QStringLiteral("Shape3"), j));
        marker->setGeometry(j == 1 ? QRect() : m_label61[j]->geometry());
        marker->setFrameShape(QFrame::Box);
        marker->setLineWidth(2);
        marker->setPalette(yellowEdge);
        // Clicks pass through a marker to the code label beneath it.
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker->hide();
        m_shape3[j] = marker;
    }
    QLabel *hint = label(grid, QStringLiteral("Label56"),
                         QStringLiteral("Click on the above 3RANK acronym to view profile descriptions "), 0,
                         5520, 6135, 255, kWhite, false);
    setBackColor(hint, 0x000040);
    hint->setAlignment(Qt::AlignCenter);

    QLabel *chevron = label(m_sortscores, QStringLiteral("Image1"), QString(), 6840, 360, 720, 1050);
    setPictureWhenShown(chevron, pictures::rankingChevron);
    chevron->setScaledContents(true);
    QLabel *code = label(m_sortscores, QStringLiteral("Label55"), QString(), 6720, 1560, 960, 495, 0x000080);
    code->setFont(arialFont(14.25, true));
    code->setAlignment(Qt::AlignCenter);

    QFrame *ranks = box(m_sortscores, QStringLiteral("Frame14"), 7680, 120, 5175, 1935, kWhite, 0x000000);
    QLabel *rt = label(ranks, QStringLiteral("Label12"), QStringLiteral("TAVRIN RANK ORDER"), 0, 0, 5175,
                       255, kWhite, false);
    setBackColor(rt, 0x000000);
    rt->setAlignment(Qt::AlignCenter);
    // Rank 1 is strongest green, ranks 2 and 3 are paler greens, and ranks 4 to 6 share one blue.
    static constexpr quint32 kRankColours[6] = {0x00FF00, 0x80FF80, 0xC0FFC0, 0xC0C0FF, 0xC0C0FF, 0xC0C0FF};
    for (int r = 0; r < 6; ++r) {
        const int top = 300 + 270 * r;
        // The index skips 1: r = 0 gives 0, r = 1 gives 2, up to r = 5 giving 6. Elements 1 of
        // Label9 and Label11 are the two report titles.
        const int index = r == 0 ? 0 : r + 1;
        // Rank numbers "1." to "6.".
        QLabel *n = label(ranks, elementName(QStringLiteral("Label13"), r), QStringLiteral("%1.").arg(r + 1),
                          120, top, 495, 255, 0x000000, false);
        QLabel *name = label(ranks, elementName(QStringLiteral("Label9"), index), QString(), 615, top,
                             3495, 255, 0x000000, false);
        QLabel *total = label(ranks, elementName(QStringLiteral("Label11"), index), QString(), 4110, top,
                              945, 255, 0x000000, false);
        total->setAlignment(Qt::AlignCenter);
        for (QLabel *l : {n, name, total})
            setBackColor(l, kRankColours[r]);
    }
    QLabel *chartTitle = label(m_sortscores, QStringLiteral("Label57"),
                               QStringLiteral("WORK VALUES LOW ITEMS CHART "), 7680, 2160, 5175, 255, 0x000080);
    chartTitle->setAlignment(Qt::AlignCenter);
    chartTitle->setFont(arialFont(8.25, true));
    m_chart2 = new ChartWidget(m_sortscores);
    m_chart2->setObjectName(QStringLiteral("MSChart2"));
    placeTw(m_chart2, 7680, 2280, 5175, 2775);
    m_chart2->setMaximum(12);
    // Its title and the comment frame stand over its top and bottom edges.
    m_chart2->setContentsMargins(0, tw(2415 - 2280), 0, tw(2280 + 2775 - 4560));
    // The chart was created after the title and would otherwise cover it.
    chartTitle->raise();

    QFrame *low = box(m_sortscores, QStringLiteral("Frame9"), 7680, 4560, 5175, 1335, 0x800080, 0x800080);
    QLabel *lt = label(low, QStringLiteral("Label53"), QStringLiteral("Work Values Low Items Clarification "),
                       0, 0, 5175, 255, kWhite, false);
    setBackColor(lt, 0x800080);
    lt->setAlignment(Qt::AlignCenter);
    lt->setFont(arialFont(8.25, true));
    // The low-items comment, written by switchLanguage from LowItemsTotal.
    QLabel *comment = label(low, QStringLiteral("Label54"), QString(), 120, 300, 4935, 975, kWhite);
    comment->setWordWrap(true);
    comment->setAlignment(Qt::AlignCenter);

    // The answer distribution that the reports copy: counts per domain and
    // value, the total row and the low answers per domain. The panel has no
    // room for it on screen, so it is kept out of sight.
    auto *counts = new QFrame(m_sortscores);
    counts->setObjectName(QStringLiteral("Frame15"));
    placeTw(counts, 6720, 2160, 960, 3000);
    counts->hide();
    static constexpr const char *kColumns[4] = {"Label41", "Label42", "Label43", "Label44"};
    // Columns Label41 to Label44, one per answer value, with element d per domain, in a 240-twip
    // grid.
    for (int c = 0; c < 4; ++c) {
        for (int d = 0; d < 6; ++d)
            label(counts, elementName(QString::fromLatin1(kColumns[c]), d), QStringLiteral("0"), 240 * c,
                  240 * d, 240, 240);
    }
    static constexpr const char *kTotals[4] = {"GTotal_VERYHIGH", "GTotal_HIGH", "GTotal_LOW",
                                               "GTotal_VERYLOW"};
    // The totals row sits at 1440, under the six domain rows.
    for (int c = 0; c < 4; ++c)
        label(counts, QString::fromLatin1(kTotals[c]), QStringLiteral("0"), 240 * c, 1440, 240, 240);
    // Low answers per domain sit in their own column at 720, from 1680 down.
    for (int d = 0; d < 6; ++d)
        label(counts, elementName(QStringLiteral("Label58"), d), QStringLiteral("0"), 720, 1680 + 240 * d,
              240, 240);

    // The close button at the panel's bottom right.
    placed(instances::pictureButton(m_sortscores, QStringLiteral("ButtonEx9"), PictureButton::PanelClose),
           this, 12960, 5640, 360, 360, &MainWindow::ButtonEx9_Click);
}
