#pragma once

#include <QString>
#include <QtGlobal>

// The offscreen platform warns "This plugin does not support raise()" (and
// the like for the other things it lacks) whenever a window asks for one;
// in a tool's output those lines bury what it reports. Drops exactly that
// kind of warning and hands every other message to the handler installed
// before, so that QTest keeps its own log: under QTest, call this from
// initTestCase, once QTest has installed its handler.
namespace platformnoise {

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void dropOrPass(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    previousHandler()(type, context, message);
}

} // namespace platformnoise

inline void dropPlatformNoise()
{
    if (platformnoise::previousHandler())
        return; // already in place
    platformnoise::previousHandler() = qInstallMessageHandler(platformnoise::dropOrPass);
}
