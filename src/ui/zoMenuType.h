// The full-screen menus. The numeric order decides the direction of a menu transition.
#pragma once

enum class zoMenuType {
    MAIN_MENU = 0,
    WORLD_SELECT = 1,
    LEVEL_SELECT = 2,
    DAILY_PUZZLES_MENU = 3,
    GAMEPLAY_MENU = 4,
    NONE = 5,
};

const char* zoMenuTypeName(zoMenuType type);
