// Reasoning with ever stronger grades on one state, keeping what the weaker ones found, so that a
// caller can stop at the first grade that finishes a level or do other work between grades.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/Deductions.h"
#include "puzzle/solver/Difficulty.h"
#include "puzzle/solver/SolverBoard.h"
#include "puzzle/solver/SolverState.h"

class GradeRun {
  public:
    explicit GradeRun(const GameGridData& level);
    GradeRun(const GradeRun&) = delete;
    GradeRun& operator=(const GradeRun&) = delete;

    // The weakest grade up to upTo (at most Hard) whose reasoning finishes the level; nothing when
    // none does, and then the reasoning may go on with a stronger grade.
    std::optional<Difficulty> Reason(Difficulty upTo);

    // False once reasoning has finished the level, found it has none, or ran out of work.
    bool Open() const { return _open; }
    // The drawn sides, ascending, once Reason has returned a grade; empty before.
    const std::vector<int>& Solution() const { return _solution; }

  private:
    SolverBoard _board;
    Deductions _rules;
    SolverState _state;
    std::vector<int> _solution;
    int _next = 0;
    bool _open = false;
};
