// Makes one shipped level from its world's recipe: a loop grown inside the play area, the fixed
// sides, and the shown numbers chosen by the world's number policy, unique by the content solver.
#pragma once

#include "ContentRecipe.h"
#include "LevelGrade.h"
#include "PlayArea.h"
#include "puzzle/rules/GameGridData.h"

#include <optional>
#include <string>

struct BuiltLevel {
    GameGridData Level;
    LevelGrade Grade = LevelGrade::Easy;
    int ShownNumbers = 0;
    int PlayableTiles = 0; // tiles inside the play area
    std::string Shape;
};

// The level made from one seeded attempt, or nothing when that attempt misses the recipe (too
// small a loop, a grade outside the range). Seeds the engine's generator itself.
std::optional<BuiltLevel> BuildLevelAttempt(const WorldRecipe& recipe, int generationIndex, int attempt);

// Fills a level from a play area and an inside flag per tile: targets, solution sides, disabled
// corners; every number shown. Both copies of shared sides and corners are written alike.
GameGridData LevelFromRegion(const PlayArea& area, const std::vector<bool>& inside);

// The seed of one attempt: fixed per world, level and attempt so that rebuilding repeats it.
int LevelSeed(int worldSeed, int generationIndex, int attempt);
