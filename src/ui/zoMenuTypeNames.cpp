// Member names of the menu and popup enumerations, for log lines.
#include "ui/zoMenuType.h"
#include "ui/zoPopupType.h"

// Maps menu and popup values to fixed strings that the container puts into its error lines. The
// results are string literals, so they stay valid for the whole run and callers must not free
// them. A new enumeration member needs its own case here to appear under its name.
const char* zoMenuTypeName(zoMenuType type) {
    switch (type) {
    case zoMenuType::MAIN_MENU:
        return "MAIN_MENU";
    case zoMenuType::WORLD_SELECT:
        return "WORLD_SELECT";
    case zoMenuType::LEVEL_SELECT:
        return "LEVEL_SELECT";
    case zoMenuType::DAILY_PUZZLES_MENU:
        return "DAILY_PUZZLES_MENU";
    case zoMenuType::GAMEPLAY_MENU:
        return "GAMEPLAY_MENU";
    case zoMenuType::NONE:
        return "NONE";
    }
    // Reached by a value without a case, such as an integer cast to the type. It must not be
    // nullptr, because the container appends the result to a std::string.
    return "?";
}

const char* zoPopupTypeName(zoPopupType type) {
    switch (type) {
    case zoPopupType::SETTINGS_POPUP:
        return "SETTINGS_POPUP";
    case zoPopupType::LANGUAGES_POPUP:
        return "LANGUAGES_POPUP";
    case zoPopupType::PUZZLE_COMPLETE_POPUP:
        return "PUZZLE_COMPLETE_POPUP";
    case zoPopupType::OTHER_APPS_POPUP:
        return "OTHER_APPS_POPUP";
    case zoPopupType::VIDEO_REWARD_POPUP:
        return "VIDEO_REWARD_POPUP";
    case zoPopupType::UNLOCK_WORLD_POPUP:
        return "UNLOCK_WORLD_POPUP";
    case zoPopupType::UNLOCK_DAILY_OR_RANDOM_POPUP:
        return "UNLOCK_DAILY_OR_RANDOM_POPUP";
    case zoPopupType::RATE_APP_POPUP:
        return "RATE_APP_POPUP";
    case zoPopupType::MESSAGE_POPUP:
        return "MESSAGE_POPUP";
    case zoPopupType::GRAPHICS_SETTINGS_POPUP:
        return "GRAPHICS_SETTINGS_POPUP";
    case zoPopupType::EXIT_TO_DESKTOP_POPUP:
        return "EXIT_TO_DESKTOP_POPUP";
    case zoPopupType::NONE:
        return "NONE";
    }
    return "?";
}
