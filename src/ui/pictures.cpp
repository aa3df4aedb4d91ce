/*
 * Draws the program's fixed pictures (window background, two page pictures, start badge, answer
 * header, icons and small graphics) with QPainter on ARGB images kept at device pixel ratio 1,
 * then turns each into a pixmap. Each public getter at the end passes a key and a draw function to
 * remembered, which draws on the first request and serves the kept pixmap after that from one hash
 * that a post routine empties when the application object goes. Getters whose picture depends on
 * the language add the language's number to the key, so each language is drawn and kept apart.
 * paintWindowBackground and paintIntroPicture paint onto any painter, so a widget can be painted
 * with them directly; their draw_ wrappers run them through paintedPicture to get a pixmap. Shared
 * helpers draw the page panel, numbered hints, shadows and stylised people.
 */
#include "ui/pictures.h"
#include "ui/designunits.h"

#include <QCoreApplication>
#include <QHash>

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tav::ui::pictures {

namespace {

// One palette for every picture, so the windows match.
const QColor kNavy(0x0F, 0x2F, 0x5C);
const QColor kDeepBlue(0x0A, 0x26, 0x50);
const QColor kBlue(0x1E, 0x5A, 0xA8);
const QColor kGold(0xE8, 0xA9, 0x17);
const QColor kTeal(0x1C, 0x8C, 0x8C);
const QColor kGreen(0x2E, 0x9E, 0x5B);
const QColor kOrange(0xE0, 0x7A, 0x2E);
const QColor kRed(0xC6, 0x28, 0x28);
const QColor kInk(0x2B, 0x36, 0x45);

// Lang::English takes the first text; any other value takes the second. Both are read as UTF-8, so
// non-ASCII letters in either survive.
QString word(Lang lang, const char *english, const char *malay)
{
    return QString::fromUtf8(lang == Lang::English ? english : malay);
}

// Sizes are in pixels, so text keeps its size against the pictures' fixed pixel layouts.
QFont sans(qreal pixelSize, bool bold = false) { return pixelSansFont(pixelSize, bold); }

// Drawn into a QImage so the pixmap has device pixel ratio 1 whatever the
// screen says.
QImage canvas(int width, int height, const QColor &fill = Qt::transparent)
{
    // The premultiplied format is the one QPainter draws on fastest. A transparent fill by default
    // lets the shapes sit on whatever is behind the finished picture.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    image.fill(fill);
    return image;
}

// Every picture is drawn once and shared after that: they never change,
// and the main window asks for some of them many times. Kept as pixmaps,
// so that no picture is copied on the way to the screen; they are let go
// with the application object, which they must not outlive.
QHash<QString, QPixmap> &drawnPictures()
{
    // Local statics are built once, on the first call. The lambda only serves to initialise
    // cleared, so qAddPostRoutine is registered once, and the hash is emptied when
    // QCoreApplication is destroyed, before the pixmaps could outlive it.
    static QHash<QString, QPixmap> drawn;
    static const bool cleared = [] {
        qAddPostRoutine([] { drawnPictures().clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return drawn;
}

// On a miss, draw runs once and its pixmap is stored under key; on a hit, draw is never called. A
// key therefore always returns the first picture drawn for it, and two pictures must never share a
// key. The returned QPixmap is implicitly shared with the stored one.
template <class Draw> QPixmap remembered(const QString &key, Draw draw)
{
    QHash<QString, QPixmap> &drawn = drawnPictures();
    auto it = drawn.constFind(key);
    if (it == drawn.constEnd())
        it = drawn.insert(key, draw());
    return *it;
}

// Takes the finished drawing over without copying it.
QPixmap finish(QImage &&image)
{
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // Keeps the pixmap's logical size equal to its pixel size, so layouts sized in pixels get the
    // picture at its drawn size.
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

// A picture whose painting also serves to paint it straight onto a window.
template <class Paint> QPixmap paintedPicture(QSize size, Paint paint)
{
    // The white fill matters only here. Painted straight onto a widget, the paint function covers
    // its own area instead.
    QImage image = canvas(size.width(), size.height(), Qt::white);
    QPainter p(&image);
    paint(p);
    // The painter is ended before the image is moved into the pixmap, so no painter is still
    // drawing on it.
    p.end();
    return finish(std::move(image));
}

void beginSmooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Word-wrapped text in a column; returns the height used.
qreal drawWrapped(QPainter &p, const QRectF &column, const QString &text)
{
    // boundingRect with the same flags as drawText measures the wrapped height. It can exceed the
    // column's own height, and the caller uses the measured value. Two wrapped lines, for example,
    // return about twice the font's line height.
    const QRectF bounds = p.boundingRect(column, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    p.drawText(column, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return bounds.height();
}

// A soft drop shadow under a rounded rectangle.
void shadow(QPainter &p, const QRectF &r, qreal radius, int layers = 6, int alpha = 10)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Layers are drawn from the largest in. Each adds the same faint alpha, so the shadow darkens
    // towards the rectangle. With the default six layers, the outermost grows 5 px left and right,
    // 4 px up and 7 px down, so the shadow falls mostly below. The radius grows with each layer so
    // the corners stay round.
    for (int i = layers; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, alpha));
        p.drawRoundedRect(r.adjusted(-i + 1, -i + 2, i - 1, i + 1), radius + i, radius + i);
    }
    p.restore();
}

// Background of the two 806 x 360 page pictures: a white card that turns
// pale blue towards the bottom, an accent strip down the left and the title.
// Returns the y below the title's rule.
qreal pagePanel(QPainter &p, const QSize &size, const QColor &accent, const QString &title)
{
    QLinearGradient body(0, 0, 0, size.height());
    body.setColorAt(0.0, Qt::white);
    body.setColorAt(1.0, QColor(0xEA, 0xF1, 0xFA));
    // Fills the whole size first, so the panel does not depend on what was under it.
    p.fillRect(QRect(QPoint(0, 0), size), body);

    // The 7 px accent strip is drawn before the border, so the border runs over its left edge.
    p.fillRect(QRect(0, 0, 7, size.height()), accent);
    p.setPen(QPen(QColor(0xC9, 0xD6, 0xE6), 1));
    p.setBrush(Qt::NoBrush);
    // Half-pixel coordinates centre the 1 px antialiased line on whole pixels along the picture's
    // outer edge.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));

    p.setFont(sans(28, true));
    p.setPen(kNavy);
    const QRectF titleRect(40, 24, 470, 40);
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);

    p.fillRect(QRectF(40, 70, 64, 4), kGold);
    // The pale line continues the gold rule to x 284 and sits at its middle height (71.5 to 72.5
    // inside 70 to 74).
    p.fillRect(QRectF(104, 71.5, 180, 1), QColor(0xC9, 0xD6, 0xE6));
    // 74 is the bottom of the gold rule (70 + 4). Callers place their first hint from there.
    return 74;
}

// A round numbered badge in front of a hint line.
void stepBadge(QPainter &p, const QPointF &centre, int number, const QColor &colour)
{
    // save and restore leave the caller's pen, brush and font as they were. The number is centred
    // in the 26 px square around the 13 px circle.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, 13, 13);
    p.setPen(Qt::white);
    p.setFont(sans(14, true));
    p.drawText(QRectF(centre.x() - 13, centre.y() - 13, 26, 26), Qt::AlignCenter,
               QString::number(number));
    p.restore();
}

// Numbered hint lines down the left of a page picture; returns the y below.
qreal hintLines(QPainter &p, qreal top, const QStringList &lines, const QColor &badge)
{
    // Text wraps in a column from x 82, 436 px wide. The badge sits at x 55 and is centred on the
    // first text line, however many lines the hint wraps to.
    p.setFont(sans(16));
    qreal y = top;
    int n = 1;
    for (const QString &line : lines) {
        const QRectF column(82, y, 436, 200);
        p.setPen(kInk);
        p.setFont(sans(16));
        const qreal used = drawWrapped(p, column, line);
        // The height of one line is measured after drawing, because stepBadge changes the font
        // only inside its save/restore.
        const qreal firstLine = QFontMetricsF(p.font()).height();
        stepBadge(p, QPointF(55, y + firstLine / 2), n++, badge);
        // A hint always advances at least one line, plus a 22 px gap. With top 104, a hint that
        // wraps to two lines of height h moves the next one to 104 + 2h + 22. The value returned
        // is therefore below the last gap.
        y += std::max<qreal>(used, firstLine) + 22;
    }
    return y;
}

// A stylised person: head and rounded shoulders.
void person(QPainter &p, const QPointF &headCentre, qreal headRadius, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(headCentre, headRadius, headRadius);
    // Proportions follow headRadius. For radius 10 at (30, 30), the head spans y 20 to 40, and the
    // body spans y 42.5 to 68.5 and x 13 to 47, leaving a 2.5 px gap under the head.
    const qreal bodyWidth = headRadius * 3.4;
    const qreal bodyTop = headCentre.y() + headRadius * 1.25;
    const qreal bodyHeight = headRadius * 2.6;
    QPainterPath body;
    body.moveTo(headCentre.x() - bodyWidth / 2, bodyTop + bodyHeight);
    body.lineTo(headCentre.x() - bodyWidth / 2, bodyTop + bodyHeight * 0.55);
    // The sides rise straight to 55 % of the body's height, then one cubic curve arches across the
    // top. Its control points sit a little above bodyTop, which rounds the shoulders.
    body.cubicTo(headCentre.x() - bodyWidth / 2, bodyTop - bodyHeight * 0.05,
                 headCentre.x() + bodyWidth / 2, bodyTop - bodyHeight * 0.05,
                 headCentre.x() + bodyWidth / 2, bodyTop + bodyHeight * 0.55);
    body.lineTo(headCentre.x() + bodyWidth / 2, bodyTop + bodyHeight);
    // Closing the path joins the two bottom corners, giving a flat base.
    body.closeSubpath();
    p.drawPath(body);
    p.restore();
}

} // namespace

// Faint rings for the header's upper right, fading out above the label
// row; drawn once, as the background is painted again with every repaint.
static const QImage &headerRings()
{
    // Built on first use and kept for the program's life. Only the draw call runs on each repaint.
    static const QImage rings = [] {
        QImage image = canvas(390, 60);
        QPainter r(&image);
        beginSmooth(r);
        r.setBrush(Qt::NoBrush);
        for (int i = 0; i < 5; ++i) {
            r.setPen(QPen(QColor(255, 255, 255, 22 + 4 * i), 1.5));
            // The rings are centred at (340, −40), above the image, so only their lower arcs show.
            // The radii run from 80 to 216 in steps of 34, and each ring outward is a little more
            // opaque (alpha 22 to 38).
            r.drawEllipse(QPointF(340, -40), 80 + 34 * i, 80 + 34 * i);
        }
        QLinearGradient fade(0, 0, 0, 52);
        fade.setColorAt(0.0, Qt::black);
        fade.setColorAt(1.0, Qt::transparent);
        // DestinationIn keeps each pixel's alpha in proportion to the gradient's. The rings
        // therefore stay as drawn at the top, fade out by y 52, and rows 52 to 59 are cleared
        // entirely.
        r.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        r.fillRect(image.rect(), fade);
        r.end();
        return image;
    }();
    return rings;
}

void paintWindowBackground(QPainter &p, Lang lang)
{
    // Coordinates are for a 950 × 570 window. save and restore hand the painter back with its
    // state unchanged.
    p.save();
    beginSmooth(p);

    // Body: a calm pale blue behind the pages.
    QLinearGradient body(0, 96, 0, 570);
    body.setColorAt(0.0, QColor(0xEC, 0xF1, 0xF8));
    body.setColorAt(1.0, QColor(0xD6, 0xE1, 0xEE));
    // The body is filled first from y 96. The menu row drawn later covers its top 26 px.
    p.fillRect(QRect(0, 96, 950, 474), body);

    // Header band; white labels sit on it, so it stays dark and even.
    QLinearGradient header(0, 0, 950, 0);
    header.setColorAt(0.0, kDeepBlue);
    header.setColorAt(0.55, QColor(0x13, 0x3E, 0x78));
    header.setColorAt(1.0, QColor(0x1C, 0x55, 0x96));
    p.fillRect(QRect(0, 0, 950, 94), header);
    QLinearGradient sheen(0, 0, 0, 94);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 22));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 30));
    p.fillRect(QRect(0, 0, 950, 94), sheen);

    // Faint rings in the upper right, fading out above the label row.
    p.drawImage(560, 0, headerRings());

    // Product name and subtitle.
    p.fillRect(QRectF(50, 13, 5, 30), kGold);
    QFont name = sans(30, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(name);
    p.setPen(Qt::white);
    const QString product = QStringLiteral("TAVRIN");
    p.drawText(QPointF(64, 40), product);
    // The name is measured with the same spaced font, so the divider and subtitle follow the name
    // at any width: the divider 7 px after a 14 px gap, the subtitle 2 px after it.
    const qreal nameWidth = QFontMetricsF(name).horizontalAdvance(product);
    const qreal subtitleX = 64 + nameWidth + 14;
    p.setPen(QColor(255, 255, 255, 70));
    p.drawLine(QPointF(subtitleX - 7, 18), QPointF(subtitleX - 7, 40));
    p.setFont(sans(17));
    p.setPen(QColor(0xC4, 0xD9, 0xF2));
    p.drawText(QPointF(subtitleX + 2, 37),
               word(lang, "Work Values Clarification", "Penjelasan Nilai Kerja"));

    // Gold rule under the header, then the menu row.
    p.fillRect(QRect(0, 94, 950, 2), kGold);
    QLinearGradient menu(0, 96, 0, 122);
    menu.setColorAt(0.0, QColor(0xF7, 0xF9, 0xFC));
    menu.setColorAt(1.0, QColor(0xE2, 0xEA, 0xF4));
    // The menu row covers y 96 to 122 and ends in a 1 px rule at 122. The page area starts 6 px
    // below it.
    p.fillRect(QRect(0, 96, 950, 26), menu);
    p.fillRect(QRect(0, 122, 950, 1), QColor(0xB8, 0xC8, 0xDD));

    // The page area: a soft shadow so the pages look laid on the desk.
    const QRectF page(32, 128, 889, 401);
    // The page spans y 128 to 529. Its shadow is drawn before the white fill, so only the part
    // outside the page shows.
    shadow(p, page, 3, 6, 9);
    p.fillRect(page, Qt::white);
    p.setPen(QPen(QColor(0xB8, 0xC8, 0xDD), 1));
    p.setBrush(Qt::NoBrush);
    // Outset by half a pixel, the 1 px line is centred just outside the white area, so the border
    // does not eat into the page.
    p.drawRect(page.adjusted(-0.5, -0.5, 0.5, 0.5));

    // Footer strip.
    p.fillRect(QRect(0, 560, 950, 10), QColor(0x13, 0x3E, 0x78));
    // The gold line at y 559 sits directly on top of the 10 px footer strip (560 to 570).
    p.fillRect(QRect(0, 559, 950, 1), kGold);
    p.restore();
}

static QPixmap draw_windowBackground(Lang lang)
{
    // The lambda copies lang, so it does not depend on the caller's variable.
    return paintedPicture(QSize(950, 570), [lang](QPainter &p) { paintWindowBackground(p, lang); });
}

QImage startImage(Lang lang)
{
    // Returns the image rather than a pixmap. startPicture turns it into one through finish. The
    // badge circle spans y 7 to 87, its shadow a little lower, and the pill y 93 to 118.
    QImage image = canvas(120, 121);
    QPainter p(&image);
    beginSmooth(p);

    const QPointF centre(60, 47);
    const qreal radius = 40;
    p.setPen(Qt::NoPen);
    // Five shadow discs of radius 41 to 45 sit 2 px below the badge. Where they overlap, the alpha
    // of 12 adds up, so the shadow is darkest at the rim.
    for (int i = 5; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 12));
        p.drawEllipse(centre + QPointF(0, 2), radius + i, radius + i);
    }
    // The gradient's centre is moved up and left of the badge's centre, so the face looks lit from
    // the top left.
    QRadialGradient face(centre + QPointF(-12, -14), radius * 1.6);
    face.setColorAt(0.0, QColor(0x4C, 0xC2, 0x7E));
    face.setColorAt(1.0, QColor(0x1B, 0x7A, 0x44));
    p.setBrush(face);
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(centre, radius, radius);

    // Play arrow, nudged right so it looks centred.
    QPainterPath play;
    // The triangle runs from x 48 to 82 around centre 60. Its centroid is at x 59.3, close to the
    // circle's centre. The 4 px round-joined pen rounds its corners.
    play.moveTo(centre.x() - 12, centre.y() - 20);
    play.lineTo(centre.x() + 22, centre.y());
    play.lineTo(centre.x() - 12, centre.y() + 20);
    play.closeSubpath();
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(play);

    // The word on a pill below the badge.
    const QRectF pill(14, 93, 92, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    // A corner radius of half the pill's 25 px height makes its ends fully round.
    p.drawRoundedRect(pill, 12.5, 12.5);
    QFont f = sans(16, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pill, Qt::AlignCenter, word(lang, "START", "MULA"));
    p.end();
    return image;
}

static QPixmap draw_desktopHeader(Lang lang)
{
    // 239 × 40 px, with one column per answer. centres are the x positions under which the
    // columns' labels are set.
    QImage image = canvas(239, 40);
    QPainter p(&image);
    beginSmooth(p);

    QLinearGradient band(0, 0, 0, 40);
    band.setColorAt(0.0, QColor(0xE9, 0xF1, 0xFA));
    band.setColorAt(1.0, QColor(0xCF, 0xDF, 0xF1));
    p.setBrush(band);
    p.setPen(QPen(QColor(0x9D, 0xB9, 0xDB), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 238, 39), 5, 5);

    // One colour per answer, strongest agreement first, as a thin rule at
    // the bottom of each column.
    const qreal centres[4] = {30, 94, 150, 214}; // over the answer buttons below
    const QColor scale[4] = {QColor(0x2E, 0x9E, 0x5B), QColor(0x8C, 0xC0, 0x4A),
                             QColor(0xF0, 0xA8, 0x3A), QColor(0xD9, 0x53, 0x4F)};
    const char *english[4] = {"Very\nHigh", "High", "Low", "Very\nLow"};
    const char *malay[4] = {"Sangat\nTinggi", "Tinggi", "Rendah", "Sangat\nRendah"};

    // Column boundaries halfway between the centres.
    const qreal edges[5] = {2, 62, 122, 182, 237};
    for (int c = 0; c < 4; ++c) {
        // Each coloured rule leaves 3 px on either side of its column. Separators are drawn only
        // between columns, at edges 1 to 3.
        p.fillRect(QRectF(edges[c] + 3, 35, edges[c + 1] - edges[c] - 6, 2.5), scale[c]);
        if (c > 0)
            p.fillRect(QRectF(edges[c], 6, 1, 26), QColor(0xB4, 0xCA, 0xE4));
    }

    const QFont font = sans(11, true);
    p.setFont(font);
    p.setPen(kNavy);
    const QFontMetricsF fm(font);
    for (int c = 0; c < 4; ++c) {
        const QString text = word(lang, english[c], malay[c]);
        const QStringList lines = text.split(QLatin1Char('\n'));
        qreal width = 0;
        for (const QString &line : lines)
            width = std::max(width, fm.horizontalAdvance(line));
        // Keep the text inside the picture; the first column is close to the edge.
        const qreal centre = std::clamp(centres[c], width / 2 + 3, 239 - width / 2 - 3);
        const qreal lineHeight = fm.height() - 1;
        const qreal block = lineHeight * lines.size();
        // Centres the block in the 35 px above the rule. Two lines with a lineHeight of 13 make a
        // block of 26, so the first line starts at y 4.5.
        qreal y = (35 - block) / 2;
        for (const QString &line : lines) {
            // The box is 2 px wider than the text on each side, so rounding in drawText does not
            // clip the widest line.
            p.drawText(QRectF(centre - width / 2 - 2, y, width + 4, lineHeight),
                       Qt::AlignHCenter | Qt::AlignVCenter, line);
            y += lineHeight;
        }
    }
    p.end();
    return finish(std::move(image));
}

void paintIntroPicture(QPainter &p, Lang lang)
{
    const QSize size(806, 360);
    p.save();
    // The white fill is needed when this is painted straight onto a widget, where no canvas fill
    // comes first.
    p.fillRect(QRect(QPoint(), size), Qt::white);
    beginSmooth(p);

    const qreal below =
        pagePanel(p, size, kBlue, word(lang, "Work Values Questionnaire", "Soal Selidik Nilai Kerja"));

    const QStringList hints =
        lang == Lang::English
            ? QStringList{QStringLiteral("Enter your personal details."),
                          QStringLiteral("Answer 72 statements on six desktops, choosing Very High, "
                                         "High, Low or Very Low for each."),
                          QStringLiteral("Answer honestly: there are no right or wrong answers."),
                          QStringLiteral("View your results, then save or print your reports.")}
            : QStringList{QStringLiteral("Masukkan butiran diri anda."),
                          QStringLiteral("Jawab 72 pernyataan pada enam desktop dengan memilih Sangat "
                                         "Tinggi, Tinggi, Rendah atau Sangat Rendah."),
                          QStringLiteral("Jawab dengan jujur: tiada jawapan yang betul atau salah."),
                          QStringLiteral("Lihat keputusan anda, kemudian simpan atau cetak laporan.")};
    // With pagePanel returning 74, the first hint starts at y 104.
    hintLines(p, below + 30, hints, kBlue);

    // A clipboard with ticked lines, top right, clear of the start picture.
    const QRectF board(620, 22, 128, 138);
    shadow(p, board, 8, 5, 10);
    p.setPen(QPen(QColor(0x9A, 0x6B, 0x3C), 1));
    p.setBrush(QColor(0xC8, 0x93, 0x5A));
    p.drawRoundedRect(board, 8, 8);
    p.setPen(QPen(QColor(0xD5, 0xDD, 0xE8), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(board.adjusted(10, 14, -10, -10), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x93, 0xA0));
    p.drawRoundedRect(QRectF(board.center().x() - 24, board.top() - 6, 48, 16), 5, 5);
    const QColor ticks[4] = {kGreen, kGreen, kGreen, QColor(0xC9, 0xD3, 0xDF)};
    for (int i = 0; i < 4; ++i) {
        // The rows sit at y 56, 80, 104 and 128. The first three get a tick; the fourth is left
        // empty.
        const qreal y = board.top() + 34 + i * 24;
        const QRectF box(board.left() + 20, y - 7, 14, 14);
        p.setPen(QPen(QColor(0xA8, 0xB6, 0xC8), 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 2.5, 2.5);
        if (i < 3) {
            p.setPen(QPen(ticks[i], 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath tick;
            tick.moveTo(box.left() + 3, box.center().y());
            tick.lineTo(box.left() + 6, box.bottom() - 3);
            // The tick's end runs 2 px past the box's top-right corner, so the stroke overshoots
            // the box.
            tick.lineTo(box.right() + 2, box.top() - 2);
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC9, 0xD3, 0xDF));
        // The grey bars after the boxes alternate between 62 and 48 px.
        p.drawRoundedRect(QRectF(box.right() + 8, y - 3, i % 2 ? 48 : 62, 6), 3, 3);
    }
    // A pencil leaning on the board.
    p.save();
    // The pencil is drawn upright around the origin, then turned 35° about (760, 128). The body
    // spans y −52 to −6, the eraser −58 to −52, and the tip ends at y 6.
    p.translate(760, 128);
    p.rotate(35);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(QRectF(-5, -52, 10, 46));
    p.setBrush(QColor(0xE5, 0x8F, 0x9A));
    p.drawRect(QRectF(-5, -58, 10, 6));
    p.setBrush(QColor(0xF1, 0xD7, 0xB0));
    QPainterPath tip;
    tip.moveTo(-5, -6);
    tip.lineTo(5, -6);
    tip.lineTo(0, 6);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
    // Two restores match the two saves: the inner one undoes the pencil's transform, the outer one
    // the whole picture's.
    p.restore();
}

static QPixmap draw_introPicture(Lang lang)
{
    return paintedPicture(QSize(806, 360), [lang](QPainter &p) { paintIntroPicture(p, lang); });
}

static QPixmap draw_personalityPicture(Lang lang)
{
    // Unlike the intro picture, this is drawn straight onto its own white canvas and is never
    // painted onto a widget.
    QImage image = canvas(806, 360, Qt::white);
    QPainter p(&image);
    beginSmooth(p);

    const qreal below = pagePanel(p, image.size(), kTeal,
                                  word(lang, "Personality Clarification", "Klarifikasi Personaliti"));

    const QStringList lines =
        lang == Lang::English
            ? QStringList{QStringLiteral("Your answers also describe you in four personality domains."),
                          QStringLiteral("Your profile shows how your scores in these four domains "
                                         "balance against each other."),
                          QStringLiteral("Click the picture at the bottom right to open your "
                                         "personality profile.")}
            : QStringList{QStringLiteral("Jawapan anda juga menggambarkan diri anda dalam empat domain "
                                         "personaliti."),
                          QStringLiteral("Profil anda menunjukkan keseimbangan skor anda dalam "
                                         "keempat-empat domain tersebut."),
                          QStringLiteral("Klik gambar di bahagian kanan bawah untuk membuka profil "
                                         "personaliti anda.")};
    // The three hints start at y 104, the same as on the intro picture.
    hintLines(p, below + 30, lines, kTeal);

    // Four domains as a kite on two axes, clear of the button corner.
    const QPointF c(640, 140);
    const qreal reach = 92;
    p.setPen(QPen(QColor(0xC9, 0xD6, 0xE6), 1));
    p.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 3; ++ring) {
        // The rings are diamonds at a third, two thirds and all of reach (about 30.7, 61.3 and 92
        // px).
        const qreal r = reach * ring / 3;
        QPolygonF diamond{{c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}};
        p.drawPolygon(diamond);
    }
    p.setPen(QPen(QColor(0x9D, 0xB1, 0xC9), 1.2));
    p.drawLine(QPointF(c.x() - reach - 8, c.y()), QPointF(c.x() + reach + 8, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - reach - 8), QPointF(c.x(), c.y() + reach + 8));

    const qreal share[4] = {0.85, 0.6, 0.72, 0.45};
    // The directions run top, right, bottom, left. share scales reach along each one, so the top
    // point lands at 140 − 0.85 × 92 ≈ 61.8.
    const QPointF dirs[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const QColor dots[4] = {kBlue, kTeal, kOrange, kGreen};
    QPolygonF kite;
    for (int i = 0; i < 4; ++i)
        kite << c + dirs[i] * reach * share[i];
    QColor fill = kTeal;
    fill.setAlpha(70);
    p.setBrush(fill);
    p.setPen(QPen(kTeal, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(kite);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(dots[i]);
        // kite keeps the points in the same order as dirs and dots, so each dot's colour belongs
        // to its own axis.
        p.drawEllipse(kite[i], 8, 8);
    }
    p.end();
    return finish(std::move(image));
}

static QPixmap draw_personalityButton()
{
    // The tile spans x 3 to 81 and y 2 to 81, leaving room for its 3-layer shadow inside the 84 ×
    // 85 image.
    QImage image = canvas(84, 85);
    QPainter p(&image);
    beginSmooth(p);

    const QRectF tile(3, 2, 78, 79);
    shadow(p, tile, 12, 3, 18);
    QLinearGradient face(0, tile.top(), 0, tile.bottom());
    face.setColorAt(0.0, QColor(0x2B, 0xA5, 0xA5));
    face.setColorAt(1.0, QColor(0x14, 0x6E, 0x78));
    p.setBrush(face);
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(tile, 12, 12);

    p.save();
    // The clip, 2 px inside the tile, keeps the person within the white border.
    p.setClipRect(tile.adjusted(2, 2, -2, -2));
    person(p, QPointF(30, 30), 10, Qt::white);
    p.restore();

    // A small rising bar chart beside the person.
    const qreal base = 70;
    const qreal heights[3] = {14, 24, 34};
    const QColor bars[3] = {kGold, QColor(0xF3, 0xC9, 0x5B), Qt::white};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(bars[i]);
        // Bars start at x 52, 60.5 and 69, each 6.5 px wide. They share the base at y 70 and rise
        // 14, 24 and 34 px.
        p.drawRoundedRect(QRectF(52 + i * 8.5, base - heights[i], 6.5, heights[i]), 1.5, 1.5);
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.drawLine(QPointF(50, base + 1), QPointF(77, base + 1));
    p.end();
    return finish(std::move(image));
}

static QPixmap draw_gaugeArrow()
{
    QImage image = canvas(32, 56);
    QPainter p(&image);
    beginSmooth(p);

    QPainterPath arrow;
    // The shaft spans x 11 to 21 from y 3 to 26. The head widens from x 3 to 29 and ends in a
    // point at (16, 53).
    arrow.moveTo(11, 3);
    arrow.lineTo(21, 3);
    arrow.lineTo(21, 26);
    arrow.lineTo(29, 26);
    arrow.lineTo(16, 53);
    arrow.lineTo(3, 26);
    arrow.lineTo(11, 26);
    arrow.closeSubpath();

    QLinearGradient fill(3, 0, 29, 0);
    fill.setColorAt(0.0, QColor(0x4A, 0x8B, 0xE0));
    fill.setColorAt(0.5, QColor(0x1E, 0x5A, 0xC8));
    fill.setColorAt(1.0, QColor(0x12, 0x3F, 0x96));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x0B, 0x2A, 0x66), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arrow);
    p.end();
    return finish(std::move(image));
}

static QPixmap draw_kiteGrid()
{
    QImage image = canvas(350, 280, Qt::white);
    QPainter p(&image);
    // Crisp one-pixel lines.
    p.setRenderHint(QPainter::Antialiasing, false);

    const QPointF centre(174, 139);
    const qreal step = 17.5;
    const QColor line(0xF4, 0xE2, 0x8A);
    const QColor axis(0xDC, 0xB8, 0x2A);

    p.setPen(QPen(line, 1));
    // Lines lie every 17.5 px from the centre, rounded to whole pixels. For k = 2, x = 174 + 35 =
    // 209. For k = −10, x = −1, which is off the image and skipped. For k = 8, y = 279 is drawn,
    // while k = −8 gives y = −1, which is skipped.
    for (int k = -12; k <= 12; ++k) {
        // k = 0 is skipped because the centre lines are drawn afterwards in the darker axis
        // colour.
        if (k == 0)
            continue;
        const int x = qRound(centre.x() + k * step);
        const int y = qRound(centre.y() + k * step);
        if (x >= 0 && x < 350)
            p.drawLine(x, 0, x, 279);
        if (y >= 0 && y < 280)
            p.drawLine(0, y, 349, y);
    }
    p.setPen(QPen(axis, 1));
    p.drawLine(int(centre.x()), 0, int(centre.x()), 279);
    p.drawLine(0, int(centre.y()), 349, int(centre.y()));
    p.setPen(QPen(line, 1));
    // The rectangle covers the outermost pixel rows and columns of the 350 × 280 image.
    p.drawRect(0, 0, 349, 279);
    p.end();
    return finish(std::move(image));
}

static QPixmap draw_rankingChevron()
{
    QImage image = canvas(48, 70);
    QPainter p(&image);
    beginSmooth(p);

    QPainterPath chevron;
    chevron.moveTo(34, 9);
    chevron.lineTo(12, 35);
    chevron.lineTo(34, 61);

    // Outline first, then the face, so it reads on light and dark pages.
    p.setBrush(Qt::NoBrush);
    // The 15 px dark stroke under the 11 px face leaves a 2 px outline on each side. The chevron's
    // point is at x 12, so it points left.
    p.setPen(QPen(QColor(0x0B, 0x2A, 0x66), 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);
    QLinearGradient face(0, 9, 0, 61);
    face.setColorAt(0.0, QColor(0x4A, 0x8B, 0xE0));
    face.setColorAt(1.0, QColor(0x1E, 0x5A, 0xC8));
    p.setPen(QPen(QBrush(face), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);
    p.end();
    return finish(std::move(image));
}

static QPixmap draw_peopleLogo()
{
    QImage image = canvas(144, 174);
    QPainter p(&image);
    beginSmooth(p);

    // Back figures first, the middle one in front and a little larger.
    person(p, QPointF(36, 57), 15, kTeal);
    person(p, QPointF(108, 57), 15, kOrange);
    // A thin gap cut out of the back figures keeps the middle one apart
    // from them on any background.
    QImage front = canvas(144, 174);
    {
        // The inner scope ends the painter on front before front is drawn into image.
        QPainter f(&front);
        beginSmooth(f);
        person(f, QPointF(72, 42), 19, kBlue);
    }
    p.save();
    // DestinationOut clears the image wherever front is opaque. Drawing front at six offsets of
    // 2.5 px (1.8 on the diagonals) clears a band that much wider around the front figure. Drawing
    // front itself then leaves a transparent gap between it and the back figures.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    for (const QPointF &d : {QPointF(-2.5, 0), QPointF(2.5, 0), QPointF(0, -2.5), QPointF(0, 2.5),
                             QPointF(-1.8, -1.8), QPointF(1.8, -1.8)})
        p.drawImage(d, front);
    p.restore();
    p.drawImage(QPointF(0, 0), front);

    // The product name is a label of the window, laid over the foot of the
    // picture; only a rule above it belongs to the picture.
    p.fillRect(QRectF(22, 150, 100, 2), kGold);
    p.end();
    return finish(std::move(image));
}

static QPixmap draw_messageBackground()
{
    QImage image = canvas(450, 350, Qt::white);
    QPainter p(&image);
    QLinearGradient band(0, 0, 450, 0);
    band.setColorAt(0.0, Qt::white);
    band.setColorAt(0.15, QColor(0xF6, 0xD3, 0xD3));
    band.setColorAt(0.55, kRed);
    band.setColorAt(1.0, QColor(0x9E, 0x17, 0x17));
    // The band runs from white at the left to dark red at the right, across the top 40 px.
    p.fillRect(QRect(0, 0, 450, 40), band);
    // A soft edge under the band.
    QLinearGradient edge(0, 40, 0, 46);
    edge.setColorAt(0.0, QColor(0, 0, 0, 28));
    edge.setColorAt(1.0, QColor(0, 0, 0, 0));
    // A 6 px shadow below the band, fading from alpha 28 to nothing.
    p.fillRect(QRect(0, 40, 450, 6), edge);
    p.end();
    return finish(std::move(image));
}

static QPixmap draw_messageSide()
{
    QImage image = canvas(130, 114);
    QPainter p(&image);
    beginSmooth(p);

    // Monitor.
    const QRectF frame(9, 6, 112, 78);
    shadow(p, frame, 6, 3, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x45, 0x55));
    p.drawRoundedRect(frame, 6, 6);
    QLinearGradient screen(0, frame.top(), 0, frame.bottom());
    screen.setColorAt(0.0, QColor(0xE6, 0xF0, 0xFB));
    screen.setColorAt(1.0, QColor(0xB9, 0xD0, 0xEC));
    p.setBrush(screen);
    p.drawRoundedRect(frame.adjusted(6, 6, -6, -6), 2, 2);
    p.setBrush(QColor(0x5A, 0x66, 0x76));
    QPolygonF stand{{57, 84}, {73, 84}, {77, 100}, {53, 100}};
    p.drawPolygon(stand);
    p.drawRoundedRect(QRectF(38, 99, 54, 7), 3, 3);

    // Warning sign on the screen.
    const QPointF top(65, 19);
    QPainterPath sign;
    sign.moveTo(top);
    sign.lineTo(90, 70);
    sign.lineTo(40, 70);
    sign.closeSubpath();
    p.setPen(QPen(QColor(0xB7, 0x7A, 0x00), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xC8, 0x2E));
    p.drawPath(sign);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2B, 0x2B, 0x2B));
    p.drawRoundedRect(QRectF(62.5, 36, 5, 20), 2.5, 2.5);
    p.drawEllipse(QPointF(65, 62), 3, 3);
    p.end();
    return finish(std::move(image));
}

static QPixmap draw_arrowIcon(bool forward)
{
    QImage image = canvas(33, 32);
    QPainter p(&image);
    beginSmooth(p);

    // 16.5 is the middle of the 33 px width, so the mirror below maps the centre to itself.
    const QPointF centre(16.5, 16);
    QRadialGradient face(centre + QPointF(-4, -5), 20);
    face.setColorAt(0.0, QColor(0x5A, 0x9A, 0xE8));
    face.setColorAt(1.0, QColor(0x17, 0x4A, 0x9A));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x0B, 0x2A, 0x66), 1));
    p.drawEllipse(centre, 14.5, 14.5);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 13, 13);

    // Drawn pointing right; the back face is the mirror image.
    if (!forward) {
        // After translate(33, 0) and scale(−1, 1), a point at x becomes 33 − x. The tip at 24.5
        // moves to 8.5 and the tail at 8.5 moves to 24.5. Only the arrow is mirrored; the face and
        // its up-left highlight were drawn before.
        p.translate(33, 0);
        p.scale(-1, 1);
    }
    QPainterPath arrow;
    arrow.moveTo(8.5, 13.5);
    arrow.lineTo(16, 13.5);
    arrow.lineTo(16, 8.5);
    arrow.lineTo(24.5, 16);
    arrow.lineTo(16, 23.5);
    arrow.lineTo(16, 18.5);
    arrow.lineTo(8.5, 18.5);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    p.end();
    return finish(std::move(image));
}

QPixmap windowBackground(Lang lang)
{
    // The key is the picture's name plus int(lang), so each language is drawn once and kept apart.
    // The lambda captures by reference, which is enough because remembered calls it before
    // returning.
    return remembered(QStringLiteral("windowBackground") + QString::number(int(lang)), [&] { return draw_windowBackground(lang); });
}

QPixmap startPicture(Lang lang)
{
    // startImage draws the image; finish takes it over without copying.
    return remembered(QStringLiteral("startPicture") + QString::number(int(lang)), [&] { return finish(startImage(lang)); });
}

QPixmap desktopHeader(Lang lang)
{
    return remembered(QStringLiteral("desktopHeader") + QString::number(int(lang)), [&] { return draw_desktopHeader(lang); });
}

QPixmap introPicture(Lang lang)
{
    return remembered(QStringLiteral("introPicture") + QString::number(int(lang)), [&] { return draw_introPicture(lang); });
}

QPixmap personalityPicture(Lang lang)
{
    return remembered(QStringLiteral("personalityPicture") + QString::number(int(lang)), [&] { return draw_personalityPicture(lang); });
}

QPixmap personalityButton()
{
    // This picture and the ones after it do not depend on the language, so one key serves every
    // window.
    return remembered(QStringLiteral("personalityButton"), [&] { return draw_personalityButton(); });
}

QPixmap gaugeArrow()
{
    return remembered(QStringLiteral("gaugeArrow"), [&] { return draw_gaugeArrow(); });
}

QPixmap kiteGrid()
{
    return remembered(QStringLiteral("kiteGrid"), [&] { return draw_kiteGrid(); });
}

QPixmap rankingChevron()
{
    return remembered(QStringLiteral("rankingChevron"), [&] { return draw_rankingChevron(); });
}

QPixmap peopleLogo()
{
    return remembered(QStringLiteral("peopleLogo"), [&] { return draw_peopleLogo(); });
}

QPixmap messageBackground()
{
    return remembered(QStringLiteral("messageBackground"), [&] { return draw_messageBackground(); });
}

QPixmap messageSide()
{
    return remembered(QStringLiteral("messageSide"), [&] { return draw_messageSide(); });
}

QPixmap arrowIcon(bool forward)
{
    // int(forward) gives 1 or 0, so the forward and back arrows are kept under separate keys.
    return remembered(QStringLiteral("arrowIcon") + QString::number(int(forward)), [&] { return draw_arrowIcon(forward); });
}

} // namespace tav::ui::pictures
