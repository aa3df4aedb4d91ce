#include "reports/reportimage.h"

#include "app/recordfile.h"
#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "text/reporttexts.h"
#include "ui/designunits.h"
#include "ui/dialogs.h"
#include "util/seams.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QSaveFile>
#include <QWidget>

namespace tav::reports {

namespace {
QString kindFolder(ReportKind kind)
{
    return kind == ReportKind::Personality ? QStringLiteral("PC") : QStringLiteral("WV");
}
} // namespace

std::optional<QString> mainCaption(const QString &name)
{
    const MainWindow *main = MainWindow::instance();
    const QLabel *label = main ? ui::child<QLabel>(main, name) : nullptr;
    if (!label)
        return std::nullopt;
    return label->text();
}

void fixPrintArea(QWidget &window, QWidget &report, QWidget &behind)
{
    ui::setBackColor(&window, 0xFFFFFF);
    ui::setBackColor(&behind, 0xFFFFFF);
    const QRect page = ui::twRect(0, 0, 14587, 21600);
    report.setGeometry(page);
    behind.setGeometry(page);
    behind.lower();
}

QString reportFolder(ReportKind kind)
{
    const QString root = QDir(recordsRoot()).filePath(QStringLiteral("TAVRIN_StudentReport4"));
    return QDir::cleanPath(QDir(root).filePath(kindFolder(kind))) + QLatin1Char('/');
}

QString reportStamp(const QDateTime &when)
{
    // The locale-free pattern; "H" keeps the hour without a leading zero.
    return when.toString(QStringLiteral("ddMMyyHmm"));
}

QString fileNameSafe(const QString &userName)
{
    static const QString unsafe = QStringLiteral("\\/:*?\"<>|");
    QString safe = userName;
    for (QChar &c : safe) {
        if (c.category() == QChar::Other_Control || unsafe.contains(c))
            c = QLatin1Char('_');
    }
    return safe;
}

QString reportImagePath(ReportKind kind, const QString &userName, const QDateTime &when)
{
    const QString folder = reportFolder(kind);
    const QString path = folder + fileNameSafe(userName) + QLatin1Char('_') + kindFolder(kind)
        + reportStamp(when) + QStringLiteral(".bmp");
    // A name of dots alone must not lead out of the folder.
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(folder) || QFileInfo(clean).fileName().isEmpty())
        return {};
    return path;
}

bool saveWindowImage(QWidget &window, const QSize &size, const QString &path, QString *reason)
{
    auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    window.render(&image, QPoint(), QRegion(QRect(QPoint(), size)));

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("the folder cannot be created"));

    // Encode first, so that a failing encoder never touches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return fail(writer.errorString());

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

QString saveFailedText(Lang lang, const QString &path, const QString &reason)
{
    return QString::fromUtf8(text::kReportSaveFailed.in(lang)) + QDir::toNativeSeparators(path)
        + QStringLiteral("\n\n") + reason;
}

bool saveReport(QWidget &window, ReportKind kind, const QList<QWidget *> &buttons, QString &rememberedPath,
                const ImageWriter &write)
{
    const Lang lang = langByEnglishFlag();
    const QString path = reportImagePath(kind, session().user.UserName, tav::clock().now());
    QList<QWidget *> shown;
    for (QWidget *b : buttons)
        if (!b->isHidden()) {
            shown << b;
            b->hide();
        }
    QString reason;
    if (!write(path, &reason)) {
        for (QWidget *b : shown)
            b->show();
        ui::dialogs().message(&window, saveFailedText(lang, path.isEmpty() ? reportFolder(kind) : path, reason),
                              QString(), ui::MsgIcon::Exclamation);
        return false;
    }
    rememberedPath = path;
    // The report has closed: the message stands over the main window.
    ui::dialogs().message(MainWindow::instance(),
                          QString::fromUtf8(text::kReportSaved.in(lang)) + QDir::toNativeSeparators(path),
                          QString(), ui::MsgIcon::Information);
    return true;
}

} // namespace tav::reports
