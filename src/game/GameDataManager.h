// Owner of the world catalogue and the player's progress, and the only place that changes the
// progress; it saves the progress file "user_progress_data" after every change.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/zoSingleton.h"
#include "game/PermanentGameData.h"
#include "game/PuzzleId.h"
#include "game/SolveReward.h"
#include "game/UserGameData.h"

class zoCloudSave;

class GameDataManager : public zoSingleton<GameDataManager> {
  public:
    static constexpr const char* GameDataResourcePath = "Data/GameData";
    // What the first solve of a world's last level earns beside its star (the hints are a scene
    // setting).
    static constexpr int StarsPerWorldCompleted = 5;
    int HintsPerWorldCompleted = 3;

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
    // The palette a world's levels are shown in: GetWorldColorIndex for a world of the catalogue, the
    // first palette (0) without a log line for a folder outside it (the development levels).
    int GetWorldPalette(const std::string& worldName);
    // 0 for an unknown world, after the lookup's error.
    int GetWorldUnlockCost(const std::string& worldName);
    int GetNumLevelsInWorld(const std::string& worldName);
    // The world's progress; loads the progress first if needed (without the tutorial unlock).
    const WorldProgress& GetUserWorldProgress(const std::string& worldName);

    // Completed levels of the world as a percentage of its level count; 0 without an entry.
    float GetPercentageWorldProgress(const std::string& worldName);

    // Records a solve worth pointsAwarded and returns what it earned: a star unless a world level
    // is replayed, and for the first solve of a world's last level its stars and hints; then the
    // counters and achievements of its kind, the save, the leaderboard and analytics.
    SolveReward UpdateUserData_PuzzleComplete(const PuzzleId& puzzle, int pointsAwarded);

    // Tries every level file of the catalogue; logs each one missing. Returns how many are missing.
    int EnsureNoMissingLevels();

    bool IsUserDataLoaded() const { return _userData != nullptr; }

  private:
    // One star, the unique-solve counter and the puzzle-count achievements.
    void OnUniquePuzzleSolved(UserGameData& user, SolveReward& reward);
    void RecordWorldLevelSolve(UserGameData& user, const std::string& worldName, int levelIndex,
                               SolveReward& reward);

    std::optional<PermanentGameData> _permanentData;
    std::unique_ptr<UserGameData> _userData;
    std::string _userDataFilename = "user_progress_data";
};
