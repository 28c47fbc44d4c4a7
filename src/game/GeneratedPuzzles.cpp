// Parameter draws and generation of the random and daily puzzles. Every draw is requested even when
// its range holds one value: skipping one would shift every later draw and change the puzzles.
#include "game/GeneratedPuzzles.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/solver/MakeUnique.h"

namespace GeneratedPuzzles {

std::string RandomLevelName(int numRandomSolved) {
    return "random_" + std::to_string(numRandomSolved);
}

std::string DailyWorldName(int size) {
    if (size >= 0 && size < NumDailyPuzzles) {
        return "daily_puzzle_" + std::to_string(size + 1);
    }
    return "STR_MENU_DAILY";
}

std::string DailyLevelName(int size) {
    return DailyWorldName(size) + "_" + std::to_string(size);
}

namespace {

// Depth, permanent share and visible share: the draws shared by both kinds.
void DrawShares(GeneratedPuzzleParameters& p) {
    const float w = static_cast<float>(p.Width);
    const float h = static_cast<float>(p.Height);
    p.Depth = engine::Random::Range(w * 0.4f * h, w * 0.6f * h);
    p.PermanentShare = engine::Random::value() > 0.5f ? engine::Random::Range(0.0f, 0.1f) : 0.0f;
    p.VisibleShare = engine::Random::Range(0.4f, 0.55f);
}

} // namespace

GeneratedPuzzleParameters DrawRandomPuzzleParameters(int numRandomSolved) {
    const int n = numRandomSolved;
    const int maxWidth = n < 6 ? 7 : n < 11 ? 8 : n < 16 ? 9 : 10;
    GeneratedPuzzleParameters p;
    p.Width = engine::Random::Range(6, maxWidth);
    p.Height = engine::Random::Range(std::max(6, p.Width), std::min(11, 2 * p.Width));
    DrawShares(p);
    return p;
}

GeneratedPuzzleParameters DrawDailyPuzzleParameters(int size) {
    GeneratedPuzzleParameters p;
    if (size >= 0 && size < NumDailyPuzzles) {
        p.Width = engine::Random::Range(2 * size + 4, 2 * size + 5);
        p.Height = engine::Random::Range(2 * size + 5, 2 * size + 6);
    } else {
        p.Width = engine::Random::Range(6, 7);
        p.Height = engine::Random::Range(7, 11);
    }
    DrawShares(p);
    return p;
}

GameGridData GenerateFromParameters(const GeneratedPuzzleParameters& p) {
    GameGridGenerator generator;
    GameGridData level =
        generator.Generate(p.Width, p.Height, p.Depth, p.VisibleShare, p.PermanentShare, false, 1, -1);
    if (!MakeUnique(level)) {
        // The loop is a valid solution, and with every number shown the level is as constrained as it
        // can get: offer that rather than a puzzle whose numbers admit several answers.
        for (GameGridDataCell& cell : level.Cells) {
            cell.NumberIsVisible = true;
        }
        engine::Log::Warning("Generated puzzle could not be made unique; showing every number");
    }
    return level;
}

GameGridData GenerateRandomPuzzle(int numRandomSolved) {
    return GenerateFromParameters(DrawRandomPuzzleParameters(numRandomSolved));
}

GameGridData GenerateSeededDailyPuzzle(int size) {
    return GenerateFromParameters(DrawDailyPuzzleParameters(size));
}

int DailySeed(int dayAsInt, int size) {
    return size * DailySeedStride + dayAsInt;
}

GameGridData GenerateDailyPuzzleForDay(int dayAsInt, int size) {
    engine::Random::InitState(DailySeed(dayAsInt, size));
    return GenerateSeededDailyPuzzle(size);
}

} // namespace GeneratedPuzzles
