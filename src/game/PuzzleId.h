// Which puzzle is being played: a world level, the random puzzle numbered by the random puzzles
// solved before it, or daily puzzle N (its size, 0 to 3). Every name and path the puzzle's files
// go by derives from it, so the identity is kept, saved and restored as one value.
#pragma once

#include <string>

struct PuzzleId {
    enum class Kind { Level, Random, Daily };

    Kind PuzzleKind = Kind::Level;
    // The world identifier; "random" for the random puzzle; "daily_puzzle_1" to "daily_puzzle_4".
    std::string World;
    // The level index (from 0); the random puzzles solved before this one; the daily size.
    int Index = 0;

    static PuzzleId Level(const std::string& world, int levelIndex);
    static PuzzleId Random(int numRandomSolved);
    static PuzzleId Daily(int size);

    bool IsRandom() const { return PuzzleKind == Kind::Random; }
    bool IsDaily() const { return PuzzleKind == Kind::Daily; }

    // A world level's resource path: "Data/Levels/" + world + "/" + (levelIndex + 1).
    static std::string LevelPath(const std::string& world, int levelIndex);

    // The level name: the resource path of a world level, "random_<n>" or "daily_puzzle_<k>_<size>".
    // It names the in-level save and the generated puzzle file.
    std::string LevelName() const;
    // The file of the in-level save (the JSON save store's path for the level name).
    std::string InLevelSavePath() const;
    // The generated puzzle's file: data folder + "/" + level name + ".json".
    std::string PuzzleFilePath() const;
    // Deletes the generated puzzle's file; true when it is gone afterwards (also when there was
    // none), false (logged) when the deletion failed.
    bool DeletePuzzleFile() const;

    bool operator==(const PuzzleId&) const = default;
};
