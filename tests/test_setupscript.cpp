// scripts/setup.sh installs what is missing, as root directly or through
// sudo, refuses with a message when it can do neither, and then builds;
// run.sh and test.sh, which call it, build what each needs. Copies of them
// run in a scratch tree among stand-ins for the system's commands (id,
// sudo, dpkg-query, apt-get, cmake, ctest, xvfb-run) and for the program,
// which write down what they are asked; nothing is installed, built or run.
#include "runtool.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

QString scriptsFolder() { return qEnvironmentVariable("TAVRIN_TEST_DATA") + QStringLiteral("/../scripts"); }

// The stand-ins. Each writes one line to $STAND_IN_LOG; what it answers
// comes from the STAND_IN_* variables the case sets. apt-get refuses as
// the real one does when not run as root, and says whether it was told to
// ask nothing; sudo drops that from the environment, as the real one does.
const struct {
    const char *name;
    const char *script;
} kStandIns[] = {
    {"id", R"sh(
[ "$1" = -u ] && echo "$STAND_IN_UID")sh"},
    {"sudo", R"sh(
exec env -u DEBIAN_FRONTEND STAND_IN_SUDO=1 STAND_IN_UID=0 "$@")sh"},
    {"dpkg-query", R"sh(
package="${*: -1}"
case " $STAND_IN_MISSING " in *" $package "*)
    echo "dpkg-query: no packages found matching $package" >&2
    exit 1 ;;
esac
case " $STAND_IN_REMOVED " in *" $package "*)
    printf 'deinstall ok config-files'
    exit 0 ;;
esac
printf 'install ok installed')sh"},
    {"apt-get", R"sh(
echo "${STAND_IN_SUDO:+sudo }${DEBIAN_FRONTEND:+DEBIAN_FRONTEND=$DEBIAN_FRONTEND }apt-get $*" >>"$STAND_IN_LOG"
if [ "$STAND_IN_UID" != 0 ]; then
    echo "E: Could not open lock file /var/lib/dpkg/lock-frontend - open (13: Permission denied)" >&2
    exit 100
fi
[ "$1" != "$STAND_IN_APT_FAILS" ] || exit 100)sh"},
    // cmake and ctest with the number of tests at once, which sets the
    // clang check's share of them.
    {"cmake", R"sh(
echo "${CTEST_PARALLEL_LEVEL:+CTEST_PARALLEL_LEVEL=$CTEST_PARALLEL_LEVEL }cmake $* (in $PWD)" >>"$STAND_IN_LOG")sh"},
    {"ctest", R"sh(
echo "${CTEST_PARALLEL_LEVEL:+CTEST_PARALLEL_LEVEL=$CTEST_PARALLEL_LEVEL }ctest $* (in $PWD)" >>"$STAND_IN_LOG")sh"},
    {"xvfb-run", R"sh(
echo "xvfb-run $* (in $PWD)" >>"$STAND_IN_LOG")sh"},
};

// The program as built, where run.sh starts it.
const char kProgramPath[] = "build/src/tavrin";
const char kProgramStandIn[] = R"sh(
echo "build/src/tavrin $* (in $PWD)" >>"$STAND_IN_LOG")sh";

bool makeScript(const QString &path, const char *body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray("#!/bin/bash") + body + '\n');
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The system's own tools the scripts use besides those; nothing else is
// on its PATH, so that sudo is there only where a case puts it.
const char *const kRealTools[] = {"bash", "dirname", "nproc", "grep", "cat", "env"};

// What apt-get was asked, one line a call, with the packages of an install
// in a fixed order and of its options only -y, which keeps it from asking.
QStringList normalised(const QStringList &log)
{
    QStringList lines;
    for (const QString &line : log) {
        QStringList words = line.split(QLatin1Char(' '));
        const qsizetype install = words.indexOf(QStringLiteral("install"));
        if (line.contains(QLatin1String("apt-get install"))) {
            QStringList packages;
            bool yes = false;
            for (const QString &w : words.mid(install + 1)) {
                if (w == QLatin1String("-y"))
                    yes = true;
                else if (!w.startsWith(QLatin1Char('-')))
                    packages << w;
            }
            std::sort(packages.begin(), packages.end());
            words = words.mid(0, install + 1);
            if (yes)
                words << QStringLiteral("-y");
            words << packages;
        }
        lines << words.join(QLatin1Char(' '));
    }
    return lines;
}

} // namespace

class TestSetupScript : public QObject {
    Q_OBJECT

    // The scratch tree with the scripts in scripts/, the stand-ins in a
    // folder of their own that is the whole PATH (sudo among them only
    // where asked), and an environment with what every case sets.
    std::unique_ptr<QTemporaryDir> m_scratch;
    QString m_tree;
    QString m_log;
    QProcessEnvironment m_env;

    void makeTree(bool sudo)
    {
        m_scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(m_scratch->isValid());
        m_tree = m_scratch->filePath(QStringLiteral("tree"));
        const QString bin = m_scratch->filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(m_tree + QStringLiteral("/scripts")) && QDir().mkpath(bin));
        for (const char *script : {"setup.sh", "run.sh", "test.sh"}) {
            const QString name = QStringLiteral("/scripts/") + QLatin1String(script);
            QVERIFY(QFile::copy(scriptsFolder() + QLatin1Char('/') + QLatin1String(script), m_tree + name));
        }
        for (const auto &standIn : kStandIns) {
            if (!sudo && qstrcmp(standIn.name, "sudo") == 0)
                continue;
            QVERIFY(makeScript(QDir(bin).filePath(QString::fromLatin1(standIn.name)), standIn.script));
        }
        for (const char *tool : kRealTools) {
            const QString real = QStandardPaths::findExecutable(QString::fromLatin1(tool));
            QVERIFY2(!real.isEmpty(), tool);
            QVERIFY(QFile::link(real, QDir(bin).filePath(QString::fromLatin1(tool))));
        }

        m_log = m_scratch->filePath(QStringLiteral("asked.log"));
        m_env = QProcessEnvironment();
        m_env.insert(QStringLiteral("PATH"), bin);
        m_env.insert(QStringLiteral("HOME"), m_scratch->path());
        m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        m_env.insert(QStringLiteral("JOBS"), QStringLiteral("3"));
        m_env.insert(QStringLiteral("STAND_IN_LOG"), m_log);
    }

    // What the stand-ins were asked, a line each.
    QStringList asked() const
    {
        QFile logFile(m_log);
        return logFile.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(logFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   : QStringList();
    }

private slots:
    void installsWhatIsMissing_data()
    {
        QTest::addColumn<int>("uid");
        QTest::addColumn<bool>("sudo"); // on the PATH
        QTest::addColumn<QString>("missing"); // never installed
        QTest::addColumn<QString>("removed"); // removed, its configuration files left
        QTest::addColumn<QString>("aptFails"); // the apt-get command that fails
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("askedOfApt"); // before the build
        QTest::addColumn<bool>("built");

        QTest::newRow("root, nothing missing") << 0 << false << "" << "" << "" << 0 << QStringList() << true;
        QTest::newRow("root, two missing")
            << 0 << false << "xvfb openbox" << "" << "" << 0
            << QStringList{"apt-get update", "DEBIAN_FRONTEND=noninteractive apt-get install -y openbox xvfb"} << true;
        QTest::newRow("root, with sudo there too")
            << 0 << true << "xvfb" << "" << "" << 0 << QStringList{"apt-get update", "DEBIAN_FRONTEND=noninteractive apt-get install -y xvfb"} << true;
        QTest::newRow("root, removed with its configuration left")
            << 0 << false << "" << "metacity" << "" << 0
            << QStringList{"apt-get update", "DEBIAN_FRONTEND=noninteractive apt-get install -y metacity"} << true;
        QTest::newRow("user with sudo, one missing")
            << 1000 << true << "qt6-base-dev" << "" << "" << 0
            << QStringList{"sudo apt-get update", "sudo DEBIAN_FRONTEND=noninteractive apt-get install -y qt6-base-dev"} << true;
        QTest::newRow("user with sudo, missing and removed")
            << 1000 << true << "g++" << "xcompmgr" << "" << 0
            << QStringList{"sudo apt-get update", "sudo DEBIAN_FRONTEND=noninteractive apt-get install -y g++ xcompmgr"} << true;
        QTest::newRow("user with sudo, nothing missing") << 1000 << true << "" << "" << "" << 0 << QStringList() << true;
        // The name boxes find where letters end through ICU.
        QTest::newRow("user with sudo, ICU missing")
            << 1000 << true << "libicu-dev" << "" << "" << 0
            << QStringList{"sudo apt-get update", "sudo DEBIAN_FRONTEND=noninteractive apt-get install -y libicu-dev"} << true;
        QTest::newRow("user without sudo, two missing")
            << 1000 << false << "xvfb openbox" << "" << "" << 1 << QStringList() << false;
        QTest::newRow("user without sudo, nothing missing")
            << 1000 << false << "" << "" << "" << 0 << QStringList() << true;
        QTest::newRow("root, the package lists not updated")
            << 0 << false << "xvfb" << "" << "update" << 100 << QStringList{"apt-get update"} << false;
        QTest::newRow("user with sudo, the install failing")
            << 1000 << true << "xvfb" << "" << "install" << 100
            << QStringList{"sudo apt-get update", "sudo DEBIAN_FRONTEND=noninteractive apt-get install -y xvfb"} << false;
    }
    void installsWhatIsMissing()
    {
        QFETCH(int, uid);
        QFETCH(bool, sudo);
        QFETCH(QString, missing);
        QFETCH(QString, removed);
        QFETCH(QString, aptFails);
        QFETCH(int, status);
        QFETCH(QStringList, askedOfApt);
        QFETCH(bool, built);

        makeTree(sudo);
        if (QTest::currentTestFailed())
            return;
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("STAND_IN_UID"), QString::number(uid));
        env.insert(QStringLiteral("STAND_IN_MISSING"), missing);
        env.insert(QStringLiteral("STAND_IN_REMOVED"), removed);
        env.insert(QStringLiteral("STAND_IN_APT_FAILS"), aptFails);
        const ToolRun run = runToolWith(m_tree + QStringLiteral("/scripts/setup.sh"), {}, {}, env);
        const QString said = QString::fromUtf8(run.out + run.err);
        QVERIFY2(run.exitCode == status, qPrintable(QStringLiteral("status %1:\n%2").arg(run.exitCode).arg(said)));

        // The build under build/, at the top of the tree, after any install.
        QStringList expected = askedOfApt;
        if (built)
            expected << QStringLiteral("cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo (in %1)").arg(m_tree)
                     << QStringLiteral("cmake --build build --parallel 3 (in %1)").arg(m_tree);
        QCOMPARE(normalised(asked()), expected);

        // Refused: the message names every missing package and the two ways on.
        if (status == 1) {
            for (const QString &package : missing.split(QLatin1Char(' ')))
                QVERIFY2(run.err.contains(package.toUtf8()), qPrintable(said));
            QVERIFY2(run.err.contains("as root") && run.err.contains("sudo"), qPrintable(said));
        }
    }

    // What each script builds once nothing is missing, and what it starts
    // then: run.sh builds the program alone, not the hundreds of tests that
    // would keep its window waiting, and starts it, on an invisible screen
    // where there is no display; test.sh builds everything and runs the
    // suite in build/, telling cmake and ctest how many tests run at once
    // (JOBS).
    void eachScriptBuildsWhatItNeeds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("display"); // DISPLAY; empty: none
        QTest::addColumn<QString>("built");   // cmake --build's options after the jobs
        QTest::addColumn<QString>("then");    // started after the build (%1: the tree); empty: nothing
        QTest::addColumn<QString>("level");   // CTEST_PARALLEL_LEVEL cmake is given; empty: none

        QTest::newRow("setup.sh") << "setup.sh" << QStringList() << "" << "" << "" << "";
        QTest::newRow("run.sh on a display") << "run.sh" << QStringList{"-x", "y z"} << ":5" << " --target tavrin"
                                             << "build/src/tavrin -x y z (in %1)" << "";
        QTest::newRow("run.sh without a display")
            << "run.sh" << QStringList() << "" << " --target tavrin"
            << "xvfb-run -a -s -screen 0 1366x768x24 build/src/tavrin (in %1)" << "";
        QTest::newRow("test.sh")
            << "test.sh" << QStringList() << "" << ""
            << "CTEST_PARALLEL_LEVEL=3 ctest --output-on-failure --parallel 3 -E ^bench_ (in %1/build)" << "3";
    }
    void eachScriptBuildsWhatItNeeds()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, args);
        QFETCH(QString, display);
        QFETCH(QString, built);
        QFETCH(QString, then);
        QFETCH(QString, level);

        makeTree(true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QDir().mkpath(m_tree + QStringLiteral("/build/src")));
        QVERIFY(makeScript(m_tree + QLatin1Char('/') + QLatin1String(kProgramPath), kProgramStandIn));
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("STAND_IN_UID"), QStringLiteral("1000"));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        const ToolRun run = runToolWith(m_tree + QStringLiteral("/scripts/") + script, args, {}, env);
        QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("status %1:\n%2")
                                                   .arg(run.exitCode)
                                                   .arg(QString::fromUtf8(run.out + run.err))));

        const QString cmake = level.isEmpty() ? QStringLiteral("cmake")
                                              : QStringLiteral("CTEST_PARALLEL_LEVEL=%1 cmake").arg(level);
        QStringList expected{
            QStringLiteral("%1 -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo (in %2)").arg(cmake, m_tree),
            QStringLiteral("%1 --build build --parallel 3%2 (in %3)").arg(cmake, built, m_tree)};
        if (!then.isEmpty())
            expected << then.arg(m_tree);
        QCOMPARE(asked(), expected);
    }
};

QTEST_GUILESS_MAIN(TestSetupScript)
#include "test_setupscript.moc"
