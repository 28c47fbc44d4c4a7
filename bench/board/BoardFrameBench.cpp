// Frame costs of play on the 10 x 11 daily-size board, with the game's full scene assembly: the
// board camera, touch dispatch with a finger held on a corner, drags, sound, camera control, the
// gameplay controller and the board's views.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameScene.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Time.h"
#include "game/BoardInterfaces.h"
#include "game/GameplayManager.h"
#include "puzzle/rules/GameGrid.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One engine with the game scene and the daily-size level open, a finger (the left button) held on
// a corner so that every frame dispatches a moving touch.
class PlayFixture {
  public:
    PlayFixture() {
        engine::Log::SetConsoleEnabled(false);
        _folder = std::filesystem::temp_directory_path() / "corvel-board-bench";
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        engine::DataFolder::SetOverride(_folder);
        engine =
            engine::Engine::Create({.headless = true, .width = 1280, .height = 720, .audioDevice = false});
        game = app::GameScene::Build(engine->scene(), {});
        engine->SetScriptedInput(&script);
        engine->Step(kFrame);
        // The development level of daily size.
        game->PlayLevel("dev", 5);
        engine->Step(kFrame);
        const GameGrid* grid = game->gameplay->GetGameGrid();
        level = grid->GetGridData();
        const engine::Vector3 corner = grid->GetCorners()[12]->GetPosition();
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(corner);
        script.MoveMouse(engine::Time::frameCount() + 1, {screen.x, screen.y});
        script.PressMouse(engine::Time::frameCount() + 1, 0);
        engine->Step(kFrame);
        engine->Step(kFrame);
    }

    GameGridData level;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::GameScene> game;
    engine::ScriptedInput script;

  private:
    std::filesystem::path _folder;
};

PlayFixture& Fixture() {
    static PlayFixture fixture;
    return fixture;
}

void BM_GameUpdate(benchmark::State& state) {
    PlayFixture& f = Fixture();
    engine::Scene& scene = f.engine->scene();
    for (auto _ : state) {
        engine::Time::BeginSteppedFrame(kFrame);
        scene.UpdateFrame();
    }
}
BENCHMARK(BM_GameUpdate)->Unit(benchmark::kMicrosecond);

void BM_UpdateAndSoftwareRender(benchmark::State& state) {
    PlayFixture& f = Fixture();
    for (auto _ : state) {
        f.engine->Step(kFrame);
    }
}
BENCHMARK(BM_UpdateAndSoftwareRender)->Unit(benchmark::kMillisecond);

// Registered last: it replaces the board under the gameplay controller, so no frame runs after it.
void BM_BuildBoardWithViews(benchmark::State& state) {
    PlayFixture& f = Fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.game->boardBuilder->InitLevel(f.level));
        // The old board's views go at the end of the frame, as in play.
        state.PauseTiming();
        f.engine->scene().FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildBoardWithViews)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
