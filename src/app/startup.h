#pragma once

#include <QSize>

#include <functional>

class SystemMessageDialog;

namespace tav {

// The application's names. The program sets no display name: the platform
// would add it to every window and message-box title, and each title must
// read exactly as written. The application name stands where a message box
// is given no title of its own.
void setUpApplication();

// The smallest screen the windows fit on: 1024 x 600 device pixels.
bool screenLargeEnough(QSize pixels);

// The primary screen's size in device pixels, whatever the scaling.
QSize screenPixels();

// Fills the system-message dialog with the explanation that the screen is
// too small and how to change the resolution.
void fillScreenTooSmall(SystemMessageDialog &dialog);

// The program's start: on a screen below the minimum it explains so in the
// system-message dialog (modal) and returns false, and the caller ends the
// program without a main window, with a failing status. Otherwise it sets
// the language code to English, calls showMainWindow and returns true.
bool Main(const std::function<void()> &showMainWindow);

} // namespace tav
