// What every run of the corvel executable shares: making the engine from the options (with a clear
// message when no display exists), and running its frames to the end with the optional screenshot.
#pragma once

#include "app/CommandLine.h"

#include <functional>
#include <memory>

namespace engine {
class Engine;
}

namespace app {

// Applies --data-dir and makes the window or offscreen target; nullptr (after telling the player how
// to run headless) when it cannot.
std::unique_ptr<engine::Engine> StartEngine(const CommandLine& options);

// Runs the requested number of stepped frames (headless or --frames) or the real-time loop, calls
// beforeScreenshot, then saves --screenshot. The process exit code.
int RunToEnd(engine::Engine& engine, const CommandLine& options,
             const std::function<void()>& beforeScreenshot = {});

} // namespace app
