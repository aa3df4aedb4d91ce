#include "app/startup.h"
#include "mainwindow/mainwindow.h"
#include "util/processsignals.h"

#include <QApplication>
#include <QScreen>

#include <memory>

int main(int argc, char *argv[])
{
    tav::setUpProcess();
    QApplication app(argc, argv);
    tav::setUpApplication();

    std::unique_ptr<MainWindow> window;
    const bool started = tav::Main([&] {
        window = std::make_unique<MainWindow>();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window->move(screen.center() - window->rect().center());
        window->show();
    });
    // Refused (the screen is too small): whatever started the program
    // must see that it did not run.
    if (!started)
        return 1;
    return app.exec();
}
