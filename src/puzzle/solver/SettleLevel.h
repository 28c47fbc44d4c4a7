// Settling a level as "corvel-levels solve" reports it: reasoning first, which proves a level it
// finishes unique, and counting by search only for what reasoning leaves open.
#pragma once

#include <optional>

#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/Difficulty.h"
#include "puzzle/solver/RuleFamily.h"
#include "puzzle/solver/Solver.h"

struct SettledLevel {
    SolveResult Result;
    // The strongest rule family the players' grade needed; only when unique.
    std::optional<RuleFamily> Family;
    std::optional<Difficulty> Grade; // only when unique
};

// Search gets a budget that grows with the board, so that a large level is counted rather than
// given up on; small boards keep the solver's default.
int64_t SettleWorkLimit(const GameGridData& level);

SettledLevel SettleLevel(const GameGridData& level);
