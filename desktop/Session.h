#pragma once

#include <vector>

#include "InputEvent.h"
#include "Options.h"

namespace leapling {

// Runs the program once the command line is known to be good: SDL, the window or offscreen
// surface, the game's application (or the demo), the frame loop, then the report and the
// screenshot. Returns the exit code.
int runSession(const LauncherOptions& options, std::vector<TimedInputEvent> script);

}  // namespace leapling
