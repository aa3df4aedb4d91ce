#include "ui/desktop.h"

#include "util/processsignals.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QUrl>

#include <optional>
#include <utility>

namespace tav::ui {

namespace {

// A program the window does not wait for but whose end is watched. It
// belongs to the application, not to the window that asked, so closing that
// window neither ends nor loses it, and it deletes itself once it has ended.
class Opener : public QProcess {
public:
    Opener(const QString &program, const QStringList &arguments, OpenFailed failed)
        : QProcess(QCoreApplication::instance()), m_failed(std::move(failed))
    {
        // Nothing reads what it prints; and a viewer it hands the file to
        // must not lose its output when this program ends.
        setStandardInputFile(nullDevice());
        setStandardOutputFile(nullDevice());
        setStandardErrorFile(nullDevice());
#ifdef Q_OS_UNIX
        // The opener, and the viewer or editor it starts, begin as from a
        // desktop, not with what this program set aside for itself.
        setChildProcessModifier(restoreDefaultsForChild);
#endif
        connect(this, &QProcess::finished, this,
                [this](int code, ExitStatus status) {
                    end(status == NormalExit && code == 0 ? std::optional<OpenFailure>()
                                                          : OpenFailure::ProgramFailed);
                });
        connect(this, &QProcess::errorOccurred, this, [this](ProcessError error) {
            if (error == FailedToStart)
                end(OpenFailure::NotStarted);
        });
        start(program, arguments); // no shell ever reads the path
    }

    // Reached while it runs only when the application quits, with nobody
    // left to tell. Ending it here, before QProcess's own destructor would,
    // spares that one's warning; the viewer or editor it has started is a
    // process of its own and stays open.
    ~Opener() override
    {
        disconnect(this, nullptr, nullptr, nullptr);
        if (state() != NotRunning) {
            kill();
            waitForFinished();
        }
    }

private:
    void end(std::optional<OpenFailure> failure)
    {
        if (failure && m_failed)
            std::exchange(m_failed, nullptr)(*failure);
        deleteLater();
    }

    OpenFailed m_failed;
};

void watch(const QString &program, const QStringList &arguments, OpenFailed failed)
{
    new Opener(program, arguments, std::move(failed));
}

} // namespace

void SystemDesktop::openFile(const QString &path, OpenFailed failed)
{
#if defined(Q_OS_LINUX)
    watch(QStringLiteral("xdg-open"), {path}, std::move(failed));
#else
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && failed)
        failed(OpenFailure::NotStarted);
#endif
}

void SystemDesktop::openInTextEditor(const QString &path, OpenFailed failed)
{
#if defined(Q_OS_WIN)
    // Notepad is the editor itself, not an opener that hands over to one: it
    // runs until the user closes it, says itself when the file is missing,
    // and must outlive this program with whatever is typed in it.
    if (!QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(path)}) && failed)
        failed(OpenFailure::NotStarted);
#elif defined(Q_OS_MACOS)
    watch(QStringLiteral("open"), {QStringLiteral("-t"), path}, std::move(failed));
#else
    watch(QStringLiteral("xdg-open"), {path}, std::move(failed));
#endif
}

QString SystemDesktop::chooseFile(QWidget *parent, const FileChoice &choice)
{
    QFileDialog dialog(parent, choice.title, choice.folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a new name may be typed
    dialog.setNameFilters(choice.nameFilters);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

namespace {
SystemDesktop g_system;
Desktop *g_desktop = &g_system;
} // namespace

Desktop &desktop() { return *g_desktop; }
void setDesktop(Desktop *d) { g_desktop = d ? d : &g_system; }

} // namespace tav::ui
