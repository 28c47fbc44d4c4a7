// What the game-service screens show: one achievement with its progress, one leaderboard row.
#pragma once

#include <string>

#include "services/zoAchievements.h"

struct GameServiceAchievement {
    zoAchievements::AppAchievementIDs Achievement = zoAchievements::INVALID_ACHIEVMENT;
    // The member's name without "ach_" ("normal_3_1", "corvel_fan"): the key for its texts.
    std::string Name;
    // The identifier the service knows it by.
    std::string ServiceId;
    // 0 to 1.
    double Progress = 0;
    // Step achievements only (TotalSteps above 0).
    int Steps = 0;
    int TotalSteps = 0;
    bool Unlocked = false;

    bool operator==(const GameServiceAchievement&) const = default;
};

struct GameServiceLeaderboardEntry {
    int Rank = 0; // 1 is the best
    std::string Player;
    int Score = 0;
    bool IsSignedInPlayer = false;

    bool operator==(const GameServiceLeaderboardEntry&) const = default;
};
