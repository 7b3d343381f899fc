#pragma once

// Runs the game without a window or audio device, on the simulated clock of exactly 1/60 s per
// frame, executing a script; see docs/driver.md for the commands, events and dump format.

#include "platform/desktop/Options.h"

namespace quillimo::driver {

// Returns the process exit status: 0 when the script ran to its end, 1 when it could not be read
// or a line is wrong (the message names the line), 2 when the offscreen context is unavailable.
int runHeadless(const Options& options);

} // namespace quillimo::driver
