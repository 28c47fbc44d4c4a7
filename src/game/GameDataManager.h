// Owner of the world catalogue and the player's progress, and the only place that changes the
// progress; it saves the progress file "user_progress_data" after every change.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/zoSingleton.h"
#include "game/PermanentGameData.h"
#include "game/UserGameData.h"

class zoCloudSave;

class GameDataManager : public zoSingleton<GameDataManager> {
  public:
    static constexpr const char* GameDataResourcePath = "Data/GameData";

    // The catalogue is read when the manager is created.
    void Awake() override;

    // The catalogue, loaded first if needed.
    const PermanentGameData& GetGameData();
    // The progress; loaded on first use, and then the "tutorial" world is unlocked in memory.
    UserGameData& GetUserGameData();
    void LoadPermanentGameData();
    // The saved progress, or a new one when there is none or it cannot be read.
    void LoadUserGameData();
    void SaveUserGameData();

    int GetNumHints();
    void UseHint();
    void AddHints(int numHints);
    // Takes the cloud record's totals (points, stars, hints) over the device's, then saves.
    void OverwriteFromCloud(const zoCloudSave& cloudSave);
    // Spends the world's cost (never below 0 stars) unless it is unlocked already; then saves.
    void UnlockWorld(const std::string& worldName);

    // "Data/Levels/<world>/<levelIndex + 1>".
    std::string GetLevelPath(const std::string& worldName, int levelIndex);
    // Catalogue position + 1 (1 for an unknown world, after the lookup's error).
    int GetWorldColorIndex(const std::string& worldName);
    // 0 for an unknown world, after the lookup's error.
    int GetWorldUnlockCost(const std::string& worldName);
    int GetNumLevelsInWorld(const std::string& worldName);
    // The world's progress; loads the progress first if needed (without the tutorial unlock).
    const WorldProgress& GetUserWorldProgress(const std::string& worldName);

    // Records a solve of the current puzzle: progress by its kind, points, save, leaderboard,
    // analytics.
    void UpdateUserData_PuzzleComplete(const std::string& worldName, int puzzleIndex, int pointsAwarded,
                                       bool starWasAwarded);

    // Tries every level file of the catalogue; logs each one missing. Returns how many are missing.
    int EnsureNoMissingLevels();

    bool IsUserDataLoaded() const { return _userData != nullptr; }

  private:
    std::optional<PermanentGameData> _permanentData;
    std::unique_ptr<UserGameData> _userData;
    std::string _userDataFilename = "user_progress_data";
};
