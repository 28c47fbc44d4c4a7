// The main, world and level menus: the locks of the daily and random puzzles, the level buttons by
// progress, and a locked world leading to its unlock popup.
#include "MenuSceneFixture.h"

#include <functional>

#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "game/UserGameData.h"
#include "ui/UI_LevelSelectMenu.h"
#include "ui/UI_MainMenu.h"
#include "ui/UI_WorldSelectMenu.h"

using namespace uitest;

namespace {

using NavigationMenusTest = MenuSceneTest;

// Checks what the navigation menus allow at a given progress and where back leads from a puzzle.
// Progress is put in place first, through preferences, the game data manager or the user data
// directly, and the menus are then refreshed or opened so that they read it. Clicks go through the
// menus' own handlers, and the outcome is read from the current menu, the popup stack and the
// shared game state. The tests on a narrow screen check layout numbers that follow from a content
// width of 600.
TEST_F(NavigationMenusTest, DailyPuzzlesUnlockAtTheHundredthDifferentSolve) {
    UI_MainMenu* main = game->screens.mainMenu;
    struct Case {
        int solves;
        bool unlocked;
        float alpha;
        zoMenuType menu;
        bool popup;
    };
    // The two cases sit on either side of the limit of 100. The locked one comes first because it
    // ends on the main menu, where the second must start.
    for (const Case& c : {Case{99, false, 0.3f, zoMenuType::MAIN_MENU, true},
                          Case{100, true, 0.8f, zoMenuType::DAILY_PUZZLES_MENU, false}}) {
        SCOPED_TRACE(c.solves);
        zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, c.solves);
        // The count was written straight to the preferences, so the menu has to be told to read it
        // again.
        main->Refresh();
        EXPECT_EQ(main->AreDailyPuzzlesUnlocked(), c.unlocked);
        EXPECT_FLOAT_EQ(main->DailyButton->color.a, c.alpha);
        EXPECT_FLOAT_EQ(main->DailyText->color.a, c.alpha);
        EXPECT_EQ(main->DailyLockedImage->activeSelf(), !c.unlocked);
        EXPECT_EQ(main->DailyUnlockedLockedImage->activeSelf(), c.unlocked);
        EXPECT_FALSE(main->AreRandomPuzzlesUnlocked()) << "the random puzzle needs 1000";
        main->OnDailyPuzzles();
        EXPECT_EQ(Current(), c.menu);
        EXPECT_EQ(Menus().HasActivePopups(), c.popup);
        if (c.popup) {
            EXPECT_EQ(Menus().ActivePopupTypes.back(), zoPopupType::UNLOCK_DAILY_OR_RANDOM_POPUP);
            EXPECT_EQ(game->state->NumPuzzlesRequiredToUnlockArea, 100);
            // Closes the unlock popup; otherwise the next case would still find it on the stack.
            Messenger().OnBack();
        }
    }
}

TEST_F(NavigationMenusTest, LevelButtonsFollowTheWorldsProgress) {
    GameDataManager& data = *game->gameData;
    for (int i = 0; i < 3; ++i) {
        // Solving levels 0 to 2 leaves level 3 as the next one and the rest locked.
        data.UpdateUserData_PuzzleComplete(PuzzleId::Level("tutorial", i), 10);
    }
    Messenger().OnPlaySelected();
    StepSeconds(0.6f);
    Messenger().OnWorldSelected("tutorial");
    StepSeconds(0.6f);
    const auto& buttons = game->screens.levelSelect->GetButtons();
    const int n = data.GetNumLevelsInWorld("tutorial");
    ASSERT_EQ(static_cast<int>(buttons.size()), n);
    for (int i = 0; i < n; ++i) {
        const UI_LevelButton* button = buttons[static_cast<size_t>(i)].Get();
        // Expected kinds by index: 0 to 2 completed, 3 next, 4 and up locked.
        const auto kind = i < 3    ? UI_LevelButton::Kind::Completed
                          : i == 3 ? UI_LevelButton::Kind::Next
                                   : UI_LevelButton::Kind::Locked;
        EXPECT_EQ(button->ButtonKind, kind) << i;
        EXPECT_EQ(button->LevelNumber->text, std::to_string(i + 1));
        // The last level shows the gift in place of the star, whatever its state, so exactly one
        // of the two is active on a button.
        EXPECT_EQ(button->RewardImageGiftGO->activeSelf(), i == n - 1) << "the gift marks the last level";
        EXPECT_EQ(button->RewardImageStarGO->activeSelf(), i != n - 1);
    }
    // A locked level only plays a sound; the next one opens.
    game->screens.levelSelect->OnLockedLevelClick(5);
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    // Handlers take the index from 0, so 3 is the button labelled 4.
    game->screens.levelSelect->OnLevelStartClick(3);
    EXPECT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
    EXPECT_EQ(game->state->NextPuzzle.Index, 3);
}

TEST_F(NavigationMenusTest, ALockedWorldOpensItsUnlockPopupAndTheListMatchesTheCatalogue) {
    Messenger().OnPlaySelected();
    StepSeconds(0.6f);
    UI_WorldSelectMenu* worlds = game->screens.worldSelect;
    const auto& catalogue = game->gameData->GetGameData().Worlds;
    ASSERT_EQ(worlds->WorldButtons.size(), catalogue.size());
    // On fresh user data the second world is still locked, so its click opens the popup and the
    // world list stays current.
    worlds->OnButtonClick(1);
    EXPECT_EQ(Menus().ActivePopupTypes.back(), zoPopupType::UNLOCK_WORLD_POPUP);
    EXPECT_EQ(game->state->UnlockWorldName, catalogue[1].Identifier);
    Messenger().OnBack();
    // Back closed only the popup, so the click lands on the world list, where the tutorial is open
    // from the start.
    worlds->OnButtonClick(0);
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    EXPECT_EQ(game->state->CurrentWorldName, "tutorial");
}

} // namespace

namespace {

TEST_F(NavigationMenusTest, AWorldButtonShowsOneStateByProgressAndStars) {
    UserGameData& user = game->gameData->GetUserGameData();
    // A world made by hand, so that price and level count are known: 10 stars and 3 levels. Init
    // puts it on an existing button of the list.
    PermanentWorldData world;
    world.Identifier = "normal_4_1";
    world.PuzzleType = "normal";
    world.PuzzleSize = "size_small";
    world.NumberOfLevels = 3;
    world.UnlockCost = 10;
    UI_WorldButton* button = game->screens.worldSelect->WorldButtons[2].Get();
    enum class State { Progress, Locked, Affordable, Complete };
    struct Case {
        const char* what;
        int stars;
        bool unlock;
        int solved;
        State state;
        float alpha;
    };
    // The order matters, because unlocks and progress stay in the user data from one case to the
    // next: the two locked cases must run before the first unlock. A price of 10 is out of reach
    // with 9 stars and met with exactly 10.
    for (const Case& c : {Case{"one star short", 9, false, 0, State::Locked, 0.3f},
                          Case{"exactly the price", 10, false, 0, State::Affordable, 0.8f},
                          Case{"unlocked, one solved", 0, true, 1, State::Progress, 0.8f},
                          Case{"every level solved", 0, true, 3, State::Complete, 0.8f}}) {
        SCOPED_TRACE(c.what);
        user.NumStars = c.stars;
        if (c.unlock) {
            user.UnlockWorld(world.Identifier);
        }
        if (c.solved > 0) {
            WorldProgress& progress = user.GetOrAddWorldProgress(world.Identifier);
            // Progress is set directly, without playing: 1 of 3 levels gives the progress view and
            // 3 of 3 the complete one.
            progress.NumLevelsCompleted = c.solved;
            progress.WorldIsUnlocked = true;
        }
        button->Init(world);
        // The four checks together require exactly one of the containers to be active.
        EXPECT_EQ(button->LockedContainer->activeSelf(), c.state == State::Locked);
        EXPECT_EQ(button->UnlockedContainer->activeSelf(), c.state == State::Affordable);
        EXPECT_EQ(button->ProgressContainer->activeSelf(), c.state == State::Progress);
        EXPECT_EQ(button->CompleteContainer->activeSelf(), c.state == State::Complete);
        EXPECT_FLOAT_EQ(button->ButtonBackImage->color.a, c.alpha);
        // size_small uses image 1, as in the daily buttons, where the first size also has the
        // second slot.
        EXPECT_TRUE(button->SizeImages[1]->activeSelf());
        if (c.state == State::Progress) {
            EXPECT_EQ(button->WorldProgressText->text, "1");
            EXPECT_EQ(button->WorldTotalText->text, "3");
        }
    }
    // An unknown size is logged and shows no size image; the rest is filled.
    engine::LogCapture log;
    // The size is the one field changed; the identifier stays, so the progress of the last case
    // still applies to this world.
    world.PuzzleSize = "size_enormous";
    UI_WorldButton* other = game->screens.worldSelect->WorldButtons[3].Get();
    for (const auto& image : other->SizeImages) {
        // Switched off by hand first, so that an image found active afterwards can only have been
        // switched on by Init.
        image->SetActive(false);
    }
    other->Init(world);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid size for world button: size_enormous"));
    for (const auto& image : other->SizeImages) {
        EXPECT_FALSE(image->activeSelf());
    }
    // All 3 levels are still recorded as solved, so the button reaches its complete state in spite
    // of the bad size.
    EXPECT_TRUE(other->CompleteContainer->activeSelf());
}

} // namespace

namespace {

TEST_F(NavigationMenusTest, APuzzleOpenedDirectlyLeadsBackToWhereItBelongs) {
    struct Case {
        const char* what;
        // One signature for the three ways to open a puzzle. PlayLevel reports success itself,
        // while the other two openers return true after the call.
        std::function<bool(app::GameScene&)> open;
        zoMenuType back;
    };
    const Case cases[] = {
        {"a world level", [](app::GameScene& g) { return g.PlayLevel("normal_5_2", 2); },
         zoMenuType::LEVEL_SELECT},
        {"the random puzzle",
         [](app::GameScene& g) {
             g.PlayRandom();
             return true;
         },
         zoMenuType::MAIN_MENU},
        {"a daily puzzle",
         [](app::GameScene& g) {
             g.PlayDaily(1);
             return true;
         },
         zoMenuType::DAILY_PUZZLES_MENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.open(*game));
        EXPECT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
        // Leaves time for the gameplay menu to arrive, so that back is not dropped by the block
        // after a menu change.
        StepSeconds(1.1f);
        Messenger().OnBack();
        EXPECT_EQ(Current(), c.back);
        StepSeconds(0.6f);
        if (c.back == zoMenuType::LEVEL_SELECT) {
            // The level list was never visited on the way in, so it must have taken its world from
            // the puzzle.
            EXPECT_EQ(game->screens.levelSelect->GetWorldName(), "normal_5_2");
        }
        // Back to the main menu for the next case.
        while (Current() != zoMenuType::MAIN_MENU) {
            // The number of backs differs by case: none after the random puzzle, while the level
            // list passes through the world list. The wait keeps the next back from being dropped.
            Messenger().OnBack();
            StepSeconds(0.6f);
        }
    }
}

TEST_F(NavigationMenusTest, ALockedLevelIsRefusedWithTheFailSoundAndSaysWhatOpensIt) {
    Messenger().OnPlaySelected();
    StepSeconds(0.6f);
    Messenger().OnWorldSelected("tutorial");
    StepSeconds(0.6f);
    zoSoundManager::ClearRecordedRequests();
    // Nothing is solved here, so level 0 is the next one and index 4 is locked.
    game->screens.levelSelect->OnLockedLevelClick(4);
    ASSERT_FALSE(zoSoundManager::RecordedRequests().empty());
    // The fail sound must be the first request and have no delay, ahead of any sound the popup
    // makes.
    EXPECT_EQ(zoSoundManager::RecordedRequests().front(), (zoSoundManager::Request{SND_FAIL, 0}));
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    // Comparing the whole list also shows that just one popup was opened.
    EXPECT_EQ(Menus().ActivePopupTypes, std::vector<zoPopupType>{zoPopupType::MESSAGE_POPUP});
    EXPECT_EQ(game->state->StringIDForMessageBox, "STR_LEVEL_LOCKED");
}

} // namespace

namespace {

// Upright, 600 pixels wide at a canvas scale of 1: the world list and the level grid are 600 units wide.
class NarrowScreenTest : public MenuSceneTest {
  protected:
    // The base fixture takes its screen size from here, so the scene is laid out upright from the
    // start.
    std::pair<int, int> ScreenSize() const override { return {600, 1536}; }
};

TEST_F(NarrowScreenTest, AListSixHundredWideHasTenPercentMarginsAndButtonsAQuarterOfTheirWidth) {
    Messenger().OnPlaySelected();
    StepSeconds(0.6f);
    UI_WorldSelectMenu* worlds = game->screens.worldSelect;
    // The figures below all derive from this width, so the test stops if the content is not 600
    // wide.
    ASSERT_FLOAT_EQ(worlds->ContentContiner->PixelAdjustedRect().width, 600);
    const engine::RectOffset& padding = worlds->VerticalLayoutController->padding;
    // Ten percent of 600 is 60 on either side.
    EXPECT_EQ(padding.left, 60);
    EXPECT_EQ(padding.right, 60);
    EXPECT_EQ(padding.top, 24);
    EXPECT_EQ(padding.bottom, 24);
    // The margins leave 600 - 2 * 60 = 480 for a button, and a quarter of that is 120.
    EXPECT_FLOAT_EQ(worlds->WorldButtons[0]->ObjectLayoutElement->preferredHeight, 120);
}

} // namespace

namespace {

TEST_F(NarrowScreenTest, AGridSixHundredWideHasCellsOfEightyByNinetySix) {
    Messenger().OnPlaySelected();
    StepSeconds(0.6f);
    Messenger().OnWorldSelected("tutorial");
    StepSeconds(0.6f);
    const engine::GridLayoutGroup& grid = *game->screens.levelSelect->GridLayoutController.Get();
    // As with the world list, the cell sizes hold only for a content width of 600.
    ASSERT_FLOAT_EQ(game->screens.levelSelect->ContentContiner->PixelAdjustedRect().width, 600);
    EXPECT_EQ(grid.constraintCount, 5);
    // Five cells of 80 and four gaps of 20 take 400 + 80 = 480, which leaves 120 of the 600 for
    // the sides.
    EXPECT_FLOAT_EQ(grid.cellSize.x, 80);
    // The cells are taller than wide by a factor of 1.2: 80 * 1.2 = 96.
    EXPECT_FLOAT_EQ(grid.cellSize.y, 96);
    EXPECT_FLOAT_EQ(grid.spacing.x, 20);
    EXPECT_FLOAT_EQ(grid.spacing.y, 20);
    EXPECT_EQ(grid.padding.top, 24);
    EXPECT_EQ(grid.padding.bottom, 24);
}

} // namespace
