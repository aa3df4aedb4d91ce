#pragma once

#include "controls/picture.h"

#include <QString>
#include <QWidget>

class QKeyEvent;

// What the program's two owner-drawn buttons share: clicked() and a click
// from code, the caption (also as "text", as on Qt's own buttons and
// labels, so one caption writer serves every control), the pointer
// settings, the Alt access key, the container's default-button mark, and
// the key and mouse events they raise in the design's codes: a key as the
// platform's key code, the shift state as 1 Shift, 2 Ctrl, 4 Alt, a mouse
// button as 1 left, 2 right, 4 middle.
namespace tav::controls {

class ButtonControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption WRITE setCaption)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(int MousePointer READ mousePointer WRITE setMousePointer)
    Q_PROPERTY(tav::controls::Picture MouseIcon READ mouseIcon WRITE setMouseIcon)
    Q_PROPERTY(quintptr hwnd READ hwnd)
public:
    using QWidget::QWidget;

    virtual QString caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;

    // The key that clicks the button with Alt; empty for none. Each
    // button derives it from its caption by its own rule.
    QString accessKey() const { return m_accessKey; }

    int mousePointer() const { return m_mousePointer; }
    // Applied as a 16-bit value: 0 the standard pointer, 99 the MouseIcon
    // picture (the standard pointer while there is none), 1 to 15 the
    // design's stock pointers (arrow, cross, I-beam, sizing arrows, up
    // arrow, hourglass, no-drop, arrow with hourglass, arrow with question
    // mark).
    void setMousePointer(int pointer);
    Picture mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const Picture &icon);

    // The control's own window handle. Asking for it gives the control a
    // native window of its own.
    quintptr hwnd() { return quintptr(winId()); }

    // The container marks its default button; each button shows it in its
    // own way.
    bool isDefault() const { return m_default; }
    void setDefault(bool on);

    // The name a container gives a new control: prefix and the first number
    // from 1 that no other child of the container carries.
    static QString newControlName(const QWidget *container, const QString &prefix);

    // The design's codes of a shift state, mouse buttons and a key.
    static short shiftCode(Qt::KeyboardModifiers modifiers);
    static short buttonCode(Qt::MouseButtons buttons);
    static short keyCode(const QKeyEvent *event);

public slots:
    // A click from code, as the user's would give it (without its sound);
    // nothing when disabled.
    void click()
    {
        if (isEnabled())
            emit clicked();
    }
    // Repaints the whole control.
    void Refresh() { update(); }

signals:
    void clicked();
    void KeyDown(short keyCode, short shift);
    void KeyPress(short keyAscii);
    void KeyUp(short keyCode, short shift);
    void MouseDown(short button, short shift, float x, float y);
    void MouseMove(short button, short shift, float x, float y);
    void MouseUp(short button, short shift, float x, float y);

protected:
    // Gives up the old key's Alt shortcut and takes the new one's.
    void setAccessKey(const QString &key);
    // After a click by the access key, when the button still exists.
    virtual void afterShortcutClick() {}
    virtual void defaultChanged() { update(); }

    // KeyDown, then KeyPress when the key types a character; KeyUp. A key
    // held down repeats its KeyDown and KeyPress, and raises one KeyUp.
    void raiseKeyDown(const QKeyEvent *event);
    void raiseKeyUp(const QKeyEvent *event);
    // MouseDown, MouseMove or MouseUp in the design's codes, the position
    // in the control's own unit.
    using MouseSignal = void (ButtonControl::*)(short, short, float, float);
    void raiseMouse(MouseSignal signal, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos);

    bool event(QEvent *event) override;

private:
    void applyPointer();

    QString m_accessKey;
    int m_shortcutId = 0;
    int m_mousePointer = 0;
    Picture m_mouseIcon;
    bool m_default = false;
};

} // namespace tav::controls
