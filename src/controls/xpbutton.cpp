/*
 * Implements the owner-drawn push button declared in xpbutton.h: readProperties and
 * writeProperties move its settings to and from a PropertyBag, and the setters change them one by
 * one. Each paint starts from nothing: paintEvent fills the face, paintBackground adds the
 * menu-entry highlight, paintFrame picks a plain, bevelled or XP frame by style, and layout places
 * picture and caption for drawPicture and drawCaption. Pointer and key handlers share m_pressed,
 * m_hover, m_awayWhilePressed and m_keyHeld, which showsPressed combines into the drawn state.
 * release raises the click, then GoToURL and MouseUp, but only while a QPointer shows the button
 * still exists.
 */
#include "controls/xpbutton.h"

#include "controls/clicksound.h"
#include "controls/drawing.h"

#include <QDesktopServices>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>

#include <cmath>

namespace tav::controls {

using namespace drawing;

namespace {

// readProperties and resizeEvent both grow a smaller width or height to this, so a button is at
// least 10 by 10 pixels.
constexpr int kMinimumSide = 10; // 150 twips

// One line of a shaded edge: two endpoints and the amount shiftColor adds to the base colour for
// that line.
struct ShadeLine {
    int x1, y1, x2, y2; // as offsets: negative values count from W or H
    int shift;
};

// Coordinates written as from the right or bottom edge are stored as
// negative offsets (-2 is W - 2 or H - 2).
int at(int v, int extent) { return v < 0 ? extent + v : v; }

// Resolves each endpoint against the widget size, then draws the line. Example: {2, -2, -2, -2} on
// a 100x30 button runs from (2, 28) to (98, 28).
void drawShades(QPainter &p, const ShadeLine *lines, int count, Bgr base, int w, int h)
{
    for (int i = 0; i < count; ++i) {
        const ShadeLine &l = lines[i];
        line(p, at(l.x1, w), at(l.y1, h), at(l.x2, w), at(l.y2, h), shiftColor(base, l.shift));
    }
}

// Drawn in the focus colour when the XP-style button has focus; it replaces kRestEdges.
constexpr ShadeLine kFocusRing[] = {
    {2, -2, -2, -2, -33}, {2, 1, -2, 1, 65}, {1, 2, -1, 2, 50}, {2, 3, 2, -3, 31}, {-3, 3, -3, -3, 31},
};
// Edges of an unfocused XP-style face, shifted from the gradient's base colour.
constexpr ShadeLine kRestEdges[] = {
    {2, -2, -2, -2, -48}, {1, -3, -2, -3, -32}, {-2, 2, -2, -2, -36}, {-3, 3, -3, -3, -24},
    {2, 1, -2, 1, 16},    {1, 2, -2, 2, 10},    {1, 2, 1, -2, -5},    {2, 3, 2, -3, -10},
};
// Drawn in the hover colour over the rest edges or the focus ring while the pointer is over the
// button.
constexpr ShadeLine kHoverRing[] = {
    {2, -2, -2, -2, -40}, {2, 1, -2, 1, 90}, {1, 2, -1, 2, 35}, {2, 3, 2, -3, 20}, {-3, 3, -3, -3, 20},
};
// Edges of the pressed XP-style face. Compared with kRestEdges, the signs of the top and left
// shifts against the bottom and right ones are reversed.
constexpr ShadeLine kPressedEdges[] = {
    {2, -2, -2, -2, 16}, {1, -3, -2, -3, 10}, {-2, 2, -2, -2, 5},  {-3, 3, -3, -3, 0},
    {2, 1, -2, 1, -32},  {1, 2, -2, 2, -24},  {1, 2, 1, -2, -32},  {2, 2, 2, -2, -22},
};

// Takes the count from the array's type, so a table and its length cannot disagree.
template <size_t N> void drawShades(QPainter &p, const ShadeLine (&lines)[N], Bgr base, int w, int h)
{
    drawShades(p, lines, int(N), base, w, h);
}

// One pixel diagonally inside each corner, just within the three pixels updateShape masks off, so
// the frame bends round the cut corner.
void cornerPixels(QPainter &p, int w, int h, Bgr c)
{
    pixel(p, 1, 1, c);
    pixel(p, 1, h - 2, c);
    pixel(p, w - 2, 1, c);
    pixel(p, w - 2, h - 2, c);
}

// -step * y rounded to the nearest whole number, halves to even.
int gradientShift(float step, int y) { return int(std::nearbyint(-step * float(y))); }

// Shared by measureCaption and drawCaption, so the measured box wraps exactly as the text is
// drawn; drawCaption adds vertical centring.
constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

// Mouse tracking delivers moves with no button held, and pointerInside relies on those moves to
// notice the pointer coming in.
XpButton::XpButton(QWidget *parent) : ButtonControl(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(newControlName(parent, QStringLiteral("XpBs")));
    m_caption = objectName();
}

// Delegates first, then sets the stored name before readProperties, whose "Caption" default is
// objectName().
XpButton::XpButton(const QString &name, const PropertyBag &settings, QWidget *parent) : XpButton(parent)
{
    setObjectName(name);
    readProperties(settings);
}

// Finds the character after the first lone '&'. Examples: "&Save" gives "s"; "a&&b&c" skips the
// doubled pair and gives "c"; "&&x" gives empty.
QString XpButton::accessKeyOf(const QString &caption)
{
    // Shorter than two characters, there is no room for an '&' and a key.
    if (caption.size() < 2)
        return {};
    const qsizetype p = caption.indexOf(QLatin1Char('&'));
    // A trailing '&' has no character after it.
    if (p < 0 || p == caption.size() - 1)
        return {};
    if (caption.at(p + 1) != QLatin1Char('&'))
        return caption.at(p + 1).toLower();
    // After a doubled "&&", only the next '&' is tried. "&&a&&b&c" therefore gives empty.
    const qsizetype q = caption.indexOf(QLatin1Char('&'), p + 2);
    if (q >= 0 && q + 1 < caption.size() && caption.at(q + 1) != QLatin1Char('&'))
        return caption.at(q + 1).toLower();
    return {};
}

// The access key is derived again on each caption change, so a shortcut always follows the
// caption.
void XpButton::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessKey(accessKeyOf(caption));
    update();
}

// Style 3 cannot be transparent; paintEvent also ignores the flag for it. updateShape adds the
// rounded-corner mask or removes it.
void XpButton::setButtonStyle(int style)
{
    m_buttonStyle = style;
    if (style == Xp)
        m_transparentBG = false;
    updateShape();
    update();
}

// These setters only store and repaint. layout runs again on every paint, so nothing else needs to
// be updated.
void XpButton::setBackColor(Bgr c) { m_backColor = c; update(); }
void XpButton::setForeColor(Bgr c) { m_foreColor = c; update(); }
void XpButton::setShowFocusRect(bool on) { m_showFocusRect = on; update(); }
void XpButton::setPicturePosition(int position) { m_picturePosition = position; update(); }
void XpButton::setPictureWidth(int width) { m_pictureWidth = width; update(); }
void XpButton::setPictureHeight(int height) { m_pictureHeight = height; update(); }
void XpButton::setMaskColor(Bgr c) { m_maskColor = c; update(); }
void XpButton::setTransparentBackground(bool on) { m_transparentBG = on; update(); }
void XpButton::setBevel(int bevel) { m_bevel = bevel; update(); }
void XpButton::setBevelDepth(int depth) { m_bevelDepth = depth; update(); }

// Starts from the current font, so attributes not copied here are kept. The point size wins over
// the pixel size. If neither is positive, the size stays as it was.
void XpButton::setButtonFont(const QFont &f)
{
    QFont held = font();
    held.setFamilies(f.families().isEmpty() ? QStringList{f.family()} : f.families());
    if (f.pointSizeF() > 0)
        held.setPointSizeF(f.pointSizeF());
    else if (f.pixelSize() > 0)
        held.setPixelSize(f.pixelSize());
    held.setBold(f.bold());
    held.setItalic(f.italic());
    held.setUnderline(f.underline());
    held.setStrikeOut(f.strikeOut());
    setFont(held);
}

// Both the current and the base picture change, so pointerLeft and forgetPointer restore this
// picture. Without an image, the natural size counts as 32x32.
void XpButton::setPicture(const Picture &picture)
{
    m_picture = picture;
    m_basePicture = picture;
    m_naturalPictureSize = picture.hasImage() ? picture.size() : QSize(32, 32);
    if (m_pictureSize == 2) {
        m_pictureWidth = m_naturalPictureSize.width();
        m_pictureHeight = m_naturalPictureSize.height();
    }
    update();
}

// 0 sets 16x16, 1 sets 32x32, and 2 sets the picture's natural size (32x32 without an image). Any
// other value keeps the current width and height.
void XpButton::setPictureSize(int size)
{
    m_pictureSize = size;
    QSize s(m_pictureWidth, m_pictureHeight);
    if (size == 0)
        s = {16, 16};
    else if (size == 1)
        s = {32, 32};
    else if (size == 2)
        s = m_picture.hasImage() ? m_naturalPictureSize : QSize(32, 32);
    m_pictureWidth = s.width();
    m_pictureHeight = s.height();
    update();
}

void XpButton::GoToURL()
{
    if (!m_url.isEmpty())
        QDesktopServices::openUrl(QUrl(m_url));
}

// Fixed at 120x30, whatever the caption or picture.
QSize XpButton::sizeHint() const { return {120, 30}; }

// Stored settings --------------------------------------------------------

void XpButton::readProperties(const PropertyBag &bag)
{
    // A button with no stored font takes its container's font, or keeps its own when it has no
    // parent.
    const QFont containerFont = parentWidget() ? parentWidget()->font() : font();
    m_backColor = bag.read<Bgr>(QStringLiteral("BackColor"), SysButtonFace);
    m_foreColor = bag.read<Bgr>(QStringLiteral("ForeColor"), SysButtonText);
    m_showFocusRect = bag.read<bool>(QStringLiteral("ShowFocusRect"), true);
    m_caption = bag.read<QString>(QStringLiteral("Caption"), objectName());
    m_picturePosition = bag.read<int>(QStringLiteral("PicturePosition"), 1);
    m_buttonStyle = bag.read<int>(QStringLiteral("ButtonStyle"), MenuItem);
    // The base picture is what pointerLeft restores after a hover picture.
    m_picture = m_basePicture = bag.read<Picture>(QStringLiteral("Picture"), Picture());
    m_pictureWidth = bag.read<int>(QStringLiteral("PictureWidth"), 32);
    m_pictureHeight = bag.read<int>(QStringLiteral("PictureHeight"), 32);
    m_pictureSize = bag.read<int>(QStringLiteral("PictureSize"), 1);
    // The natural size is stored, not measured again, and setPictureSize 2 reads it back.
    m_naturalPictureSize = {bag.read<int>(QStringLiteral("OriginalPicSizeW"), 32),
                            bag.read<int>(QStringLiteral("OriginalPicSizeH"), 32)};
    setFont(bag.read<QFont>(QStringLiteral("Font"), containerFont));
    m_pictureHover = bag.read<Picture>(QStringLiteral("PictureHover"), Picture());
    setMouseIcon(bag.read<Picture>(QStringLiteral("MouseIcon"), Picture()));
    // Disabling here goes through changeEvent, which clears any pointer state.
    setEnabled(bag.read<bool>(QStringLiteral("Enabled"), true));
    setMousePointer(bag.read<int>(QStringLiteral("MousePointer"), 0));
    m_url = bag.read<QString>(QStringLiteral("URL"), QString());
    m_xpColorPressed = bag.read<Bgr>(QStringLiteral("XPColor_Pressed"), SysButtonHighlight);
    m_xpColorHover = bag.read<Bgr>(QStringLiteral("XPColor_Hover"), SysLight);
    m_xpDefaultColors = bag.read<bool>(QStringLiteral("XPDefaultColors"), true);
    m_soundOver = bag.read<QString>(QStringLiteral("SoundOver"), QStringLiteral(".\\resources\\over.wav"));
    m_soundClick = bag.read<QString>(QStringLiteral("SoundClick"), QStringLiteral(".\\resources\\click.wav"));
    m_defCurHand = bag.read<bool>(QStringLiteral("DefCurHand"), false);
    m_xpShowBorderAlways = bag.read<bool>(QStringLiteral("XPShowBorderAlways"), false);
    m_maskColor = bag.read<Bgr>(QStringLiteral("MaskColor"), 0);
    m_transparentBG = bag.read<bool>(QStringLiteral("TransparentBG"), false);
    m_bevel = bag.read<int>(QStringLiteral("BEVEL"), 1);
    m_bevelDepth = bag.read<int>(QStringLiteral("BEVELDEPTH"), 8);
    setAccessKey(accessKeyOf(m_caption));
    // The same clamp as resizeEvent. updateShape follows, so the mask matches the final size and
    // the style just read.
    if (width() < kMinimumSide || height() < kMinimumSide)
        resize(qMax(width(), kMinimumSide), qMax(height(), kMinimumSide));
    updateShape();
    update();
}

// Writes the keys readProperties reads, in its own order. Each value is passed with a default. For
// "Font" that default is the container's font, or QFont() when there is no parent.
void XpButton::writeProperties(PropertyBag &bag) const
{
    const QFont containerFont = parentWidget() ? parentWidget()->font() : QFont();
    bag.write<QString>(QStringLiteral("Caption"), m_caption, objectName());
    bag.write<int>(QStringLiteral("PicturePosition"), m_picturePosition, 1);
    bag.write<int>(QStringLiteral("ButtonStyle"), m_buttonStyle, MenuItem);
    bag.write<Picture>(QStringLiteral("Picture"), m_picture, Picture());
    bag.write<int>(QStringLiteral("PictureWidth"), m_pictureWidth, 32);
    bag.write<int>(QStringLiteral("PictureHeight"), m_pictureHeight, 32);
    bag.write<int>(QStringLiteral("PictureSize"), m_pictureSize, 1);
    bag.write<int>(QStringLiteral("OriginalPicSizeW"), m_naturalPictureSize.width(), 32);
    bag.write<int>(QStringLiteral("OriginalPicSizeH"), m_naturalPictureSize.height(), 32);
    bag.write<Picture>(QStringLiteral("PictureHover"), m_pictureHover, Picture());
    // Taken from the widget, not a field, so setEnabled calls made elsewhere are saved too.
    bag.write<bool>(QStringLiteral("Enabled"), isEnabled(), true);
    bag.write<QFont>(QStringLiteral("Font"), font(), containerFont);
    bag.write<Picture>(QStringLiteral("MouseIcon"), mouseIcon(), Picture());
    bag.write<int>(QStringLiteral("MousePointer"), mousePointer(), 0);
    bag.write<bool>(QStringLiteral("ShowFocusRect"), m_showFocusRect, true);
    bag.write<QString>(QStringLiteral("URL"), m_url, QString());
    bag.write<Bgr>(QStringLiteral("XPColor_Pressed"), m_xpColorPressed, SysButtonHighlight);
    bag.write<Bgr>(QStringLiteral("XPColor_Hover"), m_xpColorHover, SysLight);
    bag.write<bool>(QStringLiteral("XPDefaultColors"), m_xpDefaultColors, true);
    bag.write<Bgr>(QStringLiteral("BackColor"), m_backColor, SysButtonFace);
    bag.write<Bgr>(QStringLiteral("ForeColor"), m_foreColor, SysButtonText);
    bag.write<QString>(QStringLiteral("SoundOver"), m_soundOver, QStringLiteral(".\\resources\\over.wav"));
    bag.write<QString>(QStringLiteral("SoundClick"), m_soundClick, QStringLiteral(".\\resources\\click.wav"));
    bag.write<bool>(QStringLiteral("DefCurHand"), m_defCurHand, false);
    bag.write<bool>(QStringLiteral("XPShowBorderAlways"), m_xpShowBorderAlways, false);
    bag.write<Bgr>(QStringLiteral("MaskColor"), m_maskColor, 0);
    bag.write<bool>(QStringLiteral("TransparentBG"), m_transparentBG, false);
    bag.write<int>(QStringLiteral("BEVEL"), m_bevel, 1);
    bag.write<int>(QStringLiteral("BEVELDEPTH"), m_bevelDepth, 8);
}

// Shape and size -----------------------------------------------------------

void XpButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The resize inside a resize event brings another resize event. Returning here leaves
    // updateShape to that second one, at the final size. Example: 5x30 becomes 10x30.
    if (width() < kMinimumSide || height() < kMinimumSide) {
        resize(qMax(width(), kMinimumSide), qMax(height(), kMinimumSide));
        return;
    }
    updateShape();
}

// Style 3 has rounded corners: three pixels off each corner, which are
// then neither drawn nor clickable.
void XpButton::updateShape()
{
    // Clearing the mask matters when the style changes away from 3; otherwise the cut corners
    // would stay unclickable.
    if (m_buttonStyle != Xp) {
        clearMask();
        return;
    }
    const int w = width(), h = height();
    QRegion region(0, 0, w, h);
    // Three pixels per corner: the corner itself and its neighbour along each edge. At the top
    // left that is (0,0), (1,0) and (0,1); 12 in all.
    const QPoint corners[] = {{0, 0},         {1, 0},         {0, 1},         {w - 2, 0},
                              {w - 1, 0},     {w - 1, 1},     {0, h - 1},     {1, h - 1},
                              {0, h - 2},     {w - 2, h - 1}, {w - 1, h - 1}, {w - 1, h - 2}};
    for (const QPoint &c : corners)
        region -= QRegion(c.x(), c.y(), 1, 1);
    setMask(region);
}

// Painting -----------------------------------------------------------------

void XpButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool pressed = showsPressed();
    // Transparency keeps the parent's pixels only for styles 0, 1, 2 and 4, and not for a pressed
    // menu entry.
    const bool seeThrough = m_transparentBG && m_buttonStyle != Xp && !(m_buttonStyle == MenuItem && pressed);
    if (!seeThrough)
        fill(p, 0, 0, width(), height(), m_backColor);
    // Order matters: face, then highlight, frame, picture and focus rectangle, with the caption
    // last so it lies on top.
    paintBackground(p);
    if (m_buttonStyle != NoFrame)
        paintFrame(p);
    const Layout l = layout(p);
    drawPicture(p, l.picture);
    // Style 3 shows focus with its own ring in paintXpFrame instead of the dotted rectangle.
    if (m_focus && m_showFocusRect && m_buttonStyle != Xp)
        focusRect(p, insideMargin(this));
    drawCaption(p, l.caption);
}

void XpButton::paintBackground(QPainter &p) const
{
    if (m_buttonStyle != MenuItem)
        return; // style 3 fills its own face; the others keep what is under them
    // The default colours come from the system highlight, each channel raised by a fixed amount.
    // Pressed raises red and green less than hover does and blue the same. With neither hover nor
    // press, nothing is drawn.
    const Bgr hl = translateColor(SysHighlight);
    const bool pressed = showsPressed();
    if (m_hover && !pressed)
        fill(p, 0, 0, width(), height(),
             m_xpDefaultColors ? bgr(redOf(hl) + 171, greenOf(hl) + 154, blueOf(hl) + 108)
                               : m_xpColorHover);
    else if (pressed)
        fill(p, 0, 0, width(), height(),
             m_xpDefaultColors ? bgr(redOf(hl) + 156, greenOf(hl) + 139, blueOf(hl) + 108)
                               : m_xpColorPressed);
}

void XpButton::paintFrame(QPainter &p) const
{
    const int w = width(), h = height();
    const bool pressed = showsPressed();
    // A menu entry gets only a one-pixel frame in the text colour, on hover or when
    // XPShowBorderAlways is set.
    if (m_buttonStyle == MenuItem) {
        if (m_hover || m_xpShowBorderAlways)
            frame(p, 0, 0, w, h, m_foreColor);
        return;
    }
    if (m_buttonStyle == Xp) {
        paintXpFrame(p, pressed ? Face::Pressed : m_hover ? Face::Hover : Face::Rest);
        return;
    }
    // BEVEL 0 or 1 draws two-colour frames; 2 and above draw a shaded bevel of that depth.
    const bool plain = m_bevel < 2;
    auto raised = [&] {
        if (plain) {
            frame(p, 0, 0, w, h, SysButtonShadow);
            frame(p, 0, 0, w + 1, h + 1, SysButtonHighlight);
        } else {
            paintBevel(p, true, m_bevelDepth);
        }
    };
    // Pressed swaps the colours of the raised look, so the edge reads as sunken.
    if (pressed) {
        if (plain) {
            frame(p, 0, 0, w, h, SysButtonHighlight);
            frame(p, 0, 0, w + 1, h + 1, SysButtonShadow);
        } else {
            paintBevel(p, false, m_bevelDepth);
        }
    } else if (m_hover || m_buttonStyle == Raised) {
        raised();
    }
    // The default button, and a focused, unpressed raised button, get an extra outline, or a bevel
    // three steps deeper.
    if ((m_focus && m_buttonStyle == Raised && !pressed) || isDefault()) {
        if (plain) {
            frame(p, 0, 0, w - 1, h - 1, SysButtonShadow);
            frame(p, 0, 0, w + 1, h + 1, SysButtonHighlight);
        } else {
            paintBevel(p, true, m_bevelDepth + 3);
        }
    }
}

// A shaded bevel of BEVEL + 1 lines; the frames darken (raised) or lighten
// (sunken) line by line from the face colour, the top and left lines the
// other way.
void XpButton::paintBevel(QPainter &p, bool raised, int depth) const
{
    const int w = width(), h = height();
    const Bgr face = translateColor(m_backColor);
    auto darker = [depth](Bgr c) { return shiftColor(c, -depth); };
    auto lighter = [depth](Bgr c) { return brighten(c, depth); };
    Bgr c = face;
    // Frames are drawn from inset BEVEL out to 0, each passed once more through the step. Example
    // with BEVEL 2 and depth 8, raised: insets 2, 1 and 0 get the face shifted by -8 once, twice
    // and three times.
    for (int i = m_bevel; i >= 0; --i) {
        c = raised ? darker(c) : lighter(c);
        frame(p, i, i, w - i, h - i, c);
    }
    c = face;
    // Starts again from the face and redraws only the top and left of each frame, stepping the
    // other way.
    for (int i = m_bevel; i >= 0; --i) {
        c = raised ? lighter(c) : darker(c);
        line(p, i, i, w - i - 1, i, c);
        line(p, i, i, i, h - i - 1, c);
    }
}

void XpButton::paintXpFrame(QPainter &p, Face face) const
{
    const int w = width(), h = height();
    const Bgr c = translateColor(m_backColor);
    // A disabled face has no gradient or rings. Fill, border and corners all come from the face
    // shifted by 48, then by -24, -84 and -72.
    if (!isEnabled()) {
        const Bgr c48 = shiftColor(c, 48);
        fill(p, 0, 0, w, h, shiftColor(c48, -24));
        frame(p, 0, 0, w, h, shiftColor(c48, -84));
        cornerPixels(p, w, h, shiftColor(c48, -72));
        return;
    }
    // With XPDefaultColors, fixed values replace the two colour settings.
    const Bgr focusColour = m_xpDefaultColors ? Bgr(0x00E6AA8C) : translateColor(m_xpColorPressed);
    const Bgr hoverColour = m_xpDefaultColors ? Bgr(0x004799E1) : translateColor(m_xpColorHover);
    if (face == Face::Pressed) {
        const Bgr b = shiftColor(shiftColor(c, 48), -32);
        // Rows are drawn bottom up, so the shift grows toward the top. Example, h = 30: step 0.5;
        // the bottom row (y = 1) rounds -0.5 to 0, y = 3 rounds -1.5 to -2, and the top row gets
        // -15.
        const float step = 15.0f / float(h);
        for (int y = 1; y <= h; ++y)
            line(p, 0, h - y, w, h - y, shiftColor(b, gradientShift(step, y)));
        frame(p, 0, 0, w, h, SysDarkShadow);
        cornerPixels(p, w, h, SysDarkShadow);
        drawShades(p, kPressedEdges, b, w, h);
        return;
    }
    const Bgr b = shiftColor(c, 48);
    // The shift grows down the face, up to -25 at y = h. Example, h = 25: row 10 gets -10.
    const float step = 25.0f / float(h);
    for (int y = 1; y <= h; ++y)
        line(p, 0, y, w, y, shiftColor(b, gradientShift(step, y)));
    frame(p, 0, 0, w, h, SysDarkShadow);
    cornerPixels(p, w, h, SysDarkShadow);
    // Focus replaces the rest edges with the focus ring. Hover then draws its own ring on top of
    // either.
    if (m_focus) {
        frame(p, 1, 2, w - 1, h - 2, focusColour);
        drawShades(p, kFocusRing, focusColour, w, h);
    } else {
        drawShades(p, kRestEdges, b, w, h);
    }
    if (face == Face::Hover) {
        frame(p, 1, 2, w - 1, h - 2, hoverColour);
        drawShades(p, kHoverRing, hoverColour, w, h);
    }
}

QRect XpButton::measureCaption(const QFontMetrics &metrics, const QRect &content) const
{
    // One pixel of margin left and right, as the caption is drawn.
    const QRect inner(0, 0, qMax(1, content.width() - 2), qMax(1, content.height()));
    const QRect bounds = metrics.boundingRect(inner, kCaptionFlags, m_caption);
    const int tw = bounds.width() + 2, th = bounds.height();
    return QRect(4 + (content.width() - tw) / 2, 4 + (content.height() - th) / 2, tw, th);
}

XpButton::Layout XpButton::layout(QPainter &p) const
{
    const QRect content = insideMargin(this);
    const int cw = content.width(), ch = content.height();
    Layout l;
    // With no picture set, the picture rectangle stays empty, and drawPicture returns at once on
    // it.
    if (!m_picture.isSet()) {
        l.caption = measureCaption(p.fontMetrics(), content);
        return l;
    }
    const int pw = m_pictureWidth, ph = m_pictureHeight;
    // With no caption, only the picture is centred. drawCaption skips an empty caption.
    if (m_caption.isEmpty()) {
        l.picture = QRect(4 + (cw - pw) / 2, 4 + (ch - ph) / 2, pw, ph);
        return l;
    }
    l.caption = measureCaption(p.fontMetrics(), content);
    const int tw = l.caption.width(), th = l.caption.height();
    // Positions 0 to 3 put the picture above, left of, right of and below the caption, with a
    // 4-pixel gap. Example, position 1, cw 100, tw 42, pw 32: the picture sits at x 15 and the
    // caption at x 51.
    switch (m_picturePosition) {
    case 0:
        l.picture = QRect(4 + (cw - pw) / 2, 4 + (ch - (ph + 4 + th)) / 2, pw, ph);
        l.caption.moveTo(4 + (cw - tw) / 2, l.picture.bottom() + 1 + 4);
        break;
    case 1:
        l.picture = QRect(4 + (cw - (tw + 4 + pw)) / 2, 4 + (ch - ph) / 2, pw, ph);
        l.caption.moveTo(l.picture.right() + 1 + 4, 4 + (ch - th) / 2);
        break;
    case 2:
        l.caption.moveTo(4 + (cw - (tw + 4 + pw)) / 2, 4 + (ch - th) / 2);
        l.picture = QRect(l.caption.right() + 1 + 4, 4 + (ch - ph) / 2, pw, ph);
        break;
    case 3:
        l.caption.moveTo(4 + (cw - tw) / 2, 4 + (ch - (th + 4 + ph)) / 2);
        l.picture = QRect(4 + (cw - pw) / 2, l.caption.bottom() + 1 + 4, pw, ph);
        break;
    default:
        // Beside the caption on the left, as position 1 would put it.
        l.picture = QRect(4 + (cw - (tw + 4 + pw)) / 2, 4 + (ch - ph) / 2, pw, ph);
        break;
    }
    return l;
}

void XpButton::drawPicture(QPainter &p, QRect rect) const
{
    if (!m_picture.hasImage() || rect.isEmpty())
        return;
    const bool pressed = showsPressed();
    // A hovered menu entry lifts its picture 3 pixels up and left. A grey silhouette stays at the
    // old place as a shadow.
    const bool lifted = m_buttonStyle == MenuItem && m_hover && !pressed;
    const QRect home = rect;
    if (lifted)
        rect.translate(-3, -3);
    else if (pressed && m_buttonStyle != MenuItem)
        rect.translate(1, 1);
    // The mask colour is keyed out before scaling. The aspect ratio is ignored, so PictureWidth
    // and PictureHeight set the drawn size exactly.
    const QImage image = keyedOut(m_picture.image(), m_maskColor)
                             .scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A disabled picture is drawn embossed, with no shadow.
    if (!isEnabled()) {
        drawEmbossed(p, rect, image);
        return;
    }
    if (lifted)
        p.drawImage(home, silhouette(image, QColor(146, 146, 146)));
    p.drawImage(rect, image);
}

void XpButton::drawCaption(QPainter &p, QRect rect) const
{
    if (m_caption.isEmpty())
        return;
    if (showsPressed() && m_buttonStyle != MenuItem)
        rect.translate(1, 1);
    const int flags = kCaptionFlags | Qt::AlignVCenter;
    // The 1-pixel inset on each side takes back the 2 pixels measureCaption added, so the text
    // wraps as measured.
    const QRect text = rect.adjusted(1, 0, -1, 0);
    if (!isEnabled()) {
        drawEmbossedText(p, text, flags, m_caption);
        return;
    }
    p.setPen(qcolor(m_foreColor));
    p.drawText(text, flags, m_caption);
}

// Pointer, keys and focus ---------------------------------------------------

bool XpButton::insideClient(QPoint pos) const
{
    // Half-open: x equal to width() is outside.
    return pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() < height();
}

void XpButton::pointerInside(Qt::KeyboardModifiers modifiers)
{
    // Guarded so MouseIn fires once for each entry, not on every move.
    if (m_hover)
        return;
    m_hover = true;
    // A button still held gets its pressed look back when the pointer returns.
    m_awayWhilePressed = false;
    // The hover picture is used only if it has an image.
    if (m_pictureHover.hasImage())
        m_picture = m_pictureHover;
    emit MouseIn(shiftCode(modifiers));
    update();
}

// The pointer left: the hover look goes, and a held button shows its
// unpressed look while the pointer is away, though it stays pressed.
void XpButton::pointerLeft()
{
    // Guarded so MouseOut fires once for each exit.
    if (!m_hover)
        return;
    m_hover = false;
    m_picture = m_basePicture;
    // A leave brings no modifiers, so the shift state of the last press is sent.
    emit MouseOut(shiftCode(m_lastModifiers));
    // Keeps the press but draws it unpressed until the pointer comes back.
    m_awayWhilePressed = m_pressed;
    update();
}

// A disabled button takes no pointer input: it drops its hover and press
// without raising anything.
void XpButton::forgetPointer()
{
    // Raises no MouseOut or MouseUp.
    m_pressed = m_hover = m_keyHeld = m_awayWhilePressed = false;
    m_picture = m_basePicture;
}

void XpButton::press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos)
{
    // Saved for mouseDoubleClickEvent to replay.
    m_lastButton = button;
    m_lastModifiers = modifiers;
    m_lastPosition = pos;
    // The right button raises MouseDown but never presses the face.
    if (button != Qt::RightButton) {
        m_pressed = true;
        m_awayWhilePressed = false;
        update();
    }
    raiseMouse(&ButtonControl::MouseDown, button, modifiers, pos);
}

void XpButton::release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos)
{
    // Any button's release ends the press, the right one included.
    m_pressed = false;
    m_awayWhilePressed = false;
    // Handlers of clicked() or MouseUp may delete the button. The QPointer is checked before each
    // later step.
    QPointer<XpButton> self(this);
    if (button != Qt::RightButton) {
        update();
        // Clicks only when released over the button. Keyboard releases pass (0,0), which is always
        // inside.
        if (insideClient(pos.toPoint())) {
            ClickSound::play(m_soundClick);
            emit clicked();
            if (self)
                GoToURL();
        }
    }
    if (self)
        raiseMouse(&ButtonControl::MouseUp, button, modifiers, pos);
}

void XpButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // A disabled button sends no MouseOut; forgetPointer has already dropped its hover.
    if (isEnabled())
        pointerLeft();
}

// The pointer comes in with a move, not with Qt's enter event, which
// carries no shift state: MouseIn passes the shift state of that move.
void XpButton::mouseMoveEvent(QMouseEvent *event)
{
    // While a button is held the moves keep coming from outside too.
    if (insideClient(event->position().toPoint()))
        pointerInside(event->modifiers());
    else
        pointerLeft();
    // Raised after the in/out change, so handlers see MouseIn before this move. It carries every
    // button held.
    raiseMouse(&ButtonControl::MouseMove, event->buttons(), event->modifiers(), event->position());
}

void XpButton::mousePressEvent(QMouseEvent *event)
{
    press(event->button(), event->modifiers(), event->position());
}

void XpButton::mouseReleaseEvent(QMouseEvent *event)
{
    release(event->button(), event->modifiers(), event->position());
}

// The second press of a double click is the last press again, so its
// release clicks once more.
void XpButton::mouseDoubleClickEvent(QMouseEvent *)
{
    // The replay uses the first press's button, modifiers and position, not the double-click
    // event's.
    press(m_lastButton, m_lastModifiers, m_lastPosition);
}

void XpButton::keyPressEvent(QKeyEvent *event)
{
    const bool space = event->key() == Qt::Key_Space;
    // m_keyHeld stops auto-repeats from pressing again. It is set for any key, so Space pressed
    // while another key is held does not press.
    if (!m_keyHeld && space) {
        m_pressed = true;
        m_hover = true;
        update();
    }
    m_keyHeld = true;
    // KeyDown is raised for every press, auto-repeats included.
    raiseKeyDown(event);
    if (!space)
        QWidget::keyPressEvent(event); // other keys go on to the window
}

void XpButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return; // a held key comes up once
    QPointer<XpButton> self(this);
    if (event->key() == Qt::Key_Space) {
        // Hover goes first, so release draws the plain face. Release at (0,0) always counts as
        // inside, so Space clicks.
        m_hover = false;
        release(Qt::LeftButton, event->modifiers(), QPointF(0, 0));
        // The button may be gone after the click handlers ran.
        if (!self)
            return;
    } else {
        QWidget::keyReleaseEvent(event);
    }
    // Cleared only after the Space release, so no new press starts in between.
    m_keyHeld = false;
    raiseKeyUp(event);
}

void XpButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // m_focus drives both the focus rectangle and the focus ring of style 3.
    m_focus = true;
    update();
}

void XpButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_focus = false;
    // Losing focus drops a key or mouse press without a click, so the button does not stay
    // pressed.
    m_pressed = false;
    m_keyHeld = false;
    update();
}

void XpButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only disabling clears pointer state; enabling starts from the cleared state.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        forgetPointer();
    // Font changes include those made by setButtonFont and readProperties.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::PaletteChange)
        update();
}

} // namespace tav::controls
