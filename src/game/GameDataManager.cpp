// Catalogue queries and the recording of solves, unlocks and hints, each followed by a save.
#include "game/GameDataManager.h"
#include "game/zoCloudSave.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "framework/Utils.h"
#include "framework/UtilsXML.h"
#include "framework/zoFileNotices.h"
#include "framework/zoPrefs.h"
#include "framework/zoSaveGameSystemXML.h"
#include "game/PuzzleId.h"
#include "game/ServiceInterfaces.h"
#include "puzzle/rules/LevelFile.h"

// Loads the world catalogue and the player's progress on demand, answers questions about both, and
// turns a solved puzzle into points, stars and hints. Spending hints, unlocking worlds and
// recording solves change one progress object in memory and then write it out whole, while the
// solve counters go to the shared settings. A solve enters through UpdateUserData_PuzzleComplete,
// which lets the random, daily or world-level branch fill the reward, adds the points, saves
// progress and settings, and only then reports to the leaderboard and analytics.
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

// The returned reference points into the object held by _userData, so a later LoadUserGameData,
// which replaces that object, leaves it dangling.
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

// With no progress loaded this writes nothing, so an early call cannot replace the saved file with
// an empty record.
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

// The three totals are assigned, not merged: a cloud total of 10 stars replaces 40 on the device.
// World progress and unlocked worlds stay as they are here.
void GameDataManager::OverwriteFromCloud(const zoCloudSave& cloudSave) {
    UserGameData& user = GetUserGameData();
    user.NumPoints = cloudSave.HighScore;
    user.NumStars = cloudSave.NumStars;
    user.NumHints = cloudSave.NumHints;
    SaveUserGameData();
}

void GameDataManager::UnlockWorld(const std::string& worldName) {
    UserGameData& user = GetUserGameData();
    // The cost is charged before the world is marked unlocked, because afterwards this test would
    // find it unlocked and charge nothing. Too few stars do not stop the unlock: with 3 stars and
    // a cost of 5 the balance becomes max(0, -2) = 0. A caller that wants to refuse must compare
    // the stars first.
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

// The catalogue is searched here first so that a development folder never reaches the lookup that
// logs an error. Catalogue worlds start at palette 1, which keeps 0 free for folders outside it.
int GameDataManager::GetWorldPalette(const std::string& worldName) {
    const auto& worlds = GetGameData().Worlds;
    const bool catalogued = std::any_of(
        worlds.begin(), worlds.end(), [&](const PermanentWorldData& w) { return w.Identifier == worldName; });
    return catalogued ? GetWorldColorIndex(worldName) : 0;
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

float GameDataManager::GetPercentageWorldProgress(const std::string& worldName) {
    if (!_userData) {
        LoadUserGameData();
    }
    return _userData->GetPercentageWorldProgress(worldName, GetNumLevelsInWorld(worldName));
}

// Adds to reward.Stars instead of setting it, so that the world completion bonus can be added on
// top. The reward describes this solve only, while the user's total is changed alongside it and
// both must stay in step.
void GameDataManager::OnUniquePuzzleSolved(UserGameData& user, SolveReward& reward) {
    reward.StarEarned = true;
    reward.Stars += 1;
    user.NumStars = zo::Utils::SaturatingAdd(user.NumStars, 1);
    zoPrefs::IncrementIntPref(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED);
    if (IAchievementListener* services = IAchievementListener::Current()) {
        services->UpdatePuzzleSolvedAchievements(1);
    }
}

// A level counts as new when its index is not below the number completed. With 9 of 10 levels
// done, index 9 is new and brings the count to 10, which earns 1 + 5 stars and the hints; index 4
// is a replay and earns neither, though the solve counter and the area achievements are still
// updated.
void GameDataManager::RecordWorldLevelSolve(UserGameData& user, const std::string& worldName, int levelIndex,
                                            SolveReward& reward) {
    zoPrefs::IncrementIntPref(zoPrefs::NUM_PUZZLES_SOLVED);
    if (user.WorldProgressContainer.TryGetValue(worldName) == nullptr) {
        engine::Log::Error("world added to data on puzzle completion, not world unlocked");
    }
    // Before the entry is added: a world without one has -1 completed, so its first solve is new.
    const bool firstSolve = levelIndex >= user.GetNumPuzzlesCompletedInWorld(worldName);
    WorldProgress& entry = user.GetOrAddWorldProgress(worldName);
    const int numLevels = GetNumLevelsInWorld(worldName);
    if (firstSolve) {
        // The count is taken from the index, so solving a level further on also counts the ones
        // before it: index 5 after 3 completed levels gives 6.
        entry.NumLevelsCompleted = levelIndex + 1;
        entry.WorldIsUnlocked = true;
        OnUniquePuzzleSolved(user, reward);
        // A world outside the catalogue has 0 levels, and the count is at least 1 after a solve,
        // so such a world never earns the completion bonus.
        if (entry.NumLevelsCompleted == numLevels) {
            reward.WorldCompleted = true;
            reward.Stars += StarsPerWorldCompleted;
            reward.Hints = HintsPerWorldCompleted;
            user.NumStars = zo::Utils::SaturatingAdd(user.NumStars, StarsPerWorldCompleted);
            user.NumHints = zo::Utils::SaturatingAdd(user.NumHints, HintsPerWorldCompleted);
            zoPrefs::IncrementIntPref(zoPrefs::NUM_AREAS_COMPLETED);
            if (IAnalyticsListener* analytics = IAnalyticsListener::Current()) {
                analytics->AreaCompleted(worldName);
            }
            IAchievementListener* services = IAchievementListener::Current();
            // An absent service and a logged-out one are treated alike: both set the flag.
            if (services == nullptr || !services->IsLoggedIn()) {
                zoPrefs::SetBool(zoPrefs::ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN, true);
            }
        }
    }
    if (IAchievementListener* services = IAchievementListener::Current()) {
        services->UpdateAreaAchievements(worldName, user.GetNumPuzzlesCompletedInWorld(worldName), numLevels);
    }
}

// Points are added on replays too; only the star depends on the solve being new. Call this once
// per solve, since a second call adds the points again and, for a random or daily puzzle, another
// star.
SolveReward GameDataManager::UpdateUserData_PuzzleComplete(const PuzzleId& puzzle, int pointsAwarded) {
    if (!_userData) {
        LoadUserGameData();
    }
    UserGameData& user = *_userData;
    SolveReward reward;
    reward.Points = pointsAwarded;
    if (puzzle.IsRandom()) {
        OnUniquePuzzleSolved(user, reward);
        // The next random puzzle is numbered by this count.
        zoPrefs::IncrementIntPref(zoPrefs::NUM_RANDOM_LEVELS_SOLVED);
    } else if (puzzle.IsDaily()) {
        OnUniquePuzzleSolved(user, reward);
        zoPrefs::IncrementIntPref(zoPrefs::NUM_DAILY_PUZZLES_SOLVED);
        if (IAchievementListener* services = IAchievementListener::Current()) {
            services->UpdateDailyAchivement(1);
        }
    } else {
        RecordWorldLevelSolve(user, puzzle.World, puzzle.Index, reward);
    }
    user.NumPoints = zo::Utils::SaturatingAdd(user.NumPoints, pointsAwarded);
    SaveUserGameData();
    // The solve counters live in the settings: saved with the progress, so that a run ending here keeps
    // the counters in step with the points.
    zoPrefs::Save();
    if (IAchievementListener* services = IAchievementListener::Current()) {
        services->UpdateLeaderboardScore();
    }
    if (IAnalyticsListener* analytics = IAnalyticsListener::Current()) {
        analytics->PuzzleCompleted(puzzle.World, puzzle.Index, reward.StarEarned);
    }
    return reward;
}

// A level counts as missing whenever it fails to load, so an unreadable file is reported like an
// absent one. The logged number is the zero-based index: "Level: 0" refers to the file named 1.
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
