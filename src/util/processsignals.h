#pragma once

// What the program changes of how the system treats the process, in one
// place: what it sets aside at its start, and what a program it starts gets
// back.
namespace tav {

// The process's own set-up, made before anything else in main(), the
// application object included: a write past the file-size limit then
// fails, and is reported as that limit, instead of the system ending the
// program part way through a line.
void setUpProcess();

// Run in a program this one starts, before it runs: what setUpProcess()
// set aside is back at the system's default, as for a program started from
// a desktop or a shell (an ignored signal would stay ignored across exec).
void restoreDefaultsForChild();

} // namespace tav
