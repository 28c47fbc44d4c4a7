// A second, independent solution counter for the content check: simple counting rules, loop
// bookkeeping and a budgeted search, written apart from the solver that grades and makes the levels,
// so that a fault in one of them cannot pass every shipped level unnoticed.
#pragma once

#include "puzzle/rules/GameGridData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct SolveCount {
    int Solutions = 0;              // 0, 1, ... up to the limit asked for
    bool GaveUp = false;            // the search budget ran out: callers treat it as "not unique"
    std::vector<int> FirstSolution; // drawn side indices in board order
};

class ContentSolver {
  public:
    // Reads the level the way the board build does: cells in index order, later tiles win where
    // copies of a shared side or corner disagree. Only shown numbers are clues.
    explicit ContentSolver(const GameGridData& level);

    // Changes one tile's clue without rebuilding the tables: -1 hides it.
    void SetClue(int cell, int value);

    SolveCount Count(int limit = 2) const;

    int NumSides() const { return _numSides; }

  private:
    struct State;
    enum class Rules { Local, Loop };

    bool SetSide(State& s, int side, uint8_t value) const;
    bool Propagate(State& s, Rules rules) const;
    bool ApplyLoopRule(State& s, bool& changed) const;
    bool ApplyTilePatterns(State& s, int cell) const;
    bool IsComplete(const State& s) const;
    bool IsValidFinish(const State& s) const;
    bool InitialState(State& s) const;
    int ChooseBranchSide(const State& s) const;
    void Search(State& s, int limit, SolveCount& result, long& budget) const;

    int _width = 0;
    int _height = 0;
    int _numPaths = 1;
    int _numSides = 0;
    int _numCorners = 0;
    int _numCells = 0;
    bool _feasible = true;
    std::vector<std::array<int, 4>> _cellSides; // Up, Down, Left, Right
    std::vector<std::array<int, 2>> _sideCorners;
    std::vector<std::array<int, 2>> _sideCells;   // -1 beyond the edge
    std::vector<std::array<int, 4>> _cornerSides; // -1 padded
    std::vector<int> _clues;                      // -1 where no number is shown
    std::vector<uint8_t> _fixed;                  // 0 free, 1 drawn from the start, 2 never drawable
};
