#pragma once

#include "text/vocabulary.h"

#include <QRect>
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace tav::ui {
class KiteBox;
}

// What the personality report window and its print page share: building
// the score rows, the kite box, the descriptor side and the comment box
// from their places, and filling them. Controls carry the same names in
// both, so the fill routines find them by name.
namespace tav::reports::personality {

// Places in twips that differ between the two layouts.
struct Places {
    std::array<QRect, 4> domainName;  // STR1..STR4, in Frame1(1)
    std::array<QRect, 4> quadrant;    // Label1(k)
    std::array<QRect, 4> bandBox;     // rPo, rWd, rEP, rRa
    std::array<QRect, 4> score;       // Label2(k)
    QRect kiteBox;                    // rPctDraw, in Frame3
    std::array<QRect, 4> corner;      // Label70 0, 2, 4, 5, in rPctDraw
    std::array<QRect, 4> environment; // Label71 0..3
    std::array<int, 4> bandTextHeight; // Label3(k), in Frame4
    QRect label11, label9, label6, label5, label12; // in Frame4
    // On the page: title, user lines, the rule under them, footer.
    QRect title, userName, userClass, age, gender, date, time, rule, disclaimer, generated;
};

constexpr std::array<int, 4> kCornerIndex{0, 2, 4, 5};
constexpr std::array<const char *, 4> kBandBoxNames{"rPo", "rWd", "rEP", "rRa"};
constexpr std::array<const char *, 4> kBandWordNames{"Label14", "Label15", "Label16", "Label18"};

// A heading bar: white bold Arial on dark grey.
QLabel *heading(QWidget *parent, const QString &name, QRect twips, qreal points);
// A white frame (a named container) at its place in twips.
QWidget *whiteFrame(QWidget *parent, const QString &name, QRect twips);

void buildScoreRows(QWidget *frame, const Places &places);
tav::ui::KiteBox *buildKite(QWidget *frame, const Places &places);
void buildDescriptorSide(QWidget *frame4, const Places &places);
// The ruled comment box with Save, Close and the hidden pattern label.
QWidget *buildCommentBox(QWidget *parent, QRect twips);
// Title label, user lines, rule and footer labels.
void buildHeaderAndFooter(QWidget *parent, const Places &places);

// Reads the four totals from the main window's Label69 captions into
// Label2(k); returns them.
std::array<int, 4> readScores(QWidget *window);

// The fixed captions, the user lines, date, time and footer in one
// language; the Malay branch first rewrites an English gender word.
void writeLanguageCaptions(QWidget *window, Lang lang);
// The date and time lines alone.
void writeDateAndTime(QWidget *window, Lang lang);
// Band boxes, pattern label, descriptor grid and composite text for the
// four scores; returns the pattern. ethicalHighMalay, when given, replaces
// the Malay band text of Ethical principles advocate in band High.
QString writeDescriptor(QWidget *window, const std::array<int, 4> &scores, Lang lang,
                        const char *ethicalHighMalay = nullptr);

} // namespace tav::reports::personality
