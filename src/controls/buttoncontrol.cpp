/*
 * Turns Qt's input into the design's numeric codes and keeps a button's pointer, default mark and
 * Alt access key in step with its settings. The static code helpers feed the KeyDown, KeyPress,
 * KeyUp and mouse signals that derived buttons raise through raiseKeyDown, raiseKeyUp and
 * raiseMouse. The pointer number and MouseIcon are kept together, and either setter reapplies the
 * cursor from both. The access key's shortcut id is held until the key changes, and event() turns
 * that shortcut into clicked().
 */
#include "controls/buttoncontrol.h"

#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPixmap>
#include <QPointer>
#include <QShortcutEvent>

namespace tav::controls {

namespace {

// The design's stock pointers by number (4, an icon pointer, has no
// counterpart and shows the standard one).
constexpr struct {
    int code;
    Qt::CursorShape shape;
} kStockPointers[] = {
    {1, Qt::ArrowCursor},     {2, Qt::CrossCursor},     {3, Qt::IBeamCursor},
    {5, Qt::SizeAllCursor},   {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor},
    {8, Qt::SizeFDiagCursor}, {9, Qt::SizeHorCursor},   {10, Qt::UpArrowCursor},
    {11, Qt::WaitCursor},     {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},
    {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor},
};

// The platform key codes of the keys whose Qt code differs from them.
// Letters and digits are the same in both.
constexpr struct {
    int qt;
    short code;
} kKeyCodes[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},       {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},
    {Qt::Key_Home, 36},      {Qt::Key_Left, 37},        {Qt::Key_Up, 38},        {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},      {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},      {Qt::Key_Meta, 91},        {Qt::Key_Menu, 93},      {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},   {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},     {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},     {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},   {Qt::Key_Greater, 190},  {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191}, {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},      {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};

// The keypad's keys have codes of their own.
constexpr struct {
    int qt;
    short code;
} kKeypadCodes[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
};

} // namespace

// Only direct children are searched, so a grandchild of the same name does not block a number; a
// null container yields prefix plus 1.
QString ButtonControl::newControlName(const QWidget *container, const QString &prefix)
{
    for (int n = 1;; ++n) {
        const QString name = prefix + QString::number(n);
        // For example, with Command1 and Command2 taken, n reaches 3 and "Command3" is returned.
        if (!container || !container->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
            return name;
    }
}

short ButtonControl::shiftCode(Qt::KeyboardModifiers modifiers)
{
    // For example, Shift with Ctrl gives 1 | 2 = 3.
    return short((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
                 | (modifiers & Qt::AltModifier ? 4 : 0));
}

short ButtonControl::buttonCode(Qt::MouseButtons buttons)
{
    return short((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
                 | (buttons & Qt::MiddleButton ? 4 : 0));
}

short ButtonControl::keyCode(const QKeyEvent *event)
{
#ifdef Q_OS_WIN
    // On Windows the event's own virtual key is used whenever it is known; the tables below serve
    // only other platforms or a zero native key.
    if (event->nativeVirtualKey() != 0)
        return short(event->nativeVirtualKey());
#endif
    const int key = event->key();
    // The keypad is tried first, because Plus, Minus, Period and Slash also appear in the main
    // table with the main keyboard's codes.
    if (event->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return short(96 + key - Qt::Key_0);
        for (const auto &k : kKeypadCodes)
            if (k.qt == key)
                return k.code;
    }
    // Qt's codes for digits and capital letters equal their ASCII values, which the platform codes
    // share, so they pass through unchanged.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return short(key);
    // F1 gives 112, F2 gives 113, and so on up to F24 at 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return short(112 + key - Qt::Key_F1);
    for (const auto &k : kKeyCodes)
        if (k.qt == key)
            return k.code;
    // A key found in no table reports 0.
    return 0;
}

void ButtonControl::setMousePointer(int pointer)
{
    m_mousePointer = pointer;
    applyPointer();
}

void ButtonControl::setMouseIcon(const Picture &icon)
{
    m_mouseIcon = icon;
    applyPointer();
}

void ButtonControl::applyPointer()
{
    // Only the low 16 bits count, so 65635 acts as 99.
    const qint16 code = qint16(m_mousePointer);
    // Pointer 99 without a picture falls through the loop, which has no 99, and shows the standard
    // pointer.
    if (code == 99 && m_mouseIcon.hasImage()) {
        const QPoint hot = m_mouseIcon.hotSpot();
        setCursor(QCursor(QPixmap::fromImage(m_mouseIcon.image()), hot.x(), hot.y()));
        return;
    }
    for (const auto &p : kStockPointers)
        if (p.code == code) {
            setCursor(p.shape);
            return;
        }
    // Reached for 0, 4 and any number outside the table.
    unsetCursor();
}

void ButtonControl::setDefault(bool on)
{
    // Repeating the current value does not call defaultChanged().
    if (on == m_default)
        return;
    m_default = on;
    defaultChanged();
}

void ButtonControl::raiseKeyDown(const QKeyEvent *event)
{
    emit KeyDown(keyCode(event), shiftCode(event->modifiers()));
    // KeyPress carries only the first UTF-16 unit of the typed text; keys such as arrows have none
    // and raise no KeyPress.
    if (!event->text().isEmpty())
        emit KeyPress(short(event->text().at(0).unicode()));
}

void ButtonControl::raiseKeyUp(const QKeyEvent *event)
{
    // Releases generated by auto-repeat are dropped, so a held key ends with a single KeyUp.
    if (event->isAutoRepeat())
        return;
    emit KeyUp(keyCode(event), shiftCode(event->modifiers()));
}

void ButtonControl::raiseMouse(MouseSignal signal, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                               QPointF pos)
{
    emit(this->*signal)(buttonCode(buttons), shiftCode(modifiers), float(pos.x()), float(pos.y()));
}

void ButtonControl::setAccessKey(const QString &key)
{
    if (key == m_accessKey)
        return;
    // Id 0 marks "no shortcut held", so the old Alt shortcut is released before a new one is
    // taken.
    if (m_shortcutId != 0)
        releaseShortcut(m_shortcutId);
    m_accessKey = key;
    // The key is upper-cased, so "s" and "S" grab the same Alt+S.
    m_shortcutId = key.isEmpty() ? 0 : grabShortcut(QKeySequence(QStringLiteral("Alt+") + key.toUpper()));
}

bool ButtonControl::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent *>(event)->shortcutId() == m_shortcutId
        && isEnabled()) {
        // The access key clicks without the sound or the pressed look.
        QPointer<ButtonControl> self(this);
        // A clicked() handler may delete the button, so the guarded pointer is checked before
        // touching members again.
        emit clicked();
        if (self)
            afterShortcutClick();
        // Returning true consumes the shortcut event so that it is not handled a second time.
        return true;
    }
    return QWidget::event(event);
}

} // namespace tav::controls
