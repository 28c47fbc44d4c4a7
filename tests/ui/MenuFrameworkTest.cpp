// The menu framework on the real scene: the start state, the back action everywhere, the 0.3 s block,
// popups stacked, the queued re-show of the gameplay menu and the slides' timing.
#include "MenuSceneFixture.h"

#include <algorithm>

#include "engine/input/ScriptedInput.h"
#include "engine/scene/Time.h"
#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "game/UserGameData.h"
#include "ui/UI_ExitToDesktop.h"
#include "ui/UI_GameplayMenu.h"
#include "ui/UI_MainMenu.h"
#include "ui/UI_PopupAnimator.h"
#include "ui/UI_WorldSelectMenu.h"
#include "ui/zoMenuContainer.h"

using namespace uitest;

namespace {

// Sends the messages that buttons would send and checks how the menu manager answers: which menu
// is current, which popups are stacked and what the slides, underlays and sounds do over time. The
// current menu and the popup stack change at the request, while the animations need frames, so the
// tests check some values at once and others after stepping. Most walks wait 0.6 s between menu
// changes, because a change requested within 0.3 s of the last is dropped. Sound checks read a
// recorded list, which is cleared first.
class MenuFrameworkTest : public MenuSceneTest {
  protected:
    // Walks main → worlds → levels of the tutorial → its first level, letting each slide finish.
    void OpenFirstTutorialLevel() {
        Messenger().OnPlaySelected();
        StepSeconds(0.6f);
        Messenger().OnWorldSelected("tutorial");
        StepSeconds(0.6f);
        Messenger().OnLevelSelected("tutorial", 0);
        StepSeconds(0.6f);
    }
    // The cast gives null when the type has no popup or the popup is not a UI_PopupAnimator.
    // Callers use the result unchecked, so pass a type known to exist.
    UI_PopupAnimator* Popup(zoPopupType type) const {
        return dynamic_cast<UI_PopupAnimator*>(game->screens.container->GetPopup(type));
    }
};

TEST_F(MenuFrameworkTest, TheSceneStartsAtTheMainMenuInItsCheckedStartState) {
    EXPECT_EQ(game->screens.setUpErrors, 0) << "MakeSureAllMenusAreSetUpCorrectly logged set-up errors";
    EXPECT_EQ(Current(), zoMenuType::MAIN_MENU);
    EXPECT_TRUE(game->screens.mainMenu->IsShown());
    EXPECT_FALSE(Menus().HasActivePopups());

    // The check reports each object out of its start state with the set-up line (the desktop layout
    // has since swapped the bottom bar for the overlay: two).
    engine::LogCapture log;
    EXPECT_EQ(game->screens.container->MakeSureAllMenusAreSetUpCorrectly(), 2);
    // The world menu should be inactive at the start, so switching it on adds one to the count.
    // The two calls then log 2 + 3 = 5 errors.
    game->screens.worldSelect->gameObject()->SetActive(true);
    EXPECT_EQ(game->screens.container->MakeSureAllMenusAreSetUpCorrectly(), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "!!!  Setup Error !!! - Fix ASAP"));
}

TEST_F(MenuFrameworkTest, BackWalksTheTableFromAWorldLevelToTheMainMenuAndThenQuits) {
    OpenFirstTutorialLevel();
    ASSERT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
    ASSERT_EQ(game->gameplay->GetCurrentWorldName(), "tutorial");
    const zoMenuType expected[] = {zoMenuType::LEVEL_SELECT, zoMenuType::WORLD_SELECT, zoMenuType::MAIN_MENU};
    for (zoMenuType menu : expected) {
        Messenger().OnBack();
        EXPECT_EQ(Current(), menu);
        EXPECT_FALSE(engine::Application::quitRequested());
        // Lets the slide end and the 0.3 s block pass; without it the next back would be dropped.
        StepSeconds(0.6f);
    }
    // The desktop asks first; the question's yes quits.
    Messenger().OnBack();
    ASSERT_TRUE(Menus().HasActivePopups());
    // The newest popup is at the back of the list.
    EXPECT_EQ(Menus().ActivePopupTypes.back(), zoPopupType::EXIT_TO_DESKTOP_POPUP);
    EXPECT_FALSE(engine::Application::quitRequested());
    game->screens.exitPopup->OnYes();
    EXPECT_TRUE(engine::Application::quitRequested()) << "back on the main menu quits";
}

TEST_F(MenuFrameworkTest, EscapeIsTheBackAction) {
    Messenger().OnPlaySelected();
    StepSeconds(0.6f);
    engine::ScriptedInput script;
    engine->SetScriptedInput(&script);
    // The key is set for the frame after the current one, so that the coming steps pick it up.
    script.TapKey(engine::Time::frameCount() + 1, engine::KeyCode::Escape);
    Step();
    Step();
    // The script is a local object and the engine holds a pointer to it, so it is detached before
    // it goes out of scope.
    engine->SetScriptedInput(nullptr);
    EXPECT_EQ(Current(), zoMenuType::MAIN_MENU);
}

TEST_F(MenuFrameworkTest, AMenuChangeWithinAThirdOfASecondIsDroppedButBackStillClosesAPopup) {
    Messenger().OnPlaySelected();
    StepSeconds(0.1f);
    Messenger().OnWorldSelected("tutorial");
    EXPECT_EQ(Current(), zoMenuType::WORLD_SELECT) << "the second request is ignored";
    // Opening a popup is not a menu change, so the block does not hold it back.
    Messenger().OnSettingsSelected();
    Messenger().OnBack();
    EXPECT_FALSE(Menus().HasActivePopups()) << "back closes the popup during the block";
    EXPECT_EQ(Current(), zoMenuType::WORLD_SELECT);
    // Adds up to 0.4 s since the first change, past the 0.3 s block, so the same request now goes
    // through.
    StepSeconds(0.3f);
    Messenger().OnWorldSelected("tutorial");
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
}

TEST_F(MenuFrameworkTest, PopupsStackWithALighterUnderlayAndCloseNewestFirst) {
    Messenger().OnSettingsSelected();
    Messenger().OnLanguageSelected();
    Messenger().ShowMessageBox("STR_NOT_ENOUGH_STARS");
    StepSeconds(0.5f);
    // The first popup darkens the screen fully; one opened above another uses 0.7, so that stacked
    // underlays do not turn the screen black.
    EXPECT_FLOAT_EQ(Popup(zoPopupType::SETTINGS_POPUP)->GetUnderlayAlphaMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(Popup(zoPopupType::LANGUAGES_POPUP)->GetUnderlayAlphaMultiplier(), 0.7f);
    EXPECT_FLOAT_EQ(Popup(zoPopupType::MESSAGE_POPUP)->GetUnderlayOpacity(), 0.7f);
    EXPECT_EQ(game->state->StringIDForMessageBox, "STR_NOT_ENOUGH_STARS");

    Messenger().OnBack();
    // Compared at once: back takes the popup off the stack right away, and its closing animation
    // is given time afterwards.
    EXPECT_EQ(Menus().ActivePopupTypes,
              (std::vector<zoPopupType>{zoPopupType::SETTINGS_POPUP, zoPopupType::LANGUAGES_POPUP}));
    StepSeconds(0.4f);
    EXPECT_FALSE(Popup(zoPopupType::MESSAGE_POPUP)->IsShown());
    EXPECT_TRUE(Popup(zoPopupType::LANGUAGES_POPUP)->IsShown());
    // Two backs with no wait between them both count, since closing popups is not subject to the
    // block.
    Messenger().OnBack();
    Messenger().OnBack();
    EXPECT_FALSE(Menus().HasActivePopups());
    EXPECT_FALSE(engine::Application::quitRequested()) << "each back only closed a popup";
    Menus().DismissPopup(); // an empty stack is left alone
    EXPECT_TRUE(Menus().ActivePopups.empty());
}

TEST_F(MenuFrameworkTest, BackUnderThePuzzleCompletePopupLeavesTheGameplayMenuToo) {
    OpenFirstTutorialLevel();
    Messenger().OnPuzzleComplete();
    // A single back both closes the popup and leaves the puzzle, unlike the other popups, where
    // back stops at the popup.
    Messenger().OnBack();
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    EXPECT_FALSE(Menus().HasActivePopups());
}

TEST_F(MenuFrameworkTest, TheGameplayMenuShownAgainSlidesOutThenInWithTheNextPuzzle) {
    OpenFirstTutorialLevel();
    UI_GameplayMenu* gameplay = game->screens.gameplayMenu;
    ASSERT_TRUE(gameplay->IsShown());
    zoSoundManager::ClearRecordedRequests();
    // Counts requests equal in both sound and delay, so a delayed transition sound would not be
    // included.
    auto transitionSounds = [] {
        const auto& sounds = zoSoundManager::RecordedRequests();
        return std::count(sounds.begin(), sounds.end(), zoSoundManager::Request{SND_TRANSITION, 0});
    };
    Messenger().OnLevelSelected("tutorial", 1);
    EXPECT_EQ(transitionSounds(), 1) << "at the request";
    EXPECT_TRUE(gameplay->IsHiding());
    EXPECT_TRUE(gameplay->HasPendingShow());
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 0) << "the new puzzle waits for the slide-out";
    // The old puzzle must stay on the board while it is sliding out: at 0.45 s it is still level
    // 0, and by 0.55 s the queued show has loaded level 1.
    StepSeconds(0.45f);
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 1);
    EXPECT_EQ(transitionSounds(), 2) << "and again when the queued show starts";
    EXPECT_FALSE(gameplay->IsHiding());
    StepSeconds(0.5f);
    EXPECT_TRUE(gameplay->IsShown());
}

TEST_F(MenuFrameworkTest, AFirstShowEnablesTheCanvasOnTheSecondFrameAndTheSlideOvershoots) {
    UI_WorldSelectMenu* worlds = game->screens.worldSelect;
    Messenger().OnPlaySelected();
    Step();
    // The canvas stays off for the first frame after the request and comes on in the second.
    EXPECT_FALSE(worlds->MenuCanvas->IsEnabled());
    Step();
    EXPECT_TRUE(worlds->MenuCanvas->IsEnabled());
    const float W = worlds->GetTotalWidth();
    ASSERT_GT(W, 0);
    // Shown from +1 (deeper), so the panel comes in from the right and passes a little beyond 0.
    float least = W;
    // The lowest position over 30 frames catches the overshoot, which must lie between 1 and 4
    // percent of the width beyond 0 before the panel settles there.
    for (int i = 0; i < 30; ++i) {
        Step();
        least = std::min(least, worlds->MainBodyContainer->anchoredPosition.x);
    }
    EXPECT_LT(least, -0.01f * W);
    EXPECT_GT(least, -0.04f * W);
    EXPECT_NEAR(worlds->MainBodyContainer->anchoredPosition.x, 0, 0.001f * W);
}

TEST_F(MenuFrameworkTest, InvalidTypesAreLoggedAndYieldNothing) {
    engine::LogCapture log;
    EXPECT_EQ(game->screens.container->GetMenu(zoMenuType::NONE), nullptr);
    EXPECT_EQ(game->screens.container->GetPopup(zoPopupType::NONE), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid menu type passed in: NONE"));
    // On the desktop scene the graphics type resolves to the desktop popup.
    EXPECT_EQ(game->screens.container->GetPopup(zoPopupType::GRAPHICS_SETTINGS_POPUP),
              game->screens.container->desktop_graphics_popup.Get());
}

} // namespace

namespace {

TEST_F(MenuFrameworkTest, ADelayedPopupWaitsUnseenAndItsSoundWaitsWithIt) {
    OpenFirstTutorialLevel();
    zoSoundManager::ClearRecordedRequests();
    const int starsBefore = game->gameData->GetUserGameData().NumStars;
    Messenger().OnPuzzleComplete();
    const auto& sounds = zoSoundManager::RecordedRequests();
    // The sound is requested at once but carries a delay of 1.8 s, so it is heard when the popup
    // appears.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), zoSoundManager::Request{SND_TRANSITION_FAST, 1.8f}),
              sounds.end());
    UI_PopupAnimator* popup = Popup(zoPopupType::PUZZLE_COMPLETE_POPUP);
    // 1.7 s is just short of the delay and the next 0.5 s brings it to 2.2 s. The underlay object
    // is already active in the first part but fully clear.
    StepSeconds(1.7f);
    EXPECT_TRUE(popup->DarkeningUnderlay->activeSelf());
    EXPECT_FLOAT_EQ(popup->GetUnderlayOpacity(), 0) << "clear for the whole delay";
    StepSeconds(0.5f);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_FLOAT_EQ(popup->GetUnderlayOpacity(), 1);
    // The solve was recorded once: the first tutorial level is done and earned its star.
    EXPECT_EQ(game->gameData->GetUserWorldProgress("tutorial").NumLevelsCompleted, 1);
    EXPECT_EQ(game->gameData->GetUserGameData().NumStars, starsBefore + 1);
    Messenger().OnNextPuzzle();
    // Long enough for the old puzzle to slide out and the next one to slide in.
    StepSeconds(1.1f);
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 1);
    EXPECT_FALSE(popup->DarkeningUnderlay->activeSelf());
}

} // namespace

namespace {

TEST_F(MenuFrameworkTest, CompletingAWorldRecordsItsHintsWithTheSolveAndLeadsToTheWorlds) {
    GameDataManager& data = *game->gameData;
    const int last = data.GetNumLevelsInWorld("tutorial") - 1;
    // Solves all levels but the last, so that the solve below is the one that completes the world.
    for (int i = 0; i < last; ++i) {
        data.UpdateUserData_PuzzleComplete(PuzzleId::Level("tutorial", i), 1);
    }
    ASSERT_TRUE(game->PlayLevel("tutorial", last));
    StepSeconds(0.6f);
    // Both counts are taken after the preparing solves, so their rewards do not enter the
    // differences below.
    const int hints = data.GetNumHints();
    const int stars = data.GetUserGameData().NumStars;
    Messenger().OnPuzzleComplete();
    StepSeconds(1.9f);
    EXPECT_EQ(data.GetNumHints(), hints + 3) << "saved with the solve, so quitting now keeps them";
    StepSeconds(0.3f);
    // Checked again at 2.2 s, when the popup is up: showing it must not add the three hints a
    // second time.
    EXPECT_EQ(data.GetNumHints(), hints + 3);
    EXPECT_EQ(data.GetUserGameData().NumStars, stars + 6) << "a star and the world's five";
    Messenger().OnNextPuzzle();
    EXPECT_EQ(Current(), zoMenuType::WORLD_SELECT) << "after a world's last level";
}

} // namespace
