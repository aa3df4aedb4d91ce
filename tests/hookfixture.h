#pragma once

#include "controls/windowhook.h"
#include "sentevents.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPair>
#include <QStringList>
#include <QWidget>

// What the window-hook tests share: a window that records what its own
// handling sees, a counter of deliveries, and an error sink that keeps
// "routine: message" lines (messages are sent at once with sentevents.h's
// send).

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

// Counts, as an event filter, each kind of message each object it watches
// gets (every object, installed on the application).
class DeliveryCounter : public QObject {
public:
    QHash<QPair<QObject *, int>, int> counts;
    int of(QObject *receiver, QEvent::Type type) const { return counts.value({receiver, int(type)}); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        ++counts[{watched, int(e->type())}];
        return false;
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

