#pragma once

#include <QString>
#include <QStringList>

#include <functional>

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

// Why a file did not open: no program could be started for it, or the one
// started (an opener such as xdg-open) ended in failure, having found no
// viewer or editor for the file, or no file.
enum class OpenFailure { NotStarted, ProgramFailed };

// Told that a file could not be opened, and why: at once when nothing could
// be started for it, or later, from the event loop, when the program
// started for it ends in failure. Called at most once, and not at all on
// success.
using OpenFailed = std::function<void(OpenFailure)>;

class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens the file with the program the system associates with it,
    // without waiting for that program.
    virtual void openFile(const QString &path, OpenFailed failed) = 0;
    // Starts a text editor on the file, without waiting for it.
    virtual void openInTextEditor(const QString &path, OpenFailed failed) = 0;
    // An Open dialog in which a new name may also be typed; the chosen
    // path, or an empty text when cancelled.
    virtual QString chooseFile(QWidget *parent, const FileChoice &choice) = 0;
};

Desktop &desktop();
void setDesktop(Desktop *d); // nullptr restores the real one

// The real desktop. Files open through xdg-open on Linux, elsewhere through
// the shell. The text editor is Notepad on Windows, TextEdit's "open -t" on
// macOS, and elsewhere the program xdg-open picks for the file. Each program
// is found on PATH and gets the path as one argument of its own. An opener
// (xdg-open, open) is watched until it ends: failing to start is one
// failure, crashing or an exit status other than 0 the other. One still
// running when the application quits is ended then, unwatched; the viewer
// or editor it has started stays open. Notepad only has to start.
class SystemDesktop : public Desktop {
public:
    void openFile(const QString &path, OpenFailed failed) override;
    void openInTextEditor(const QString &path, OpenFailed failed) override;
    QString chooseFile(QWidget *parent, const FileChoice &choice) override;
};

} // namespace tav::ui
