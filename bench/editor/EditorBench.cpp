// Speed of the editor's live verdict: one edit on the board (a number shown or hidden, a side drawn
// or removed), then the write-back into a level and the solver's count and grade, as the editor
// does after every edit. Goals: within 5 ms on 10 x 10, within 30 ms on 20 x 20 ("max_ms", the
// slowest edit of the set; "median_ms" for the usual case).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "editor/EditorVerdict.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/solver/Grade.h"
#include "puzzle/solver/MakeUnique.h"

namespace {

using Clock = std::chrono::steady_clock;

// Unique levels of the random-puzzle kind, on boards in editor mode.
std::vector<std::unique_ptr<GameGrid>> EditedBoards(int size, int count) {
    std::vector<std::unique_ptr<GameGrid>> boards;
    for (int seed = 1; static_cast<int>(boards.size()) < count; ++seed) {
        engine::Random::InitState(seed);
        GameGridGenerator generator;
        GameGridData level = generator.Generate(size, size, 0.5f * size * size, 0.5f, 0, false, 1, -1);
        if (!MakeUnique(level)) {
            continue;
        }
        auto grid = std::make_unique<GameGrid>();
        grid->InitGrid(level);
        grid->LE_LevelEditorModeInit();
        grid->LE_LevelEditorModeUpdate();
        boards.push_back(std::move(grid));
    }
    return boards;
}

// Each iteration edits one board (the edit kind and place vary), times edit plus verdict, and
// undoes the edit untimed so that every edit starts from a unique level.
void BM_LiveVerdictAfterEdit(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int size = static_cast<int>(state.range(0));
    const int count = 24;
    static std::vector<std::unique_ptr<GameGrid>> boards[MaxGridSide + 1];
    if (boards[size].empty()) {
        boards[size] = EditedBoards(size, count);
    }
    std::vector<double> times;
    int i = 0;
    for (auto _ : state) {
        GameGrid& grid = *boards[size][static_cast<size_t>(i % count)];
        const bool numberEdit = i % 2 == 0;
        Tile& tile = *grid.GetTiles()[static_cast<size_t>((i * 7) % grid.GetTiles().size())];
        Side& side = *grid.GetSides()[static_cast<size_t>((i * 13) % grid.GetSides().size())];
        const auto start = Clock::now();
        if (numberEdit) {
            tile.NumberIsVisible = !tile.NumberIsVisible;
        } else {
            side.IsFilled = !side.IsFilled;
        }
        grid.LE_LevelEditorModeUpdate();
        benchmark::DoNotOptimize(editor::JudgeLevel(grid.LE_ConvertToGridData()));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000.0);
        if (numberEdit) {
            tile.NumberIsVisible = !tile.NumberIsVisible;
        } else {
            side.IsFilled = !side.IsFilled;
        }
        grid.LE_LevelEditorModeUpdate();
        ++i;
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["max_ms"] = times.empty() ? 0.0 : times.back();
}
BENCHMARK(BM_LiveVerdictAfterEdit)->Arg(10)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Drawings far from unique: few numbers shown, or numbers of a scrambled drawing, where the count
// is hardest to settle. The work budget bounds these.
void BM_LiveVerdictHardDrawings(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int size = static_cast<int>(state.range(0));
    std::vector<GameGridData> levels;
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        GameGridGenerator generator;
        GameGridData level =
            generator.Generate(size, size, 0.5f * size * size, seed % 2 ? 0.1f : 0.3f, 0, false, 1, -1);
        if (seed % 3 == 0) {
            // Numbers of a random drawing.
            for (GameGridDataCell& cell : level.Cells) {
                cell.TargetValue = engine::Random::Range(0, 4);
                cell.NumberIsVisible = engine::Random::Range(0, 3) == 0;
            }
        }
        levels.push_back(level);
    }
    std::vector<double> times;
    int i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(editor::JudgeLevel(levels[static_cast<size_t>(i % levels.size())]));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000.0);
        ++i;
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["max_ms"] = times.empty() ? 0.0 : times.back();
}
BENCHMARK(BM_LiveVerdictHardDrawings)->Arg(10)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The grade alone (the reasoning the verdict adds to the count), on the unique levels above.
void BM_LiveGrade(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int size = static_cast<int>(state.range(0));
    std::vector<GameGridData> levels;
    for (const auto& grid : EditedBoards(size, 24))
        levels.push_back(grid->LE_ConvertToGridData());
    std::vector<double> times;
    int i = 0;
    for (auto _ : state) {
        const GameGridData& level = levels[static_cast<size_t>(i % levels.size())];
        const auto start = Clock::now();
        benchmark::DoNotOptimize(GradeOfFamily(HardestFamilyNeeded(level).value_or(RuleFamily::Search)));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000.0);
        ++i;
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["max_ms"] = times.empty() ? 0.0 : times.back();
}
BENCHMARK(BM_LiveGrade)->Arg(10)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
