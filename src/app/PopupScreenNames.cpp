// The small popups' and the game-service screens' entries of the screen registry. The game-service
// screens are shown with example data, as the local service would hand it over.
#include "app/GameScene.h"
#include "app/ScreenRegistry.h"

#include <memory>

#include "game/zoGameStateManager.h"
#include "ui/UI_GameServiceScreens.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace app {

namespace {

// Builds registry entries that open popups directly. The plain ones ask the scene's menus for a
// popup type, the message entry passes a string id to the messenger, and the sign-in, achievements
// and leaderboard entries fill the game-service screens with fixed sample data. Nothing opens at
// registration: each entry stores a callback that receives the assembled scene later. The entries
// share this half-second settle time, and their callbacks return true without checking what was
// shown.
constexpr float kPopupSettle = 0.5f;

// The lambda copies the popup type because it runs after this function has returned. The empty
// second field marks the screen as taking no argument, so "rate:x" is turned down by
// ScreenRegistry::Find before the callback can run.
ScreenEntry Popup(const char* name, zoPopupType type) {
    return {name,
            "",
            [type](GameScene& game, const std::string&) {
                game.menus->ShowPopup(type);
                return true;
            },
            kPopupSettle,
            {}};
}

std::vector<GameServiceAchievement> ExampleAchievements() {
    using A = zoAchievements::AppAchievementIDs;
    const auto make = [](A id, const char* name, double progress, bool unlocked) {
        GameServiceAchievement a;
        a.Achievement = id;
        a.Name = name;
        a.Progress = progress;
        a.Unlocked = unlocked;
        return a;
    };
    // The rows cover unlocked at progress 1, untouched at 0, and locked at values in between, from
    // 0.03 to 0.65.
    return {make(A::ach_tutorial, "tutorial", 1, true),
            make(A::ach_normal_3_1, "normal_3_1", 0.4, false),
            make(A::ach_full_4_1, "full_4_1", 0, false),
            make(A::ach_hidden_5, "hidden_5", 0.1, false),
            make(A::ach_daily_looper, "daily_looper", 0.2, false),
            make(A::ach_corvel_fan, "corvel_fan", 0.65, false),
            make(A::ach_corvel_grand_master, "corvel_grand_master", 0.03, false)};
}

// Ranks are written by hand, so a changed score means putting rows and ranks back in descending
// order. Only rank 2 sets the last flag, for the same "ann" that the sign-in entry offers.
std::vector<GameServiceLeaderboardEntry> ExampleLeaderboard() {
    return {{1, "Mira", 48210, false},
            {2, "ann", 36400, true},
            {3, "Tomasz", 35120, false},
            {4, "Yuki", 20980, false},
            {5, "Lena", 9020, false}};
}

} // namespace

void RegisterPopupScreens(ScreenRegistry& registry) {
    // The non-empty "ID" makes the argument compulsory: "message:STR_NO_HINTS" hands STR_NO_HINTS
    // to the callback, while a bare "message" finds no entry.
    registry.Add({"message",
                  "ID",
                  [](GameScene& game, const std::string& id) {
                      game.messenger->ShowMessageBox(id);
                      return true;
                  },
                  kPopupSettle,
                  {"STR_FILE_KEPT_ASIDE", "STR_NO_HINTS"}});
    registry.Add(Popup("other_apps", zoPopupType::OTHER_APPS_POPUP));
    registry.Add(Popup("rate", zoPopupType::RATE_APP_POPUP));
    registry.Add(Popup("hints_received", zoPopupType::VIDEO_REWARD_POPUP));
    registry.Add(Popup("graphics", zoPopupType::GRAPHICS_SETTINGS_POPUP));
    registry.Add(
        {"signin",
         "",
         [](GameScene& game, const std::string&) {
             // The accept callback is in place before the dialog receives the state, and it
             // returns true for every name.
             auto state = std::make_shared<SignInDialogRequest::State>();
             state->accept = [](const std::string&) { return true; };
             game.screens.gameServiceScreens->ShowSignInDialog(SignInDialogRequest({"ann", "Tomasz"}, state));
             return true;
         },
         kPopupSettle,
         {}});
    registry.Add({"achievements",
                  "",
                  [](GameScene& game, const std::string&) {
                      game.screens.gameServiceScreens->ShowAchievements(ExampleAchievements());
                      return true;
                  },
                  kPopupSettle,
                  {}});
    registry.Add({"leaderboard",
                  "",
                  [](GameScene& game, const std::string&) {
                      game.screens.gameServiceScreens->ShowLeaderboard(ExampleLeaderboard());
                      return true;
                  },
                  kPopupSettle,
                  {}});
}

} // namespace app
