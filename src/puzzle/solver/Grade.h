// The grades players see: a level is named after the weakest rule families (RuleFamily.h) that
// finish it without search.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/RuleFamily.h"

enum class Grade {
    Easy = 0,   // counting, no early loop, a 2 or a 3 at its free corners, no cut-off
    Normal = 1, // plus the lines at a number's corners (a 1 in a corner among them)
    Tricky = 2, // plus pairs of sides at a corner and pairs of numbers
    Hard = 3,   // plus even crossings, inside and outside, linked sides, reach, one step of trial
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

// How a player reasoning weakest rule first gets through a level: each time the weaker families
// stall, the next family that decides anything is used once (all it decides in that look).
struct ReasoningProfile {
    int Uses[NumRuleFamilies] = {};  // looks at which the family decided something
    int Sides[NumRuleFamilies] = {}; // sides it decided in them
    bool Finished = false;           // every side decided without search
    bool Contradiction = false;      // the level has no solution
    // The strongest family used; Search when reasoning did not finish.
    RuleFamily Hardest() const;
};
ReasoningProfile ProfileReasoning(const GameGridData& level);

// The drawing that reasoning up to one step of trial finishes the level with, as ascending side
// indices; false when it does not finish it (search would be needed) or the level has no solution.
bool ReasonedSolution(const GameGridData& level, std::vector<int>& solution);

// The grade of a level with exactly one solution; nothing when it has none or several, or the
// solver gave up.
std::optional<Grade> GradePuzzle(const GameGridData& level);
