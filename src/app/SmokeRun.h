// Runs the executable for a parsed command line: the engine, the scene, the frames, the screenshot.
#pragma once

#include "app/CommandLine.h"

namespace app {

// The process exit code.
int RunSmoke(const CommandLine& options);

} // namespace app
