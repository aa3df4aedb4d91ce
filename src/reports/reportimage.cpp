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

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#endif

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

namespace {

using text::SaveProblem;

struct SaveFailure {
    SaveProblem problem = SaveProblem::Other;
    QString system; // the system's own words, shown only for Other
};

// The system's reasons a user can act on, by the system's own code.
struct SystemReason {
    long code;
    SaveProblem problem;
};
const SystemReason kSystemReasons[] = {
#ifdef Q_OS_WIN
    {ERROR_ACCESS_DENIED, SaveProblem::NoPermission},
    {ERROR_DISK_FULL, SaveProblem::NoSpace},
    {ERROR_HANDLE_DISK_FULL, SaveProblem::NoSpace},
    {ERROR_FILENAME_EXCED_RANGE, SaveProblem::NameTooLong},
    {ERROR_WRITE_PROTECT, SaveProblem::ReadOnlyDisk},
#else
    {EACCES, SaveProblem::NoPermission},
    {EPERM, SaveProblem::NoPermission},
    {ENOSPC, SaveProblem::NoSpace},
    {EFBIG, SaveProblem::NoSpace}, // past the largest file this process may write
#ifdef EDQUOT
    {EDQUOT, SaveProblem::NoSpace},
#endif
    {ENAMETOOLONG, SaveProblem::NameTooLong},
    {EROFS, SaveProblem::ReadOnlyDisk},
    {EISDIR, SaveProblem::NotAFile},
#endif
};

// The system's code is read straight after the call that failed, and
// cleared before it, so that a call failing without asking the system
// leaves none behind.
void clearSystemError()
{
#ifdef Q_OS_WIN
    SetLastError(0);
#else
    errno = 0;
#endif
}

long systemError()
{
#ifdef Q_OS_WIN
    return long(GetLastError());
#else
    return errno;
#endif
}

SaveProblem problemOf(long code)
{
    for (const SystemReason &reason : kSystemReasons)
        if (reason.code == code)
            return reason.problem;
    return SaveProblem::Other;
}

// Without a code the system said nothing: Qt's words would only be
// "Unknown error".
SaveFailure systemFailure(long code, const QString &systemWords)
{
    return {problemOf(code), code != 0 ? systemWords : QString()};
}

// Why the report folder could not be made: the system's reason where it is
// one the user can act on, otherwise that it could not be made (a file
// standing where a folder should be, for one).
SaveProblem folderProblem()
{
    const SaveProblem problem = problemOf(systemError());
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

SaveFailure fileFailure(const QFileDevice &file) { return systemFailure(systemError(), file.errorString()); }

std::optional<SaveFailure> writeImage(QWidget &window, const QSize &size, const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return SaveFailure{SaveProblem::NoFileName, {}};

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    window.render(&image, QPoint(), QRegion(QRect(QPoint(), size)));

    clearSystemError();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return SaveFailure{folderProblem(), {}};
    // A folder (or a pipe, a device) by that name is never written through,
    // nor is a symbolic link: the save would replace the file it points to,
    // wherever that is, or make one there. (A linked report folder is the
    // user's own choice, and is saved into.)
    if (records::isInTheWay(path) || QFileInfo(path).isSymLink())
        return SaveFailure{SaveProblem::NotAFile, {}};

    // Encode first, so that a failing encoder never touches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return SaveFailure{SaveProblem::Other, writer.errorString()};

    // A temporary file beside the target, renamed over it once complete:
    // a failed write leaves neither a cut-off image nor a lost old one.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    clearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fileFailure(file);
    clearSystemError();
    if (!records::writeAll(file, bytes)) {
        const SaveFailure failure = fileFailure(file);
        file.cancelWriting();
        return failure;
    }
    clearSystemError();
    if (!file.commit())
        return fileFailure(file);
    return std::nullopt;
}

QString problemText(Lang lang, const SaveFailure &failure)
{
    QString text = QString::fromUtf8(text::kSaveProblems[size_t(failure.problem)].in(lang));
    if (failure.problem == SaveProblem::Other && !failure.system.isEmpty())
        text += QLatin1Char('\n') + failure.system;
    return text;
}

} // namespace

QString writeFailureReason(Lang lang, long systemError, const QString &systemWords)
{
    return problemText(lang, systemFailure(systemError, systemWords));
}

bool saveWindowImage(QWidget &window, const QSize &size, const QString &path, QString *reason)
{
    const std::optional<SaveFailure> failure = writeImage(window, size, path);
    if (failure && reason)
        *reason = problemText(langByEnglishFlag(), *failure);
    return !failure;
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
