// Grades of shipped levels: the solver's difficulty grades ("easy", "normal", "hard", "expert"),
// and the two questions the content tool asks of them.
#pragma once

#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/Difficulty.h"

#include <optional>
#include <string_view>

using LevelGrade = Difficulty;

inline const char* LevelGradeName(LevelGrade grade) {
    return DifficultyName(grade);
}
inline std::optional<LevelGrade> LevelGradeFromName(std::string_view name) {
    return ParseDifficulty(name);
}

// The solver's grade of a uniquely solvable level; nothing when it has no or several solutions.
std::optional<LevelGrade> GradeLevel(const GameGridData& level);

// Whether the level has exactly one solution and needs no more than maxGrade's deductions.
bool IsUniqueWithinGrade(const GameGridData& level, LevelGrade maxGrade);
