#pragma once

#include "controls/buttoncontrol.h"
#include "controls/colors.h"
#include "controls/picture.h"
#include "controls/propertybag.h"


// The program's skinnable picture button ("ButtonEx"). In skin mode
// (appearance 2 with an up skin) it shows one of its state pictures (up,
// over, down, disabled, focus), takes its size from that skin and its
// shape from the skin less the pixels of its transparent colour: what lies
// outside the shape is neither drawn nor clickable. Otherwise it is a push
// or toggle button with an edge frame, a picture per state and a centred
// caption. The windows use it through clicked() and enabled; its skins and
// colours are instance settings, given when it is built.
// The pointer's leaving comes from Qt's leave events and from the moves Qt
// keeps delivering while a button is held down, so no polling timer runs.
namespace tav::controls {

class SkinButton : public ButtonControl {
    Q_OBJECT
public:
    enum State { Down = 0, Up = 1, Over = 2, Disabled = 3, Focus = 4 };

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
    void setOleDropMode(int mode) { m_oleDropMode = mode; }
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
    QString toolTipText() const { return toolTip(); }
    void setToolTipText(const QString &text) { setToolTip(text); }
    Bgr transparentColor() const { return m_transparentColor; }
    void setTransparentColor(Bgr c) { m_transparentColor = c; redraw(); }
    int value() const { return m_value; } // 0 pressed, 1 released
    void setValue(int value) { m_value = value; drawButton(value); }
    int whatsThisHelpId() const { return m_whatsThisHelpId; }
    void setWhatsThisHelpId(int id) { m_whatsThisHelpId = id; }

    // A dotted rectangle round the whole control; a second call removes it.
    void drawHighlight();
    void clearHighlight();

    // What is drawn, for tests and pictures.
    bool isSkinMode() const { return m_appearance == 2 && m_skinUp.isSet(); }
    int currentState() const { return m_currentState; }
    Picture shownSkin() const { return m_shownSkin; }
    QString lastPointerEvent() const { return m_lastPointerEvent; }

    QSize sizeHint() const override;

signals:
    void mouseEnter();
    void mouseExit();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void redraw() { drawButton(m_currentState); }
    void drawButton(int state);
    void drawSkin(int state, bool focus);
    void applyShape();
    void pointerOutside();
    void dispatchPointer(const QString &name);
    bool onSurface(QPoint pos) const;
    Picture statePicture(int state) const;
    void paintEdges(QPainter &p) const;
    QRect paintPicture(QPainter &p, int state) const;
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
    bool m_polling = false;    // between the first move over it and the pointer leaving
    Picture m_shownSkin;       // skin mode: the skin drawn
    bool m_shapeWanted = false;
    bool m_highlightRect = false;
};

} // namespace tav::controls
