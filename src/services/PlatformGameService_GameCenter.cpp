// Game Center sign-in and reports.
#include "services/PlatformGameService_GameCenter.h"

#include "engine/base/Log.h"

// Signs the player in through the client and passes scores and achievement progress on to it under
// Game Center identifiers. Both sign-in paths end in ProcessAuthentication, which tells the game
// through the callback stored by Init. Reports ask IsLoggedIn first and are dropped, not queued,
// while nobody is signed in. _forMac picks the identifier set for every call, so it has to match
// the flag given to ClientDefinition.
PlatformGameService_GameCenter::PlatformGameService_GameCenter(std::unique_ptr<IGameServiceClient> client,
                                                               bool forMac)
    : LocalPlatformGameService(std::move(client)), _forMac(forMac) {}

LocalGameServiceClient::Definition PlatformGameService_GameCenter::ClientDefinition(bool forMac) {
    LocalGameServiceClient::Definition definition;
    definition.ServiceName = forMac ? "game_center_mac" : "game_center_ios";
    definition.LeaderboardId =
        zoAchievements::GetGameCenterID(zoAchievements::ranking_leaderboard_ID, forMac);
    // The loop starts at ach_tutorial (1) because value 0 is the leaderboard, set above, and stops
    // before INVALID_ACHIEVMENT (39), giving 38 entries. A new achievement must therefore keep its
    // value between the two. The step count stays 0, as progress here is reported in per cent.
    for (int i = zoAchievements::ach_tutorial; i < zoAchievements::INVALID_ACHIEVMENT; ++i) {
        const auto achievement = static_cast<zoAchievements::AppAchievementIDs>(i);
        definition.Achievements.push_back(
            {zoAchievements::GetGameCenterID(achievement, forMac), achievement, 0});
    }
    return definition;
}

void PlatformGameService_GameCenter::Init(OnLoginStatusChangeCallback statusChangedCallback) {
    // Stored before the request, so an answer that arrives within Authenticate already finds it.
    onLoginStatusChangeCallback = std::move(statusChangedCallback);
    // At start only the player remembered from last time is signed in; the dialog waits for a tap.
    _client->Authenticate(true, [this](bool success) { ProcessAuthentication(success); });
}

void PlatformGameService_GameCenter::SignIn_Manual() {
    // False permits the dialog. The answer reaches the callback given to Init, so Init has to come
    // first for the game to be told.
    _client->Authenticate(false, [this](bool success) { ProcessAuthentication(success); });
}

void PlatformGameService_GameCenter::ProcessAuthentication(bool success) {
    // A failed attempt leaves the callback uncalled; the game hears only of successes.
    if (!success) {
        engine::Log::Info("Failed to authenticate");
        return;
    }
    if (onLoginStatusChangeCallback) {
        onLoginStatusChangeCallback();
    }
    engine::Log::Info("Authenticated, checking achievements");
}

void PlatformGameService_GameCenter::ShowLeaderboardUI() {
    _client->ShowLeaderboardUI(
        zoAchievements::GetGameCenterID(zoAchievements::ranking_leaderboard_ID, _forMac));
}

void PlatformGameService_GameCenter::UpdateLeaderBoardScore(int score) {
    if (IsLoggedIn()) {
        _client->ReportScore(zoAchievements::GetGameCenterID(zoAchievements::ranking_leaderboard_ID, _forMac),
                             score);
    }
}

void PlatformGameService_GameCenter::UnlockAchievement(zoAchievements::AppAchievementIDs achievement) {
    if (IsLoggedIn()) {
        // An unlock is simply a report of full progress, 100 per cent.
        _client->ReportProgress(zoAchievements::GetGameCenterID(achievement, _forMac), 100.0);
    }
}

void PlatformGameService_GameCenter::UpdateAchievement(zoAchievements::AppAchievementIDs achievement,
                                                       double currentProgress) {
    if (IsLoggedIn()) {
        // currentProgress is a fraction: 0.25 is reported as 25 per cent.
        _client->ReportProgress(zoAchievements::GetGameCenterID(achievement, _forMac),
                                currentProgress * 100.0);
    }
}
