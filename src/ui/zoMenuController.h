// The current menu and the stack of open popups: every change of screen, the back action, the
// 0.3 s block after a menu change, Escape and Backspace as back, and the refresh of every menu when
// the screen's safe area changes (a rotation, a resized window). Without a container (small test
// scenes) it keeps the same state and rules and only has no screens to show.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Rect.h"
#include "framework/zoSingleton.h"
#include "ui/zoMenuContainer.h"
#include "ui/zoMenuType.h"
#include "ui/zoPopupType.h"

#include "ui/UI_SubHeadingManager.h"

class zoMenuController : public engine::Component {
  public:
    static constexpr float MenuChangeBlockTime = 0.3f;
    static constexpr float MenuTransitionTime = 0.5f;
    // How long a dismissed popup stays on screen while it fades.
    static constexpr float PopupFadeTime = 0.3f;

    engine::Handle<zoMenuContainer> MenuContainer;
    engine::Handle<UI_SubHeadingManager> SubHeadingManager;
    // Top is the newest; both kept in step (an empty slot of the scene leaves a nullptr entry).
    std::vector<zoPopupItem*> ActivePopups;
    std::vector<zoPopupType> ActivePopupTypes;
    zoMenuType CurrentMenu = zoMenuType::MAIN_MENU;

    // Every accepted menu change and every opened and closed popup, in order, for observers and tests.
    std::vector<zoMenuType> ShownMenus;
    std::vector<zoPopupType> ShownPopups;
    std::vector<zoPopupType> DismissedPopups;
    // Told after every accepted menu change.
    std::function<void(zoMenuType)> OnMenuShown;
    // Back on the main menu opens the exit popup instead of quitting (the desktop).
    bool ConfirmQuit = false;

    bool HasActivePopups() const { return !ActivePopupTypes.empty(); }
    bool IsOnGameplayMenu() const { return CurrentMenu == zoMenuType::GAMEPLAY_MENU; }
    void RefreshAllMenus();

    // +1 when going to a lower-numbered menu, else -1 (the direction handed to the old menu's Hide).
    static int GetTransitionDirection(zoMenuType oldMenu, zoMenuType newMenu);

    // Dropped while a change made less than 0.3 s ago blocks it.
    void ShowMenu(zoMenuType newMenu);
    void ShowPopup(zoPopupType type);
    // Closes the top popup, if any.
    void DismissPopup();
    // A popup open: close it (leaving the gameplay menu too under the puzzle-complete popup); else
    // the menu's back target; on the main menu quit.
    void OnBack();

    bool IsMenuChangeBlocked() const { return _showMenuBlockedTimer > 0; }
    // A menu is still sliding, or a closed popup still fading out.
    bool IsTransitionShown() const { return _transitionShownTimer > 0; }
    // A popup, a slide or a closing popup's fade is on screen: the board takes no input.
    bool CoversBoard() const { return HasActivePopups() || IsTransitionShown(); }

    void Awake() override;
    void Update() override;

  private:
    zoMenuItem* GetMenu(zoMenuType type) const;

    float _showMenuBlockedTimer = 0;
    float _transitionShownTimer = 0;
    engine::Rect _lastSafeArea;
};
