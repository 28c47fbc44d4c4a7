// The random and daily puzzles: their names, the parameter draws in their fixed order, and the
// generation (loop generator, then extra numbers where needed so that exactly one solution remains).
// Shared by the gameplay controller and the corvel-levels tool, so both give the same puzzles.
#pragma once

#include <string>

#include "puzzle/rules/GameGridData.h"

struct GeneratedPuzzleParameters {
    int Width = 0;
    int Height = 0;
    float Depth = 0;
    float PermanentShare = 0;
    float VisibleShare = 0;
};

namespace GeneratedPuzzles {

inline constexpr int NumDailyPuzzles = 4;
inline constexpr int DailySeedStride = 100000;

// "random_" + n.
std::string RandomLevelName(int numRandomSolved);
// "daily_puzzle_1" .. "daily_puzzle_4" for sizes 0..3; "STR_MENU_DAILY" otherwise.
std::string DailyWorldName(int size);
// World name + "_" + size.
std::string DailyLevelName(int size);

// Draws from engine::Random, in order: width, height, depth, the permanent-share chance (and share),
// visible share. n is the number of random puzzles solved before this one.
GeneratedPuzzleParameters DrawRandomPuzzleParameters(int numRandomSolved);
// The same draws for a daily size, from the generator as the caller seeded it.
GeneratedPuzzleParameters DrawDailyPuzzleParameters(int size);

// One loop, no hidden numbers, no time limit; then MakeUnique, which makes no random draws. Should
// that fail, every number is shown (logged), which makes no draw either.
GameGridData GenerateFromParameters(const GeneratedPuzzleParameters& parameters);

GameGridData GenerateRandomPuzzle(int numRandomSolved);
// Draws and generates a daily size from the generator as the caller seeded it.
GameGridData GenerateSeededDailyPuzzle(int size);
// The one daily seed: the day number (zo::Utils::TodayAsInt's count) + size x DailySeedStride.
int DailySeed(int dayAsInt, int size);
// The daily puzzle of a day and size, for the game, the tool and the tests alike: seeds the generator
// with DailySeed, then draws and generates. The generator is left where the generation left it: the
// daily palette is the next draw.
GameGridData GenerateDailyPuzzleForDay(int dayAsInt, int size);

} // namespace GeneratedPuzzles
