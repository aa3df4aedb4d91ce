#pragma once

#include "text/vocabulary.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>

class QPainter;

// The program's pictures, drawn by code (no image files): window
// backgrounds, the start picture, desktop headers with the answer column
// headings, the introduction and personality pictures, the gauge arrow,
// the kite grid and the small art of the dialogs. Worded pictures come in
// an English and a Malay variant.
namespace tav::ui::pictures {

// Where the main window's header buttons stand on it, in twips, and the
// 3Ranking panel's colour (BGR): the buttons' pictures are drawn on what
// lies under them there.
constexpr QPoint kEditNameAt{240, 840};
constexpr QPoint kMinimiseAt{13200, 120};
constexpr QPoint kExitAt{13680, 120};
constexpr quint32 kRankingPanelColour = 0xFFC0C0;

QPixmap windowBackground(Lang lang);  // 950 x 570, the main window's background
// The same, painted onto a 950 x 570 surface; like every painting here it
// touches nothing but its painter, so it may run off the window's thread.
void paintWindowBackground(QPainter &p, Lang lang);
QPixmap startPicture(Lang lang);      // 120 x 121, the start picture of the introduction page
QImage startImage(Lang lang);         // the same as an image, drawn anew, safe off the window's thread
QPixmap desktopHeader(Lang lang);     // 239 x 40, headings of the four answer columns
QPixmap introPicture(Lang lang);      // 806 x 360, introduction page
void paintIntroPicture(QPainter &p, Lang lang); // the same, painted straight onto a surface
QPixmap personalityPicture(Lang lang);// 806 x 360, personality page
QPixmap personalityButton();          // 84 x 85, the picture that opens the personality profile
QPixmap gaugeArrow();                 // 32 x 56, blue arrowhead pointing down, transparent
QPixmap kiteGrid();                   // 350 x 280, yellow grid behind the kite
QPixmap rankingChevron();             // 48 x 70, left-pointing chevron, transparent
QPixmap peopleLogo();                 // 144 x 174, three figures above the product logo
QPixmap messageBackground();          // 450 x 350, white with a red band fading in from the left
QPixmap messageSide();                // 130 x 114, side picture of the system-message dialog
QPixmap arrowIcon(bool forward);      // 33 x 32, Next / Back button face

// The two yes/no dialogs (404 x 163): a title strip, orange for the exit
// dialog and red for the reset dialog, with a white "x" at its right end,
// and a question-mark speech bubble on the left, white elsewhere.
QPixmap questionBackground(bool reset);
// The dialogs' close button over that "x" (19 x 16 exit, 21 x 18 reset),
// by state: 0 up, 1 pointer over, 2 pressed.
QPixmap questionCloseSkin(bool reset, int state);

} // namespace tav::ui::pictures
