// The achievement and leaderboard identifiers, and the lookup from a world's identifier (or an
// achievement name) to its achievement.
#pragma once

#include <string>
#include <string_view>

class zoAchievements {
  public:
    enum AppAchievementIDs {
        ranking_leaderboard_ID = 0,
        ach_tutorial = 1,
        ach_normal_3_1 = 2,
        ach_normal_3_2 = 3,
        ach_normal_4_1 = 4,
        ach_normal_4_2 = 5,
        ach_normal_5_1 = 6,
        ach_normal_5_2 = 7,
        ach_normal_5_3 = 8,
        ach_normal_5_4 = 9,
        ach_normal_6_1 = 10,
        ach_normal_6_2 = 11,
        ach_normal_6_3 = 12,
        ach_normal_6_4 = 13,
        ach_normal_7_1 = 14,
        ach_normal_7_2 = 15,
        ach_normal_7_3 = 16,
        ach_normal_7_4 = 17,
        ach_normal_8_1 = 18,
        ach_normal_8_2 = 19,
        ach_normal_8_3 = 20,
        ach_full_4_1 = 21,
        ach_full_5_1 = 22,
        ach_full_5_2 = 23,
        ach_full_6_1 = 24,
        ach_full_6_2 = 25,
        ach_full_7_1 = 26,
        ach_full_7_2 = 27,
        ach_full_8_1 = 28,
        ach_full_8_2 = 29,
        ach_hidden_5 = 30,
        ach_hidden_6 = 31,
        ach_hidden_7 = 32,
        ach_hidden_8 = 33,
        ach_daily_looper = 34,
        ach_corvel_fan = 35,
        ach_corvel_expert = 36,
        ach_corvel_master = 37,
        ach_corvel_grand_master = 38,
        INVALID_ACHIEVMENT = 39,
    };

    // The member whose name without "ach_" equals name; INVALID_ACHIEVMENT (logged) otherwise.
    static AppAchievementIDs GetAppAchievementID(std::string_view name);

    // The member's name without "ach_"; empty for the leaderboard and INVALID_ACHIEVMENT.
    static std::string_view GetAchievementName(AppAchievementIDs achievement);

    // The Game Center identifier ("ranking_leaderboard", "normal_3_1", "num_puzzles_fan", ...);
    // with forMac the desktop Mac identifier (the same followed by "_mac"). A member without an
    // identifier logs "Invalid worldNameForAchievement" and yields the empty text.
    static std::string GetGameCenterID(AppAchievementIDs achievement, bool forMac = false);

    // The Google Play identifier ("CVL" followed by the member's value in four digits, as set up in
    // the service's console); a member without one logs "Invalid worldNameForAchievement" and yields
    // the empty text.
    static std::string GetGooglePlayID(AppAchievementIDs achievement);

    // Steps of the Google Play step achievements (the puzzle counts and the daily puzzles); 0 for
    // every other member.
    static int GetGooglePlaySteps(AppAchievementIDs achievement);
};
