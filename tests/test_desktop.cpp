#include "ui/desktop.h"
#include "util/processsignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <signal.h>
#endif

using namespace tav::ui;

namespace {

enum class Ask { File, Editor };

// How the opener ends: by its exit status, killed, or not there at all.
enum class Opener { Exits0, Exits3, Killed, Missing, RealOne };

// A working opener starts and ends well within this even on a busy machine
// (the system's xdg-open takes some 0.4 s on two loaded cores), so a broken
// one fails its row after this long. Waits go through qWaitFor: a failing
// QTRY_* would wait three times as long.
constexpr int kOpenerMs = 5000;

} // namespace

Q_DECLARE_METATYPE(Ask)
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(OpenFailure)

// The real desktop on Linux runs xdg-open, found on PATH, with the path as
// its one argument, and watches it to its end without waiting for it. Here a
// folder first on PATH holds a stand-in xdg-open that notes its arguments,
// waits until the test lets it go, and ends as the case needs. Not let go
// within kOpenerMs, it gives up with status 99, so that a caller that waits
// for it returns.
class TestDesktop : public QObject {
    Q_OBJECT
    QTemporaryDir m_bin;   // holds the stand-in xdg-open
    QTemporaryDir m_files; // the file to open, its notes and the go sign
    QByteArray m_path;     // PATH as the tests found it

    QString notes() const { return m_files.filePath("arguments"); }
    QString go() const { return m_files.filePath("go"); }
    static int openers() { return QCoreApplication::instance()->findChildren<QProcess *>().size(); }

    void installOpener(const QByteArray &ending)
    {
        QFile script(m_bin.filePath("xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "printf '%s\\n' \"$#\" \"$1\" > '" + QFile::encodeName(notes()) + "'\n"
                     "n=0\n"
                     "while [ ! -e '" + QFile::encodeName(go()) + "' ]; do\n"
                     "  [ $n -ge " + QByteArray::number(kOpenerMs / 50) + " ] && exit 99\n"
                     "  n=$((n + 1)); sleep 0.05\n"
                     "done\n"
                     + ending + "\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    }

private slots:
    void initTestCase()
    {
#ifndef Q_OS_LINUX
        QSKIP("xdg-open is the opener on Linux only");
#endif
        QVERIFY(m_bin.isValid());
        QVERIFY(m_files.isValid());
        m_path = qgetenv("PATH");
    }
    void cleanup()
    {
        // One a failed case left running goes as it would at quit.
        qDeleteAll(QCoreApplication::instance()->findChildren<QProcess *>());
        qputenv("PATH", m_path);
        QFile::remove(m_bin.filePath("xdg-open"));
        QFile::remove(notes());
        QFile::remove(go());
    }

    // Only an opener that ends with status 0 has opened the file. One that
    // cannot start is a failure of one kind; one that starts, then crashes
    // or ends otherwise (no viewer, the file gone), of the other; either is
    // told once. The window is not held up meanwhile, and the opener is
    // deleted once it has ended.
    void openerIsWatchedToItsEnd_data()
    {
        QTest::addColumn<Ask>("ask");
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<QList<OpenFailure>>("failures"); // as told, in turn
        const QList<OpenFailure> none, notStarted{OpenFailure::NotStarted},
            programFailed{OpenFailure::ProgramFailed};
        for (const Ask ask : {Ask::File, Ask::Editor}) {
            const char *what = ask == Ask::File ? "file" : "editor";
            QTest::addRow("%s, opened", what) << ask << Opener::Exits0 << none;
            QTest::addRow("%s, exits 3", what) << ask << Opener::Exits3 << programFailed;
            QTest::addRow("%s, killed", what) << ask << Opener::Killed << programFailed;
            QTest::addRow("%s, no xdg-open", what) << ask << Opener::Missing << notStarted;
            QTest::addRow("%s, the system's xdg-open, file gone", what) << ask << Opener::RealOne << programFailed;
        }
    }
    void openerIsWatchedToItsEnd()
    {
        QFETCH(Ask, ask);
        QFETCH(Opener, opener);
        QFETCH(QList<OpenFailure>, failures);
        // Blanks, quotes and shell signs reach the opener as they are.
        QString path = m_files.filePath("Aminah's report; $(touch x) \"1\".bmp");
        switch (opener) {
        case Opener::Exits0: installOpener("exit 0"); break;
        case Opener::Exits3: installOpener("exit 3"); break;
        case Opener::Killed: installOpener("kill -KILL $$"); break;
        case Opener::Missing: break;
        case Opener::RealOne:
            if (QStandardPaths::findExecutable("xdg-open").isEmpty())
                QSKIP("xdg-open (xdg-utils) is not installed");
            path = m_files.filePath("removed.bmp"); // a missing file starts no viewer
            break;
        }
        // With no xdg-open of its own, the folder is all of PATH.
        if (opener == Opener::Missing)
            qputenv("PATH", QFile::encodeName(m_bin.path()));
        else if (opener != Opener::RealOne)
            qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);

        QList<OpenFailure> told;
        const OpenFailed failed = [&told](OpenFailure failure) { told << failure; };
        QElapsedTimer call;
        call.start();
        if (ask == Ask::File)
            SystemDesktop().openFile(path, failed);
        else
            SystemDesktop().openInTextEditor(path, failed);
        // The stand-in runs until it is let go: a call that waited for it
        // would return only when one of them gave up waiting.
        QVERIFY2(call.elapsed() < kOpenerMs, "the caller waited for the opener");

        if (opener != Opener::Missing && opener != Opener::RealOne) {
            // Running: started with the path as its one argument, and
            // nothing said until it ends.
            QVERIFY2(QTest::qWaitFor([this] { return QFile(notes()).size() > 0; }, kOpenerMs), "not started");
            QFile noted(notes());
            QVERIFY(noted.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(noted.readAll()), "1\n" + path + "\n");
            QCOMPARE(openers(), 1);
            QVERIFY(told.isEmpty());
            QFile sign(go());
            QVERIFY(sign.open(QIODevice::WriteOnly));
        }
        QVERIFY2(QTest::qWaitFor([] { return openers() == 0; }, kOpenerMs), "still watched");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(told, failures);
    }

#ifdef Q_OS_LINUX
    // The program sets the file-size signal aside for itself from its start;
    // an opener, and so the viewer or editor it starts, has the system's
    // default, as when started from a desktop.
    void openerStartsWithTheSignalAtItsDefault_data()
    {
        QTest::addColumn<Ask>("ask");
        QTest::newRow("file") << Ask::File;
        QTest::newRow("editor") << Ask::Editor;
    }
    void openerStartsWithTheSignalAtItsDefault()
    {
        QFETCH(Ask, ask);
        tav::setUpProcess(); // as the program does at its start
        const QString ignored = m_files.filePath("ignored");
        installOpener("grep '^SigIgn:' /proc/$$/status > '" + QFile::encodeName(ignored) + "'");
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
        QFile sign(go());
        QVERIFY(sign.open(QIODevice::WriteOnly)); // no waiting
        if (ask == Ask::File)
            SystemDesktop().openFile(m_files.filePath("report.bmp"), {});
        else
            SystemDesktop().openInTextEditor(m_files.filePath("class4a.txt"), {});
        QVERIFY2(QTest::qWaitFor([] { return openers() == 0; }, kOpenerMs), "still watched");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QFile noted(ignored);
        QVERIFY(noted.open(QIODevice::ReadOnly));
        const QByteArray line = noted.readAll().trimmed(); // "SigIgn:" and a hexadecimal mask
        bool read = false;
        const qulonglong mask = line.mid(line.indexOf(':') + 1).trimmed().toULongLong(&read, 16);
        QVERIFY2(read, line.constData());
        QCOMPARE(mask & (1ull << (SIGXFSZ - 1)), 0ull);
    }

    // An opener still running when the program quits goes with it, telling
    // nobody; a viewer it has started stays open.
    void openerRunningAtQuitGoesQuietly()
    {
        const QString viewer = m_files.filePath("viewer");
        installOpener("sleep 300 & echo $! > '" + QFile::encodeName(viewer) + "'; wait $!; exit 3");
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
        int failures = 0;
        SystemDesktop().openFile(m_files.filePath("report.bmp"), [&failures](OpenFailure) { ++failures; });
        QVERIFY2(QTest::qWaitFor([this] { return QFile(notes()).size() > 0; }, kOpenerMs), "not started");
        QFile sign(go());
        QVERIFY(sign.open(QIODevice::WriteOnly));
        QVERIFY2(QTest::qWaitFor([&viewer] { return QFile(viewer).size() > 0; }, kOpenerMs), "no viewer");
        QFile noted(viewer);
        QVERIFY(noted.open(QIODevice::ReadOnly));
        const pid_t viewerId = noted.readAll().trimmed().toInt();
        QVERIFY(viewerId > 0);

        // What the application does with its children as it quits.
        const QList<QProcess *> running = QCoreApplication::instance()->findChildren<QProcess *>();
        QCOMPARE(running.size(), 1);
        delete running.first();
        QCoreApplication::processEvents();
        QCOMPARE(failures, 0);
        QCOMPARE(::kill(viewerId, 0), 0); // still there
        ::kill(viewerId, SIGTERM);
    }
#endif
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
