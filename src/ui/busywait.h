#pragma once

#include <functional>

namespace tav::ui {

// Runs `work` on a thread of its own and waits for it under the busy
// pointer, with the windows still painting, their timers running and the
// window manager answered (so that no desktop offers to end the program
// as hung). Meanwhile no click, key, drop or close (a window's close
// button, Alt+F4) reaches any window: what the user does during the wait
// is dropped, what was still queued as the work ended included. The
// pointer is normal again when it returns.
void runWhileBusy(const std::function<void()> &work);

} // namespace tav::ui
