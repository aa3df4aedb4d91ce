#include "controls/comborestyler.h"

#include "controls/drawing.h"
#include "ui/designunits.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace tav::controls {

ComboRestyler::ComboRestyler(QWidget *window) : QObject(window), m_window(window), m_hook(this)
{
    // The style's border colour, as a text box would be framed.
    const QColor border = window ? window->palette().color(QPalette::Dark) : QColor(Qt::gray);
    m_themeBorder = ui::bgrOf(border);
    m_comboBorder = m_driveBorder = m_imageBorder = m_themeBorder;
    if (!window)
        return;
    using namespace std::placeholders;
    m_hook.subclass(window, std::bind(&ComboRestyler::onWindow, this, _1, _2, _3, _4, _5, _6));
    m_hook.addMessages(window, WindowHook::After, {QEvent::WindowActivate, QEvent::ThemeChange});
}

void ComboRestyler::setButtonThemeType(int type)
{
    // Stretched pictures need at least the normal one.
    m_buttonThemeType = (type == 1 && !m_buttons[0].hasImage()) ? 0 : type;
}

void ComboRestyler::setButtonNormal(const Picture &p)
{
    m_buttons[0] = p;
    setButtonThemeType(m_buttonThemeType);
}

void ComboRestyler::onWindow(bool, bool &, bool &, QWidget *, QEvent *event, qint32 &)
{
    if (event->type() == QEvent::WindowActivate && !m_activated)
        attachCombos();
}

void ComboRestyler::attachCombos()
{
    m_activated = true;
    using namespace std::placeholders;
    for (QComboBox *combo : m_window->findChildren<QComboBox *>()) {
        if (!m_hook.subclass(combo, std::bind(&ComboRestyler::onCombo, this, _1, _2, _3, _4, _5, _6)))
            continue;
        m_hook.addMessages(combo, WindowHook::Before, {QEvent::MouseButtonPress});
        m_hook.addMessages(combo, WindowHook::After,
                           {QEvent::Paint, QEvent::MouseButtonRelease, QEvent::MouseMove, QEvent::Enter,
                            QEvent::Leave, QEvent::EnabledChange});
        combo->setAttribute(Qt::WA_Hover);
        combo->update();
    }
}

void ComboRestyler::onCombo(bool, bool &, bool &, QWidget *window, QEvent *event, qint32 &)
{
    auto *combo = static_cast<QComboBox *>(window);
    switch (event->type()) {
    case QEvent::Paint:
        paint(combo);
        return;
    case QEvent::Enter:
    case QEvent::MouseMove:
        m_hot = combo;
        break;
    case QEvent::Leave:
        if (m_hot == combo)
            m_hot = nullptr;
        break;
    case QEvent::MouseButtonPress:
        m_hot = combo;
        m_pressed = true;
        break;
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        break;
    default:
        break;
    }
    combo->update();
}

ComboRestyler::ButtonState ComboRestyler::buttonState(const QComboBox *combo) const
{
    if (!combo->isEnabled())
        return DisabledButton;
    const bool listShown = combo->view() && combo->view()->isVisible();
    if (m_hot == combo && m_pressed && !listShown)
        return Pressed;
    if (m_hot == combo && !listShown)
        return Hot;
    return Normal;
}

void ComboRestyler::paint(QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    const int w = combo->width(), h = combo->height(), bw = arrow.width();
    QPainter p(combo);
    const QColor inside = combo->palette().color(combo->isEditable() ? QPalette::Base : QPalette::Button);
    const Bgr background = ui::bgrOf(inside);
    const Bgr border = m_borderColorStyle == 1 ? m_comboBorder : m_themeBorder;
    drawing::line(p, w - bw, 2, w - bw, h - 2, background);
    drawing::line(p, w - bw - 1, 2, w - bw - 1, h - 2, background);
    drawing::frame(p, 1, 1, w - 1, h - 1, background);
    drawing::frame(p, 0, 0, w, h, border);
    const ButtonState state = buttonState(combo);
    const QRect button(QPoint(w - bw, 1), QPoint(w - 2, h - 2));
    if (m_buttonThemeType != 0 && m_buttons[0].hasImage()) {
        const Picture &picture = m_buttons[state - 1].hasImage() ? m_buttons[state - 1] : m_buttons[0];
        p.drawImage(button, picture.image());
        return;
    }
    QStyleOption look;
    look.initFrom(combo);
    look.rect = button;
    look.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
    if (state == Hot)
        look.state |= QStyle::State_MouseOver;
    if (state == Pressed)
        look.state |= QStyle::State_Sunken;
    combo->style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &look, &p, combo);
    look.rect = button.adjusted(3, 3, -3, -3);
    combo->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &look, &p, combo);
}

} // namespace tav::controls
