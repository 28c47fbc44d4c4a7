// The grades players see: a level is named after the weakest rule families (RuleFamily.h) that
// finish it without search.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/RuleFamily.h"

enum class Grade {
    Easy = 0,   // counting, no early loop, a number at its free corners, no cut-off
    Normal = 1, // plus the lines at a number's corners and pairs of numbers
    Tricky = 2, // plus even crossings, inside and outside, linked sides and reach
    Hard = 3,   // plus one step of trial
    Expert = 4, // needs deeper search
};

inline constexpr int NumGrades = 5;

const char* GradeName(Grade grade);
// "easy", "normal", "tricky", "hard" or "expert"; nothing for any other text.
std::optional<Grade> ParseGrade(std::string_view text);

// The strongest family a grade allows (Search for Expert).
RuleFamily GradeFamilies(Grade grade);
// The grade of a level whose hardest needed family is this one.
Grade GradeOfFamily(RuleFamily family);

// The strongest family a level needs when the weakest families that finish it are used: Search when
// none up to Trial does (the level may then have several solutions or none); nothing when the
// reasoning finds it has no solution.
std::optional<RuleFamily> HardestFamilyNeeded(const GameGridData& level);

// The drawing that reasoning up to one step of trial finishes the level with, as ascending side
// indices; false when it does not finish it (search would be needed) or the level has no solution.
bool ReasonedSolution(const GameGridData& level, std::vector<int>& solution);

// The grade of a level with exactly one solution; nothing when it has none or several, or the
// solver gave up.
std::optional<Grade> GradePuzzle(const GameGridData& level);
