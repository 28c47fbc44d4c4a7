// Name and identifier tables of the achievements, in the enumeration's order.
#include "services/zoAchievements.h"

#include <array>
#include <cstdio>

#include "engine/base/Log.h"

namespace {

// Answers name and Game Center lookups from one table indexed by enumeration value. Row order is
// the only link between a member and its texts, so adding or moving a member means doing the same
// to its row. Google Play identifiers and step counts bypass the table: they come from the
// member's number and from a switch.
struct AchievementNames {
    std::string_view name;         // empty: no achievement name (leaderboard, invalid)
    std::string_view gameCenterId; // empty: no identifier
};

// The size follows the last member: 39 + 1 = 40 rows. Extra rows do not compile, but a missing row
// leaves an empty one at the end, and swapped rows go unnoticed.
constexpr std::array<AchievementNames, zoAchievements::INVALID_ACHIEVMENT + 1> kNames{{
    {"", "ranking_leaderboard"},
    {"tutorial", "tutorial"},
    {"normal_3_1", "normal_3_1"},
    {"normal_3_2", "normal_3_2"},
    {"normal_4_1", "normal_4_1"},
    {"normal_4_2", "normal_4_2"},
    {"normal_5_1", "normal_5_1"},
    {"normal_5_2", "normal_5_2"},
    {"normal_5_3", "normal_5_3"},
    {"normal_5_4", "normal_5_4"},
    {"normal_6_1", "normal_6_1"},
    {"normal_6_2", "normal_6_2"},
    {"normal_6_3", "normal_6_3"},
    {"normal_6_4", "normal_6_4"},
    {"normal_7_1", "normal_7_1"},
    {"normal_7_2", "normal_7_2"},
    {"normal_7_3", "normal_7_3"},
    {"normal_7_4", "normal_7_4"},
    {"normal_8_1", "normal_8_1"},
    {"normal_8_2", "normal_8_2"},
    {"normal_8_3", "normal_8_3"},
    {"full_4_1", "full_4_1"},
    {"full_5_1", "full_5_1"},
    {"full_5_2", "full_5_2"},
    {"full_6_1", "full_6_1"},
    {"full_6_2", "full_6_2"},
    {"full_7_1", "full_7_1"},
    {"full_7_2", "full_7_2"},
    {"full_8_1", "full_8_1"},
    {"full_8_2", "full_8_2"},
    {"hidden_5", "hidden_5"},
    {"hidden_6", "hidden_6"},
    {"hidden_7", "hidden_7"},
    {"hidden_8", "hidden_8"},
    {"daily_looper", "num_puzzles_daily"},
    {"corvel_fan", "num_puzzles_fan"},
    {"corvel_expert", "num_puzzles_expert"},
    {"corvel_master", "num_puzzles_master"},
    {"corvel_grand_master", "num_puzzles_grand_master"},
    {"", ""},
}};

// An enumeration variable can hold a number cast from outside its members, such as 40, which would
// index past the table. 39 passes and finds the empty last row.
bool IsMember(int value) {
    return value >= 0 && value <= zoAchievements::INVALID_ACHIEVMENT;
}

} // namespace

zoAchievements::AppAchievementIDs zoAchievements::GetAppAchievementID(std::string_view name) {
    // An empty name would otherwise match row 0, the leaderboard, whose name is empty.
    if (!name.empty()) {
        for (int i = 0; i < INVALID_ACHIEVMENT; ++i) {
            if (kNames[i].name == name) {
                return static_cast<AppAchievementIDs>(i);
            }
        }
    }
    engine::Log::Error("Invalid Name For Achievement in GetAppAchievementID");
    return INVALID_ACHIEVMENT;
}

std::string_view zoAchievements::GetAchievementName(AppAchievementIDs achievement) {
    return IsMember(achievement) ? kNames[achievement].name : std::string_view{};
}

std::string zoAchievements::GetGameCenterID(AppAchievementIDs achievement, bool forMac) {
    if (!IsMember(achievement) || kNames[achievement].gameCenterId.empty()) {
        engine::Log::Error("Invalid worldNameForAchievement");
        return {};
    }
    std::string id(kNames[achievement].gameCenterId);
    // Added after the check for an empty identifier, so a failed lookup never yields a bare
    // "_mac". ach_daily_looper gives "num_puzzles_daily_mac".
    if (forMac) {
        id += "_mac";
    }
    return id;
}

std::string zoAchievements::GetGooglePlayID(AppAchievementIDs achievement) {
    if (!IsMember(achievement) || achievement == INVALID_ACHIEVMENT) {
        engine::Log::Error("Invalid worldNameForAchievement");
        return {};
    }
    char id[16];
    // Member 34 gives "CVL0034". The number is part of the identifier, so renumbering a member
    // changes what the service is asked for.
    std::snprintf(id, sizeof id, "CVL%04d", static_cast<int>(achievement));
    return id;
}

int zoAchievements::GetGooglePlaySteps(AppAchievementIDs achievement) {
    switch (achievement) {
    case ach_daily_looper:
        return 25;
    case ach_corvel_fan:
        return 100;
    case ach_corvel_expert:
        return 500;
    case ach_corvel_master:
        return 1000;
    case ach_corvel_grand_master:
        return 2000;
    // Values outside the enumeration also end here, without the error the identifier lookups log.
    default:
        return 0;
    }
}
