/*
 * Draws the program's button skins and its hand cursor in code rather than loading them from
 * files. A table gives each skin kind a name and a fixed size in pixels. skin() and handCursor()
 * build a Picture from a key, that size and a function that draws the image. draw() sends each
 * kind to its own painter. Several painters start from ground(), which fills the image either with
 * a plain colour or with the slice of the main window's background that lies behind the button.
 */
#include "controls/skins.h"

#include "ui/designunits.h"
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tav::controls::skins {

namespace {

// One row per kind: name becomes part of the Picture key in skin(), and size is the image size in
// pixels.
struct KindInfo {
    Kind kind;
    const char *name;
    QSize size;
};

constexpr KindInfo kKinds[] = {
    {Kind::NextArrow, "next", {33, 32}},      {Kind::BackArrow, "back", {33, 32}},
    {Kind::ReportBack, "reportBack", {97, 94}}, {Kind::PanelClose, "panelClose", {24, 24}},
    {Kind::Exit, "exit", {28, 25}},           {Kind::Minimise, "minimise", {30, 25}},
    {Kind::EditName, "editName", {31, 29}},   {Kind::ExitDialogClose, "exitDialogClose", {19, 16}},
    {Kind::ResetDialogClose, "resetDialogClose", {21, 18}},
};

// Linear search of kKinds; a kind missing from the table falls back to the first entry, so it gets
// NextArrow's 33x32 size.
const KindInfo &info(Kind kind)
{
    for (const KindInfo &k : kKinds)
        if (k.kind == kind)
            return k;
    return kKinds[0];
}

QImage canvas(QSize size, const QColor &fill = Qt::transparent)
{
    // Premultiplied ARGB with a transparent default fill, so pixels a painter leaves alone stay
    // see-through.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A block arrow pointing right inside the box, mirrored for left.
QPainterPath arrowPath(const QRectF &box, bool right)
{
    // For the page arrow's box (3.5, 4.5, 26x23): shaft = 23 * 0.36 = 8.28 pixels thick, the head
    // starts at 3.5 + 26 * 0.45 = 15.2, and midY = 16. The head spans the box's full height and
    // its tip touches the right edge.
    const qreal shaft = box.height() * 0.36;
    const qreal headStart = box.left() + box.width() * 0.45;
    const qreal midY = box.center().y();
    QPainterPath path;
    path.moveTo(box.left(), midY - shaft / 2);
    path.lineTo(headStart, midY - shaft / 2);
    path.lineTo(headStart, box.top());
    path.lineTo(box.right(), midY);
    path.lineTo(headStart, box.bottom());
    path.lineTo(headStart, midY + shaft / 2);
    path.lineTo(box.left(), midY + shaft / 2);
    path.closeSubpath();
    if (!right) {
        QTransform mirror;
        // Maps x to left + right - x, which flips the path inside the same box: with left 3.5 and
        // right 29.5, x = 29.5 goes to 3.5.
        mirror.translate(box.left() + box.right(), 0);
        mirror.scale(-1, 1);
        path = mirror.map(path);
    }
    return path;
}

QImage drawPageArrow(bool right)
{
    QImage image = canvas(info(Kind::NextArrow).size);
    QPainter p(&image);
    smooth(p);
    const QPainterPath arrow = arrowPath(QRectF(3.5, 4.5, 26, 23), right);
    // The shadow is filled one pixel down and right before the face. The face then covers it
    // except along the lower-right edge. The translation is undone before the face is drawn.
    p.translate(1, 1); // soft drop under the arrow
    p.fillPath(arrow, QColor(0, 0, 0, 60));
    p.translate(-1, -1);
    // The gradient runs in image coordinates from y 4 to 28, just covering the arrow box's 4.5 to
    // 27.5.
    QLinearGradient face(0, 4, 0, 28);
    face.setColorAt(0, QColor(0x70, 0x70, 0x70));
    face.setColorAt(1, QColor(0x38, 0x38, 0x38));
    p.setPen(QPen(QColor(0x24, 0x24, 0x24), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(face);
    p.drawPath(arrow);
    return image;
}

QImage drawReportBack()
{
    const QSize size = info(Kind::ReportBack).size;
    // The light green of the report page it stands on, so it shows no box.
    QImage image = canvas(size, QColor(0x80, 0xFF, 0x80));
    QPainter p(&image);
    smooth(p);
    // The centre of 97x94 is (48.5, 47). The radial gradient's focus sits 10 left and 12 up, which
    // lights the disc's upper-left. A 35-pixel semi-transparent white ring is drawn inside the
    // 40-pixel disc.
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    QRadialGradient ring(centre - QPointF(10, 12), 50);
    ring.setColorAt(0, QColor(0x6C, 0xC8, 0x6A));
    ring.setColorAt(1, QColor(0x1E, 0x7A, 0x32));
    p.setPen(QPen(QColor(0x15, 0x5A, 0x24), 2));
    p.setBrush(ring);
    p.drawEllipse(centre, 40, 40);
    p.setPen(QPen(QColor(255, 255, 255, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 35, 35);
    p.setPen(QPen(QColor(0xE6, 0xF5, 0xE6), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    // The 46x40 box runs from centre.x - 24 to centre.x + 22. Passing false mirrors the arrow so
    // it points left.
    p.drawPath(arrowPath(QRectF(centre.x() - 24, centre.y() - 20, 46, 40), false));
    return image;
}

// The pictures of the JPEG buttons are opaque: what shows round their
// figure is the ground they were drawn on, part of the picture, so the
// whole button takes the pointer. The header buttons were drawn on the
// main window's header where they stand (no words lie under them, so one
// language serves both), the panel's close button on the panel's colour.
struct Ground {
    Kind kind;
    QPoint onHeader; // where it stands on the main window, in twips; (-1, -1) for a plain colour
    quint32 colour;  // BGR
};

// The sentinel that ground() compares onHeader against to choose the plain-colour fill.
constexpr QPoint kNotOnHeader(-1, -1);

// Kinds not listed here get a transparent canvas from ground().
const Ground kGrounds[] = {
    {Kind::EditName, ui::pictures::kEditNameAt, 0},
    {Kind::Minimise, ui::pictures::kMinimiseAt, 0},
    {Kind::Exit, ui::pictures::kExitAt, 0},
    {Kind::PanelClose, kNotOnHeader, ui::pictures::kRankingPanelColour},
};

QImage ground(Kind kind)
{
    for (const Ground &g : kGrounds) {
        if (g.kind != kind)
            continue;
        if (g.onHeader == kNotOnHeader)
            return canvas(info(kind).size, ui::colorOf(g.colour));
        QImage image = canvas(info(kind).size);
        QPainter p(&image);
        // ui::tw turns the twip position into pixels. Shifting by minus that position puts the
        // button's spot on the window at the image origin, so painting the window background
        // copies exactly the part under the button.
        p.translate(-ui::tw(g.onHeader.x()), -ui::tw(g.onHeader.y()));
        ui::pictures::paintWindowBackground(p, Lang::English);
        return image;
    }
    return canvas(info(kind).size);
}

// A small rounded face shading from top to bottom, with a one-pixel edge,
// on the button's ground.
QImage roundedFace(Kind kind, const QColor &top, const QColor &bottom, const QColor &edge)
{
    QImage image = ground(kind);
    QPainter p(&image);
    smooth(p);
    QLinearGradient face(0, 0, 0, image.height());
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(face);
    // The half-pixel inset puts the one-pixel pen on whole pixels inside the image. The corners
    // have a 3-pixel radius.
    p.drawRoundedRect(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1), 3, 3);
    return image;
}

QImage drawPanelClose(bool over)
{
    // The over look is red; any other look is blue.
    const QColor light = over ? QColor(0xF0, 0x5A, 0x5A) : QColor(0x5A, 0x8C, 0xE6);
    const QColor dark = over ? QColor(0xB0, 0x14, 0x14) : QColor(0x14, 0x3C, 0x9A);
    QImage image = roundedFace(Kind::PanelClose, light, dark, dark.darker(130));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A 10x10 white square with a 6x6 dark square inside leaves a 2-pixel white frame. At 7 + 10 +
    // 7 it sits centred in the 24x24 image.
    p.drawRect(QRectF(7, 7, 10, 10));
    p.setBrush(dark);
    p.drawRect(QRectF(9, 9, 6, 6));
    return image;
}

// A dark green title-bar button face; the glyph is drawn on top of it.
QImage greenFace(Kind kind, bool over)
{
    const QColor top = over ? QColor(0x4C, 0xA8, 0x6C) : QColor(0x2A, 0x7A, 0x46);
    const QColor bottom = over ? QColor(0x25, 0x73, 0x41) : QColor(0x11, 0x4A, 0x27);
    return roundedFace(kind, top, bottom, QColor(0x0A, 0x33, 0x1A));
}

QImage drawExit(bool over)
{
    const QSize size = info(Kind::Exit).size;
    QImage image = greenFace(Kind::Exit, over);
    QPainter p(&image);
    smooth(p);
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
    p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    return image;
}

QImage drawMinimise(bool over)
{
    QImage image = greenFace(Kind::Minimise, over);
    QPainter p(&image);
    // A 12x3 bar at x 9..21 leaves 9 pixels on each side of the 30-pixel width.
    p.fillRect(QRect(9, 15, 12, 3), Qt::white);
    return image;
}

QImage drawEditName(bool over)
{
    QImage image = ground(Kind::EditName);
    QPainter p(&image);
    smooth(p);
    const QColor body = over ? QColor(0x2E, 0x7C, 0xD6) : QColor(0x1E, 0x5A, 0xA8);
    p.setPen(QPen(body.darker(150), 1));
    p.setBrush(QColor(0xF2, 0xC6, 0x9A));
    p.drawEllipse(QPointF(11, 8), 5, 5.5);
    p.setBrush(body);
    QPainterPath shoulders;
    shoulders.moveTo(1.5, 27.5);
    shoulders.cubicTo(1.5, 17, 20.5, 17, 20.5, 27.5);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    // The pencil, leaning over the figure's right side.
    p.translate(23, 15);
    p.rotate(35);
    p.setPen(QPen(QColor(0x6B, 0x4A, 0x10), 1));
    p.setBrush(over ? QColor(0xFF, 0xD2, 0x40) : QColor(0xE8, 0xA9, 0x17));
    p.drawRect(QRectF(-2.5, -11, 5, 16));
    QPainterPath tip;
    tip.moveTo(-2.5, 5);
    tip.lineTo(2.5, 5);
    tip.lineTo(0, 10);
    tip.closeSubpath();
    p.setBrush(QColor(0xF5, 0xDE, 0xB3));
    p.drawPath(tip);
    return image;
}

QImage drawDialogClose(bool reset, bool over)
{
    // The over look is passed as 1 and any other look as 0.
    return ui::pictures::questionCloseSkin(reset, over ? 1 : 0).toImage();
}

// The pointing hand, a row a line: X black, . white, blank see-through.
constexpr const char *kHand[] = {
    "     XX",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..XXX",
    "    X..X..XXX",
    "    X..X..X..XX",
    " XX X..X..X..X.X",
    "X..XX..X..X..X..X",
    "X...X...........X",
    " X..............X",
    "  X.............X",
    "  X............X",
    "   X...........X",
    "   X..........X",
    "    X.........X",
    "    X.........X",
    "    XXXXXXXXXXX",
};

QImage drawHand()
{
    // Each row is read up to its terminator, so rows may differ in length. Pixels past a row's
    // end, and rows below the nineteenth, stay transparent in the 32x32 image.
    QImage image = canvas({32, 32});
    for (int y = 0; y < int(std::size(kHand)); ++y)
        for (int x = 0; kHand[y][x] != '\0'; ++x) {
            if (kHand[y][x] == 'X')
                image.setPixel(x, y, qRgb(0, 0, 0));
            else if (kHand[y][x] == '.')
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
    return image;
}

QImage draw(Kind kind, bool over)
{
    switch (kind) {
    case Kind::NextArrow: return drawPageArrow(true);
    case Kind::BackArrow: return drawPageArrow(false);
    case Kind::ReportBack: return drawReportBack();
    case Kind::PanelClose: return drawPanelClose(over);
    case Kind::Exit: return drawExit(over);
    case Kind::Minimise: return drawMinimise(over);
    case Kind::EditName: return drawEditName(over);
    case Kind::ExitDialogClose: return drawDialogClose(false, over);
    case Kind::ResetDialogClose: return drawDialogClose(true, over);
    }
    // Reached only for a value outside the listed kinds; it yields a null image.
    return {};
}

} // namespace

QSize size(Kind kind) { return info(kind).size; }

Picture handCursor()
{
    // The hot spot (5, 0) is the first X of the top row "     XX", which is the fingertip.
    return Picture(QStringLiteral("cursor/hand"), {32, 32}, drawHand).setHotSpot({5, 0});
}

Picture skin(Kind kind, Look look)
{
    const bool over = look == Look::Over;
    // For example, "skin/exit/over" for the Exit button's over look, and "skin/exit" for every
    // other look, since only Look::Over is told apart.
    const QString key = QStringLiteral("skin/") + QLatin1String(info(kind).name) + (over ? QStringLiteral("/over") : QString());
    // kind and over are captured by value, so the drawing function still works after skin() has
    // returned.
    return Picture(key, size(kind), [kind, over] { return draw(kind, over); });
}

} // namespace tav::controls::skins
