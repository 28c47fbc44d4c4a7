// Generation of unique levels of a wanted grade on top of the loop generator and the solver.
#include "puzzle/solver/UniqueLevelGenerator.h"

#include <string>

#include "engine/base/Log.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/solver/Deductions.h"
#include "puzzle/solver/MakeUnique.h"
#include "puzzle/solver/MinimalGenerator.h"

namespace {

// Levels are made unique first and graded afterwards, so a wanted grade is reached by easing or
// rejecting candidates. Each attempt draws a fresh level, passes it through MakeUnique and grades
// it; one that is too hard gets more numbers shown and is graded again, while one that is too easy
// gives way to the next attempt. Minimal requests leave this path at once for
// GenerateMinimalLevel. The mapping from grade to deduction families decides whose open sides
// guide the choice of the next number to show.
unsigned FamiliesUpTo(Difficulty grade) {
    switch (grade) {
    case Difficulty::Easy:
        return DEDUCE_LOCAL;
    case Difficulty::Normal:
        return DEDUCE_LOCAL | DEDUCE_LOOP;
    default:
        return DEDUCE_LOCAL | DEDUCE_LOOP | DEDUCE_TRIAL;
    }
}

} // namespace

bool ShowNumbersUntilGrade(GameGridData& level, Difficulty grade) {
    // Expert sets no ceiling to get under, so the level stays as it is.
    if (grade == Difficulty::Expert)
        return true;
    while (!SolvesWithoutSearch(level, grade)) {
        const int cell = FirstHiddenTileBesideOpenSide(level, FamiliesUpTo(grade));
        // Numbers shown by earlier passes stay shown, so the level has changed even when this
        // returns false.
        if (cell < 0)
            return false;
        level.Cells[cell].NumberIsVisible = true;
    }
    return true;
}

std::optional<GameGridData> GenerateUniqueLevel(const UniqueLevelParams& params) {
    if (params.Minimal) {
        MinimalLevelParams minimal;
        minimal.Width = params.Width;
        minimal.Height = params.Height;
        minimal.GenerateDepth = params.GenerateDepth;
        minimal.NumPaths = params.NumPaths;
        minimal.Target = params.Grade;
        minimal.PermanentSidesShare = params.PermanentSidesPercentage;
        minimal.HasHiddenTiles = params.HasHiddenTiles;
        minimal.TimeLimit = params.TimeLimit;
        minimal.MaxAttempts = params.MaxAttempts;
        minimal.ShownPerTile = params.ShownPerTile;
        return GenerateMinimalLevel(minimal);
    }
    // A MaxAttempts of zero or less still gives one attempt.
    for (int attempt = 0; attempt < std::max(params.MaxAttempts, 1); ++attempt) {
        GameGridGenerator generator;
        GameGridData level = generator.Generate(params.Width, params.Height, params.GenerateDepth,
                                                params.VisiblePercentage, params.PermanentSidesPercentage,
                                                params.HasHiddenTiles, params.NumPaths, params.TimeLimit);
        if (level.Cells.empty() || !MakeUnique(level))
            continue;
        if (!params.Grade)
            return level;
        std::optional<Difficulty> grade = GradeDifficulty(level);
        // The comparison relies on Difficulty listing its grades from easiest to hardest.
        if (grade && static_cast<int>(*grade) > static_cast<int>(*params.Grade)) {
            if (!ShowNumbersUntilGrade(level, *params.Grade))
                continue;
            // Showing numbers can overshoot: with Normal wanted, an Expert level may drop to Easy,
            // and the test below then rejects it.
            grade = GradeDifficulty(level);
        }
        if (grade == params.Grade)
            return level;
    }
    engine::Log::Warning("GenerateUniqueLevel found no unique level of the wanted grade for " +
                         std::to_string(params.Width) + " x " + std::to_string(params.Height));
    return std::nullopt;
}
