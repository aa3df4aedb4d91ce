#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What the program asks of the desktop around it: opening a file with its
// default program or in a text editor, and letting the user choose a file.
// Tests put a recording fake in its place.
namespace tav::ui {

struct FileChoice {
    QString title;
    QString folder;          // where the dialog starts
    QStringList nameFilters; // "Text (*.txt)", ...
    QString defaultSuffix;   // added to a typed name without one
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens the file with the program the system associates with it.
    // False when nothing could be asked to open it.
    virtual bool openFile(const QString &path) = 0;
    // Starts a text editor on the file, without waiting for it. False when
    // no editor could be started.
    virtual bool openInTextEditor(const QString &path) = 0;
    // An Open dialog in which a new name may also be typed; the chosen
    // path, or an empty text when cancelled.
    virtual QString chooseFile(QWidget *parent, const FileChoice &choice) = 0;
};

Desktop &desktop();
void setDesktop(Desktop *d); // nullptr restores the real one

// The real desktop. The text editor is Notepad on Windows, TextEdit's
// "open -t" on macOS, and elsewhere the program xdg-open picks for the
// file.
class SystemDesktop : public Desktop {
public:
    bool openFile(const QString &path) override;
    bool openInTextEditor(const QString &path) override;
    QString chooseFile(QWidget *parent, const FileChoice &choice) override;
};

} // namespace tav::ui
