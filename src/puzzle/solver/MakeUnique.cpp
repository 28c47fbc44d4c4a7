// Shows numbers one at a time until the solver finds a single solution.
#include "puzzle/solver/MakeUnique.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "puzzle/solver/Deductions.h"
#include "puzzle/solver/Solver.h"
#include "puzzle/solver/SolverBoard.h"

namespace {

// Levels far from unique take the solver long to settle; below this budget MakeUnique shows a number
// instead of waiting, which costs at most a few extra numbers.
constexpr int64_t MakeUniqueWorkLimit = 1'000'000;

std::vector<int> CountsPerTile(const SolverBoard& board, const std::vector<int>& solution) {
    std::vector<uint8_t> drawn(board.NumSides(), 0);
    for (int side : solution)
        drawn[side] = 1;
    std::vector<int> counts(board.NumCells(), 0);
    for (int cell = 0; cell < board.NumCells(); ++cell) {
        for (int side : board.CellSides(cell))
            counts[cell] += drawn[side];
    }
    return counts;
}

// The hidden tile to show next, or -1.
int ChooseTile(const GameGridData& level, const SolverBoard& board, const SolveResult& result) {
    const int numCells = std::min<int>(board.NumCells(), static_cast<int>(level.Cells.size()));
    if (result.NumSolutions >= 2) {
        const auto first = CountsPerTile(board, result.Solutions[0]);
        const auto second = CountsPerTile(board, result.Solutions[1]);
        for (int cell = 0; cell < numCells; ++cell) {
            if (!level.Cells[cell].NumberIsVisible && first[cell] != second[cell])
                return cell;
        }
        for (int cell = 0; cell < numCells; ++cell) {
            const int target = level.Cells[cell].TargetValue;
            if (!level.Cells[cell].NumberIsVisible && (first[cell] != target || second[cell] != target))
                return cell;
        }
        return -1;
    }
    // The solver gave up: show a number where the reasoning is stuck.
    return FirstHiddenTileBesideOpenSide(level, DEDUCE_LOCAL | DEDUCE_LOOP);
}

} // namespace

int FirstHiddenTileBesideOpenSide(const GameGridData& level, unsigned families) {
    const SolverBoard board(level);
    Deductions rules(board);
    rules.SetWorkLimit(Solver::DefaultWorkLimit);
    SolverState state;
    rules.Start(state, families); // a contradiction or exhausted budget still leaves sides open
    for (int side = 0; side < board.NumSides(); ++side) {
        if (state.Sides[side] != SIDE_UNKNOWN)
            continue;
        for (int cell : board.SideCells(side)) {
            if (cell >= 0 && cell < static_cast<int>(level.Cells.size()) &&
                !level.Cells[cell].NumberIsVisible) {
                return cell;
            }
        }
    }
    return -1;
}

bool MakeUnique(GameGridData& level) {
    const SolverBoard board(level); // the topology, the fixed sides and the size do not change here
    while (true) {
        const SolveResult result = Solver(level).Count(2, MakeUniqueWorkLimit);
        if (result.IsUnique())
            return true;
        if (!result.GaveUp && result.NumSolutions == 0) {
            engine::Log::Warning("MakeUnique: the level has no solution");
            return false;
        }
        const int cell = ChooseTile(level, board, result);
        if (cell < 0) {
            engine::Log::Warning("MakeUnique: no hidden number tells the level's solutions apart");
            return false;
        }
        level.Cells[cell].NumberIsVisible = true;
    }
}
