// Scoring of a solve: a term that rewards few shown numbers on a large board, plus the board size
// and the shown numbers, boosted for the daily and random puzzles.
#include "game/CompletedPuzzleData.h"

#include <algorithm>

#include "engine/base/Log.h"

int CompletedPuzzleData::GetScore() const {
    int s = 0;
    if (NumberOfVisibleTiles > 0) {
        // The order of the operations matters: it fixes where single precision rounds.
        float f = static_cast<float>(GridSize) / static_cast<float>(NumberOfVisibleTiles);
        f *= 0.5f;
        f *= static_cast<float>(GridSize);
        s = std::max(static_cast<int>(f), 1);
    } else {
        engine::Log::Error("Completed puzzle has no shown numbers, scoring it without the size term : " +
                           WorldName + " - " + std::to_string(LevelIndex));
    }
    int score = s + 2 * GridSize + VisibleTileValues;
    if (IsDaily) {
        score = static_cast<int>(static_cast<float>(score) * 1.5f);
    }
    if (IsRandom) {
        score *= 2;
    }
    return score;
}
