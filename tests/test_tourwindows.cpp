// The tour (tests/tour_windows.cpp) as DEVELOPING.md promises it: the same
// pictures from run to run, nothing written outside its FOLDER, and a
// FOLDER/home that it did not make left as it is, the run stopped.
#include "runtool.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Every file, folder and link below `root` (but those below `leaveOut`),
// with what it holds: a file's bytes by their hash, a link's target.
QMap<QString, QByteArray> snapshot(const QString &root, const QString &leaveOut = {})
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!leaveOut.isEmpty() && (path == leaveOut || path.startsWith(leaveOut + QLatin1Char('/'))))
            continue;
        const QFileInfo info(path);
        QByteArray what;
        if (info.isSymLink()) {
            what = "link to " + info.symLinkTarget().toUtf8();
        } else if (info.isDir()) {
            what = "folder";
        } else {
            QFile file(path);
            what = file.open(QIODevice::ReadOnly)
                       ? "file " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                       : QByteArray("unreadable");
        }
        entries.insert(QDir(root).relativeFilePath(path), what);
    }
    return entries;
}

// Where the tour may look for a place to write, each a folder of the
// scratch root as a user's session has them: the home folder, the XDG
// folders, the temporary folder and the folder it is started from.
struct World {
    QTemporaryDir root;
    QString folder = root.filePath(QStringLiteral("tour"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    World()
    {
        const struct {
            const char *variable, *path;
        } places[] = {{"HOME", "home"},
                      {"XDG_CONFIG_HOME", "home/.config"},
                      {"XDG_DATA_HOME", "home/.local/share"},
                      {"XDG_STATE_HOME", "home/.local/state"},
                      {"XDG_CACHE_HOME", "home/.cache"},
                      {"XDG_RUNTIME_DIR", "run"},
                      {"TMPDIR", "tmp"}};
        for (const auto &place : places) {
            const QString path = root.filePath(QString::fromLatin1(place.path));
            QDir().mkpath(path);
            env.insert(QString::fromLatin1(place.variable), path);
        }
        QFile::setPermissions(root.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(root.filePath(QStringLiteral("work")));
    }

    // The tour into FOLDER, from the work folder.
    ToolRun tour() const
    {
        return runToolWith(QStringLiteral(TAVRIN_TOUR), {folder}, {}, env, root.filePath(QStringLiteral("work")));
    }
};

QByteArray said(const ToolRun &run) { return "status " + QByteArray::number(run.exitCode) + ":\n" + run.out + run.err; }

} // namespace

class TestTourWindows : public QObject {
    Q_OBJECT

private slots:
    // Two runs into the same FOLDER: the same files, byte for byte, and
    // nothing new anywhere else a program could write.
    void samePicturesAndNothingOutsideItsFolder()
    {
        World world;
        QVERIFY(world.root.isValid());
        const QMap<QString, QByteArray> around = snapshot(world.root.path(), world.folder);

        const ToolRun first = world.tour();
        QVERIFY2(first.exitCode == 0, said(first).constData());
        const QMap<QString, QByteArray> pictured = snapshot(world.folder);
        QVERIFY2(std::count_if(pictured.keyBegin(), pictured.keyEnd(),
                               [](const QString &path) { return path.endsWith(QLatin1String(".png")); })
                     > 0,
                 said(first).constData());
        QCOMPARE(snapshot(world.root.path(), world.folder), around);

        const ToolRun second = world.tour();
        QVERIFY2(second.exitCode == 0, said(second).constData());
        const QMap<QString, QByteArray> again = snapshot(world.folder);
        for (auto it = pictured.cbegin(); it != pictured.cend(); ++it)
            QVERIFY2(again.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" differs")));
        QCOMPARE(again.keys(), pictured.keys());
        QCOMPARE(snapshot(world.root.path(), world.folder), around);
    }

    // A FOLDER/home that holds no mark of the tour is someone's: the tour
    // says so, ends with a failure and leaves everything in FOLDER as it
    // was, and what a link there leads to as well.
    void leavesAHomeItDidNotMake_data()
    {
        QTest::addColumn<QString>("home"); // "folder", "empty folder", "file", "link"
        QTest::newRow("a folder with the user's files") << "folder";
        QTest::newRow("an empty folder") << "empty folder";
        QTest::newRow("a file") << "file";
        QTest::newRow("a link to the user's folder") << "link";
    }
    void leavesAHomeItDidNotMake()
    {
        QFETCH(QString, home);
        World world;
        QVERIFY(world.root.isValid());
        const QString path = world.folder + QStringLiteral("/home");
        const QString elsewhere = world.root.filePath(QStringLiteral("home/papers"));
        QVERIFY(QDir().mkpath(world.folder) && QDir().mkpath(elsewhere + QStringLiteral("/letters")));
        auto put = [](const QString &file, const QByteArray &bytes) {
            QFile f(file);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        QVERIFY(put(elsewhere + QStringLiteral("/letters/cv.txt"), "Nur Aisyah\n"));
        if (home == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path + QStringLiteral("/TAVRIN_StudentReport4/PC")));
            QVERIFY(put(path + QStringLiteral("/TAVRIN_StudentReport4/PC/kept.bmp"), "BM the user's"));
            QVERIFY(put(path + QStringLiteral("/notes.txt"), "mine\n"));
        } else if (home == QLatin1String("empty folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (home == QLatin1String("file")) {
            QVERIFY(put(path, "a file named home\n"));
        } else {
            QVERIFY(QFile::link(elsewhere, path));
        }
        QVERIFY(put(world.folder + QStringLiteral("/en-01-intro.png"), "an older picture"));
        const QMap<QString, QByteArray> before = snapshot(world.root.path());

        const ToolRun run = world.tour();
        QVERIFY2(run.finished && run.exitCode != 0, said(run).constData());
        QVERIFY2(run.err.contains(path.toUtf8()), said(run).constData());
        QCOMPARE(snapshot(world.root.path()), before);
    }
};

QTEST_GUILESS_MAIN(TestTourWindows)
#include "test_tourwindows.moc"
