#include "app/recordfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QThread>

#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tav {

namespace {
QString &rootOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString recordsRoot()
{
    if (!rootOverride().isEmpty())
        return rootOverride();
#ifdef Q_OS_WIN
    return QStringLiteral("C:/");
#else
    return QDir::homePath();
#endif
}

void setRecordsRootForTests(const QString &folder) { rootOverride() = folder; }

} // namespace tav

namespace tav::records {

namespace {

const char *const kHeaderTexts[] = {"User Name", "NRIC Number", "Form", "Class", "Ethnic", "Gender"};

// A text field: between double quotes, a quote inside doubled (so a
// quote-aware reader keeps every later column in place), and a leading
// '=', '+', '-' or '@' guarded by a "'" so that a spreadsheet shows the
// text rather than running it as a formula. Ordinary texts stay as they are.
QString quoted(const QString &text)
{
    QString inside = text;
    inside.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (!inside.isEmpty() && QLatin1String("=+-@").contains(inside.front()))
        inside.prepend(QLatin1Char('\''));
    return QLatin1Char('"') + inside + QLatin1Char('"');
}

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

// Names Windows keeps for devices, whatever extension follows them.
bool isReservedDeviceName(const QString &base)
{
    QString stem = base.section(QLatin1Char('.'), 0, 0);
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    stem = stem.toUpper();
    for (const char *name : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"})
        if (stem == QLatin1String(name))
            return true;
    // Ports: COM or LPT and one digit, the superscripts one to three included.
    if (stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return stem.at(3).isDigit() || QStringView(u"\u00B9\u00B2\u00B3").contains(stem.at(3));
    return false;
}

using text::SaveProblem;

// The reasons the program names, by the system's own code.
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
    {ERROR_FILE_NOT_FOUND, SaveProblem::NoSuchFolder},
    {ERROR_PATH_NOT_FOUND, SaveProblem::NoSuchFolder},
    {ERROR_SHARING_VIOLATION, SaveProblem::InUse},
    {ERROR_LOCK_VIOLATION, SaveProblem::InUse},
    {ERROR_CRC, SaveProblem::DiskFault},
    {ERROR_WRITE_FAULT, SaveProblem::DiskFault},
    {ERROR_GEN_FAILURE, SaveProblem::DiskFault},
    {ERROR_IO_DEVICE, SaveProblem::DiskFault},
    {ERROR_CANT_RESOLVE_FILENAME, SaveProblem::TooManyLinks},
    {ERROR_TOO_MANY_OPEN_FILES, SaveProblem::TooManyOpenFiles},
    {ERROR_NOT_ENOUGH_MEMORY, SaveProblem::NoMemory},
    {ERROR_OUTOFMEMORY, SaveProblem::NoMemory},
    {ERROR_INVALID_NAME, SaveProblem::NameRefused},
#else
    {EACCES, SaveProblem::NoPermission},
    {EPERM, SaveProblem::NoPermission},
    {ENOSPC, SaveProblem::NoSpace},
    {EFBIG, SaveProblem::TooLarge}, // past the file-size limit set for the process
#ifdef EDQUOT
    {EDQUOT, SaveProblem::NoSpace},
#endif
    {ENAMETOOLONG, SaveProblem::NameTooLong},
    {EROFS, SaveProblem::ReadOnlyDisk},
    {EISDIR, SaveProblem::NotAFile},
    {ENXIO, SaveProblem::NotAFile}, // a named pipe no one reads, a device, a socket
    {ENOENT, SaveProblem::NoSuchFolder}, // removed or renamed since it was looked at
    {ENOTDIR, SaveProblem::NoSuchFolder}, // a file where a folder of the path should be
    {ETXTBSY, SaveProblem::InUse},
    {EBUSY, SaveProblem::InUse},
    {EIO, SaveProblem::DiskFault},
    {ELOOP, SaveProblem::TooManyLinks},
    {EMFILE, SaveProblem::TooManyOpenFiles},
    {ENFILE, SaveProblem::TooManyOpenFiles},
    {ENOMEM, SaveProblem::NoMemory},
#endif
};

WriteResult lastSystemFailure() { return systemFailure(systemError()); }

// The longest file name the disk takes, measured as the disk measures it:
// UTF-16 units on Windows, bytes of the encoded name elsewhere.
constexpr int kLongestFileName = 255;
// What the temporary name of a replacing save adds: "." and six characters.
constexpr int kTemporaryNameSuffix = 7;

// Tests only: what happens between looking at a name and opening it,
// between a failed write and its cut-back, between a whole write and the
// file's closing, between opening the file to append and locking it,
// between the lock and the write, and when an append finds the file locked
// by another.
std::function<void()> &beforeOpen()
{
    static std::function<void()> hook;
    return hook;
}
std::function<void(int)> &beforeCutBack()
{
    static std::function<void(int)> hook;
    return hook;
}
std::function<void(int)> &beforeClose()
{
    static std::function<void(int)> hook;
    return hook;
}
std::function<void(int)> &beforeLock()
{
    static std::function<void(int)> hook;
    return hook;
}
std::function<void(int)> &beforeWrite()
{
    static std::function<void(int)> hook;
    return hook;
}
std::function<void()> &lockedOut()
{
    static std::function<void()> hook;
    return hook;
}

// How long an append waits for another copy of the program to finish its
// own. One line takes a moment, a few seconds on a slow network disk; ten
// seconds under the busy pointer is about as long as a counsellor waits
// before taking the program for hung. A copy holding the file longer is
// stuck (a network disk that stopped answering, a machine put to sleep
// mid-append): a line written regardless could be glued to its part of a
// line, or taken away by its cut-back, so the append is refused with
// nothing written, and can be tried again later.
constexpr int kAppendLockWait = 10000; // ms

int &lockWaitOverride()
{
    static int ms = -1;
    return ms;
}

enum class Lock {
    Held,
    NoLocks, // the disk has none: the append goes on without
    InUse,   // another copy held it for the whole wait
};

// Takes the file for this append alone among the copies of the program
// (two counsellors writing to one shared record file), so that a failed
// append cuts back its own part and nothing of another copy's. Closing the
// file lets it go. Only where the disk cannot lock at all does the append
// go on without: the cut-back then checks for itself that the file holds
// nothing after its part. It waits until `deadline`.
Lock lockForAppend(QFile &file, const QDeadlineTimer &deadline)
{
    for (;;) {
#ifdef Q_OS_WIN
        OVERLAPPED whole{};
        const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
            return Lock::Held;
        if (GetLastError() != ERROR_LOCK_VIOLATION)
            return Lock::NoLocks;
#else
        if (::flock(file.handle(), LOCK_EX | LOCK_NB) == 0)
            return Lock::Held;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Lock::NoLocks;
#endif
        if (lockedOut())
            lockedOut()();
        if (deadline.hasExpired())
            return Lock::InUse;
        QThread::msleep(10);
    }
}

// Lets the lock go, then closes the file. Windows frees a lock left to the
// close only when it gets round to it, and a copy waiting for the file
// would wait that long too; elsewhere the close frees it at once.
void closeLocked(QFile &file)
{
#ifdef Q_OS_WIN
    OVERLAPPED whole{};
    UnlockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())), 0, MAXDWORD, MAXDWORD, &whole);
#endif
    file.close();
}

// The open file's size now, or -1 when the system cannot tell.
qint64 sizeOf(const QFile &file)
{
#ifdef Q_OS_WIN
    LARGE_INTEGER size{};
    return GetFileSizeEx(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())), &size) ? qint64(size.QuadPart)
                                                                                          : -1;
#else
    struct stat st {};
    return ::fstat(file.handle(), &st) == 0 ? qint64(st.st_size) : -1;
#endif
}

// Where the open file's pointer stands, or -1 when the system cannot
// tell: after a write, just past what it wrote (where the file is opened to
// append, the end of the file as that write left it).
qint64 positionOf(const QFile &file)
{
#ifdef Q_OS_WIN
    LARGE_INTEGER at{};
    return SetFilePointerEx(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())), LARGE_INTEGER{}, &at,
                            FILE_CURRENT)
        ? qint64(at.QuadPart)
        : -1;
#else
    return qint64(::lseek(file.handle(), 0, SEEK_CUR));
#endif
}

// Whether the open file is no longer the one at its name: removed
// meanwhile (a failed append of another copy removed the file it had made
// while this one waited for it), or moved away (an editor that saves by
// renaming the old file to a backup and writing a new one). A link at the
// name counts by the file it leads to.
bool goneFromItsName(const QString &path, const QFile &file)
{
#ifdef Q_OS_UNIX
    struct stat opened {};
    struct stat named {};
    if (::fstat(file.handle(), &opened) != 0)
        return false; // cannot tell: as opened
    return ::stat(QFile::encodeName(path).constData(), &named) != 0 || opened.st_dev != named.st_dev
        || opened.st_ino != named.st_ino;
#else
    Q_UNUSED(path);
    Q_UNUSED(file);
    return false; // an open file can be neither removed nor renamed here
#endif
}

// What this append writes before its line, so that the line starts a line
// of its own: nothing where the file is empty or ends with a line end; the
// rest of a CR LF where it ends part way through a line (as a copy of the
// program killed while it wrote leaves it). Where the end cannot be read, a
// line end all the same: an empty line at worst, never a line glued to
// another one's part.
QByteArray lineStartAfter(QFile &file, qint64 size)
{
    if (size == 0)
        return {};
    char last = 0;
    if (!file.isReadable() || !file.seek(size - 1) || file.read(&last, 1) != 1)
        return QByteArrayLiteral("\r\n");
    if (last == '\n')
        return {};
    return last == '\r' ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
}

// Opens the file at `path` to add to it, creating it when nothing is
// there; `created` tells whether this call made it. Nothing waits: a named
// pipe that took the file's place since it was looked at would wait for a
// reader for ever, so the open does not wait, and what was opened, not the
// name, is judged to be a regular file.
WriteResult openOnce(const QString &path, QFile &file, bool &created)
{
    // Unbuffered, so that nothing left in a buffer is written after the
    // file has been cut back. Readable where the file may be read, so that
    // its last byte tells whether it ends part way through a line.
    const QIODevice::OpenMode mode = QIODevice::Append | QIODevice::Unbuffered;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    constexpr int flags = O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const auto openWith = [&name](int more) {
        const int fd = ::open(name.constData(), O_RDWR | flags | more, 0666);
        return fd < 0 && errno == EACCES ? ::open(name.constData(), O_WRONLY | flags | more, 0666) : fd;
    };
    int fd = openWith(O_CREAT | O_EXCL);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) // the file, or a link to it (made when missing)
        fd = openWith(O_CREAT);
    if (fd < 0)
        return systemFailure(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return WriteResult::failed(SaveProblem::NotAFile);
    }
    // Blocking again for the writes: a regular file never waits anyway,
    // and a write is then never cut short for want of waiting.
    const int state = ::fcntl(fd, F_GETFL);
    const QIODevice::OpenMode access =
        (state & O_ACCMODE) == O_RDWR ? QIODevice::ReadWrite : QIODevice::WriteOnly;
    if (state == -1 || ::fcntl(fd, F_SETFL, state & ~O_NONBLOCK) == -1
        || !file.open(fd, access | mode, QFileDevice::AutoCloseHandle)) {
        const int code = errno;
        ::close(fd);
        if (created)
            ::unlink(name.constData());
        return systemFailure(code);
    }
#else
    const QFileInfo info(path);
    created = !info.exists() && !info.isSymLink();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadWrite | mode) && !file.open(QIODevice::WriteOnly | mode))
        return lastSystemFailure();
#endif
    return WriteResult::written();
}

// openOnce(), then the lock. A file no longer at its name once locked
// (removed or moved away while this append waited for it) is opened
// afresh: a line written into it would be lost, or land where the user
// does not look. Should that go on past a few tries, nothing is written.
// While another copy holds the file past the wait, nothing is written
// either: the file is left as it is, even one this call made, since that
// copy may be adding to it. The wait is one, however many times the file
// is opened afresh.
WriteResult openToAppend(const QString &path, QFile &file, bool &created)
{
    const QDeadlineTimer deadline(lockWaitOverride() >= 0 ? lockWaitOverride() : kAppendLockWait);
    for (int tries = 3;; --tries) {
        const WriteResult opened = openOnce(path, file, created);
        if (!opened.ok)
            return opened;
        if (beforeLock())
            beforeLock()(file.handle());
        if (lockForAppend(file, deadline) == Lock::InUse) {
            file.close();
            return WriteResult::failed(SaveProblem::InUse);
        }
        if (!goneFromItsName(path, file))
            return opened;
        closeLocked(file);
        if (tries == 1)
            return WriteResult::failed(SaveProblem::MovedMeanwhile);
    }
}

// Removes the file that openToAppend() made, unless something else has
// taken its name meanwhile, and closes it; true once nothing of this
// append's part is left.
bool removeMade(const QString &path, QFile &file)
{
#ifdef Q_OS_UNIX
    // Removed before it is closed, while it is still locked: another copy
    // waiting to append to it then finds it removed and makes it afresh.
    const QByteArray name = QFile::encodeName(path);
    struct stat opened {};
    struct stat named {};
    const bool same = ::fstat(file.handle(), &opened) == 0 && ::lstat(name.constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    const bool removed = same && ::unlink(name.constData()) == 0;
    file.close();
    return removed;
#else
    // An open file cannot be removed here. So it is cut back to empty while
    // still locked, then closed, and removed only if still empty, through a
    // handle that shares it with no one: while another copy has it open (it
    // waits to append, or appends), that handle cannot be had and the empty
    // file stays for that copy's line.
    if (!file.resize(0))
        return false;
    closeLocked(file);
    const HANDLE alone = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                     DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (alone != INVALID_HANDLE_VALUE) {
        LARGE_INTEGER size{};
        FILE_DISPOSITION_INFO removeOnClose{TRUE};
        if (GetFileSizeEx(alone, &size) && size.QuadPart == 0)
            SetFileInformationByHandle(alone, FileDispositionInfo, &removeOnClose, sizeof removeOnClose);
        CloseHandle(alone);
    }
    return true; // emptied: an empty file left behind holds nothing of this append
#endif
}

} // namespace

bool isInTheWay(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

bool writeAll(QFileDevice &file, const QByteArray &content, qint64 *written)
{
    qint64 done = 0;
    while (done < content.size()) {
        const qint64 n = file.write(content.constData() + done, content.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (written)
        *written = done;
    return done == content.size();
}

QString headerLine()
{
    QStringList fields;
    for (const char *text : kHeaderTexts)
        fields << quoted(QString::fromLatin1(text));
    for (int n = 1; n <= kScoreCount; ++n)
        fields << quoted(QString::number(n));
    return fields.join(QLatin1Char(','));
}

QString recordLine(const Record &record)
{
    QStringList fields{quoted(record.UserName),   quoted(record.UserNRIC),
                       quoted(record.UserSchoolForm), quoted(record.UserClass),
                       quoted(record.UserEthnic), quoted(record.UserGender)};
    for (qint16 score : record.scores)
        fields << QString::number(score);
    return fields.join(QLatin1Char(','));
}

QByteArray fileLine(const QString &line)
{
    // The system code page on Windows, UTF-8 elsewhere.
    return line.toLocal8Bit() + QByteArrayLiteral("\r\n");
}

bool isBidiControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
        || (u >= 0x2066 && u <= 0x2069);
}

QString withoutBidiControls(const QString &text)
{
    QString clean = text;
    clean.removeIf(isBidiControl);
    return clean;
}

QString baseNameOf(const QString &path)
{
    int last = -1;
    for (int i = 0; i < path.size(); ++i)
        if (isSeparator(path.at(i)))
            last = i;
    const QString name = path.mid(last + 1);
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

bool isPlainBaseName(const QString &base, bool windowsNames)
{
    for (QChar c : base) {
        if (isSeparator(c) || c == QLatin1Char(':'))
            return false;
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return !(windowsNames && isReservedDeviceName(base));
}

int lengthOnDisk(const QString &fileName)
{
#ifdef Q_OS_WIN
    return int(fileName.size());
#else
    return int(QFile::encodeName(fileName).size());
#endif
}

bool fitsOnDisk(const QString &fileName)
{
    return lengthOnDisk(fileName) + kTemporaryNameSuffix <= kLongestFileName;
}

bool baseNameFits(const QString &base) { return fitsOnDisk(base + QStringLiteral(".txt")); }

QString filePathFor(const QString &base)
{
    return QDir(recordsRoot()).filePath(base + QStringLiteral(".txt"));
}

QString displayPath(const QString &path) { return QDir::toNativeSeparators(path); }

WriteResult writeNewFile(const QString &path, const QByteArray &content)
{
    if (isInTheWay(path))
        return WriteResult::failed(SaveProblem::NotAFile);
    if (beforeOpen())
        beforeOpen()();
    QSaveFile file(path);
    // Never in place: where no temporary file can be made beside the old
    // one (a read-only folder), a write failing part way would leave the
    // old file cut. Then the write fails and the old file stays.
    file.setDirectWriteFallback(false);
    // Unbuffered: a failure shows at the write itself. (A buffered write
    // that fails only when commit() flushes it would still be committed,
    // and the old file replaced by a cut-off one.)
    clearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return lastSystemFailure();
    clearSystemError();
    if (!writeAll(file, content) || !file.flush()) {
        const WriteResult failure = lastSystemFailure();
        file.cancelWriting();
        return failure;
    }
    clearSystemError();
    if (!file.commit())
        return lastSystemFailure();
    return WriteResult::written();
}

WriteResult appendToFile(const QString &path, const QByteArray &content)
{
    if (isInTheWay(path))
        return WriteResult::failed(SaveProblem::NotAFile);
    if (beforeOpen())
        beforeOpen()();
    QFile file;
    bool created = false;
    clearSystemError();
    const WriteResult opened = openToAppend(path, file, created);
    if (!opened.ok)
        return opened;
    clearSystemError();
    const qint64 size = sizeOf(file); // locked: what the file held before this line
    const QByteArray line = size < 0 ? QByteArray() : lineStartAfter(file, size) + content;
    // At that end: Windows writes where the file pointer stands, which the
    // open put at the end as it was then, so a line another copy added while
    // this one waited for the lock would be written over. (Elsewhere the file
    // is opened to append: every write lands at the end whatever the pointer.)
    clearSystemError();
    if (size < 0 || !file.seek(size)) {
        const WriteResult failure = lastSystemFailure();
        closeLocked(file);
        return failure;
    }
    if (beforeWrite())
        beforeWrite()(file.handle());

    clearSystemError();
    qint64 written = 0;
    if (writeAll(file, line, &written)) {
        if (beforeClose())
            beforeClose()(file.handle());
        closeLocked(file);
        if (file.error() == QFileDevice::NoError)
            return WriteResult::written();
        // Closed: what was written can no longer be taken back.
        WriteResult failure = lastSystemFailure();
        failure.partLeft = PartLeft::AtTheEnd;
        return failure;
    }

    // Through what was opened, whatever stands at the name by now; and only
    // while the file is as this append's part left it: a line that another
    // program added meanwhile stays, and so does the part (with the line end
    // written before it). The cut-back takes both.
    WriteResult failure = lastSystemFailure();
    if (beforeCutBack())
        beforeCutBack()(file.handle());
    const qint64 now = sizeOf(file);
    const qint64 partEnd = positionOf(file);
    if (now < 0) {
        failure.partLeft = written > 0 ? PartLeft::AtTheEnd : PartLeft::None;
        closeLocked(file);
        return failure;
    }
    if (now != size + written) {
        // The other line went in after the part, or (where it came between
        // the lock and this write) before it, the part then ending the file.
        const PartLeft where = partEnd == now ? PartLeft::AfterOthers : PartLeft::BeforeOthers;
        failure.partLeft = written > 0 ? where : PartLeft::None;
        closeLocked(file);
        return failure;
    }
    // The file this call made goes only while it holds nothing but this
    // part: another copy, or another program, may have added to it before
    // this append took the lock, and that line stays.
    const bool onlyThisPart = created && size == 0;
    if (!(onlyThisPart ? removeMade(path, file) : file.resize(size)) && written > 0)
        failure.partLeft = PartLeft::AtTheEnd;
    if (file.isOpen())
        closeLocked(file);
    return failure;
}

void setBeforeOpenForTests(std::function<void()> hook) { beforeOpen() = std::move(hook); }

void setBeforeCutBackForTests(std::function<void(int)> hook) { beforeCutBack() = std::move(hook); }

void setBeforeCloseForTests(std::function<void(int)> hook) { beforeClose() = std::move(hook); }

void setBeforeLockForTests(std::function<void(int)> hook) { beforeLock() = std::move(hook); }

void setBeforeWriteForTests(std::function<void(int)> hook) { beforeWrite() = std::move(hook); }

void setLockedOutForTests(std::function<void()> hook) { lockedOut() = std::move(hook); }

void setLockWaitForTests(int ms) { lockWaitOverride() = ms; }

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

WriteResult systemFailure(long code)
{
    for (const SystemReason &reason : kSystemReasons)
        if (reason.code == code)
            return WriteResult::failed(reason.problem);
    return WriteResult::failed(SaveProblem::Other, code);
}

QString failureReason(Lang lang, const WriteResult &failure)
{
    if (failure.problem == SaveProblem::Other && failure.systemCode != 0)
        return QString::fromUtf8(text::kSaveProblemNumbered.in(lang)).arg(failure.systemCode);
    return QString::fromUtf8(text::kSaveProblems[size_t(failure.problem)].in(lang));
}

} // namespace tav::records
