// Opening a generated puzzle: the daily and random generation with the uniqueness pass, which runs
// on the frame that opens the puzzle.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/CompletedPuzzleData.h"
#include "game/GeneratedPuzzles.h"

namespace {

void BM_DailyPuzzle(benchmark::State& state) {
    engine::LogCapture quiet;
    const int size = static_cast<int>(state.range(0));
    int day = 13030;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GeneratedPuzzles::GenerateDailyPuzzleForDay(day++, size));
    }
}
BENCHMARK(BM_DailyPuzzle)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_RandomPuzzle(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Random::InitState(5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GeneratedPuzzles::GenerateRandomPuzzle(20));
    }
}
BENCHMARK(BM_RandomPuzzle)->Unit(benchmark::kMicrosecond);

void BM_Score(benchmark::State& state) {
    CompletedPuzzleData d;
    d.GridSize = 110;
    d.NumberOfVisibleTiles = 50;
    d.VisibleTileValues = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.GetScore());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Score);

} // namespace

BENCHMARK_MAIN();
