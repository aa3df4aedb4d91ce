/*
 * Builds the controls that the personality report window and its print page share, and fills them.
 * Each builder creates labels and frames at places in twips and gives each one an object name;
 * some places are fixed here and the rest come from a Places value. The fill routines find
 * controls only by those names, so every builder must run before any fill, and a control that is
 * renamed is no longer filled. readScores turns the main window's four total captions into the
 * scores. writeLanguageCaptions writes the fixed texts and the user texts in one language.
 * writeDescriptor turns the scores into bands and writes every text that depends on them.
 */
#include "reports/personalityreportparts.h"

#include "app/session.h"
#include "itemscore/itemscore.h"
#include "itemscore/personalityprofile.h"
#include "reports/reportimage.h"
#include "text/personalitytexts.h"
#include "text/reporttexts.h"
#include "ui/designunits.h"
#include "ui/kitebox.h"
#include "util/seams.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace tav::ui;

namespace tav::reports::personality {

namespace {

// The text tables are UTF-8, so each of their strings goes through here.
QString qs(const char *text) { return QString::fromUtf8(text); }

// Splits a twips rectangle into the four arguments that placeTw takes.
void place(QWidget *w, QRect twips) { placeTw(w, twips.x(), twips.y(), twips.width(), twips.height()); }

using LabelMaker = QLabel *(*)(QWidget *, const QString &, const QString &, int, int, int, int);

// Every label in this file is made through here. The maker creates it empty at its twips place,
// and then font, alignment and fore colour are set. make defaults to makeLabel; the header's user
// lines pass makeOneLineLabel instead.
QLabel *label(QWidget *parent, const QString &name, QRect twips, const QFont &font, quint32 fore,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, LabelMaker make = makeLabel)
{
    QLabel *l = make(parent, name, QString(), twips.x(), twips.y(), twips.width(), twips.height());
    l->setFont(font);
    l->setAlignment(align);
    setForeColor(l, fore);
    return l;
}

// A white box ruled with light-grey lines, for the counsellor's handwriting.
class RuledBox : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // The frame paints first, then light-grey lines go every 240 twips starting 240 down, each
    // inset 120 twips at both ends. A line that would fall on or below the bottom edge is not
    // drawn.
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter p(this);
        p.setPen(colorOf(0xC0C0C0));
        for (int y = tw(240); y < height(); y += tw(240))
            p.drawLine(tw(120), y, width() - tw(120), y);
    }
};

// One quarter of the descriptor grid: its top-left corner in twips inside Frame4, the colour of
// its header and the colour of its text.
struct Cell {
    int left, top;
    quint32 header, text;
};
// Two columns at 0 and 4485 and two rows at 0 and 2760. With kCellWidth at 4470, a 15-twip gap
// separates the columns. Entry k serves Label7(k), Label3(k) and kBandWordNames[k].
constexpr Cell kCells[4] = {
    {0, 0, 0x80FF80, 0xC0FFC0},
    {4485, 0, 0xFFFF00, 0xFFFFC0},
    {0, 2760, 0x00C000, 0x80FF80},
    {4485, 2760, 0xC0C000, 0xFFFF80},
};
constexpr int kCellWidth = 4470;

// k runs 0..3 and gives STR1..STR4, which are numbered from one, unlike the indexed names.
QString domainNameControl(int k) { return QStringLiteral("STR") + QString::number(k + 1); }

QLabel *named(QWidget *window, const QString &name) { return child<QLabel>(window, name); }
QLabel *named(QWidget *window, const char *name) { return named(window, QString::fromLatin1(name)); }
// The indexed form uses elementName, the same naming the builders use, so a builder's control and
// its lookup match.
QLabel *named(QWidget *window, const char *name, int index)
{
    return named(window, elementName(QString::fromLatin1(name), index));
}

} // namespace

QLabel *heading(QWidget *parent, const QString &name, QRect twips, qreal points)
{
    // A bold white heading on a dark grey background.
    QLabel *h = label(parent, name, twips, arialFont(points, true), 0xFFFFFF);
    setBackColor(h, 0x404040);
    return h;
}

// The frame is placed before any child is added; buildScoreRows reads its rectangle.
QWidget *whiteFrame(QWidget *parent, const QString &name, QRect twips)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    place(frame, twips);
    setBackColor(frame, 0xFFFFFF);
    return frame;
}

void buildScoreRows(QWidget *frame, const Places &places)
{
    // The filled shape that covers the block, under its rows.
    auto *shape = new QFrame(frame);
    shape->setObjectName(QStringLiteral("Shape3"));
    shape->setGeometry(frame->rect());
    setBackColor(shape, 0xFFF0E0);
    for (int k = 0; k < 4; ++k) {
        // Written fitted: a name too long for its row is set smaller.
        label(frame, domainNameControl(k), places.domainName[k], arialFont(9, true), 0x000000);
        QLabel *quadrant = label(frame, elementName(QStringLiteral("Label1"), k), places.quadrant[k],
                                 arialFont(8.25, true), 0x800000);
        setBackColor(quadrant, 0xC0E0FF);
        // The band box starts empty. writeDescriptor later sets its word and a fore colour that
        // follows the band.
        QLabel *band = label(frame, qs(kBandBoxNames[k]), places.bandBox[k], arialFont(12, true), 0xFFFFFF,
                             Qt::AlignCenter);
        setBackColor(band, 0x000000);
        // Right-aligned score, written by readScores.
        label(frame, elementName(QStringLiteral("Label2"), k), places.score[k], arialFont(9, true), 0x000000,
              Qt::AlignRight | Qt::AlignVCenter);
    }
}

KiteBox *buildKite(QWidget *frame, const Places &places)
{
    auto *kite = new KiteBox(frame);
    kite->setObjectName(QStringLiteral("rPctDraw"));
    place(kite, places.kiteBox);
    // The axes: a vertical and a horizontal light-grey line through the centre.
    auto axis = [kite](const QString &name, QRect twips) {
        auto *line = new QFrame(kite);
        line->setObjectName(name);
        place(line, twips);
        setBackColor(line, 0xC0C0C0);
    };
    // The axes are in the kite box's own coordinates. The vertical one runs at x 2610, 15 twips
    // wide, from 360 to 3850. The horizontal one runs at y 2080, from 300 to 4910.
    axis(QStringLiteral("Line8"), QRect(2610, 360, 15, 3490));
    axis(QStringLiteral("Line9"), QRect(300, 2080, 4610, 15));
    for (int c = 0; c < 4; ++c) {
        // The corners take Label70 indices 0, 2, 4 and 5, not 0..3, which matches the kCornerIndex
        // that the fill routines use.
        QLabel *corner = label(kite, elementName(QStringLiteral("Label70"), kCornerIndex[c]), places.corner[c],
                               arialFont(8.25, true), 0x000000, Qt::AlignCenter);
        corner->setWordWrap(true);
        QLabel *env = label(kite, elementName(QStringLiteral("Label71"), c), places.environment[c],
                            arialFont(8.25, true), 0xC00000, Qt::AlignLeft | Qt::AlignTop);
        env->setWordWrap(true);
    }
    return kite;
}

void buildDescriptorSide(QWidget *frame4, const Places &places)
{
    for (int k = 0; k < 4; ++k) {
        const Cell &c = kCells[k];
        // The cell's header: 255 twips tall at the top of the cell, with its text indented 60
        // twips.
        QLabel *head = label(frame4, elementName(QStringLiteral("Label7"), k), QRect(c.left, c.top, kCellWidth, 255),
                             arialFont(9.75, true), 0x000000);
        head->setIndent(tw(60));
        setBackColor(head, c.header);
        // The band word sits over the header's right end. Worked example for cell 1: 4485 + 4470 -
        // 1815 = 7140, so it ends at 8895 and leaves 60 twips of the header free at the right.
        QLabel *word = label(frame4, qs(kBandWordNames[k]), QRect(c.left + kCellWidth - 1815, c.top, 1755, 255),
                             [] { QFont f = arialFont(8.25, true); f.setItalic(true); return f; }(), 0x000080,
                             Qt::AlignRight | Qt::AlignVCenter);
        // The italic word leans out past its last letter's width: room at
        // the right keeps the top of that letter inside the label.
        word->setContentsMargins(0, 0, 2, 0);
        // The cell's body starts just below its header and takes the layout's height. Worked
        // example for cell 2: 2760 + 255 + 2745 = 5760, which is where the print page's Label11
        // begins.
        QLabel *text = label(frame4, elementName(QStringLiteral("Label3"), k),
                             QRect(c.left, c.top + 255, kCellWidth, places.bandTextHeight[k]),
                             arialFont(8.25, true), 0x000000,
                             Qt::AlignLeft | Qt::AlignTop);
        text->setWordWrap(true);
        text->setMargin(tw(45));
        setBackColor(text, c.text);
    }
    // Below the grid come the Label11 heading, the composite text in Label9, the Label6 note bar,
    // and Label5 and Label12.
    heading(frame4, QStringLiteral("Label11"), places.label11, 9);
    QLabel *composite = label(frame4, QStringLiteral("Label9"), places.label9, arialFont(8.25, true), 0x000000,
                              Qt::AlignLeft | Qt::AlignTop);
    composite->setWordWrap(true);
    composite->setMargin(tw(45));
    setBackColor(composite, 0x80C0FF);
    QLabel *note = label(frame4, QStringLiteral("Label6"), places.label6, arialFont(9, true), 0xFFFFFF);
    setBackColor(note, 0x0000FF);
    for (const auto &[name, rect] : {std::pair{QStringLiteral("Label5"), places.label5},
                                     std::pair{QStringLiteral("Label12"), places.label12}}) {
        // A slightly smaller type keeps the longer Malay note inside its box.
        QLabel *l = label(frame4, name, rect, arialFont(8), 0x000000, Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        l->setContentsMargins(tw(45), 1, tw(45), 0);
        setBackColor(l, 0xE0E0E0);
    }
}

QWidget *buildCommentBox(QWidget *parent, QRect twips)
{
    auto *box = new RuledBox(parent);
    box->setObjectName(QStringLiteral("Frame5"));
    place(box, twips);
    setBackColor(box, 0xFFFFFF);
    // The buttons are children of the box; the window and the page find them by name afterwards.
    auto button = [box](const QString &name, QRect at) {
        auto *b = new QPushButton(box);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setFont(arialFont(9.75, true));
        place(b, at);
    };
    button(QStringLiteral("cmdSave"), QRect(2280, 960, 1455, 495));
    button(QStringLiteral("cmdExit"), QRect(3960, 960, 1215, 495));
    // Label19 holds the pattern that writeDescriptor writes, and it is never shown.
    label(box, QStringLiteral("Label19"), QRect(480, 480, 1215, 255), arialFont(8.25), 0x000000)->hide();
    return box;
}

void buildHeaderAndFooter(QWidget *parent, const Places &places)
{
    label(parent, QStringLiteral("lblTitle"), places.title, arialFont(15.75, true), 0xFFFFFF, Qt::AlignCenter);
    // The user lines end in what the user typed, of any length: each keeps
    // to one line.
    const QRect userPlaces[4] = {places.userName, places.userClass, places.age, places.gender};
    // The control names come from kReportUserLines, the same table that writeLanguageCaptions
    // fills from, so the two always match.
    for (int i = 0; i < 4; ++i)
        label(parent, qs(text::kReportUserLines[i].control), userPlaces[i], arialFont(9.75, true), 0x000000,
              Qt::AlignLeft | Qt::AlignVCenter, makeOneLineLabel);
    label(parent, QStringLiteral("Label21"), places.date, arialFont(8.25, true), 0x000000);
    label(parent, QStringLiteral("Label22"), places.time, arialFont(8.25, true), 0x000000);
    auto *rule = new QFrame(parent);
    rule->setObjectName(QStringLiteral("Line6"));
    place(rule, places.rule);
    setBackColor(rule, 0x404040);
    label(parent, QStringLiteral("lblmes"), places.disclaimer, arialFont(7), 0x404040);
    // Right-aligned footer; writeLanguageCaptions writes the version text into it.
    label(parent, QStringLiteral("Label34"), places.generated, arialFont(8.25, true), 0x000000,
          Qt::AlignRight | Qt::AlignVCenter);
}

std::array<int, 4> readScores(QWidget *window)
{
    std::array<int, 4> scores{};
    for (int k = 0; k < 4; ++k) {
        // A caption the main window lacks goes to reportScore as an empty string. Each value read
        // is also shown in Label2(k).
        scores[k] = reportScore(mainCaption(elementName(QStringLiteral("Label69"), k)).value_or(QString()));
        named(window, "Label2", k)->setText(QString::number(scores[k]));
    }
    return scores;
}

void writeLanguageCaptions(QWidget *window, Lang lang)
{
    UserDetails &user = session().user;
    // genderToMalay changes the session's own user record, so the changed gender stays in place
    // for every later reader, not only for this window.
    if (lang == Lang::Malay)
        genderToMalay(user);
    // Each fixed text in the table goes to the control of that name.
    for (const text::ControlText &t : text::personalityReportTexts()) {
        setCaption(window->findChild<QWidget *>(QString::fromLatin1(t.control)), qs(t.text.in(lang)));
    }
    const QString *values[4] = {&user.UserName, &user.UserClass, &user.UserAge, &user.UserGender};
    for (int i = 0; i < 4; ++i) {
        const text::ControlText &line = text::kReportUserLines[i];
        // Each user line is its prefix in the given language followed by what the user typed, set
        // fitted.
        setFittedText(named(window, line.control), qs(line.text.in(lang)) + *values[i]);
    }
    // The footer is its prefix, the version text and one trailing blank.
    named(window, "Label34")->setText(qs(text::kReportFooterPrefix.in(lang)) + session().VersionText
                                      + QLatin1Char(' '));
    // Date and time come last, in the same language.
    writeDateAndTime(window, lang);
}

void writeDateAndTime(QWidget *window, Lang lang)
{
    named(window, "Label21")->setText(qs(text::kReportDatePrefix.in(lang)) + tav::clock().dateText());
    named(window, "Label22")->setText(qs(text::kReportTimePrefix.in(lang)) + tav::clock().timeText());
}

QString writeDescriptor(QWidget *window, const std::array<int, 4> &scores, Lang lang, const char *ethicalHighMalay)
{
    // The bands are worked out once, and both loops use them.
    const PersonalityBands bands = bandsOf(scores);
    for (int k = 0; k < 4; ++k) {
        QLabel *box = named(window, kBandBoxNames[k]);
        setForeColor(box, personalityBandColour(bands[k]));
        box->setText(personalityBandWord(bands[k], lang));
    }
    const QString pattern = bandPattern(bands, lang);
    // The pattern goes into the hidden Label19 and is also returned to the caller.
    named(window, "Label19")->setText(pattern);
    for (int k = 0; k < 4; ++k) {
        named(window, kBandWordNames[k])->setText(personalityBandWord(bands[k], lang));
        named(window, "Label7", k)->setText(qs(text::kPersonalityHeadings[k].in(lang)));
        // The override applies only when a text is given, the language is Malay, the domain is EP
        // and the band is 0, which is High. Every other case takes kPersonalityBandTexts[k][band].
        const bool ownText = ethicalHighMalay && lang == Lang::Malay && k == EP && bands[k] == 0;
        named(window, "Label3", k)
            ->setText(qs(ownText ? ethicalHighMalay : text::kPersonalityBandTexts[k][bands[k]].in(lang)));
    }
    // A single composite text, picked by compositeFor from all four bands together.
    named(window, "Label9")->setText(qs(text::kCompositeTexts[int(compositeFor(bands))].in(lang)));
    return pattern;
}

} // namespace tav::reports::personality
