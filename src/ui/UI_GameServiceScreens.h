// Our drawing of the game service's own screens: the service asks, this shows the matching popup
// through the menu controller's stack (so the back action closes it like any other).
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/IGameServiceUI.h"
#include "ui/UI_AchievementsPopup.h"
#include "ui/UI_LeaderboardPopup.h"
#include "ui/UI_SignInDialog.h"
#include "ui/zoMenuController.h"

class UI_GameServiceScreens : public engine::Component, public IGameServiceUI {
  public:
    // Assigned in the scene.
    engine::Handle<zoMenuController> Controller;
    engine::Handle<UI_SignInDialog> SignInDialog;
    engine::Handle<UI_AchievementsPopup> AchievementsPopup;
    engine::Handle<UI_LeaderboardPopup> LeaderboardPopup;

    void ShowSignInDialog(const SignInDialogRequest& request) override;
    void ShowAchievements(const std::vector<GameServiceAchievement>& achievements) override;
    void ShowLeaderboard(const std::vector<GameServiceLeaderboardEntry>& entries) override;

  private:
    // Shows the popup (closing it first when it is the top one), setting its data just before.
    void Open(zoPopupType type, const std::function<void()>& beforeShow);
};
