// The current menu and the stack of open popups. Interim form: it keeps the state and the rules that
// the game flow reads (current menu, popup stack, the 0.3 s block after a menu change) and records
// every request, while the screens themselves are not there yet. OnMenuShown lets the scene react to
// a menu change meanwhile (for example start the recorded puzzle when the gameplay menu is shown).
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/zoMenuType.h"
#include "ui/zoPopupType.h"

class zoMenuController : public engine::Component {
public:
    static constexpr float MenuChangeBlockTime = 0.3f;

    // Top is the newest.
    std::vector<zoPopupType> ActivePopupTypes;
    zoMenuType CurrentMenu = zoMenuType::MAIN_MENU;

    // Every accepted menu change and every opened popup, in order, for observers and tests.
    std::vector<zoMenuType> ShownMenus;
    std::vector<zoPopupType> ShownPopups;
    std::vector<zoPopupType> DismissedPopups;

    std::function<void(zoMenuType)> OnMenuShown;

    bool HasActivePopups() const { return !ActivePopupTypes.empty(); }
    bool IsOnGameplayMenu() const { return CurrentMenu == zoMenuType::GAMEPLAY_MENU; }

    // +1 when going to a lower-numbered menu, else -1.
    static int GetTransitionDirection(zoMenuType oldMenu, zoMenuType newMenu);

    // Dropped while a change made less than 0.3 s ago blocks it.
    void ShowMenu(zoMenuType newMenu);
    void ShowPopup(zoPopupType type);
    // Closes the top popup, if any.
    void DismissPopup();

    void Update() override;

private:
    float _showMenuBlockedTimer = 0;
};
