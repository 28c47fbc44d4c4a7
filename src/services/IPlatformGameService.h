// The platform's game service as the game uses it: sign-in, the leaderboard, achievements and the
// cloud save. One implementation per service; GameServicesManager picks one by platform.
#pragma once

#include <functional>

#include "services/zoAchievements.h"

// Invoked when the sign-in status may have changed.
using OnLoginStatusChangeCallback = std::function<void()>;

class IPlatformGameService {
  public:
    virtual ~IPlatformGameService() = default;

    virtual bool IsLoggedIn() const = 0;
    virtual void SaveToCloud() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void Init(OnLoginStatusChangeCallback statusChangedCallback) = 0;
    virtual void Update() = 0;
    virtual void SignIn_Manual() = 0;
    virtual void SignOut_Manual() = 0;
    virtual void UpdateLeaderBoardScore(int score) = 0;
    virtual void IncrementAchievement(zoAchievements::AppAchievementIDs achievement,
                                      int stepsToIncrement) = 0;
    virtual void UnlockAchievement(zoAchievements::AppAchievementIDs achievement) = 0;
    // Progress as a fraction, 1 = complete.
    virtual void UpdateAchievement(zoAchievements::AppAchievementIDs achievement, double currentProgress) = 0;
};
