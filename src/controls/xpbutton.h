#pragma once

#include "controls/buttoncontrol.h"
#include "controls/colors.h"
#include "controls/picture.h"
#include "controls/propertybag.h"


// The program's owner-drawn push button ("XpBs"): a face in one of five
// styles (0 raised, 1 flat, 2 menu entry, 3 XP button with rounded
// corners, 4 no frame), an optional picture beside a centred, word-wrapped
// caption, a hover look, the click sound, and an address to open on a
// click. The windows use it through clicked(), caption and enabled; the
// rest are its instance settings, given when it is built, and are also
// properties under their design names.
// The pointer's leaving comes from Qt's leave events and from the moves Qt
// keeps delivering while a button is held down, so no polling timer runs.
namespace tav::controls {

class XpButton : public ButtonControl {
    Q_OBJECT
    Q_PROPERTY(QFont Font READ font WRITE setButtonFont)
    Q_PROPERTY(int MousePointer READ mousePointer WRITE setMousePointer)
    Q_PROPERTY(bool ShowFocusRect READ showFocusRect WRITE setShowFocusRect)
    Q_PROPERTY(QString URL READ url WRITE setUrl)
    Q_PROPERTY(int ButtonStyle READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(int PicturePosition READ picturePosition WRITE setPicturePosition)
    Q_PROPERTY(tav::controls::Picture Picture READ picture WRITE setPicture)
    Q_PROPERTY(int PictureWidth READ pictureWidth WRITE setPictureWidth)
    Q_PROPERTY(int PictureHeight READ pictureHeight WRITE setPictureHeight)
    Q_PROPERTY(int PictureSize READ pictureSize WRITE setPictureSize)
    Q_PROPERTY(tav::controls::Picture PictureHover READ pictureHover WRITE setPictureHover)
    Q_PROPERTY(quint32 XPColor_Pressed READ xpColorPressed WRITE setXpColorPressed)
    Q_PROPERTY(quint32 XPColor_Hover READ xpColorHover WRITE setXpColorHover)
    Q_PROPERTY(bool XPDefaultColors READ xpDefaultColors WRITE setXpDefaultColors)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QString SoundOver READ soundOver WRITE setSoundOver)
    Q_PROPERTY(QString SoundClick READ soundClick WRITE setSoundClick)
    Q_PROPERTY(QString version READ version WRITE setVersion)
    Q_PROPERTY(bool DefCurHand READ defCurHand WRITE setDefCurHand)
    Q_PROPERTY(bool XPShowBorderAlways READ xpShowBorderAlways WRITE setXpShowBorderAlways)
    Q_PROPERTY(quint32 MaskColor READ maskColor WRITE setMaskColor)
    Q_PROPERTY(bool TransparentBG READ transparentBackground WRITE setTransparentBackground)
    Q_PROPERTY(int BEVEL READ bevel WRITE setBevel)
    Q_PROPERTY(int BEVELDEPTH READ bevelDepth WRITE setBevelDepth)
public:
    enum Style { Raised = 0, Flat = 1, MenuItem = 2, Xp = 3, NoFrame = 4 };

    // A new control: its container names it "XpBs1", "XpBs2", ... (the
    // first name no other child has), and the name is its caption.
    explicit XpButton(QWidget *parent = nullptr);
    // Builds the control from its stored settings; "Caption" defaults to
    // the control's name.
    XpButton(const QString &name, const PropertyBag &settings, QWidget *parent = nullptr);

    // Stored settings, read and written in their fixed orders.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    QString caption() const override { return m_caption; }
    void setCaption(const QString &caption) override;
    // The access key derived from the caption: lower case, empty for none.
    static QString accessKeyOf(const QString &caption);

    // The pointer setting is held as a 16-bit value.
    int mousePointer() const { return qint16(ButtonControl::mousePointer()); }
    // Copies the font's name, size, bold, italic, underline and
    // strikethrough into the button's font (not its exact weight).
    void setButtonFont(const QFont &font);
    int buttonStyle() const { return m_buttonStyle; }
    void setButtonStyle(int style);
    Bgr backColor() const { return m_backColor; }
    void setBackColor(Bgr c);
    Bgr foreColor() const { return m_foreColor; }
    void setForeColor(Bgr c);
    bool showFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool on);
    int picturePosition() const { return m_picturePosition; }
    void setPicturePosition(int position);
    Picture picture() const { return m_picture; }
    void setPicture(const Picture &picture);
    Picture pictureHover() const { return m_pictureHover; }
    void setPictureHover(const Picture &picture) { m_pictureHover = picture; }
    int pictureWidth() const { return m_pictureWidth; }
    void setPictureWidth(int width);
    int pictureHeight() const { return m_pictureHeight; }
    void setPictureHeight(int height);
    int pictureSize() const { return m_pictureSize; }
    void setPictureSize(int size);
    Bgr xpColorPressed() const { return m_xpColorPressed; }
    void setXpColorPressed(Bgr c) { m_xpColorPressed = c; }
    Bgr xpColorHover() const { return m_xpColorHover; }
    void setXpColorHover(Bgr c) { m_xpColorHover = c; }
    bool xpDefaultColors() const { return m_xpDefaultColors; }
    void setXpDefaultColors(bool on) { m_xpDefaultColors = on; }
    bool xpShowBorderAlways() const { return m_xpShowBorderAlways; }
    void setXpShowBorderAlways(bool on) { m_xpShowBorderAlways = on; }
    Bgr maskColor() const { return m_maskColor; }
    void setMaskColor(Bgr c);
    bool transparentBackground() const { return m_transparentBG; }
    void setTransparentBackground(bool on);
    int bevel() const { return m_bevel; }
    void setBevel(int bevel);
    int bevelDepth() const { return m_bevelDepth; }
    void setBevelDepth(int depth);
    QString soundClick() const { return m_soundClick; }
    void setSoundClick(const QString &path) { m_soundClick = path; }
    QString soundOver() const { return m_soundOver; }
    // Takes any value, as text; nothing plays it.
    void setSoundOver(const QString &path) { m_soundOver = path; }
    bool defCurHand() const { return m_defCurHand; }
    void setDefCurHand(bool on) { m_defCurHand = on; }
    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    static QString version() { return QStringLiteral("030102-155"); }
    void setVersion(const QString &) {} // the version is the control's own

    // State, for tests and for the windows' pictures.
    bool isPressed() const { return m_pressed; }
    bool looksPressed() const { return showsPressed(); }
    bool isHovered() const { return m_hover; }

    QSize sizeHint() const override;

public slots:
    // Opens the address: "mailto:" and any other non-empty one with the
    // system's handler; empty does nothing.
    void GoToURL();

signals:
    // The pointer came onto the control, with the shift state of that move;
    // it left, with the shift state of the last mouse press.
    void MouseIn(short shift);
    void MouseOut(short shift);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void afterShortcutClick() override { GoToURL(); }

private:
    enum class Face { Rest, Hover, Pressed };
    struct Layout {
        QRect picture;
        QRect caption;
    };

    void pointerInside(Qt::KeyboardModifiers modifiers);
    void pointerLeft();
    void forgetPointer();
    void press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos);
    void release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos);
    bool insideClient(QPoint pos) const;
    void updateShape();
    bool showsPressed() const { return m_pressed && !m_awayWhilePressed; }

    void paintBackground(QPainter &p) const;
    void paintFrame(QPainter &p) const;
    void paintXpFrame(QPainter &p, Face face) const;
    void paintBevel(QPainter &p, bool raised, int depth) const;
    Layout layout(QPainter &p) const;
    QRect measureCaption(const QFontMetrics &metrics, const QRect &content) const;
    void drawPicture(QPainter &p, QRect rect) const;
    void drawCaption(QPainter &p, QRect rect) const;

    QString m_caption;
    int m_buttonStyle = MenuItem;
    Bgr m_backColor = SysButtonFace;
    Bgr m_foreColor = SysButtonText;
    bool m_showFocusRect = true;
    int m_picturePosition = 1;
    Picture m_picture;      // the current picture
    Picture m_basePicture;  // shown when the pointer is not over the control
    Picture m_pictureHover = Picture::empty();
    int m_pictureWidth = 32;
    int m_pictureHeight = 32;
    int m_pictureSize = 1;
    QSize m_naturalPictureSize{32, 32};
    Bgr m_xpColorPressed = SysButtonHighlight;
    Bgr m_xpColorHover = SysLight;
    bool m_xpDefaultColors = true;
    bool m_xpShowBorderAlways = false;
    Bgr m_maskColor = 0;
    bool m_transparentBG = false;
    int m_bevel = 1;
    int m_bevelDepth = 8;
    QString m_soundClick = QStringLiteral(".\\resources\\click.wav");
    QString m_soundOver = QStringLiteral(".\\resources\\over.wav");
    bool m_defCurHand = false;
    QString m_url;

    bool m_focus = false;
    bool m_pressed = false;
    bool m_awayWhilePressed = false; // pressed, but the pointer left: drawn unpressed
    bool m_hover = false;
    bool m_keyHeld = false;
    Qt::MouseButton m_lastButton = Qt::NoButton;
    Qt::KeyboardModifiers m_lastModifiers;
    QPointF m_lastPosition;
};

} // namespace tav::controls
