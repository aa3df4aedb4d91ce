#include "controls/comborestyler.h"

#include "controls/drawing.h"
#include "ui/designunits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimerEvent>

// How the design's window messages arrive here as Qt events:
//   activation of the form         QEvent::WindowActivate on the window
//   theme change                   StyleChange, ThemeChange, PaletteChange
//   destroy                        DeferredDelete (a widget deleted at once
//                                  simply leaves the registry)
//   left button down / up          MouseButtonPress / MouseButtonRelease
//   mouse move                     MouseMove, and Enter (Qt announces the
//                                  pointer's arrival with it)
//   timer, paint                   Timer, Paint
//   the list's drop-down and       Show and Hide of the combo's popup, where
//   close-up notifications         Qt keeps the list
//   (the popup laying out its      LayoutRequest and Resize of the popup
//   list again)                    (its layout places the list on both)
namespace tav::controls {

namespace {

// Kept on a flattened list: where its top went when it was flattened, so
// the place goes with the list.
const char *const kFlattenedTop = "tavFlattenedTop";
const QString kBorderColorStyle = QStringLiteral("BorderColorStyle");
const QString kButtonThemeType = QStringLiteral("ButtonThemeType");
// By index: normal, over, pressed, disabled (the pictures' states).
const QString kButtonNames[4] = {QStringLiteral("ButtonNormal"), QStringLiteral("ButtonOver"),
                                 QStringLiteral("ButtonPressed"), QStringLiteral("ButtonDisabled")};
const QString kBorderNames[3] = {QStringLiteral("ComboBoxBorderColor"), QStringLiteral("DriveListBoxBorderColor"),
                                 QStringLiteral("ImageComboBorderColor")};

// The control's own picture: a small combo box, framed in grey.
QImage builtInPicture()
{
    static const QImage picture = [] {
        QImage image(24, 22, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        drawing::frame(p, 0, 0, 24, 22, bgr(0x7A, 0x7A, 0x7A));
        drawing::fill(p, 4, 9, 12, 12, bgr(0x40, 0x40, 0x40)); // a word in the field
        drawing::fill(p, 14, 1, 23, 21, bgr(0xE1, 0xE1, 0xE1)); // the drop button
        drawing::line(p, 14, 1, 14, 21, bgr(0x7A, 0x7A, 0x7A));
        for (int row = 0; row < 3; ++row) // its arrow
            drawing::line(p, 16 + row, 9 + row, 21 - row, 9 + row, 0);
        return image;
    }();
    return picture;
}

QStyleOptionComboBox comboOption(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    return option;
}

int buttonWidth(const QComboBox *combo)
{
    const QStyleOptionComboBox option = comboOption(combo);
    return qMax(0, combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).width());
}

// The colour the combo's own painting leaves at (2, 2), inside its edge.
Bgr backgroundOf(const QComboBox *combo)
{
    QImage corner(3, 3, QImage::Format_ARGB32_Premultiplied);
    corner.fill(combo->palette().color(combo->backgroundRole()));
    QPainter p(&corner);
    const QStyleOptionComboBox option = comboOption(combo);
    combo->style()->drawComplexControl(QStyle::CC_ComboBox, &option, &p, combo);
    p.end();
    return ui::bgrOf(corner.pixelColor(2, 2));
}

// The combo box a popup or list viewport belongs to, if any.
QComboBox *listOwner(QWidget *window)
{
    for (QWidget *w = window->parentWidget(); w; w = w->parentWidget())
        if (auto *combo = qobject_cast<QComboBox *>(w))
            return combo;
    return nullptr;
}

QWidget *popupOf(const QComboBox *combo) { return combo->view()->window(); }

} // namespace

ComboRestyler::Look ComboRestyler::buttonLook(bool enabled, MouseState mouse, bool pressedFlag, bool pointerOver,
                                              bool listDropped)
{
    if (!enabled)
        return {DisabledButton, pressedFlag};
    Look look{Normal, pressedFlag};
    switch (mouse) {
    case Hover:
        look.state = pressedFlag ? Pressed : Hot;
        break;
    case PressedMouse:
        look = {Pressed, true};
        break;
    case Released:
        look = {pointerOver ? Hot : Normal, false};
        break;
    case Idle:
        look.state = pressedFlag ? Pressed : Normal;
        break;
    }
    if (listDropped && !look.pressedFlag)
        look.state = Normal;
    return look;
}

ComboRestyler::ComboRestyler(QWidget *parent, const PropertyBag &settings)
    : QWidget(parent), m_window(parent ? parent->window() : nullptr),
      m_hooks([this](bool before, bool &handled, bool &result, QWidget *window, QEvent *&event) {
          Subclass_WndProc(before, handled, result, window, event);
      })
{
    setFixedSize(builtInPicture().size());
    detectTheme();
    m_themeBorder = sampleBorderColor();
    for (Bgr &c : m_kindBorders)
        c = m_themeBorder;
    readProperties(settings);
}

ComboRestyler::~ComboRestyler() { stopTracking(); }

QSize ComboRestyler::sizeHint() const { return builtInPicture().size(); }

void ComboRestyler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, builtInPicture());
}

// Stored settings -------------------------------------------------------------

void ComboRestyler::readProperties(const PropertyBag &bag)
{
    setBorderColorStyle(bag.read<int>(kBorderColorStyle, 0));
    for (int i = 0; i < 4; ++i)
        m_buttons[i] = bag.read<Picture>(kButtonNames[i], Picture());
    // After the pictures: type 1 needs the normal one.
    setButtonThemeType(bag.read<int>(kButtonThemeType, 0));
    for (int kind = 0; kind < 3; ++kind)
        m_kindBorders[kind] = bag.read<Bgr>(kBorderNames[kind], m_themeBorder);
    // Every style can draw the parts here, so the window is always watched.
    if (m_window && !m_hooks.isSubclassed(m_window)) {
        m_hooks.subclass(m_window);
        m_hooks.addMessages(m_window, HookRegistry::After,
                            {QEvent::WindowActivate, QEvent::StyleChange, QEvent::ThemeChange, QEvent::PaletteChange});
    }
}

void ComboRestyler::writeProperties(PropertyBag &bag) const
{
    const Picture none;
    bag.write<int>(kBorderColorStyle, m_borderColorStyle, 0);
    for (int i : {3, 0, 1, 2}) // member order: disabled, normal, over, pressed
        bag.write<Picture>(kButtonNames[i], m_buttons[i], none);
    bag.write<int>(kButtonThemeType, m_buttonThemeType, 0);
    for (int kind = 0; kind < 3; ++kind)
        bag.write<Bgr>(kBorderNames[kind], m_kindBorders[kind], m_themeBorder);
}

void ComboRestyler::setBorderColorStyle(int style)
{
    m_borderColorStyle = qBound(0, style, 1);
    repaintCombos();
}

void ComboRestyler::setButtonThemeType(int type)
{
    m_buttonThemeType = (type == 1 && !m_buttons[0].hasImage()) ? 0 : type;
    repaintCombos();
}

void ComboRestyler::setButtonNormal(const Picture &p)
{
    m_buttons[0] = p;
    setButtonThemeType(m_buttonThemeType);
}

void ComboRestyler::setButton(int index, const Picture &p)
{
    m_buttons[index] = p;
    repaintCombos();
}

void ComboRestyler::setKindBorder(Kind kind, Bgr c)
{
    m_kindBorders[kind] = c;
    repaintCombos();
}

void ComboRestyler::repaintCombos()
{
    if (!m_activated || !m_window)
        return;
    for (QComboBox *combo : m_window->findChildren<QComboBox *>())
        if (m_hooks.isSubclassed(combo))
            combo->update();
}

// Theme ------------------------------------------------------------------------

QString ComboRestyler::themeName(const QWidget *window)
{
    const QStyle *style = window ? window->style() : QApplication::style();
    if (style->inherits("QStyleSheetStyle")) // a style sheet draws over the application's style
        style = QApplication::style();
    while (auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    const QString name = style->name();
    return name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0 ? QString() : name;
}

void ComboRestyler::detectTheme() { m_themed = !themeName(m_window ? m_window.data() : this).isEmpty(); }

// The first pixel of the top edge of the style's text box that is not in a
// rounded corner; where the style draws nothing there, the control's own
// top-left pixel shows through.
Bgr ComboRestyler::sampleBorderColor() const
{
    const QStyle *style = m_window ? m_window->style() : this->style();
    QImage area(16, 16, QImage::Format_ARGB32_Premultiplied);
    area.fill(builtInPicture().pixelColor(0, 0));
    QPainter p(&area);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = area.rect();
    option.lineWidth = 1;
    option.state |= QStyle::State_Sunken;
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, nullptr);
    p.end();
    return ui::bgrOf(area.pixelColor(area.width() / 2, 0));
}

// Messages -----------------------------------------------------------------------

void ComboRestyler::Subclass_WndProc(bool before, bool &, bool &, QWidget *window, QEvent *&event)
{
    if (window == m_window) {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowActivate && m_themed && !m_activated)
            attachCombos();
        else if (type == QEvent::StyleChange || type == QEvent::ThemeChange || type == QEvent::PaletteChange)
            detectTheme();
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(window)) {
        onCombo(before, combo, event);
        return;
    }
    if (QComboBox *combo = listOwner(window)) {
        if (window == popupOf(combo))
            onPopup(combo, event);
        else if (window == combo->view()->viewport() && event->type() == QEvent::Paint)
            flattenList(combo, window);
    }
}

void ComboRestyler::attachCombos()
{
    m_activated = true;
    for (QComboBox *combo : m_window->findChildren<QComboBox *>()) {
        if (combo->window() != m_window)
            continue; // a combo box of one of the window's own dialogs
        m_hooks.subclass(combo);
        m_hooks.addMessages(combo, HookRegistry::Before, {QEvent::DeferredDelete, QEvent::MouseButtonPress});
        m_hooks.addMessages(combo, HookRegistry::After,
                            {QEvent::MouseButtonRelease, QEvent::MouseMove, QEvent::Enter, QEvent::Timer, QEvent::Paint});
        // Moves arrive without a button held, as on the platform the
        // control was designed for.
        combo->setMouseTracking(true);
        QWidget *popup = popupOf(combo);
        m_hooks.subclass(popup);
        m_hooks.addMessages(popup, HookRegistry::After, {QEvent::Show, QEvent::Hide});
        if (buttonHidden(combo)) {
            // Its list is flattened the first time it is painted, and keeps
            // that place whenever the popup lays itself out again: when its
            // layout is redone, and when the popup is resized (an editable
            // list's popup takes the height of its items with no new layout).
            QWidget *viewport = combo->view()->viewport();
            m_hooks.subclass(viewport);
            m_hooks.addMessages(viewport, HookRegistry::After, {QEvent::Paint});
            m_hooks.addMessages(popup, HookRegistry::After, {QEvent::LayoutRequest, QEvent::Resize});
        }
        combo->update();
    }
}

void ComboRestyler::onCombo(bool before, QComboBox *combo, QEvent *event)
{
    const auto leftButton = [event] { return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton; };
    switch (event->type()) {
    case QEvent::DeferredDelete:
        if (before)
            m_hooks.unsubclass(combo);
        break;
    case QEvent::MouseButtonPress:
        if (leftButton() && combo == m_hot) {
            m_mouse = PressedMouse;
            paint(combo);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (leftButton() && combo == m_hot) {
            m_mouse = Released;
            paint(combo);
        }
        break;
    case QEvent::MouseMove:
        pointerMoved(combo, combo->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()));
        break;
    case QEvent::Enter:
        pointerMoved(combo, true);
        break;
    case QEvent::Timer:
        if (static_cast<QTimerEvent *>(event)->timerId() != m_timerId || combo != m_timerCombo)
            break;
        if (pointerOver(combo)) {
            m_tracking = true;
            if (listDropped(combo) && m_mouse != PressedMouse)
                m_mouse = Hover;
        } else {
            stopTracking();
            m_mouse = Idle;
            paint(combo);
        }
        break;
    case QEvent::Paint:
        draw(combo);
        break;
    default:
        break;
    }
}

void ComboRestyler::onPopup(QComboBox *combo, QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) {
        placeList(combo);
        return;
    }
    if (combo != m_hot)
        return;
    if (event->type() == QEvent::Hide) { // the list closed up
        m_pressed = false;
        m_mouse = Idle;
        stopTracking();
    }
    paint(combo);
}

void ComboRestyler::pointerMoved(QComboBox *combo, bool over)
{
    if (!over) {
        m_mouse = PressedMouse;
        return;
    }
    m_hot = combo;
    // A tracked combo that has gone took its timer with it.
    if (m_tracking && m_timerCombo)
        return;
    m_tracking = true;
    m_mouse = Hover;
    m_timerCombo = combo;
    m_timerId = combo->startTimer(1);
    paint(combo);
}

void ComboRestyler::stopTracking()
{
    m_tracking = false;
    if (m_timerCombo && m_timerId)
        m_timerCombo->killTimer(m_timerId);
    m_timerCombo = nullptr;
    m_timerId = 0;
}

bool ComboRestyler::pointerOver(const QComboBox *combo) const
{
    return QRect(combo->mapToGlobal(QPoint(0, 0)), combo->size()).contains(QCursor::pos());
}

bool ComboRestyler::listDropped(const QComboBox *combo) { return combo->view()->isVisible(); }

ComboRestyler::Kind ComboRestyler::kindOf(const QComboBox *combo)
{
    if (qobject_cast<const QFileSystemModel *>(combo->model()))
        return DriveListKind;
    if (combo->count() > 0 && !combo->itemIcon(0).isNull())
        return ImageComboKind;
    return ComboBoxKind;
}

bool ComboRestyler::buttonHidden(const QComboBox *combo) { return buttonWidth(combo) == 0; }

int ComboRestyler::dividerRow(int dpi) { return 1440 / qMax(1, dpi) == 12 ? 24 : 21; }

// Painting -------------------------------------------------------------------------

ComboRestyler::Look ComboRestyler::lookOf(const QComboBox *combo) const
{
    // The pointer's state belongs to the combo it is over; the others rest.
    const bool hot = combo == m_hot;
    return buttonLook(combo->isEnabled(), hot ? m_mouse : Idle, hot && m_pressed, pointerOver(combo), listDropped(combo));
}

ComboRestyler::ButtonState ComboRestyler::buttonState(const QComboBox *combo) const { return lookOf(combo).state; }

ComboRestyler::Look ComboRestyler::refreshLook(QComboBox *combo)
{
    const Look look = lookOf(combo);
    if (combo == m_hot)
        m_pressed = look.pressedFlag;
    return look;
}

// Outside a paint event Qt draws nothing: the look is settled now, the
// pixels at the repaint this asks for.
void ComboRestyler::paint(QComboBox *combo)
{
    refreshLook(combo);
    combo->update();
}

void ComboRestyler::DrawLine(QPainter &painter, int x1, int y1, int x2, int y2, Bgr color)
{
    if (x1 == x2 || y1 == y2) {
        drawing::line(painter, x1, y1, x2, y2, color);
        return;
    }
    // Any other slope: step along the longer axis, the last point left out.
    const int dx = x2 - x1, dy = y2 - y1;
    const int steps = qMax(qAbs(dx), qAbs(dy));
    for (int i = 0; i < steps; ++i)
        drawing::pixel(painter, x1 + (dx * i + (dx > 0 ? steps : -steps) / 2) / steps,
                       y1 + (dy * i + (dy > 0 ? steps : -steps) / 2) / steps, color);
}

void ComboRestyler::draw(QComboBox *combo)
{
    const ButtonState state = refreshLook(combo).state;
    const int w = combo->width(), h = combo->height();
    const int bw = buttonWidth(combo);
    const bool hidden = bw == 0;
    const Bgr background = backgroundOf(combo);
    const Bgr border = m_borderColorStyle == 1 ? m_kindBorders[kindOf(combo)] : m_themeBorder;
    QPainter p(combo);
    DrawLine(p, w - bw, 2, w - bw, h - 2, background);
    DrawLine(p, w - bw - 1, 2, w - bw - 1, h - 2, background);
    if (!hidden && combo->lineEdit())
        combo->lineEdit()->setGeometry(3, 3, w - bw - 3, h - 5);
    if (hidden) {
        const int divider = dividerRow(combo->logicalDpiY());
        for (int y = 19; y <= 25; ++y)
            DrawLine(p, 0, y, w, y, y == divider ? border : background);
    }
    drawing::frame(p, 1, 1, w - 1, h - 1, background);
    drawing::frame(p, 0, 0, w, h, border);
    if (!hidden)
        drawButton(p, combo, QRect(QPoint(w - bw, 1), QPoint(w - 2, h - 2)), state);
}

void ComboRestyler::drawButton(QPainter &p, QComboBox *combo, const QRect &button, ButtonState state) const
{
    if (m_buttonThemeType != 0) {
        // A state without a picture of its own shows the normal one.
        const Picture &own = m_buttons[state - 1];
        const Picture &picture = own.hasImage() ? own : m_buttons[0];
        if (picture.hasImage()) {
            p.drawImage(button, picture.image());
            return;
        }
    }
    // The style's drop button: its whole combo box, seen through the
    // button's rectangle.
    QStyleOptionComboBox option = comboOption(combo);
    option.subControls = QStyle::SC_ComboBoxArrow | QStyle::SC_ComboBoxFrame;
    option.activeSubControls = QStyle::SC_None;
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On | QStyle::State_HasFocus);
    switch (state) {
    case Hot:
        option.state |= QStyle::State_MouseOver;
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
        break;
    case Pressed:
        option.state |= QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On;
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
        break;
    case DisabledButton:
        option.state &= ~QStyle::State_Enabled;
        break;
    case Normal:
        break;
    }
    p.save();
    p.setClipRect(button);
    combo->style()->drawComplexControl(QStyle::CC_ComboBox, &option, &p, combo);
    p.restore();
}

// The list of a combo without a drop button loses its frame and sits one
// pixel in from the sides of the popup that holds it, the first time it is
// painted. The popup lays it out again at each opening, whenever it is
// resized (its height follows the number of items), and when its scroll
// arrows come or go (they come when the list gets shorter): each time, the
// list is put back in that place, at the top the rule gave it then and down
// to the popup's height now.
void ComboRestyler::flattenList(QComboBox *combo, QWidget *viewport)
{
    QAbstractItemView *list = combo->view();
    list->setProperty(kFlattenedTop, list->parentWidget()->height() - list->height() - 2);
    list->setFrameStyle(QFrame::NoFrame);
    placeList(combo);
    list->update();
    m_hooks.unsubclass(viewport);
}

void ComboRestyler::placeList(QComboBox *combo)
{
    QAbstractItemView *list = combo->view();
    const QVariant top = list->property(kFlattenedTop);
    if (!top.isValid()) // not flattened yet
        return;
    const QWidget *holder = list->parentWidget();
    list->setGeometry(1, top.toInt(), holder->width() - 2, holder->height() - 9);
}

} // namespace tav::controls
