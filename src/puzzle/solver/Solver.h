// Counts the solutions of a level up to a limit by reasoning plus search, within a bounded amount of
// work, and returns the solutions it found as drawn side indices in the board's order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/rules/GameGridData.h"

class SolverBoard;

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
    // Every unit is a bounded step (a side decided, one rule applied, a share of a board scan or
    // of a state copy), so the budget bounds time on any board: about 0.25 s at 30 x 30 and 0.5 s
    // at 64 x 64 on a desktop core. Deterministic, unlike a clock, so seeded generation repeats.
    // Part of the daily puzzles through MakeUnique: see MakeUnique.h before changing it.
    static constexpr int64_t DefaultWorkLimit = 6'000'000;

    explicit Solver(const GameGridData& level);
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Stops at limit solutions (at least 1).
    SolveResult Count(int limit = 2, int64_t workLimit = DefaultWorkLimit) const;

  private:
    std::unique_ptr<SolverBoard> _board;
};

// Shorthand for Solver(level).Count(limit).
SolveResult CountSolutions(const GameGridData& level, int limit = 2);
