// What every run of the corvel executable shares: its log file, making the engine from the options (with a
// clear message when no display exists), and running its frames to the end with the optional screenshot.
#pragma once

#include "app/CommandLine.h"
#include "engine/base/Log.h"

#include <functional>
#include <memory>

namespace engine {
class Engine;
} // namespace engine

namespace app {

// Applies --data-dir and starts this run's corvel.log in the data folder (the previous run's kept as
// corvel.log.1); the log file takes lines while the returned sink lives.
std::unique_ptr<engine::FileLogSink> StartLogFile(const CommandLine& options);

// Applies --data-dir and makes the window or offscreen target; nullptr (after telling the player how
// to run headless) when it cannot.
std::unique_ptr<engine::Engine> StartEngine(const CommandLine& options);

// Runs the requested number of stepped frames (headless or --frames) or the real-time loop, calls
// beforeScreenshot, then saves --screenshot. The process exit code.
int RunToEnd(engine::Engine& engine, const CommandLine& options,
             const std::function<void()>& beforeScreenshot = {});

} // namespace app
