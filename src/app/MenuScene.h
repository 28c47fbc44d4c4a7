// The menus' part of the scene assembly: the canvases, the bars, every menu and popup of the
// container, the heading and the counters, wired to the menu controller. Built in the scene's start state,
// checked, then laid out for the desktop or the handheld.
#pragma once

#include "ui/UI_TopBar.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class UI_AchievementsPopup;
class UI_ExitToDesktop;
class UI_GameServiceScreens;
class UI_DailyPuzzlesMenu;
class UI_BottomBar;
class UI_DesktopButtonManager;
class UI_GameplayMenu;
class UI_GraphicsSettings;
class UI_HintsRecieved;
class UI_LeaderboardPopup;
class UI_MessageBox;
class UI_OtherApps;
class UI_RateAppPopup;
class UI_SettingsMenu;
class UI_SignInDialog;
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
    UI_DailyPuzzlesMenu* dailyPuzzles = nullptr;
    UI_GameplayMenu* gameplayMenu = nullptr;
    UI_SettingsMenu* settingsPopup = nullptr;
    UI_OtherApps* otherApps = nullptr;
    UI_HintsRecieved* hintsReceived = nullptr;
    UI_RateAppPopup* rateApp = nullptr;
    UI_MessageBox* messageBox = nullptr;
    UI_GraphicsSettings* graphics = nullptr;
    UI_ExitToDesktop* exitPopup = nullptr;
    UI_SignInDialog* signIn = nullptr;
    UI_AchievementsPopup* achievements = nullptr;
    UI_LeaderboardPopup* leaderboard = nullptr;
    // The game service's screens (handed to the game-service manager by the scene).
    UI_GameServiceScreens* gameServiceScreens = nullptr;
    UI_BottomBar* bottomBar = nullptr;
    UI_DesktopButtonManager* desktopBar = nullptr;
    // Set-up errors MakeSureAllMenusAreSetUpCorrectly found at start (0 in a correct scene).
    int setUpErrors = 0;

    // Builds everything and hands the container and the heading to the controller.
    static MenuScene Build(engine::Scene& scene, zoMenuController& controller, const SceneSettings& settings,
                           int numWorlds, bool handheld);
};

} // namespace app
