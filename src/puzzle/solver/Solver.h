// Counts the solutions of a level up to a limit by reasoning plus search, within a bounded amount of
// work, and returns the solutions it found as drawn side indices in the board's order.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/GameGridData.h"

struct SolveResult {
    // Solutions found, at most the limit asked for; with GaveUp only a lower bound.
    int NumSolutions = 0;
    // The work budget ran out before the count was settled. Callers treat this as "not unique".
    bool GaveUp = false;
    // Each solution's drawn sides, ascending (the first NumSolutions found).
    std::vector<std::vector<int>> Solutions;
    int64_t Work = 0;

    bool IsUnique() const { return !GaveUp && NumSolutions == 1; }
};

class Solver {
public:
    // About 0.3 s of search on a desktop core: keeps every board up to 30 x 30 well inside a second.
    static constexpr int64_t DefaultWorkLimit = 6'000'000;

    explicit Solver(const GameGridData& level) : _level(level) {}

    // Stops at limit solutions (at least 1).
    SolveResult Count(int limit = 2, int64_t workLimit = DefaultWorkLimit) const;

private:
    const GameGridData& _level;
};

// Shorthand for Solver(level).Count(limit).
SolveResult CountSolutions(const GameGridData& level, int limit = 2);
