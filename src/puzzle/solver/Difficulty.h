// Difficulty grades of uniquely solvable levels: the weakest deduction families (see Deductions.h)
// that finish the level without search.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzle/rules/GameGridData.h"

enum class Difficulty {
    Easy = 0,   // corner and numbered-tile rules alone
    Normal = 1, // plus loop rules
    Hard = 2,   // plus one-step trial and contradiction
    Expert = 3, // needs deeper search
};

const char* DifficultyName(Difficulty difficulty);
// "easy", "normal", "hard" or "expert"; nothing for any other text.
std::optional<Difficulty> ParseDifficulty(std::string_view text);

// True when the families up to that grade decide every side without search; this alone proves the
// level has exactly one solution. Always false for Expert, which is defined by needing search.
bool SolvesWithoutSearch(const GameGridData& level, Difficulty upTo);

// The grade of a level with exactly one solution; nothing when it has none, several, or the solver
// gave up.
std::optional<Difficulty> GradeDifficulty(const GameGridData& level);
