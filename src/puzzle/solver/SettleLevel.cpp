// Reasoning, then counting, then grading, each only as far as the one before leaves open.
#include "puzzle/solver/SettleLevel.h"

#include <algorithm>
#include <vector>

#include "puzzle/solver/Grade.h"
#include "puzzle/solver/NumberThinning.h"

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
    std::optional<RuleFamily> family = HardestFamilyNeeded(level);
    std::vector<int> reasoned;
    if (family && *family != RuleFamily::Search && ReasonedSolution(level, reasoned)) {
        settled.Result.NumSolutions = 1;
        settled.Result.Solutions.push_back(reasoned);
    } else {
        settled.Result = Solver(level).Count(2, SettleWorkLimit(level));
    }
    if (!settled.Result.IsUnique())
        return settled;
    settled.Family = family;
    settled.Grade = GradeUpTo(level, Difficulty::Hard).value_or(Difficulty::Expert);
    return settled;
}
