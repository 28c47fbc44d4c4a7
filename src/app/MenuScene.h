// The menus' part of the scene assembly: the canvases, the bars, every menu and popup of the
// container (placeholders where a screen is still to come), the heading and the counters, wired to
// the menu controller. Built in the scene's start state, checked, then laid out for the desktop or
// the handheld.
#pragma once

#include "ui/UI_TopBar.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class UI_BottomBar;
class UI_DesktopButtonManager;
class UI_GameplayMenu;
class UI_LevelSelectMenu;
class UI_MainMenu;
class UI_WorldSelectMenu;
class zoMenuContainer;
class zoMenuController;
struct SceneSettings;

namespace app {

struct MenuScene {
    engine::GameObject* menusRoot = nullptr;  // root canvas of the menus and bars
    engine::GameObject* popupsRoot = nullptr; // root canvas of the popups, drawn over the menus
    // The parents a screen file builds into (the safe areas of the two canvases).
    engine::GameObject* menuParent = nullptr;
    engine::GameObject* popupParent = nullptr;
    UI_Bars bars;
    zoMenuContainer* container = nullptr;
    UI_MainMenu* mainMenu = nullptr;
    UI_WorldSelectMenu* worldSelect = nullptr;
    UI_LevelSelectMenu* levelSelect = nullptr;
    UI_GameplayMenu* gameplayMenu = nullptr;
    UI_BottomBar* bottomBar = nullptr;
    UI_DesktopButtonManager* desktopBar = nullptr;
    // Set-up errors MakeSureAllMenusAreSetUpCorrectly found at start (0 in a correct scene).
    int setUpErrors = 0;

    // Builds everything and hands the container and the heading to the controller.
    static MenuScene Build(engine::Scene& scene, zoMenuController& controller, const SceneSettings& settings,
                           int numWorlds, bool handheld);
};

} // namespace app
