#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QTest>
#include <QWidget>

// A plain window of one colour kept above the others, another program's
// say, shown at `at` without taking the focus: a window that stands over
// a shadowed one.
inline bool showKeptOnTop(QWidget &window, const QRect &at, const QColor &colour)
{
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowDoesNotAcceptFocus);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(colour));
    window.setGeometry(at);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
