// Puzzle identities and the names and paths derived from them.
#include "game/PuzzleId.h"

#include <filesystem>
#include <system_error>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "game/GeneratedPuzzles.h"

// Each factory sets kind, world and index together, and names and paths are computed from them on
// demand, never stored. LevelName chooses its form by kind, and both the save path and the puzzle
// file path build on its result. A changed name form therefore no longer leads to files stored
// under the old one.
PuzzleId PuzzleId::Level(const std::string& world, int levelIndex) {
    return {Kind::Level, world, levelIndex};
}

PuzzleId PuzzleId::Random(int numRandomSolved) {
    return {Kind::Random, "random", numRandomSolved};
}

PuzzleId PuzzleId::Daily(int size) {
    return {Kind::Daily, GeneratedPuzzles::DailyWorldName(size), size};
}

std::string PuzzleId::LevelPath(const std::string& world, int levelIndex) {
    return "Data/Levels/" + world + "/" + std::to_string(levelIndex + 1);
}

std::string PuzzleId::LevelName() const {
    switch (PuzzleKind) {
    case Kind::Random:
        return GeneratedPuzzles::RandomLevelName(Index);
    case Kind::Daily:
        return GeneratedPuzzles::DailyLevelName(Index);
    case Kind::Level:
        break;
    }
    // Level 0 of "normal_3_1" gives "Data/Levels/normal_3_1/1".
    return LevelPath(World, Index);
}

std::string PuzzleId::InLevelSavePath() const {
    return zoSaveGameSystemJSON::GetSavePath(LevelName());
}

std::string PuzzleId::PuzzleFilePath() const {
    return (engine::DataFolder::Path() / (LevelName() + ".json")).string();
}

bool PuzzleId::DeletePuzzleFile() const {
    const std::string path = PuzzleFilePath();
    std::error_code error;
    // With an error code passed, an absent file sets no error and nothing is thrown, so the error
    // alone decides the result.
    std::filesystem::remove(path, error);
    if (error) {
        engine::Log::Error("Failed to delete puzzle file " + path + " : " + error.message());
        return false;
    }
    return true;
}
