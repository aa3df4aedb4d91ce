// tests/under-wm.sh on a machine shared with others: TAVRIN_X_DISPLAY sets
// the first X display number its Xvfb tries, and it goes on upwards past
// one that is taken; a value that is no display number is refused before
// any screen starts.
#include "filecontent.h"
#include "runtool.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString underWm() { return qEnvironmentVariable("TAVRIN_TEST_DATA") + QStringLiteral("/under-wm.sh"); }

// Taken as xvfb-run and the X server see it: a lock file or a socket.
bool displayTaken(int number)
{
    return QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
           || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
}

int firstFreeDisplay(int from)
{
    while (displayTaken(from))
        ++from;
    return from;
}

// Well above where the other X runs of the suite, started at the same
// time, take their displays (from 99 up, or from the developer's own
// TAVRIN_X_DISPLAY up), so that the display a run gets is the one asked for.
int quietDisplayRange()
{
    bool set = false;
    const int own = qEnvironmentVariableIntValue("TAVRIN_X_DISPLAY", &set);
    return (set ? own : 99) + 100;
}

} // namespace

class TestUnderWm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *tool : {"xvfb-run", "Xvfb", "openbox", "metacity"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is missing: scripts/setup.sh installs it").arg(QLatin1String(tool))));
    }

    // The display the program under the window manager is given.
    void takesTheDisplayAsked_data()
    {
        QTest::addColumn<QString>("wm");
        QTest::addColumn<bool>("askedIsTaken"); // by an X server of this test's own
        QTest::newRow("openbox, free") << "openbox" << false;
        QTest::newRow("metacity, free") << "metacity" << false;
        QTest::newRow("openbox, taken: the next free one up") << "openbox" << true;
    }
    void takesTheDisplayAsked()
    {
        QFETCH(QString, wm);
        QFETCH(bool, askedIsTaken);
        const int asked = firstFreeDisplay(quietDisplayRange());
        QProcess other;
        if (askedIsTaken) {
            other.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(asked), QStringLiteral("-nolisten"),
                                                 QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                                 QStringLiteral("64x64x24")});
            QVERIFY(other.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(displayTaken(asked), 10000);
        }
        const int expected = askedIsTaken ? firstFreeDisplay(asked + 1) : asked;

        QTemporaryDir scratch;
        const QString said = scratch.filePath(QStringLiteral("display"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRIN_X_DISPLAY"), QString::number(asked));
        const ToolRun run = runToolWith(underWm(),
                                        {wm, QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                         QStringLiteral("printf %s \"$DISPLAY\" >\"$1\""), QStringLiteral("sh"), said},
                                        {}, env);
        if (askedIsTaken) {
            other.terminate();
            QVERIFY(other.waitForFinished());
        }
        QVERIFY2(run.exitCode == 0, (run.out + run.err).constData());
        QCOMPARE(contentOf(said), QStringLiteral(":%1").arg(expected).toLatin1());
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
