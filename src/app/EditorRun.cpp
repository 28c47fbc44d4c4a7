// The level editor run.
#include "app/EditorRun.h"

#include "app/EngineRun.h"
#include "editor/EditorScene.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"

#include <chrono>

namespace app {

int RunEditor(const CommandLine& options) {
    auto engine = StartEngine(options);
    if (!engine) {
        return 1;
    }
    // Each generated level differs from the last session's.
    engine::Random::InitState(static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count()));
    auto editorScene = editor::EditorScene::Build(engine->scene(), {});
    return RunToEnd(*engine, options);
}

} // namespace app
