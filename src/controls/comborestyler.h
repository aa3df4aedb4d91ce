#pragma once

#include "controls/colors.h"
#include "controls/hookregistry.h"
#include "controls/picture.h"
#include "controls/propertybag.h"

#include <QComboBox>

#include <QPointer>
#include <QWidget>

class QPainter;

// Redraws the border and drop button of every combo box of the window it
// is placed on in the current style ("ThemedComboBox"): a one-pixel border
// in the style's text-box border colour (or a colour per kind of list), and
// a drop button drawn by the style or stretched from the caller's pictures,
// with normal, hot, pressed and disabled looks. No window of the program
// carries one.
//
// Qt has one list control where the design had three. What counts as which:
// a combo box over Qt's model of drives and folders (QFileSystemModel) is a
// drive list; one whose first item shows a picture is an image combo; every
// other QComboBox is a combo box. A combo whose drop button is hidden is one
// whose style gives the button no width (a style sheet can do that).
//
// "Themed" means the window's style draws a visual style of its own rather
// than the classic Windows look; the check runs again whenever the window's
// style, palette or the platform theme changes.
namespace tav::controls {

class ComboRestyler : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BorderColorStyle READ borderColorStyle WRITE setBorderColorStyle)
    Q_PROPERTY(tav::controls::Picture ButtonDisabled READ buttonDisabled WRITE setButtonDisabled)
    Q_PROPERTY(tav::controls::Picture ButtonNormal READ buttonNormal WRITE setButtonNormal)
    Q_PROPERTY(tav::controls::Picture ButtonOver READ buttonOver WRITE setButtonOver)
    Q_PROPERTY(tav::controls::Picture ButtonPressed READ buttonPressed WRITE setButtonPressed)
    Q_PROPERTY(int ButtonThemeType READ buttonThemeType WRITE setButtonThemeType)
    Q_PROPERTY(quint32 ComboBoxBorderColor READ comboBoxBorderColor WRITE setComboBoxBorderColor)
    Q_PROPERTY(quint32 DriveListBoxBorderColor READ driveListBoxBorderColor WRITE setDriveListBoxBorderColor)
    Q_PROPERTY(quint32 ImageComboBorderColor READ imageComboBorderColor WRITE setImageComboBorderColor)
    Q_PROPERTY(bool Activated READ activated)
public:
    enum ButtonState { Normal = 1, Hot = 2, Pressed = 3, DisabledButton = 4 };
    enum MouseState { Idle = 0, Hover = 1, PressedMouse = 3, Released = 5 };
    enum Kind { ComboBoxKind, DriveListKind, ImageComboKind };

    // What the drop button shows and what becomes of the pressed flag.
    struct Look {
        ButtonState state;
        bool pressedFlag;
    };
    static Look buttonLook(bool enabled, MouseState mouse, bool pressedFlag, bool pointerOver, bool listDropped);

    // Placed on a window, built from its stored settings; it then waits for
    // the window's first activation to restyle the window's combo boxes.
    explicit ComboRestyler(QWidget *parent, const PropertyBag &settings = {});
    ~ComboRestyler() override;

    // Stored settings by name; the colours' default is the style's border
    // colour sampled when the control was made.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    int borderColorStyle() const { return m_borderColorStyle; }
    void setBorderColorStyle(int style);
    // 0 the style's drop button; otherwise the pictures, stretched. 1
    // without a normal picture falls back to 0.
    int buttonThemeType() const { return m_buttonThemeType; }
    void setButtonThemeType(int type);
    Picture buttonNormal() const { return m_buttons[0]; }
    void setButtonNormal(const Picture &p);
    Picture buttonOver() const { return m_buttons[1]; }
    void setButtonOver(const Picture &p) { setButton(1, p); }
    Picture buttonPressed() const { return m_buttons[2]; }
    void setButtonPressed(const Picture &p) { setButton(2, p); }
    Picture buttonDisabled() const { return m_buttons[3]; }
    void setButtonDisabled(const Picture &p) { setButton(3, p); }
    Bgr comboBoxBorderColor() const { return m_kindBorders[ComboBoxKind]; }
    void setComboBoxBorderColor(Bgr c) { setKindBorder(ComboBoxKind, c); }
    Bgr driveListBoxBorderColor() const { return m_kindBorders[DriveListKind]; }
    void setDriveListBoxBorderColor(Bgr c) { setKindBorder(DriveListKind, c); }
    Bgr imageComboBorderColor() const { return m_kindBorders[ImageComboKind]; }
    void setImageComboBorderColor(Bgr c) { setKindBorder(ImageComboKind, c); }

    // Whether the window's combo boxes have been attached.
    bool activated() const { return m_activated; }
    bool isThemed() const { return m_themed; }
    // The style's text-box border colour, sampled when the control was made.
    Bgr themeBorderColor() const { return m_themeBorder; }

    // A one-pixel solid line in the colour (a system colour is resolved
    // first), its end point left out.
    static void DrawLine(QPainter &painter, int x1, int y1, int x2, int y2, Bgr color);

    // Every message of the window, its combo boxes and their lists passes
    // here (before or after the receiver's own handling, as attached).
    void Subclass_WndProc(bool before, bool &handled, bool &result, QWidget *window, QEvent *&event);

    // The current style's name when it draws a visual style, empty for the
    // classic Windows look.
    static QString themeName(const QWidget *window);
    static Kind kindOf(const QComboBox *combo);
    // Whether the combo's style leaves its drop button out.
    static bool buttonHidden(const QComboBox *combo);
    // The border-coloured row drawn across a combo without a drop button,
    // where the design's always-open list met its edit field: lower on a
    // display of 12 twips per pixel (120 dpi).
    static int dividerRow(int dpi);
    // The button's look now (what the next painting would show).
    ButtonState buttonState(const QComboBox *combo) const;
    MouseState mouseState() const { return m_mouse; }
    bool isTracking() const { return m_tracking; }
    QComboBox *hotCombo() const { return m_hot; }
    const HookRegistry &hooks() const { return m_hooks; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setButton(int index, const Picture &p);
    void setKindBorder(Kind kind, Bgr c);
    void repaintCombos();
    void detectTheme();
    Bgr sampleBorderColor() const;
    void attachCombos();
    void onCombo(bool before, QComboBox *combo, QEvent *event);
    void onPopup(QComboBox *combo, QEvent *event);
    void pointerMoved(QComboBox *combo, bool over);
    void stopTracking();
    bool pointerOver(const QComboBox *combo) const;
    static bool listDropped(const QComboBox *combo);
    void paint(QComboBox *combo);
    // The look the combo's state gives now; refreshLook also keeps its
    // pressed flag.
    Look lookOf(const QComboBox *combo) const;
    Look refreshLook(QComboBox *combo);
    void draw(QComboBox *combo);
    void drawButton(QPainter &p, QComboBox *combo, const QRect &button, ButtonState state) const;
    void flattenList(QComboBox *combo, QWidget *viewport);
    void placeList(QComboBox *combo);

    QPointer<QWidget> m_window;
    HookRegistry m_hooks;
    int m_borderColorStyle = 0;
    int m_buttonThemeType = 0;
    Picture m_buttons[4]; // normal, over, pressed, disabled
    Bgr m_themeBorder = 0;
    Bgr m_kindBorders[3] = {0, 0, 0};
    bool m_themed = false;
    bool m_activated = false;
    bool m_pressed = false;
    bool m_tracking = false;
    MouseState m_mouse = Idle;
    QPointer<QComboBox> m_hot;
    QPointer<QComboBox> m_timerCombo;
    int m_timerId = 0;
};

} // namespace tav::controls
