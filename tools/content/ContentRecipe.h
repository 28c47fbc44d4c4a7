// The recipe of the shipped content: one entry per world (kind, size class, board sizes, count,
// grades, number policy, fixed-side share, shapes, seed) and the unlock-cost rule.
#pragma once

#include "LevelGrade.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct WorldRecipe {
    std::string Identifier;
    std::string Kind;                       // "tutorial", "normal", "full", "hidden"
    int SizeClass = 3;                      // 3 smallest .. 8 largest
    std::vector<std::pair<int, int>> Sizes; // width, height
    int Count = 0;
    LevelGrade MinGrade = LevelGrade::Easy;
    LevelGrade MaxGrade = LevelGrade::Expert;
    std::string Numbers;  // "minimal" (clue-minimised), "full" (every number), "hand" (tutorial files)
    float ExtraShown = 0; // share of hidden numbers shown again after minimising
    float FixedSides = 0; // share of loop sides drawn from the start
    std::vector<std::string> Shapes; // shapes other than the rectangle
    float ShapeShare = 0;            // chance that a level uses one of Shapes
    float GrowthMin = 0.4f;          // loop area as a share of the playing area, drawn per level
    float GrowthMax = 0.6f;
    int Seed = 0;
    std::string HandDir; // tutorial: folder of the hand-made files, relative to the recipes file

    bool HasHiddenTiles() const { return Kind == "hidden"; }
};

struct ContentRecipes {
    std::vector<WorldRecipe> Worlds;
    int UnlockBase = 8;
    float UnlockPerPosition = 1.5f;
    std::vector<std::string> VideoWorlds;
    std::string BaseDir; // folder of the recipes file

    const WorldRecipe* Find(const std::string& identifier) const;
    // Stars to unlock the world at catalogue position p: 0 for the first (unlocked from the start),
    // UnlockBase + floor(p * UnlockPerPosition) after it.
    int UnlockCost(int position) const;
};

// "size_very_small" for class 3 up to "size_huge" for class 8; empty for any other class.
std::string PuzzleSizeName(int sizeClass);

// Reads and validates a recipes file; logs one line per problem and yields nothing when it is not usable.
std::optional<ContentRecipes> LoadContentRecipes(const std::string& path);
std::optional<ContentRecipes> ParseContentRecipes(const std::string& text, const std::string& baseDir);
