// Fixture helpers for the puzzle tests: boards from rows of text, loops drawn as region boundaries.
#pragma once

#include "puzzle/GameGrid.h"
#include "puzzle/GameGridData.h"
#include "puzzle/zoGlobal.h"

#include <memory>
#include <string>
#include <vector>

namespace puzzletest {

// One row of text per tile row: a digit is a shown number, '.' a number that is not shown (0), and
// a letter 'a'..'e' a hidden number 0..4.
inline GameGridData MakeLevel(const std::vector<std::string>& rows, int numPaths = 1) {
    const int h = static_cast<int>(rows.size());
    const int w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
    GameGridData data(w, h);
    data.NumPathsNeeded = numPaths;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = rows[y][x];
            GameGridDataCell& cell = data.Cells[x + y * w];
            if (c >= '0' && c <= '4') {
                cell.TargetValue = c - '0';
                cell.NumberIsVisible = true;
            } else if (c >= 'a' && c <= 'e') {
                cell.TargetValue = c - 'a';
                cell.NumberIsVisible = false;
            } else {
                cell.NumberIsVisible = false;
            }
        }
    }
    return data;
}

inline bool Inside(const std::vector<std::string>& region, int x, int y) {
    return y >= 0 && y < static_cast<int>(region.size()) && x >= 0 &&
           x < static_cast<int>(region[y].size()) && region[y][x] == '#';
}

// Sets the solution to the boundary of the '#' tiles, writing both copies of every shared side.
inline void SetSolutionFromRegion(GameGridData& data, const std::vector<std::string>& region) {
    static const int dx[4] = {0, 0, -1, 1};
    static const int dy[4] = {-1, 1, 0, 0};
    for (int y = 0; y < data.Height; ++y) {
        for (int x = 0; x < data.Width; ++x) {
            for (int d = 0; d < 4; ++d) {
                data.Cells[x + y * data.Width].SideShouldBeFilled[d] =
                    Inside(region, x, y) != Inside(region, x + dx[d], y + dy[d]);
            }
        }
    }
}

inline std::unique_ptr<GameGrid> MakeBoard(const GameGridData& data) {
    auto grid = std::make_unique<GameGrid>();
    grid->InitGrid(data);
    return grid;
}

inline std::unique_ptr<GameGrid> MakeBoard(const std::vector<std::string>& rows, int numPaths = 1) {
    return MakeBoard(MakeLevel(rows, numPaths));
}

// Toggles every side of each '#' tile, as the generator grows regions: afterwards exactly the
// boundary of the region is drawn.
inline void DrawRegion(GameGrid& grid, const std::vector<std::string>& region) {
    for (int y = 0; y < grid.GetHeight(); ++y) {
        for (int x = 0; x < grid.GetWidth(); ++x) {
            if (Inside(region, x, y)) {
                for (Side* side : grid.GetTiles()[x + y * grid.GetWidth()]->Sides) {
                    side->IsFilled = !side->IsFilled;
                }
            }
        }
    }
    grid.GameStateWasAltered();
}

inline void DrawSolution(GameGrid& grid) {
    for (const auto& side : grid.GetSides()) {
        side->IsFilled = side->ShouldBeFilled;
    }
    grid.GameStateWasAltered();
}

inline Side* TileSide(GameGrid& grid, int x, int y, int dir) {
    return grid.GetTiles()[x + y * grid.GetWidth()]->Sides[dir];
}

} // namespace puzzletest
