#pragma once

#include "controls/windowhook.h"

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

// What the window-hook tests share: a window that records what its own
// handling sees, an error sink that keeps "routine: message" lines, and a
// message sent at once.

class CountingWidget : public QWidget {
public:
    QList<int> seen;

protected:
    bool event(QEvent *e) override
    {
        seen << int(e->type());
        return QWidget::event(e);
    }
};

struct Errors {
    QStringList texts;
    tav::controls::WindowHook::ErrorSink sink()
    {
        return [this](const QString &routine, const QString &message) { texts << routine + QLatin1String(": ") + message; };
    }
};

inline const QString kOverflow = QStringLiteral(
    "zAddMsg: Message table overflow. Either increase the value of Const MSG_ENTRIES or use ALL_MESSAGES instead of "
    "specific message values");

inline void post(QWidget *w, QEvent::Type type)
{
    QEvent e(type);
    QApplication::sendEvent(w, &e);
}
