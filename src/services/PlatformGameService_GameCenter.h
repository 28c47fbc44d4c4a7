// What the two Game Center variants share: sign-in through the local user's authentication, progress
// reported in per cent, the leaderboard; no sign-out and no cloud save. The Mac edition's
// identifiers carry "_mac".
#pragma once

#include "services/LocalGameServiceClient.h"
#include "services/LocalPlatformGameService.h"

class PlatformGameService_GameCenter : public LocalPlatformGameService {
  public:
    PlatformGameService_GameCenter(std::unique_ptr<IGameServiceClient> client, bool forMac);
    static LocalGameServiceClient::Definition ClientDefinition(bool forMac);

    bool IsLoggedIn() const override { return _client->IsAuthenticated(); }
    void SaveToCloud() override {}
    void ShowLeaderboardUI() override;
    void Init(OnLoginStatusChangeCallback statusChangedCallback) override;
    void Update() override {}
    void SignIn_Manual() override;
    void UpdateLeaderBoardScore(int score) override;
    void IncrementAchievement(zoAchievements::AppAchievementIDs, int) override {}
    void UnlockAchievement(zoAchievements::AppAchievementIDs achievement) override;
    void UpdateAchievement(zoAchievements::AppAchievementIDs achievement, double currentProgress) override;

    // The authentication handler.
    void ProcessAuthentication(bool success);

  protected:
    OnLoginStatusChangeCallback onLoginStatusChangeCallback;

  private:
    bool _forMac;
};
