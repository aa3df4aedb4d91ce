/*
 * Implements a button drawn either as a frame with edges, picture and caption, or in skin mode as
 * a picture whose non-key pixels also give the widget its mask. Each change of state goes through
 * drawButton, which records the state and marks an offscreen surface stale. renderSurface redraws
 * that surface on the next paint or hdc() call. Pointer input keeps an enter/exit pair in
 * m_lastPointerEvent and polls with a timer after Qt's leave, so the masked shape does not end
 * hover early. Settings round-trip through a PropertyBag, and drag and drop are reported through
 * signals.
 */
#include "controls/skinbutton.h"

#include "controls/drawing.h"
#include "ui/designunits.h"

#include <QCursor>
#include <QDrag>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace tav::controls {

using namespace drawing;

namespace {

// These are the names of the last pointer event raised; comparing m_lastPointerEvent with them
// tells whether the pointer counts as inside.
const QString kEnter = QStringLiteral("MouseEnter");
const QString kExit = QStringLiteral("MouseExit");

// Edges as the platform's edge drawing knows them.
enum Edge { RaisedOuter = 1, SunkenOuter = 2, RaisedInner = 4, SunkenInner = 8 };
// Adjust shrinks the rectangle by the rings drawn; Flat and Mono replace the two-colour rings with
// one shadow colour, or colour value 0, on every side.
enum EdgeFlags { Adjust = 0x2000, Flat = 0x4000, Mono = 0x8000 };

// One ring of an edge: top and left in one colour, bottom and right in
// another.
void ring(QPainter &p, const QRect &r, Bgr topLeft, Bgr bottomRight)
{
    // rr and b lie one past the right and bottom edges, so the bottom and right sides are placed
    // at b - 1 and rr - 1, inside the rectangle.
    const int l = r.left(), t = r.top(), rr = r.right() + 1, b = r.bottom() + 1;
    line(p, l, t, rr, t, topLeft);
    line(p, l, t, l, b, topLeft);
    line(p, l, b - 1, rr, b - 1, bottomRight);
    line(p, rr - 1, t, rr - 1, b, bottomRight);
}

// Draws up to two rings (outer, then inner) and, with Adjust, shrinks the
// rectangle by what was drawn.
void drawEdge(QPainter &p, QRect &r, int edge, int flags)
{
    struct Part {
        int raised, sunken;
        Bgr raisedTopLeft, raisedBottomRight, sunkenTopLeft, sunkenBottomRight;
    };
    // Row 0 is the outer ring and row 1 the inner; each row gives the top-left and bottom-right
    // colours for a raised ring and for a sunken one.
    const Part parts[] = {
        {RaisedOuter, SunkenOuter, SysLight, SysDarkShadow, SysButtonShadow, SysButtonHighlight},
        {RaisedInner, SunkenInner, SysButtonHighlight, SysButtonShadow, SysDarkShadow, SysLight},
    };
    QRect inner = r;
    for (const Part &part : parts) {
        if (!(edge & (part.raised | part.sunken)))
            continue;
        const bool raised = edge & part.raised;
        if (flags & Mono)
            ring(p, inner, 0, 0);
        else if (flags & Flat)
            ring(p, inner, SysButtonShadow, SysButtonShadow);
        else
            ring(p, inner, raised ? part.raisedTopLeft : part.sunkenTopLeft,
                 raised ? part.raisedBottomRight : part.sunkenBottomRight);
        // Each drawn ring moves the next one in by a pixel, and a skipped ring takes no room; e.g.
        // edge 5 (RaisedOuter | RaisedInner) on an 80x24 rectangle draws two rings and, with
        // Adjust, leaves 76x20.
        inner.adjust(1, 1, -1, -1);
    }
    if (flags & Adjust)
        r = inner;
}

constexpr int kRect = 0x000F;

} // namespace

SkinButton::SkinButton(QWidget *parent) : ButtonControl(parent)
{
    // Mouse tracking makes moves arrive with no button held, which the over look needs.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The timer runs only after a leave while the pointer is still over the rectangle;
    // watchPointer restarts it until the pointer is off.
    m_leavePoll.setObjectName(QStringLiteral("Timer1"));
    m_leavePoll.setTimerType(Qt::PreciseTimer);
    m_leavePoll.setInterval(1); // the leave is seen within a millisecond
    connect(&m_leavePoll, &QTimer::timeout, this, &SkinButton::watchPointer);
    resize(80, 24); // 1200 x 360 twips
    setObjectName(newControlName(parent, QStringLiteral("ButtonEx")));
    setCaption(QStringLiteral("ButtonEx1"));
}

// The plain constructor's defaults are set first and then overwritten from the bag, and the given
// name replaces the generated one.
SkinButton::SkinButton(const QString &name, const PropertyBag &settings, QWidget *parent) : SkinButton(parent)
{
    setObjectName(name);
    readProperties(settings);
}

QString SkinButton::accessKeyOf(const QString &caption, const QString &previous)
{
    // Finds the first single ampersand, skipping "&&" pairs as literal ampersands: "A&&B&c" gives
    // "c", a trailing "&" gives no key, and a caption without an ampersand keeps the previous key.
    qsizetype p = caption.indexOf(QLatin1Char('&'));
    while (p >= 0) {
        if (p == caption.size() - 1)
            return {};
        if (caption.at(p + 1) != QLatin1Char('&'))
            return caption.at(p + 1);
        p = caption.indexOf(QLatin1Char('&'), p + 2);
    }
    return previous;
}

void SkinButton::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessKey(accessKeyOf(caption, accessKey()));
    redraw();
}

// In skin mode the preferred size is the up skin's, which is known without drawing it; otherwise
// it is 80 by 24.
QSize SkinButton::sizeHint() const { return isSkinMode() ? m_skinUp.size() : QSize(80, 24); }

// Stored settings, in member order -------------------------------------------

void SkinButton::readProperties(const PropertyBag &bag)
{
    // The font default is the parent's font, so a control whose font matches its window stores no
    // Font entry.
    const QFont containerFont = parentWidget() ? parentWidget()->font() : font();
    auto picture = [&](const char *name) { return bag.read<Picture>(QLatin1String(name), Picture()); };
    m_allowDefault = bag.read<bool>(QStringLiteral("AllowDefault"), true);
    m_allowFocus = bag.read<bool>(QStringLiteral("AllowFocus"), true);
    m_appearance = bag.read<int>(QStringLiteral("Appearance"), 1);
    m_backColor = bag.read<Bgr>(QStringLiteral("BackColor"), SysButtonFace);
    m_borderStyle = bag.read<int>(QStringLiteral("BorderStyle"), 1);
    // setCaption also derives the access key from the new caption and redraws.
    setCaption(bag.read<QString>(QStringLiteral("Caption"), QStringLiteral("ButtonEx1")));
    m_captionOffset = {bag.read<int>(QStringLiteral("CaptionOffsetX"), 0), bag.read<int>(QStringLiteral("CaptionOffsetY"), 0)};
    setEnabled(bag.read<bool>(QStringLiteral("Enabled"), true));
    m_foreColor = bag.read<Bgr>(QStringLiteral("ForeColor"), SysButtonText);
    setFont(bag.read<QFont>(QStringLiteral("Font"), containerFont));
    m_highlightColor = bag.read<Bgr>(QStringLiteral("HighlightColor"), SysButtonText);
    m_highlightPicture = bag.read<bool>(QStringLiteral("HighlightPicture"), false);
    setMouseIcon(picture("MouseIcon"));
    setMousePointer(bag.read<int>(QStringLiteral("MousePointer"), 0));
    setOleDropMode(bag.read<int>(QStringLiteral("OLEDropMode"), 0));
    m_picture = picture("Picture");
    m_pictureDisabled = picture("PictureDisabled");
    m_pictureDown = picture("PictureDown");
    m_pictureFocus = picture("PictureFocus");
    m_pictureOffset = {bag.read<int>(QStringLiteral("PictureOffsetX"), 0), bag.read<int>(QStringLiteral("PictureOffsetY"), 0)};
    m_pictureOver = picture("PictureOver");
    m_rightToLeft = bag.read<bool>(QStringLiteral("RightToLeft"), false);
    m_skinDisabled = picture("SkinDisabled");
    m_skinDown = picture("SkinDown");
    m_skinFocus = picture("SkinFocus");
    m_skinOver = picture("SkinOver");
    m_skinUp = picture("SkinUp");
    m_style = bag.read<int>(QStringLiteral("Style"), 0);
    m_toolTipText = bag.read<QString>(QStringLiteral("ToolTipText"), QString());
    m_transparentColor = bag.read<Bgr>(QStringLiteral("TransparentColor"), 0xFF0000);
    // The last setting that draws: the control ends loading in this state.
    setValue(bag.read<int>(QStringLiteral("Value"), 1));
    m_whatsThisHelpId = bag.read<int>(QStringLiteral("WhatsThisHelpID"), 0);
}

void SkinButton::writeProperties(PropertyBag &bag) const
{
    // The defaults match those of readProperties, except that without a parent the font is
    // compared with QFont() rather than with the control's own font.
    const QFont containerFont = parentWidget() ? parentWidget()->font() : QFont();
    const Picture none;
    bag.write<bool>(QStringLiteral("AllowDefault"), m_allowDefault, true);
    bag.write<bool>(QStringLiteral("AllowFocus"), m_allowFocus, true);
    bag.write<int>(QStringLiteral("Appearance"), m_appearance, 1);
    bag.write<Bgr>(QStringLiteral("BackColor"), m_backColor, SysButtonFace);
    bag.write<int>(QStringLiteral("BorderStyle"), m_borderStyle, 1);
    bag.write<QString>(QStringLiteral("Caption"), m_caption, QStringLiteral("ButtonEx1"));
    bag.write<int>(QStringLiteral("CaptionOffsetX"), m_captionOffset.x(), 0);
    bag.write<int>(QStringLiteral("CaptionOffsetY"), m_captionOffset.y(), 0);
    bag.write<bool>(QStringLiteral("Enabled"), isEnabled(), true);
    bag.write<Bgr>(QStringLiteral("ForeColor"), m_foreColor, SysButtonText);
    bag.write<QFont>(QStringLiteral("Font"), font(), containerFont);
    bag.write<Bgr>(QStringLiteral("HighlightColor"), m_highlightColor, SysButtonText);
    bag.write<bool>(QStringLiteral("HighlightPicture"), m_highlightPicture, false);
    bag.write<Picture>(QStringLiteral("MouseIcon"), mouseIcon(), none);
    bag.write<int>(QStringLiteral("MousePointer"), mousePointer(), 0);
    bag.write<int>(QStringLiteral("OLEDropMode"), m_oleDropMode, 0);
    bag.write<Picture>(QStringLiteral("Picture"), m_picture, none);
    bag.write<Picture>(QStringLiteral("PictureDisabled"), m_pictureDisabled, none);
    bag.write<Picture>(QStringLiteral("PictureDown"), m_pictureDown, none);
    bag.write<Picture>(QStringLiteral("PictureFocus"), m_pictureFocus, none);
    bag.write<int>(QStringLiteral("PictureOffsetX"), m_pictureOffset.x(), 0);
    bag.write<int>(QStringLiteral("PictureOffsetY"), m_pictureOffset.y(), 0);
    bag.write<Picture>(QStringLiteral("PictureOver"), m_pictureOver, none);
    bag.write<bool>(QStringLiteral("RightToLeft"), m_rightToLeft, false);
    bag.write<Picture>(QStringLiteral("SkinDisabled"), m_skinDisabled, none);
    bag.write<Picture>(QStringLiteral("SkinDown"), m_skinDown, none);
    bag.write<Picture>(QStringLiteral("SkinFocus"), m_skinFocus, none);
    bag.write<Picture>(QStringLiteral("SkinOver"), m_skinOver, none);
    bag.write<Picture>(QStringLiteral("SkinUp"), m_skinUp, none);
    bag.write<int>(QStringLiteral("Style"), m_style, 0);
    bag.write<QString>(QStringLiteral("ToolTipText"), m_toolTipText, QString());
    bag.write<Bgr>(QStringLiteral("TransparentColor"), m_transparentColor, 0xFF0000);
    bag.write<int>(QStringLiteral("Value"), m_value, 1);
    bag.write<int>(QStringLiteral("WhatsThisHelpID"), m_whatsThisHelpId, 0);
}

// Drawing ----------------------------------------------------------------

// Decides what is shown; the surface is drawn from it when it is next
// needed.
void SkinButton::drawButton(int state)
{
    if (m_lastPointerEvent == kExit && state == Down)
        return; // while the pointer is away a held button cannot look down
    // With style 1 the look follows the value: value 0 always shows down; otherwise only Over is
    // kept and every other state shows up.
    if (m_style == 1)
        state = m_value == 0 ? Down : (state == Over ? Over : Up);
    // The focus look is fixed here, so paintEdges uses the focus seen by the last drawButton
    // rather than any later change.
    m_focusLook = m_hasFocus;
    m_drawnState = state;
    m_surfaceStale = true;
    if (isSkinMode()) {
        drawSkin(state, m_focusLook);
    } else {
        // Frame mode drops any skin, mask or pending shape left from skin mode.
        m_shownSkin = Picture();
        m_shapeWanted = false;
        clearMask();
        m_currentState = state;
    }
    update();
}

void SkinButton::drawSkin(int state, bool focus)
{
    m_currentState = state;
    // Disabled overrides every state, and focus replaces only the up look; e.g. focused and Over
    // shows the over skin, while focused and Up shows the focus skin.
    int choice = state;
    if (!isEnabled()) {
        choice = Disabled;
        m_currentState = Disabled;
    } else if (focus && state == Up) {
        choice = Focus;
    }
    const Picture *chosen = &m_skinUp;
    // The array is indexed by the state value, in the order down, up, over, disabled, focus; a
    // choice whose skin is unset falls back to the up skin.
    const Picture *byChoice[] = {&m_skinDown, &m_skinUp, &m_skinOver, &m_skinDisabled, &m_skinFocus};
    if (choice >= 0 && choice <= Focus && byChoice[choice]->isSet())
        chosen = byChoice[choice];
    m_shownSkin = *chosen;
    if (!m_shownSkin.hasImage()) {
        m_shapeWanted = false; // shows nothing and keeps its size
        return;
    }
    // The size is known without drawing; the shape needs the pixels, so it
    // is made when the control is first shown (not while a window is built).
    // Taking the skin's size runs the size-change rule, which draws the up
    // state.
    if (size() != m_shownSkin.size())
        resize(m_shownSkin.size());
    // The mask waits until the control is shown: a hidden control keeps m_shapeWanted set, so
    // showEvent applies it later.
    m_shapeWanted = true;
    if (isVisible())
        applyShape();
}

void SkinButton::applyShape()
{
    // The stored transparent colour is passed through translateColor before it keys the shape;
    // with no skin image shown, the mask is left as it is.
    if (m_shapeWanted && m_shownSkin.hasImage())
        setMask(m_shownSkin.shape(translateColor(m_transparentColor)));
}

void SkinButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyShape();
}

// A new size draws the up state (in skin mode the control takes its skin's
// size back) and tells the window.
void SkinButton::resizeEvent(QResizeEvent *event)
{
    // Every size change, including the one drawSkin makes to fit a skin, redraws the up look and
    // raises Resize.
    QWidget::resizeEvent(event);
    drawButton(Up);
    emit Resize();
}

Picture SkinButton::statePicture(int state) const
{
    // Disabled wins over the given state. Up, and any state whose picture is unset, uses the main
    // picture, which may itself be unset and so give no picture.
    if (!isEnabled())
        state = Disabled;
    const Picture *byState[] = {&m_pictureDown, &m_picture, &m_pictureOver, &m_pictureDisabled, &m_pictureFocus};
    if (state >= 0 && state <= Focus && state != Up && byState[state]->isSet())
        return *byState[state];
    return m_picture;
}

QPaintDevice *SkinButton::hdc()
{
    // A caller drawing through hdc() gets the surface as of the last drawButton, rendered first if
    // stale; what it draws lasts until the next render.
    if (m_surfaceStale)
        renderSurface();
    return &m_surface;
}

void SkinButton::renderSurface()
{
    // The surface is sized in device pixels, e.g. 80x24 at ratio 1.5 gives 120x36, and it carries
    // the ratio so painters work in widget coordinates.
    const qreal ratio = devicePixelRatioF();
    // Opaque in frame mode, so that text is drawn as on the screen.
    m_surface = QImage(size() * ratio, isSkinMode() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    m_surface.setDevicePixelRatio(ratio);
    m_surfaceStale = false;
    QPainter p(&m_surface);
    const int state = m_drawnState;
    if (isSkinMode()) {
        // No background of its own: the skin, and what lies under the shape.
        m_surface.fill(Qt::transparent);
        if (m_shownSkin.hasImage())
            p.drawImage(0, 0, m_shownSkin.image());
    } else {
        fill(p, 0, 0, width(), height(), m_backColor);
        paintEdges(p);
    }
    // The picture's rectangle is kept because the tooltip shows only over it.
    m_pictureRect = paintPicture(p, state);
    paintCaption(p, state, m_pictureRect);
}

void SkinButton::paintEvent(QPaintEvent *)
{
    // A surface of another size, e.g. after the device pixel ratio changes, is rendered again
    // before it is copied.
    if (m_surfaceStale || m_surface.size() != size() * devicePixelRatioF())
        renderSurface();
    QPainter p(this);
    p.drawImage(0, 0, m_surface);
}

void SkinButton::paintEdges(QPainter &p) const
{
    // The values combine the Edge bits: 5 is RaisedOuter | RaisedInner and 10 is SunkenOuter |
    // SunkenInner, while border style 2 uses 9 (RaisedOuter | SunkenInner) up and 6 (SunkenOuter |
    // RaisedInner) down.
    int up = 5, down = 10; // raised and sunken edges
    if (m_borderStyle == 2) {
        up = 9;
        down = 6;
    } else if (m_borderStyle == 3 || m_borderStyle == 4) {
        up = RaisedInner;
        down = SunkenOuter;
    }
    QRect r = rect();
    const bool focus = m_focusLook;
    // The default frame is a single mono ring drawn first, and Adjust shrinks r so the edge that
    // follows sits inside it.
    auto defaultFrame = [&] { drawEdge(p, r, RaisedOuter | SunkenOuter, kRect | Adjust | Mono); };
    bool showFocus = focus;
    // Any state not listed draws no edge, though the focus rectangle may still show.
    switch (m_drawnState) {
    case Over:
        if (focus && m_allowDefault)
            defaultFrame();
        drawEdge(p, r, up, kRect);
        break;
    case Up:
        // Up draws a raised edge only with appearance 1 and a border, and appearance 0 with border
        // style 4 gives a flat gray frame; any other combination is borderless and also hides the
        // focus rectangle.
        if (m_appearance == 1 && m_borderStyle != 0) {
            if (focus && m_allowDefault)
                defaultFrame();
            drawEdge(p, r, up, kRect);
        } else if (m_appearance == 0 && m_borderStyle == 4) {
            if (focus && m_allowDefault)
                defaultFrame();
            frame(p, 0, 0, width(), height(), SysGrayText);
        } else {
            showFocus = false;
        }
        break;
    case Down:
        if (m_borderStyle == 0)
            break;
        // A default-marked button that is pressed shows the default ring and a flat shadow ring in
        // place of the sunken edge.
        if (focus && m_allowDefault) {
            defaultFrame();
            drawEdge(p, r, SunkenOuter, kRect | Flat);
        } else {
            drawEdge(p, r, down, kRect);
        }
        break;
    default:
        break;
    }
    if (m_allowFocus && showFocus)
        focusRect(p, insideMargin(this));
}

QRect SkinButton::paintPicture(QPainter &p, int state) const
{
    const Picture picture = statePicture(state);
    if (!picture.hasImage())
        return {};
    const QImage image = picture.image();
    // Appearance 2 puts the picture at the corner; the others inset it 6 pixels and centre it
    // vertically, never above the inset. E.g. a 16-high image on a 24-high button gives y0 =
    // max(6, 12 - 8) = 6.
    const int inset = m_appearance == 2 ? 0 : 6;
    int x0 = inset;
    int y0 = qMax(inset, height() / 2 - image.height() / 2);
    if (state == Down) {
        ++x0;
        ++y0;
    }
    const QRect target(QPoint(m_pictureOffset.x() + x0, m_pictureOffset.y() + y0), image.size());
    // Only an enabled button with HighlightPicture gets this look, and only while down or over;
    // the keyed drawing below is then skipped.
    if ((state == Down || state == Over) && m_highlightPicture && isEnabled()) {
        // The figure (every pixel unlike the corner one) in the highlight colour.
        const Bgr corner = ui::bgrOf(QColor(image.pixel(0, 0)));
        p.drawImage(target, silhouette(keyedOut(image, corner), qcolor(m_highlightColor)));
        return target;
    }
    Bgr key = translateColor(m_transparentColor);
    // A transparent colour of 0xFFFFFFFF takes the key from pixel (1, 1) of the image instead,
    // when the image is at least 2x2.
    if (m_transparentColor == 0xFFFFFFFF && image.width() > 1 && image.height() > 1)
        key = ui::bgrOf(QColor(image.pixel(1, 1)));
    p.drawImage(target, keyedOut(image, key));
    return target;
}

void SkinButton::paintCaption(QPainter &p, int state, const QRect &pictureRect) const
{
    if (m_caption.isEmpty())
        return;
    // Border style 4 shows gray text; the highlight colour wins while over, or while down with the
    // pointer inside.
    Bgr colour = m_borderStyle == 4 ? SysGrayText : m_foreColor;
    if (state == Over || (state == Down && m_lastPointerEvent != kExit))
        colour = m_highlightColor;
    QString measured = m_caption;
    // Only the first ampersand is dropped before measuring, e.g. "&Next" measures as "Next" and
    // "A&&B" as "A&B"; with none, the count is 0 and nothing is removed.
    measured.remove(measured.indexOf(QLatin1Char('&')), measured.contains(QLatin1Char('&')) ? 1 : 0);
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(measured);
    const int textHeight = metrics.height();
    // With a picture set, a pressed caption is moved left by one here and right by one below, so
    // it keeps its place horizontally while moving down.
    const int shift = m_picture.isSet() && state == Down ? -1 : 0;
    // Next to a picture the text centres between the picture's right edge and the button's width:
    // width 80, a picture at 6 with width 16 and text 30 wide give (80 + 6 + 16) / 2 - 15 = 36.
    int x = pictureRect.isValid() ? (width() + pictureRect.left() + shift + pictureRect.width()) / 2 - textWidth / 2
                                  : width() / 2 - textWidth / 2 + shift;
    int y = height() / 2 - textHeight / 2;
    if (state == Down) {
        ++x;
        ++y;
    }
    const QRect box(x + m_captionOffset.x(), y + m_captionOffset.y(), textWidth + 2, textHeight);
    const int flags = Qt::TextShowMnemonic | Qt::AlignTop | (m_rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    p.setFont(font());
    // A disabled caption is drawn embossed and ignores the chosen colour.
    if (!isEnabled()) {
        drawEmbossedText(p, box, flags, m_caption);
        return;
    }
    p.setPen(qcolor(colour));
    p.drawText(box, flags, m_caption);
}

void SkinButton::DrawHighlight()
{
    // The focus rectangle goes straight onto the cached surface, so it remains until the surface
    // is next rendered.
    QPainter p(hdc());
    focusRect(p, rect());
    p.end();
    update();
}

void SkinButton::ClearHighlight() { redraw(); }

// Input --------------------------------------------------------------------

bool SkinButton::onSurface(QPoint pos) const
{
    // The test includes width and height, so a point one past the right or bottom edge still
    // counts as on the surface.
    return pos.x() >= 0 && pos.x() <= width() && pos.y() >= 0 && pos.y() <= height();
}

bool SkinButton::pointerIn() const { return m_lastPointerEvent == kEnter; }

void SkinButton::dispatchPointer(const QString &name)
{
    // Repeated enters or exits are raised once, so each MouseEnter pairs with one MouseExit.
    if (m_lastPointerEvent == name)
        return;
    m_lastPointerEvent = name;
    if (name == kEnter)
        emit MouseEnter();
    else
        emit MouseExit();
}

namespace {
// The picture button's pointer events carry twips.
QPointF inTwips(const QMouseEvent *event) { return event->position() * ui::kTwipsPerPixel; }
} // namespace

void SkinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // A press on a button already drawn down sets value 1, otherwise value 0.
        m_value = m_currentState == Down ? 1 : 0;
        drawButton(Down);
    }
    raiseMouse(&ButtonControl::MouseDown, event->button(), event->modifiers(), inTwips(event));
}

void SkinButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (!onSurface(pos)) {
        // Held and dragged out: the moves keep coming from outside.
        pointerOutside();
        return;
    }
    // The first move only notices the pointer.
    if (pointerIn()) {
        // Redraws only when the look changes; e.g. a move with no button held over a button
        // already Over draws nothing.
        if (event->buttons() == Qt::NoButton && m_currentState != Over)
            drawButton(Over);
        else if (event->buttons() == Qt::LeftButton && m_currentState != Down)
            drawButton(Down);
    }
    // The enter is raised after the look check, so the first move after entry changes no look and
    // the next one does.
    dispatchPointer(kEnter);
    raiseMouse(&ButtonControl::MouseMove, event->buttons(), event->modifiers(), inTwips(event));
}

void SkinButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (left)
        drawButton(Up);
    // QPointer notices if the button is deleted during the MouseUp signal, and then no click is
    // emitted.
    QPointer<SkinButton> self(this);
    raiseMouse(&ButtonControl::MouseUp, event->button(), event->modifiers(), inTwips(event));
    const QPoint pos = event->position().toPoint();
    // A click needs the release inside the rectangle and, when a mask is set, inside the shape; a
    // release elsewhere raises MouseUp only.
    if (self && left && rect().contains(pos) && (mask().isEmpty() || mask().contains(pos)))
        emit clicked();
}

// Keys raise their events and change nothing: Space and Enter do not click.
void SkinButton::keyPressEvent(QKeyEvent *event)
{
    raiseKeyDown(event);
    QWidget::keyPressEvent(event);
}

void SkinButton::keyReleaseEvent(QKeyEvent *event)
{
    raiseKeyUp(event);
    QWidget::keyReleaseEvent(event);
}

void SkinButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Only a pointer counted as inside is watched, so a second leave adds nothing.
    if (pointerIn())
        watchPointer();
}

// Qt says the pointer left the shape; it has left the control only once it
// is off the rectangle.
void SkinButton::watchPointer()
{
    // While the pointer is still on the rectangle the timer reruns this check; once it is off, or
    // no entry is counted, the exit follows.
    if (pointerIn() && onSurface(mapFromGlobal(QCursor::pos()))) {
        m_leavePoll.start();
        return;
    }
    pointerOutside();
}

void SkinButton::pointerOutside()
{
    m_leavePoll.stop();
    // The exit is raised once; a repeated call only stops the timer.
    if (m_lastPointerEvent == kExit)
        return;
    dispatchPointer(kExit);
    // The look returns to up only when it is something else.
    if (m_currentState != Up)
        drawButton(Up);
}

void SkinButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_hasFocus = true;
    redraw();
}

void SkinButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_hasFocus = false;
    redraw();
}

// The window marks (or unmarks) this button as its default: it shows the
// focus look while marked.
void SkinButton::defaultChanged()
{
    // Being marked default shares the focus flag, so a later focus-out also clears the default
    // look.
    m_hasFocus = isDefault();
    redraw();
}

void SkinButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // Re-enabling resets the remembered state to Up, so the next press sets value 0.
        if (isEnabled())
            m_currentState = Up;
        redraw();
        if (!isEnabled()) {
            // A disabled button takes no pointer input: it stops watching
            // the pointer without raising anything, and a later entry is
            // a new one.
            m_leavePoll.stop();
            if (pointerIn())
                m_lastPointerEvent = kExit;
        }
    }
}

bool SkinButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // The tooltip shows only over the picture's rectangle and is bounded by it; with no
        // picture that rectangle is empty and no tooltip shows, and the event is consumed either
        // way.
        if (!m_toolTipText.isEmpty() && m_pictureRect.contains(help->pos()))
            QToolTip::showText(help->globalPos(), m_toolTipText, this, m_pictureRect);
        else
            QToolTip::hideText();
        return true;
    }
    return ButtonControl::event(event);
}

// Drag and drop ------------------------------------------------------------

namespace {

// The design's data formats of the Qt formats that have one.
constexpr struct {
    const char *mimeType;
    short format;
} kDataFormats[] = {
    {"text/plain", 1}, {"application/x-qt-image", 2}, {"text/uri-list", 15}, {"text/rtf", -16639},
};

// An unknown type gives format 0.
short dataFormatOf(const QString &mimeType)
{
    for (const auto &f : kDataFormats)
        if (mimeType == QLatin1String(f.mimeType))
            return f.format;
    return 0;
}

// The data of a drag from the button. A format that the start of the drag
// names without data is asked of the button (OLESetData) when the drop
// target first wants it.
class DragData : public QMimeData {
public:
    explicit DragData(SkinButton *source) : m_source(source) {}

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        // A format listed with empty data is asked for; m_asking stops a nested request made
        // during the OLESetData signal, and a destroyed source is not asked.
        if (m_source && !m_asking && hasFormat(mimeType)
            && QMimeData::retrieveData(mimeType, QMetaType::fromType<QByteArray>()).toByteArray().isEmpty()) {
            m_asking = true;
            // The handler is given this object, without const, so it can fill in the data.
            emit m_source->OLESetData(const_cast<DragData *>(this), dataFormatOf(mimeType));
            m_asking = false;
        }
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    QPointer<SkinButton> m_source;
    mutable bool m_asking = false;
};

constexpr int kEffects = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// Answers the drag with the action the handler's effect allows, preferring
// the one the drag proposes; an effect that allows none refuses the drop.
void answer(QDropEvent *event, int effect)
{
    Qt::DropAction action = Qt::IgnoreAction;
    // The proposed action wins if the effect allows it; otherwise the last of link, move and copy
    // that both sides allow is taken, so copy beats move and move beats link.
    if (effect & event->proposedAction()) {
        action = event->proposedAction();
    } else {
        for (Qt::DropAction a : {Qt::LinkAction, Qt::MoveAction, Qt::CopyAction})
            if (effect & a & event->possibleActions())
                action = a;
    }
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

} // namespace

void SkinButton::setOleDropMode(int mode)
{
    m_oleDropMode = mode;
    // Only mode 1 accepts drops; any other mode is stored and refuses them.
    setAcceptDrops(mode == 1);
}

void SkinButton::OLEDrag()
{
    auto *data = new DragData(this);
    // After the signal, bits outside copy, move and link are dropped, and when none are left the
    // data is deleted and the drag ends with no completion signal.
    int allowed = Qt::CopyAction | Qt::MoveAction;
    emit OLEStartDrag(data, allowed);
    allowed &= kEffects;
    if (allowed == 0) {
        delete data;
        return;
    }
    QPointer<SkinButton> self(this);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction action) {
        int effect = int(action);
        bool defaultCursors = true;
        emit OLEGiveFeedback(effect, defaultCursors);
    });
    // exec blocks until the drag ends and the button may be destroyed meanwhile, so completion is
    // reported only while self is still set.
    int effect = int(drag->exec(Qt::DropActions(allowed)));
    drag->deleteLater();
    if (self)
        emit OLECompleteDrag(effect);
}

void SkinButton::dragOver(QDragMoveEvent *event, short state)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    // The drag's data, position, buttons and modifiers are kept so dragLeaveEvent, which carries
    // none of them, can report the leave with the last values.
    m_dragData = event->mimeData();
    m_dragPosition = event->position().toPoint();
    m_dragButtons = event->buttons();
    m_dragModifiers = event->modifiers();
    // The effect starts as the drag's possible actions among copy, move and link; answer picks the
    // action from the effect as it stands after the signal.
    int effect = int(event->possibleActions()) & kEffects;
    emit OLEDragOver(event->mimeData(), effect, buttonCode(m_dragButtons), shiftCode(m_dragModifiers),
                     float(m_dragPosition.x()), float(m_dragPosition.y()), state);
    answer(event, effect);
    // State 0 is the enter, 2 a move and 1 the leave; only the enter draws the over look.
    if (state == 0)
        drawButton(Over);
}

void SkinButton::dragEnterEvent(QDragEnterEvent *event) { dragOver(event, 0); }

void SkinButton::dragMoveEvent(QDragMoveEvent *event) { dragOver(event, 2); }

void SkinButton::dragLeaveEvent(QDragLeaveEvent *)
{
    int effect = 0;
    emit OLEDragOver(m_dragData, effect, buttonCode(m_dragButtons), shiftCode(m_dragModifiers),
                     float(m_dragPosition.x()), float(m_dragPosition.y()), 1);
    m_dragData = nullptr;
    // The leave reports effect 0 and returns the look to up.
    drawButton(Up);
}

void SkinButton::dropEvent(QDropEvent *event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    int effect = int(event->possibleActions()) & kEffects;
    const QPointF pos = event->position();
    emit OLEDragDrop(event->mimeData(), effect, buttonCode(event->buttons()), shiftCode(event->modifiers()),
                     float(pos.x()), float(pos.y()));
    // The kept data is forgotten after the drop, as after a leave.
    m_dragData = nullptr;
    answer(event, effect);
}

} // namespace tav::controls
