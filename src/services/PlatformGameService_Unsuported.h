// No game service: never signed in, every report is dropped.
#pragma once

#include "services/IPlatformGameService.h"

// Accepts every call and does nothing: the login callback given to Init is dropped without being
// run, so a caller must not hold back its own progress until a login answer arrives.
class PlatformGameService_Unsuported : public IPlatformGameService {
  public:
    bool IsLoggedIn() const override { return false; }
    void SaveToCloud() override {}
    void ShowLeaderboardUI() override {}
    void Init(OnLoginStatusChangeCallback) override {}
    void Update() override {}
    void SignIn_Manual() override {}
    void SignOut_Manual() override {}
    void UpdateLeaderBoardScore(int) override {}
    void IncrementAchievement(zoAchievements::AppAchievementIDs, int) override {}
    void UnlockAchievement(zoAchievements::AppAchievementIDs) override {}
    void UpdateAchievement(zoAchievements::AppAchievementIDs, double) override {}
};
