// Game-service screens: the data goes to the popup, then the popup opens.
#include "ui/UI_GameServiceScreens.h"

#include "engine/base/Log.h"

void UI_GameServiceScreens::Open(zoPopupType type, const std::function<void()>& beforeShow) {
    zoMenuController* controller = Controller.Get();
    if (controller == nullptr) {
        engine::Log::Error(std::string("No menu controller to show ") + zoPopupTypeName(type));
        if (beforeShow) {
            beforeShow();
        }
        return;
    }
    // The same screen asked for again replaces itself rather than stacking a second copy.
    if (!controller->ActivePopupTypes.empty() && controller->ActivePopupTypes.back() == type) {
        controller->DismissPopup();
    }
    if (beforeShow) {
        beforeShow();
    }
    controller->ShowPopup(type);
}

void UI_GameServiceScreens::ShowSignInDialog(const SignInDialogRequest& request) {
    UI_SignInDialog* dialog = SignInDialog.Get();
    if (dialog == nullptr) {
        request.Cancel();
        return;
    }
    // A dialog still open for an older request gives that one up first.
    dialog->Request().Cancel();
    Open(zoPopupType::GAME_SERVICE_SIGN_IN_POPUP, [&] { dialog->SetRequest(request); });
}

void UI_GameServiceScreens::ShowAchievements(const std::vector<GameServiceAchievement>& achievements) {
    if (UI_AchievementsPopup* popup = AchievementsPopup.Get()) {
        Open(zoPopupType::GAME_SERVICE_ACHIEVEMENTS_POPUP, [&] { popup->SetAchievements(achievements); });
    }
}

void UI_GameServiceScreens::ShowLeaderboard(const std::vector<GameServiceLeaderboardEntry>& entries) {
    if (UI_LeaderboardPopup* popup = LeaderboardPopup.Get()) {
        Open(zoPopupType::GAME_SERVICE_LEADERBOARD_POPUP, [&] { popup->SetEntries(entries); });
    }
}
