// The description of a solved puzzle that the puzzle-complete popup scores and records; filled by
// GameplayManager::GetCompletedPuzzleData.
#pragma once

#include <string>

struct CompletedPuzzleData {
    std::string WorldName;
    int LevelIndex = 0;
    int GridSize = 0; // width x height in tiles
    int NumberOfVisibleTiles = 0;
    int VisibleTileValues = 0; // sum of the shown numbers
    bool IsDaily = false;
    bool IsRandom = false;

    // Points for the solve, in single precision with truncation toward zero. A board without a shown
    // number has no size term (it would divide by zero): it scores the remaining terms and logs.
    int GetScore() const;
};
