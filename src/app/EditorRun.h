// Runs the level editor (`corvel --editor`), in a window or headless, last frame saved on request.
#pragma once

#include "app/CommandLine.h"

namespace app {

// The process exit code.
int RunEditor(const CommandLine& options);

} // namespace app
