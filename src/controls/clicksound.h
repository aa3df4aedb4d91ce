#pragma once

#include <QString>

// The click sound of the XP-style buttons. A design path such as
// ".\resources\click.wav" is resolved against the program's folder (and,
// for an installed program, its data folder); a missing file or a machine
// without an audio device gives silence, never an error.
namespace tav::controls {

class ClickSound {
public:
    // The file a design path names, or an empty text when there is none.
    static QString resolve(const QString &designPath);
    // Plays the file asynchronously; true when a file was found to play.
    static bool play(const QString &designPath);
    // How many plays were asked for with an existing file (for tests).
    static int playCount();
};

} // namespace tav::controls
