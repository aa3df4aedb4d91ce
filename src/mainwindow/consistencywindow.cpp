/*
 * Builds the consistency window: a fixed-size dark frame with a Consistency caption, three share
 * entries and six domain blocks of six sub-scale rows each. The constructor lays everything out in
 * twips with empty captions and keeps each row's cell in m_cells for callers to fill. Form_Load
 * then sets every caption in the session's language. It reaches labels by object name, so the
 * names given here must match those lookups.
 */
#include "mainwindow/consistencywindow.h"

#include "app/session.h"
#include "controls/instances.h"
#include "questionnaire/domains.h"
#include "mainwindow/domainblocks.h"
#include "ui/designunits.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

using namespace tav;
using namespace tav::ui;

namespace {

// heading is the heading label's object name; left and top are the block's corner in twips.
struct Block {
    const char *heading;
    int left, top;
};
// In domain order.
constexpr Block kBlocks[6] = {
    {"Label75", 240, 600},
    {"Label76", 4080, 600},
    {"Label83", 7920, 600},
    {"Label77", 240, 3240},
    {"Label78", 4080, 3240},
    {"Label84", 7920, 3240},
};


// Creates a label with white text in Arial at the given size, for the dark frame. The default
// alignment is left and vertically centred.
QLabel *whiteLabel(QWidget *parent, const char *name, const QString &caption, int l, int t, int w,
                   int h, double points, bool bold, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *lab = makeLabel(parent, QString::fromLatin1(name), caption, l, t, w, h);
    setForeColor(lab, 0xFFFFFF);
    lab->setFont(arialFont(points, bold));
    lab->setAlignment(align);
    return lab;
}

} // namespace

ConsistencyWindow::ConsistencyWindow(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(tw(11880), tw(5985));
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame11"));
    placeTw(frame, 0, 0, 11895, 6015);
    setBackColor(frame, 0x404040);

    whiteLabel(frame, "Label85", QString(), 240, 120, 2175, 375, 14.25, false);
    // Each share has four parts: a right-aligned title, a coloured rounded pill, a value label
    // drawn over the pill, and a '%' placed 720 twips right of the pill's left edge, just past its
    // 615-twip width.
    struct Share { const char *title; int titleLeft, titleWidth; const char *value; int left; quint32 fill; const char *percent; };
    static constexpr Share kShares[3] = {
        {"Label6", 4440, 1095, "Label3", 5640, 0x80FF80, "Label7"},
        {"Label5", 6600, 1575, "Label2", 8280, 0x00FFFF, "Label8"},
        {"Label4", 9480, 1095, "Label1", 10680, 0x0000FF, "Label9"},
    };
    for (const Share &s : kShares) {
        whiteLabel(frame, s.title, QString(), s.titleLeft, 165, s.titleWidth, 375, 12, true,
                   Qt::AlignRight | Qt::AlignVCenter);
        auto *pill = new QFrame(frame);
        placeTw(pill, s.left, 120, 615, 375);
        pill->setStyleSheet(QStringLiteral("background:%1; border-radius:6px;")
                                .arg(colorOf(s.fill).name()));
        // The value starts at "0", and its label sits 30 twips lower than the pill.
        QLabel *value = makeLabel(frame, QString::fromLatin1(s.value), QStringLiteral("0"), s.left, 150,
                                  615, 375);
        value->setFont(arialFont(14.25, true));
        value->setAlignment(Qt::AlignCenter);
        whiteLabel(frame, s.percent, QStringLiteral("%"), s.left + 720, 120, 255, 375, 12, true);
    }

    for (int d = 0; d < 6; ++d) {
        const Block &b = kBlocks[d];
        makeDomainBlock(frame, d, QString::fromLatin1(b.heading), QString(), b.left, b.top, 3735);
        for (int r = 0; r < 6; ++r) {
            // Pairs are numbered 6d + r. For example, domain 2, row 3 is pair 15, at top 600 + 360
            // + 1080 = 2040.
            const int pair = 6 * d + r;
            const int top = b.top + 360 + 360 * r;
            // The name label is numbered by display place, not by pair, and setSubscaleName finds
            // it with the same 36 + place offset. Both must use the same numbering.
            QLabel *name = makeLabel(frame, elementName(QStringLiteral("Label51"), 36 + displayPlaceOfPair(pair)),
                                     QString(), b.left + 120, top, 2160, 255);
            name->setFont(sansSerifFont(9.75));
            QLabel *cell = makeLabel(frame, elementName(QStringLiteral("Label86"), pair), QString(),
                                     b.left + 2280, top, 1335, 255);
            cell->setFrameShape(QFrame::Box);
            cell->setAlignment(Qt::AlignCenter);
            // The first domain's cells get a different fill from the other five.
            setBackColor(cell, d == 0 ? 0xE0E0E0 : kButtonFace);
            m_cells[pair] = cell;
        }
    }

    // The panel-close button the window was designed with has no action:
    // the title bar's close box closes the window. Kept, but not shown, so
    // that no close glyph sits there doing nothing.
    using namespace tav::controls::instances;
    pictureButton(frame, QStringLiteral("ButtonEx21"), PictureButton::PanelClose)->hide();
}

void ConsistencyWindow::Form_Load()
{
    // The language is read from the session each time this runs, so reloading picks up a change of
    // language.
    const Lang lang = session().IsEnglish ? Lang::English : Lang::Malay;
    const bool en = lang == Lang::English;
    setWindowTitle(en ? QStringLiteral("CONSISTENCY SCALE") : QStringLiteral("SKALA KONSISTENSI"));
    child<QLabel>(this, QStringLiteral("Label85"))
        ->setText(en ? QStringLiteral("Consistency %") : QStringLiteral("Konsistensi %"));
    for (int d = 0; d < 6; ++d)
        child<QLabel>(this, QString::fromLatin1(kBlocks[d].heading))->setText(domainHeading(d, lang));
    child<QLabel>(this, QStringLiteral("Label6"))->setText(en ? QStringLiteral("High :") : QStringLiteral("Tinggi :"));
    child<QLabel>(this, QStringLiteral("Label5"))
        ->setText(en ? QStringLiteral("Moderate :") : QStringLiteral("Sederhana :"));
    child<QLabel>(this, QStringLiteral("Label4"))->setText(en ? QStringLiteral("Low :") : QStringLiteral("Rendah :"));
    // Captions all 36 display places, each through the shrink-to-fit rule.
    for (int k = 0; k < 36; ++k)
        setSubscaleName(k, subscaleNameAtPlace(k, lang));
}

void ConsistencyWindow::setSubscaleName(int place, const QString &name)
{
    constexpr qreal kPoints = 9.75, kSmallest = 8.25;
    QLabel *label = child<QLabel>(this, QStringLiteral("Label51"), 36 + place);
    QFont font = sansSerifFont(kPoints);
    // The font shrinks in 0.25-point steps while the name is wider than its label. From 9.75 down
    // to 8.25 is at most six steps. At 8.25 the loop stops even if the name still does not fit.
    while (font.pointSizeF() > kSmallest && QFontMetrics(font).horizontalAdvance(name) > label->width())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
    label->setText(name);
}
