// Menus, popups and bars of the scene.
#include "app/MenuScene.h"

#include "app/SceneSettings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_BottomBar.h"
#include "ui/UI_DesktopButtonManager.h"
#include "ui/UI_GameplayMenu.h"
#include "ui/UI_Icons.h"
#include "ui/UI_LanguageFontFollower.h"
#include "ui/UI_LanguagesMenu.h"
#include "ui/UI_Layout.h"
#include "ui/UI_LevelSelectMenu.h"
#include "ui/UI_MainMenu.h"
#include "ui/UI_PaletteAccents.h"
#include "ui/UI_PlaceholderMenu.h"
#include "ui/UI_PlaceholderPopup.h"
#include "ui/UI_PuzzleComplete.h"
#include "ui/UI_ScoreDisplayer.h"
#include "ui/UI_SettingsMenu.h"
#include "ui/UI_SmallPopups.h"
#include "ui/UI_UnlockDailyOrRandomPopup.h"
#include "ui/UI_UnlockWorld.h"
#include "ui/UI_UnlockWorldAnimation.h"
#include "ui/UI_SubHeadingManager.h"
#include "ui/UI_WorldSelectMenu.h"
#include "ui/zoMenuContainer.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace app {

namespace {

constexpr int kMenusOrder = 10;
constexpr int kPopupsOrder = 20;
constexpr int kStarFlightOrder = 30;

} // namespace

MenuScene MenuScene::Build(engine::Scene& scene, zoMenuController& controller, const SceneSettings& settings,
                           int numWorlds, bool handheld) {
    MenuScene menus;
    UI_Layout::SetHandheld(handheld);
    UI_Icons::RegisterAll();

    // Built inactive so that every screen's fields are set before it wakes.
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

    zoMenuContainer& c = *menus.container;
    // Menus first (drawn under the bars), in the order of their types.
    menus.mainMenu = UI_MainMenu::Create(menus.menuParent);
    menus.mainMenu->UniquePuzzlesNeededToUnlockDaily = settings.UniquePuzzlesNeededToUnlockDaily;
    menus.mainMenu->UniquePuzzlesNeededToUnlockRandom = settings.UniquePuzzlesNeededToUnlockRandom;
    menus.worldSelect = UI_WorldSelectMenu::Create(menus.menuParent, numWorlds);
    menus.levelSelect = UI_LevelSelectMenu::Create(menus.menuParent);
    UI_PlaceholderMenu* daily =
        UI_PlaceholderMenu::Create(menus.menuParent, "DailyPuzzles", "STR_MENU_DAILY", zoMenuType::MAIN_MENU);
    menus.gameplayMenu = UI_GameplayMenu::Create(menus.menuParent);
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

    menus.bars = UI_Bars::Create(menus.menuParent);
    c.top_bar = menus.bars.TopBar;
    c.bottom_bar = menus.bars.BottomBar;
    c.desktop_overlay = menus.bars.DesktopOverlay;
    // Both button bars are built; the layout leaves exactly one of them active.
    menus.bottomBar = UI_BottomBar::Build(menus.bars.BottomBarSlot);
    menus.desktopBar = UI_DesktopButtonManager::Build(menus.bars.DesktopOverlay, UI_Layout::TopBar().yMin, [] {
        if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
            messenger->ShowExitToDesktopDialog();
        }
    });

    // The play flow's popups.
    UI_PuzzleComplete* complete = UI_PuzzleComplete::Create(menus.popupParent);
    complete->_hintsAwardedPerWorldCompletion = settings.hintsAwardedPerWorldCompletion;
    complete->OpeningStartDelay = settings.PuzzleCompleteStartDelay;
    c.puzzle_complete_popup = complete;
    UI_UnlockWorld* unlockWorld = UI_UnlockWorld::Create(menus.popupParent);
    c.unlock_world_popup = unlockWorld;
    UI_UnlockDailyOrRandomPopup* unlockDaily = UI_UnlockDailyOrRandomPopup::Create(menus.popupParent);
    c.unlock_daily_or_random_popup = unlockDaily;
    // The stars of a world unlock fly from the star counter on screen, over every popup.
    engine::RectTransform* starIcon = nullptr;
    if (UI_ScoreDisplayer* score = menus.bars.Score) {
        engine::Text* stars = handheld ? score->MobileStarsDisplay.Get() : score->DeskttopStarsDisplay.Get();
        if (stars != nullptr && stars->gameObject()->parent() != nullptr) {
            if (engine::GameObject* icon = stars->gameObject()->parent()->FindChild("Icon")) {
                starIcon = icon->GetComponent<engine::RectTransform>();
            }
        }
    }
    unlockWorld->UnlockWorldAnimation = UI_UnlockWorldAnimation::Create(scene, kStarFlightOrder, starIcon);
    for (UI_PopupAnimator* popup : {static_cast<UI_PopupAnimator*>(complete), static_cast<UI_PopupAnimator*>(unlockWorld),
                                    static_cast<UI_PopupAnimator*>(unlockDaily)}) {
        popup->SetTransitionTime(settings.PopupTransitionTime);
        popup->gameObject()->SetActive(false);
    }

    // Popups: placeholders until their screens are built.
    struct Slot {
        engine::Handle<zoPopupItem>* field;
        const char* name;
        const char* title;
    };
    const Slot slots[] = {
        {&c.unlock_world_popup, "UnlockWorldPopup", "STR_UNLOCK_WORLD"},
        {&c.unlock_daily_or_random_popup, "UnlockDailyOrRandomPopup", "STR_LOCKED"},
        {&c.desktop_settings_popup, "DesktopSettingsPopup", "STR_SETTINGS"},
        {&c.desktop_graphics_popup, "GraphicsPopup", "STR_GRAPHICS_SETTINGS"},
    };
    for (const Slot& slot : slots) {
        if (slot.field->Get() != nullptr) {
            continue;
        }
        UI_PlaceholderPopup* popup = UI_PlaceholderPopup::Create(menus.popupParent, slot.name, slot.title);
        popup->SetTransitionTime(settings.PopupTransitionTime);
        popup->gameObject()->SetActive(false);
        *slot.field = popup;
    }

    UI_LanguagesMenu* languages = UI_LanguagesMenu::Create(menus.popupParent);
    languages->SetTransitionTime(settings.PopupTransitionTime);
    languages->gameObject()->SetActive(false);
    c.languages_popup = languages;

    // The small popups.
    auto keep = [&settings](UI_PopupAnimator* popup) {
        popup->SetTransitionTime(settings.PopupTransitionTime);
        popup->gameObject()->SetActive(false);
        return popup;
    };
    c.settings_popup = keep(UI_SettingsMenu::Create(menus.popupParent, !handheld));
    c.other_apps_popup = keep(UI_OtherApps::Create(menus.popupParent));
    c.video_reward_popup = keep(UI_HintsRecieved::Create(menus.popupParent));
    c.rate_app_popup = keep(UI_RateAppPopup::Create(menus.popupParent));
    c.message_popup = keep(UI_MessageBox::Create(menus.popupParent));
    c.desktop_exit_popup = keep(UI_ExitToDesktop::Create(menus.popupParent));

    // Popup buttons in the palette's colours.
    UI_PaletteAccents::Apply(menus.popupParent);

    controller.MenuContainer = menus.container;
    controller.SubHeadingManager = menus.bars.Heading;
    // The scene as stored must be right before the layout changes it.
    menus.setUpErrors = menus.container->MakeSureAllMenusAreSetUpCorrectly();
    if (!handheld) {
        menus.bars.SetToDesktopUI();
    }
    menus.menusRoot->SetActive(true);
    menus.popupsRoot->SetActive(true);
    return menus;
}

} // namespace app
