#pragma once

#include "platform/desktop/Options.h"

namespace quillimo::driver {

// Plays the game in an SDL window on the real clock until the window is closed.
int runWindow(const Options& options);

} // namespace quillimo::driver
