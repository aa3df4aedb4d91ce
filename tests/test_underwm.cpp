// tests/under-wm.sh on a machine shared with others: its Xvfb takes the
// first free X display of a range of eight, from TAVRIN_X_DISPLAY (or from
// 99 where that is not set), goes past one that is taken, and refuses,
// saying why, once all eight are; runs started together take one each,
// and a run's display is free again once the run is over; a value that is
// no display number is refused before any screen starts. The test runs in
// the range the suite is given, alone (CTest runs no other test beside
// it), so that the displays taken there are its own doing.
#include "filecontent.h"
#include "runtool.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

QString underWm() { return qEnvironmentVariable("TAVRIN_TEST_DATA") + QStringLiteral("/under-wm.sh"); }

// The displays the whole suite may take: eight from where it is told.
constexpr int kRangeSize = 8;
constexpr int kDefaultFirst = 99;

// How many of the range's free displays a case takes before the run.
enum Taken { NoneTaken, FirstTaken, AllButLastTaken, AllTaken };

// Taken as xvfb-run and the X server see it: a lock file or a socket.
bool displayTaken(int number)
{
    return QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
           || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
}

// X servers of the test's own, each on a display it names, stopped (and
// their lock files gone) however the case ends.
class XServers {
public:
    ~XServers()
    {
        for (const auto &server : m_servers) {
            server->terminate();
            server->waitForFinished();
        }
    }
    bool start(int number)
    {
        auto server = std::make_unique<QProcess>();
        server->start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(number), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("64x64x24")});
        const bool started = server->waitForStarted();
        m_servers.push_back(std::move(server));
        return started;
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_servers;
};

} // namespace

class TestUnderWm : public QObject {
    Q_OBJECT

    // The range the suite runs in, and its displays that were free when
    // this test started.
    int m_first = kDefaultFirst;
    bool m_firstValid = true;
    QList<int> m_free;

private slots:
    void initTestCase()
    {
        for (const char *tool : {"xvfb-run", "Xvfb", "openbox", "metacity"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is missing: scripts/setup.sh installs it").arg(QLatin1String(tool))));
        if (qEnvironmentVariableIsSet("TAVRIN_X_DISPLAY"))
            m_first = qEnvironmentVariable("TAVRIN_X_DISPLAY").toInt(&m_firstValid);
        for (int number = m_first; number < m_first + kRangeSize; ++number)
            if (!displayTaken(number))
                m_free << number;
    }

    // The display the program under the window manager is given, in the
    // range of the environment the suite runs in, after the test has taken
    // some of that range's free displays itself.
    void takesAFreeDisplayOfItsRange_data()
    {
        QTest::addColumn<QString>("wm");
        QTest::addColumn<int>("taken");
        QTest::newRow("openbox, all free") << "openbox" << int(NoneTaken);
        QTest::newRow("metacity, all free") << "metacity" << int(NoneTaken);
        QTest::newRow("openbox, the first taken: the next") << "openbox" << int(FirstTaken);
        QTest::newRow("metacity, the first taken: the next") << "metacity" << int(FirstTaken);
        QTest::newRow("openbox, all but the last taken: the last") << "openbox" << int(AllButLastTaken);
        QTest::newRow("openbox, all taken: refused") << "openbox" << int(AllTaken);
    }
    void takesAFreeDisplayOfItsRange()
    {
        QFETCH(QString, wm);
        QFETCH(int, taken);
        if (!m_firstValid)
            QSKIP("TAVRIN_X_DISPLAY is no display number: every run under a window manager refuses it");
        const int last = m_first + kRangeSize - 1;
        if (m_free.size() < 2)
            QSKIP(qPrintable(QStringLiteral("X servers of others hold all but %1 of the displays from :%2 to :%3")
                                 .arg(m_free.size())
                                 .arg(m_first)
                                 .arg(last)));
        const QList<int> &free = m_free;

        const qsizetype taking = taken == NoneTaken         ? 0
                                 : taken == FirstTaken      ? 1
                                 : taken == AllButLastTaken ? free.size() - 1
                                                            : free.size();
        XServers servers;
        for (qsizetype i = 0; i < taking; ++i) {
            QVERIFY(servers.start(free[i]));
            QTRY_VERIFY_WITH_TIMEOUT(displayTaken(free[i]), 10000);
        }

        QTemporaryDir scratch;
        const QString said = scratch.filePath(QStringLiteral("display"));
        const ToolRun run = runToolWith(underWm(), {wm, QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                                    QStringLiteral("printf %s \"$DISPLAY\" >\"$1\""),
                                                    QStringLiteral("sh"), said});
        if (taking == free.size()) {
            QVERIFY2(run.exitCode == 2, (run.out + run.err).constData());
            QVERIFY2(run.err.contains("TAVRIN_X_DISPLAY")
                         && run.err.contains(QStringLiteral(":%1 to :%2").arg(m_first).arg(last).toLatin1()),
                     run.err.constData());
            QVERIFY(!QFileInfo::exists(said));
        } else {
            QVERIFY2(run.exitCode == 0, (run.out + run.err).constData());
            QCOMPARE(contentOf(said), QStringLiteral(":%1").arg(free[taking]).toLatin1());
        }
    }

    // Started by hand from a folder of one's own, the script and the
    // program named by relative paths: the program runs, in that folder,
    // and its status is the run's.
    void relativePathsFromTheCallersFolder_data()
    {
        QTest::addColumn<QString>("wm");
        QTest::newRow("openbox") << "openbox";
        QTest::newRow("metacity") << "metacity";
    }
    void relativePathsFromTheCallersFolder()
    {
        QFETCH(QString, wm);
        if (!m_firstValid || m_free.isEmpty())
            QSKIP("no display of the range is free");
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("where.sh"));
        putFile(program, "#!/bin/sh\npwd >where.txt\nexit 3\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const ToolRun run = runToolWith(QDir(folder.path()).relativeFilePath(underWm()),
                                        {wm, QStringLiteral("./where.sh")}, {},
                                        QProcessEnvironment::systemEnvironment(), folder.path());
        QVERIFY2(run.finished, "the run did not end");
        QVERIFY2(run.exitCode == 3, (run.out + run.err).constData());
        QCOMPARE(contentOf(folder.filePath(QStringLiteral("where.txt"))).trimmed(),
                 QFileInfo(folder.path()).canonicalFilePath().toUtf8());
    }

    // Runs started together, as CTest starts the suite's, each get a
    // display of their own in the range, and all run at once.
    void runsStartedTogetherTakeDisplaysOfTheirOwn()
    {
        if (!m_firstValid)
            QSKIP("TAVRIN_X_DISPLAY is no display number: every run under a window manager refuses it");
        constexpr int kRuns = 4;
        if (m_free.size() < kRuns)
            QSKIP("X servers of others hold too many of the range's displays");
        QTemporaryDir scratch;
        // Each program says its display, then waits (for a minute at most)
        // until every other one has said its own.
        const QString waitForAll = QStringLiteral(
            "printf %s \"$DISPLAY\" >\"$1/$2\"; n=0; "
            "while [ \"$(ls \"$1\" | wc -l)\" -lt %1 ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n + 1)); done")
                                       .arg(kRuns);
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < kRuns; ++i) {
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->start(underWm(), {i % 2 ? QStringLiteral("metacity") : QStringLiteral("openbox"),
                                           QStringLiteral("/bin/sh"), QStringLiteral("-c"), waitForAll,
                                           QStringLiteral("sh"), scratch.path(), QString::number(i)});
        }
        QSet<QByteArray> displays;
        for (int i = 0; i < kRuns; ++i) {
            QProcess &run = *runs[i];
            QVERIFY(run.waitForFinished(120000));
            QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                     run.readAllStandardError().constData());
            const QByteArray display = contentOf(scratch.filePath(QString::number(i)));
            const int number = display.mid(1).toInt();
            QVERIFY2(display.startsWith(':') && number >= m_first && number < m_first + kRangeSize, display.constData());
            displays << display;
        }
        QCOMPARE(displays.size(), kRuns);
    }

    // Refused with a message that names the variable, before any screen or
    // program starts.
    void refusesWhatIsNoDisplayNumber_data()
    {
        QTest::addColumn<QString>("value");
        for (const char *value : {"abc", ":420", "-1", "4 20", "0420"})
            QTest::newRow(value) << QString::fromLatin1(value);
    }
    void refusesWhatIsNoDisplayNumber()
    {
        QFETCH(QString, value);
        QTemporaryDir scratch;
        const QString ran = scratch.filePath(QStringLiteral("ran"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRIN_X_DISPLAY"), value);
        const ToolRun run = runToolWith(underWm(), {QStringLiteral("openbox"), QStringLiteral("/bin/touch"), ran}, {}, env);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("TAVRIN_X_DISPLAY"), run.err.constData());
        QVERIFY(!QFileInfo::exists(ran));
    }
};

QTEST_GUILESS_MAIN(TestUnderWm)
#include "test_underwm.moc"
