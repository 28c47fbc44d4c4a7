// The platform's game service as the game uses it: sign-in, the leaderboard, achievements, the
// cloud save and what the game-service screens show. One implementation per service, and nothing
// else to change for a real back end: GameServicesManager picks one by platform and reaches it only
// through this interface.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/GameServiceEntries.h"
#include "services/IGameServiceUI.h"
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

    // --- The screens (a service without them keeps these neutral answers) ---
    // Where the service shows its sign-in dialog, achievements and leaderboard when it draws none of
    // its own (not owned; nullptr detaches).
    virtual void SetUI(IGameServiceUI*) {}
    virtual void ShowAchievementsUI() {}
    // The signed-in player's achievements in the service's order; empty without any.
    virtual std::vector<GameServiceAchievement> GetAchievements() const { return {}; }
    // The total-points leaderboard, best first; empty without one.
    virtual std::vector<GameServiceLeaderboardEntry> GetLeaderboard() const { return {}; }
    // The signed-in player's name; empty when signed out.
    virtual std::string GetPlayerName() const { return {}; }
};
