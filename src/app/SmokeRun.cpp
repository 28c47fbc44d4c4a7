// The smoke run: demonstration scene, N stepped (headless) or real-time frames, last frame saved.
#include "app/SmokeRun.h"

#include "app/DemoScene.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <cstdio>

namespace app {

int RunSmoke(const CommandLine& options) {
    if (!options.dataDir.empty()) {
        engine::DataFolder::SetOverride(options.dataDir);
    }
    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.width = options.width;
    engineOptions.height = options.height;
    auto engine = engine::Engine::Create(engineOptions);
    if (!engine) {
        if (!options.headless) {
            std::fprintf(stderr,
                         "corvel: no display was found, so no window can open.\n"
                         "Run it headless instead, for example:\n"
                         "  corvel --headless --frames 60 --size 1280x720 --screenshot frame.png\n");
        }
        return 1;
    }
    BuildDemoScene(engine->scene());

    constexpr float kStep = 1.0f / 60.0f;
    if (options.headless || options.frames > 0) {
        for (int frame = 0; frame < options.frames && !engine->quitRequested(); ++frame) {
            engine->Step(kStep);
        }
        engine->NotifyQuit();
    } else {
        engine->Run();
    }
    if (!options.screenshot.empty()) {
        if (!engine->SaveScreenshot(options.screenshot)) {
            return 1;
        }
        engine::Log::Info("Saved the last frame to " + options.screenshot);
    }
    return 0;
}

} // namespace app
