// Runs the game for a parsed command line: straight into a level, the random or a daily puzzle, in
// a window or headless (optionally solved by the loop trail for recordings), last frame saved.
#pragma once

#include "app/CommandLine.h"

namespace app {

// The process exit code.
int RunGame(const CommandLine& options);

} // namespace app
