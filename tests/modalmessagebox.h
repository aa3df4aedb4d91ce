#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Runs `show`, which brings up a real modal message box, and lets `read`
// look at the box while it waits; then clicks its OK. False when no box
// came up.
inline bool readModalMessageBox(const std::function<void()> &show, const std::function<void(QMessageBox &)> &read)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen = true;
        read(*box);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    show();
    return seen;
}
