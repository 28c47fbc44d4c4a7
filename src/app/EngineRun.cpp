// Engine start and run shared by the game and the smoke scene; see EngineRun.h.
#include "app/EngineRun.h"

#include "app/PlayScriptRunner.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <cstdio>

namespace app {

// Carries a run from its options to its exit code. The log file opens first, then the engine is
// created, then frames advance by play script, by a fixed count or in the engine's own loop. The
// data folder override is process-wide state, so both start functions set it before anything asks
// for the folder's path.
std::unique_ptr<engine::FileLogSink> StartLogFile(const CommandLine& options) {
    if (!options.dataDir.empty()) {
        engine::DataFolder::SetOverride(options.dataDir);
    }
    // The sink must exist before the version line is logged, or that line would miss the file.
    auto sink = engine::FileLogSink::ForRun(engine::DataFolder::Path() / "corvel.log");
    // The first line says which build wrote the log.
    engine::Log::Info(CommandLine::VersionLine());
    return sink;
}

std::unique_ptr<engine::Engine> StartEngine(const CommandLine& options) {
    if (!options.dataDir.empty()) {
        engine::DataFolder::SetOverride(options.dataDir);
    }
    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.width = options.width;
    engineOptions.height = options.height;
    engineOptions.stats = options.stats;
    auto engine = engine::Engine::Create(engineOptions);
    // A headless failure also returns null, but without this advice, since it already runs without
    // a window.
    if (!engine && !options.headless) {
        std::fprintf(
            stderr,
            "corvel: no display was found, so no window can open.\n"
            "Run it headless instead, for example:\n"
            "  corvel --headless --level Data/Levels/tutorial/1 --frames 60 --screenshot frame.png\n");
    }
    return engine;
}

int RunToEnd(engine::Engine& engine, const CommandLine& options,
             const std::function<void()>& beforeScreenshot) {
    constexpr float kStep = 1.0f / 60.0f;
    if (!options.play.empty()) {
        std::string error;
        // Stays 2 when the script fails to load; otherwise the runner's status replaces it.
        int status = 2;
        if (const auto script = PlayScript::Load(options.play, options.width, options.height, error)) {
            status = PlayScriptRunner(engine).Run(*script, error);
        }
        engine.NotifyQuit();
        if (status != 0) {
            // A failed script returns early, so the callback runs here too; without it, the game's
            // unsaved preferences would be lost.
            if (beforeScreenshot) {
                beforeScreenshot();
            }
            std::fprintf(stderr, "corvel: %s: %s\n", options.play.c_str(), error.c_str());
            return status;
        }
    } else if (options.headless || options.frames > 0) {
        // Fixed steps make game time independent of real speed: 90 frames advance 1.5 seconds. A
        // quit request ends the count early.
        for (int frame = 0; frame < options.frames && !engine.quitRequested(); ++frame) {
            engine.Step(kStep);
        }
        engine.NotifyQuit();
    } else {
        engine.Run();
    }
    if (beforeScreenshot) {
        beforeScreenshot();
    }
    if (!options.screenshot.empty()) {
        if (!engine.SaveScreenshot(options.screenshot)) {
            return 1;
        }
        engine::Log::Info("Saved the last frame to " + options.screenshot);
    }
    return 0;
}

} // namespace app
