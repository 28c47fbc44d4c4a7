// What the player's progress tells the platform services after a solve, as small listener
// interfaces: GameServicesManager and zoAnalytics implement them and the scene assembly registers
// them, so the progress never includes the services.
#pragma once

#include <string>

#include "framework/RegisteredListener.h"

// Achievements and the points leaderboard.
class IAchievementListener : public RegisteredListener<IAchievementListener> {
  public:
    // Whether the player is signed in (a world completed while signed out is replayed later).
    virtual bool IsLoggedIn() const = 0;
    virtual void UpdateLeaderboardScore() = 0;
    virtual void UpdatePuzzleSolvedAchievements(int numPuzzlesSolved) = 0;
    virtual void UpdateDailyAchivement(int numPuzzlesSolved) = 0;
    virtual void UpdateAreaAchievements(const std::string& areaName, int areaProgress, int areaTotal) = 0;
};

// The play events.
class IAnalyticsListener : public RegisteredListener<IAnalyticsListener> {
  public:
    // A world's last level was solved for the first time.
    virtual void AreaCompleted(const std::string& worldID) = 0;
    // After a solve has been recorded and saved.
    virtual void PuzzleCompleted(const std::string& worldID, int puzzleIndex, bool starWasAwarded) = 0;
};
