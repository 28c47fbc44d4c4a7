// Speed of the puzzle core on the largest daily puzzle (10 x 11): full and cached solve checks,
// generation with the daily parameters, parsing a level file, and an in-level save round trip.
#include "engine/base/Random.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/rules/LevelFile.h"

#include "engine/base/DataFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Daily size 3 on 1 January 2024: seed 300000 + 13030; depth 55, visible 0.5 are typical draws.
constexpr int DailySeed = 313030;
constexpr int Width = 10, Height = 11;
constexpr float Depth = 55, Visible = 0.5f, Permanent = 0.05f;

// Seeds the shared random generator on every call, so repeated calls give the same level;
// BM_SaveLoadProgress relies on this to load one grid's progress into another.
GameGridData DailyLevel() {
    engine::Random::InitState(DailySeed);
    GameGridGenerator generator;
    return generator.Generate(Width, Height, Depth, Visible, Permanent, false, 1, -1);
}

// Writes the sides directly, so the grid has to be told afterwards that its state changed, or a
// solve answer cached earlier could outlive the drawing.
void DrawSolution(GameGrid& grid) {
    for (const auto& side : grid.GetSides()) {
        side->IsFilled = side->ShouldBeFilled;
    }
    grid.GameStateWasAltered();
}

void BM_IsSolvedFull(benchmark::State& state) {
    GameGrid grid;
    grid.InitGrid(DailyLevel());
    DrawSolution(grid);
    for (auto _ : state) {
        // Without this, passes after the first would reuse the cached answer and measure the same
        // thing as BM_IsSolvedCached.
        grid.GameStateWasAltered();
        benchmark::DoNotOptimize(grid.IsSolved(false));
    }
}
BENCHMARK(BM_IsSolvedFull);

void BM_IsSolvedCached(benchmark::State& state) {
    GameGrid grid;
    grid.InitGrid(DailyLevel());
    DrawSolution(grid);
    // Fills the cache before timing starts, so even the first timed call is a cached one.
    grid.IsSolved(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.IsSolved(false));
    }
}
BENCHMARK(BM_IsSolvedCached);

void BM_GenerateDaily(benchmark::State& state) {
    for (auto _ : state) {
        // Reseeding inside the loop keeps every pass on the same puzzle; otherwise the time would
        // average over different levels.
        engine::Random::InitState(DailySeed);
        GameGridGenerator generator;
        benchmark::DoNotOptimize(generator.Generate(Width, Height, Depth, Visible, Permanent, false, 1, -1));
    }
}
BENCHMARK(BM_GenerateDaily)->Unit(benchmark::kMicrosecond);

void BM_ParseLevel(benchmark::State& state) {
    const std::string text = LevelToJson(DailyLevel());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseLevelJson(text));
    }
    // Total bytes parsed, for a throughput figure: 1000 passes over a 5000-byte text count as
    // 5,000,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseLevel)->Unit(benchmark::kMicrosecond);

void BM_BuildBoard(benchmark::State& state) {
    const GameGridData level = DailyLevel();
    for (auto _ : state) {
        // Declared inside the loop, so each pass pays for constructing, filling and destroying a
        // board.
        GameGrid grid;
        grid.InitGrid(level);
        benchmark::DoNotOptimize(grid.GetSides().data());
    }
}
BENCHMARK(BM_BuildBoard)->Unit(benchmark::kMicrosecond);

void BM_SaveLoadProgress(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "corvel_puzzle_bench";
    std::filesystem::create_directories(folder);
    // Must come before the first save, so the progress files land in the temporary folder.
    engine::DataFolder::SetOverride(folder);
    GameGrid grid;
    grid.InitGrid(DailyLevel());
    DrawSolution(grid);
    GameGrid target;
    target.InitGrid(DailyLevel());
    for (auto _ : state) {
        // Both calls use the same key, so the load reads back what this pass has just saved.
        grid.SaveLevelProgress("daily_puzzle_4_3");
        target.LoadLevelProgress("daily_puzzle_4_3");
    }
    // The override is replaced before the folder is deleted, so later code is not left pointing at
    // a removed path.
    engine::DataFolder::SetOverride({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveLoadProgress)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
