// The solver's compact view of a level: incidence tables of tiles, sides and corners in the board's
// stored index order, the shown numbers, and the sides the level fixes before any reasoning.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "puzzle/rules/GameGridData.h"

// State of one side during solving.
enum SideState : uint8_t { SIDE_UNKNOWN = 0, SIDE_ON = 1, SIDE_OFF = 2 };

class SolverBoard {
  public:
    static constexpr int NoClue = -1;
    // A shown number outside 0..4 can never be met; it is kept as this value so the level has no solution.
    static constexpr int ImpossibleClue = 5;

    // Reads the level the way the board build does: cells in index order, so where copies of a shared
    // side or corner disagree the higher-index tile wins. Only shown numbers are clues.
    explicit SolverBoard(const GameGridData& level);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int NumPaths() const { return _numPaths; }
    int NumSides() const { return _numSides; }
    int NumCorners() const { return _numCorners; }
    int NumCells() const { return _numCells; }

    // False for a level that can have no solution before any reasoning: no board, a loop count below
    // 1, or a permanent side at a disabled corner.
    bool IsFeasible() const { return _feasible; }

    // Up, Down, Left, Right.
    const std::array<int, 4>& CellSides(int cell) const { return _cellSides[cell]; }
    // TL, TR, BL, BR.
    const std::array<int, 4>& CellCorners(int cell) const { return _cellCorners[cell]; }
    const std::array<int, 2>& SideCorners(int side) const { return _sideCorners[side]; }
    // The tiles on either side; -1 beyond the board's edge.
    const std::array<int, 2>& SideCells(int side) const { return _sideCells[side]; }
    // Up to four sides, -1 padded.
    const std::array<int, 4>& CornerSides(int corner) const { return _cornerSides[corner]; }
    // Up to four tiles, -1 padded.
    const std::array<int, 4>& CornerCells(int corner) const { return _cornerCells[corner]; }
    // The side joining two corners, or -1.
    int SideBetween(int cornerA, int cornerB) const;

    int Clue(int cell) const { return _clues[cell]; }
    const std::vector<int>& ClueCells() const { return _clueCells; }
    // SIDE_ON for permanent sides, SIDE_OFF for sides at disabled corners, SIDE_UNKNOWN otherwise.
    SideState FixedState(int side) const { return _fixed[side]; }

    // The rules a finished drawing must meet: every clue met, every corner at 0 or 2 drawn sides,
    // exactly NumPaths closed loops, fixed sides respected. Independent of the solver's reasoning.
    bool IsSolution(const std::vector<uint8_t>& drawn) const;

  private:
    int _width = 0;
    int _height = 0;
    int _numPaths = 1;
    int _numSides = 0;
    int _numCorners = 0;
    int _numCells = 0;
    bool _feasible = true;
    std::vector<std::array<int, 4>> _cellSides;
    std::vector<std::array<int, 4>> _cellCorners;
    std::vector<std::array<int, 2>> _sideCorners;
    std::vector<std::array<int, 2>> _sideCells;
    std::vector<std::array<int, 4>> _cornerSides;
    std::vector<std::array<int, 4>> _cornerCells;
    std::vector<int> _clues;
    std::vector<int> _clueCells;
    std::vector<SideState> _fixed;
};
