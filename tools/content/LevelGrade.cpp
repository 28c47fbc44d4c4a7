// The content tool's use of the solver's grading.
#include "LevelGrade.h"

#include "puzzle/solver/Solver.h"

std::optional<LevelGrade> GradeLevel(const GameGridData& level) {
    return GradeDifficulty(level);
}

bool IsUniqueWithinGrade(const GameGridData& level, LevelGrade maxGrade) {
    // Deductions that decide every side prove uniqueness; only "expert" needs the count.
    if (maxGrade != LevelGrade::Expert) {
        return SolvesWithoutSearch(level, maxGrade);
    }
    return CountSolutions(level, 2).IsUnique();
}
