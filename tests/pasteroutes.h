#pragma once

// How text comes into a name box, shared by test_nameboxes and the bench:
// the user's ways of pasting, each measured as it comes in, and the
// program's own insert(), which takes a text whole or not at all.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

enum class Route { CtrlV, ShiftInsert, CtrlShiftInsert, Menu, Drop, MiddleClick, InputMethod, Call };

struct RouteName {
    const char *name;
    Route route;
};
inline constexpr RouteName kUserRoutes[] = {{"Ctrl+V", Route::CtrlV},
                                            {"Shift+Insert", Route::ShiftInsert},
                                            {"Ctrl+Shift+Insert", Route::CtrlShiftInsert},
                                            {"menu", Route::Menu},
                                            {"drop", Route::Drop},
                                            {"middle click", Route::MiddleClick},
                                            {"input method", Route::InputMethod}};

// Whether a way pastes what is selected elsewhere, not the clipboard.
inline bool pastesSelection(Route route) { return route == Route::MiddleClick || route == Route::CtrlShiftInsert; }

// A middle click and Ctrl+Shift+Insert paste what is selected elsewhere
// only where the system keeps such a selection apart from the clipboard
// (X11): not offscreen.
inline bool available(Route route)
{
    return !pastesSelection(route) || QGuiApplication::clipboard()->supportsSelection();
}

// The user's ways of pasting this system has.
inline QList<Route> availableRoutes()
{
    QList<Route> routes;
    for (const auto &[name, route] : kUserRoutes)
        if (available(route))
            routes << route;
    return routes;
}

// Opens the box's own menu, as a right click does, and chooses the entry
// whose caption starts with `caption`; false when it is greyed.
inline bool chooseInMenu(QLineEdit *box, const QString &caption)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        qFatal("the box has no menu");
    QAction *entry = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().startsWith(caption))
            entry = action;
    if (!entry)
        qFatal("no %s in the box's menu", qPrintable(caption));
    const bool enabled = entry->isEnabled();
    menu->close(); // as a click on an entry closes the menu first
    if (enabled)
        entry->trigger();
    return enabled;
}

inline void commitInto(QLineEdit *box, const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

// A drop and a middle click put the text where the pointer is: here after
// what the box holds, as End shows it (pressed only where the cursor is
// not there yet: a key settles text being composed). Where a letter is on
// screen is known once the box has been drawn, as the user saw it.
inline bool atTheEnd(Route route) { return route == Route::Drop || route == Route::MiddleClick; }

// Pastes by a way that reads the clipboard, or what is selected elsewhere,
// as they stand.
inline void pasteFromClipboard(QLineEdit *box, Route route)
{
    switch (route) {
    case Route::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::CtrlShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Route::Menu:
        chooseInMenu(box, QStringLiteral("&Paste"));
        break;
    case Route::MiddleClick:
        if (box->cursorPosition() < box->text().size())
            QTest::keyClick(box, Qt::Key_End);
        box->repaint();
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
        break;
    default:
        qFatal("no clipboard to paste from");
    }
}

inline void pasteInto(QLineEdit *box, const QString &text, Route route)
{
    const QPoint end(box->width() - 3, box->height() / 2);
    switch (route) {
    case Route::Call:
        box->insert(text);
        break;
    case Route::Drop: {
        if (box->cursorPosition() < box->text().size())
            QTest::keyClick(box, Qt::Key_End);
        box->repaint();
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    case Route::InputMethod:
        commitInto(box, text);
        break;
    default:
        QApplication::clipboard()->setText(text,
                                           pastesSelection(route) ? QClipboard::Selection : QClipboard::Clipboard);
        pasteFromClipboard(box, route);
        break;
    }
}
