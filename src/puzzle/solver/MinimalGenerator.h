// The clue-minimising generator: grows a loop, shows every number, then hides numbers in a seeded
// order for as long as the level stays unique and no harder than the target grade.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/Difficulty.h"

struct MinimalLevelParams {
    int Width = 10;
    int Height = 10;
    float GenerateDepth = 30;
    int NumPaths = 1;
    // The grade the level must have; nothing accepts any grade as long as the level is unique.
    std::optional<Difficulty> Target = Difficulty::Normal;
    // Share of the numbers left hidden that are shown again after minimising: 1 gives the "full"
    // worlds, where every number is shown.
    float ShownShare = 0;
    // Numbers shown per tile to aim at (hidden down to it, or shown again up to it, at the target
    // grade); 0 hides every number the level can do without.
    float ShownPerTile = 0;
    // Share of the solution sides drawn from the start.
    float PermanentSidesShare = 0;
    bool HasHiddenTiles = false;
    float TimeLimit = -1;
    // One flag per tile of the allowed outline; empty for the whole board.
    std::vector<bool> Allowed;
    // New loops tried before giving up on the target grade.
    int MaxAttempts = 30;
};

// A unique level of the target grade, or nothing (with a log line) when no attempt reached it. All
// randomness comes from engine::Random.
std::optional<GameGridData> GenerateMinimalLevel(const MinimalLevelParams& params);

// Hides numbers of a unique level in the given tile order while it stays unique and, with a target,
// solvable without search by that grade's deductions. The level must start acceptable.
void HideNumbers(GameGridData& level, const std::vector<int>& order, std::optional<Difficulty> target);
