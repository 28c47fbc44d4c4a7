// Small levels of the editor's tests, built from rows of text.
#pragma once

#include "puzzle/rules/GameGridData.h"

#include <string>
#include <vector>

namespace editortest {

// Rows of tiles: a digit marks a shown number, '.' a hidden one; '#' in the mask marks the tiles
// inside the solution loop. Every tile's number is its count of loop sides.
inline GameGridData LevelOf(const std::vector<std::string>& numbers, const std::vector<std::string>& mask) {
    const int height = static_cast<int>(numbers.size());
    const int width = static_cast<int>(numbers[0].size());
    GameGridData data(width, height);
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height &&
               mask[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            GameGridDataCell& cell = data.Cells[static_cast<size_t>(y * width + x)];
            cell.NumberIsVisible = numbers[static_cast<size_t>(y)][static_cast<size_t>(x)] != '.';
            const bool inside = in(x, y);
            cell.SideShouldBeFilled = {inside != in(x, y - 1), inside != in(x, y + 1), inside != in(x - 1, y),
                                       inside != in(x + 1, y)};
            cell.TargetValue = static_cast<int>(cell.SideShouldBeFilled[0]) + cell.SideShouldBeFilled[1] +
                               cell.SideShouldBeFilled[2] + cell.SideShouldBeFilled[3];
        }
    }
    return data;
}

// A 3 x 3 board whose loop runs around the top-left 2 x 2 block; three numbers shown.
inline GameGridData SmallLevel() {
    return LevelOf({"2.2", "...", "2.1"}, {"##.", "##.", "..."});
}

} // namespace editortest
