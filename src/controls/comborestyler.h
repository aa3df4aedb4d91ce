#pragma once

#include "controls/colors.h"
#include "controls/picture.h"
#include "controls/windowhook.h"

#include <QPointer>
#include <QWidget>

class QComboBox;

// Redraws the border and drop button of every combo box of one window in
// the current style ("ThemedComboBox"): a one-pixel border in the style's
// border colour (or a colour per kind of list), and a drop button drawn by
// the style or stretched from the caller's pictures, with normal, hot,
// pressed and disabled looks. No window of the program carries one.
namespace tav::controls {

class ComboRestyler : public QObject {
    Q_OBJECT
public:
    enum ButtonState { Normal = 1, Hot = 2, Pressed = 3, DisabledButton = 4 };

    // Attaches to the window's combo boxes the first time it is activated.
    explicit ComboRestyler(QWidget *window);

    int borderColorStyle() const { return m_borderColorStyle; }
    void setBorderColorStyle(int style) { m_borderColorStyle = qBound(0, style, 1); }
    int buttonThemeType() const { return m_buttonThemeType; }
    void setButtonThemeType(int type);
    Picture buttonNormal() const { return m_buttons[0]; }
    void setButtonNormal(const Picture &p);
    Picture buttonOver() const { return m_buttons[1]; }
    void setButtonOver(const Picture &p) { m_buttons[1] = p; }
    Picture buttonPressed() const { return m_buttons[2]; }
    void setButtonPressed(const Picture &p) { m_buttons[2] = p; }
    Picture buttonDisabled() const { return m_buttons[3]; }
    void setButtonDisabled(const Picture &p) { m_buttons[3] = p; }
    Bgr comboBoxBorderColor() const { return m_comboBorder; }
    void setComboBoxBorderColor(Bgr c) { m_comboBorder = c; }
    // Lists of drives and picture lists are combo boxes too in Qt; their
    // colours are kept for windows that tell them apart by objectName.
    Bgr driveListBoxBorderColor() const { return m_driveBorder; }
    void setDriveListBoxBorderColor(Bgr c) { m_driveBorder = c; }
    Bgr imageComboBorderColor() const { return m_imageBorder; }
    void setImageComboBorderColor(Bgr c) { m_imageBorder = c; }

    bool activated() const { return m_activated; }

    // The drop button's look for the pointer and list state.
    ButtonState buttonState(const QComboBox *combo) const;

private:
    void attachCombos();
    void onWindow(bool before, bool &handled, bool &result, QWidget *window, QEvent *event, qint32 &);
    void onCombo(bool before, bool &handled, bool &result, QWidget *window, QEvent *event, qint32 &);
    void paint(QComboBox *combo);

    QPointer<QWidget> m_window;
    WindowHook m_hook;
    int m_borderColorStyle = 0;
    int m_buttonThemeType = 0;
    Picture m_buttons[4];
    Bgr m_themeBorder = 0;
    Bgr m_comboBorder = 0;
    Bgr m_driveBorder = 0;
    Bgr m_imageBorder = 0;
    bool m_activated = false;
    bool m_pressed = false;
    QPointer<QComboBox> m_hot;
};

} // namespace tav::controls
