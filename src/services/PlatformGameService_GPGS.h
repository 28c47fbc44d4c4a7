// The Google Play game service (Android, Google Play store): sign-in with a silent attempt and an
// interactive fall-back, step achievements, the leaderboard, and the cloud save "corvelCloudSave",
// read at every sign-in and written after every SaveToCloud; the better record wins a conflict.
// Every answer of the client may come on a later frame or be a failure: a save asked for before this
// sign-in's read has arrived waits for it, and a save asked for while one is being written follows
// it, so the cloud ends with the latest totals.
#pragma once

#include <functional>
#include <string>

#include "game/zoCloudSave.h"
#include "services/LocalGameServiceClient.h"
#include "services/LocalPlatformGameService.h"
#include "services/SavedGames.h"

class PlatformGameService_GPGS : public LocalPlatformGameService {
  public:
    explicit PlatformGameService_GPGS(std::unique_ptr<IGameServiceClient> client);
    // The client's set-up for this service: its folder name, identifiers and step counts.
    static LocalGameServiceClient::Definition ClientDefinition();

    // Called after the cloud totals were taken over, so every menu shows them.
    std::function<void()> RefreshAllMenus;

    bool IsLoggedIn() const override;
    void SaveToCloud() override;
    void ShowLeaderboardUI() override;
    void Init(OnLoginStatusChangeCallback statusChangedCallback) override;
    void Update() override { _client->Update(); }
    void SignIn_Manual() override;
    void SignOut_Manual() override;
    void UpdateLeaderBoardScore(int score) override;
    void IncrementAchievement(zoAchievements::AppAchievementIDs achievement, int stepsToIncrement) override;
    void UnlockAchievement(zoAchievements::AppAchievementIDs achievement) override;
    void UpdateAchievement(zoAchievements::AppAchievementIDs, double) override {}

    void GPGSAuthenticateAttempt(bool trySilentAuthentification, bool fallbackToNonSilent);

    // Saved-game handlers.
    void OnSavedGameOpenedCallback(SavedGameStatus status, const SavedGameMetadata& game, bool forSaving);
    void OnSavedGameDataWritten(SavedGameStatus status, const SavedGameMetadata& game);
    void OnLoadCloudDataRead(SavedGameStatus status, const std::string& savedData);
    void ResolveConflictCallback(ISavedGameConflictResolver& resolver, const SavedGameMetadata& original,
                                 const std::string& originalData, const SavedGameMetadata& unmerged,
                                 const std::string& unmergedData);

    bool IsCloudDataLoaded() const { return _isCloudDataLoaded; }
    // A read or a write of the cloud save is waiting for its answer.
    bool IsCloudBusy() const { return _isLoading || _isSaving; }

  private:
    void OpenCloudGame(bool forSaving);
    void SaveCloudGame(const SavedGameMetadata& game);
    void LoadCloudGame(const SavedGameMetadata& game);
    // The better of the cloud's record and the device's totals becomes the device's.
    void TakeOverCloudRecord(const std::string& savedData);

    OnLoginStatusChangeCallback onLoginStatusChangeCallback;
    bool _isLoggedIn = false;
    std::string _saveFileName = "corvelCloudSave";
    // One request at a time: a read (at sign-in, or before the first save) or a write.
    bool _isLoading = false;
    bool _isSaving = false;
    // A save was asked for while a request was out; it is made once the answer is in.
    bool _saveWanted = false;
    bool _isCloudDataLoaded = false;
    // Grows at every sign-in and sign-out, so that an answer to an earlier session is dropped.
    int _session = 0;
};
