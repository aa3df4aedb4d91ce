// The user record file window, its file format and safe writing, and the
// access-key dialog in front of it.
#include "app/recordfilewindow.h"
#include "app/accesskeydialog.h"
#include "app/questiondialogs.h"
#include "app/accesskey.h"
#include "app/recordfile.h"
#include "ui/busywait.h"
#include "fakedesktop.h"
#include "filecontent.h"
#include "filelimits.h"
#include "mainwindowfixture.h"
#include "questionnaire/domains.h"
#include "pixels.h"
#include "runtool.h"
#include "waitstandins.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <QProcess>
#include <QClipboard>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

using namespace tav;
using namespace tav::ui;

Q_DECLARE_METATYPE(tav::Lang)

namespace {

constexpr qint64 kHugeFileSize = qint64(300) << 20;

const char *const kSomethingElseHasTheName = "A folder or something else that is not a file already has this name.";
// The reason for a write past the file-size limit: that limit, not a full
// disk.
const char *const kPastTheSizeLimit = "The file would pass the largest size this program may write: a limit set "
                                      "for the program, not a lack of room on the disk.";

// How many bytes this process has read so far, from files and pipes
// alike; -1 where the system does not tell.
qint64 bytesReadSoFar()
{
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    return -1;
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Notes, for every message, whether the record window was still there,
// and whether the pointer was still busy. With `realBoxes` each message
// also shows as the program shows it: a real message box, with an event
// loop of its own until it is answered.
class WatchingDialogs : public FakeDialogs {
public:
    QList<bool> recordWindowLoaded;
    QList<bool> busyPointer;
    bool realBoxes = false;
    void message(QWidget *parent, const QString &text, const QString &title, MsgIcon icon) override
    {
        recordWindowLoaded << RecordFileWindow::isLoaded();
        busyPointer << (QGuiApplication::overrideCursor() != nullptr);
        FakeDialogs::message(parent, text, title, icon);
        if (realBoxes)
            SystemDialogs().message(parent, text, title, icon);
    }
};

// Where `label`'s caption puts its ink when drawn in the label's font in a
// box of the label's size with `align`: the ink's first column.
int inkLeftWhenAligned(const QLabel &label, Qt::Alignment align)
{
    return pixels::inkLeftWhenDrawn(label.font(), label.text(), label.size(), align);
}

void answerYes(QDialog &d) { child<QPushButton>(&d, "btnExYes")->click(); }
void answerNo(QDialog &d) { child<QPushButton>(&d, "btnExNo")->click(); }

QByteArray expectedHeader()
{
    QByteArray line = "\"User Name\",\"NRIC Number\",\"Form\",\"Class\",\"Ethnic\",\"Gender\"";
    for (int n = 1; n <= 72; ++n)
        line += ",\"" + QByteArray::number(n) + '"';
    return line + "\r\n";
}

// Whether a new file can be made in the folder (after a test has made it
// read-only, a user who may write anywhere still can).
bool canCreateIn(const QString &folder)
{
    QFile probe(folder + "/probe");
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

// A quote-aware reading of one CSV line: quoted fields with doubled quotes.
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted && c == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
            field += c;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    return fields << field;
}

// Lets a test that would wait on a named pipe for ever fail instead: once
// `limit` has passed, whoever waits on the pipe at `path` is let go. One
// waiting to read gets a writer that comes and goes (so the pipe reads as
// empty); one waiting to write gets a reader that stays until the watch
// ends (and takes what is written). expired() says whether the limit
// passed before the watch ended.
class PipeWatch {
public:
    enum Waiter { Reader, Writer };
    PipeWatch(const QString &path, std::chrono::seconds limit, Waiter waiter = Reader)
        : m_path(QFile::encodeName(path)), m_waiter(waiter), m_thread([this, limit] { watch(limit); })
    {
    }
    ~PipeWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool expired() const { return m_expired; }

private:
    void watch(std::chrono::seconds limit)
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, limit, [this] { return m_ended; }))
            return;
        m_expired = true;
#ifdef Q_OS_UNIX
        int reader = -1;
        do {
            if (m_waiter == Writer) {
                if (reader < 0)
                    reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
            } else {
                // Opens only while someone waits to read.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        } while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_ended; }));
        if (reader >= 0)
            ::close(reader);
#endif
    }

    const QByteArray m_path;
    const Waiter m_waiter;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ended = false;
    std::atomic<bool> m_expired = false;
    std::thread m_thread; // last: starts once the rest is ready
};

#ifdef Q_OS_UNIX
// Another program adds `line` to the file as most do: at its end, taking
// no lock, under no file-size limit of ours. True when all of it went in.
bool appendAsAnotherProgram(const QString &path, const QByteArray &line)
{
    FileSizeLimit none(RLIM_INFINITY);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
    if (fd < 0)
        return false;
    const bool whole = ::write(fd, line.constData(), size_t(line.size())) == ssize_t(line.size());
    ::close(fd);
    return whole;
}

// What a copy of the program killed part way through its append leaves:
// the file locked, `part` written, then the copy gone, its lock with it.
// The copy is a process of its own that does what an append does (open to
// append, lock, write), then stops until it is killed; kill() kills it.
class CopyKilledMidAppend {
public:
    CopyKilledMidAppend(const QString &path, const QByteArray &part)
    {
        const QByteArray name = QFile::encodeName(path);
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) { // only calls that a child of a threaded program may make
            const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT, 0666);
            const bool wrote = fd >= 0 && ::flock(fd, LOCK_EX) == 0
                && ::write(fd, part.constData(), size_t(part.size())) == ssize_t(part.size());
            if (::write(ready[1], wrote ? "y" : "n", 1) != 1 || !wrote)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char answer = 0;
        m_holding = m_pid > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~CopyKilledMidAppend() { kill(); }
    bool holding() const { return m_holding; } // the lock held and the part written
    void kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_holding = false;
};
#endif

// Set in a thread that stands for another copy of the program, so that a
// test's hook can tell that copy's append from the record window's (which
// runs on a thread of its own too).
thread_local bool inAnotherCopy = false;

records::WriteResult appendAsAnotherCopy(const QString &path, const QByteArray &line)
{
    inAnotherCopy = true;
    const records::WriteResult result = records::appendToFile(path, line);
    inAnotherCopy = false;
    return result;
}

} // namespace

class TestRecords : public QObject {
    Q_OBJECT
    MainWindowFixture f;
    WatchingDialogs *fake = nullptr;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<QTemporaryDir> sandbox; // holds the record folder and nothing else
    QTemporaryDir settingsDir;

    QString root() const { return sandbox->filePath("records"); }
    QString fileIn(const QString &name) const { return root() + '/' + name; }
    QString shown(const QString &name) const { return QDir::toNativeSeparators(fileIn(name)); }
    // The message of a failed write: the file, then the reason as the one
    // table of reasons gives it.
    QString writeFailed(const QString &name, const char *reason) const
    {
        return "The User Record File " + shown(name) + " could not be written.\n" + reason;
    }

    // Statements 5 and 41 unanswered; 20, 22, 56 and 58 answered so that
    // the shown score differs from the item score.
    void answerAndScore()
    {
        for (int n = 1; n <= 72; ++n)
            if (n != 5 && n != 41)
                f.answer(n, n % 4 + 1);
        f.answer(20, 4);
        f.answer(22, 4);
        f.answer(56, 3);
        f.answer(58, 4);
        f.w().Call_Scores();
    }
    QByteArray expectedRecord(const QByteArray &gender = "Female")
    {
        QByteArray line = "\"Aminah\",\"900101-14-5566\",\"Form 4\",\"4 Sains\",\"Chinese\",\"" + gender + '"';
        for (int i = 0; i < 72; ++i)
            line += ',' + f.caption("Label73", i).toLatin1();
        return line + "\r\n";
    }

    // Type the base name, press the button and answer its question.
    void press(const char *button, const QString &name, void (*answer)(QDialog &) = answerYes)
    {
        RecordFileWindow &w = RecordFileWindow::form();
        child<QLineEdit>(&w, "Text1")->setText(name);
        if (qstrcmp(button, "Command4") != 0)
            fake->scripts << answer;
        child<QPushButton>(&w, button)->click();
        flushDeletes();
    }
    // The main window and the record window on the screen, as a user has
    // them while pressing the record window's buttons.
    bool showRecordWindow()
    {
        f.w().show();
        RecordFileWindow::form().show();
        return QTest::qWaitForWindowExposed(&f.w()) && QTest::qWaitForWindowExposed(&RecordFileWindow::form());
    }
    QStringList filesInSandbox() const
    {
        QStringList found;
        QDirIterator it(sandbox->path(),
                        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(sandbox->path()).relativeFilePath(it.next());
        found.sort();
        return found;
    }
#ifdef Q_OS_UNIX
    // A named pipe at class4a.txt's name that a write met: it stays, the
    // user is told once that something else has the name, and the window
    // stays open.
    void pipeRefused()
    {
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(fileIn("class4a.txt")).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        QCOMPARE(filesInSandbox(), (QStringList{"records", "records/class4a.txt"}));
        QCOMPARE(fake->messages.size(), 1);
        QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", kSomethingElseHasTheName));
        QVERIFY(RecordFileWindow::isLoaded());
    }
#endif
    QString settingsFile() const { return settingsDir.filePath("tavrin.ini"); }
    // The entry in the settings file as the key script writes it.
    void storeKeyEntry(const QString &entry) { putFile(settingsFile(), keyFile(entry)); }
    static QByteArray keyFile(const QString &entry) { return "[Records]\nAccessKey=" + entry.toUtf8() + '\n'; }
    // Puts `what` at the key's settings path and points the program at it:
    // "nothing", "file" (holding `bytes`), "huge file" (`bytes`, then a
    // hole up to 300 MB), "folder", "pipe", "unreadable file", "unreadable
    // folder above" (a file in a folder no one may enter), or "link to "
    // one of "nothing", "file", "folder", "pipe".
    QString placeSettings(const QString &what, const QByteArray &bytes)
    {
        const QString folder = sandbox->filePath("settings");
        const QString path = folder + "/tavrin.conf";
        const bool link = what.startsWith("link to ");
        const QString target = link ? sandbox->filePath("elsewhere") : path;
        const QString kind = link ? what.mid(8) : what;
        QDir().mkpath(folder);
        if (kind.endsWith("file") || kind.startsWith("unreadable"))
            putFile(target, bytes);
        if (kind == "huge file")
            QFile::resize(target, kHugeFileSize);
        else if (kind == "folder")
            QDir().mkdir(target);
#ifdef Q_OS_UNIX
        else if (kind == "pipe")
            mkfifo(QFile::encodeName(target).constData(), 0600);
#endif
        if (link)
            QFile::link(target, path);
        if (kind == "unreadable file")
            QFile::setPermissions(path, {});
        if (kind == "unreadable folder above")
            QFile::setPermissions(folder, {});
        accesskey::setSettingsFileForTests(path);
        return path;
    }
    // Key typed into the access-key dialog, then GO.
    static std::function<void(QDialog &)> typeKey(const QString &key)
    {
        return [key](QDialog &d) {
            QTest::keyClicks(child<QLineEdit>(&d, "Text1"), key);
            child<QPushButton>(&d, "Command1")->click();
        };
    }

private slots:
    void init();
    void cleanup();

    void headerAndRecordLines();
    void textFields_data();
    void textFields();
    void fileLineIsEightBitWithCrLf();
    void getFileName_data();
    void getFileName();
    void plainBaseNames_data();
    void plainBaseNames();

    void windowShowsScoresBySubscale();
    void windowCaptions_data();
    void windowCaptions();
    void userLineStandsAsDesigned_data();
    void userLineStandsAsDesigned();
    void newWritesHeaderAndRecord();
    void newReplacesExistingFile();
    void appendAddsOnlyTheRecordLine();
    void appendKeepsOldBytesUntouched();
    void appendToMissingFileWritesNoHeader();
    void answeredNoWritesNothing_data();
    void answeredNoWritesNothing();
    void emptyNameIsAskedFor_data();
    void emptyNameIsAskedFor();
    void baseNameBoxTakesWhatTheDiskHolds_data();
    void baseNameBoxTakesWhatTheDiskHolds();
    void refusedNamesWriteNothing_data();
    void refusedNamesWriteNothing();
    void blanksAndDotsStayAllowed_data();
    void blanksAndDotsStayAllowed();
    void reversingMarksAreTakenOutOfTheFileName_data();
    void reversingMarksAreTakenOutOfTheFileName();
    void failedWriteLeavesFileAsItWas_data();
    void failedWriteLeavesFileAsItWas();
    void failedAppendToMissingFileLeavesNoFile();
    void lineLeftInPartIsTold();
    void lineLeftThroughTheOpenFileIsTold_data();
    void lineLeftThroughTheOpenFileIsTold();
    void nothingLeftIsNotToldAsLeft_data();
    void nothingLeftIsNotToldAsLeft();
    void anotherWritersLineIsNeverCutAway_data();
    void anotherWritersLineIsNeverCutAway();
    void lineAddedBeforeTheLockStaysInAFileTheAppendMade_data();
    void lineAddedBeforeTheLockStaysInAFileTheAppendMade();
    void appendNeverWritesWhileAnotherCopyHoldsTheFile();
    void appendWaitsWithTheWindowsAnswering();
    void windowOpenedInTheWaitCanBeAnswered_data();
    void windowOpenedInTheWaitCanBeAnswered();
    void clickAsTheWaitEndsStartsNoSecondWrite();
    void lineStartsALineOfItsOwn_data();
    void lineStartsALineOfItsOwn();
    void unreadableFileGetsALineEndFirst_data();
    void unreadableFileGetsALineEndFirst();
    void killedCopysPartIsFollowedByALineOfItsOwn_data();
    void killedCopysPartIsFollowedByALineOfItsOwn();
    void fileMovedDuringTheWait_data();
    void fileMovedDuringTheWait();
    void busyPointerOnlyWhileWriting_data();
    void busyPointerOnlyWhileWriting();
#ifdef Q_OS_UNIX
    void programOutlivesTheFileSizeLimit_data();
    void programOutlivesTheFileSizeLimit();
    void quitDuringTheWait_data();
    void quitDuringTheWait();
#endif
    void readOnlyFolder_data();
    void readOnlyFolder();
    void newNeverWritesInPlace();
    void namedPipeIsRefused_data();
    void namedPipeIsRefused();
    void appendNeverWaitsOnAPipe_data();
    void appendNeverWaitsOnAPipe();
    void folderInTheWay_data();
    void folderInTheWay();
    void malayOpeningRewritesGender_data();
    void malayOpeningRewritesGender();
    void browseTakesBaseName();
    void editorOpensRecordFile_data();
    void editorOpensRecordFile();
    void editorThatFailsIsNamed_data();
    void editorThatFailsIsNamed();

    void keyGate_data();
    void keyGate();
    void everyWrongTryIsToldOnce();
    void enterAndEscapePressNothing();
    void escapeLeavesTheRecordWindowOpen();
    void exitOpensNothing();
    void keyBoxShowsStars();
    void keyBoxTakesAtMost64Characters();
    void keyEntryTakesThePlaceOfTheDefault();
    void keySettingsFile_data();
    void keySettingsFile();
    void keyCheckWritesNothing_data();
    void keyCheckWritesNothing();
    void storedKeyIsReadStrictly_data();
    void storedKeyIsReadStrictly();
#ifdef Q_OS_UNIX
    void keySetByTheScript_data();
    void keySetByTheScript();
    void keyScriptRefuses_data();
    void keyScriptRefuses();
    void keyScriptRefusesWhatTheKeyBoxCannotTake_data();
    void keyScriptRefusesWhatTheKeyBoxCannotTake();
    void keyScriptStopsAtWhatIsNotAFile_data();
    void keyScriptStopsAtWhatIsNotAFile();
    void keyScriptKeepsTheOldFileWhenAWriteFails_data();
    void keyScriptKeepsTheOldFileWhenAWriteFails();
    void keyScriptReplacesTheFileALinkPointsTo();
    void configHomeMustBeAbsolute_data();
    void configHomeMustBeAbsolute();
    void freshInstallOnlyWithNothingOnTheWay_data();
    void freshInstallOnlyWithNothingOnTheWay();
    void freshInstallUnderAMissingFolderAtTheRoot_data();
    void freshInstallUnderAMissingFolderAtTheRoot();
    void keyScriptSaltsEveryKeyAfresh();
    void keyScriptIsInstalledBesideTheProgram();
    void keyIsReadFromItsOwnFileOnly();
#endif
    void recordThroughKeyDialog();
};

void TestRecords::init()
{
    f.start(QStringLiteral("Aminah"));
    f.dialogs.reset(); // before the next one takes its place
    auto watching = std::make_unique<WatchingDialogs>();
    fake = watching.get();
    f.dialogs = std::move(watching);
    desktop = std::make_unique<FakeDesktop>();

    sandbox = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(sandbox->path()).mkdir("records"));
    setRecordsRootForTests(root());
    accesskey::setSettingsFileForTests(settingsFile());
    QFile::remove(settingsFile()); // no key set: the default

    UserDetails &u = session().user;
    u.UserNRIC = "900101-14-5566";
    u.UserName = "Aminah";
    u.UserSchoolForm = "Form 4";
    u.UserClass = "4 Sains";
    u.UserAge = " 15";
    u.UserEthnic = "Chinese";
    u.UserGender = "Female";
}

void TestRecords::cleanup()
{
    AccessKeyDialog::unloadForm();
    RecordFileWindow::unloadForm();
    ExitQuestionDialog::unloadForm();
    flushDeletes();
    for (const QString &folder : {root(), sandbox->filePath("settings")})
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    sandbox.reset();
    setRecordsRootForTests(QString());
    accesskey::setSettingsFileForTests(QString());
    records::setBeforeOpenForTests({});
    records::setBeforeCutBackForTests({});
    records::setBeforeCloseForTests({});
    records::setLockedOutForTests({});
    records::setBeforeLockForTests({});
    records::setBeforeWriteForTests({});
    records::setLockWaitForTests(-1);
    desktop.reset();
    fake = nullptr;
    f.stop();
}

// ---- the file format ----

void TestRecords::headerAndRecordLines()
{
    QCOMPARE(records::fileLine(records::headerLine()), expectedHeader());

    records::Record r{"Ali \"Boy\" bin Abu", "", "Form 1", " 1A ", "Malay", "Male", {}};
    for (int i = 0; i < 72; ++i)
        r.scores[i] = qint16((i * 7) % 5);
    const QString line = records::recordLine(r);
    QVERIFY(line.startsWith(R"("Ali ""Boy"" bin Abu","","Form 1"," 1A ","Malay","Male",)"));
    // Field 6 + k holds statement k's score.
    const QStringList fields = csvFields(line);
    QCOMPARE(fields.size(), 78);
    for (int k = 1; k <= 72; ++k)
        QCOMPARE(fields[5 + k], QString::number(((k - 1) * 7) % 5));
}

void TestRecords::textFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written"); // between the quotes
    QTest::addColumn<QString>("read");    // as a spreadsheet shows it
    QTest::newRow("ordinary") << "Aminah binti Ali" << "Aminah binti Ali" << "Aminah binti Ali";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("blanks kept") << " 4A " << " 4A " << " 4A ";
    QTest::newRow("quote and comma") << R"(O"Brien, Jr.)" << R"(O""Brien, Jr.)" << R"(O"Brien, Jr.)";
    QTest::newRow("quote alone") << R"(")" << R"("")" << R"(")";
    QTest::newRow("quoted word") << R"(Ali "Boy")" << R"(Ali ""Boy"")" << R"(Ali "Boy")";
    QTest::newRow("formula") << "=SUM(A1:A9)" << "'=SUM(A1:A9)" << "'=SUM(A1:A9)";
    QTest::newRow("plus") << "+60123456789" << "'+60123456789" << "'+60123456789";
    QTest::newRow("minus") << "-2" << "'-2" << "'-2";
    QTest::newRow("at") << "@home" << "'@home" << "'@home";
    QTest::newRow("equals sign alone") << "=" << "'=" << "'=";
    QTest::newRow("minus sign alone") << "-" << "'-" << "'-";
    QTest::newRow("formula with quotes") << R"(=HYPERLINK("x"))" << R"('=HYPERLINK(""x""))"
                                         << R"('=HYPERLINK("x"))";
    QTest::newRow("sign inside") << "Ali-Baba = 2+2 @ 4A" << "Ali-Baba = 2+2 @ 4A"
                                 << "Ali-Baba = 2+2 @ 4A";
    QTest::newRow("blank before sign") << " =1" << " =1" << " =1";
    QTest::newRow("apostrophe first") << "'Ali" << "'Ali" << "'Ali";
    QTest::newRow("NRIC with dashes") << "900101-14-5566" << "900101-14-5566" << "900101-14-5566";
}

void TestRecords::textFields()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(QString, read);
    // The same text in every text column.
    const records::Record r{text, text, text, text, text, text, {}};
    const QString field = '"' + written + '"';
    QCOMPARE(records::recordLine(r), QStringList(6, field).join(',') + QString(",0").repeated(72));

    const QStringList fields = csvFields(records::recordLine(r));
    QCOMPARE(fields.size(), 78);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(fields[i], read);
    QCOMPARE(fields[6], QString("0"));
}

void TestRecords::fileLineIsEightBitWithCrLf()
{
    const QByteArray bytes = records::fileLine(QStringLiteral("\"Zoë\",3"));
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
#ifndef Q_OS_WIN
    QCOMPARE(bytes, QByteArray("\"Zo\xC3\xAB\",3\r\n"));
#endif
}

void TestRecords::getFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::newRow("dotted name") << R"(C:\data\x.y.txt)" << "x";
    QTest::newRow("bare name") << "report" << "report";
    QTest::newRow("folder only") << R"(C:\a\)" << "";
    QTest::newRow("blank and dots") << R"(C:\records\grade 4.final.txt)" << "grade 4";
    QTest::newRow("leading dot") << R"(C:\.profile)" << "";
    QTest::newRow("forward slashes") << "C:/Users/siti/class4a.txt" << "class4a";
    QTest::newRow("unix path") << "/home/siti/rec.txt" << "rec";
    QTest::newRow("empty") << "" << "";
}

void TestRecords::getFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    const QString argument = path;
    QCOMPARE(RecordFileWindow::form().GetFileName(path), base);
    QCOMPARE(path, argument);
}

void TestRecords::plainBaseNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("windowsRules");
    QTest::addColumn<bool>("plain");
    QTest::newRow("name") << "class4a" << false << true;
    QTest::newRow("blank inside") << "grade 4" << false << true;
    QTest::newRow("ends in .txt") << "x.txt" << false << true;
    QTest::newRow("two dots") << ".." << false << true;
    QTest::newRow("only blank") << " " << false << true;
    QTest::newRow("letters beyond ASCII") << "Siti Zoë" << false << true;
    QTest::newRow("backslash up") << R"(..\x)" << false << false;
    QTest::newRow("slash") << "a/b" << false << false;
    QTest::newRow("colon") << "a:b" << false << false;
    QTest::newRow("drive") << "C:x" << false << false;
    QTest::newRow("absolute") << "/etc/x" << false << false;
    QTest::newRow("tab") << "a\tb" << false << false;
    QTest::newRow("line feed") << "a\nb" << false << false;
    QTest::newRow("delete char") << QString("a") + QChar(0x7F) << false << false;
    QTest::newRow("device name elsewhere") << "CON" << false << true;
    QTest::newRow("device name") << "CON" << true << false;
    QTest::newRow("device lower case") << "nul" << true << false;
    QTest::newRow("device with extension") << "aux.txt" << true << false;
    QTest::newRow("device with blank") << "LPT1 " << true << false;
    QTest::newRow("port") << "com9" << true << false;
    QTest::newRow("longer word") << "CONSOLE" << true << true;
    QTest::newRow("port without number") << "COM" << true << true;
    QTest::newRow("port with two digits") << "COM10" << true << true;
    QTest::newRow("printer port with two digits") << "lpt12.txt" << true << true;
    QTest::newRow("port, digit and letter") << "COM1A" << true << true;
    QTest::newRow("port and a letter") << "COMX" << true << true;
    QTest::newRow("port zero") << "LPT0" << true << false;
    QTest::newRow("port with a superscript") << QString("com") + QChar(0x00B2) << true << false;
    QTest::newRow("console input") << "CONIN$" << true << false;
    QTest::newRow("clock with extension") << "clock$.txt" << true << false;
}

void TestRecords::plainBaseNames()
{
    QFETCH(QString, name);
    QFETCH(bool, windowsRules);
    QFETCH(bool, plain);
    QCOMPARE(records::isPlainBaseName(name, windowsRules), plain);
}

// ---- the window ----

void TestRecords::windowShowsScoresBySubscale()
{
    answerAndScore();
    RecordFileWindow &w = RecordFileWindow::form();
    for (int n = 1; n <= 72; ++n) {
        auto *cell = child<QLabel>(&w, "Label1", n - 1);
        auto *number = child<QLabel>(&w, "Label12", n - 1);
        QCOMPARE(cell->text(), f.caption("Label73", n - 1));
        QCOMPARE(w.RecordScore[n - 1], qint16(cell->text().toInt()));
        QCOMPARE(number->text(), QString::number(n) + " > ");
        QCOMPARE(number->geometry().right() + 1, cell->x());
        QCOMPARE(number->y(), cell->y());
        // The sub-scale name ends where the row's first number label begins.
        const QLabel *first = child<QLabel>(&w, "Label12", pairOf(n));
        QString name;
        for (int i = 36; i < 72; ++i) {
            const QLabel *l = child<QLabel>(&w, "Label51", i);
            if (l->y() == first->y() && l->geometry().right() + 1 == first->x())
                name = l->text();
        }
        QCOMPARE(name, subscaleName(pairOf(n), Lang::English));
        const bool corrected = n == 20 || n == 22 || n == 56 || n == 58;
        QCOMPARE(backColor(cell) == 0xC0E0FF, corrected);
    }
    QCOMPARE(w.RecordScore[19], qint16(3)); // item score 4, shown as 3
    QCOMPARE(w.RecordScore[21], qint16(1));
    QCOMPARE(w.RecordScore[4], qint16(0)); // unanswered
    QCOMPARE(child<QLabel>(&w, "Label75")->text(), QString("PURPOSE"));
    QCOMPARE(child<QLabel>(&w, "Label4")->text(), QString("Aminah"));
    QCOMPARE(child<QLabel>(&w, "Label7")->text(), QString("Age :"));
}

void TestRecords::windowCaptions_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("name");  // Label3
    QTest::addColumn<QString>("klass"); // Label9
    QTest::addColumn<QString>("age");   // Label7
    QTest::newRow("English") << true << "Name :" << "Class :" << "Age :";
    QTest::newRow("Malay") << false << "Nama :" << "Kelas :" << "Umur :";
}

void TestRecords::windowCaptions()
{
    QFETCH(bool, english);
    QFETCH(QString, name);
    QFETCH(QString, klass);
    QFETCH(QString, age);
    session().IsEnglish = english;
    session().IsMalay = !english;
    RecordFileWindow &w = RecordFileWindow::form();

    // The file controls, title and fixed captions are English in both.
    QCOMPARE(w.windowTitle(), QString("User Selection Record"));
    const QList<std::pair<const char *, QString>> fixed = {
        {"Label13", "Type New Filename or select a file from c:\\ drive:"},
        {"Label14", " NEW  >> Will create a new file as typed in or re-create the selected file and "
                    "the previous record will  be overwritten"},
        {"Label15", "Append >> Will add current User record to the selected file."},
        {"Label5", "NRIC No. :"},
        {"Label19", "Form :"},
        {"Label3", name},
        {"Label9", klass},
        {"Label7", age},
    };
    for (const auto &[label, caption] : fixed)
        QCOMPARE(child<QLabel>(&w, label)->text(), caption);
    const QList<std::pair<const char *, QString>> buttons = {
        {"Command3", "..."}, {"Command1", "New"}, {"Command2", "Append"}, {"Command4", "Display on Notepad"},
    };
    for (const auto &[button, caption] : buttons)
        QCOMPARE(child<QPushButton>(&w, button)->text(), caption);
}

// The user line along the top: captions and details left-aligned, except
// "Form :", "Class :" and "Age :", set right against their values, and
// the gender, centred in its box. Read from where each label's ink stands
// in its box, in both languages.
void TestRecords::userLineStandsAsDesigned_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("align");
    const std::pair<const char *, Qt::Alignment> line[] = {
        {"Label5", Qt::AlignLeft},   {"Label6", Qt::AlignLeft},  {"Label3", Qt::AlignLeft},
        {"Label4", Qt::AlignLeft},   {"Label19", Qt::AlignRight}, {"Label18", Qt::AlignLeft},
        {"Label9", Qt::AlignRight},  {"Label10", Qt::AlignLeft}, {"Label7", Qt::AlignRight},
        {"Label8", Qt::AlignLeft},   {"Label11", Qt::AlignHCenter},
    };
    for (const bool english : {true, false})
        for (const auto &[label, align] : line)
            QTest::addRow("%s, %s", english ? "English" : "Malay", label) << english << label << int(align);
}

void TestRecords::userLineStandsAsDesigned()
{
    QFETCH(bool, english);
    QFETCH(QString, label);
    QFETCH(int, align);
    f.pickLanguage(english ? Lang::English : Lang::Malay);
    RecordFileWindow &w = RecordFileWindow::form();
    w.show();
    const QLabel *l = child<QLabel>(&w, label);
    QVERIFY(l && !l->text().trimmed().isEmpty());
    const QRect box(l->mapTo(&w, QPoint()), l->size());
    const QImage picture = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect ink = pixels::inkBox(pixels::inkOnWhite(picture, box), box);
    QVERIFY(!ink.isEmpty());
    const int drawn = ink.left() - box.left();
    const int designed = inkLeftWhenAligned(*l, Qt::Alignment(align));
    // The caption leaves room enough in its box to tell one alignment from
    // another by more than a pixel's slack.
    const int kSlack = 1;
    for (const Qt::Alignment other : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight})
        if (other != Qt::Alignment(align))
            QVERIFY2(qAbs(inkLeftWhenAligned(*l, other) - designed) > kSlack, qPrintable(l->text()));
    QVERIFY2(qAbs(drawn - designed) <= kSlack,
             qPrintable(QStringLiteral("\"%1\" drawn from %2 px into its box, not %3 px")
                            .arg(l->text())
                            .arg(drawn)
                            .arg(designed)));
}

void TestRecords::newWritesHeaderAndRecord()
{
    answerAndScore();
    press("Command1", "class4a");

    const QByteArray record = expectedRecord();
    QVERIFY(record.contains(R"("Female",)"));
    const QList<QByteArray> fields = record.trimmed().split(',');
    QCOMPARE(fields[5 + 20], QByteArray("3"));
    QCOMPARE(fields[5 + 22], QByteArray("1"));
    QCOMPARE(fields[5 + 56], QByteArray("2"));
    QCOMPARE(fields[5 + 58], QByteArray("3"));
    QCOMPARE(fields[5 + 5], QByteArray("0"));
    QCOMPARE(fields[5 + 41], QByteArray("0"));
    QCOMPARE(contentOf(fileIn("class4a.txt")), expectedHeader() + record);

    QCOMPARE(fake->shown, QStringList{"frmQuestion_exit"});
    QCOMPARE(fake->lastMessage(), "New File " + shown("class4a.txt") + " created for User Record Aminah");
    QCOMPARE(fake->messages.last().icon, MsgIcon::None);
    QCOMPARE(fake->recordWindowLoaded, QList<bool>{false}); // told after the window closed
}

void TestRecords::newReplacesExistingFile()
{
    answerAndScore();
    putFile(fileIn("class4a.txt"), "old line 1\r\nold line 2\r\nold line 3\r\n");
    press("Command1", "class4a");
    QCOMPARE(contentOf(fileIn("class4a.txt")), expectedHeader() + expectedRecord());
}

void TestRecords::appendAddsOnlyTheRecordLine()
{
    answerAndScore();
    press("Command1", "class4a");
    f.w().Call_Scores();
    press("Command2", "class4a");
    press("Command2", "class4a");
    QCOMPARE(contentOf(fileIn("class4a.txt")),
             expectedHeader() + expectedRecord() + expectedRecord() + expectedRecord());
    QCOMPARE(fake->lastMessage(), "User Aminah's Record Appended to File " + shown("class4a.txt"));
    QCOMPARE(fake->recordWindowLoaded, (QList<bool>{false, false, false}));
}

void TestRecords::appendKeepsOldBytesUntouched()
{
    // Not valid in any one 8-bit reading, and no line end at the end: the
    // line starts a line of its own after it.
    const QByteArray old("caf\xE9 \xC3(\r\n\x81\x8D tail", 16);
    putFile(fileIn("old.txt"), old);
    press("Command2", "old");
    QCOMPARE(contentOf(fileIn("old.txt")), old + "\r\n" + expectedRecord());
}

void TestRecords::appendToMissingFileWritesNoHeader()
{
    answerAndScore();
    press("Command2", "fresh");
    QCOMPARE(contentOf(fileIn("fresh.txt")), expectedRecord());
}

void TestRecords::answeredNoWritesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::newRow("New") << "Command1" << "Create a NEW User Record File?";
    QTest::newRow("Append") << "Command2" << "APPEND current record to User File?";
}

void TestRecords::answeredNoWritesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, question);
    QString asked;
    RecordFileWindow::form();
    fake->scripts << [&asked](QDialog &d) {
        asked = child<QLabel>(&d, "txtMess2")->text();
        answerNo(d);
    };
    child<QLineEdit>(&RecordFileWindow::form(), "Text1")->setText("class4a");
    child<QPushButton>(&RecordFileWindow::form(), button)->click();
    flushDeletes();
    QCOMPARE(asked, question);
    QVERIFY(fake->messages.isEmpty());
    QVERIFY(RecordFileWindow::isLoaded());
    QVERIFY(filesInSandbox() == QStringList{"records"});
}

void TestRecords::emptyNameIsAskedFor_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    for (const char *button : {"Command1", "Command2"})
        for (const char *name : {"", " ", "     "})
            QTest::addRow("%s '%s'", button, name) << button << name;
}

void TestRecords::emptyNameIsAskedFor()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    press(qPrintable(button), name);
    QCOMPARE(fake->lastMessage(), QString("Please Select or type a in filename..."));
    QCOMPARE(fake->messages.last().icon, MsgIcon::None);
    QVERIFY(RecordFileWindow::isLoaded());
    QCOMPARE(filesInSandbox(), QStringList{"records"});
}

// The record file is the name plus ".txt", and New replaces it through a
// temporary name seven characters longer. 255 on disk (UTF-8 bytes here,
// UTF-16 units on Windows) leaves 244 for the name. The box takes letters
// up to that, typed or pasted (a paste keeps what fits), and refuses the
// next; the longest name it takes is written by New, replaced by New again
// and appended to.
void TestRecords::baseNameBoxTakesWhatTheDiskHolds_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("fitsUtf8");
    QTest::addColumn<int>("fitsUtf16");
    QTest::newRow("ASCII") << "a" << 244 << 244;
    QTest::newRow("two-byte letters") << "\u00E9" << 122 << 244;
    QTest::newRow("three-byte letters") << "\u4E2D" << 81 << 244;
    QTest::newRow("outside the BMP, typed as one") << "\U0001D11E" << 61 << 122;
}

void TestRecords::baseNameBoxTakesWhatTheDiskHolds()
{
    QFETCH(QString, letter);
    QFETCH(int, fitsUtf8);
    QFETCH(int, fitsUtf16);
    const QString longest = letter.repeated(kNamesInUtf16 ? fitsUtf16 : fitsUtf8);
    answerAndScore();
    auto *box = child<QLineEdit>(&RecordFileWindow::form(), "Text1");
    typeLetter(box, letter, longest.size() / letter.size() + 3);
    QCOMPARE(box->text(), longest);
    // A paste keeps what fits of it, as typing does; the program's own
    // insert() of a name too long takes nothing.
    box->clear();
    QApplication::clipboard()->setText(longest + letter);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), longest);
    box->clear();
    QApplication::clipboard()->setText(letter.repeated(300));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), longest);
    box->setCursorPosition(1);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); // nothing of it fits
    QCOMPARE(box->text(), longest);
    box->clear();
    box->insert(longest + letter);
    QCOMPARE(box->text(), QString());

    press("Command1", longest);
    press("Command1", longest);
    press("Command2", longest);
    QCOMPARE(fake->messages.size(), 3);
    QCOMPARE(fake->lastMessage(), "User Aminah's Record Appended to File " + shown(longest + ".txt"));
    QCOMPARE(contentOf(fileIn(longest + ".txt")), expectedHeader() + expectedRecord() + expectedRecord());

    // One letter more (as a chosen file may bring) cannot be replaced: the
    // limit is no tighter than it must be, and the failure says why.
    const QString tooLong = longest + letter;
    press("Command1", tooLong);
    press("Command1", tooLong);
    QCOMPARE(fake->lastMessage(), writeFailed(tooLong + ".txt", "The file name is too long."));
    QVERIFY(RecordFileWindow::isLoaded());
}

void TestRecords::refusedNamesWriteNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    for (const char *button : {"Command1", "Command2", "Command4"})
        for (const char *name : {R"(..\x)", "a/b", "a:b", "../x", "sub/../../x"})
            QTest::addRow("%s %s", button, name) << button << name;
}

void TestRecords::refusedNamesWriteNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QVERIFY(QDir(root()).mkdir("a")); // a folder that "a/b" could reach
    press(qPrintable(button), name);
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->lastMessage(), QString("Invalid filename..."));
    QVERIFY(RecordFileWindow::isLoaded());
    QVERIFY(desktop->editorFiles.isEmpty());
    QCOMPARE(filesInSandbox(), (QStringList{"records", "records/a"}));
}

void TestRecords::blanksAndDotsStayAllowed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("ends in .txt") << "x.txt" << "x.txt.txt";
    QTest::newRow("blank inside") << "grade 4" << "grade 4.txt";
    QTest::newRow("trailing blank") << "class " << "class .txt";
    QTest::newRow("two dots") << ".." << "...txt";
}

void TestRecords::blanksAndDotsStayAllowed()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    press("Command1", name);
    QCOMPARE(filesInSandbox(), (QStringList{"records", "records/" + file}));
    QCOMPARE(contentOf(fileIn(file)), expectedHeader() + expectedRecord());
}

// A typed name with bidirectional controls makes a file whose name holds
// none (a file manager would show it reversed): New, Append and the editor
// all use that file, and the message names it. Joiners stay.
void TestRecords::reversingMarksAreTakenOutOfTheFileName_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    for (const char *button : {"Command1", "Command2", "Command4"}) {
        QTest::addRow("%s, right-to-left override", button) << button << "kelas\u202Egnp" << "kelasgnp.txt";
        QTest::addRow("%s, every control", button)
            << button << "\u061Ck\u200Ee\u200Fl\u202Aa\u202Bs\u202C\u202D\u2066\u2067\u2068\u2069" << "kelas.txt";
        QTest::addRow("%s, joiners kept", button) << button << "Nur\u200CAin\u200D" << "Nur\u200CAin\u200D.txt";
    }
}

void TestRecords::reversingMarksAreTakenOutOfTheFileName()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, file);
    press(qPrintable(button), name);
    if (button == "Command4") {
        QCOMPARE(desktop->editorFiles, QStringList{fileIn(file)});
        return;
    }
    QCOMPARE(filesInSandbox(), (QStringList{"records", "records/" + file}));
    QVERIFY2(fake->lastMessage().contains(QDir::toNativeSeparators(fileIn(file))), qPrintable(fake->lastMessage()));
}

void TestRecords::failedWriteLeavesFileAsItWas_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("New") << "Command1";
    QTest::newRow("Append") << "Command2";
}

void TestRecords::failedWriteLeavesFileAsItWas()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, button);
    answerAndScore();
    const QByteArray old = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    putFile(fileIn("class4a.txt"), old);
    {
        // Room for part of a record line, not for all of it.
        FileSizeLimit full(rlim_t(old.size()) + 40);
        press(qPrintable(button), "class4a");
    }
    QCOMPARE(contentOf(fileIn("class4a.txt")), old);
    QCOMPARE(filesInSandbox(), (QStringList{"records", "records/class4a.txt"}));
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", kPastTheSizeLimit));
    QCOMPARE(fake->recordWindowLoaded, QList<bool>{true});

    // The window is still there, and the next try can succeed.
    press(qPrintable(button), "class4a");
    QVERIFY(!RecordFileWindow::isLoaded());
    QVERIFY(contentOf(fileIn("class4a.txt")).endsWith(expectedRecord()));
#else
    QSKIP("needs a file size limit");
#endif
}

void TestRecords::failedAppendToMissingFileLeavesNoFile()
{
#ifdef Q_OS_UNIX
    {
        FileSizeLimit full(40);
        press("Command2", "fresh");
    }
    QCOMPARE(filesInSandbox(), QStringList{"records"});
    QCOMPARE(fake->lastMessage(), writeFailed("fresh.txt", kPastTheSizeLimit));
    QVERIFY(RecordFileWindow::isLoaded());
#else
    QSKIP("needs a file size limit");
#endif
}

// An append that failed part way, whose written part could not be taken
// back (the folder turned read-only meanwhile, so the file the append made
// cannot be removed), says that part of a line stayed in the file.
void TestRecords::lineLeftInPartIsTold()
{
#ifdef Q_OS_UNIX
    answerAndScore();
    const auto readOnly = [this] { QFile::setPermissions(root(), QFile::ReadOwner | QFile::ExeOwner); };
    records::setBeforeCutBackForTests([readOnly](int) { readOnly(); });
    {
        PermissionBitsOnly bitsOnly;
        readOnly();
        const bool refused = !canCreateIn(root());
        QFile::setPermissions(root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!refused)
            QSKIP("this user writes into read-only folders");
        FileSizeLimit full(40);
        press("Command2", "fresh");
    }
    QFile::setPermissions(root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(contentOf(fileIn("fresh.txt")), expectedRecord().left(40));
    QCOMPARE(fake->lastMessage(), writeFailed("fresh.txt", kPastTheSizeLimit)
                                      + "\nPart of a line was left at the end of the file: it could not be taken back.");
    QVERIFY(RecordFileWindow::isLoaded());
#else
    QSKIP("needs a file size limit");
#endif
}

// The same, where what fails is the open file itself: cutting a file that
// was there back to its old size, or closing it after a whole line was
// written (as a network disk may refuse at the close what it took at the
// write). The file's handle is taken from under the append, so that every
// later call on it fails.
void TestRecords::lineLeftThroughTheOpenFileIsTold_data()
{
    QTest::addColumn<bool>("atClose"); // otherwise at the cut-back
    QTest::newRow("cut-back fails") << false;
    QTest::newRow("close fails") << true;
}

void TestRecords::lineLeftThroughTheOpenFileIsTold()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, atClose);
    answerAndScore();
    const QByteArray old = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    putFile(fileIn("class4a.txt"), old);
    const auto takeTheHandle = [](int handle) { ::close(handle); };
    if (atClose) {
        records::setBeforeCloseForTests(takeTheHandle);
        press("Command2", "class4a");
    } else {
        records::setBeforeCutBackForTests(takeTheHandle);
        FileSizeLimit full(rlim_t(old.size()) + 40);
        press("Command2", "class4a");
    }
    QCOMPARE(contentOf(fileIn("class4a.txt")), old + (atClose ? expectedRecord() : expectedRecord().left(40)));
    const QString reason = atClose ? QString("The system could not write the file (error %1).").arg(EBADF)
                                   : QString(kPastTheSizeLimit);
    QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", qPrintable(reason))
                                      + "\nPart of a line was left at the end of the file: it could not be taken back.");
    QVERIFY(RecordFileWindow::isLoaded());
#else
    QSKIP("needs a file size limit");
#endif
}

// An Append whose write fails outright, before a byte went in (a full
// disk, a quota, the file-size limit here), leaves the file byte for byte
// as it was, and says only why it failed, even where the file could not be
// cut back afterwards: its handle taken from under the append, or a shared
// file an administrator made append-only, which no one may cut.
void TestRecords::nothingLeftIsNotToldAsLeft_data()
{
    QTest::addColumn<bool>("appendOnly"); // otherwise the handle is taken
    QTest::newRow("cut-back fails") << false;
    QTest::newRow("append-only file") << true;
}

void TestRecords::nothingLeftIsNotToldAsLeft()
{
#ifdef Q_OS_LINUX
    QFETCH(bool, appendOnly);
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    const QByteArray old = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    putFile(path, old);
    int flags = 0;
    const auto setFlags = [&path](int value) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &value) == 0;
        if (fd >= 0)
            ::close(fd);
        return set;
    };
    if (appendOnly) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const bool read = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!read || !setFlags(flags | FS_APPEND_FL))
            QSKIP("this disk, or this user, cannot make a file append-only");
    } else {
        records::setBeforeCutBackForTests([](int handle) { ::close(handle); });
    }
    const auto restore = qScopeGuard([&] {
        if (appendOnly)
            setFlags(flags);
    });
    {
        FileSizeLimit full(rlim_t(old.size()));
        press("Command2", "class4a");
    }
    QCOMPARE(contentOf(path), old);
    QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", kPastTheSizeLimit));
    QVERIFY(RecordFileWindow::isLoaded());
#else
    QSKIP("needs a file size limit and Linux's file flags");
#endif
}

// While an append is failing part way, something else adds a line to the
// same file: between the failed write and its cut-back, or between the
// lock and the write. The line is never cut away. Another program, which
// does not wait for the append, puts its line after the part written, or
// before it: the part stays, and the message says where. Another copy of
// this program waits for the failed append to be taken back (the file cut
// back, or removed when the append made it), then adds its line to the
// file where it now stands. Where the file ended part way through a line,
// the line end the failed append wrote before its part goes and stays with
// that part.
void TestRecords::anotherWritersLineIsNeverCutAway_data()
{
    QTest::addColumn<bool>("copyOfTheProgram"); // otherwise another program
    QTest::addColumn<bool>("fileThere");        // otherwise the failed append makes it
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("lineEnd");    // what an append writes before its line
    QTest::addColumn<bool>("beforeTheWrite");   // otherwise before the cut-back
    const QByteArray whole = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    for (const bool beforeTheWrite : {false, true})
        for (const bool copy : {false, true}) {
            const char *when = beforeTheWrite ? "before the write" : "before the cut-back";
            const char *who = copy ? "another copy" : "another program";
            QTest::addRow("%s, file there, %s", who, when)
                << copy << true << whole << QByteArray() << beforeTheWrite;
            QTest::addRow("%s, file ending part way through a line, %s", who, when)
                << copy << true << whole + "\"Part\",\"9" << QByteArray("\r\n") << beforeTheWrite;
            QTest::addRow("%s, file made, %s", who, when)
                << copy << false << QByteArray() << QByteArray() << beforeTheWrite;
        }
}

void TestRecords::anotherWritersLineIsNeverCutAway()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, copyOfTheProgram);
    QFETCH(bool, fileThere);
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, beforeTheWrite);
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    if (fileThere)
        putFile(path, old);
    const QByteArray other = "\"Other\",\"2\"\r\n"; // fits where the failed part was
    const QByteArray part = (lineEnd + expectedRecord()).left(40);
    // Another program's line before the write takes room of its own.
    const bool otherFirst = beforeTheWrite && !copyOfTheProgram;
    const rlim_t room = rlim_t(old.size() + (otherFirst ? other.size() : 0) + part.size());

    std::thread copy;
    std::atomic<bool> copyWaits = false;
    std::atomic<bool> copyDone = false;
    std::atomic<bool> otherWritten = false;
    records::WriteResult copyResult;
    records::setLockedOutForTests([&] { copyWaits = true; });
    const auto otherWriter = [&](int) {
        if (inAnotherCopy)
            return; // the copy's own append
        if (!copyOfTheProgram) {
            otherWritten = appendAsAnotherProgram(path, other);
            return;
        }
        copy = std::thread([&] {
            copyResult = appendAsAnotherCopy(path, other);
            copyDone = true;
        });
        // Until the copy waits for this append, or has written regardless.
        const QDeadlineTimer deadline(60000);
        while (!copyWaits && !copyDone && !deadline.hasExpired())
            std::this_thread::yield();
    };
    if (beforeTheWrite)
        records::setBeforeWriteForTests(otherWriter);
    else
        records::setBeforeCutBackForTests(otherWriter);
    {
        FileSizeLimit full(room); // room for part of the record line
        press("Command2", "class4a");
    }
    if (copy.joinable())
        copy.join();

    const QString failed = writeFailed("class4a.txt", kPastTheSizeLimit);
    if (copyOfTheProgram) {
        QVERIFY(copyResult.ok);
        QCOMPARE(contentOf(path), old + lineEnd + other);
        QCOMPARE(fake->lastMessage(), failed);
    } else if (beforeTheWrite) {
        QVERIFY(otherWritten);
        QCOMPARE(contentOf(path), old + other + part);
        QCOMPARE(fake->lastMessage(), failed + "\nPart of a line was left at the end of the file, after a line that "
                                               "another program added meanwhile: it was not taken back, so that that "
                                               "line stays.");
    } else {
        QVERIFY(otherWritten);
        QCOMPARE(contentOf(path), old + part + other);
        QCOMPARE(fake->lastMessage(), failed + "\nPart of a line was left in the file, before a line that another "
                                               "program added meanwhile: it was not taken back, so that that line "
                                               "stays.");
    }
    QVERIFY(RecordFileWindow::isLoaded());
#else
    QSKIP("needs a file size limit");
#endif
}

// The failed Append makes the file, but before it takes the lock another
// writer adds a line to it: another copy of the program, which takes the
// lock first and is told its line was appended, or another program, which
// takes none. The file made holds more than the failed part, so it stays:
// only the part is cut away, and the other line stays whole.
void TestRecords::lineAddedBeforeTheLockStaysInAFileTheAppendMade_data()
{
    QTest::addColumn<bool>("copyOfTheProgram"); // otherwise another program
    QTest::newRow("another copy") << true;
    QTest::newRow("another program") << false;
}

void TestRecords::lineAddedBeforeTheLockStaysInAFileTheAppendMade()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, copyOfTheProgram);
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    const QByteArray other = "\"Other\",\"2\"\r\n"; // fits where the failed part would go
    std::optional<records::WriteResult> copyResult;
    bool madeBeforeTheLock = false;
    bool otherWritten = false;
    records::setBeforeLockForTests([&](int) {
        if (inAnotherCopy)
            return; // the copy's own append
        madeBeforeTheLock = QFile::exists(path); // made by this append, not yet locked
        if (copyOfTheProgram) {
            // Its whole append, lock and all, before this one locks.
            std::thread([&] { copyResult = appendAsAnotherCopy(path, other); }).join();
            return;
        }
        otherWritten = appendAsAnotherProgram(path, other);
    });
    {
        FileSizeLimit full(40); // room for the other line and part of the record line
        press("Command2", "class4a");
    }
    QVERIFY(madeBeforeTheLock);
    if (copyOfTheProgram) {
        QVERIFY(copyResult);
        QVERIFY(copyResult->ok);
    } else {
        QVERIFY(otherWritten);
    }
    QCOMPARE(contentOf(path), other);
    QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", kPastTheSizeLimit));
    QVERIFY(RecordFileWindow::isLoaded());
#else
    QSKIP("needs a file size limit");
#endif
}

// Another copy of the program holds the file longer than an Append waits
// for it: its own append failed part way, and it stalls before its
// cut-back (a network disk that stopped answering). The Append pressed
// meanwhile waits under the busy pointer, then writes nothing and says the
// file is in use by another program. The holder's cut-back then leaves the
// file as it was before both.
void TestRecords::appendNeverWritesWhileAnotherCopyHoldsTheFile()
{
#ifdef Q_OS_UNIX
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    const QByteArray old = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    putFile(path, old);
    const QByteArray held = expectedRecord(); // longer than the room it gets
    const int room = 40;

    std::atomic<bool> holding = false;
    std::atomic<bool> letGo = false;
    records::setBeforeCutBackForTests([&](int) {
        if (!inAnotherCopy)
            return; // the Append's own failure, not the holder's
        holding = true;
        const QDeadlineTimer deadline(60000);
        while (!letGo && !deadline.hasExpired())
            std::this_thread::yield();
    });
    QList<bool> busyWhileWaiting;
    records::setLockedOutForTests([&] { busyWhileWaiting << pointerBusy(); });
    records::setLockWaitForTests(200); // the program's own wait, shortened

    records::WriteResult holderResult;
    std::thread holder;
    const auto release = qScopeGuard([&] {
        letGo = true;
        if (holder.joinable())
            holder.join();
    });
    {
        FileSizeLimit full(rlim_t(old.size()) + room); // the holder's, lifted before the Append
        holder = std::thread([&] { holderResult = appendAsAnotherCopy(path, held); });
        QTRY_VERIFY_WITH_TIMEOUT(holding, 60000);
    }
    press("Command2", "class4a");
    QVERIFY(!busyWhileWaiting.isEmpty());
    QVERIFY(!busyWhileWaiting.contains(false));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", "The file is in use by another program."));
    QCOMPARE(fake->busyPointer, QList<bool>{false});
    QVERIFY(RecordFileWindow::isLoaded());
    QCOMPARE(contentOf(path), old + held.left(room)); // the holder's part, nothing of the Append

    letGo = true;
    holder.join();
    QVERIFY(!holderResult.ok);
    QCOMPARE(holderResult.problem, text::SaveProblem::TooLarge);
    QCOMPARE(holderResult.partLeft, records::PartLeft::None);
    QCOMPARE(contentOf(path), old);
#else
    QSKIP("needs a file size limit");
#endif
}

#ifdef Q_OS_UNIX
namespace {

// What the screen shows of `widget` within `rect` (the widget's own
// coordinates): the picture the window system holds, not one drawn afresh.
QImage onScreen(QWidget &widget, const QRect &rect)
{
    QWidget *window = widget.window();
    const QPoint at = widget.mapTo(window, rect.topLeft());
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A window's close button, or Alt+F4, as the window manager passes it on.
QEvent *closeFromTheWindowManager()
{
    auto *close = new QCloseEvent;
    QSpontaneKeyEvent::setSpontaneous(close);
    return close;
}

// The user answers a message box: OK clicked, or Return pressed.
void answer(QMessageBox *box, bool byKey)
{
    if (byKey)
        QTest::keyClick(box, Qt::Key_Return);
    else
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

// An input method committing `text`.
QEvent *committed(const QString &text)
{
    auto *event = new QInputMethodEvent;
    event->setCommitString(text);
    return event;
}

} // namespace
#endif

// Another copy of the program holds the file for longer than an Append
// waits for it: the program's own ten seconds, not shortened. Meanwhile
// the program goes on as a user sees it: a timer of the windows' thread
// runs all along, the main window's clock ticks and is drawn anew, the
// record window is drawn again where a window laid over it was taken away,
// and the pointer is busy. What the user does meanwhile reaches nothing:
// clicks on every button, keys in the name box and the window, an input
// method's text and a drop in the name box, the close button of either
// window (Alt+F4 alike), whether it comes during the wait or is still
// queued as the work ends. Then the Append refuses, having written
// nothing, and the record window stays open.
void TestRecords::appendWaitsWithTheWindowsAnswering()
{
#ifdef Q_OS_UNIX
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    const QByteArray old = expectedHeader();
    putFile(path, old);
    const HeldByAnotherCopy held(path);
    QVERIFY(held.holding());

    QVERIFY(showRecordWindow());
    MainWindow &main = f.w();
    RecordFileWindow &w = RecordFileWindow::form();
    QLabel *clock = child<QLabel>(&main, "Label64");
    // The clock in sight beside the record window.
    const QRect clockOnScreen(clock->mapToGlobal(QPoint()), clock->size());
    if (w.frameGeometry().intersects(clockOnScreen))
        w.move(w.x(), clockOnScreen.bottom() + 40);
    QVERIFY(!w.frameGeometry().intersects(clockOnScreen));
    auto *box = child<QLineEdit>(&w, "Text1");
    box->setText("class4a");
    // The record window on the screen as it draws itself now (its name
    // box's cursor blinks).
    const auto recordWindowShown = [&w] {
        return onScreen(w, w.rect()) == w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QTRY_VERIFY(recordWindowShown());
    const QImage clockBefore = onScreen(*clock, clock->rect());

    // Input queued as the wait ends: put in the queue, as the system does,
    // once the work has ended, before the windows take input again.
    QElapsedTimer sincePress;
    bool queuedAtTheEnd = false;
    QMimeData dropped;
    dropped.setText("dropped");
    QList<std::pair<QObject *, QEvent *>> lastInput;
    for (QPushButton *button : w.findChildren<QPushButton *>())
        for (QEvent *click : clickEvents(button))
            lastInput << std::pair<QObject *, QEvent *>(button, click);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        lastInput << std::pair<QObject *, QEvent *>(box, new QKeyEvent(type, Qt::Key_Z, Qt::NoModifier, "z"));
    lastInput << std::pair<QObject *, QEvent *>(box, committed("q"));
    const QPoint inTheBox = box->rect().center();
    lastInput << std::pair<QObject *, QEvent *>(box, new QDragEnterEvent(inTheBox, Qt::CopyAction, &dropped,
                                                                         Qt::LeftButton, Qt::NoModifier))
              << std::pair<QObject *, QEvent *>(box, new QDropEvent(inTheBox, Qt::CopyAction, &dropped,
                                                                    Qt::LeftButton, Qt::NoModifier));
    for (QWidget *window : {static_cast<QWidget *>(&w), static_cast<QWidget *>(&main)})
        lastInput << std::pair<QObject *, QEvent *>(window->windowHandle(), closeFromTheWindowManager());
    const auto dropUnposted = qScopeGuard([&] {
        tav::ui::setWorkEndedForTests({});
        if (!queuedAtTheEnd)
            for (const auto &[receiver, event] : lastInput)
                delete event;
    });
    // Text from another program dragged over the name box as the wait
    // begins: Qt takes the box for the drop's target.
    QDragEnterEvent dragIn(inTheBox, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &dragIn);
    QVERIFY(dragIn.isAccepted());
    tav::ui::setWorkEndedForTests([&] {
        queuedAtTheEnd = true;
        for (const auto &[receiver, event] : lastInput)
            QCoreApplication::postEvent(receiver, event);
    });
    std::atomic<int> waits = 0;
    records::setLockedOutForTests([&] { ++waits; });

    // The windows' thread during the wait, a step at a time.
    QList<qint64> ticks;
    bool busyAllAlong = true;
    qint64 clockDrawnAt = -1;
    qint64 coverTakenAwayAt = -1;
    qint64 recordWindowDrawnAt = -1;
    QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    cover.setAutoFillBackground(true);
    QPalette magenta = cover.palette();
    magenta.setColor(QPalette::Window, Qt::magenta);
    cover.setPalette(magenta);
    const auto coverDrawn = [&cover] {
        return cover.windowHandle() && cover.windowHandle()->isExposed()
            && onScreen(cover, QRect(cover.width() / 2, cover.height() / 2, 1, 1)).pixel(0, 0) == qRgb(255, 0, 255);
    };
    int step = 0;
    QTimer ticker;
    ticker.setInterval(20);
    connect(&ticker, &QTimer::timeout, this, [&] {
        const qint64 now = sincePress.elapsed();
        ticks << now;
        busyAllAlong = busyAllAlong && pointerBusy();
        switch (step) {
        case 0: // clicks, keys and closes, as the user gives them
            for (QPushButton *button : w.findChildren<QPushButton *>())
                QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClicks(box, "xy");
            QTest::keyClick(box, Qt::Key_Backspace);
            {
                // An input method's text, and the text dragged over the box as
                // the wait began moved and dropped there.
                const std::unique_ptr<QEvent> typedIn[] = {
                    std::unique_ptr<QEvent>(committed("q")),
                    std::make_unique<QDragMoveEvent>(inTheBox, Qt::CopyAction, &dropped, Qt::LeftButton,
                                                     Qt::NoModifier),
                    std::make_unique<QDropEvent>(inTheBox, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier),
                };
                for (const std::unique_ptr<QEvent> &event : typedIn)
                    QCoreApplication::sendEvent(box, event.get());
            }
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space})
                QTest::keyClick(&w, key);
            QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier);
            for (QWidget *window : {static_cast<QWidget *>(&w), static_cast<QWidget *>(&main)}) {
                const std::unique_ptr<QEvent> close(closeFromTheWindowManager());
                QCoreApplication::sendEvent(window->windowHandle(), close.get());
            }
            f.clock.at = f.clock.at.addSecs(3600); // the time the clock is to show next
            ++step;
            break;
        case 1: // the clock ticks by itself, and shows it
            if (onScreen(*clock, clock->rect()) != clockBefore) {
                clockDrawnAt = now;
                cover.setGeometry(w.frameGeometry());
                cover.show();
                ++step;
            }
            break;
        case 2: // a window over the record window, then taken away
            if (coverDrawn()) {
                cover.hide();
                coverTakenAwayAt = now;
                ++step;
            }
            break;
        case 3:
            if (recordWindowShown()) {
                recordWindowDrawnAt = now;
                ++step;
            }
            break;
        }
    });
    ticker.start();
    sincePress.start();
    press("Command2", "class4a");
    const qint64 waited = sincePress.elapsed();
    ticker.stop();

    QVERIFY(waits > 0);
    QVERIFY2(waited >= 10000 && waited < 15000, qPrintable(QString("refused after %1 ms").arg(waited)));
    QVERIFY(!ticks.isEmpty());
    qint64 longestPause = ticks.first();
    for (qsizetype i = 1; i < ticks.size(); ++i)
        longestPause = std::max(longestPause, ticks[i] - ticks[i - 1]);
    longestPause = std::max(longestPause, waited - ticks.last());
    QVERIFY2(longestPause < 2000, qPrintable(QString("the windows' thread stood still for %1 ms").arg(longestPause)));
    QVERIFY(busyAllAlong);
    QVERIFY2(clockDrawnAt >= 0 && clockDrawnAt < 10000, "the clock was not drawn anew during the wait");
    QVERIFY2(recordWindowDrawnAt >= 0 && recordWindowDrawnAt < 10000,
             qPrintable(QString("the record window, uncovered at %1 ms, was not drawn again during the wait")
                            .arg(coverTakenAwayAt)));
    QVERIFY(queuedAtTheEnd);

    // Whatever was still queued is delivered now: it too reaches nothing.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(fake->shown, QStringList{"frmQuestion_exit"}); // only the Append's own question
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", "The file is in use by another program."));
    QVERIFY(desktop->choices.isEmpty());
    QVERIFY(desktop->editorFiles.isEmpty());
    QCOMPARE(box->text(), QString("class4a"));
    QVERIFY(RecordFileWindow::isLoaded() && w.isVisible());
    QVERIFY(main.isVisible());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(contentOf(path), old);
    QCOMPARE(filesInSandbox(), (QStringList{"records", "records/class4a.txt"}));
#else
    QSKIP("holds the file with a Unix lock");
#endif
}

// A message that comes up while an Append waits for another copy's lock
// (from a timer, or the text editor's opener failing late, "Display on
// Notepad" having been pressed first) is a real message box, with an event
// loop of its own above the wait's: the user answers it, by a click or a
// key, as soon as it shows, the work still going on. The record window
// still takes no input meanwhile: a click on Append there starts no second
// write. Once the other copy lets the file go, the line goes in, and its
// message is answered the same way. A message that cannot be answered is
// closed by the test once the program's ten seconds are well past, and the
// test fails.
void TestRecords::windowOpenedInTheWaitCanBeAnswered_data()
{
    QTest::addColumn<bool>("byTheEditor"); // otherwise by a timer
    QTest::addColumn<bool>("byKey");       // otherwise by a click on OK
    QTest::newRow("a timer's message, clicked") << false << false;
    QTest::newRow("a timer's message, Return") << false << true;
    QTest::newRow("the editor's failure, clicked") << true << false;
    QTest::newRow("the editor's failure, Return") << true << true;
}

void TestRecords::windowOpenedInTheWaitCanBeAnswered()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, byTheEditor);
    QFETCH(bool, byKey);
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    const QByteArray old = expectedHeader();
    putFile(path, old);
    HeldByAnotherCopy held(path);
    QVERIFY(held.holding());

    QVERIFY(showRecordWindow());
    RecordFileWindow &w = RecordFileWindow::form();
    fake->realBoxes = true;

    std::optional<FailingOpener> opener;
    const auto restore = qScopeGuard([&] { desktop = std::make_unique<FakeDesktop>(); });
    QString inTheWait = "A message that came up during the wait.";
    if (byTheEditor) {
        opener.emplace();
        desktop.reset(); // the system's
        child<QLineEdit>(&w, "Text1")->setText("class4a");
        child<QPushButton>(&w, "Command4")->click();
        inTheWait = "The text editor that was started could not open " + shown("class4a.txt");
    }
    std::atomic<bool> waiting = false;
    records::setLockedOutForTests([&] { waiting = true; });

    // The user at the screen, a look every 20 ms from whichever event loop
    // runs: the wait's, or a message's above it.
    QElapsedTimer sincePress;
    enum { Waiting, MessageAsked, Answering, AppendAgain, Answered } step = Waiting;
    bool answeredInTheWait = false;
    bool forcedShut = false;
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        switch (step) {
        case Waiting: // the wait is on: a message comes up
            if (!waiting)
                return;
            if (opener)
                opener->fail();
            else
                QTimer::singleShot(0, &w, [&] { dialogs().message(&w, inTheWait, QString(), MsgIcon::None); });
            step = MessageAsked;
            return;
        case MessageAsked:
            if (box)
                step = Answering;
            return;
        case Answering: // answered as it shows; shut by force long after the wait
            if (!box)
                return;
            if (sincePress.elapsed() > 15000) {
                forcedShut = true;
                box->hide(); // ends its event loop (done() would ask to close it, as a click does)
                step = AppendAgain;
                return;
            }
            answeredInTheWait = pointerBusy();
            answer(box, byKey);
            if (!box->isVisible())
                step = AppendAgain;
            return;
        case AppendAgain: // the record window takes no click yet; the other copy lets go
            QTest::mouseClick(child<QPushButton>(&w, "Command2"), Qt::LeftButton);
            held.letGo();
            step = Answered;
            return;
        case Answered: // the Append's own message
            if (box)
                answer(box, byKey);
            return;
        }
    });
    user.start();
    sincePress.start();
    press("Command2", "class4a");
    user.stop();

    QVERIFY2(!forcedShut, "the message that came up during the wait could not be answered");
    QVERIFY2(answeredInTheWait, "the message was answered only after the wait");
    QCOMPARE(step, Answered);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(fake->shown, QStringList{"frmQuestion_exit"}); // one Append only
    QCOMPARE(fake->messages.size(), 2);
    QCOMPARE(fake->messages[0].text, inTheWait);
    QCOMPARE(fake->messages[1].text, "User Aminah's Record Appended to File " + shown("class4a.txt"));
    QCOMPARE(contentOf(path), old + expectedRecord());
    QVERIFY(!RecordFileWindow::isLoaded());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
#else
    QSKIP("holds the file with a Unix lock");
#endif
}

// A message from the wait still open as the work ends: the record window
// takes input again, but once the message is answered, the first click
// that reaches Append, before the wait has handed the write its answer,
// starts no second write. The answer then comes as usual.
void TestRecords::clickAsTheWaitEndsStartsNoSecondWrite()
{
#ifdef Q_OS_UNIX
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    const QByteArray old = expectedHeader();
    putFile(path, old);
    const HeldByAnotherCopy held(path);
    QVERIFY(held.holding());
    records::setLockWaitForTests(300);
    std::atomic<bool> waiting = false;
    records::setLockedOutForTests([&] { waiting = true; });

    QVERIFY(showRecordWindow());
    RecordFileWindow &w = RecordFileWindow::form();
    fake->realBoxes = true;
    enum { Waiting, MessageAsked, Answering, Answered } step = Waiting;
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        switch (step) {
        case Waiting:
            if (waiting) {
                QTimer::singleShot(0, &w, [&] { dialogs().message(&w, "In the wait.", QString(), MsgIcon::None); });
                step = MessageAsked;
            }
            return;
        case MessageAsked: // answered once the work has ended, and Append clicked at once
            if (box && !pointerBusy()) {
                answer(box, false);
                QTest::mouseClick(child<QPushButton>(&w, "Command2"), Qt::LeftButton);
                step = Answering;
            }
            return;
        case Answering: // the write's own answer
        case Answered:
            if (box) {
                answer(box, false);
                step = Answered;
            }
            return;
        }
    });
    user.start();
    press("Command2", "class4a");
    user.stop();

    QCOMPARE(step, Answered);
    QCOMPARE(fake->shown, QStringList{"frmQuestion_exit"}); // one Append only
    QCOMPARE(fake->messages.size(), 2);
    QCOMPARE(fake->messages[1].text, writeFailed("class4a.txt", "The file is in use by another program."));
    QCOMPARE(contentOf(path), old);
    QVERIFY(RecordFileWindow::isLoaded());
#else
    QSKIP("holds the file with a Unix lock");
#endif
}

// A line an Append writes always starts a line of its own, whatever the
// file ends with, written through the record window or by the append that
// every copy of the program makes: after a line end, or in an empty file,
// nothing more; after part of a line (as a copy of the program killed
// while it wrote leaves it), a CR LF; after a lone CR (killed between the
// two), the LF it lacks. Every earlier byte stays as it was. Where the
// write fails part way, the file is as it was before it, the line end it
// wrote taken back too.
void TestRecords::lineStartsALineOfItsOwn_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("lineEnd"); // what must come between it and the line
    QTest::addColumn<bool>("window");        // otherwise another copy's append
    QTest::addColumn<bool>("fails");         // part way
    const QByteArray whole = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    struct Ending {
        const char *name;
        bool fileThere;
        QByteArray old;
        QByteArray lineEnd;
    };
    const Ending endings[] = {
        {"no file", false, "", ""},
        {"an empty file", true, "", ""},
        {"whole lines", true, whole, ""},
        {"LF line ends", true, "a\nb\n", ""},
        {"part of a line", true, whole + "\"Part\",\"9", "\r\n"},
        {"part of a line ending in CR", true, whole + "\"Part\",\"9\"\r", "\n"},
        {"one letter", true, "x", "\r\n"},
    };
    for (const bool window : {true, false})
        for (const bool fails : {false, true})
            for (const Ending &e : endings)
                QTest::addRow("%s, %s%s", window ? "Append" : "another copy", e.name, fails ? ", fails part way" : "")
                    << e.fileThere << e.old << e.lineEnd << window << fails;
}

void TestRecords::lineStartsALineOfItsOwn()
{
    QFETCH(bool, fileThere);
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, window);
    QFETCH(bool, fails);
#ifndef Q_OS_UNIX
    if (fails)
        QSKIP("needs a file size limit");
#endif
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    if (fileThere)
        putFile(path, old);
    records::WriteResult copyResult;
    {
#ifdef Q_OS_UNIX
        // Room for the line end and part of the line.
        std::optional<FileSizeLimit> full;
        if (fails)
            full.emplace(rlim_t(old.size() + lineEnd.size() + 10));
#endif
        if (window)
            press("Command2", "class4a");
        else
            copyResult = appendAsAnotherCopy(path, expectedRecord());
    }
    if (fails) {
        QCOMPARE(QFileInfo::exists(path), fileThere);
        if (fileThere)
            QCOMPARE(contentOf(path), old);
    } else {
        QCOMPARE(contentOf(path), old + lineEnd + expectedRecord());
    }
    if (!window) {
        QCOMPARE(copyResult.ok, !fails);
        QCOMPARE(copyResult.partLeft, records::PartLeft::None);
    } else if (fails) {
        QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", kPastTheSizeLimit));
    } else {
        QCOMPARE(fake->lastMessage(), "User Aminah's Record Appended to File " + shown("class4a.txt"));
    }
}

// A file that may be written but not read is appended to as before; how it
// ends cannot be known, so the line starts after a line end all the same:
// an empty line at worst, never a line glued to part of another.
void TestRecords::unreadableFileGetsALineEndFirst_data()
{
    QTest::addColumn<QByteArray>("old");
    const QByteArray whole = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    QTest::newRow("whole lines") << whole;
    QTest::newRow("part of a line") << whole + "\"Part\",\"9";
}

void TestRecords::unreadableFileGetsALineEndFirst()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, old);
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    putFile(path, old);
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    {
        PermissionBitsOnly bitsOnly;
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("this user reads files whatever their permissions");
        press("Command2", "class4a");
    }
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(contentOf(path), old + "\r\n" + expectedRecord());
    QCOMPARE(fake->lastMessage(), "User Aminah's Record Appended to File " + shown("class4a.txt"));
#else
    QSKIP("sets Unix permission bits");
#endif
}

// A copy of the program killed part way through its append leaves part of
// a line, which nothing takes back. An Append after it, pressed once that
// copy is gone or while it still held the file (killed during the wait),
// starts its line on a line of its own: the broken row stays as it was,
// the line follows it whole, and the user is told it was appended.
void TestRecords::killedCopysPartIsFollowedByALineOfItsOwn_data()
{
    QTest::addColumn<bool>("duringTheWait");
    QTest::addColumn<int>("partLength"); // of a whole line
    QTest::addColumn<QByteArray>("lineEnd");
    for (const bool duringTheWait : {false, true}) {
        const char *when = duringTheWait ? "killed during the wait" : "killed before the Append";
        QTest::addRow("%s, part of a line", when) << duringTheWait << 40 << QByteArray("\r\n");
        QTest::addRow("%s, all but the LF", when) << duringTheWait << -1 << QByteArray("\n");
    }
}

void TestRecords::killedCopysPartIsFollowedByALineOfItsOwn()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, duringTheWait);
    QFETCH(int, partLength);
    QFETCH(QByteArray, lineEnd);
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    const QByteArray old = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    putFile(path, old);
    const QByteArray killedCopysLine = "\"Other\",\"2\",\"F\",\"C\",\"E\",\"G\"" + QByteArray(72 * 2, ',') + "\r\n";
    const QByteArray part = partLength < 0 ? killedCopysLine.chopped(1) : killedCopysLine.left(partLength);
    CopyKilledMidAppend copy(path, part);
    QVERIFY(copy.holding());
    std::atomic<int> waits = 0;
    if (duringTheWait)
        records::setLockedOutForTests([&] {
            if (waits++ == 0)
                copy.kill();
        });
    else
        copy.kill();
    press("Command2", "class4a");
    QCOMPARE(waits > 0, duringTheWait);
    QCOMPARE(contentOf(path), old + part + lineEnd + expectedRecord());
    QCOMPARE(fake->lastMessage(), "User Aminah's Record Appended to File " + shown("class4a.txt"));
#else
    QSKIP("kills a process part way through a Unix append");
#endif
}

// The record file moved while an Append waits for it (another copy of the
// program holds it): an editor that saves by renaming the old file to a
// backup and writing the new one, someone who renames the file to keep it,
// or removes it. The line goes into the file at the name, made afresh when
// nothing is there, and the moved file stays byte for byte. Should the
// file be moved away at every try, nothing is written, anywhere, and the
// message says why. A link at the name is no move: the line goes into the
// file it leads to.
void TestRecords::fileMovedDuringTheWait_data()
{
    QTest::addColumn<QString>("what");
    for (const char *what : {"an editor's save", "renamed away", "removed", "link at the name", "moved at every try",
                             "saved anew by each copy holding it"})
        QTest::newRow(what) << QString(what);
}

void TestRecords::fileMovedDuringTheWait()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, what);
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    const QByteArray old = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    const QByteArray saved = expectedHeader() + "\"Edited\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    const bool link = what == "link at the name";
    const QString file = link ? fileIn("shared.txt") : path;
    putFile(file, old);
    if (link)
        QVERIFY(QFile::link("shared.txt", path));
    int held = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    const auto letGo = qScopeGuard([&held] {
        if (held >= 0)
            ::close(held);
    });
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);

    int moves = 0;
    bool moved = true;
    const auto moveAway = [&] {
        ++moves;
        if (what == "removed")
            moved = QFile::remove(path);
        else if (!link)
            moved = QFile::rename(path, path + ".bak" + QString::number(moves));
        if (what == "an editor's save" || what == "moved at every try" || what == "saved anew by each copy holding it")
            putFile(path, saved);
    };
    QElapsedTimer heldFor;
    heldFor.start();
    if (what == "moved at every try") {
        ::close(held); // nothing to wait for: the moves come before each lock
        held = -1;
        records::setBeforeLockForTests([&](int) { moveAway(); });
    } else if (what == "saved anew by each copy holding it") {
        // Each holder, after most of the wait, saves the file anew and
        // holds the new one: the wait is one for the whole Append, not one
        // for each file it opens.
        records::setLockWaitForTests(1000);
        records::setLockedOutForTests([&] {
            if (heldFor.elapsed() < 600)
                return;
            moveAway();
            const int next = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
            if (next < 0 || ::flock(next, LOCK_EX | LOCK_NB) != 0)
                qFatal("the new file could not be held");
            ::close(held);
            held = next;
            heldFor.start();
        });
    } else {
        records::setLockedOutForTests([&] {
            if (held < 0)
                return;
            moveAway();
            ::close(held);
            held = -1;
        });
    }
    press("Command2", "class4a");
    QVERIFY(moved);

    if (what == "saved anew by each copy holding it") {
        QCOMPARE(moves, 1);
        QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", "The file is in use by another program."));
        QCOMPARE(contentOf(path), saved);
        QCOMPARE(contentOf(path + ".bak1"), old);
        return;
    }
    if (what == "moved at every try") {
        QCOMPARE(moves, 3);
        QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", "The file was moved or replaced by another program "
                                                                 "while this one waited to write to it."));
        QVERIFY(RecordFileWindow::isLoaded());
        QCOMPARE(filesInSandbox(), (QStringList{"records", "records/class4a.txt", "records/class4a.txt.bak1",
                                                "records/class4a.txt.bak2", "records/class4a.txt.bak3"}));
        QCOMPARE(contentOf(path + ".bak1"), old);
        for (const QString &name : {path + ".bak2", path + ".bak3", path})
            QCOMPARE(contentOf(name), saved);
        return;
    }
    QCOMPARE(moves, 1);
    QCOMPARE(fake->lastMessage(), "User Aminah's Record Appended to File " + shown("class4a.txt"));
    if (link) {
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(contentOf(file), old + expectedRecord());
        return;
    }
    QCOMPARE(contentOf(path), (what == "an editor's save" ? saved : QByteArray()) + expectedRecord());
    if (what == "removed") {
        QCOMPARE(filesInSandbox(), (QStringList{"records", "records/class4a.txt"}));
    } else {
        QCOMPARE(filesInSandbox(), (QStringList{"records", "records/class4a.txt", "records/class4a.txt.bak1"}));
        QCOMPARE(contentOf(path + ".bak1"), old);
    }
#else
    QSKIP("moves a file that is open, which Windows does not allow");
#endif
}

// The pointer is busy while a record is written (an Append may wait for
// another copy of the program), and normal again by the time the message
// shows, whether the write went well or not.
void TestRecords::busyPointerOnlyWhileWriting_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("fails");
    QTest::newRow("New written") << "Command1" << false;
    QTest::newRow("New failed") << "Command1" << true;
    QTest::newRow("Append written") << "Command2" << false;
    QTest::newRow("Append failed") << "Command2" << true;
}

void TestRecords::busyPointerOnlyWhileWriting()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, button);
    QFETCH(bool, fails);
    answerAndScore();
    std::optional<Qt::CursorShape> pointer;
    records::setBeforeOpenForTests([&] {
        const QCursor *c = QGuiApplication::overrideCursor();
        pointer = c ? c->shape() : Qt::ArrowCursor;
    });
    {
        std::optional<FileSizeLimit> full;
        if (fails)
            full.emplace(40);
        press(qPrintable(button), "class4a");
    }
    QVERIFY(pointer);
    QCOMPARE(*pointer, Qt::WaitCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(fake->busyPointer, QList<bool>{false});
    QCOMPARE(RecordFileWindow::isLoaded(), fails);
#else
    QSKIP("needs a file size limit");
#endif
}

#ifdef Q_OS_UNIX
namespace {

// How the program as built went, with the stand-in user of
// tests/windowdriver.cpp in it.
struct ProgramRun {
    bool endedWell = false; // by itself, with status 0: no signal ended it
    QStringList seen;       // what the stand-in user saw, a line each
    QByteArray ending;      // how it ended, and what it wrote on its error output
};

// Starts the program as built, with `home` as its home (the record folder)
// and no file allowed to grow past `limit` bytes. The file-size signal is
// at the system's default, as a shell leaves it, so that whatever the
// program does about it is its own doing. The stand-in user presses
// `button` in the record window for the record file `name`, quitting the
// program during the write as `mode` says (none when empty). `heard` gets
// each line the stand-in user says, as it says it.
ProgramRun runProgram(const QString &home, rlim_t limit, const QString &button, const QString &name,
                      const QString &mode = {}, const std::function<void(const QString &)> &heard = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.remove("XDG_CONFIG_HOME"); // no access key set: the program's own default
    env.insert("QT_PLUGIN_PATH", TAVRIN_TEST_PLUGINS);
    // The suite's own screen, however the test itself was started: on a
    // screen smaller than it needs the program says so and ends.
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" TAVRIN_TEST_SCREEN);
    env.insert("QT_QPA_GENERIC_PLUGINS",
               "tavrinwindowdriver:" + button + ':' + name + (mode.isEmpty() ? "" : ':' + mode));
    // Under the sanitizers, whole stacks for the program's leak reports:
    // what Qt's own pool threads leave at exit (tests/lsan-qt.supp) is
    // named only where the stack reaches past Qt Core's unnamed frames.
    if (env.contains("ASAN_OPTIONS"))
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":fast_unwind_on_malloc=0");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setChildProcessModifier([limit] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit size{};
        getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &size);
    });
    program.start(TAVRIN_PROGRAM, QStringList());
    ProgramRun run;
    QByteArray said;
    const auto hear = [&] {
        said += program.readAllStandardOutput();
        for (qsizetype end = said.indexOf('\n'); end >= 0; end = said.indexOf('\n')) {
            const QString line = QString::fromUtf8(said.left(end));
            said.remove(0, end + 1);
            if (line.isEmpty())
                continue;
            run.seen << line;
            if (heard)
                heard(line);
        }
    };
    // Far beyond the seconds it takes: only a program that hangs is stopped.
    const QDeadlineTimer deadline(120000);
    while (program.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        program.waitForReadyRead(100);
        hear();
    }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    said += '\n';
    hear();
    const bool byItself = program.exitStatus() == QProcess::NormalExit;
    run.endedWell = byItself && program.exitCode() == 0;
    run.ending = (byItself ? "status " + QByteArray::number(program.exitCode()) : QByteArray("killed")) + '\n'
        + program.readAllStandardError();
    return run;
}

} // namespace

// The program as built, started as a user starts it, under a file-size
// limit that the record's write reaches: the write fails, the program
// names that limit and goes on, and the file is byte for byte as it was
// (none at all where there was none).
void TestRecords::programOutlivesTheFileSizeLimit_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("old"); // the file before; empty: none
    QTest::addColumn<int>("limit");      // bytes a file may hold
    const QByteArray old = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    QTest::newRow("Append past the limit") << "Command2" << old << int(old.size()) + 40;
    QTest::newRow("Append, no file yet") << "Command2" << QByteArray() << 40;
    QTest::newRow("New, no file yet") << "Command1" << QByteArray() << 40;
    QTest::newRow("New over a file") << "Command1" << old << 40;
}

void TestRecords::programOutlivesTheFileSizeLimit()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, old);
    QFETCH(int, limit);
    QTemporaryDir home;
    const QString file = home.filePath("class4a.txt");
    if (!old.isEmpty())
        putFile(file, old);

    const ProgramRun run = runProgram(home.path(), rlim_t(limit), button, "class4a");
    const QString failed =
        "The User Record File " + QDir::toNativeSeparators(file) + " could not be written.\\n"
        + kPastTheSizeLimit;
    const QStringList expected{"message: " + failed, "record window still open"};
    const QByteArray told = "the program saw:\n  " + run.seen.join("\n  ").toUtf8() + "\nand ended with " + run.ending;
    QVERIFY2(run.endedWell, told.constData());
    QVERIFY2(run.seen == expected, told.constData());
    QCOMPARE(QDir(home.path()).entryList({"class4a*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
             old.isEmpty() ? QStringList() : QStringList{"class4a.txt"});
    if (!old.isEmpty())
        QCOMPARE(contentOf(file), old);
}

// At logout the session manager tells the program to quit, which closes
// every window it can, while an Append waits for another copy's lock. In
// the wait the record window keeps its close, so the quit is refused and
// the program goes on as the user left it. Once the wait is over, with a
// message that came up during it still standing (the editor's failure, as
// "Display on Notepad" was pressed first), the quit closes every window,
// the record window too, and the program ends by itself, using nothing of
// that window once it has gone. Either way the line is in the file whole
// (the lock let go after the quit, or after the message) or not at all
// (the lock kept until the program gives up).
void TestRecords::quitDuringTheWait_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("letGo");
    QTest::newRow("in the wait, the lock kept") << "quit-in-the-wait" << false;
    QTest::newRow("in the wait, the lock let go after the quit") << "quit-in-the-wait" << true;
    QTest::newRow("after the wait, the lock kept") << "quit-after-the-wait" << false;
    QTest::newRow("after the wait, the lock let go") << "quit-after-the-wait" << true;
}

void TestRecords::quitDuringTheWait()
{
    QFETCH(QString, mode);
    QFETCH(bool, letGo);
    QTemporaryDir home;
    const QString file = home.filePath("class4a.txt");
    const QString shownFile = QDir::toNativeSeparators(file);
    const QByteArray old = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    putFile(file, old);
    HeldByAnotherCopy held(file);
    QVERIFY(held.holding());
    FailingOpener opener; // for "Display on Notepad"

    const ProgramRun run = runProgram(home.path(), RLIM_INFINITY, "Command2", "class4a", mode, [&](const QString &line) {
        if (line == "waiting")
            opener.fail();
        if (letGo && (line == "quit in the wait" || line.startsWith("message in the wait: ")))
            held.letGo();
    });
    QStringList expected{"waiting"};
    if (mode == "quit-in-the-wait") {
        expected << "quit in the wait";
        if (letGo)
            expected << "message: User 's Record Appended to File " + shownFile;
        else
            expected << "message: The User Record File " + shownFile
                            + " could not be written.\\nThe file is in use by another program."
                     << "record window still open";
    } else {
        expected << "message in the wait: The text editor that was started could not open " + shownFile
                 << "quit after the wait";
    }
    const QByteArray told = "the program saw:\n  " + run.seen.join("\n  ").toUtf8() + "\nand ended with " + run.ending;
    QVERIFY2(run.endedWell, told.constData());
    QVERIFY2(run.seen == expected, told.constData());
    const QByteArray now = contentOf(file);
    QVERIFY(now.startsWith(old));
    const QByteArray added = now.mid(old.size());
    if (letGo) {
        // One whole line: the user's six details and the 72 scores.
        QVERIFY2(added.endsWith("\r\n") && added.count('\n') == 1, added.constData());
        QCOMPARE(csvFields(QString::fromLocal8Bit(added.chopped(2))).size(), 6 + 72);
    } else {
        QCOMPARE(added, QByteArray());
    }
}
#endif

void TestRecords::readOnlyFolder_data() { failedWriteLeavesFileAsItWas_data(); }

void TestRecords::readOnlyFolder()
{
    QFETCH(QString, button);
    const QByteArray old = expectedHeader();
    putFile(fileIn("class4a.txt"), old);
    QFile::setPermissions(fileIn("class4a.txt"), QFile::ReadOwner | QFile::ReadGroup);
    QFile::setPermissions(root(), QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionBitsOnly bitsOnly;
        if (canCreateIn(root()))
            QSKIP("this user writes into read-only folders");
        press(qPrintable(button), "class4a");
        press(qPrintable(button), "other");
    }
    QFile::setPermissions(root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(contentOf(fileIn("class4a.txt")), old);
    QCOMPARE(filesInSandbox(), (QStringList{"records", "records/class4a.txt"}));
    QCOMPARE(fake->messages.size(), 2);
    QCOMPARE(fake->messages[0].text, writeFailed("class4a.txt", "You do not have permission to write there."));
    QCOMPARE(fake->messages[1].text, writeFailed("other.txt", "You do not have permission to write there."));
    QVERIFY(RecordFileWindow::isLoaded());
}

// A read-only folder holding a writable record file: New cannot make its
// temporary file beside it, and must then fail rather than write the old
// file in place (a write failing part way would cut it). Append, which
// only adds, still works there.
void TestRecords::newNeverWritesInPlace()
{
    answerAndScore();
    const QByteArray old = expectedHeader() + "\"Old\",\"1\",\"F\",\"C\",\"E\",\"G\"\r\n";
    putFile(fileIn("class4a.txt"), old);
    QFile::setPermissions(fileIn("class4a.txt"), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(root(), QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionBitsOnly bitsOnly;
        if (canCreateIn(root())) {
            QFile::setPermissions(root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user writes into read-only folders");
        }
        press("Command1", "class4a");
        QCOMPARE(contentOf(fileIn("class4a.txt")), old);
        QCOMPARE(fake->messages.size(), 1);
        QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", "You do not have permission to write there."));
        QVERIFY(RecordFileWindow::isLoaded());

        press("Command2", "class4a");
        QVERIFY(!RecordFileWindow::isLoaded());
    }
    QFile::setPermissions(root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(contentOf(fileIn("class4a.txt")), old + expectedRecord());
    QCOMPARE(filesInSandbox(), (QStringList{"records", "records/class4a.txt"}));
}

void TestRecords::namedPipeIsRefused_data() { failedWriteLeavesFileAsItWas_data(); }

// A named pipe under the record file's name: opening it to write would
// wait for a reader for ever. It is refused at once, and stays a pipe.
void TestRecords::namedPipeIsRefused()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, button);
    QCOMPARE(mkfifo(QFile::encodeName(fileIn("class4a.txt")).constData(), 0600), 0);
    press(qPrintable(button), "class4a");
    pipeRefused();
#else
    QSKIP("named pipes are a Unix thing");
#endif
}

// A named pipe that takes the record file's place after its name was
// looked at, before it is opened: Append neither waits for a reader nor
// writes into the pipe when one is there, and says at once that something
// that is not a file has the name. The pipe stays as it was.
void TestRecords::appendNeverWaitsOnAPipe_data()
{
    QTest::addColumn<bool>("fileBefore"); // a record file stood there when looked at
    QTest::addColumn<bool>("reader");     // someone reads the pipe
    QTest::newRow("in place of the file") << true << false;
    QTest::newRow("where no file was") << false << false;
    QTest::newRow("read by someone") << true << true;
}

void TestRecords::appendNeverWaitsOnAPipe()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, fileBefore);
    QFETCH(bool, reader);
    answerAndScore();
    const QString path = fileIn("class4a.txt");
    if (fileBefore)
        putFile(path, expectedHeader());
    int readEnd = -1;
    const auto closeReadEnd = qScopeGuard([&] {
        if (readEnd >= 0)
            ::close(readEnd);
    });
    records::setBeforeOpenForTests([&] {
        QFile::remove(path);
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (reader)
            readEnd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    });
    {
        const PipeWatch watch(path, std::chrono::seconds(5), PipeWatch::Writer);
        press("Command2", "class4a");
        QVERIFY2(!watch.expired(), "Append waited on the pipe");
    }
    if (reader) {
        char byte = 0;
        QCOMPARE(::read(readEnd, &byte, 1), ssize_t(0)); // nothing written, no writer left
    }
    pipeRefused();
#else
    QSKIP("named pipes are a Unix thing");
#endif
}

void TestRecords::folderInTheWay_data() { failedWriteLeavesFileAsItWas_data(); }

void TestRecords::folderInTheWay()
{
    QFETCH(QString, button);
    QVERIFY(QDir(root()).mkdir("class4a.txt"));
    press(qPrintable(button), "class4a");
    QVERIFY(QFileInfo(fileIn("class4a.txt")).isDir());
    QCOMPARE(filesInSandbox(), (QStringList{"records", "records/class4a.txt"}));
    QCOMPARE(fake->lastMessage(), writeFailed("class4a.txt", kSomethingElseHasTheName));
    QVERIFY(RecordFileWindow::isLoaded());
}

void TestRecords::malayOpeningRewritesGender_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Male") << "Male" << "Lelaki";
    QTest::newRow("Female") << "Female" << "Perempuan";
    QTest::newRow("already Malay") << "Lelaki" << "Lelaki";
    QTest::newRow("other text") << "male" << "male";
}

void TestRecords::malayOpeningRewritesGender()
{
    QFETCH(QString, entered);
    QFETCH(QString, kept);
    session().user.UserGender = entered;
    session().IsEnglish = false;
    session().IsMalay = true;
    RecordFileWindow &w = RecordFileWindow::form();
    QCOMPARE(session().user.UserGender, kept);
    QCOMPARE(child<QLabel>(&w, "Label11")->text(), kept);
    QCOMPARE(child<QLabel>(&w, "Label3")->text(), QString("Nama :"));
    QCOMPARE(child<QLabel>(&w, "Label9")->text(), QString("Kelas :"));
    QCOMPARE(child<QLabel>(&w, "Label7")->text(), QString("Umur :"));
    QCOMPARE(child<QLabel>(&w, "Label5")->text(), QString("NRIC No. :"));
    QCOMPARE(child<QLabel>(&w, "Label77")->text(), QString("KERJA BERPASUKAN"));
    QCOMPARE(child<QLabel>(&w, "Label51", 45)->text(), QString("Kerja Berseorangan"));
    QCOMPARE(child<QPushButton>(&w, "Command4")->text(), QString("Display on Notepad"));
    RecordFileWindow::unloadForm();
    flushDeletes();

    // An English opening never turns it back; the record carries it.
    session().IsEnglish = true;
    session().IsMalay = false;
    QCOMPARE(child<QLabel>(&RecordFileWindow::form(), "Label11")->text(), kept);
    QCOMPARE(child<QLabel>(&RecordFileWindow::form(), "Label3")->text(), QString("Name :"));
    press("Command2", "class4a");
    QCOMPARE(contentOf(fileIn("class4a.txt")), expectedRecord(kept.toUtf8()));
}

void TestRecords::browseTakesBaseName()
{
    auto *box = child<QLineEdit>(&RecordFileWindow::form(), "Text1");
    box->setText("keep");
    child<QPushButton>(&RecordFileWindow::form(), "Command3")->click(); // cancelled
    QCOMPARE(box->text(), QString("keep"));

    desktop->chosenFile = R"(C:\records\grade 4.final.txt)";
    child<QPushButton>(&RecordFileWindow::form(), "Command3")->click();
    QCOMPARE(box->text(), QString("grade 4"));
    QCOMPARE(desktop->choices.size(), 2);
    QCOMPARE(desktop->choices[0].folder, root());
    QCOMPARE(desktop->choices[0].defaultSuffix, QString("txt"));
    QCOMPARE(desktop->choices[0].nameFilters.value(0), QString("Tavrin User Record (*.txt)"));

    // Only the base name survives: the file goes to the record folder.
    press("Command1", box->text());
    QCOMPARE(filesInSandbox(), (QStringList{"records", "records/grade 4.txt"}));
}

void TestRecords::editorOpensRecordFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("name") << "class4a" << "class4a.txt";
    QTest::newRow("blank inside") << "grade 4" << "grade 4.txt";
    QTest::newRow("empty") << "" << ".txt";
}

void TestRecords::editorOpensRecordFile()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    press("Command4", name);
    QCOMPARE(desktop->editorFiles, QStringList{fileIn(file)});
    QCOMPARE(QDir::toNativeSeparators(desktop->editorFiles.value(0)), shown(file));
    QCOMPARE(desktop->running.size(), 1); // not waited for
    QVERIFY(fake->messages.isEmpty());
    QVERIFY(RecordFileWindow::isLoaded());
    QCOMPARE(filesInSandbox(), QStringList{"records"}); // nothing written
}

// An editor that cannot start, or that fails later (none installed, the
// file missing), is told apart and named with the file, in English as every
// message of the window, whatever the language. A failure after the window has closed is
// told over the main window.
void TestRecords::editorThatFailsIsNamed_data()
{
    QTest::addColumn<bool>("late");
    QTest::addColumn<bool>("closedFirst");
    QTest::addColumn<Lang>("lang");
    for (const Lang lang : {Lang::English, Lang::Malay}) {
        const char *language = lang == Lang::English ? "English" : "Malay";
        QTest::addRow("nothing starts, %s", language) << false << false << lang;
        QTest::addRow("fails later, %s", language) << true << false << lang;
        QTest::addRow("fails after the window closed, %s", language) << true << true << lang;
    }
}

void TestRecords::editorThatFailsIsNamed()
{
    QFETCH(bool, late);
    QFETCH(bool, closedFirst);
    QFETCH(Lang, lang);
    f.pickLanguage(lang);
    desktop->editorStarts = late;
    press("Command4", "class4a");
    QCOMPARE(desktop->editorFiles, QStringList{fileIn("class4a.txt")});
    QWidget *over = &RecordFileWindow::form();
    if (late) {
        QVERIFY(fake->messages.isEmpty()); // nothing said while it runs
        if (closedFirst) {
            RecordFileWindow::unloadForm();
            flushDeletes();
            over = &f.w();
        }
        desktop->running.takeFirst()(OpenFailure::ProgramFailed);
    }
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->lastMessage(), (late ? "The text editor that was started could not open "
                                        : "No text editor could be started for ")
                                      + shown("class4a.txt"));
    QCOMPARE(fake->messages.last().parent.data(), over);
    QCOMPARE(RecordFileWindow::isLoaded(), !closedFirst);
    QCOMPARE(filesInSandbox(), QStringList{"records"}); // nothing written
}

// ---- the access key ----

namespace {

// Stored entries for "Kunci9" in the form scripts/set-access-key.sh
// writes. Each hash is what openssl prints for it:
//   openssl kdf -keylen 32 -kdfopt digest:SHA256 -kdfopt pass:Kunci9
//       -kdfopt hexsalt:<salt> -kdfopt iter:<rounds> PBKDF2
const QString kKunci9Entry = "pbkdf2-sha256$20000$94118bae6940e0b8$"
                             "834b120ee98fbfbe8282e57870715dfae18aa07c092f8ad0ceacc05d5241ba65";
const QString kSalt = "0112233445566778";
const QString kHashAt1000Rounds = "bcfaf87f198dfaa520aff277cb4d226e190cd872dfe05a9bc398ebaeac0f74a9";
const QString kHashAt1Round = "dac2246229440b40746c8faecca483549a65e24b717082f5faac6b0553cc0ec4";
const QString kHashAtMaxRoundsAndOne = "94e5a16b615194c8ab1e21b88904e3d120d06f818a913d26c798fd0681b71f35";
const QString kHashWithoutSaltAt1000Rounds = "bd6905a3ebbe24b83c13ddff7b1ef4bffc40f8273c4c69e69376607c851d5a0f";

} // namespace

void TestRecords::keyGate_data()
{
    QTest::addColumn<QString>("entry"); // empty: none stored, the default key
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    QTest::newRow("right") << "" << "80763" << true;
    QTest::newRow("wrong") << "" << "80764" << false;
    QTest::newRow("trailing blank") << "" << "80763 " << false;
    QTest::newRow("leading blank") << "" << " 80763" << false;
    QTest::newRow("part of it") << "" << "8076" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("changed, new key") << kKunci9Entry << "Kunci9" << true;
    QTest::newRow("changed, other case") << kKunci9Entry << "kunci9" << false;
    QTest::newRow("changed, old key") << kKunci9Entry << "80763" << false;
}

void TestRecords::keyGate()
{
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    if (!entry.isEmpty())
        storeKeyEntry(entry);

    bool keyDialogGoneFirst = false;
    QString left;
    fake->scripts << [&](QDialog &d) {
        typeKey(typed)(d);
        left = child<QLineEdit>(&d, "Text1")->text();
        QCOMPARE(d.isVisible(), !opens);
    };
    fake->scripts << [&](QDialog &) { keyDialogGoneFirst = !AccessKeyDialog::isLoaded(); };
    tav::ui::dialogs().exec(AccessKeyDialog::form());
    flushDeletes();

    if (opens) {
        QCOMPARE(fake->shown, (QStringList{"Form9", "Form7"}));
        QVERIFY(keyDialogGoneFirst);
        QVERIFY(fake->messages.isEmpty());
    } else {
        QCOMPARE(fake->shown, QStringList{"Form9"});
        QCOMPARE(fake->messages.size(), 1);
        QCOMPARE(fake->lastMessage(), QString("Wrong Access key !!!"));
        QCOMPARE(fake->messages.last().icon, MsgIcon::None);
        QCOMPARE(left, typed); // the typed text stays in the box
    }
}

void TestRecords::everyWrongTryIsToldOnce()
{
    fake->scripts << [](QDialog &d) {
        auto *box = child<QLineEdit>(&d, "Text1");
        for (const char *key : {"1", "00000", "80763x", "80763"}) {
            box->clear();
            typeKey(key)(d);
        }
    };
    tav::ui::dialogs().exec(AccessKeyDialog::form());
    QCOMPARE(fake->messages.size(), 3);
    QCOMPARE(fake->shown, (QStringList{"Form9", "Form7"}));
}

void TestRecords::enterAndEscapePressNothing()
{
    bool stillOpen = false;
    fake->scripts << [&](QDialog &d) {
        auto *box = child<QLineEdit>(&d, "Text1");
        QTest::keyClicks(box, "80763");
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(box, key);
            QTest::keyClick(child<QPushButton>(&d, "Command1"), key);
            QTest::keyClick(&d, key);
        }
        stillOpen = d.isVisible() && AccessKeyDialog::isLoaded();
    };
    tav::ui::dialogs().exec(AccessKeyDialog::form());
    QVERIFY(stillOpen);
    QCOMPARE(fake->shown, QStringList{"Form9"});
    QVERIFY(fake->messages.isEmpty());
}

// Where windows have a title bar with a close box (a desktop's window
// manager; the suite's own screen stands for one, and openbox does in
// test_records_openbox), Escape leaves the record window open, as the
// window has no cancel button: it writes nothing and closes nothing.
void TestRecords::escapeLeavesTheRecordWindowOpen()
{
    RecordFileWindow &w = RecordFileWindow::form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *box = child<QLineEdit>(&w, "Text1");
    box->setText("class4a");
    for (QWidget *target : {static_cast<QWidget *>(box), static_cast<QWidget *>(&w)})
        QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(RecordFileWindow::isLoaded() && w.isVisible());
    QCOMPARE(box->text(), QString("class4a"));
    QVERIFY(fake->shown.isEmpty() && fake->messages.isEmpty());
    QCOMPARE(filesInSandbox(), QStringList{"records"});
}

void TestRecords::exitOpensNothing()
{
    fake->scripts << [](QDialog &d) {
        QTest::keyClicks(child<QLineEdit>(&d, "Text1"), "80763");
        child<QPushButton>(&d, "Command2")->click();
    };
    tav::ui::dialogs().exec(AccessKeyDialog::form());
    QVERIFY(!AccessKeyDialog::isLoaded());
    QCOMPARE(fake->shown, QStringList{"Form9"});
    QVERIFY(fake->messages.isEmpty());
}

void TestRecords::keyBoxShowsStars()
{
    AccessKeyDialog &d = AccessKeyDialog::form();
    auto *box = child<QLineEdit>(&d, "Text1");
    QCOMPARE(d.focusWidget(), box);
    QTest::keyClicks(box, "80763");
    QCOMPARE(box->text(), QString("80763"));
    QCOMPARE(box->displayText(), QString("*****"));
    QCOMPARE(d.windowTitle(), QString("User Selection Record"));
    QCOMPARE(child<QLabel>(&d, "Label1")->text(), QString("Access Key :"));
}

// Every GO hashes the key many times: a huge paste must not reach it.
void TestRecords::keyBoxTakesAtMost64Characters()
{
    AccessKeyDialog &d = AccessKeyDialog::form();
    auto *box = child<QLineEdit>(&d, "Text1");
    box->insert(QString(32767, '8'));
    QCOMPARE(box->text(), QString(64, '8'));
    box->setText(QString(100, '7'));
    QCOMPARE(box->text().size(), 64);
    box->clear();
    QTest::keyClicks(box, QString(70, 'x'));
    QCOMPARE(box->text(), QString(64, 'x'));
    box->setText("80763");
    QCOMPARE(box->text(), QString("80763"));
}

// A stored entry replaces the default key; a damaged one, or none, refuses
// every key; once the file is deleted the default is back.
void TestRecords::keyEntryTakesThePlaceOfTheDefault()
{
    QVERIFY(accesskey::isAccessKey("80763")); // nothing stored: the default

    storeKeyEntry(kKunci9Entry);
    QVERIFY(accesskey::isAccessKey("Kunci9"));
    QVERIFY(!accesskey::isAccessKey("80763"));

    storeKeyEntry("not a hash");
    QVERIFY(!accesskey::isAccessKey("Kunci9"));
    QVERIFY(!accesskey::isAccessKey("80763"));

    putFile(settingsFile(), "[Records]\n");
    QVERIFY(!accesskey::isAccessKey("80763"));

    QVERIFY(QFile::remove(settingsFile()));
    QVERIFY(accesskey::isAccessKey("80763"));
}

// Only nothing at all at the settings file's name is a fresh install, where
// the default key opens. Whatever stands there must be a regular file this
// user can read, of at most 64 KiB, holding the entry under [Records] in
// the key script's form; anything else refuses every key at once: nothing
// waits on a named pipe, no check takes a second, and none reads more of
// the file than the limit and a byte.
void TestRecords::keySettingsFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("opens"); // the one key that opens; empty: none
    const QByteArray entry = kKunci9Entry.toLatin1();
    const QByteArray withKey = keyFile(kKunci9Entry);
    // Padded with a comment up to `size` bytes, the line end included.
    const auto padded = [&](qsizetype size) {
        return withKey + ';' + QByteArray(size - withKey.size() - 2, 'x') + '\n';
    };
    QRandomGenerator random(2026);
    const auto randomBytes = [&](qsizetype size) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &b : bytes)
            b = char(random.bounded(256));
        return bytes;
    };
    QByteArray utf16(reinterpret_cast<const char *>(u"\uFEFF"), 2);
    for (const char c : withKey)
        utf16 += QByteArray(1, c) + '\0';
    QByteArray damagedSection = withKey;
    damagedSection[4] = '0'; // "[Rec0rds]"
    QByteArray damagedName = withKey;
    damagedName[18] = 'z'; // "AccessKez"

    QTest::newRow("missing") << "nothing" << QByteArray() << "80763";
    QTest::newRow("valid key") << "file" << withKey << "Kunci9";
    QTest::newRow("valid key, CR LF line ends") << "file" << QByteArray(withKey).replace("\n", "\r\n") << "Kunci9";
    QTest::newRow("valid key among comments and other sections")
        << "file" << "; set by the administrator\n[Window]\nWidth=800\n\n" + withKey + "[Other]\nAccessKey=x\n"
        << "Kunci9";
    // Edited by hand: what the README says the reading passes over, and
    // what it says must not be there.
    QTest::newRow("by hand, tabs at either end of a line")
        << "file" << "[Records]\n\tAccessKey=" + entry + "\t\n" << "Kunci9";
    QTest::newRow("by hand, blanks at either end of every line")
        << "file" << " [Records]  \n  \n  AccessKey=" + entry + " \n" << "Kunci9";
    QTest::newRow("by hand, # comments")
        << "file" << "# the record window's key\n[Records]\n# AccessKey=old\nAccessKey=" + entry + "\n#\n"
        << "Kunci9";
    // Blanks and tabs on either side of the '=', as INI files have them;
    // the value must still be the whole hash.
    QTest::newRow("by hand, blanks around the =") << "file" << "[Records]\nAccessKey = " + entry + '\n' << "Kunci9";
    QTest::newRow("by hand, a blank before the =") << "file" << "[Records]\nAccessKey =" + entry + '\n' << "Kunci9";
    QTest::newRow("by hand, a blank after the =") << "file" << "[Records]\nAccessKey= " + entry + '\n' << "Kunci9";
    QTest::newRow("by hand, tabs and blanks around the =")
        << "file" << "[Records]\nAccessKey\t \t=\t  " + entry + " \t\n" << "Kunci9";
    QTest::newRow("by hand, a blank inside the value")
        << "file" << "[Records]\nAccessKey = " + entry.left(30) + ' ' + entry.mid(30) + '\n' << "";
    QTest::newRow("by hand, a blank inside the name") << "file" << "[Records]\nAccess Key=" + entry + '\n' << "";
    QTest::newRow("by hand, no name before the =") << "file" << "[Records]\n = " + entry + '\n' << "";
    QTest::newRow("by hand, nothing after the =") << "file" << QByteArray("[Records]\nAccessKey = \t\n") << "";
    // Other names are not the entry: the key is not read from them.
    QTest::newRow("by hand, the name in small letters") << "file" << "[Records]\naccesskey=" + entry + '\n' << "";
    QTest::newRow("by hand, a longer name") << "file" << "[Records]\nAccessKeyOld=" + entry + '\n' << "";
    QTest::newRow("by hand, both names") << "file" << withKey + "AccessKeyOld=" + entry + '\n' << "";
    QTest::newRow("by hand, a line starting with = in another section")
        << "file" << "[Window]\n=800\n" + withKey << "";
    QTest::newRow("valid key, 64 KiB") << "file" << padded(65536) << "Kunci9";
    QTest::newRow("valid key, a byte over 64 KiB") << "file" << padded(65537) << "";
    QTest::newRow("valid key, then a hole up to 300 MB") << "huge file" << withKey << "";
    QTest::newRow("without the entry") << "file" << QByteArray("[Window]\nWidth=800\n") << "";
    QTest::newRow("empty") << "file" << QByteArray() << "";
    QTest::newRow("122 zero bytes") << "file" << QByteArray(122, '\0') << "";
    QTest::newRow("64 random bytes") << "file" << randomBytes(64) << "";
    QTest::newRow("4 KiB of random bytes") << "file" << randomBytes(4096) << "";
    QTest::newRow("damaged entry") << "file" << keyFile("not a hash") << "";
    QTest::newRow("damaged section name") << "file" << damagedSection << "";
    QTest::newRow("damaged entry name") << "file" << damagedName << "";
    QTest::newRow("entry in UTF-16") << "file" << utf16 << "";
    QTest::newRow("entry outside any section") << "file" << "AccessKey=" + entry + '\n' << "";
    QTest::newRow("entry in another section") << "file" << "[Window]\nAccessKey=" + entry + '\n' << "";
    QTest::newRow("entry twice") << "file" << withKey + "AccessKey=" + entry + '\n' << "";
    QTest::newRow("unparsable, with the key") << "file" << "[Records\nAccessKey=" + entry + '\n' << "";
    QTest::newRow("unparsable, cut short") << "file" << QByteArray("[Recor") << "";
    QTest::newRow("folder") << "folder" << QByteArray() << "";
#ifdef Q_OS_UNIX
    QTest::newRow("pipe") << "pipe" << QByteArray() << "";
    QTest::newRow("link to the file") << "link to file" << withKey << "Kunci9";
    QTest::newRow("link to a folder") << "link to folder" << QByteArray() << "";
    QTest::newRow("link to a pipe") << "link to pipe" << QByteArray() << "";
    QTest::newRow("link to nothing") << "link to nothing" << QByteArray() << "";
    QTest::newRow("unreadable") << "unreadable file" << withKey << "";
    QTest::newRow("unreadable folder above") << "unreadable folder above" << withKey << "";
#endif
}

void TestRecords::keySettingsFile()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, opens);
    const QString path = placeSettings(what, bytes);
    if (what == "huge file")
        QCOMPARE(QFileInfo(path).size(), kHugeFileSize);
    PermissionBitsOnly bitsOnly;
    if (what.startsWith("unreadable") && QFile(path).open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions");

    QStringList opened;
    {
        // The guards against a check that hangs: the watch lets a wait on
        // a pipe go (and says it had to), and no check may read more than
        // 64 KiB and a byte. How fast a check is (a good key costs two
        // hashes of 20,000 rounds, far slower under sanitizers at load) is
        // not this test's to say.
        const PipeWatch watch(path, std::chrono::seconds(20));
        // Every key twice: what the first reading refused, the second
        // refuses too.
        for (int round = 0; round < 2; ++round)
            for (const QString key : {"80763", "Kunci9"}) {
                const qint64 readBefore = bytesReadSoFar();
                if (accesskey::isAccessKey(key))
                    opened << key;
                const qint64 read = bytesReadSoFar() - readBefore;
                // At most 64 KiB and a byte of the file; the rest is what
                // reading /proc/self/io itself counts.
                QVERIFY2(readBefore < 0 || read <= 65537 + 1024,
                         qPrintable(QString("a check read %1 bytes").arg(read)));
            }
        fake->scripts << typeKey("80763");
        tav::ui::dialogs().exec(AccessKeyDialog::form());
        flushDeletes();
        QVERIFY2(!watch.expired(), "the key check waited on the settings file");
    }
    QCOMPARE(opened.join(", "), opens.isEmpty() ? QString() : opens + ", " + opens);
    if (opens == "80763") {
        QCOMPARE(fake->shown, (QStringList{"Form9", "Form7"}));
    } else {
        QCOMPARE(fake->shown, QStringList{"Form9"});
        QCOMPARE(fake->messages.size(), 1);
        QCOMPARE(fake->lastMessage(), QString("Wrong Access key !!!"));
    }
}

namespace {

// Sets an environment variable for as long as it lives; empty unsets it.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char *name, const QByteArray &value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        set(value);
    }
    ~EnvironmentVariable() { m_wasSet ? set(m_old) : set({}); }

private:
    void set(const QByteArray &value) { value.isEmpty() ? qunsetenv(m_name) : qputenv(m_name, value); }
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// Which of the two keys open: the program's own default and the one the
// tests set.
QStringList keysThatOpen()
{
    QStringList opened;
    for (const QString key : {"80763", "Kunci9"})
        if (accesskey::isAccessKey(key))
            opened << key;
    return opened;
}

} // namespace

// The check reads the settings file and writes nothing, anywhere: it works
// with no temporary folder to write in (missing, read-only, or full, as
// a file-size limit makes every disk), and leaves none of its own behind.
void TestRecords::keyCheckWritesNothing_data()
{
    QTest::addColumn<QString>("tempFolder"); // "missing", "read-only", "full" or "usable"
    QTest::newRow("missing") << "missing";
    QTest::newRow("read-only") << "read-only";
    QTest::newRow("full") << "full";
    QTest::newRow("usable") << "usable";
}

void TestRecords::keyCheckWritesNothing()
{
    QFETCH(QString, tempFolder);
    storeKeyEntry(kKunci9Entry);
    const QString temp = sandbox->filePath("temp");
    if (tempFolder != "missing")
        QVERIFY(QDir().mkdir(temp));
    if (tempFolder == "read-only")
        QVERIFY(QFile::setPermissions(temp, QFile::ReadOwner | QFile::ExeOwner));
    const auto writable = qScopeGuard(
        [&] { QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const EnvironmentVariable tmpdir("TMPDIR", QFile::encodeName(temp));
    // Qt's temporary folder is then that folder, or none at all.
    QCOMPARE(QDir::tempPath(), tempFolder == "missing" ? QString() : temp);

    QStringList opened;
    {
        PermissionBitsOnly bitsOnly;
#ifdef Q_OS_UNIX
        std::optional<FileSizeLimit> full;
        if (tempFolder == "full")
            full.emplace(0);
#endif
        opened = keysThatOpen();
    }
    QCOMPARE(opened, QStringList{"Kunci9"});
    if (tempFolder == "missing")
        QVERIFY(!QFileInfo::exists(temp));
    else
        QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
}

// An entry opens the window only when every part of it reads; a damaged
// one refuses every key, the default included. Each damaged entry carries
// the hash that its key would have if the one check it names were
// missing, so it is refused for that reason alone.
void TestRecords::storedKeyIsReadStrictly_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("opens"); // with "Kunci9"
    const auto entry = [](const QString &rounds, const QString &salt, const QString &hash,
                          const QString &method = "pbkdf2-sha256") {
        return QStringList{method, rounds, salt, hash}.join('$');
    };
    const QString asWritten = entry("1000", kSalt, kHashAt1000Rounds);
    QTest::newRow("as written") << asWritten << true;
    QTest::newRow("capital hex digits") << entry("1000", kSalt.toUpper(), kHashAt1000Rounds.toUpper()) << true;
    // The hash does not match:
    QTest::newRow("other rounds") << entry("1001", kSalt, kHashAt1000Rounds) << false;
    QTest::newRow("hash a byte short") << entry("1000", kSalt, kHashAt1000Rounds.chopped(2)) << false;
    // A part cannot be read:
    QTest::newRow("a part more") << asWritten + "$" << false;
    QTest::newRow("other method") << entry("1000", kSalt, kHashAt1000Rounds, "pbkdf2-sha1") << false;
    QTest::newRow("no rounds") << entry("0", kSalt, kHashAt1Round) << false;
    QTest::newRow("rounds over the maximum")
        << entry(QString::number(accesskey::kMaxRounds + 1), kSalt, kHashAtMaxRoundsAndOne) << false;
    QTest::newRow("rounds with a sign") << entry("+1000", kSalt, kHashAt1000Rounds) << false;
    QTest::newRow("rounds with a blank") << entry("1000 ", kSalt, kHashAt1000Rounds) << false;
    QTest::newRow("no salt") << entry("1000", "", kHashWithoutSaltAt1000Rounds) << false;
    // Read leniently, "112233..." would be the salt 01 12 23 ..., and the
    // letters that are not hex digits would be skipped.
    QTest::newRow("salt with an odd number of digits") << entry("1000", kSalt.mid(1), kHashAt1000Rounds) << false;
    QTest::newRow("salt not hex") << entry("1000", "zz" + kSalt, kHashAt1000Rounds) << false;
}

void TestRecords::storedKeyIsReadStrictly()
{
    QFETCH(QString, entry);
    QFETCH(bool, opens);
    storeKeyEntry(entry);
    QCOMPARE(accesskey::isAccessKey("Kunci9"), opens);
    QVERIFY(!accesskey::isAccessKey("80763"));
    QVERIFY(!accesskey::isAccessKey("Kunci"));
}

#ifdef Q_OS_UNIX
namespace {

QString keyScript() { return qEnvironmentVariable("TAVRIN_TEST_DATA") + "/../scripts/set-access-key.sh"; }

// The key script's surroundings: a home folder of its own, no
// XDG_CONFIG_HOME, and this locale.
QProcessEnvironment keyScriptEnvironment(const QString &home, const QString &locale = "C.UTF-8")
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.remove("XDG_CONFIG_HOME");
    env.insert("LANG", locale);
    env.insert("LC_ALL", locale);
    return env;
}

// Runs the key script with `input` on its standard input, or typed on a
// terminal: script(1) gives it one, where the input arrives as typed keys.
ToolRun runKeyScript(const QByteArray &input, bool typed, QProcessEnvironment env)
{
    if (!typed)
        return runToolWith("bash", {keyScript()}, input, env);
    env.insert("TAVRIN_KEY_SCRIPT", keyScript());
    return runToolWith("script", {"-q", "-e", "-c", "bash \"$TAVRIN_KEY_SCRIPT\"", "/dev/null"}, input, env);
}

// Where the program reads its settings, below the configuration folder.
QString settingsInConfigFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .relativeFilePath(QSettings(QSettings::NativeFormat, QSettings::UserScope, "TAVRIN", "tavrin").fileName());
}

} // namespace

// The README's way for an administrator to set a key: the script writes
// the entry where the program looks for it, and the program then takes
// that key, exactly as typed, and no other.
void TestRecords::keySetByTheScript_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("typed"); // on a terminal, twice; or one line on standard input
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("xdgConfigHome"); // set, or the home folder's .config
    const QString signs = QString(" kata: laluan $1 \\ \"x\" 'y' -e \u00E9 ");
    QTest::newRow("letters and digits") << "Kunci9" << false << "C.UTF-8" << false;
    QTest::newRow("under XDG_CONFIG_HOME") << "Kunci9" << false << "C.UTF-8" << true;
    QTest::newRow("typed") << "Kunci9" << true << "C.UTF-8" << false;
    QTest::newRow("blanks, signs, accents") << signs << false << "C.UTF-8" << false;
    QTest::newRow("blanks, signs, accents, typed") << signs << true << "C.UTF-8" << false;
    QTest::newRow("blanks, signs, accents, typed, C locale") << signs << true << "C" << false;
    // Next to the control characters, which the script refuses.
    QTest::newRow("blank, tilde, no-break space") << QString(" ~\u00A0\u00A1 ") << false << "C.UTF-8" << false;
    // As long as the key box takes, counted as the box counts.
    QTest::newRow("longest") << QString(accesskey::kMaxKeyLength, 'k') << false << "C.UTF-8" << true;
    QTest::newRow("longest, accented, C locale")
        << QString(accesskey::kMaxKeyLength, u'\u00E9') << false << "C" << false;
    QTest::newRow("longest, beyond U+FFFF")
        << QString::fromUtf8("\U0001F511").repeated(accesskey::kMaxKeyLength / 2) << true << "C.UTF-8" << false;
}

void TestRecords::keySetByTheScript()
{
    QFETCH(QString, key);
    QFETCH(bool, typed);
    QFETCH(QString, locale);
    QFETCH(bool, xdgConfigHome);
    QCOMPARE(settingsInConfigFolder(), QString("TAVRIN/tavrin.conf"));

    QTemporaryDir home;
    QProcessEnvironment env = keyScriptEnvironment(home.path(), locale);
    const QString config = home.filePath(xdgConfigHome ? "settings" : ".config");
    if (xdgConfigHome)
        env.insert("XDG_CONFIG_HOME", config);
    const QByteArray line = key.toUtf8() + '\n';
    const ToolRun run = runKeyScript(typed ? line + line : line, typed, env);
    QVERIFY2(run.exitCode == 0, (run.out + run.err).constData());

    const QString written = config + '/' + settingsInConfigFolder();
    QVERIFY2(QFileInfo(written).isFile(), qPrintable(written));
    QVERIFY(!contentOf(written).contains(key.trimmed().toUtf8()));
    accesskey::setSettingsFileForTests(written);
    QVERIFY(accesskey::isAccessKey(key));
    QVERIFY(!accesskey::isAccessKey(key + 'x'));
    QVERIFY(!accesskey::isAccessKey(key.chopped(1)));
    QVERIFY(!accesskey::isAccessKey("80763"));
}

// A key the program could never take is refused with a message, and the
// key set before stays.
void TestRecords::keyScriptRefuses_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("locale");
    const QByteArray tooLong = QByteArray(accesskey::kMaxKeyLength + 1, 'k') + '\n';
    QTest::newRow("nothing") << QByteArray("\n") << false << "C.UTF-8";
    QTest::newRow("nothing typed") << QByteArray("\n\n") << true << "C.UTF-8";
    QTest::newRow("two keys typed") << QByteArray("Kunci9\nKunci8\n") << true << "C.UTF-8";
    QTest::newRow("too long") << tooLong << false << "C.UTF-8";
    QTest::newRow("too long, typed") << tooLong + tooLong << true << "C.UTF-8";
    // 33 characters, but 66 for the key box.
    QTest::newRow("too long beyond U+FFFF")
        << QByteArray("\xF0\x9F\x94\x91").repeated(accesskey::kMaxKeyLength / 2 + 1) + '\n' << false << "C.UTF-8";
    // No text typed into the key box has these bytes.
    QTest::newRow("not UTF-8") << QByteArray("kunc\xE9\n") << false << "C";
}

void TestRecords::keyScriptRefuses()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, typed);
    QFETCH(QString, locale);
    QTemporaryDir home;
    const QString conf = home.filePath(".config/TAVRIN/tavrin.conf");
    QVERIFY(QDir(home.path()).mkpath(".config/TAVRIN"));
    const QByteArray before = "[Records]\nAccessKey=" + kKunci9Entry.toLatin1() + '\n';
    putFile(conf, before);

    const ToolRun run = runKeyScript(input, typed, keyScriptEnvironment(home.path(), locale));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2((run.out + run.err).contains("nothing was changed"), (run.out + run.err).constData());
    QCOMPARE(contentOf(conf), before);
}

// The key box takes no control character by typing, so the script
// refuses a key holding one (a carriage return from a file with Windows
// line ends, say), says why, and the key set before stays byte for byte.
void TestRecords::keyScriptRefusesWhatTheKeyBoxCannotTake_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("carriage return") << "\r";
    QTest::newRow("tab") << "\t";
    QTest::newRow("U+0001") << "\u0001";
    QTest::newRow("escape") << "\u001B";
    QTest::newRow("U+001F") << "\u001F";
    QTest::newRow("delete") << "\u007F";
    QTest::newRow("U+0080") << "\u0080";
    QTest::newRow("next line U+0085") << "\u0085";
    QTest::newRow("U+009F") << "\u009F";
}

void TestRecords::keyScriptRefusesWhatTheKeyBoxCannotTake()
{
    QFETCH(QString, control);
    auto *box = child<QLineEdit>(&AccessKeyDialog::form(), "Text1");
    QTest::keyClicks(box, "Kun");
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, control, Qt::NoModifier);
    QTest::keyClicks(box, "ci9");
    QCOMPARE(box->text(), QString("Kunci9"));

    QTemporaryDir home;
    const QString conf = home.filePath(".config/TAVRIN/tavrin.conf");
    QVERIFY(QDir(home.path()).mkpath(".config/TAVRIN"));
    const QByteArray before = keyFile(kKunci9Entry);
    putFile(conf, before);
    const ToolRun run = runKeyScript(("Kun" + control + "ci9\n").toUtf8(), false, keyScriptEnvironment(home.path()));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("control character") && run.err.endsWith("; nothing was changed.\n"),
             run.err.constData());
    QCOMPARE(contentOf(conf), before);
}

// A folder or a named pipe where the key goes is not written through (a
// pipe would keep the script waiting), and a link into a folder that is
// not there leads nowhere to write: the script says so at once, in a line
// of its own, and makes nothing.
void TestRecords::keyScriptStopsAtWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named"); // what the message is about, below the home folder
    QTest::addColumn<QByteArray>("says");
    QTest::newRow("folder") << "folder" << ".config/TAVRIN/tavrin.conf" << QByteArray("is not a plain file");
    QTest::newRow("named pipe") << "pipe" << ".config/TAVRIN/tavrin.conf" << QByteArray("is not a plain file");
    QTest::newRow("link into a missing folder")
        << "link to nowhere" << ".config/TAVRIN/tavrin.conf" << QByteArray("not there");
    QTest::newRow("settings folder a link to a missing folder")
        << "folder link to nowhere" << ".config/TAVRIN" << QByteArray("not there");
    QTest::newRow("configuration folder a link to a missing folder")
        << "config link to nowhere" << ".config" << QByteArray("not there");
}

void TestRecords::keyScriptStopsAtWhatIsNotAFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    QFETCH(QByteArray, says);
    QTemporaryDir home;
    const QString conf = home.filePath(".config/TAVRIN/tavrin.conf");
    const QString nowhere = home.filePath("nowhere");
    if (kind != "config link to nowhere")
        QVERIFY(QDir(home.path()).mkpath(kind == "folder link to nowhere" ? ".config" : ".config/TAVRIN"));
    if (kind == "folder")
        QVERIFY(QDir().mkpath(conf));
    else if (kind == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(conf).constData(), 0600), 0);
    else if (kind == "link to nowhere")
        QVERIFY(QFile::link(nowhere + "/tavrin.conf", conf));
    else
        QVERIFY(QFile::link(nowhere, home.filePath(named)));

    const ToolRun run = runKeyScript("Kunci9\n", false, keyScriptEnvironment(home.path()));
    QVERIFY2(run.finished, "the script is still waiting");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QFile::encodeName(home.filePath(named)) + ' ') && run.err.contains(says)
                 && run.err.endsWith("; nothing was changed.\n") && run.err.count('\n') == 1,
             run.err.constData());
    QVERIFY(!QFileInfo::exists(nowhere));
}

// A write that fails part way (a file-size limit, a full disk) or
// cannot begin leaves the old file byte for byte, and nothing beside it:
// the script says so and fails, and the key set before still opens.
void TestRecords::keyScriptKeepsTheOldFileWhenAWriteFails_data()
{
    QTest::addColumn<int>("room"); // bytes a file may grow to
    QTest::newRow("no room at all") << 0;
    QTest::newRow("room for part of it") << 40;
}

void TestRecords::keyScriptKeepsTheOldFileWhenAWriteFails()
{
    QFETCH(int, room);
    QTemporaryDir home;
    const QString folder = home.filePath(".config/TAVRIN");
    const QString conf = folder + "/tavrin.conf";
    QVERIFY(QDir().mkpath(folder));
    const QByteArray before = keyFile(kKunci9Entry);
    putFile(conf, before);

    const QProcessEnvironment env = keyScriptEnvironment(home.path());
    ToolRun run;
    if (room == 0) {
        // As a shell sets it: past the limit the system stops the writer
        // unless it has said otherwise.
        run = runToolWith("bash", {"-c", "ulimit -f 0 && exec bash \"$0\"", keyScript()}, "Other1\n", env);
    } else {
        const FileSizeLimit limit{rlim_t(room)};
        run = runKeyScript("Other1\n", false, env);
    }
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.endsWith("nothing was changed.\n"), run.err.constData());
    QCOMPARE(contentOf(conf), before);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"tavrin.conf"});
    accesskey::setSettingsFileForTests(conf);
    QVERIFY(accesskey::isAccessKey("Kunci9"));
}

// A link at the settings file's name (to a shared file, say) stays, and
// the file it points to takes the new key, readable by its user only.
void TestRecords::keyScriptReplacesTheFileALinkPointsTo()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(".config/TAVRIN") && QDir(home.path()).mkdir("shared"));
    const QString conf = home.filePath(".config/TAVRIN/tavrin.conf");
    const QString shared = home.filePath("shared/tavrin.conf");
    putFile(shared, keyFile("not a hash"));
    QVERIFY(QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QCOMPARE(symlink("../../shared/tavrin.conf", QFile::encodeName(conf).constData()), 0);

    const ToolRun run = runKeyScript("Kunci9\n", false, keyScriptEnvironment(home.path()));
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(QFileInfo(conf).isSymLink());
    QCOMPARE(QFileInfo(conf).symLinkTarget(), shared);
    struct stat st {};
    QCOMPARE(stat(QFile::encodeName(shared).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    accesskey::setSettingsFileForTests(shared);
    QVERIFY(accesskey::isAccessKey("Kunci9"));
    const auto entries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(home.filePath("shared")).entryList(entries), QStringList{"tavrin.conf"});
    QCOMPARE(QDir(home.filePath(".config/TAVRIN")).entryList(entries), QStringList{"tavrin.conf"});
}

// XDG_CONFIG_HOME counts only as an absolute path: a relative one would
// name another file from every folder the script or the program starts
// in. The script writes where the program then reads, and neither looks
// below the working folder.
void TestRecords::configHomeMustBeAbsolute_data()
{
    QTest::addColumn<bool>("absolute");
    QTest::newRow("absolute") << true;
    QTest::newRow("relative") << false;
}

void TestRecords::configHomeMustBeAbsolute()
{
    QFETCH(bool, absolute);
    QTemporaryDir home;
    QTemporaryDir work;
    const QString configHome = absolute ? work.filePath("settings") : "settings";
    const QString expected =
        (absolute ? work.filePath("settings") : home.filePath(".config")) + "/TAVRIN/tavrin.conf";
    QProcessEnvironment env = keyScriptEnvironment(home.path());
    env.insert("XDG_CONFIG_HOME", configHome);
    const ToolRun run = runToolWith("env", {"-C", work.path(), "bash", keyScript()}, "Kunci9\n", env);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(QFileInfo(expected).isFile(), qPrintable(expected));
    if (!absolute) {
        QVERIFY(!QFileInfo::exists(work.filePath("settings")));
        // A file there refuses every key, were it read.
        QVERIFY(QDir(work.path()).mkpath("settings/TAVRIN"));
        putFile(work.filePath("settings/TAVRIN/tavrin.conf"), "[Records]\n");
    }

    const EnvironmentVariable homeVariable("HOME", QFile::encodeName(home.path()));
    const EnvironmentVariable configVariable("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(current); });
    accesskey::setSettingsFileForTests(QString());
    QCOMPARE(keysThatOpen(), QStringList{"Kunci9"});
}

// Only nothing at all on the settings file's way is a fresh install, where
// the key that came with the program opens: nothing at the file's name,
// nor at any missing folder above it. A link on the way that leads nowhere
// (a share that is not mounted) refuses every key, and the key script
// makes nothing through it; where that key opens, the script sets another.
void TestRecords::freshInstallOnlyWithNothingOnTheWay_data()
{
    QTest::addColumn<QString>("configHome");  // XDG_CONFIG_HOME below the home folder; empty: unset
    QTest::addColumn<QStringList>("folders"); // made below the home folder
    QTest::addColumn<QStringList>("links");   // "link>target", below the home folder
    QTest::addColumn<bool>("fresh");
    const QStringList none;
    QTest::newRow("nothing at all") << "" << none << none << true;
    QTest::newRow("empty ~/.config") << "" << QStringList{".config"} << none << true;
    QTest::newRow("empty TAVRIN folder") << "" << QStringList{".config/TAVRIN"} << none << true;
    QTest::newRow("~/.config a link to a folder") << "" << QStringList{"real"} << QStringList{".config>real"} << true;
    QTest::newRow("a link to nowhere beside the way")
        << "" << QStringList{".config"} << QStringList{".config/other>nowhere"} << true;
    QTest::newRow("TAVRIN a link to a missing folder")
        << "" << QStringList{".config"} << QStringList{".config/TAVRIN>nowhere/TAVRIN"} << false;
    QTest::newRow("~/.config a link to a missing folder")
        << "" << none << QStringList{".config>nowhere/config"} << false;
    QTest::newRow("XDG_CONFIG_HOME missing") << "settings" << none << none << true;
    QTest::newRow("XDG_CONFIG_HOME a link to a missing folder")
        << "settings" << none << QStringList{"settings>nowhere/settings"} << false;
    QTest::newRow("XDG_CONFIG_HOME ending in a slash, a link to a missing folder")
        << "settings/" << none << QStringList{"settings>nowhere/settings"} << false;
    QTest::newRow("XDG_CONFIG_HOME in a link to a missing folder")
        << "share/settings" << none << QStringList{"share>nowhere/share"} << false;
    QTest::newRow("TAVRIN under XDG_CONFIG_HOME a link to a missing folder")
        << "settings" << QStringList{"settings"} << QStringList{"settings/TAVRIN>nowhere/TAVRIN"} << false;
}

void TestRecords::freshInstallOnlyWithNothingOnTheWay()
{
    QFETCH(QString, configHome);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, links);
    QFETCH(bool, fresh);
    QTemporaryDir home;
    for (const QString &folder : folders)
        QVERIFY(QDir(home.path()).mkpath(folder));
    for (const QString &link : links)
        QVERIFY(QFile::link(home.filePath(link.section('>', 1)), home.filePath(link.section('>', 0, 0))));
    const QByteArray configPath =
        configHome.isEmpty() ? QByteArray() : QFile::encodeName(home.path() + '/' + configHome);
    const auto keysThatOpenHere = [&] {
        const EnvironmentVariable homeVariable("HOME", QFile::encodeName(home.path()));
        const EnvironmentVariable configVariable("XDG_CONFIG_HOME", configPath);
        accesskey::setSettingsFileForTests(QString());
        return keysThatOpen();
    };
    QCOMPARE(keysThatOpenHere(), fresh ? QStringList{"80763"} : QStringList());

    QProcessEnvironment env = keyScriptEnvironment(home.path());
    if (!configPath.isEmpty())
        env.insert("XDG_CONFIG_HOME", QFile::decodeName(configPath));
    const ToolRun run = runKeyScript("Kunci9\n", false, env);
    QVERIFY2(run.exitCode == (fresh ? 0 : 1), run.err.constData());
    QVERIFY(!QFileInfo::exists(home.filePath("nowhere")));
    QCOMPARE(keysThatOpenHere(), fresh ? QStringList{"Kunci9"} : QStringList());
}

// An XDG_CONFIG_HOME missing right up to the root folder is a fresh
// install too: the walk up the file's way must reach "/" itself. (Only the
// program is asked here; the key script would make the folder in "/".)
void TestRecords::freshInstallUnderAMissingFolderAtTheRoot_data()
{
    QTest::addColumn<QString>("below"); // below the missing folder in "/"
    QTest::newRow("a folder in the root folder") << "";
    QTest::newRow("a folder in a folder in the root folder") << "/settings";
}

void TestRecords::freshInstallUnderAMissingFolderAtTheRoot()
{
    QFETCH(QString, below);
    QString missing;
    do
        missing = "/tavrin-test-" + QString::number(QRandomGenerator::global()->generate64(), 36);
    while (QFileInfo::exists(missing) || QFileInfo(missing).isSymLink());
    QTemporaryDir home;
    const EnvironmentVariable homeVariable("HOME", QFile::encodeName(home.path()));
    const EnvironmentVariable configVariable("XDG_CONFIG_HOME", QFile::encodeName(missing + below));
    accesskey::setSettingsFileForTests(QString());
    QCOMPARE(keysThatOpen(), QStringList{"80763"});
    QVERIFY(!QFileInfo::exists(missing));
}

void TestRecords::keyScriptSaltsEveryKeyAfresh()
{
    QTemporaryDir home;
    const QString conf = home.filePath(".config/TAVRIN/tavrin.conf");
    QStringList entries;
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(runKeyScript("Kunci9\n", false, keyScriptEnvironment(home.path())).exitCode, 0);
        entries << QSettings(conf, QSettings::IniFormat).value("Records/AccessKey").toString();
        accesskey::setSettingsFileForTests(conf);
        QVERIFY(accesskey::isAccessKey("Kunci9"));
    }
    QVERIFY(entries[0] != entries[1]);
}

// "cmake --install" puts the key script beside the program, under a name
// of its own, and the installed script sets a key the program takes.
void TestRecords::keyScriptIsInstalledBesideTheProgram()
{
    QTemporaryDir prefix;
    const QString buildTree = QCoreApplication::applicationDirPath() + "/..";
    const ToolRun install = runToolWith("cmake", {"--install", buildTree, "--prefix", prefix.path()});
    QVERIFY2(install.exitCode == 0, install.err.constData());
    const QString script = prefix.filePath("bin/tavrin-set-access-key");
    QVERIFY(QFileInfo(prefix.filePath("bin/tavrin")).isExecutable());
    QVERIFY(QFileInfo(script).isExecutable());

    QTemporaryDir home;
    QCOMPARE(runToolWith(script, {}, "Kunci9\n", keyScriptEnvironment(home.path())).exitCode, 0);
    accesskey::setSettingsFileForTests(home.filePath(".config/TAVRIN/tavrin.conf"));
    QVERIFY(accesskey::isAccessKey("Kunci9"));
}

// The program's own settings file is the one the README names, under
// $XDG_CONFIG_HOME, and no other: the fall-back file QSettings would also
// read (TAVRIN.conf beside the folder) neither holds the program up when
// it is a named pipe nor keeps a key once the settings file is deleted.
void TestRecords::keyIsReadFromItsOwnFileOnly()
{
    QTemporaryDir config;
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("XDG_CONFIG_HOME", before);
        else
            qunsetenv("XDG_CONFIG_HOME");
    });
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    accesskey::setSettingsFileForTests(QString());
    QVERIFY(QDir(config.path()).mkdir("TAVRIN"));
    const QString own = config.filePath("TAVRIN/tavrin.conf");
    putFile(own, "[Records]\nAccessKey=" + kKunci9Entry.toLatin1() + '\n');
    const QString fallback = config.filePath("TAVRIN.conf");
    QCOMPARE(mkfifo(QFile::encodeName(fallback).constData(), 0600), 0);

    QStringList opened;
    {
        const PipeWatch watch(fallback, std::chrono::seconds(20));
        opened = keysThatOpen();
        QVERIFY(QFile::remove(own));
        if (accesskey::isAccessKey("80763"))
            opened << "80763 once the file is deleted";
        QVERIFY2(!watch.expired(), "the key check waited on a file beside the settings file");
    }
    QCOMPARE(opened, (QStringList{"Kunci9", "80763 once the file is deleted"}));
}

#endif

void TestRecords::recordThroughKeyDialog()
{
    answerAndScore();
    f.answer(1, 4); // changed after the last scoring
    fake->scripts << typeKey("80763");
    fake->scripts << [](QDialog &d) {
        child<QLineEdit>(&d, "Text1")->setText("class4a");
        child<QPushButton>(&d, "Command1")->click();
    };
    fake->scripts << answerYes;
    f.w().Image8_Click(); // the main window's click area
    flushDeletes();
    QCOMPARE(fake->shown, (QStringList{"Form9", "Form7", "frmQuestion_exit"}));
    const QByteArray record = expectedRecord();
    QCOMPARE(record.split(',').value(6), QByteArray("4")); // scored before the window read it
    QCOMPARE(contentOf(fileIn("class4a.txt")), expectedHeader() + record);
    QCOMPARE(fake->lastMessage(), "New File " + shown("class4a.txt") + " created for User Record Aminah");
    QVERIFY(!RecordFileWindow::isLoaded() && !AccessKeyDialog::isLoaded());
}

QTEST_MAIN(TestRecords)
#include "test_records.moc"
