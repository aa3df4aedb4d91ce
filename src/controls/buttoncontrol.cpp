#include "controls/buttoncontrol.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcutEvent>

namespace tav::controls {

void ButtonControl::setMousePointer(int pointer)
{
    m_mousePointer = pointer;
    if (pointer == 99)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void ButtonControl::setAccessKey(const QString &key)
{
    if (key == m_accessKey)
        return;
    if (m_shortcutId != 0)
        releaseShortcut(m_shortcutId);
    m_accessKey = key;
    m_shortcutId = key.isEmpty() ? 0 : grabShortcut(QKeySequence(QStringLiteral("Alt+") + key.toUpper()));
}

bool ButtonControl::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent *>(event)->shortcutId() == m_shortcutId
        && isEnabled()) {
        // The access key clicks without the sound or the pressed look.
        QPointer<ButtonControl> self(this);
        emit clicked();
        if (self)
            afterShortcutClick();
        return true;
    }
    return QWidget::event(event);
}

} // namespace tav::controls
