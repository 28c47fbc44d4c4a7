// Interim menu controller: menu and popup state with the change block, recorded for observers.
#include "ui/zoMenuController.h"

#include "engine/scene/Time.h"

int zoMenuController::GetTransitionDirection(zoMenuType oldMenu, zoMenuType newMenu) {
    return static_cast<int>(newMenu) < static_cast<int>(oldMenu) ? 1 : -1;
}

void zoMenuController::ShowMenu(zoMenuType newMenu) {
    if (_showMenuBlockedTimer > 0) {
        return;
    }
    CurrentMenu = newMenu;
    _showMenuBlockedTimer = MenuChangeBlockTime;
    ShownMenus.push_back(newMenu);
    if (OnMenuShown) {
        OnMenuShown(newMenu);
    }
}

void zoMenuController::ShowPopup(zoPopupType type) {
    ActivePopupTypes.push_back(type);
    ShownPopups.push_back(type);
}

void zoMenuController::DismissPopup() {
    if (ActivePopupTypes.empty()) {
        return;
    }
    DismissedPopups.push_back(ActivePopupTypes.back());
    ActivePopupTypes.pop_back();
}

void zoMenuController::Update() {
    if (_showMenuBlockedTimer > 0) {
        _showMenuBlockedTimer -= engine::Time::deltaTime();
    }
}
