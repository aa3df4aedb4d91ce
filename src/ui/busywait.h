#pragma once

#include <functional>

namespace tav::ui {

// Runs `work` on a thread of its own and waits for it under the busy
// pointer, with the windows still painting, their timers running and the
// window manager answered (so that no desktop offers to end the program
// as hung). Meanwhile no click, key, drop or close (a window's close
// button, Alt+F4) reaches a window that was showing when the wait began:
// what the user does there during the wait is dropped, what was still
// queued as the work ended included, so no second write starts. A window
// that opens during the wait (a message that a timer or a watched program
// brings up) takes input as usual, so it can be answered. Once the work
// has ended, nothing is dropped any more, and the pointer is normal again,
// even while such a window still stands over the wait. Where no thread can
// be made (a process or thread limit, no memory), the work is done here,
// under the busy pointer, and what the user did meanwhile is dropped.
// `work` always runs to its end before this returns. A quit (the desktop
// logging out) is refused while input is held back, as it would close the
// windows; one that comes once the work has ended goes ahead.
void runWhileBusy(const std::function<void()> &work);

// Tests only: `hook` runs on the windows' thread as soon as the wait sees
// that the work has ended, before what was queued meanwhile is dropped;
// empty for none.
void setWorkEndedForTests(std::function<void()> hook);

} // namespace tav::ui
