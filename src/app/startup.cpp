/*
 * Decides at start whether the program may run. It measures the primary screen in device pixels
 * and checks it against 1024 by 600. On a smaller screen it fills the system-message dialog, shows
 * it modally, unloads it and reports failure. Otherwise Main sets the English language code and
 * then calls the caller's window-showing function.
 */
#include "app/startup.h"

#include "app/systemmessagedialog.h"
#include "app/session.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>

namespace tav {

void setUpApplication() { QCoreApplication::setApplicationName(QStringLiteral("TAVRIN")); }

bool screenLargeEnough(QSize pixels) { return pixels.width() >= 1024 && pixels.height() >= 600; }

QSize screenPixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the result is an invalid size, which fails the minimum check, so
    // the too-small dialog shows.
    if (!screen)
        return {};
    // Geometry is in scaled units; the minimum is about real pixels.
    const QSize logical = screen->geometry().size();
    const qreal ratio = screen->devicePixelRatio();
    // Example: a logical size of 1280 x 720 at ratio 1.5 gives 1920 x 1080 device pixels, which
    // passes the check.
    return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

void fillScreenTooSmall(SystemMessageDialog &dialog)
{
    dialog.txtMess->setText(QStringLiteral("Windows Screen Resolution Below Minimum Requirement"));
    SystemMessageDialog::setBoxText(dialog.txtMess2,
                            QStringLiteral("Marovik Requires Minimum resolution of 1024 x 600"));
    const QStringList remedy = {
        QStringLiteral("1. Right Click on your Windows Desktop"),
        QStringLiteral("2. Select Properties"),
        QStringLiteral("3. Click The Setting Tab"),
        QStringLiteral("4. Change the Screen Resolution"),
        QStringLiteral("5. Click OK to Apply the Setting"),
        QStringLiteral("6. Run the VESKAR Program Again"),
    };
    // The steps are joined with CR LF; setBoxText keeps that exact text and shows one step per
    // line.
    SystemMessageDialog::setBoxText(dialog.txtMess3, remedy.join(QStringLiteral("\r\n")));
}

bool Main(const std::function<void()> &showMainWindow)
{
    if (!screenLargeEnough(screenPixels())) {
        SystemMessageDialog &dialog = SystemMessageDialog::form();
        fillScreenTooSmall(dialog);
        ui::dialogs().exec(dialog);
        // However it was closed, nothing of it may outlive the start.
        SystemMessageDialog::unloadForm();
        return false;
    }
    session().LanguageCode = QStringLiteral("ENG");
    if (showMainWindow)
        showMainWindow();
    return true;
}

} // namespace tav
