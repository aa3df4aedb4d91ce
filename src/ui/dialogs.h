#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

#include <functional>

// Everything that blocks on the user or ends the program goes through
// here, so that tests can answer instead of a person.
namespace tav::ui {

enum class MsgIcon { None, Information, Exclamation, Critical };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box with one OK button. An empty title gives the
    // program's own title. The text is shown exactly as it is (a path in it
    // can be selected and copied), wrapped within the box; text too long
    // for the screen is shown cut in its middle, so that the box and its OK
    // button stay on the screen.
    virtual void message(QWidget *parent, const QString &text, const QString &title,
                         MsgIcon icon) = 0;
    // Shows a dialog modally and returns its result when it has closed.
    virtual int exec(QDialog &dialog) = 0;
    // Ends the program at once.
    virtual void exitProgram() = 0;
};

Dialogs &dialogs();
void setDialogs(Dialogs *d); // nullptr restores the real ones

// The real dialogs.
class SystemDialogs : public Dialogs {
public:
    void message(QWidget *parent, const QString &text, const QString &title, MsgIcon icon) override;
    int exec(QDialog &dialog) override;
    void exitProgram() override;
};

QString defaultMessageTitle();

} // namespace tav::ui
