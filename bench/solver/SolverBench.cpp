// Speed of counting solutions and of unique generation. Each benchmark reports the median time per
// puzzle over a seeded set ("median_ms"), since single hard puzzles dominate a mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/solver/Difficulty.h"
#include "puzzle/solver/Grade.h"
#include "puzzle/solver/LoopGrower.h"
#include "puzzle/solver/MakeUnique.h"
#include "puzzle/solver/MinimalGenerator.h"
#include "puzzle/solver/SettleLevel.h"
#include "puzzle/solver/Solver.h"
#include "puzzle/solver/UniqueLevelGenerator.h"

namespace {

using Clock = std::chrono::steady_clock;

void Quiet() {
    engine::Log::SetConsoleEnabled(false);
}

// Unique levels of the random-puzzle kind: the loop generator at half visibility, made unique.
std::vector<GameGridData> UniqueLevels(int size, int count) {
    std::vector<GameGridData> levels;
    for (int seed = 1; static_cast<int>(levels.size()) < count; ++seed) {
        engine::Random::InitState(seed);
        GameGridGenerator generator;
        GameGridData level = generator.Generate(size, size, 0.5f * size * size, 0.5f, 0, false, 1, -1);
        if (MakeUnique(level))
            levels.push_back(level);
    }
    return levels;
}

// Times fn once per item and reports the median.
template <class Fn> void TimeEach(benchmark::State& state, int items, Fn fn) {
    std::vector<double> times;
    int next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        fn(next);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000.0);
        next = (next + 1) % items;
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["max_ms"] = times.empty() ? 0.0 : times.back();
}

void BM_CountUnique(benchmark::State& state) {
    Quiet();
    const int size = static_cast<int>(state.range(0));
    // Making big levels unique takes seconds each, so the largest set is smaller.
    const int count = size >= 30 ? 8 : 40;
    static std::vector<GameGridData> levels[MaxGridSide + 1];
    if (levels[size].empty())
        levels[size] = UniqueLevels(size, count);
    TimeEach(state, count, [&](int i) { benchmark::DoNotOptimize(Solver(levels[size][i]).Count(2)); });
}
BENCHMARK(BM_CountUnique)->Arg(10)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountUnique)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(16);

// Any input, unique or not: levels of 30 x 30 grown loops with few numbers shown (many solutions,
// hard to settle) and random numbers. The goal is max_ms under 1000 for count plus grade.
void BM_WorstCase(benchmark::State& state) {
    Quiet();
    const int size = static_cast<int>(state.range(0));
    std::vector<GameGridData> levels;
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        if (seed % 4 == 0) {
            GameGridData level(size, size);
            for (auto& cell : level.Cells) {
                cell.NumberIsVisible = engine::Random::Range(0, 10) == 0;
                cell.TargetValue = engine::Random::Range(0, 4);
            }
            levels.push_back(level);
            continue;
        }
        LoopGrower grower(size, size);
        grower.Grow(0.5f * size * size, seed % 4 == 3 ? 2 : 1);
        GameGridData level = grower.ToLevel();
        const float share = 0.1f * static_cast<float>(seed % 4 + 1);
        for (auto& cell : level.Cells)
            cell.NumberIsVisible = engine::Random::value() < share;
        levels.push_back(level);
    }
    TimeEach(state, static_cast<int>(levels.size()), [&](int i) {
        benchmark::DoNotOptimize(Solver(levels[i]).Count(2));
        benchmark::DoNotOptimize(GradeDifficulty(levels[i]));
    });
}
BENCHMARK(BM_WorstCase)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(24);

void BM_Grade(benchmark::State& state) {
    Quiet();
    static std::vector<GameGridData> levels = UniqueLevels(10, 40);
    TimeEach(state, 40, [&](int i) { benchmark::DoNotOptimize(GradeDifficulty(levels[i])); });
}
BENCHMARK(BM_Grade)->UseManualTime()->Unit(benchmark::kMillisecond);

// The players' grade by the explaining reasoner, for the editor's live verdict: under 5 ms at
// 10 x 10 and under 30 ms at 20 x 20 (median and max over the set).
void BM_GradeByFamilies(benchmark::State& state) {
    Quiet();
    const int size = static_cast<int>(state.range(0));
    static std::vector<GameGridData> levels10 = UniqueLevels(10, 40);
    static std::vector<GameGridData> levels20 = UniqueLevels(20, 12);
    const auto& levels = size == 10 ? levels10 : levels20;
    TimeEach(state, static_cast<int>(levels.size()),
             [&](int i) { benchmark::DoNotOptimize(HardestFamilyNeeded(levels[i])); });
}
BENCHMARK(BM_GradeByFamilies)->Arg(10)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Generation of a unique 10 x 10 level of each grade by clue minimisation.
void BM_GenerateMinimal(benchmark::State& state) {
    Quiet();
    const auto grade = static_cast<Difficulty>(state.range(0));
    TimeEach(state, 1000, [&](int i) {
        engine::Random::InitState(1000 + i);
        MinimalLevelParams params;
        params.Width = 10;
        params.Height = 10;
        params.GenerateDepth = 50;
        params.Target = grade;
        benchmark::DoNotOptimize(GenerateMinimalLevel(params));
    });
}
BENCHMARK(BM_GenerateMinimal)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

// Generation from the loop generator's visible share, made unique and brought to the grade.
void BM_GenerateUnique(benchmark::State& state) {
    Quiet();
    const auto grade = static_cast<Difficulty>(state.range(0));
    TimeEach(state, 1000, [&](int i) {
        engine::Random::InitState(2000 + i);
        UniqueLevelParams params;
        params.Width = 10;
        params.Height = 10;
        params.GenerateDepth = 50;
        params.VisiblePercentage = 0.5f;
        params.Grade = grade;
        benchmark::DoNotOptimize(GenerateUniqueLevel(params));
    });
}
BENCHMARK(BM_GenerateUnique)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

// Unique generation at about the yardstick's numbers per tile (0.45) and grade (size, grade). The goal
// at each size from 10 to 40: at most half the yardstick's time at its hardest grade, as
// scripts/compare-generators.sh measures it side by side (about 15, 90, 370, 3200 and 14800 ms
// per puzzle at 10, 15, 20, 30 and 40 on a desktop core).
GameGridData GenerateShown(int size, Difficulty grade, int seed) {
    engine::Random::InitState(seed);
    UniqueLevelParams params;
    params.Width = size;
    params.Height = size;
    params.GenerateDepth = 0.5f * static_cast<float>(size * size);
    params.Grade = grade;
    params.Minimal = true;
    params.ShownPerTile = 0.45f;
    return GenerateUniqueLevel(params).value_or(GameGridData());
}

void BM_GenerateShown(benchmark::State& state) {
    Quiet();
    const int size = static_cast<int>(state.range(0));
    const auto grade = static_cast<Difficulty>(state.range(1));
    TimeEach(state, 1000, [&](int i) { benchmark::DoNotOptimize(GenerateShown(size, grade, 3000 + i)); });
}
BENCHMARK(BM_GenerateShown)
    ->ArgsProduct({{10, 15, 20}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_GenerateShown)
    ->ArgsProduct({{30, 40}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_GenerateShown)->Args({10, 3})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// What "corvel-levels solve" does with a level: generated levels of every grade up to 40 x 40 must
// settle within 1000 ms each (max_ms), and 60 x 60 ones within 10000 ms; unsettled (given up or not unique)
// must stay 0.
void BM_Settle(benchmark::State& state) {
    Quiet();
    const int size = static_cast<int>(state.range(0));
    static std::vector<GameGridData> levels[MaxGridSide + 1];
    if (levels[size].empty()) {
        for (Difficulty grade : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
            levels[size].push_back(GenerateShown(size, grade, 4000 + size));
        if (size <= 20)
            levels[size].push_back(GenerateShown(size, Difficulty::Expert, 4000 + size));
    }
    int unsettled = 0;
    TimeEach(state, static_cast<int>(levels[size].size()), [&](int i) {
        const SettledLevel settled = SettleLevel(levels[size][i]);
        unsettled += settled.Result.IsUnique() ? 0 : 1;
    });
    state.counters["unsettled"] = unsettled;
}
BENCHMARK(BM_Settle)->Arg(20)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_Settle)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
