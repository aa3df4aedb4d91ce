#include "ui/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QUrl>

namespace tav::ui {

bool SystemDesktop::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool SystemDesktop::openInTextEditor(const QString &path)
{
    // The path is one argument of its own: no shell ever reads it.
#if defined(Q_OS_WIN)
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(path)});
#elif defined(Q_OS_MACOS)
    return QProcess::startDetached(QStringLiteral("open"), {QStringLiteral("-t"), path});
#else
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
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
