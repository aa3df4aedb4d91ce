#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "util/processsignals.h"

// How a command-line tool ended: its exit code (-1 when it did not finish
// in time, could not start or crashed) and what it wrote.
struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a tool with `input` on its standard input, in `workingDir` (by
// default the test's own). It starts as from a shell, with the file-size
// signal at its default: the program's own set-up, which a test runs in
// its own process, is not the tool's.
inline ToolRun runToolWith(const QString &tool, const QStringList &args, const QByteArray &input = {},
                           const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
                           const QString &workingDir = {})
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workingDir);
#ifdef Q_OS_UNIX
    p.setChildProcessModifier(tav::restoreDefaultsForChild);
#endif
    p.start(tool, args);
    p.write(input);
    p.closeWriteChannel();
    ToolRun run;
    run.finished = p.waitForFinished(30000);
    if (run.finished && p.exitStatus() == QProcess::NormalExit)
        run.exitCode = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

// What a command-line tool (pdfinfo, pdftotext, pdftoppm) writes to its
// output; empty when it does not finish in time.
inline QString runTool(const QString &tool, const QStringList &args)
{
    const ToolRun run = runToolWith(tool, args);
    return run.finished ? QString::fromUtf8(run.out) : QString();
}
