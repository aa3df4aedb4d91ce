#pragma once

#include "controls/buttoncontrol.h"
#include "controls/colors.h"
#include "controls/picture.h"
#include "controls/propertybag.h"

#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QTimer>


// The program's skinnable picture button ("ButtonEx"). In skin mode
// (appearance 2 with an up skin) it shows one of its state pictures (up,
// over, down, disabled, focus), takes its size from that skin and its
// shape from the skin less the pixels of its transparent colour: what lies
// outside the shape is neither drawn nor clickable. Otherwise it is a push
// or toggle button with an edge frame, a picture per state and a centred
// caption. The windows use it through clicked() and enabled; its skins and
// colours are instance settings, given when it is built, and are also
// properties under their design names.
// It keeps its drawing on a surface of its own, redrawn when its state
// changes and shown as it stands on a repaint; hdc() lets others draw on it
// until the next state change.
// The pointer has left when it is off the control's rectangle, whatever
// the shape: Qt's leave event (or a move while a button is held) says when
// to look, and while the pointer still stands on the rectangle (over a
// see-through part, or on a control hidden or covered under it) a poll
// watches it until it goes.
namespace tav::controls {

class SkinButton : public ButtonControl {
    Q_OBJECT
    // What a designer shows for the members.
    Q_CLASSINFO("Appearance", "Returns/sets whether or not the control is painted with 3-D effects.")
    Q_CLASSINFO("BackColor", "Returns/sets the background color used to display text and graphics in the control.")
    Q_CLASSINFO("Caption", "Returns/sets the text displayed in the control.")
    Q_CLASSINFO("CaptionOffsetX", "Returns/sets the horizontal offset for displaying the caption.")
    Q_CLASSINFO("CaptionOffsetY", "Returns/sets the vertical offset for displaying the caption.")
    Q_CLASSINFO("Enabled", "Returns/sets a value that determines whether an object can respond to user-generated events.")
    Q_CLASSINFO("ForeColor", "Returns/sets the foreground color used to display text and graphics in the control.")
    Q_CLASSINFO("Font", "Returns/sets a Font object used to display text in the control.")
    Q_CLASSINFO("HighlightColor", "Returns/sets the highlight color used to display text and graphics when the mouse is over the control.")
    Q_CLASSINFO("HighlightPicture", "Returns/sets whether or not to highlight the object's picture with the HighlightColor.")
    Q_CLASSINFO("MouseIcon", "Returns/sets a custom mouse icon.")
    Q_CLASSINFO("MousePointer", "Returns/sets the type of mouse pointer displayed when over part of the control.")
    Q_CLASSINFO("Picture", "Returns/sets a graphic to be displayed in the control.")
    Q_CLASSINFO("PictureDisabled", "Returns/sets a graphic to be displayed in the control for the disabled state.")
    Q_CLASSINFO("PictureOffsetX", "Returns/sets the horizontal offset for displaying the picture.")
    Q_CLASSINFO("PictureOffsetY", "Returns/sets the vertical offset for displaying the picture.")
    Q_CLASSINFO("RightToLeft", "Determines text display direction and control visual appearance on a bidirectional system.")
    Q_CLASSINFO("SkinDisabled", "Returns/sets a graphic to be displayed for the control when it is disabled.")
    Q_CLASSINFO("SkinDown", "Returns/sets a graphic to be displayed for the control the mouse has been pressed over it.")
    Q_CLASSINFO("SkinFocus", "Returns/sets a graphic to be displayed for the control when it default.")
    Q_CLASSINFO("SkinOver", "Returns/sets a graphic to be displayed for the control when the mouse is over it.")
    Q_CLASSINFO("SkinUp", "Returns/sets a graphic to be displayed for the control.")
    Q_CLASSINFO("Style", "Returns/sets the style for the control.")
    Q_CLASSINFO("ToolTipText", "Returns/sets the text displayed when the mouse cursor is over the control.")
    Q_CLASSINFO("TransparentColor", "Returns/sets the color of the Picture property to make transparent.")
    Q_CLASSINFO("Value", "Returns/sets a default state for the control.")
    Q_CLASSINFO("WhatsThisHelpID", "Returns/sets an associated help context ID for the control.")
    Q_CLASSINFO("Click", "Occurs when the user presses and then releases a mouse button over the control.")
    Q_CLASSINFO("KeyDown", "Occurs when the user presses a key while the control has the focus.")
    Q_CLASSINFO("KeyPress", "Occurs when the user presses and releases an ANSI key.")
    Q_CLASSINFO("KeyUp", "Occurs when the user releases a key while the control has the focus.")
    Q_CLASSINFO("MouseDown", "Occurs when the user presses the mouse button while the control has the focus.")
    Q_CLASSINFO("MouseEnter", "Occurs when the user moves the mouse over the control after MouseExit event.")
    Q_CLASSINFO("MouseExit", "Occurs when the user moves the mouse out of the control after MouseEnter event.")
    Q_CLASSINFO("MouseMove", "Occurs when the user moves the mouse.")
    Q_CLASSINFO("MouseUp", "Occurs when the user releases the mouse button while the control has the focus.")
    Q_CLASSINFO("Resize", "Occurs when a form is first displayed or the size of the control changes.")

    Q_PROPERTY(bool AllowDefault READ allowDefault WRITE setAllowDefault)
    Q_PROPERTY(bool AllowFocus READ allowFocus WRITE setAllowFocus)
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(int CaptionOffsetX READ captionOffsetX WRITE setCaptionOffsetX)
    Q_PROPERTY(int CaptionOffsetY READ captionOffsetY WRITE setCaptionOffsetY)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(quint32 HighlightColor READ highlightColor WRITE setHighlightColor)
    Q_PROPERTY(bool HighlightPicture READ highlightPicture WRITE setHighlightPicture)
    Q_PROPERTY(int OLEDropMode READ oleDropMode WRITE setOleDropMode)
    Q_PROPERTY(tav::controls::Picture Picture READ picture WRITE setPicture)
    Q_PROPERTY(tav::controls::Picture PictureDisabled READ pictureDisabled WRITE setPictureDisabled)
    Q_PROPERTY(tav::controls::Picture PictureDown READ pictureDown WRITE setPictureDown)
    Q_PROPERTY(tav::controls::Picture PictureFocus READ pictureFocus WRITE setPictureFocus)
    Q_PROPERTY(int PictureOffsetX READ pictureOffsetX WRITE setPictureOffsetX)
    Q_PROPERTY(int PictureOffsetY READ pictureOffsetY WRITE setPictureOffsetY)
    Q_PROPERTY(tav::controls::Picture PictureOver READ pictureOver WRITE setPictureOver)
    Q_PROPERTY(bool RightToLeft READ rightToLeft WRITE setRightToLeft)
    Q_PROPERTY(tav::controls::Picture SkinDisabled READ skinDisabled WRITE setSkinDisabled)
    Q_PROPERTY(tav::controls::Picture SkinDown READ skinDown WRITE setSkinDown)
    Q_PROPERTY(tav::controls::Picture SkinFocus READ skinFocus WRITE setSkinFocus)
    Q_PROPERTY(tav::controls::Picture SkinOver READ skinOver WRITE setSkinOver)
    Q_PROPERTY(tav::controls::Picture SkinUp READ skinUp WRITE setSkinUp)
    Q_PROPERTY(int Style READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(QString ToolTipText READ toolTipText WRITE setToolTipText)
    Q_PROPERTY(quint32 TransparentColor READ transparentColor WRITE setTransparentColor)
    Q_PROPERTY(int Value READ value WRITE setValue)
    Q_PROPERTY(int WhatsThisHelpID READ whatsThisHelpId WRITE setWhatsThisHelpId)
public:
    enum State { Down = 0, Up = 1, Over = 2, Disabled = 3, Focus = 4 };

    // A new control, named by its container "ButtonEx1", "ButtonEx2", ...
    // (the first name no other child has), captioned "ButtonEx1".
    explicit SkinButton(QWidget *parent = nullptr);
    // Builds the control from its stored settings (pictures missing from
    // them are no picture).
    SkinButton(const QString &name, const PropertyBag &settings, QWidget *parent = nullptr);

    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    // The access key a caption sets: the character after the first single
    // "&" (as written), empty for a trailing "&", and the previous key when
    // the caption has no single "&".
    static QString accessKeyOf(const QString &caption, const QString &previous);

    bool allowDefault() const { return m_allowDefault; }
    void setAllowDefault(bool on) { m_allowDefault = on; redraw(); }
    bool allowFocus() const { return m_allowFocus; }
    void setAllowFocus(bool on) { m_allowFocus = on; redraw(); }
    int appearance() const { return m_appearance; }
    void setAppearance(int appearance) { m_appearance = appearance; redraw(); }
    Bgr backColor() const { return m_backColor; }
    void setBackColor(Bgr c) { m_backColor = c; redraw(); }
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style) { m_borderStyle = style; redraw(); }
    QString caption() const override { return m_caption; }
    void setCaption(const QString &caption) override;
    int captionOffsetX() const { return m_captionOffset.x(); }
    void setCaptionOffsetX(int x) { m_captionOffset.setX(x); redraw(); }
    int captionOffsetY() const { return m_captionOffset.y(); }
    void setCaptionOffsetY(int y) { m_captionOffset.setY(y); redraw(); }
    Bgr foreColor() const { return m_foreColor; }
    void setForeColor(Bgr c) { m_foreColor = c; redraw(); }
    Bgr highlightColor() const { return m_highlightColor; }
    void setHighlightColor(Bgr c) { m_highlightColor = c; redraw(); }
    bool highlightPicture() const { return m_highlightPicture; }
    void setHighlightPicture(bool on) { m_highlightPicture = on; drawButton(Disabled); }
    int oleDropMode() const { return m_oleDropMode; }
    // 1 takes drops and raises the drop events; 0 (the default) takes none.
    void setOleDropMode(int mode);
    Picture picture() const { return m_picture; }
    void setPicture(const Picture &p) { m_picture = p; redraw(); }
    Picture pictureDisabled() const { return m_pictureDisabled; }
    void setPictureDisabled(const Picture &p) { m_pictureDisabled = p; }
    Picture pictureDown() const { return m_pictureDown; }
    void setPictureDown(const Picture &p) { m_pictureDown = p; }
    Picture pictureFocus() const { return m_pictureFocus; }
    void setPictureFocus(const Picture &p) { m_pictureFocus = p; }
    Picture pictureOver() const { return m_pictureOver; }
    void setPictureOver(const Picture &p) { m_pictureOver = p; }
    int pictureOffsetX() const { return m_pictureOffset.x(); }
    void setPictureOffsetX(int x) { m_pictureOffset.setX(x); redraw(); }
    int pictureOffsetY() const { return m_pictureOffset.y(); }
    void setPictureOffsetY(int y) { m_pictureOffset.setY(y); redraw(); }
    bool rightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool on) { m_rightToLeft = on; redraw(); }
    Picture skinDisabled() const { return m_skinDisabled; }
    void setSkinDisabled(const Picture &p) { m_skinDisabled = p; redraw(); }
    Picture skinDown() const { return m_skinDown; }
    void setSkinDown(const Picture &p) { m_skinDown = p; redraw(); }
    Picture skinFocus() const { return m_skinFocus; }
    void setSkinFocus(const Picture &p) { m_skinFocus = p; redraw(); }
    Picture skinOver() const { return m_skinOver; }
    void setSkinOver(const Picture &p) { m_skinOver = p; redraw(); }
    Picture skinUp() const { return m_skinUp; }
    void setSkinUp(const Picture &p) { m_skinUp = p; redraw(); }
    int buttonStyle() const { return m_style; } // "Style": 0 push button, 1 toggle
    void setButtonStyle(int style) { m_style = style; redraw(); }
    // Shown while the pointer rests on the picture.
    QString toolTipText() const { return m_toolTipText; }
    void setToolTipText(const QString &text) { m_toolTipText = text; }
    Bgr transparentColor() const { return m_transparentColor; }
    void setTransparentColor(Bgr c) { m_transparentColor = c; redraw(); }
    int value() const { return m_value; } // 0 pressed, 1 released
    void setValue(int value) { m_value = value; drawButton(value); }
    // Kept for the windows; there is no help system to open it.
    int whatsThisHelpId() const { return m_whatsThisHelpId; }
    void setWhatsThisHelpId(int id) { m_whatsThisHelpId = id; }

    // The control's drawing surface, drawn up to date: what is painted on
    // it shows at the next Refresh, until the next state change redraws it.
    QPaintDevice *hdc();

    // What is drawn, for tests and pictures.
    bool isSkinMode() const { return m_appearance == 2 && m_skinUp.isSet(); }
    int currentState() const { return m_currentState; }
    Picture shownSkin() const { return m_shownSkin; }
    QRect pictureRect() const { return m_pictureRect; }
    QString lastPointerEvent() const { return m_lastPointerEvent; }

    QSize sizeHint() const override;

public slots:
    // A dotted rectangle round the whole surface; drawn again before a
    // redraw, it is gone.
    void DrawHighlight();
    // Redraws the control, without the rectangle.
    void ClearHighlight();
    // Starts a drag with the control as its source: OLEStartDrag fills the
    // data and may allow no effect, which cancels it; OLEGiveFeedback
    // follows the drag; OLECompleteDrag tells how it ended.
    void OLEDrag();

signals:
    void MouseEnter();
    void MouseExit();
    void Resize();
    // Drag and drop, with the design's effects (0 none, 1 copy, 2 move, 4
    // link, as Qt's drop actions), states (0 entering, 1 leaving, 2 over)
    // and coordinates in pixels. Effects are references: what a handler
    // writes goes back to the drag.
    void OLECompleteDrag(int &effect);
    void OLEDragDrop(const QMimeData *data, int &effect, short button, short shift, float x, float y);
    void OLEDragOver(const QMimeData *data, int &effect, short button, short shift, float x, float y,
                     short state);
    void OLEGiveFeedback(int &effect, bool &defaultCursors);
    void OLESetData(QMimeData *data, short dataFormat);
    void OLEStartDrag(QMimeData *data, int &allowedEffects);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void defaultChanged() override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void redraw() { drawButton(m_currentState); }
    void drawButton(int state);
    void drawSkin(int state, bool focus);
    void applyShape();
    void renderSurface();
    void pointerOutside();
    void watchPointer();
    void dragOver(QDragMoveEvent *event, short state);
    void dispatchPointer(const QString &name);
    // Between the first move over it and the pointer leaving.
    bool pointerIn() const;
    bool onSurface(QPoint pos) const;
    Picture statePicture(int state) const;
    void paintEdges(QPainter &p) const;
    QRect paintPicture(QPainter &p, int state) const; // where the picture went
    void paintCaption(QPainter &p, int state, const QRect &pictureRect) const;

    bool m_allowDefault = true;
    bool m_allowFocus = true;
    int m_appearance = 1;
    Bgr m_backColor = SysButtonFace;
    int m_borderStyle = 1;
    QString m_caption;
    QPoint m_captionOffset;
    Bgr m_foreColor = SysButtonText;
    Bgr m_highlightColor = SysButtonText;
    bool m_highlightPicture = false;
    int m_oleDropMode = 0;
    Picture m_picture = Picture::empty();
    Picture m_pictureDisabled = Picture::empty();
    Picture m_pictureDown = Picture::empty();
    Picture m_pictureFocus = Picture::empty();
    QPoint m_pictureOffset;
    Picture m_pictureOver = Picture::empty();
    bool m_rightToLeft = false;
    Picture m_skinDisabled = Picture::empty();
    Picture m_skinDown = Picture::empty();
    Picture m_skinFocus = Picture::empty();
    Picture m_skinOver = Picture::empty();
    Picture m_skinUp = Picture::empty();
    int m_style = 0;
    Bgr m_transparentColor = 0xFF0000;
    int m_value = 1;
    int m_whatsThisHelpId = 0;

    int m_currentState = Up;
    int m_drawnState = Up;     // the state the last drawing was asked for
    bool m_focusLook = false;  // the focus look of the last drawing
    bool m_hasFocus = false;
    QString m_lastPointerEvent;
    QTimer m_leavePoll;        // after Qt's leave, while the pointer is still on the rectangle
    Picture m_shownSkin;       // skin mode: the skin drawn
    bool m_shapeWanted = false;
    QString m_toolTipText;
    QImage m_surface;
    bool m_surfaceStale = true;
    QRect m_pictureRect;       // where the picture was last drawn; empty for none
    // The drag over the control, for the leaving notice.
    QPointer<const QMimeData> m_dragData;
    QPoint m_dragPosition;
    Qt::MouseButtons m_dragButtons;
    Qt::KeyboardModifiers m_dragModifiers;
};

} // namespace tav::controls
