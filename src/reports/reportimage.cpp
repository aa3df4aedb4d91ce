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

AnswerSheet scoredAnswers()
{
    const MainWindow *main = MainWindow::instance();
    return main ? main->scoredAnswers() : AnswerSheet();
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

namespace {

using text::SaveProblem;
using records::WriteResult;

// Why the report folder could not be made: the system's reason where it is
// one the user can act on, otherwise that it could not be made (a file
// standing where a folder should be, for one).
SaveProblem folderProblem()
{
    const SaveProblem problem = records::systemFailure(records::systemError()).problem;
    switch (problem) {
    case SaveProblem::NoPermission:
    case SaveProblem::NoSpace:
    case SaveProblem::NameTooLong:
    case SaveProblem::ReadOnlyDisk:
        return problem;
    default:
        return SaveProblem::FolderNotMade;
    }
}

WriteResult writeImage(QWidget &window, const QSize &size, const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return WriteResult::failed(SaveProblem::NoFileName);

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    window.render(&image, QPoint(), QRegion(QRect(QPoint(), size)));

    records::clearSystemError();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return WriteResult::failed(folderProblem());
    // A symbolic link by that name is never written through, as a folder
    // (or a pipe, a device) is not: the save would replace the file it
    // points to, wherever that is, or make one there. (A linked report
    // folder is the user's own choice, and is saved into.)
    if (QFileInfo(path).isSymLink())
        return WriteResult::failed(SaveProblem::NotAFile);

    // Encode first, so that a failing encoder never touches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return WriteResult::failed(SaveProblem::Other);

    // A failed write leaves neither a cut-off image nor a lost old one.
    return records::writeNewFile(path, bytes);
}

} // namespace

bool saveWindowImage(QWidget &window, const QSize &size, const QString &path, QString *reason)
{
    const WriteResult result = writeImage(window, size, path);
    if (!result.ok && reason)
        *reason = records::failureReason(langByEnglishFlag(), result);
    return result.ok;
}

QString saveFailedText(Lang lang, const QString &path, const QString &reason)
{
    return QString::fromUtf8(text::kReportSaveFailed.in(lang)) + QDir::toNativeSeparators(path)
        + QStringLiteral("\n\n") + reason;
}

QString notOpenedText(Lang lang, ui::OpenFailure failure, const QString &path)
{
    const text::Bilingual &what =
        failure == ui::OpenFailure::NotStarted ? text::kReportNotOpened : text::kReportOpenerFailed;
    return QString::fromUtf8(what.in(lang)) + QDir::toNativeSeparators(path);
}

bool saveReport(QWidget &window, ReportKind kind, const QList<QWidget *> &buttons, QString &rememberedPath,
                const ImageWriter &write)
{
    // Answers changed since the last scoring would otherwise be saved with
    // results they no longer give: scoring them first fills the report
    // afresh, before its picture is taken.
    if (MainWindow *main = MainWindow::instance())
        main->Call_Scores();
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
