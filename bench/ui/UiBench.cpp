// Menu costs with the game's whole scene assembly, headless on the software target at 1280 x 720.
// Targets: start to the main menu's first frame < 100 ms; a frame during a menu slide < 8 ms; a
// language switch with every visible text resolved and drawn again < 20 ms; steady frames (the main
// menu at rest, a level being looked at) allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/LanguageStart.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ResourceCache.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "framework/zoLocalisationManager.h"
#include "ui/UI_LanguagesMenu.h"
#include "ui/zoMenuContainer.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace {

std::atomic<long> gAllocations{0};

} // namespace

// Every allocation of the process is counted; the benchmarks read the count around the frames.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct DataFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "corvel-ui-bench";
    DataFolder() {
        engine::Log::SetConsoleEnabled(false);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        engine::DataFolder::SetOverride(path);
    }
    ~DataFolder() {
        engine::DataFolder::SetOverride({});
        std::filesystem::remove_all(path);
    }
};

// The game as `corvel --headless` starts it, at the main menu.
struct Game {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::GameScene> game;

    explicit Game(bool handheld = false) {
        engine =
            engine::Engine::Create({.headless = true, .width = 1280, .height = 720, .audioDevice = false});
        if (!engine) {
            return;
        }
        app::GameSceneOptions options;
        options.handheld = handheld;
        game = app::GameScene::Build(engine->scene(), options);
        app::StartLanguage({});
        engine->Step(kFrame);
    }
    ~Game() {
        game.reset();
        engine.reset();
        engine::Application::ResetQuit();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine->Step(kFrame);
        }
    }
};

void BM_StartToMainMenuFirstFrame(benchmark::State& state) {
    DataFolder folder;
    for (auto _ : state) {
        // A cold start: nothing loaded yet.
        engine::ResourceCache::Clear();
        const auto start = std::chrono::steady_clock::now();
        auto game = std::make_unique<Game>();
        const auto end = std::chrono::steady_clock::now();
        if (!game->engine) {
            state.SkipWithError("no headless engine");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        game.reset();
    }
}
BENCHMARK(BM_StartToMainMenuFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Main menu and world selection sliding past each other, every frame of the slides timed.
void BM_MenuSlideFrame(benchmark::State& state) {
    DataFolder folder;
    Game g;
    if (!g.engine) {
        state.SkipWithError("no headless engine");
        return;
    }
    zoMenuMessenger& messenger = *g.game->messenger;
    const int slideFrames = static_cast<int>(0.5f / kFrame);
    int frame = 0;
    bool deeper = true;
    for (auto _ : state) {
        if (frame++ % slideFrames == 0) {
            state.PauseTiming();
            if (deeper) {
                messenger.OnPlaySelected();
            } else {
                messenger.OnBack();
            }
            deeper = !deeper;
            state.ResumeTiming();
        }
        g.engine->Step(kFrame);
    }
}
BENCHMARK(BM_MenuSlideFrame)->Unit(benchmark::kMillisecond);

// The language popup open over the main menu; each switch is a button press and the frame after it,
// in which every visible text is resolved in the new language and drawn.
void BM_LanguageSwitchFromThePopup(benchmark::State& state) {
    DataFolder folder;
    Game g;
    if (!g.engine) {
        state.SkipWithError("no headless engine");
        return;
    }
    g.game->messenger->OnLanguageSelected();
    g.Steps(40);
    auto* popup = static_cast<UI_LanguagesMenu*>(g.game->screens.container->languages_popup.Get());
    const Locale cycle[] = {Locale::DE, Locale::JA, Locale::RU, Locale::ZH_HANT, Locale::EN};
    size_t next = 0;
    for (auto _ : state) {
        popup->OnLanguageButtonPressed(static_cast<int>(cycle[next++ % std::size(cycle)]));
        g.engine->Step(kFrame);
    }
}
BENCHMARK(BM_LanguageSwitchFromThePopup)->Unit(benchmark::kMillisecond);

// Allocations per steady frame: the main menu at rest, a level on screen with nothing touched, and
// the same level in the handheld layout (its bottom bar).
void BM_SteadyFrameAllocations(benchmark::State& state) {
    DataFolder folder;
    const bool handheld = state.range(0) == 2;
    Game g(handheld);
    if (!g.engine) {
        state.SkipWithError("no headless engine");
        return;
    }
    if (state.range(0) >= 1) {
        g.game->PlayLevel("tutorial", 0);
    }
    // Past every slide, fade and first-time cache fill.
    g.Steps(180);
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = gAllocations.load(std::memory_order_relaxed);
        g.engine->Step(kFrame);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    const char* labels[] = {"main menu at rest", "a level on screen", "a level on screen, handheld"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_SteadyFrameAllocations)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
