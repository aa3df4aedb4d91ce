#pragma once

// Events sent straight to a widget, as the window system would deliver
// them: the pointer coming in, a message without arguments.
#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QWidget>

inline void enter(QWidget *w)
{
    const QPointF at(5, 5);
    QEnterEvent e(at, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
}

inline void send(QWidget *w, QEvent::Type type)
{
    QEvent e(type);
    QApplication::sendEvent(w, &e);
}
