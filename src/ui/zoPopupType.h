// The popups, with their fixed values (some values are unused).
#pragma once

enum class zoPopupType {
    SETTINGS_POPUP = 0,
    LANGUAGES_POPUP = 2,
    PUZZLE_COMPLETE_POPUP = 3,
    OTHER_APPS_POPUP = 4,
    VIDEO_REWARD_POPUP = 5,
    UNLOCK_WORLD_POPUP = 7,
    UNLOCK_DAILY_OR_RANDOM_POPUP = 8,
    RATE_APP_POPUP = 10,
    MESSAGE_POPUP = 12,
    GRAPHICS_SETTINGS_POPUP = 13,
    EXIT_TO_DESKTOP_POPUP = 14,
    NONE = 15,
    // The game service's own screens, which our local service draws as popups.
    GAME_SERVICE_SIGN_IN_POPUP = 16,
    GAME_SERVICE_ACHIEVEMENTS_POPUP = 17,
    GAME_SERVICE_LEADERBOARD_POPUP = 18,
};

const char* zoPopupTypeName(zoPopupType type);
