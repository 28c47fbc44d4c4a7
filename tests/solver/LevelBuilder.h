// Test fixtures for the solver: levels written as rows of text, a digit a shown number and '.' a
// tile without one, plus helpers to fix sides and corners by tile and direction.
#pragma once

#include <string>
#include <vector>

#include "puzzle/GameGridData.h"

// Rows such as {"3.2", ".1."}; every row as wide as the first.
inline GameGridData MakeLevel(const std::vector<std::string>& rows, int numPaths = 1) {
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    GameGridData level(width, height);
    level.NumPathsNeeded = numPaths;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            GameGridDataCell& cell = level.Cells[x + y * width];
            const char c = rows[y][x];
            cell.NumberIsVisible = c >= '0' && c <= '9';
            cell.TargetValue = cell.NumberIsVisible ? c - '0' : 0;
        }
    }
    return level;
}

// Sets both copies of a shared side, as level writers do.
inline void SetPermanent(GameGridData& level, int x, int y, int direction) {
    const int w = level.Width;
    level.Cells[x + y * w].PermanentlyFilled[direction] = true;
    const int dx[4] = {0, 0, -1, 1};
    const int dy[4] = {-1, 1, 0, 0};
    const int opposite[4] = {1, 0, 3, 2};
    const int nx = x + dx[direction];
    const int ny = y + dy[direction];
    if (nx >= 0 && ny >= 0 && nx < w && ny < level.Height) {
        level.Cells[nx + ny * w].PermanentlyFilled[opposite[direction]] = true;
    }
}

// Disables the lattice point at column c, row r in every tile that holds it.
inline void DisableCorner(GameGridData& level, int c, int r) {
    const int w = level.Width;
    for (int y = r - 1; y <= r; ++y) {
        for (int x = c - 1; x <= c; ++x) {
            if (x < 0 || y < 0 || x >= w || y >= level.Height)
                continue;
            const int k = (y == r - 1 ? 2 : 0) + (x == c - 1 ? 1 : 0); // TL 0, TR 1, BL 2, BR 3
            level.Cells[x + y * w].DisabledCorners[k] = true;
        }
    }
}

// The stored solution's side indices, ascending, read with the board's later-tile-wins rule.
inline std::vector<int> StoredSolution(const GameGridData& level) {
    const int w = level.Width;
    const int h = level.Height;
    std::vector<bool> drawn(w * (h + 1) + h * (w + 1), false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto& cell = level.Cells[x + y * w];
            const int left = w * (h + 1) + y * (w + 1) + x;
            const int sides[4] = {x + y * w, x + (y + 1) * w, left, left + 1};
            for (int d = 0; d < 4; ++d)
                drawn[sides[d]] = cell.SideShouldBeFilled[d];
        }
    }
    std::vector<int> result;
    for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
        if (drawn[i])
            result.push_back(i);
    }
    return result;
}
