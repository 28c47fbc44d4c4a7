// Menu and popup look-up by type, refresh of every menu and the start-state check.
#include "ui/zoMenuContainer.h"

#include "engine/base/Log.h"

// Turns a menu or popup type into the scene object that stands for it, and works on those objects
// as a group. Both look-ups switch over the enumeration: an unfilled slot comes back as a silent
// nullptr, while NONE or a value outside the list is logged first. The start-state check goes
// through IsActive and IsInactive, and each result passes through zoEnsure, which logs, and a
// counter, which adds up the failures. Nothing here changes which objects are active, so it can be
// called at any time after the scene has filled the handles.
zoMenuItem* zoMenuContainer::GetMenu(zoMenuType type) const {
    switch (type) {
    case zoMenuType::MAIN_MENU:
        return main_menu.Get();
    case zoMenuType::WORLD_SELECT:
        return world_select.Get();
    case zoMenuType::LEVEL_SELECT:
        return level_select.Get();
    case zoMenuType::DAILY_PUZZLES_MENU:
        return daily_puzzles.Get();
    case zoMenuType::GAMEPLAY_MENU:
        return gameplay_menu.Get();
    case zoMenuType::NONE:
        break;
    }
    engine::Log::Error(std::string("Invalid menu type passed in: ") + zoMenuTypeName(type));
    return nullptr;
}

// The switch has no default label, so a compiler with switch warnings on points out a popup type
// added without a case here. Without its case, a new type would fall through to the error line and
// yield nullptr.
zoPopupItem* zoMenuContainer::GetPopup(zoPopupType type) const {
    switch (type) {
    case zoPopupType::SETTINGS_POPUP:
        return settings_popup.Get();
    case zoPopupType::LANGUAGES_POPUP:
        return languages_popup.Get();
    case zoPopupType::PUZZLE_COMPLETE_POPUP:
        return puzzle_complete_popup.Get();
    case zoPopupType::OTHER_APPS_POPUP:
        return other_apps_popup.Get();
    case zoPopupType::VIDEO_REWARD_POPUP:
        return video_reward_popup.Get();
    case zoPopupType::UNLOCK_WORLD_POPUP:
        return unlock_world_popup.Get();
    case zoPopupType::UNLOCK_DAILY_OR_RANDOM_POPUP:
        return unlock_daily_or_random_popup.Get();
    case zoPopupType::RATE_APP_POPUP:
        return rate_app_popup.Get();
    case zoPopupType::MESSAGE_POPUP:
        return message_popup.Get();
    case zoPopupType::GRAPHICS_SETTINGS_POPUP:
        return desktop_graphics_popup.Get();
    case zoPopupType::EXIT_TO_DESKTOP_POPUP:
        return desktop_exit_popup.Get();
    case zoPopupType::GAME_SERVICE_SIGN_IN_POPUP:
        return game_service_sign_in_popup.Get();
    case zoPopupType::GAME_SERVICE_ACHIEVEMENTS_POPUP:
        return game_service_achievements_popup.Get();
    case zoPopupType::GAME_SERVICE_LEADERBOARD_POPUP:
        return game_service_leaderboard_popup.Get();
    case zoPopupType::NONE:
        break;
    }
    engine::Log::Error(std::string("Invalid menu type passed in: ") + zoPopupTypeName(type));
    return nullptr;
}

// Hidden menus are refreshed too, as nothing here asks whether a menu is active. Empty slots are
// skipped.
void zoMenuContainer::RefreshAllMenus() const {
    for (const auto* menu : {&main_menu, &world_select, &level_select, &gameplay_menu, &daily_puzzles}) {
        if (zoMenuItem* item = menu->Get()) {
            item->Refresh();
        }
    }
}

namespace {

template <class T> bool IsActive(const engine::Handle<T>& handle) {
    if (T* target = handle.Get()) {
        // The branch is chosen at compile time and the other is discarded, so a GameObject needs
        // no gameObject() and a component needs no activeSelf() of its own.
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return target->activeSelf();
        } else {
            return target->gameObject() != nullptr && target->gameObject()->activeSelf();
        }
    }
    return false;
}

// This is not the plain opposite of IsActive: an empty handle is neither active nor inactive, so a
// slot the scene forgot fails the check whichever state is expected.
template <class T> bool IsInactive(const engine::Handle<T>& handle) {
    return handle.Get() != nullptr && !IsActive(handle);
}

} // namespace

// Every check runs even after a failure, so one call reports all wrong objects. With every handle
// empty it returns 22: five menus, fourteen popups and three bars or overlays.
int zoMenuContainer::MakeSureAllMenusAreSetUpCorrectly() const {
    int failed = 0;
    auto ensure = [&failed](bool check) {
        if (!zoEnsure(check, "")) {
            ++failed;
        }
    };
    ensure(IsActive(main_menu));
    ensure(IsActive(gameplay_menu));
    ensure(IsInactive(world_select));
    ensure(IsInactive(level_select));
    ensure(IsInactive(daily_puzzles));
    // desktop_settings_popup stays empty: GetPopup never returns it (the settings popup serves every
    // platform), so nothing builds it.
    for (const auto* popup :
         {&settings_popup, &languages_popup, &puzzle_complete_popup, &other_apps_popup, &video_reward_popup,
          &unlock_world_popup, &unlock_daily_or_random_popup, &rate_app_popup, &message_popup,
          &desktop_graphics_popup, &desktop_exit_popup, &game_service_sign_in_popup,
          &game_service_achievements_popup, &game_service_leaderboard_popup}) {
        ensure(IsInactive(*popup));
    }
    ensure(IsActive(top_bar));
    ensure(IsActive(bottom_bar));
    ensure(IsInactive(desktop_overlay));
    return failed;
}

// Hands check back unchanged, so a caller can log and branch in one expression. A failure only
// logs; execution goes on.
bool zoMenuContainer::zoEnsure(bool check, const std::string& msg) {
    if (!check) {
        engine::Log::Error(msg.empty() ? "!!!  Setup Error !!! - Fix ASAP" : msg);
    }
    return check;
}
