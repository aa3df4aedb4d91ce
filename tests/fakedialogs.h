#pragma once

#include "ui/dialogs.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>

// Stands in for the user at every modal dialog and message box: records
// the messages, and lets a test act inside a modal dialog (fill fields,
// click buttons) before it "returns". A dialog the script leaves open is
// rejected, as if closed with its close box.
class FakeDialogs : public tav::ui::Dialogs {
public:
    struct Message {
        QString text;
        QString title;
        tav::ui::MsgIcon icon;
        QPointer<QWidget> parent; // null: none given, or deleted since
    };
    QList<Message> messages;
    QList<QString> shown; // objectName of each modal dialog, in order
    QList<std::function<void(QDialog &)>> scripts; // one per modal dialog, in order
    bool exited = false;

    FakeDialogs() { tav::ui::setDialogs(this); }
    ~FakeDialogs() override { tav::ui::setDialogs(nullptr); }

    void message(QWidget *parent, const QString &text, const QString &title, tav::ui::MsgIcon icon) override
    {
        messages.append({text, title, icon, parent});
    }

    int exec(QDialog &dialog) override
    {
        shown.append(dialog.objectName());
        QPointer<QDialog> guard(&dialog);
        dialog.setResult(0);
        dialog.show();
        if (!scripts.isEmpty())
            scripts.takeFirst()(dialog);
        if (!guard)
            return 0;
        const int result = dialog.result();
        if (guard->isVisible())
            guard->reject();
        return result;
    }

    void exitProgram() override { exited = true; }

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }
};
