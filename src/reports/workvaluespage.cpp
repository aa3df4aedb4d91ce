/*
 * Builds and fills the work-values report page in one of two layouts: the on-screen report window
 * or the printed page. buildPage makes every widget from the design tables and places each by the
 * layout's own coordinates. fillPage then finds those widgets by object name, so it only has
 * effect after buildPage has run on the same root. It copies captions and totals from the main
 * window, writes the texts in each language the session has switched on, loads both charts from
 * the main window's totals and fills the three 3Ranking blocks.
 */
#include "reports/workvaluespage.h"

#include "app/session.h"
#include "questionnaire/domains.h"
#include "questionnaire/ranking.h"
#include "questionnaire/scoring.h"
#include "reports/reportimage.h"
#include "text/descriptions.h"
#include "text/reporttexts.h"
#include "text/userdetails.h"
#include "text/workvaluestexts.h"
#include "ui/chart.h"
#include "ui/designunits.h"
#include "util/seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace tav::ui;

namespace tav::reports::workvalues {

namespace {

// Every design-table name and text is UTF-8; this turns one into a QString.
QString qs(const char *text) { return QString::fromUtf8(text); }

constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kHeadingBack = 0x404040;
constexpr quint32 kWindowBack = 0x80000005;
constexpr quint32 kWindowText = 0x80000008;
constexpr quint32 kButtonText = 0x80000012;
constexpr quint32 kLightEdge = 0x80000016;
// Not a colour but a marker: designLabel sees it and skips setBackColor, so the label keeps no
// back colour of its own.
constexpr quint32 kTransparent = 0xFFFFFFFF;

// Each face but Default maps to a named family and size; Default falls through the switch to the
// 8.25-point sans serif.
enum class Face { Default, Arial825, Arial975, Arial12, Arial1575, SansSerif825 };

QFont fontOf(Face face)
{
    switch (face) {
    case Face::Arial825: return arialFont(8.25, true);
    case Face::Arial975: return arialFont(9.75, true);
    case Face::Arial12: return arialFont(12, true);
    case Face::Arial1575: return arialFont(15.75, true);
    case Face::SansSerif825: return sansSerifFont(8.25, true);
    case Face::Default: break;
    }
    return sansSerifFont(8.25);
}

// A control lying directly on the page: its place in the window's report
// area and on the print page, in twips.
struct Place {
    // The same control lies at one place in the report window and at another on the print page.
    // For example, lblTitle stands at 0,0 in the window and at 600,600 on the page.
    int left, top, pageLeft, pageTop, width, height;
};

struct LabelDesign {
    const char *name;
    Place at;
    Face face;
    quint32 fore, back; // kTransparent: no back colour
    Qt::Alignment align;
};

// Short names so that the label table's rows stay one line each.
constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// In stacking order: lblmes lies above the footer.
constexpr LabelDesign kLabels[] = {
    {"lblTitle", {0, 0, 600, 600, 14175, 300}, Face::Arial1575, kWhite, kTransparent, kCentre},
    {"Label4", {120, 480, 600, 1200, 6255, 255}, Face::Arial975, kButtonText, kWhite, kLeft},
    {"Label10", {6720, 480, 7320, 1200, 1575, 255}, Face::Arial975, kButtonText, kWhite, kLeft},
    {"Label35", {120, 720, 600, 1440, 6255, 255}, Face::Arial975, kButtonText, kWhite, kLeft},
    {"Label36", {6720, 720, 7320, 1440, 2535, 255}, Face::Arial975, kButtonText, kWhite, kLeft},
    {"Label21", {8760, 600, 9360, 1320, 3735, 255}, Face::Arial825, kButtonText, kTransparent, kRight},
    {"Label22", {12600, 600, 13200, 1320, 1815, 255}, Face::Arial825, kButtonText, kTransparent, kRight},
    {"Label15", {120, 1120, 600, 1845, 1935, 735}, Face::Arial975, kButtonText, 0x00FFFF, kCentre},
    {"Label14", {2160, 1120, 2640, 1845, 4695, 735}, Face::Arial975, kButtonText, kLightEdge, kLeft},
    {"Label19", {6960, 1120, 7560, 1845, 1815, 735}, Face::Arial975, kButtonText, 0xFFFF00, kCentre},
    {"Label20", {8880, 1120, 9480, 1845, 5655, 735}, Face::Arial975, kButtonText, kLightEdge, kLeft},
    {"Label17", {120, 1920, 720, 2640, 4575, 255}, Face::Arial975, kWhite, kHeadingBack, kCentre},
    {"Label8", {120, 4800, 720, 5640, 4575, 255}, Face::Arial975, kWhite, kHeadingBack, kCentre},
    {"Label12", {120, 7440, 720, 8280, 4575, 255}, Face::Arial975, kWhite, kHeadingBack, kCentre},
    {"Label23", {4920, 1920, 5400, 2640, 9615, 255}, Face::Arial975, kWhite, kHeadingBack, kCentre},
    {"Label24", {4920, 7920, 5400, 8760, 9615, 255}, Face::Arial975, kWhite, kHeadingBack, kCentre},
    {"Label34", {0, 10200, 600, 11040, 14535, 255}, Face::Arial825, kButtonText, kButtonFace, kRight},
    {"lblmes", {120, 10200, 600, 11040, 10575, 255}, Face::Default, kButtonText, kTransparent, kLeft},
};

// White boxes with a border; they lie above the labels.
struct FrameDesign {
    // Frames are built after the labels, so as later siblings they stack above them.
    const char *name;
    Place at;
};
constexpr FrameDesign kFrames[] = {
    {"Frame1_1", {120, 2160, 720, 3000, 4575, 2535}}, // score table
    {"Frame3", {120, 5040, 720, 5880, 4575, 2295}},   // score-profile chart
    {"Frame2", {120, 7680, 720, 8520, 4575, 2415}},   // low-items chart
    {"Frame4", {4920, 2160, 5400, 3000, 9615, 5655}}, // 3Ranking section
    {"Frame5", {4920, 8280, 5400, 9120, 9615, 1815}}, // counsellor's comments
};

// Score table rows, in domain order: name, letter and total labels, and
// the main window's labels they copy.
struct ScoreRow {
    // nameTop is a little below rowTop (by 60, or 40 in the fourth row), so the 255-high name
    // lines up with the 375-high letter and total boxes of the same row.
    const char *name, *letter, *total;
    int nameTop, rowTop;
    const char *mainName, *mainTotal;
};
constexpr ScoreRow kScoreRows[6] = {
    {"STR1", "Label25", "Tscore_PR", 300, 240, "Label17", "Tscore_purpose"},
    {"STR2", "Label28", "Tscore_LN", 660, 600, "Label27", "Tscore_learning"},
    {"STR3", "Label26", "Tscore_AP", 1020, 960, "Label21", "Tscore_aptitute"},
    {"STR4", "Label31", "Tscore_TW", 1360, 1320, "Label24", "Tscore_teamwork"},
    {"STR5", "Label32", "Tscore_EP", 1720, 1680, "Label29", "Tscore_ethical"},
    {"STR6", "Label33", "Tscore_RA", 2080, 2040, "Label30", "Tscore_relationship"},
};

// 3Ranking blocks: frame element and colour, in rank order.
struct RankBlock {
    // frame is the index in the block's own object name (Frame1 with 0, 2 or 3), while its heading
    // and paragraph labels take the block's rank position 0 to 2. Tops step by 1680 twips and each
    // block is 1575 high, which leaves 105 twips between blocks.
    int frame, top;
    quint32 colour;
};
constexpr RankBlock kRankBlocks[3] = {{0, 600, 0x00FF00}, {2, 2280, 0x80FF80}, {3, 3960, 0xC0FFC0}};

void placeOn(QWidget *w, const Place &p, Layout layout)
{
    // Picks the window or page coordinate pair of a Place; width and height are the same in both
    // layouts.
    if (layout == Layout::ReportWindow)
        placeTw(w, p.left, p.top, p.width, p.height);
    else
        placeTw(w, p.pageLeft, p.pageTop, p.width, p.height);
}

// The user lines end in what the user typed, of any length: each keeps to
// one line rather than wrap out of its box.
bool isUserLine(const char *name)
{
    // A linear search of the report's user lines, matched by control name with qstrcmp.
    return std::any_of(text::kReportUserLines.begin(), text::kReportUserLines.end(),
                       [name](const text::ControlText &line) { return qstrcmp(line.control, name) == 0; });
}

QLabel *designLabel(QWidget *parent, const char *name, const QString &caption, int l, int t, int w, int h,
                    Face face, quint32 fore, quint32 back, Qt::Alignment align)
{
    // A user line is made one-line and unwrapped; every other label wraps within its box. The
    // align asked for is always combined with AlignTop.
    const bool oneLine = isUserLine(name);
    QLabel *label = (oneLine ? makeOneLineLabel : makeLabel)(parent, qs(name), caption, l, t, w, h);
    label->setFont(fontOf(face));
    label->setAlignment(align | Qt::AlignTop);
    label->setWordWrap(!oneLine); // a long caption wraps inside its box
    setForeColor(label, fore);
    if (back != kTransparent)
        setBackColor(label, back);
    return label;
}

// A plain grey border drawn by the frame itself.
void outline(QFrame *frame, int width)
{
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(width);
    setForeColor(frame, 0x808080);
}

QFrame *box(QWidget *parent, const QString &name, quint32 colour, bool border)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    setBackColor(frame, colour);
    if (border)
        outline(frame, 1);
    return frame;
}

// A filled rectangle or a rule.
QFrame *shape(QWidget *parent, const char *name, QRect geometry, quint32 colour)
{
    auto *s = new QFrame(parent);
    s->setObjectName(qs(name));
    s->setGeometry(geometry);
    setBackColor(s, colour);
    return s;
}

QPushButton *button(QWidget *parent, const char *name, int l, int t, int w, int h, bool visible)
{
    // Neither auto-default nor default, and reachable only by Tab, so pressing Enter in the window
    // never triggers a button.
    auto *b = new QPushButton(parent);
    b->setObjectName(qs(name));
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    // The system's button colours, not the grey ink and white back of the
    // box they stand in: grey captions would read as disabled.
    QPalette colours = b->palette();
    const QPalette system = QApplication::palette();
    // The Button, ButtonText and Window roles are copied for the active, inactive and disabled
    // groups alike, so the system colours hold whatever state the window is in.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::ButtonText, QPalette::Window})
            colours.setColor(group, role, system.color(group, role));
    b->setPalette(colours);
    placeTw(b, l, t, w, h);
    b->setVisible(visible);
    return b;
}

void buildScoreTable(QWidget *frame)
{
    // Each of the six rows gets a name label, a letter label and a boxed total, all left empty
    // until fillPage copies them in.
    for (const ScoreRow &row : kScoreRows) {
        designLabel(frame, row.name, QString(), 120, row.nameTop, 2775, 255, Face::Arial975, kButtonText,
                    kTransparent, kRight);
        designLabel(frame, row.letter, QString(), 3120, row.rowTop, 255, 375, Face::Arial1575, 0x000080,
                    kTransparent, kLeft);
        QLabel *total = designLabel(frame, row.total, QString(), 3480, row.rowTop, 855, 375, Face::Arial12,
                                    kWindowText, kWindowBack, kCentre);
        total->setFrameShape(QFrame::Box);
    }
}

void buildChart(QWidget *frame, const char *name, quint32 colour, bool line, int maximum)
{
    // Both charts take the same place inside their frame. Only the colour, the line style and the
    // top of the scale set them apart (48 for the profile, 12 for the low items).
    auto *chart = new ChartWidget(frame);
    chart->setObjectName(qs(name));
    placeTw(chart, 120, 240, 4335, 1935);
    chart->setBarColor(colorOf(colour));
    chart->setLineStyle(line);
    chart->setMaximum(maximum);
}

void buildRankingSection(QWidget *frame)
{
    // The label starts with its own name as its caption until writeRankingEntry replaces it.
    // AlignCenter then overrides the top alignment that designLabel set, so the code also centres
    // vertically.
    QLabel *code = designLabel(frame, "lblrank", QStringLiteral("lblrank"), 240, 120, 855, 375,
                               Face::Arial1575, kWhite, 0x0000FF, kCentre);
    code->setAlignment(Qt::AlignCenter);
    designLabel(frame, "lblrankname", QString(), 1200, 160, 7695, 255, Face::Arial12, kButtonText, kTransparent,
                kLeft);
    for (int i = 0; i < 3; ++i) {
        const RankBlock &b = kRankBlocks[i];
        QFrame *block = box(frame, elementName(QStringLiteral("Frame1"), b.frame), b.colour, false);
        placeTw(block, 240, b.top, 9135, 1575);
        const QByteArray heading = elementName(QStringLiteral("Label2"), i).toLatin1();
        const QByteArray paragraph = elementName(QStringLiteral("Label1"), i).toLatin1();
        designLabel(block, heading.constData(), QStringLiteral(" Label2"), 0, 0, 9135, 255, Face::Arial975,
                    kWhite, kHeadingBack, kLeft);
        designLabel(block, paragraph.constData(), QStringLiteral("Label1"), 240, 360, 8655, 1095,
                    Face::SansSerif825, kButtonText, b.colour, kLeft);
    }
}

// Comments box: four dotted writing lines (the last lies below the box's
// edge) and the buttons.
void buildCommentsBox(QWidget *frame, Layout layout)
{
    // Lines lie at 600, 1080, 1560 and 2040 twips. The box is 1815 high, so the fourth falls past
    // its edge. The width is a difference of pixel values, so both ends round as the page's other
    // coordinates do.
    for (int i = 0; i < 4; ++i) {
        auto *line = new QFrame(frame);
        line->setObjectName(qs(std::array{"Line3", "Line4", "Line1", "Line5"}[i]));
        line->setGeometry(tw(120), tw(600 + 480 * i), tw(9360) - tw(120), 1);
        line->setStyleSheet(QStringLiteral("border-top: 1px dotted #C0C0C0;"));
    }
    // The window shows Save and Exit and keeps Print hidden. On the page, Save and Exit both exist
    // but stay hidden.
    const bool window = layout == Layout::ReportWindow;
    if (window) {
        button(frame, "cmdSave", 5040, 1200, 2895, 495, true);
        button(frame, "cmdPrint", 6000, 1200, 1935, 495, false);
    } else {
        button(frame, "cmdSave", 5400, 1200, 2415, 495, false);
    }
    button(frame, "cmdExit", 8040, 1200, 1215, 495, window);
}

// The design tables name the main window's labels as plain strings.
using reports::mainCaption;
// The using brings the QString form into this namespace, so these char-pointer overloads can sit
// beside it instead of hiding it.
std::optional<QString> mainCaption(const char *name) { return mainCaption(qs(name)); }
std::optional<QString> mainCaption(const char *name, int i) { return mainCaption(elementName(qs(name), i)); }

void setCaption(QWidget *root, const QString &name, const QString &text)
{
    // Only a label is refitted to its box after its text changes; any other control just takes the
    // text.
    QWidget *w = child(root, name);
    tav::ui::setCaption(w, text);
    if (auto *label = qobject_cast<QLabel *>(w))
        fitToBox(label);
}
void setCaption(QWidget *root, const char *name, const QString &text) { setCaption(root, qs(name), text); }

void copyCaption(QWidget *root, const char *name, const std::optional<QString> &source)
{
    // A missing main-window label leaves the caption as it was rather than blanking it.
    if (source)
        setCaption(root, name, *source);
}

void copyNamesAndTotals(QWidget *root)
{
    // All the names are copied before any of the totals.
    for (const ScoreRow &row : kScoreRows)
        copyCaption(root, row.name, mainCaption(row.mainName));
    for (const ScoreRow &row : kScoreRows)
        copyCaption(root, row.total, mainCaption(row.mainTotal));
}

// A caption as a 16-bit whole number: blanks ignored, halves to even;
// nothing for text that is no number or lies out of range.
std::optional<int> integer16(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    // Example: " 12.5 " is trimmed to 12.5 and rounds to 12 in the default rounding mode. "40000"
    // is a number but lies out of range, and "abc", inf or NaN are refused, so each of these gives
    // nothing.
    const double value = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double whole = std::nearbyint(value);
    if (whole < -32768 || whole > 32767)
        return std::nullopt;
    return int(whole);
}

void writeCaptions(QWidget *root, Layout layout, Lang lang)
{
    for (const auto &c : text::kWorkValuesCaptions)
        setCaption(root, c.control, qs(c.text.in(lang)));
    // The page-only captions are written only for the print layout.
    if (layout == Layout::PrintPage)
        for (const auto &c : text::kWorkValuesPageCaptions)
            setCaption(root, c.control, qs(c.text.in(lang)));
    setCaption(root, "lblmes", qs(text::kReportDisclaimer.in(lang)));
    copyNamesAndTotals(root);
    // The footer is the language's prefix and the session's version text, with a trailing space.
    setCaption(root, "Label34", qs(text::kReportFooterPrefix.in(lang)) + session().VersionText
                                    + QLatin1Char(' '));

    // Elements 0, 2 and 3 of Label9 are used. The line is written only when all three exist, for
    // example "> A > B >>> C"; otherwise the earlier caption stays.
    const auto first = mainCaption("Label9", 0), second = mainCaption("Label9", 2),
               third = mainCaption("Label9", 3);
    if (first && second && third)
        setCaption(root, "lblrankname",
                   QStringLiteral("> ") + *first + QStringLiteral(" > ") + *second + QStringLiteral(" >>> ")
                       + *third);

    UserDetails &user = session().user;
    // In Malay, this changes the gender held in the session's user details before it is shown, not
    // a copy.
    if (lang == Lang::Malay)
        genderToMalay(user);
    setCaption(root, "Label21", qs(text::kReportDatePrefix.in(lang)) + tav::clock().dateText());
    setCaption(root, "Label22", qs(text::kReportTimePrefix.in(lang)) + tav::clock().timeText());
    // The order here must match the first four entries of kReportUserLines: name, class, age,
    // gender.
    const QString *values[4] = {&user.UserName, &user.UserClass, &user.UserAge, &user.UserGender};
    for (int i = 0; i < 4; ++i) {
        const auto &line = text::kReportUserLines[i];
        setCaption(root, line.control, qs(line.text.in(lang)) + *values[i]);
    }
}

void writeRankingEntry(QWidget *root, Lang lang)
{
    // An index outside the ranking codes leaves the code, headings and paragraphs as they were.
    const int k = session().RankingIndex;
    if (k < 0 || k >= kRankingCodeCount)
        return;
    const std::array<int, 3> domains = rankingDomains(k);
    // Element i is filled from the i-th of the three domains, as rank i+1.
    setCaption(root, "lblrank", rankingCode(k, lang));
    for (int i = 0; i < 3; ++i) {
        const int d = domains[i];
        // In Malay this report describes Ethical meaning in the domain
        // pop-up's words, not the 3Ranking window's.
        const QString paragraph = lang == Lang::Malay && d == EthicalMeaning
            ? text::domainPopupText(d, lang)
            : text::rankingParagraph(d, lang, k, i + 1);
        setCaption(root, elementName(QStringLiteral("Label2"), i), text::rankingHeading(d, lang, i + 1));
        setCaption(root, elementName(QStringLiteral("Label1"), i), paragraph);
    }
}

} // namespace

void buildPage(QWidget *area, Layout layout)
{
    const bool window = layout == Layout::ReportWindow;
    // The window gets a 375-twip title band. The page instead gets a 4-pixel grey border around
    // the whole sheet, with a taller grey band at its top.
    if (window) {
        shape(area, "Shape1", twRect(0, 0, 14655, 375), 0x800000);
    } else {
        auto *border = new QFrame(area);
        border->setObjectName(QStringLiteral("Shape2"));
        border->setGeometry(twRect(480, 480, 14775, 10935));
        outline(border, 4);
        shape(area, "Shape1", twRect(480, 480, 14775, 615), 0x808080);
    }
    for (const LabelDesign &d : kLabels) {
        // Labels are made with no size, then moved into place by placeOn for this layout.
        QLabel *label = designLabel(area, d.name, QString(), 0, 0, 0, 0, d.face, d.fore, d.back, d.align);
        placeOn(label, d.at, layout);
    }
    // Rules: under the title band (window only, 2 pixels) and under the user lines.
    if (window) {
        shape(area, "Line2", QRect(0, tw(360), tw(14640), 2), 0x000000);
        shape(area, "Line6", QRect(tw(120), tw(1060), tw(14520) - tw(120), 1), 0x000000);
    } else {
        shape(area, "Line6", QRect(tw(600), tw(1800), tw(15120) - tw(600), 1), 0x000000);
    }

    // The builders below rely on kFrames' order: 0 score table, 1 profile chart, 2 low-items
    // chart, 3 ranking, 4 comments.
    std::array<QFrame *, std::size(kFrames)> frames{};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i] = box(area, qs(kFrames[i].name), kWhite, true);
        placeOn(frames[i], kFrames[i].at, layout);
    }
    buildScoreTable(frames[0]);
    buildChart(frames[1], "MSChart2", 0x0000FF, false, 48);
    buildChart(frames[2], "MSChart1", 0xC08000, true, 12);
    buildRankingSection(frames[3]);
    buildCommentsBox(frames[4], layout);
}

void copyResults(QWidget *root)
{
    // Date and time get the English prefix here; SetReportCaptions then rewrites both with the
    // session's language prefix.
    setCaption(root, "Label21", qs(text::kReportDatePrefix.english) + tav::clock().dateText());
    setCaption(root, "Label22", qs(text::kReportTimePrefix.english) + tav::clock().timeText());
    copyCaption(root, "Label14", mainCaption("Label14"));
    copyCaption(root, "Label20", mainCaption("Label54"));
    copyNamesAndTotals(root);
}

void SetReportCaptions(QWidget *root, Layout layout)
{
    // Both flags are tested on their own. With both set, English is written first and Malay
    // overwrites every caption the two share.
    if (session().IsEnglish)
        writeCaptions(root, layout, Lang::English);
    if (session().IsMalay)
        writeCaptions(root, layout, Lang::Malay);
}

void FillReportCharts(QWidget *root)
{
    std::array<int, 6> totals{}, lows{};
    // All six totals must read as 16-bit numbers before either chart is touched; one bad total
    // leaves both charts unchanged.
    for (int d = 0; d < 6; ++d) {
        const auto value = integer16(mainCaption(kScoreRows[d].mainTotal));
        if (!value)
            return; // both charts keep what they showed
        totals[d] = *value;
    }
    auto *profile = child<ChartWidget>(root, QStringLiteral("MSChart2"));
    auto *low = child<ChartWidget>(root, QStringLiteral("MSChart1"));
    if (!profile || !low)
        return;
    // The profile is redrawn before the low-item counts are read. A bad Label58 element then stops
    // only the low chart, which keeps its old data.
    profile->setChartData(chartData(totals));
    profile->Refresh();
    for (int d = 0; d < 6; ++d) {
        const auto value = integer16(mainCaption("Label58", d));
        if (!value)
            return;
        lows[d] = *value;
    }
    low->setChartData(chartData(lows));
    low->Refresh();
}

void RankDescriptor_En(QWidget *root)
{
    // Writes nothing unless English is on; RankDescriptor_BM does the same for Malay, so with both
    // on the Malay text stands last.
    if (session().IsEnglish)
        writeRankingEntry(root, Lang::English);
}

void RankDescriptor_BM(QWidget *root)
{
    if (session().IsMalay)
        writeRankingEntry(root, Lang::Malay);
}

void fillPage(QWidget *root, Layout layout)
{
    // Copying comes first so the language captions can overwrite its English date and time. Charts
    // and ranking entries come after, as they only read the main window and the session.
    copyResults(root);
    SetReportCaptions(root, layout);
    FillReportCharts(root);
    RankDescriptor_En(root);
    RankDescriptor_BM(root);
}

} // namespace tav::reports::workvalues
