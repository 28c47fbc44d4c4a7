// What the solver says of the level being drawn: how many solutions its shown numbers allow (none,
// one, several, or undecided within the work budget), the grade of a unique level, and the two
// number operations built on it: hide every number a unique level does not need, and show the
// fewest numbers that make a level unique.
#pragma once

#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/Grade.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace editor {

enum class SolutionCount { None, One, Several, Undecided };

struct EditorVerdict {
    // Bounds the search after each edit so that the panel updates in the same frame: solver work
    // per tile of the board, at most MaxLiveWork. A count it cannot settle is reported as undecided
    // and treated as not unique.
    static constexpr int64_t LiveWorkPerTile = 1'800;
    static constexpr int64_t MaxLiveWork = 1'000'000;
    static int64_t LiveWorkLimit(const GameGridData& level);

    SolutionCount Count = SolutionCount::None;
    std::optional<::Grade> Grade; // the players' grade, set only for a unique level
    int ShownNumbers = 0;

    bool IsUnique() const { return Count == SolutionCount::One; }
    // "no solution", "unique, tricky", "2+ solutions", "undecided".
    std::string Describe() const;
};

// workLimit 0: the live limit for the level's size.
EditorVerdict JudgeLevel(const GameGridData& level, int64_t workLimit = 0);

// Tiles (cell indices, ascending) whose numbers can all be hidden with the level staying unique, tried
// in index order; nothing when the level is not unique.
std::optional<std::vector<int>> NumbersNotNeeded(const GameGridData& level);

// Hidden tiles whose numbers, once shown, make the level unique: a single tile when one suffices,
// else the solver's choice with every number it showed that turned out not to be needed taken back.
// Empty when the level is unique already; nothing when it has no solution or no choice helps. Only
// tiles with all four corners in play are shown.
std::optional<std::vector<int>> FewestNumbersForUniqueness(const GameGridData& level);

} // namespace editor
