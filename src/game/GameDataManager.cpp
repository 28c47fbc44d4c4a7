// Catalogue queries and the recording of solves, unlocks and hints, each followed by a save.
#include "game/GameDataManager.h"
#include "game/zoCloudSave.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "framework/Utils.h"
#include "framework/UtilsXML.h"
#include "framework/zoFileNotices.h"
#include "framework/zoSaveGameSystemXML.h"
#include "game/GameplayManager.h"
#include "game/PuzzleId.h"
#include "game/ServiceInterfaces.h"
#include "puzzle/rules/LevelFile.h"

void GameDataManager::Awake() {
    LoadPermanentGameData();
}

const PermanentGameData& GameDataManager::GetGameData() {
    if (!_permanentData) {
        LoadPermanentGameData();
    }
    return *_permanentData;
}

void GameDataManager::LoadPermanentGameData() {
    _permanentData = zo::Utils::DeserializeResourceXML<PermanentGameData>(GameDataResourcePath);
    if (!_permanentData) {
        // Keep an empty catalogue rather than retrying on every query.
        engine::Log::Error(std::string("Failed to load the world catalogue : ") + GameDataResourcePath);
        _permanentData.emplace();
    }
}

UserGameData& GameDataManager::GetUserGameData() {
    if (!_userData) {
        LoadUserGameData();
        _userData->UnlockWorld("tutorial");
    }
    return *_userData;
}

void GameDataManager::LoadUserGameData() {
    // An unreadable save is logged and moved aside by the store, and its backup is used; when that
    // fails too, the progress starts anew. The player is told either way.
    std::optional<UserGameData> loaded =
        zoSaveGameSystemXML::LoadGameOrBackup<UserGameData>(_userDataFilename);
    _userData = std::make_unique<UserGameData>(loaded ? std::move(*loaded) : UserGameData{});
    zoFileNotices::Collect();
}

void GameDataManager::SaveUserGameData() {
    // A failed save leaves the progress in memory; the next change saves all of it again.
    if (_userData) {
        zoSaveGameSystemXML::SaveGameAndBackup(*_userData, _userDataFilename);
    }
}

int GameDataManager::GetNumHints() {
    return GetUserGameData().NumHints;
}

void GameDataManager::UseHint() {
    UserGameData& user = GetUserGameData();
    user.NumHints = zo::Utils::SaturatingAdd(user.NumHints, -1);
    SaveUserGameData();
}

void GameDataManager::AddHints(int numHints) {
    UserGameData& user = GetUserGameData();
    user.NumHints = zo::Utils::SaturatingAdd(user.NumHints, numHints);
    SaveUserGameData();
}

void GameDataManager::OverwriteFromCloud(const zoCloudSave& cloudSave) {
    UserGameData& user = GetUserGameData();
    user.NumPoints = cloudSave.HighScore;
    user.NumStars = cloudSave.NumStars;
    user.NumHints = cloudSave.NumHints;
    SaveUserGameData();
}

void GameDataManager::UnlockWorld(const std::string& worldName) {
    UserGameData& user = GetUserGameData();
    if (!user.IsWorldUnlocked(worldName)) {
        user.NumStars = std::max(0, user.NumStars - GetWorldUnlockCost(worldName));
    }
    user.UnlockWorld(worldName);
    SaveUserGameData();
}

std::string GameDataManager::GetLevelPath(const std::string& worldName, int levelIndex) {
    // An unknown world still gets the path its folder would have, so that development levels
    // outside the catalogue can be opened.
    return PuzzleId::LevelPath(worldName, levelIndex);
}

int GameDataManager::GetWorldColorIndex(const std::string& worldName) {
    return GetGameData().GetWorldIndexForColor(worldName) + 1;
}

int GameDataManager::GetWorldUnlockCost(const std::string& worldName) {
    const PermanentWorldData* world = GetGameData().GetWorldData(worldName);
    return world != nullptr ? world->UnlockCost : 0;
}

int GameDataManager::GetNumLevelsInWorld(const std::string& worldName) {
    const PermanentWorldData* world = GetGameData().GetWorldData(worldName);
    return world != nullptr ? world->NumberOfLevels : 0;
}

const WorldProgress& GameDataManager::GetUserWorldProgress(const std::string& worldName) {
    if (!_userData) {
        LoadUserGameData();
    }
    return _userData->GetWorldProgress(worldName);
}

void GameDataManager::UpdateUserData_PuzzleComplete(const std::string& worldName, int puzzleIndex,
                                                    int pointsAwarded, bool starWasAwarded) {
    if (!_userData) {
        LoadUserGameData();
    }
    GameplayManager* gameplay = GameplayManager::Instance();
    if (gameplay != nullptr && gameplay->IsRandomLevel()) {
        _userData->UpdateProgressOnSolvedRandomPuzzle();
    } else if (gameplay != nullptr && gameplay->IsDailyLevel()) {
        _userData->UpdateProgressOnSolvedDailyPuzzle();
    } else {
        _userData->UpdateWorldProgressOnSolvedPuzzle(worldName, puzzleIndex);
    }
    _userData->NumPoints = zo::Utils::SaturatingAdd(_userData->NumPoints, pointsAwarded);
    SaveUserGameData();
    if (IAchievementListener* services = IAchievementListener::Current()) {
        services->UpdateLeaderboardScore();
    }
    if (IAnalyticsListener* analytics = IAnalyticsListener::Current()) {
        analytics->PuzzleCompleted(worldName, puzzleIndex, starWasAwarded);
    }
}

int GameDataManager::EnsureNoMissingLevels() {
    int missing = 0;
    for (const PermanentWorldData& world : GetGameData().Worlds) {
        for (int level = 0; level < world.NumberOfLevels; ++level) {
            if (!LoadLevelResource(GetLevelPath(world.Identifier, level))) {
                engine::Log::Error("Missing LEVEL!!!! : World: " + world.Identifier +
                                   "  Level: " + std::to_string(level));
                ++missing;
            }
        }
    }
    return missing;
}
