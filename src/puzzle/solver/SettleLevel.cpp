// Reasoning, then counting, then grading, each only as far as the one before leaves open.
#include "puzzle/solver/SettleLevel.h"

#include <algorithm>
#include <vector>

#include "puzzle/solver/Grade.h"
#include "puzzle/solver/GradeRun.h"

namespace {

// Work allowed per tile on large boards; the default covers boards up to about 30 x 30.
constexpr int64_t WorkPerTile = 20'000;

} // namespace

int64_t SettleWorkLimit(const GameGridData& level) {
    const int64_t tiles = static_cast<int64_t>(std::max(level.Width, 0)) * std::max(level.Height, 0);
    return std::max(Solver::DefaultWorkLimit, tiles * WorkPerTile);
}

SettledLevel SettleLevel(const GameGridData& level) {
    SettledLevel settled;
    const std::optional<RuleFamily> family = HardestFamilyNeeded(level);
    // The search's own reasoning settles most levels sooner than the players' families do, and
    // gives the difficulty on the way.
    GradeRun run(level);
    std::vector<int> reasoned;
    if (const auto grade = run.Reason(Difficulty::Hard)) {
        settled.Result.NumSolutions = 1;
        settled.Result.Solutions.push_back(run.Solution());
        settled.Grade = grade;
    } else if (family && *family != RuleFamily::Search && ReasonedSolution(level, reasoned)) {
        settled.Result.NumSolutions = 1;
        settled.Result.Solutions.push_back(reasoned);
        settled.Grade = Difficulty::Expert;
    } else {
        // Counted even when the reasoning above ran out of work or found no solution: only search
        // says "none" or "several".
        settled.Result = Solver(level).Count(2, SettleWorkLimit(level));
        if (settled.Result.IsUnique())
            settled.Grade = Difficulty::Expert;
    }
    if (settled.Result.IsUnique())
        settled.Family = family;
    return settled;
}
