// Menus, popups and bars of the scene.
#include "app/MenuScene.h"

#include "app/SceneSettings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_AchievementsPopup.h"
#include "ui/UI_BottomBar.h"
#include "ui/UI_DailyPuzzlesMenu.h"
#include "ui/UI_DesktopButtonManager.h"
#include "ui/UI_ExitToDesktop.h"
#include "ui/UI_FileNoticeReporter.h"
#include "ui/UI_GameServiceScreens.h"
#include "ui/UI_GameplayMenu.h"
#include "ui/UI_GraphicsSettings.h"
#include "ui/UI_HintExplanation.h"
#include "ui/UI_HintsRecieved.h"
#include "ui/UI_Icons.h"
#include "ui/UI_LanguageFontFollower.h"
#include "ui/UI_LanguagesMenu.h"
#include "ui/UI_Layout.h"
#include "ui/UI_LeaderboardPopup.h"
#include "ui/UI_LevelSelectMenu.h"
#include "ui/UI_MainMenu.h"
#include "ui/UI_MessageBox.h"
#include "ui/UI_OtherApps.h"
#include "ui/UI_PaletteAccents.h"
#include "ui/UI_PuzzleComplete.h"
#include "ui/UI_RateAppPopup.h"
#include "ui/UI_ScoreDisplayer.h"
#include "ui/UI_SettingsMenu.h"
#include "ui/UI_SignInDialog.h"
#include "ui/UI_SubHeadingManager.h"
#include "ui/UI_TutorialManager.h"
#include "ui/UI_UnlockDailyOrRandomPopup.h"
#include "ui/UI_UnlockWorld.h"
#include "ui/UI_UnlockWorldAnimation.h"
#include "ui/UI_WorldSelectMenu.h"
#include "ui/zoMenuContainer.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace app {

namespace {

// Higher orders are drawn later: popups cover the menus, and the flying stars cover both. The gaps
// leave room for a canvas in between.
constexpr int kMenusOrder = 10;
constexpr int kPopupsOrder = 20;
constexpr int kStarFlightOrder = 30;

// The small popups and the game service's screens, each in its slot, inactive like the others.
void BuildSmallPopups(MenuScene& menus, const SceneSettings& settings, bool handheld) {
    zoMenuContainer& c = *menus.container;
    engine::GameObject* parent = menus.popupParent;
    // The second argument is true on the desktop and false on a handheld.
    menus.settingsPopup = UI_SettingsMenu::Create(parent, !handheld);
    menus.settingsPopup->PrivacyPolicyURL = settings.PrivacyPolicyURL;
    menus.otherApps = UI_OtherApps::Create(parent);
    // The links are matched by position, so their order must stay as it is: Mac, iOS, Google Play,
    // Amazon, web.
    menus.otherApps->Links = {settings.QuillhavenMacStoreURL, settings.QuillhavenIOSURL,
                              settings.QuillhavenGooglePlayURL, settings.QuillhavenAmazonURL,
                              settings.QuillhavenWebURL};
    menus.hintsReceived = UI_HintsRecieved::Create(parent);
    menus.rateApp = UI_RateAppPopup::Create(parent);
    menus.rateApp->_rateURL = settings.RateURL;
    menus.messageBox = UI_MessageBox::Create(parent);
    menus.graphics = UI_GraphicsSettings::Create(parent);
    menus.exitPopup = UI_ExitToDesktop::Create(parent);
    menus.signIn = UI_SignInDialog::Create(parent);
    menus.achievements = UI_AchievementsPopup::Create(parent);
    menus.leaderboard = UI_LeaderboardPopup::Create(parent);
    // The container's slots hold the same objects as the record's fields. Build checks the
    // container at its end, so the slots have to be filled by then.
    c.settings_popup = menus.settingsPopup;
    c.other_apps_popup = menus.otherApps;
    c.video_reward_popup = menus.hintsReceived;
    c.rate_app_popup = menus.rateApp;
    c.message_popup = menus.messageBox;
    c.desktop_graphics_popup = menus.graphics;
    c.desktop_exit_popup = menus.exitPopup;
    c.game_service_sign_in_popup = menus.signIn;
    c.game_service_achievements_popup = menus.achievements;
    c.game_service_leaderboard_popup = menus.leaderboard;
    // The list type is spelled out because the pointers have ten different classes, from which no
    // common element type could be deduced. Each popup is switched off by itself, since waking the
    // popup canvas at the end of Build would otherwise bring them all up together.
    for (UI_PopupAnimator* popup : std::initializer_list<UI_PopupAnimator*>{
             menus.settingsPopup, menus.otherApps, menus.hintsReceived, menus.rateApp, menus.messageBox,
             menus.graphics, menus.exitPopup, menus.signIn, menus.achievements, menus.leaderboard}) {
        popup->SetTransitionTime(settings.PopupTransitionTime);
        popup->gameObject()->SetActive(false);
    }
    // Outside the popups (it never is one): it shows the file notices through the message box.
    auto* notices = menus.popupsRoot->AddComponent<UI_FileNoticeReporter>();
    notices->MessageBox = menus.messageBox;
    // Sits on the popup canvas and not on a popup, so it stays awake while the three screens it
    // opens are closed. Its Controller is set by Build, which has the controller at hand.
    menus.gameServiceScreens = menus.popupsRoot->AddComponent<UI_GameServiceScreens>();
    menus.gameServiceScreens->SignInDialog = menus.signIn;
    menus.gameServiceScreens->AchievementsPopup = menus.achievements;
    menus.gameServiceScreens->LeaderboardPopup = menus.leaderboard;
}

// The two root canvases, built inactive so that every screen's fields are set before it wakes, and
// the container on the menus' canvas.
void BuildCanvases(engine::Scene& scene, MenuScene& menus) {
    auto menusCanvas = kit::Canvas(scene, "MenuCanvas").Order(kMenusOrder);
    menus.menusRoot = menusCanvas;
    menus.menusRoot->SetActive(false);
    menus.menusRoot->AddComponent<UI_LanguageFontFollower>();
    auto menuSafe = kit::SafeArea(menusCanvas, "Safe");
    menus.menuParent = menuSafe;
    menus.container = menus.menusRoot->AddComponent<zoMenuContainer>();

    auto popupsCanvas = kit::Canvas(scene, "PopupCanvas").Order(kPopupsOrder);
    menus.popupsRoot = popupsCanvas;
    menus.popupsRoot->SetActive(false);
    menus.popupsRoot->AddComponent<UI_LanguageFontFollower>();
    menus.popupParent = kit::SafeArea(popupsCanvas, "Safe");
}

// The menus, drawn under the bars, in the order of their types; only the main menu starts active.
void BuildMenus(MenuScene& menus, const SceneSettings& settings, int numWorlds) {
    zoMenuContainer& c = *menus.container;
    menus.mainMenu = UI_MainMenu::Create(menus.menuParent);
    menus.mainMenu->UniquePuzzlesNeededToUnlockDaily = settings.UniquePuzzlesNeededToUnlockDaily;
    menus.mainMenu->UniquePuzzlesNeededToUnlockRandom = settings.UniquePuzzlesNeededToUnlockRandom;
    menus.worldSelect = UI_WorldSelectMenu::Create(menus.menuParent, numWorlds);
    menus.levelSelect = UI_LevelSelectMenu::Create(menus.menuParent);
    UI_DailyPuzzlesMenu* daily = UI_DailyPuzzlesMenu::Create(menus.menuParent);
    menus.dailyPuzzles = daily;
    menus.gameplayMenu = UI_GameplayMenu::Create(menus.menuParent);
    // The tutorial's overlay slides with the gameplay screen, under the bars and their hint button.
    if (UI_TutorialManager* tutorial = UI_TutorialManager::InstanceIfPresent()) {
        tutorial->BuildOverlay(menus.gameplayMenu->MainBodyContainer.Get()->gameObject());
    }
    // The explained hint's card, over the tutorial's guidance; the game flow tells it of each hint.
    IHintExplanationListener::Register(
        UI_HintExplanation::Build(menus.gameplayMenu->MainBodyContainer.Get()->gameObject()));
    c.main_menu = menus.mainMenu;
    c.world_select = menus.worldSelect;
    c.level_select = menus.levelSelect;
    c.daily_puzzles = daily;
    c.gameplay_menu = menus.gameplayMenu;
    for (UI_MenuAnimator* menu :
         {static_cast<UI_MenuAnimator*>(menus.mainMenu), static_cast<UI_MenuAnimator*>(menus.worldSelect),
          static_cast<UI_MenuAnimator*>(menus.levelSelect), static_cast<UI_MenuAnimator*>(daily),
          static_cast<UI_MenuAnimator*>(menus.gameplayMenu)}) {
        menu->SetTransitionTime(settings.MenuTransitionTime);
    }
    for (UI_MenuAnimator* hidden :
         {static_cast<UI_MenuAnimator*>(menus.worldSelect), static_cast<UI_MenuAnimator*>(menus.levelSelect),
          static_cast<UI_MenuAnimator*>(daily)}) {
        hidden->gameObject()->SetActive(false);
    }
}

// The bars over the menus and both button bars; the layout leaves exactly one of those active.
void BuildBars(MenuScene& menus) {
    zoMenuContainer& c = *menus.container;
    menus.bars = UI_Bars::Create(menus.menuParent);
    c.top_bar = menus.bars.TopBar;
    c.bottom_bar = menus.bars.BottomBar;
    c.desktop_overlay = menus.bars.DesktopOverlay;
    menus.bottomBar = UI_BottomBar::Build(menus.bars.BottomBarSlot.Get());
    menus.desktopBar =
        UI_DesktopButtonManager::Build(menus.bars.DesktopOverlay.Get(), UI_Layout::TopBar().yMin, [] {
            if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
                messenger->ShowExitToDesktopDialog();
            }
        });
}

// The star counter's icon on screen, where the stars of a world unlock start their flight.
engine::RectTransform* StarCounterIcon(const MenuScene& menus, bool handheld) {
    UI_ScoreDisplayer* score = menus.bars.Score.Get();
    if (score == nullptr) {
        return nullptr;
    }
    engine::Text* stars = handheld ? score->MobileStarsDisplay.Get() : score->DeskttopStarsDisplay.Get();
    if (stars == nullptr || stars->gameObject()->parent() == nullptr) {
        return nullptr;
    }
    engine::GameObject* icon = stars->gameObject()->parent()->FindChild("Icon");
    return icon != nullptr ? icon->GetComponent<engine::RectTransform>() : nullptr;
}

// The play flow's popups, the star flight over every popup, and the languages popup.
void BuildPlayPopups(engine::Scene& scene, MenuScene& menus, const SceneSettings& settings, bool handheld) {
    zoMenuContainer& c = *menus.container;
    UI_PuzzleComplete* complete = UI_PuzzleComplete::Create(menus.popupParent);
    complete->OpeningStartDelay = settings.PuzzleCompleteStartDelay;
    c.puzzle_complete_popup = complete;
    UI_UnlockWorld* unlockWorld = UI_UnlockWorld::Create(menus.popupParent);
    c.unlock_world_popup = unlockWorld;
    UI_UnlockDailyOrRandomPopup* unlockDaily = UI_UnlockDailyOrRandomPopup::Create(menus.popupParent);
    c.unlock_daily_or_random_popup = unlockDaily;
    unlockWorld->UnlockWorldAnimation =
        UI_UnlockWorldAnimation::Create(scene, kStarFlightOrder, StarCounterIcon(menus, handheld));
    for (UI_PopupAnimator* popup :
         {static_cast<UI_PopupAnimator*>(complete), static_cast<UI_PopupAnimator*>(unlockWorld),
          static_cast<UI_PopupAnimator*>(unlockDaily)}) {
        popup->SetTransitionTime(settings.PopupTransitionTime);
        popup->gameObject()->SetActive(false);
    }

    UI_LanguagesMenu* languages = UI_LanguagesMenu::Create(menus.popupParent);
    languages->SetTransitionTime(settings.PopupTransitionTime);
    languages->gameObject()->SetActive(false);
    c.languages_popup = languages;
}

// Hands the container and the heading to the controller, checks the scene as built, lays it out
// for the desktop or the handheld and wakes it.
void FinishMenus(MenuScene& menus, zoMenuController& controller, bool handheld) {
    // Popup buttons in the palette's colours.
    UI_PaletteAccents::Apply(menus.popupParent);

    // The hint arrow finds the bar's hint button among the bar's buttons (or points at them). The
    // desktop bar builds its own row under the overlay, not into the overlay's button slot.
    if (UI_TutorialManager* tutorial = UI_TutorialManager::InstanceIfPresent()) {
        engine::GameObject* buttons =
            handheld ? menus.bars.BottomBarSlot.Get() : menus.desktopBar->gameObject();
        tutorial->HintButtonTarget = buttons->GetComponent<engine::RectTransform>();
    }

    controller.MenuContainer = menus.container;
    controller.ConfirmQuit = !handheld;
    controller.SubHeadingManager = menus.bars.Heading;
    // The scene as stored must be right before the layout changes it.
    menus.setUpErrors = menus.container->MakeSureAllMenusAreSetUpCorrectly();
    if (!handheld) {
        menus.bars.SetToDesktopUI();
    }
    menus.menusRoot->SetActive(true);
    menus.popupsRoot->SetActive(true);
}

} // namespace

MenuScene MenuScene::Build(engine::Scene& scene, zoMenuController& controller, const SceneSettings& settings,
                           int numWorlds, bool handheld) {
    MenuScene menus;
    UI_Layout::SetHandheld(handheld);
    UI_Icons::RegisterAll();
    BuildCanvases(scene, menus);
    BuildMenus(menus, settings, numWorlds);
    BuildBars(menus);
    BuildPlayPopups(scene, menus, settings, handheld);
    BuildSmallPopups(menus, settings, handheld);
    menus.gameServiceScreens->Controller = &controller;
    FinishMenus(menus, controller, handheld);
    return menus;
}

} // namespace app
