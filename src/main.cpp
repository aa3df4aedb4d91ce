#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("TAVRIN Work Values"));
    window.setObjectName(QStringLiteral("frmTest"));
    window.resize(640, 360);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}
