#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a command-line tool (pdfinfo, pdftotext, pdftoppm) writes to its
// output; empty when it does not finish in time.
inline QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
