// The generator behind "generate --unique": levels that have exactly one solution and, when asked,
// a given grade, either from the loop generator plus MakeUnique or from clue minimisation.
#pragma once

#include <optional>

#include "puzzle/rules/GameGridData.h"
#include "puzzle/solver/Difficulty.h"

struct UniqueLevelParams {
    int Width = 10;
    int Height = 10;
    float GenerateDepth = 30;
    float VisiblePercentage = 0.5f; // ignored when Minimal
    float PermanentSidesPercentage = 0;
    bool HasHiddenTiles = false;
    int NumPaths = 1;
    float TimeLimit = -1;
    std::optional<Difficulty> Grade; // the grade wanted; nothing for any
    bool Minimal = false;
    // With Minimal: numbers shown per tile to aim at instead of the fewest (0).
    float ShownPerTile = 0;
    int MaxAttempts = 30;
};

// A level with exactly one solution, checked by the solver, of the wanted grade; nothing (with a
// log line) when no attempt got there. Every draw comes from engine::Random, so a seed repeats it.
std::optional<GameGridData> GenerateUniqueLevel(const UniqueLevelParams& params);

// Shows hidden numbers of a unique level, one at a time, until the given grade's deductions finish it
// without search: each time the first hidden tile beside the first side they leave open. No random
// draws. False when no hidden number is left to help.
bool ShowNumbersUntilGrade(GameGridData& level, Difficulty grade);
