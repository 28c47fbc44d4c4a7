// The one place through which the game asks for a screen: each request records what the next screen
// needs in zoGameStateManager, then asks the menu controller for the change.
#pragma once

#include <string>

#include "engine/base/Vector.h"
#include "engine/scene/Handle.h"
#include "framework/zoSingleton.h"
#include "game/ScreenInterfaces.h"
#include "services/RatePrompt.h"
#include "ui/zoMenuController.h"

class zoMenuMessenger : public zoSingleton<zoMenuMessenger>,
                        public IMenuState,
                        public IPuzzleScreens,
                        public IRatePrompt {
  public:
    // Assigned in the scene.
    engine::Handle<zoMenuController> Controller;

    void OnBack();
    bool IsOnGameplayMenu() const override;
    bool HasActivePopups() const override;
    bool CoversBoard() const override;
    // Every menu's Refresh, then the score display.
    void RefreshAllMenus();

    void OnPlaySelected();
    void OnDailyPuzzlesSelected();
    // CurrentWorldName = worldName; then the level selection.
    void OnWorldSelected(const std::string& worldName);
    // The world unlock popup about that world; the button's position is where the stars fly.
    void OnLockedWorldSelected(const std::string& worldName, engine::Vector3 worldButtonPosition);
    void OnLockedDailyOrRandomSelected(int numRequiredPuzzles);
    // NextPuzzle = the random puzzle numbered NUM_RANDOM_LEVELS_SOLVED + 1; then the gameplay menu.
    void OnPlayRandomLevel();
    // NextPuzzle = daily puzzle size (0 to 3); then the gameplay menu.
    void OnPlayDailyPuzzle(int size);
    // CurrentWorldName and NextPuzzle = that world level; then the gameplay menu.
    void OnLevelSelected(const std::string& worldName, int levelIndex) override;
    // Closes the puzzle-complete popup and shows the gameplay menu again, for the same puzzle.
    void OnReplayPuzzle();
    // Closes the popup; the next random puzzle or world level, or back to the daily or world menus.
    void OnNextPuzzle();
    void OnPuzzleComplete() override;
    // One more hint, then the popup that says so.
    void OnRewardVideoWatched();
    // msg is a text identifier.
    void ShowMessageBox(const std::string& msg);
    // Opens the page in the browser; when none can be started, a message that says so and shows the
    // address.
    void OpenLinkOrShowIt(const std::string& url);
    void OnSettingsSelected();
    void OnLanguageSelected();
    void OnOtherAppsSelected();
    void OnGraphicsSettings();
    void ShowRateAppDialog() override;
    void ShowExitToDesktopDialog();

  private:
    zoMenuController* GetController() const;
    void ShowMenu(zoMenuType menu);
    void ShowPopup(zoPopupType popup);
};
