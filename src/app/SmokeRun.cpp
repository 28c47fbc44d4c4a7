// The smoke run: demonstration scene, N stepped (headless) or real-time frames, last frame saved.
#include "app/SmokeRun.h"

#include "app/DemoScene.h"
#include "app/EngineRun.h"
#include "engine/core/Engine.h"

namespace app {

int RunSmoke(const CommandLine& options) {
    auto engine = StartEngine(options);
    if (!engine) {
        return 1;
    }
    BuildDemoScene(engine->scene());
    return RunToEnd(*engine, options);
}

} // namespace app
