#include "controls/clicksound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tav::controls {

namespace {

int g_playCount = 0;

// The folders a relative design path is looked up in: the program's own
// folder, then the data folder of an installed program.
QStringList baseFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir(program).filePath(QStringLiteral("../share/tavrin"))};
}

// One effect per file, made on its first click (not at start-up) and kept
// for the rest of the run.
QSoundEffect *effectFor(const QString &file)
{
    static QHash<QString, QSoundEffect *> effects;
    QSoundEffect *&effect = effects[file];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(file));
    }
    return effect;
}

} // namespace

QString ClickSound::resolve(const QString &designPath)
{
    if (designPath.isEmpty())
        return {};
    QString path = designPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(path))
        return QFileInfo(path).isFile() ? path : QString();
    for (const QString &base : baseFolders()) {
        const QString candidate = QDir::cleanPath(QDir(base).filePath(path));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

bool ClickSound::play(const QString &designPath)
{
    const QString file = resolve(designPath);
    if (file.isEmpty() || !QCoreApplication::instance())
        return false;
    ++g_playCount;
    static const bool hasOutput = !QMediaDevices::defaultAudioOutput().isNull();
    if (hasOutput)
        effectFor(file)->play();
    return true;
}

int ClickSound::playCount() { return g_playCount; }

} // namespace tav::controls
