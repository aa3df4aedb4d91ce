/*
 * Tests how report pictures are saved: the file name reportImagePath builds from the kind, the
 * user name and the time, the 24-bit bitmap saveWindowImage writes of a window, and what
 * saveReport shows, keeps and leaves on disk when it succeeds or fails. Every path lies under the
 * scratch records root m_root. cleanup clears the report root, whether it is a folder or a plain
 * file, and the "elsewhere" folder, and resets the session, so one test's user name, language or
 * blocking files never reach the next. The failure tests first place an obstacle on the file
 * system, then compare the single message shown with the failure sentence, the native path and the
 * reason from kSaveProblems in that language. The Unix-only tests cause their refusals with
 * permission bits, a file-size limit and symbolic links.
 */
#include "app/recordfile.h"
#include "app/session.h"
#include "fakedialogs.h"
#include "fakes.h"
#include "filecontent.h"
#include "filelimits.h"
#include "mainwindowfixture.h"
#include "modalmessagebox.h"
#include "reportwindows.h"
#include "reports/reportimage.h"
#include "text/reporttexts.h"

#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include <optional>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#endif

using namespace tav::reports;
using tav::Lang;
using tav::text::SaveProblem;

namespace {

// The text tables hold UTF-8 C strings; fromUtf8 keeps any non-ASCII character whole, which
// fromLatin1 would not.
QString qs(const char *s) { return QString::fromUtf8(s); }
QString reasonText(SaveProblem problem, Lang lang)
{
    // The enum value indexes kSaveProblems directly, so the table must stay in the same order as
    // SaveProblem.
    return qs(tav::text::kSaveProblems[size_t(problem)].in(lang));
}

// What stands in the way of a report save.
enum class Obstacle {
    // The report folder is made with read and search rights but no write right, and the save runs
    // while PermissionBitsOnly is held.
    ReadOnlyFolder,
    FileSizeLimit, // no file of the process may grow past a few kilobytes
    // A user name of 300 letters, which makes the file name longer than the system accepts.
    LongName,
    // A plain file stands at the report root's name, so no report folder can be made under it.
    FileForFolder,
    // A folder stands at the exact path of the picture file.
    FolderForFile,
    LinkToAFile,  // a symbolic link at the file's name, to a file outside the folder
    DanglingLink, // the same, to a file that does not exist
    FolderRemoved, // the report folder, made for the save, removed before the file is opened
};

} // namespace

class TestReportImage : public QObject {
    Q_OBJECT

    ScratchRecordsRoot m_root;

private slots:
    void initTestCase()
    {
        // Every test writes under m_root; if it could not be made, the later tests would fail for
        // a reason that has nothing to do with saving.
        QVERIFY(m_root.isValid());
    }
    void cleanup()
    {
        // A save can leave the report root as a folder, and the FileForFolder case leaves it as a
        // plain file; both are removed so the next test finds neither.
        QDir(m_root.filePath(QStringLiteral("TAVRIN_StudentReport4"))).removeRecursively();
        QFile::remove(m_root.filePath(QStringLiteral("TAVRIN_StudentReport4")));
        QDir(m_root.filePath(QStringLiteral("elsewhere"))).removeRecursively();
        // A fresh SessionState drops the user name and language that a test set.
        tav::session() = tav::SessionState{};
    }

    void fileName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("expected"); // relative to the root
        const QDateTime morning(QDate(2018, 3, 5), QTime(9, 7));
        const QDateTime afternoon(QDate(2018, 3, 5), QTime(14, 30));
        const QDateTime midnight(QDate(2018, 3, 5), QTime(0, 5));
        const QDateTime lastMinute(QDate(2019, 12, 31), QTime(23, 59));
        const int pc = int(ReportKind::Personality), wv = int(ReportKind::WorkValues);
        // The stamp is day, month, two-digit year, then the hour with no leading zero and the
        // minute in two digits: 9:07 ends in "907" and gives nine digits, while 14:30 ends in
        // "1430" and gives ten.
        QTest::newRow("nine-digit stamp")
            << pc << "Student1" << morning << "TAVRIN_StudentReport4/PC/Student1_PC050318907.bmp";
        QTest::newRow("ten-digit stamp")
            << pc << "Student1" << afternoon << "TAVRIN_StudentReport4/PC/Student1_PC0503181430.bmp";
        // Hour zero is written as a single 0 before the minute 05, which gives the "005" tail.
        QTest::newRow("hour zero") << wv << "Ali" << midnight << "TAVRIN_StudentReport4/WV/Ali_WV050318005.bmp";
        QTest::newRow("last minute of the year")
            << wv << "Ali" << lastMinute << "TAVRIN_StudentReport4/WV/Ali_WV3112192359.bmp";
        // An empty name still gets the underscore and the kind code.
        QTest::newRow("no user") << pc << "" << morning << "TAVRIN_StudentReport4/PC/_PC050318907.bmp";
        QTest::newRow("blanks and dots kept")
            << wv << "Siti Aminah bt. Ali" << morning
            << "TAVRIN_StudentReport4/WV/Siti Aminah bt. Ali_WV050318907.bmp";
        // Every separator and every reserved character becomes one underscore. The dots stay, but
        // with the slash gone ".." is only part of the name and no longer a step up out of the
        // folder.
        QTest::newRow("separators and reserved characters")
            << pc << "../a\\b:c*d?e\"f<g>h|i" << morning
            << "TAVRIN_StudentReport4/PC/.._a_b_c_d_e_f_g_h_i_PC050318907.bmp";
        // A newline and a tab are replaced by an underscore each, like the reserved characters.
        QTest::newRow("control characters") << pc << "a\nb\tc" << morning
                                            << "TAVRIN_StudentReport4/PC/a_b_c_PC050318907.bmp";
    }
    void fileName()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QDateTime, when);
        QFETCH(QString, expected);
        // The expected path is joined to the root, so this also checks that the file goes under
        // the records root.
        QCOMPARE(reportImagePath(ReportKind(kind), name, when), m_root.filePath(expected));
    }

    void savedImageIsA24BitBitmapOfTheWindow()
    {
        QLabel window;
        window.setAutoFillBackground(true);
        window.setStyleSheet(QStringLiteral("background: rgb(0, 0, 255)"));
        window.resize(300, 200); // larger than the image: only the top-left part is written
        // Neither folder exists yet and the name ends in .png: the save has to make both folders
        // and still write bitmap bytes.
        const QString path = m_root.filePath(QStringLiteral("new/folder/report.png"));
        QString reason;
        QVERIFY2(saveWindowImage(window, QSize(97, 69), path, &reason), qPrintable(reason));

        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp")); // whatever the extension
        const QImage image = reader.read();
        // At 3 bytes a pixel, a 97-pixel row is 291 bytes, and a bitmap pads each row to 292, so
        // reading the image back also goes through the row padding.
        QCOMPARE(image.size(), QSize(97, 69));
        // A pixel near the corner and the last pixel (96, 68) are both the fill colour, so the
        // picture starts at the window's top-left and covers the whole requested size.
        QCOMPARE(image.pixelColor(10, 10), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(96, 68), QColor(0, 0, 255));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(30);
        // A bitmap starts with "BM". The file header is 14 bytes and the bit count lies 14 bytes
        // into the info header, which puts it at byte 28.
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(int(uchar(header[28])), 24); // bits per pixel
    }

    // A second save of the same person's report in the same minute takes
    // the first one's file name: the file then holds the second picture
    // and nothing else. (With the first picture's bytes still ahead of it,
    // the file would open as the first report.)
    void saveInTheSameMinuteReplacesThePicture_data()
    {
        QTest::addColumn<ReportKind>("kind");
        QTest::newRow("personality report") << ReportKind::Personality;
        QTest::newRow("Work Values report") << ReportKind::WorkValues;
    }
    void saveInTheSameMinuteReplacesThePicture()
    {
        QFETCH(ReportKind, kind);
        MainWindowFixture f;
        f.start();
        // The report forms are unloaded before the fixture stops, so no report window outlives the
        // main window it was opened from.
        const auto stop = qScopeGuard([&f] {
            PersonalityReportWindow::unloadForm();
            WorkValuesReportWindow::unloadForm();
            f.stop();
        });
        // The report of these answers, previewed from its page and saved
        // by its own Save: the saved file's bytes.
        auto saved = [&](int answer) {
            // Every question gets the same answer, so answers 1 and 4 give reports that look
            // different.
            f.answerAll(answer);
            // Each kind of report is opened for preview by its own button on the main window.
            if (kind == ReportKind::Personality)
                f.w().cmdView_Click();
            else
                f.w().XpBs2_Click();
            // The click is invoked on the form's own cmdSave, so the save runs through the form's
            // own path and not through a direct call.
            QMetaObject::invokeMethod(tav::ui::child<QWidget>(&reportForm(kind), QStringLiteral("cmdSave")),
                                      "click");
            return contentOf(savedReportPath(kind));
        };
        const QByteArray first = saved(1);
        const QString path = savedReportPath(kind);
        // The clock does not move between the saves, so the second save must land on the first
        // one's path.
        const QByteArray second = saved(4);
        QCOMPARE(savedReportPath(kind), path);
        // The listing includes hidden files, so a temporary or renamed copy left beside the
        // picture would also show up here.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
        // The second report saved alone, where no file stood before.
        QVERIFY(QFile::remove(path));
        const QByteArray alone = saved(4);
        QVERIFY(!QImage::fromData(alone).isNull());
        QVERIFY(QImage::fromData(first) != QImage::fromData(alone)); // the two reports differ
        // Comparing the decoded images shows which picture a viewer would see; comparing sizes and
        // bytes then shows that no part of the earlier file is left after it.
        QVERIFY2(QImage::fromData(second) == QImage::fromData(alone), "the file shows another report");
        QCOMPARE(second.size(), alone.size()); // nothing left behind it either
        QVERIFY(second == alone);
    }

    // The real message after a save: the sentence and the path exactly as
    // they are (a long path once had invisible break points put into it),
    // and what a user selects and copies from the box names the file.
    void savedMessageHoldsThePathAsItIs_data()
    {
        QTest::addColumn<int>("lang");
        QTest::newRow("English") << int(Lang::English);
        QTest::newRow("Malay") << int(Lang::Malay);
    }
    void savedMessageHoldsThePathAsItIs()
    {
        QFETCH(int, lang);
        // A home folder like /home/counsellor: the path is wider than the box.
        tav::setRecordsRootForTests(m_root.filePath(QStringLiteral("home/counsellor")));
        // A fixed clock makes the file name known in advance, since the stamp is built from this
        // time.
        FixedClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
        tav::setClock(&clock);
        // The clock and the root are restored even when a check fails, and the home folder made
        // for this test is removed.
        const auto restore = qScopeGuard([this] {
            tav::setClock(nullptr);
            tav::setRecordsRootForTests(m_root.path());
            QDir(m_root.filePath(QStringLiteral("home"))).removeRecursively();
        });
        tav::session().IsEnglish = Lang(lang) == Lang::English;
        tav::session().user.UserName = QStringLiteral("Aminah");
        QWidget window;
        window.resize(100, 100);
        QString remembered, shown, copied;
        int lines = 0;
        const bool seen = readModalMessageBox(
            [&] {
                // saveReport gets the write step as a callable; here it saves a 100 by 100 grab of
                // the plain widget.
                saveReport(window, ReportKind::Personality, {}, remembered, [&window](const QString &p, QString *reason) {
                    return saveWindowImage(window, QSize(100, 100), p, reason);
                });
            },
            [&](QMessageBox &box) {
                shown = box.text();
                auto *text = box.findChild<QTextEdit *>(QStringLiteral("messageText"));
                if (!text)
                    return;
                // The line count of the first block's layout: more than one line means the long
                // path wrapped inside the box's width.
                lines = text->document()->begin().layout()->lineCount();
                QGuiApplication::clipboard()->clear();
                // The click gives the text focus and a cursor before the select-all and copy keys.
                QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(1, 2));
                QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
                copied = QGuiApplication::clipboard()->text();
            });
        QVERIFY(seen);
        const QString prefix = qs(tav::text::kReportSaved.in(Lang(lang)));
        QCOMPARE(remembered, m_root.filePath(QStringLiteral("home/counsellor/TAVRIN_StudentReport4/PC/Aminah_PC3112262359.bmp")));
        QCOMPARE(shown, prefix + QDir::toNativeSeparators(remembered));
        QVERIFY(lines > 1); // it wraps
        QCOMPARE(copied, shown);
        // With the sentence removed from the copied text and the separators turned back, what is
        // left must name a real file, so the copied path can be used as it is.
        QVERIFY(QFileInfo(QDir::fromNativeSeparators(copied.mid(prefix.size()))).isFile());
    }

    void failedSaveLeavesTheOldFileAndSaysWhy()
    {
        // A file stands where the folder should be: the folder cannot be made.
        const QString blocker = m_root.filePath(QStringLiteral("blocked"));
        QFile b(blocker);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.close();
        QLabel window;
        window.resize(50, 50);
        QString reason;
        // blocked is a file, so blocked/r.bmp needs a folder where that file stands; the save must
        // fail and fill in a reason.
        QVERIFY(!saveWindowImage(window, QSize(50, 50), blocker + QStringLiteral("/r.bmp"), &reason));
        QVERIFY(!reason.isEmpty());

        // An existing file that cannot be replaced keeps its content.
        const QString folder = m_root.filePath(QStringLiteral("dirasfile"));
        // mkpath makes x.bmp itself as a folder, so the save finds a folder at the file's name.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/x.bmp")));
        QVERIFY(!saveWindowImage(window, QSize(50, 50), folder + QStringLiteral("/x.bmp"), &reason));
        // It is still a folder after the failed save: nothing was removed to make room for the
        // picture.
        QVERIFY(QFileInfo(folder + QStringLiteral("/x.bmp")).isDir());
    }

#ifdef Q_OS_UNIX // the file-system refusals below are made the Unix way
    // A save that fails says where and why, both in the report's language,
    // keeps the path of the last good save, and leaves no file behind.
    void failedSaveSaysWhyInItsLanguage_data()
    {
        QTest::addColumn<int>("obstacle");
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("problem");
        const struct {
            const char *name;
            Obstacle obstacle;
            SaveProblem problem;
        } rows[] = {
            {"folder without write permission", Obstacle::ReadOnlyFolder, SaveProblem::NoPermission},
            {"past the file-size limit", Obstacle::FileSizeLimit, SaveProblem::TooLarge},
            {"name too long", Obstacle::LongName, SaveProblem::NameTooLong},
            {"a file where the folder should be", Obstacle::FileForFolder, SaveProblem::FolderNotMade},
            {"a folder where the file should be", Obstacle::FolderForFile, SaveProblem::NotAFile},
            {"a link to a file where the file should be", Obstacle::LinkToAFile, SaveProblem::NotAFile},
            {"a dangling link where the file should be", Obstacle::DanglingLink, SaveProblem::NotAFile},
            {"the folder removed during the save", Obstacle::FolderRemoved, SaveProblem::NoSuchFolder},
        };
        for (const auto &row : rows)
            for (const Lang lang : {Lang::English, Lang::Malay})
                QTest::addRow("%s, %s", row.name, lang == Lang::English ? "English" : "Malay")
                    << int(row.obstacle) << int(lang) << int(row.problem);
    }
    void failedSaveSaysWhyInItsLanguage()
    {
        QFETCH(int, obstacle);
        QFETCH(int, lang);
        QFETCH(int, problem);
        const Obstacle in = Obstacle(obstacle);
        FakeDialogs dialogs;
        FixedClock clock(QDateTime(QDate(2018, 3, 5), QTime(9, 7)));
        tav::setClock(&clock);
        tav::session().IsEnglish = Lang(lang) == Lang::English;
        tav::session().user.UserName =
            in == Obstacle::LongName ? QString(300, QLatin1Char('a')) : QStringLiteral("Aminah");
        // The folder and the path come from the same name and clock the save uses, so the message
        // and the folder listing can be checked against them.
        const QString folder = reportFolder(ReportKind::Personality);
        const QString path = reportImagePath(ReportKind::Personality, tav::session().user.UserName, clock.at);
        const QString elsewhere = m_root.filePath(QStringLiteral("elsewhere"));
        const QString target = elsewhere + QStringLiteral("/target.bmp");

        QStringList before; // what the folder holds before the save
        const auto noHook = qScopeGuard([] { tav::records::setBeforeOpenForTests({}); });
        switch (in) {
        case Obstacle::ReadOnlyFolder:
            QVERIFY(QDir().mkpath(folder));
            // These permission flags give read and search rights to owner, user, group and others,
            // and no write right to anyone.
            QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x5555)));
            break;
        case Obstacle::FileForFolder: {
            // Opening for writing creates the empty file; it stays on disk after blocker closes,
            // until cleanup removes it.
            QFile blocker(m_root.filePath(QStringLiteral("TAVRIN_StudentReport4")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            break;
        }
        case Obstacle::FolderForFile:
            // The picture's own path is made a folder; it is the only entry the report folder
            // should hold afterwards.
            QVERIFY(QDir().mkpath(path));
            before << QFileInfo(path).fileName();
            break;
        case Obstacle::LinkToAFile:
        case Obstacle::DanglingLink:
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QDir().mkpath(elsewhere));
            if (in == Obstacle::LinkToAFile)
                putFile(target, "not a report");
            // QFile::link(target, path) makes path a symbolic link to target, whether or not
            // target exists.
            QVERIFY(QFile::link(target, path));
            before << QFileInfo(path).fileName();
            break;
        case Obstacle::FolderRemoved:
            // The hook runs just before the file is opened, after the save has made the folder, so
            // the folder disappears between those two steps.
            tav::records::setBeforeOpenForTests([folder] { QDir(folder).removeRecursively(); });
            break;
        default:
            break;
        }

        QWidget window;
        window.resize(100, 100);
        QPushButton save(&window);
        QString remembered = QStringLiteral("earlier.bmp");
        {
            // The size limit and PermissionBitsOnly last only for this block, so the checks after
            // it run without them.
            std::optional<FileSizeLimit> sizeLimit;
            std::optional<PermissionBitsOnly> bitsOnly;
            if (in == Obstacle::FileSizeLimit)
                sizeLimit.emplace(4096); // the image is about 30 kB
            if (in == Obstacle::ReadOnlyFolder)
                bitsOnly.emplace();
            QVERIFY(!saveReport(window, ReportKind::Personality, {&save}, remembered,
                                [&window](const QString &p, QString *reason) {
                                    return saveWindowImage(window, QSize(100, 100), p, reason);
                                }));
        }
        tav::setClock(nullptr);

        // Exactly one message: the failure sentence and the native path, a blank line, then the
        // reason in the same language.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.lastMessage(), qs(tav::text::kReportSaveFailed.in(Lang(lang))) + QDir::toNativeSeparators(path)
                                            + QStringLiteral("\n\n") + reasonText(SaveProblem(problem), Lang(lang)));
        // A failed save leaves the remembered path at the last good save.
        QCOMPARE(remembered, QStringLiteral("earlier.bmp"));
        // The Save button given to saveReport stays visible after a failure.
        QVERIFY(!save.isHidden());
        // The folder holds exactly what it held before, with no partial or temporary file, hidden
        // ones included.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before);
        // Nothing was written through a link.
        if (in == Obstacle::LinkToAFile || in == Obstacle::DanglingLink) {
            // The folder the link points into holds only the file the test put there, or nothing
            // for a dangling link, and the target's content is unchanged.
            QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     in == Obstacle::LinkToAFile ? QStringList{QStringLiteral("target.bmp")} : QStringList());
            if (in == Obstacle::LinkToAFile)
                QCOMPARE(contentOf(target), QByteArray("not a report"));
        }
    }

    // A report folder of the user's own that is a link to another folder
    // is no obstacle: only a link at the exact name of the file is.
    void linkedReportFolderIsSavedInto_data()
    {
        QTest::addColumn<QString>("linked"); // relative to the root
        QTest::newRow("the folder of both reports") << "TAVRIN_StudentReport4";
        QTest::newRow("the personality report's folder") << "TAVRIN_StudentReport4/PC";
    }
    void linkedReportFolderIsSavedInto()
    {
        QFETCH(QString, linked);
        FakeDialogs dialogs;
        FixedClock clock(QDateTime(QDate(2018, 3, 5), QTime(9, 7)));
        tav::setClock(&clock);
        const auto restoreClock = qScopeGuard([] { tav::setClock(nullptr); });
        tav::session().user.UserName = QStringLiteral("Aminah");
        const QString elsewhere = m_root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        // Only the link's parent is made: the records root when the whole report root is linked,
        // and the report root when PC is linked.
        QVERIFY(QDir().mkpath(QFileInfo(m_root.filePath(linked)).path()));
        // The link stands where the save expects a real folder; the save must follow it and write
        // into elsewhere.
        QVERIFY(QFile::link(elsewhere, m_root.filePath(linked)));

        QWidget window;
        window.resize(100, 100);
        QString remembered;
        QVERIFY2(saveReport(window, ReportKind::Personality, {}, remembered,
                            [&window](const QString &p, QString *reason) {
                                return saveWindowImage(window, QSize(100, 100), p, reason);
                            }),
                 qPrintable(dialogs.lastMessage()));
        // If PC itself is the link, the picture lands directly in elsewhere; if the report root is
        // the link, the save makes PC inside elsewhere.
        const QString file = linked.endsWith(QStringLiteral("PC")) ? QStringLiteral("Aminah_PC050318907.bmp")
                                                                   : QStringLiteral("PC/Aminah_PC050318907.bmp");
        QVERIFY(QImageReader(elsewhere + QLatin1Char('/') + file).canRead());
        // The remembered path is the path under the link, not the resolved one inside elsewhere.
        QCOMPARE(remembered, reportImagePath(ReportKind::Personality, QStringLiteral("Aminah"), clock.at));
    }

#endif

    // Each system error the program names gives its own reason; any other
    // gives the plain sentence with the system's error number, and a
    // failure that reports no error at all the plain sentence alone. None
    // of it is the system's own words, which are English whatever the
    // language ("Unknown error" for no error at all).
    void systemErrorGivesItsReason_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<qlonglong>("code");
        QTest::addColumn<QString>("expected");
        const struct {
            const char *name;
            long code;
            SaveProblem problem;
        } named[] = {
#ifdef Q_OS_WIN
            {"access denied", ERROR_ACCESS_DENIED, SaveProblem::NoPermission},
            {"disk full", ERROR_DISK_FULL, SaveProblem::NoSpace},
            {"handle disk full", ERROR_HANDLE_DISK_FULL, SaveProblem::NoSpace},
            {"name too long", ERROR_FILENAME_EXCED_RANGE, SaveProblem::NameTooLong},
            {"write protected", ERROR_WRITE_PROTECT, SaveProblem::ReadOnlyDisk},
            {"file not found", ERROR_FILE_NOT_FOUND, SaveProblem::NoSuchFolder},
            {"path not found", ERROR_PATH_NOT_FOUND, SaveProblem::NoSuchFolder},
            {"sharing violation", ERROR_SHARING_VIOLATION, SaveProblem::InUse},
            {"lock violation", ERROR_LOCK_VIOLATION, SaveProblem::InUse},
            {"data error", ERROR_CRC, SaveProblem::DiskFault},
            {"write fault", ERROR_WRITE_FAULT, SaveProblem::DiskFault},
            {"device not functioning", ERROR_GEN_FAILURE, SaveProblem::DiskFault},
            {"I/O device error", ERROR_IO_DEVICE, SaveProblem::DiskFault},
            {"link loop", ERROR_CANT_RESOLVE_FILENAME, SaveProblem::TooManyLinks},
            {"too many open files", ERROR_TOO_MANY_OPEN_FILES, SaveProblem::TooManyOpenFiles},
            {"not enough memory", ERROR_NOT_ENOUGH_MEMORY, SaveProblem::NoMemory},
            {"out of memory", ERROR_OUTOFMEMORY, SaveProblem::NoMemory},
            {"invalid name", ERROR_INVALID_NAME, SaveProblem::NameRefused},
#else
            {"EACCES", EACCES, SaveProblem::NoPermission},
            {"EPERM", EPERM, SaveProblem::NoPermission},
            {"ENOSPC", ENOSPC, SaveProblem::NoSpace},
#ifdef EDQUOT
            {"EDQUOT", EDQUOT, SaveProblem::NoSpace},
#endif
            {"EFBIG", EFBIG, SaveProblem::TooLarge},
            {"EROFS", EROFS, SaveProblem::ReadOnlyDisk},
            {"ENAMETOOLONG", ENAMETOOLONG, SaveProblem::NameTooLong},
            {"EISDIR", EISDIR, SaveProblem::NotAFile},
            {"ENXIO", ENXIO, SaveProblem::NotAFile},
            {"ENOENT", ENOENT, SaveProblem::NoSuchFolder},
            {"ENOTDIR", ENOTDIR, SaveProblem::NoSuchFolder},
            {"ETXTBSY", ETXTBSY, SaveProblem::InUse},
            {"EBUSY", EBUSY, SaveProblem::InUse},
            {"EIO", EIO, SaveProblem::DiskFault},
            {"ELOOP", ELOOP, SaveProblem::TooManyLinks},
            {"EMFILE", EMFILE, SaveProblem::TooManyOpenFiles},
            {"ENFILE", ENFILE, SaveProblem::TooManyOpenFiles},
            {"ENOMEM", ENOMEM, SaveProblem::NoMemory},
#endif
        };
        // Each named error gets one row per language, so the expected reason is the kSaveProblems
        // entry in that language.
        for (const auto &row : named)
            for (const Lang lang : {Lang::English, Lang::Malay})
                QTest::addRow("%s, %s", row.name, lang == Lang::English ? "English" : "Malay")
                    << int(lang) << qlonglong(row.code) << reasonText(row.problem, lang);

#ifndef Q_OS_WIN
        // A file-size limit is a limit set for the program: told as such,
        // never as a full disk, which sends a user looking for room the
        // disk has.
        QTest::newRow("ENOSPC in words, English")
            << int(Lang::English) << qlonglong(ENOSPC) << "There is not enough space on the disk.";
        // ENOSPC keeps the full-disk sentence, while EFBIG below must never use it.
        QTest::newRow("ENOSPC in words, Malay") << int(Lang::Malay) << qlonglong(ENOSPC) << "Ruang cakera tidak mencukupi.";
        QTest::newRow("EFBIG in words, English")
            << int(Lang::English) << qlonglong(EFBIG)
            << "The file would pass the largest size this program may write: a limit set for the program, not a "
               "lack of room on the disk.";
        QTest::newRow("EFBIG in words, Malay")
            << int(Lang::Malay) << qlonglong(EFBIG)
            << "Fail ini akan melebihi saiz terbesar yang boleh ditulis oleh program ini: had yang ditetapkan "
               "untuk program, bukan kekurangan ruang pada cakera.";
#endif

        // Unnamed: the number, in the sentence of each language.
#ifdef Q_OS_WIN
        const long unnamed = ERROR_NETNAME_DELETED; // 64
#else
        const long unnamed = EXDEV; // 18
#endif
        // The expected text is built from the number itself, so the row does not depend on how
        // large the code is on either system.
        const QString number = QString::number(unnamed);
        QTest::newRow("unnamed, English") << int(Lang::English) << qlonglong(unnamed)
                                          << "The system could not write the file (error " + number + ").";
        QTest::newRow("unnamed, Malay") << int(Lang::Malay) << qlonglong(unnamed)
                                        << "Sistem tidak dapat menulis fail ini (ralat " + number + ").";
        // 9999 has no name on the system and still appears as a number in the sentence.
        QTest::newRow("unknown to the system, English")
            << int(Lang::English) << 9999LL << "The system could not write the file (error 9999).";
        QTest::newRow("unknown to the system, Malay")
            << int(Lang::Malay) << 9999LL << "Sistem tidak dapat menulis fail ini (ralat 9999).";
        // A code of 0 drops the bracketed number and leaves the plain sentence.
        QTest::newRow("no error, English") << int(Lang::English) << 0LL << "The system could not write the file.";
        QTest::newRow("no error, Malay") << int(Lang::Malay) << 0LL << "Sistem tidak dapat menulis fail ini.";
    }
    void systemErrorGivesItsReason()
    {
        QFETCH(int, lang);
        QFETCH(qlonglong, code);
        QFETCH(QString, expected);
        // systemFailure wraps the raw code, and failureReason turns it into text in the language
        // passed in, not in the session's language.
        QCOMPARE(tav::records::failureReason(Lang(lang), tav::records::systemFailure(long(code))), expected);
    }

    // Every reason has a sentence of its own in each language: none is left
    // in English in the Malay table, none is given twice.
    void everyReasonReadsInBothLanguages()
    {
        // Both languages share one seen list, so a Malay sentence equal to some other row's
        // English sentence also fails.
        QStringList seen;
        for (const tav::text::Bilingual &reason : tav::text::kSaveProblems) {
            const QString english = qs(reason.in(Lang::English));
            const QString malay = qs(reason.in(Lang::Malay));
            QVERIFY(!english.isEmpty() && !malay.isEmpty());
            QVERIFY2(english != malay, qPrintable(english));
            QVERIFY2(!seen.contains(english) && !seen.contains(malay), qPrintable(english));
            seen << english << malay;
        }
    }

    // Without a file name nothing is tried, and the reason says so.
    void noFileNameIsSaidInItsLanguage_data()
    {
        QTest::addColumn<int>("lang");
        QTest::newRow("English") << int(Lang::English);
        QTest::newRow("Malay") << int(Lang::Malay);
    }
    void noFileNameIsSaidInItsLanguage()
    {
        QFETCH(int, lang);
        tav::session().IsEnglish = Lang(lang) == Lang::English;
        QLabel window;
        window.resize(50, 50);
        QString reason;
        // An empty path and a path ending in a slash both lack a file name, and both give the same
        // reason.
        QVERIFY(!saveWindowImage(window, QSize(50, 50), QString(), &reason));
        QCOMPARE(reason, reasonText(SaveProblem::NoFileName, Lang(lang)));
        QVERIFY(!saveWindowImage(window, QSize(50, 50), m_root.filePath(QStringLiteral("folder/")), &reason));
        QCOMPARE(reason, reasonText(SaveProblem::NoFileName, Lang(lang)));
    }
};

// QTEST_MAIN creates the application object that widget grabs and message boxes need, then runs
// each private slot in order with its data rows.
QTEST_MAIN(TestReportImage)
#include "test_reportimage.moc"
