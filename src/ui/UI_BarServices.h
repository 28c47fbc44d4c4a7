// What the button bars ask the platform services (game-service sign-in, reward videos) and tell them.
// Every query answers no until the scene wires it, so the game-service and video buttons stay hidden
// on a platform, or in a build, that has no such service.
#pragma once

#include <functional>

struct UI_BarServices {
    using Action = std::function<void()> UI_BarServices::*;

    // Game services: GameServicesManager.IsGPGSEnabled, IsIOSGCEnabled, IsLoggedIn.
    std::function<bool()> IsGPGSEnabled;
    std::function<bool()> IsIOSGCEnabled;
    std::function<bool()> IsLoggedIn;
    // Any game service at all (the desktop bar's: the mac's Game Center is neither of the two above).
    std::function<bool()> HasGameService;
    std::function<void()> SignIn;
    std::function<void()> SignOut;
    std::function<void()> ShowAchievementsUI;
    std::function<void()> ShowLeaderboardUI;

    // Adverts: IsInitialised, IsRewardVideoAvailable, ShouldBobRewardVideoOption, ShowRewardVideo.
    std::function<bool()> IsAdvertInitialised;
    std::function<bool()> IsRewardVideoAvailable;
    std::function<bool()> ShouldBobRewardVideoOption;
    std::function<void()> ShowRewardVideo;

    static bool Ask(const std::function<bool()>& query) { return query ? query() : false; }
    static void Tell(const std::function<void()>& action) {
        if (action) {
            action();
        }
    }
};
