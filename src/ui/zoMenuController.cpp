// Menu changes, popup stack, back action and the per-frame work of the menu controller.
#include "ui/zoMenuController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "game/GameplayManager.h"
#include "ui/UI_ButtonManager.h"
#include "ui/UI_SubHeadingManager.h"

// Keeps the current menu, the popup stack and two countdown timers, and drives the screens from
// them. ShowMenu and ShowPopup change the state and call the items; OnBack decides which of them,
// DismissPopup or quitting applies; Update runs the timers down and feeds key presses to OnBack.
// The state changes even when there is no item to show, so the rules hold without a container. The
// two popup vectors must be pushed and popped together, since one is tested for emptiness before
// the other is read.
int zoMenuController::GetTransitionDirection(zoMenuType oldMenu, zoMenuType newMenu) {
    return static_cast<int>(newMenu) < static_cast<int>(oldMenu) ? 1 : -1;
}

zoMenuItem* zoMenuController::GetMenu(zoMenuType type) const {
    const zoMenuContainer* container = MenuContainer.Get();
    return container != nullptr ? container->GetMenu(type) : nullptr;
}

void zoMenuController::RefreshAllMenus() {
    if (const zoMenuContainer* container = MenuContainer.Get()) {
        container->RefreshAllMenus();
    }
}

void zoMenuController::ShowMenu(zoMenuType newMenu) {
    // A refused request returns before anything is touched: heading, button bar, current menu and
    // history stay as they were, and the request is not queued for later.
    if (_showMenuBlockedTimer > 0) {
        return;
    }
    if (UI_SubHeadingManager* heading = SubHeadingManager.Get()) {
        heading->SwitchDisplay(newMenu, MenuTransitionTime, "");
    }
    if (UI_ButtonManager* bar = UI_ButtonManager::Find()) {
        bar->TransitionMenus(newMenu, MenuTransitionTime);
    }
    const zoMenuType old = CurrentMenu;
    // From LEVEL_SELECT (2) back to WORLD_SELECT (1) this is 1, so the old menu gets Hide(1) and
    // the new one Show(-1). Going forward, both signs flip.
    const int direction = GetTransitionDirection(old, newMenu);
    if (MenuContainer.Get() != nullptr) {
        // Looking up NONE would log an error, so a start without a menu skips the hide.
        if (old != zoMenuType::NONE) {
            if (zoMenuItem* oldItem = GetMenu(old)) {
                oldItem->Hide(direction);
            }
        }
        if (zoMenuItem* newItem = GetMenu(newMenu)) {
            newItem->Show(-direction);
        }
    }
    // Set after Hide and Show, so code running inside those calls still sees the old menu here.
    // OnMenuShown below sees the new one, but a ShowMenu made from that callback is dropped
    // because the block is already running.
    CurrentMenu = newMenu;
    _showMenuBlockedTimer = MenuChangeBlockTime;
    _transitionShownTimer = MenuTransitionTime;
    ShownMenus.push_back(newMenu);
    if (OnMenuShown) {
        OnMenuShown(newMenu);
    }
}

void zoMenuController::ShowPopup(zoPopupType type) {
    zoPopupItem* popup = nullptr;
    if (const zoMenuContainer* container = MenuContainer.Get()) {
        popup = container->GetPopup(type);
        if (popup != nullptr) {
            // The count is taken before the push: the first popup gets 0, one opened over it gets
            // 1.
            popup->Show(static_cast<int>(ActivePopups.size()));
        }
    }
    ActivePopups.push_back(popup);
    ActivePopupTypes.push_back(type);
    ShownPopups.push_back(type);
}

void zoMenuController::DismissPopup() {
    if (ActivePopupTypes.empty()) {
        return;
    }
    if (zoPopupItem* top = ActivePopups.back()) {
        top->Hide();
    }
    // Takes the longer time so that closing a popup cannot cut a menu slide short: with 0.4 s of
    // slide left, the timer stays at 0.4 and does not drop to 0.3.
    _transitionShownTimer = std::max(_transitionShownTimer, PopupFadeTime);
    DismissedPopups.push_back(ActivePopupTypes.back());
    ActivePopups.pop_back();
    ActivePopupTypes.pop_back();
}

void zoMenuController::OnBack() {
    if (HasActivePopups()) {
        if (ActivePopupTypes.back() == zoPopupType::PUZZLE_COMPLETE_POPUP) {
            if (zoMenuItem* menu = GetMenu(CurrentMenu)) {
                ShowMenu(menu->GetOnBackMenuType());
            }
        }
        DismissPopup();
        return;
    }
    if (CurrentMenu != zoMenuType::NONE && CurrentMenu != zoMenuType::MAIN_MENU) {
        if (zoMenuItem* menu = GetMenu(CurrentMenu)) {
            ShowMenu(menu->GetOnBackMenuType());
        }
        // Returns even if the menu's slot is empty, so back never quits from a menu other than the
        // main one.
        return;
    }
    // The desktop asks first; its exit popup's yes quits.
    if (ConfirmQuit && MenuContainer.Get() != nullptr &&
        MenuContainer.Get()->GetPopup(zoPopupType::EXIT_TO_DESKTOP_POPUP) != nullptr) {
        // Reached only when the popup exists; with an empty slot, back quits directly. Pressing
        // back again while this popup is open closes it through the first branch.
        ShowPopup(zoPopupType::EXIT_TO_DESKTOP_POPUP);
        return;
    }
    engine::Application::Quit();
}

// Recording the area here keeps the first Update from refreshing every menu without a change.
void zoMenuController::Awake() {
    _lastSafeArea = engine::Screen::safeArea();
}

void zoMenuController::Update() {
    if (_showMenuBlockedTimer > 0) {
        _showMenuBlockedTimer -= engine::Time::deltaTime();
    }
    if (_transitionShownTimer > 0) {
        _transitionShownTimer -= engine::Time::deltaTime();
    }
    // The keys are joined in one condition, so pressing two of them in the same frame goes back
    // only one step.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
        engine::Input::GetKeyDown(engine::KeyCode::Backspace) ||
        engine::Gamepad::GetButtonDown(engine::PadButton::B)) {
        OnBack();
    }
    const engine::Rect safeArea = engine::Screen::safeArea();
    if (!(safeArea == _lastSafeArea)) {
        // Stored before the refresh, so each change of the area triggers one refresh, not one per
        // frame.
        _lastSafeArea = safeArea;
        RefreshAllMenus();
        if (GameplayManager* gameplay = GameplayManager::InstanceIfPresent()) {
            gameplay->RefreshCameraSize(CurrentMenu == zoMenuType::GAMEPLAY_MENU);
        }
    }
}
