/*
 * Builds a fixed-size dialog that mirrors the main window's 36 item-score level cells in six
 * domain blocks, each with six rows holding a sub-scale name and a level cell. Cells start as "-"
 * in kUnsetColour. Form_Load writes the captions and copies the levels for the session language.
 * Each time the dialog is shown, it first asks the main window to recompute its levels from the
 * current answers, then copies them again. copyLevels reads the text of the main window's Label52
 * labels by pair index and colours each cell by its level word.
 */
#include "mainwindow/itemscoresheet.h"

#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "questionnaire/domains.h"
#include "questionnaire/scoring.h"
#include "mainwindow/domainblocks.h"
#include "ui/designunits.h"

#include <QFrame>
#include <QLabel>

using namespace tav;
using namespace tav::ui;

namespace {

// In domain order.
struct Block {
    // Object name of the block's heading label.
    const char *heading;
    // Position and width, in the units placeTw takes.
    int left, top, width;
};
// Two rows of three blocks, with the second row starting at top 3240.
constexpr Block kBlocks[6] = {
    {"Label79", 480, 600, 3855},
    {"Label80", 4800, 600, 3855},
    {"Label48", 9120, 600, 3735},
    {"Label81", 480, 3240, 3855},
    {"Label82", 4800, 3240, 3855},
    {"Label49", 9120, 3240, 3735},
};

// Text colour of each level word, Very Low first.
constexpr quint32 kUnsetColour = 0x00FF00;


} // namespace

ItemScoreSheet::ItemScoreSheet(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Item Score within SubScales "));
    // Fixed in size, so the block coordinates below never move.
    setFixedSize(tw(13305), tw(6000));
    setFont(sansSerifFont(8.25, false)); // the window's standard font

    auto *sheet = new QFrame(this);
    sheet->setObjectName(QStringLiteral("Itemscore"));
    placeTw(sheet, 0, 0, 13335, 6015);
    setBackColor(sheet, 0x9FCDBD);

    QLabel *title = makeLabel(sheet, QStringLiteral("Label50"), QStringLiteral("ITEM SCORES WITHIN SUBSCALES"),
                              240, 120, 5055, 375);
    title->setFont(arialFont(14.25, false));
    // The hint is Label61 index 1, the name caption looks up later.
    QLabel *hint = makeLabel(sheet, elementName(QStringLiteral("Label61"), 1),
                             QStringLiteral("Please click the respective the subscale header for descriptions"),
                             7560, 120, 5655, 255);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (int d = 0; d < kDomainCount; ++d) {
        const Block &b = kBlocks[d];
        QLabel *heading = makeDomainBlock(sheet, d, QString::fromLatin1(b.heading),
                                          domainHeading(d, Lang::English), b.left, b.top, b.width);
        heading->setCursor(Qt::PointingHandCursor);

        // The right-hand blocks (d = 2 and d = 5) are 120 narrower, so their cells start 120
        // closer. Example: d = 0 gives cellLeft 2760, d = 2 gives 11280.
        const bool right = d % 3 == 2;
        const int cellLeft = b.left + (right ? 2160 : 2280);
        for (int r = 0; r < 6; ++r) {
            // Pair numbering runs domain-major. Example: d = 1, r = 2 gives pair 8 at top 600 +
            // 360 + 720 = 1680.
            const int pair = 6 * d + r;
            const int top = b.top + 360 + 360 * r;
            // Name labels are numbered by display place, while cells are numbered by pair; caption
            // relies on that difference when it writes names by place.
            QLabel *name = makeLabel(sheet, elementName(QStringLiteral("Label51"), displayPlaceOfPair(pair)),
                                     subscaleName(pair, Lang::English), b.left + 120, top,
                                     cellLeft - b.left - 120, 255);
            name->setFont(sansSerifFont(9.75, false));
            QLabel *cell = makeLabel(sheet, elementName(QStringLiteral("Label52"), pair), QStringLiteral("-"),
                                     cellLeft, top, 1455, 255);
            cell->setFont(sansSerifFont(8.25, true));
            cell->setAlignment(Qt::AlignCenter);
            setBackColor(cell, 0xFFFFFF);
            setForeColor(cell, kUnsetColour);
            // Filled by pair index, the same index copyLevels uses for the main window's Label52.
            m_cells[pair] = cell;
        }
    }
}

void ItemScoreSheet::Form_Load()
{
    // The two checks are independent: if both language flags are set, the Malay captions are
    // written last and stay.
    if (session().IsEnglish) {
        caption(Lang::English);
        copyLevels(Lang::English);
    }
    if (session().IsMalay) {
        caption(Lang::Malay);
        copyLevels(Lang::Malay);
    }
}

// Shown again later, it must not show the levels of answers since changed.
void ItemScoreSheet::showEvent(QShowEvent *event)
{
    // The base handler runs first; with no main window the levels are not recomputed, and
    // copyLevels returns at once.
    LoadOnTouch::showEvent(event);
    if (MainWindow *main = MainWindow::instance())
        main->showPairLevels();
    copyLevels(langByEnglishFlag());
}

void ItemScoreSheet::caption(Lang lang)
{
    const bool en = lang == Lang::English;
    child<QLabel>(this, QStringLiteral("Label50"))
        ->setText(en ? QStringLiteral("ITEM SCORES WITHIN SUBSCALES") : QStringLiteral("SKOR ITEM DALAM SUB SKALA"));
    child<QLabel>(this, QStringLiteral("Label61"), 1)
        ->setText(en ? QStringLiteral("Please click the respective the subscale header for descriptions")
                     : QStringLiteral("Sila klik tajuk sub skala masing-masing untuk penerangan"));
    for (int d = 0; d < kDomainCount; ++d)
        child<QLabel>(this, QString::fromLatin1(kBlocks[d].heading))->setText(domainHeading(d, lang));
    for (int place = 0; place < kPairCount; ++place)
        child<QLabel>(this, QStringLiteral("Label51"), place)->setText(subscaleNameAtPlace(place, lang));
}

// The colour follows the exact level word of this language; any other text
// is copied as it stands and leaves the colour alone.
void ItemScoreSheet::copyLevels(Lang lang)
{
    const MainWindow *main = MainWindow::instance();
    // Without a main window every cell keeps its text and colour.
    if (!main)
        return;
    for (int i = 0; i < kPairCount; ++i) {
        const QLabel *source = child<QLabel>(main, QStringLiteral("Label52"), i);
        // A missing source label leaves that cell unchanged.
        if (!source)
            continue;
        const QString word = source->text();
        // Levels 0 to 3 are tried in turn, and only a matching word sets the colour.
        for (int level = 0; level < 4; ++level)
            if (word == levelWord(level, lang))
                setForeColor(m_cells[i], levelColour(level));
        m_cells[i]->setText(word);
    }
}

