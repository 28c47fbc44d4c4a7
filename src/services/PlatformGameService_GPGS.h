// The Google Play game service (Android, Google Play store): sign-in with a silent attempt and an
// interactive fall-back, step achievements, the leaderboard, and the cloud save "corvelCloudSave",
// read at every sign-in and written after every SaveToCloud; the better record wins a conflict.
#pragma once

#include <functional>
#include <string>

#include "game/zoCloudSave.h"
#include "services/LocalPlatformGameService.h"
#include "services/SavedGames.h"

class PlatformGameService_GPGS : public LocalPlatformGameService {
  public:
    explicit PlatformGameService_GPGS(std::unique_ptr<LocalGameServiceClient> client);
    // The client's set-up for this service: its folder name, identifiers and step counts.
    static LocalGameServiceClient::Definition ClientDefinition();

    // Called after the cloud totals were taken over, so every menu shows them.
    std::function<void()> RefreshAllMenus;

    bool IsLoggedIn() const override;
    void SaveToCloud() override;
    void ShowLeaderboardUI() override;
    void Init(OnLoginStatusChangeCallback statusChangedCallback) override;
    void Update() override {}
    void SignIn_Manual() override;
    void SignOut_Manual() override;
    void UpdateLeaderBoardScore(int score) override;
    void IncrementAchievement(zoAchievements::AppAchievementIDs achievement, int stepsToIncrement) override;
    void UnlockAchievement(zoAchievements::AppAchievementIDs achievement) override;
    void UpdateAchievement(zoAchievements::AppAchievementIDs, double) override {}

    void GPGSAuthenticateAttempt(bool trySilentAuthentification, bool fallbackToNonSilent);

    // Saved-game handlers.
    void OnSavedGameOpenedCallback(SavedGameStatus status, const SavedGameMetadata& game);
    void OnSavedGameDataWritten(SavedGameStatus, const SavedGameMetadata&) {}
    void OnLoadCloudDataRead(SavedGameStatus status, const std::string& savedData);
    void ResolveConflictCallback(ISavedGameConflictResolver& resolver, const SavedGameMetadata& original,
                                 const std::string& originalData, const SavedGameMetadata& unmerged,
                                 const std::string& unmergedData);

    bool IsCloudDataLoaded() const { return _isCloudDataLoaded; }

  private:
    void OpenCloudGame(bool forSaving);
    void SaveCloudGame(const SavedGameMetadata& game);
    void LoadCloudGame(const SavedGameMetadata& game);

    OnLoginStatusChangeCallback onLoginStatusChangeCallback;
    bool _isLoggedIn = false;
    std::string _saveFileName = "corvelCloudSave";
    bool _isSaving = false;
    bool _isCloudDataLoaded = false;
};
