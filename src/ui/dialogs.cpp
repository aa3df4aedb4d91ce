#include "ui/dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace tav::ui {

QString defaultMessageTitle()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("TAVRIN") : name;
}

void SystemDialogs::message(QWidget *parent, const QString &text, const QString &title, MsgIcon icon)
{
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? defaultMessageTitle() : title);
    box.setIcon(icon == MsgIcon::Information   ? QMessageBox::Information
                : icon == MsgIcon::Exclamation ? QMessageBox::Warning
                : icon == MsgIcon::Critical    ? QMessageBox::Critical
                                               : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

int SystemDialogs::exec(QDialog &dialog) { return dialog.exec(); }

void SystemDialogs::exitProgram()
{
    // Leave the event loop straight away; every window goes with it.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

namespace {
SystemDialogs g_system;
Dialogs *g_dialogs = &g_system;
} // namespace

Dialogs &dialogs() { return *g_dialogs; }
void setDialogs(Dialogs *d) { g_dialogs = d ? d : &g_system; }

} // namespace tav::ui
