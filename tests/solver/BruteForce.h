// A deliberately simple solution counter for tiny boards: tries every drawing side by side in index
// order, pruning only on corners and numbers whose count is already wrong (past two, past the number,
// or final and not allowed), and checks each finished drawing from scratch.
#pragma once

#include <vector>

#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/SolverBoard.h"

// Every solution of the level, each as its ascending drawn side indices.
inline std::vector<std::vector<int>> BruteForceSolutions(const GameGridData& level) {
    const SolverBoard board(level);
    std::vector<std::vector<int>> found;
    if (board.NumSides() == 0)
        return found;
    std::vector<uint8_t> drawn(board.NumSides(), 0);
    std::vector<int> cornerCount(board.NumCorners(), 0);
    std::vector<int> cellCount(board.NumCells(), 0);
    // The last side, in index order, of each corner and tile: after it their counts are final.
    std::vector<int> cornerLast(board.NumCorners(), -1);
    std::vector<int> cellLast(board.NumCells(), -1);
    for (int side = 0; side < board.NumSides(); ++side) {
        for (int c : board.SideCorners(side))
            cornerLast[c] = side;
        for (int cell : board.SideCells(side)) {
            if (cell >= 0)
                cellLast[cell] = side;
        }
    }
    auto wrong = [&](int side) {
        for (int c : board.SideCorners(side)) {
            if (cornerCount[c] > 2 || (cornerLast[c] == side && cornerCount[c] == 1))
                return true;
        }
        for (int cell : board.SideCells(side)) {
            if (cell < 0 || board.Clue(cell) == SolverBoard::NoClue)
                continue;
            if (cellCount[cell] > board.Clue(cell))
                return true;
            if (cellLast[cell] == side && cellCount[cell] != board.Clue(cell))
                return true;
        }
        return false;
    };
    auto visit = [&](auto&& self, int side) -> void {
        if (side == board.NumSides()) {
            if (board.IsSolution(drawn)) {
                std::vector<int> sides;
                for (int i = 0; i < board.NumSides(); ++i) {
                    if (drawn[i])
                        sides.push_back(i);
                }
                found.push_back(sides);
            }
            return;
        }
        if (!wrong(side))
            self(self, side + 1);
        drawn[side] = 1;
        for (int c : board.SideCorners(side))
            ++cornerCount[c];
        for (int cell : board.SideCells(side)) {
            if (cell >= 0)
                ++cellCount[cell];
        }
        if (!wrong(side))
            self(self, side + 1);
        drawn[side] = 0;
        for (int c : board.SideCorners(side))
            --cornerCount[c];
        for (int cell : board.SideCells(side)) {
            if (cell >= 0)
                --cellCount[cell];
        }
    };
    visit(visit, 0);
    return found;
}
