// Clue minimisation over a grown loop, retried with new loops until the grade matches.
#include "puzzle/solver/MinimalGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "puzzle/rules/PuzzleShuffle.h"
#include "puzzle/solver/LoopGrower.h"
#include "puzzle/solver/NumberThinning.h"
#include "puzzle/solver/Solver.h"

namespace {

// Each attempt grows loops, fixes some sides, then hides numbers in shuffled order, with
// Acceptable deciding whether a level still qualifies. A target below Expert must yield to that
// grade's deductions alone; Expert or no target needs just a single solution. Both tests also let
// easier levels through, so GenerateMinimalLevel grades the finished level and drops the attempt
// if the grade differs from the target.
bool Acceptable(const GameGridData& level, std::optional<Difficulty> target) {
    if (target && *target != Difficulty::Expert)
        return SolvesWithoutSearch(level, *target);
    // Counting up to two is enough, since a second solution already disproves uniqueness.
    return Solver(level).Count(2).IsUnique();
}

// Rounds down: half of 7 gives 3. A share above 1 counts as 1, and the negated test also sends NaN
// to 0.
int TruncatedShare(int count, float share) {
    if (!(share > 0))
        return 0;
    return std::clamp(static_cast<int>(static_cast<float>(count) * std::min(share, 1.0f)), 0, count);
}

void ChoosePermanentSides(GameGridData& level, float share) {
    if (!(share > 0))
        return;
    // Collect each solution side once, as (tile, slot) of the copy the board reads last.
    const int w = level.Width;
    const int h = level.Height;
    std::vector<std::pair<int, int>> sides;
    for (int cell = 0; cell < w * h; ++cell) {
        const int x = cell % w;
        const int y = cell / w;
        const auto& data = level.Cells[cell];
        if (data.SideShouldBeFilled[0])
            sides.push_back({cell, 0});
        // Upper and left sides cover everything except the board's bottom and right edges. Without
        // the edge tests, inner sides would be listed twice and be likelier to be picked.
        if (y + 1 == h && data.SideShouldBeFilled[1])
            sides.push_back({cell, 1});
        if (data.SideShouldBeFilled[2])
            sides.push_back({cell, 2});
        if (x + 1 == w && data.SideShouldBeFilled[3])
            sides.push_back({cell, 3});
    }
    // Shuffling first makes the leading k entries a random sample without repeats.
    PuzzleShuffle(sides);
    const int k = TruncatedShare(static_cast<int>(sides.size()), share);
    for (int i = 0; i < k; ++i) {
        const auto [cell, slot] = sides[i];
        level.Cells[cell].PermanentlyFilled[slot] = true;
        // Keep the neighbour's copy in step.
        const int x = cell % w;
        if (slot == 0 && cell >= w)
            level.Cells[cell - w].PermanentlyFilled[1] = true;
        if (slot == 2 && x > 0)
            level.Cells[cell - 1].PermanentlyFilled[3] = true;
    }
}

} // namespace

void HideNumbers(GameGridData& level, const std::vector<int>& order, std::optional<Difficulty> target) {
    for (int cell : order) {
        GameGridDataCell& data = level.Cells[cell];
        if (!data.NumberIsVisible)
            continue;
        data.NumberIsVisible = false;
        // Hiding more numbers cannot remove solutions, so a number needed for uniqueness now stays
        // needed later, and one pass is enough.
        if (!Acceptable(level, target))
            data.NumberIsVisible = true;
    }
}

std::optional<GameGridData> GenerateMinimalLevel(const MinimalLevelParams& params) {
    for (int attempt = 0; attempt < std::max(params.MaxAttempts, 1); ++attempt) {
        LoopGrower grower(params.Width, params.Height, params.Allowed);
        // A fresh grower starts no loop only when it has no allowed tile, so further attempts
        // would fail too.
        if (grower.Grow(params.GenerateDepth, params.NumPaths) == 0)
            break;
        GameGridData level = grower.ToLevel();
        level.HasHiddenTiles = params.HasHiddenTiles;
        level.TimeLimit = params.TimeLimit;
        // Done before the first check, so that numbers are tested and hidden with these sides
        // already in place.
        ChoosePermanentSides(level, params.PermanentSidesShare);

        std::vector<int> order;
        for (int cell = 0; cell < static_cast<int>(level.Cells.size()); ++cell) {
            if (level.Cells[cell].NumberIsVisible)
                order.push_back(cell);
        }
        PuzzleShuffle(order);
        if (!Acceptable(level, params.Target))
            continue; // even every number is not enough
        if (params.ShownPerTile > 0) {
            const int tiles = static_cast<int>(order.size());
            // The share applies to allowed tiles only: 0.45 of 80 tiles aims at 36 numbers.
            const int wanted = static_cast<int>(std::lround(params.ShownPerTile * static_cast<float>(tiles)));
            if (!ThinNumbers(level, order, params.Target, wanted))
                continue;
        } else {
            HideNumbers(level, order, params.Target);
        }

        // Keeps the shuffled order, so the numbers shown again from its front are a random pick.
        std::vector<int> hidden;
        for (int cell : order) {
            if (!level.Cells[cell].NumberIsVisible)
                hidden.push_back(cell);
        }
        const int reshown = TruncatedShare(static_cast<int>(hidden.size()), params.ShownShare);
        for (int i = 0; i < reshown; ++i)
            level.Cells[hidden[i]].NumberIsVisible = true;

        // Graded last, because numbers shown again can make the level easier than the target.
        const std::optional<Difficulty> grade = GradeDifficulty(level);
        if (grade && (!params.Target || *grade == *params.Target))
            return level;
    }
    engine::Log::Warning("GenerateMinimalLevel found no level of the wanted grade for " +
                         std::to_string(params.Width) + " x " + std::to_string(params.Height));
    return std::nullopt;
}
