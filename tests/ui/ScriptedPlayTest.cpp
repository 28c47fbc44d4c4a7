// Scripted play through the real screens, headless: every step a play-script action (taps on the
// screens' own buttons, keys, clicks on the board) fed through the same input path as a mouse.
#include "ScriptedPlayFixture.h"

#include "app/LanguageStart.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/base/TextResolver.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"
#include "framework/zoLocalisationManager.h"
#include "game/GameDataManager.h"
#include "game/PermanentGameData.h"
#include "game/UserGameData.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/Side.h"
#include "ui/UI_LanguagesMenu.h"
#include "ui/UI_LevelSelectMenu.h"
#include "ui/UI_MainMenu.h"
#include "ui/zoMenuContainer.h"

#include <sstream>

using namespace uitest;

namespace {

// Plays whole routes through the game by mouse, keyboard and controller, and checks back
// navigation, stacked popups, world unlocking, hints, reset with undo, and a language change. Each
// test feeds scripts to Play, which returns once the script has run, waits included, and then
// reads the menus, board and player data directly. The scene carries over between Play calls in a
// test, so each script starts on the screen the last one left. Waits matter too: a menu change
// blocks the next one for 0.3 s, which is why most routes pause for longer.
TEST_F(ScriptedPlayTest, MainMenuToAWorldIntoALevelSolvedOnToTheNextAndBackToTheWorlds) {
    Play("wait 0.6\ntap Play\nwait 0.6\n");
    EXPECT_EQ(Current(), zoMenuType::WORLD_SELECT);
    Play("tap WorldButton\nwait 0.6\n");
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    EXPECT_EQ(game->state->CurrentWorldName, "tutorial");
    Play("tap Next\nwait 0.8\n");
    // An assertion that fails inside Play leaves only Play, so the menu is asserted here before
    // the board is used.
    ASSERT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
    EXPECT_EQ(game->gameplay->GetCurrentWorldName(), "tutorial");
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 0);

    // The click positions are worked out when the script text is built, before any of it runs, so
    // the level must already be in place; the 0.8 s wait above sees to that.
    Play(SolveScript() + "wait 0.3\n");
    EXPECT_TRUE(game->gameplay->GetGameGrid()->IsSolved(false)) << "the clicks drew the whole loop";
    EXPECT_FALSE(Menus().HasActivePopups()) << "the board stays solved for half a second first";
    // With the 0.3 s above this makes 2.8 s, enough for the half second on the solved board, the
    // popup's 1.8 s wait and its 0.3 s slide, 2.6 s together. The tap on the popup's button below
    // needs it to have arrived.
    Play("wait 2.5\n");
    EXPECT_EQ(TopPopup(), zoPopupType::PUZZLE_COMPLETE_POPUP);

    // The popup leads on to the next level of the world.
    Play("tap PuzzleCompletePopup/Next\nwait 1.2   # the level slides out, the next one in\n");
    ASSERT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
    EXPECT_FALSE(Menus().HasActivePopups());
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 1);

    // Solved again; back under the popup leaves the level for the world's levels and closes the
    // popup, and back once more reaches the world list.
    Play(SolveScript() + "wait 3\n");
    ASSERT_EQ(TopPopup(), zoPopupType::PUZZLE_COMPLETE_POPUP);
    Play("key Escape\nwait 0.6\n");
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    EXPECT_FALSE(Menus().HasActivePopups());
    const auto& buttons = game->screens.levelSelect->GetButtons();
    // Guards the index below: buttons[2] is the third level, so at least three buttons must exist.
    ASSERT_GT(buttons.size(), 2u);
    EXPECT_EQ(buttons[2]->gameObject()->name, "Next") << "two levels solved: the third is next";
    // The path names the parent as well, which picks the bar's own button.
    Play("tap DesktopBar/Back\nwait 0.6\n");
    EXPECT_EQ(Current(), zoMenuType::WORLD_SELECT);
}

// The tutorial's first level is solved by the loop round its top-left two by two tiles; from the
// top-left dot, DRAW is held while the cursor walks round it.
std::string WalkRoundTheTopLeftBlock(const std::string& step, const std::string& drawDown,
                                     const std::string& drawUp) {
    // The step text is a prefix that the direction completes, so "pad dp" gives "pad dpright".
    // DRAW goes down only after this first direction, which therefore draws nothing.
    std::string script = step + "right\n" + drawDown + "\n"; // the first direction shows the cursor
    // Two moves along each edge of the block make eight sides, and the moves cancel out, so the
    // walk ends on the dot where it began and the loop is closed.
    for (const char* direction : {"right", "right", "down", "down", "left", "left", "up", "up"}) {
        script += step + direction + "\n";
    }
    // Released only after the eighth move, as the last side is drawn while DRAW is held.
    return script + drawUp + "\n";
}

TEST_F(ScriptedPlayTest, KeysAloneGoFromTheMainMenuThroughTheWorldsToASolvedLevelAndTheNext) {
    Play("wait 0.6\n"
         "key Down                 # the ring shows on the first widget under the bar: Play\n"
         "key Return\n"
         "wait 0.6\n");
    ASSERT_EQ(Current(), zoMenuType::WORLD_SELECT);
    // Tab and Space stand in for the Down and Return used on the other menus, so both pairs of
    // keys are covered.
    Play("key Tab\nkey Space\nwait 0.6\n");
    ASSERT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    EXPECT_EQ(game->state->CurrentWorldName, "tutorial");
    Play("key Down\nkey Return\nwait 0.8\n");
    ASSERT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 0);

    // Shift held while the arrows walk draws; the script's keys are chords of shift.
    std::string walk = "key Right\n";
    // The same eight moves as in WalkRoundTheTopLeftBlock, after an unshifted Right that only
    // shows the cursor. The helper does not fit here because shift is part of each key line
    // instead of being pressed and released on lines of its own.
    for (const char* direction : {"Right", "Right", "Down", "Down", "Left", "Left", "Up", "Up"}) {
        walk += std::string("key shift+") + direction + "\n";
    }
    Play(walk + "wait 3\n");
    ASSERT_EQ(TopPopup(), zoPopupType::PUZZLE_COMPLETE_POPUP);
    // Menu, Replay, Next: the ring starts on the first.
    Play("key Down\nkey Right\nkey Right\nkey Return\nwait 1.2\n");
    ASSERT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
    EXPECT_FALSE(Menus().HasActivePopups());
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 1);
}

TEST_F(ScriptedPlayTest, AControllerAloneGoesTheSameWayThroughItsVirtualPad) {
    Play("wait 0.6\n"
         "pad dpdown\n"
         "pad a\n"
         "wait 0.6\n");
    ASSERT_EQ(Current(), zoMenuType::WORLD_SELECT);
    Play("pad dpdown\npad a\nwait 0.6\n");
    ASSERT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    Play("pad dpdown\npad a\nwait 0.8\n");
    ASSERT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
    // "pad a down" and "pad a up" hold the button across the whole walk, where a plain "pad a"
    // elsewhere is a single press.
    Play(WalkRoundTheTopLeftBlock("pad dp", "pad a down", "pad a up") + "wait 3\n");
    ASSERT_EQ(TopPopup(), zoPopupType::PUZZLE_COMPLETE_POPUP);
    // The same moves as with the keys: down brings up the ring on Menu, and two steps right pass
    // Replay to reach Next.
    Play("pad dpdown\npad dpright\npad dpright\npad a\nwait 1.2\n");
    ASSERT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 1);

    // B is back, from the level to its world's levels.
    Play("pad b\nwait 0.6\n");
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
}

TEST_F(ScriptedPlayTest, BackLeadsEveryMenuToItsTargetAndAsksToQuitOnlyFromTheMainMenu) {
    // Every menu of the back table, reached through the screens and left with Escape or the bar's
    // back button.
    zoPrefs::SetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 1000);
    // The solve count was written straight to the preferences, so the main menu is refreshed
    // before the last two rows tap Daily and Random on it.
    game->screens.mainMenu->Refresh();
    struct Row {
        const char* to;
        zoMenuType at;
        const char* back;
        zoMenuType target;
    };
    // The rows form one route and depend on their order, each starting where the one before ended.
    // The third begins on the world list that the second went back to, and the fourth needs two
    // Escapes to get from level selection to the main menu before it taps Daily.
    const Row rows[] = {
        {"tap Play", zoMenuType::WORLD_SELECT, "key Escape", zoMenuType::MAIN_MENU},
        {"tap Play\nwait 0.6\ntap WorldButton", zoMenuType::LEVEL_SELECT, "key Backspace",
         zoMenuType::WORLD_SELECT},
        {"tap WorldButton\nwait 0.6\ntap Next", zoMenuType::GAMEPLAY_MENU, "tap DesktopBar/Back",
         zoMenuType::LEVEL_SELECT},
        {"key Escape\nwait 0.6\nkey Escape\nwait 0.6\ntap Daily", zoMenuType::DAILY_PUZZLES_MENU,
         "key Escape", zoMenuType::MAIN_MENU},
        {"tap Random", zoMenuType::GAMEPLAY_MENU, "key Escape", zoMenuType::MAIN_MENU},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.to);
        Play(std::string("wait 0.6\n") + row.to + "\nwait 0.8\n");
        // Ends the whole test on a mismatch, as the rows after it would start from the wrong menu.
        ASSERT_EQ(Current(), row.at);
        Play(std::string(row.back) + "\nwait 0.6\n");
        EXPECT_EQ(Current(), row.target);
        EXPECT_FALSE(engine::Application::quitRequested());
    }
    ASSERT_EQ(Current(), zoMenuType::MAIN_MENU);

    // On the main menu a popup only closes; with none open, back asks whether to quit (on the
    // desktop), and its yes quits and the script stops there.
    Play("tap DesktopBar/Settings\nwait 0.4\nkey Escape\nwait 0.4\n");
    EXPECT_FALSE(Menus().HasActivePopups());
    EXPECT_FALSE(engine::Application::quitRequested());
    Play("key Escape\nwait 0.6\n");
    EXPECT_EQ(TopPopup(), zoPopupType::EXIT_TO_DESKTOP_POPUP);
    EXPECT_FALSE(engine::Application::quitRequested());
    // If the script ran on after Yes, the tap on Play would open the world list and the menu check
    // below would fail. Play still expects a result of 0, so a script cut short by quitting counts
    // as a success.
    Play("tap Yes\ntap Play\n");
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(Current(), zoMenuType::MAIN_MENU) << "nothing after the quit was played";
}

TEST_F(ScriptedPlayTest, AMenuChangeBlocksTheNextForAThirdOfASecondButNotPopupsOrTheQuitQuestion) {
    // There is no wait between the two actions, so Escape arrives while the change to the world
    // list still blocks another.
    Play("wait 0.6\ntap Play\nkey Escape\n");
    EXPECT_EQ(Current(), zoMenuType::WORLD_SELECT) << "the back came within 0.3 s of the change";
    // Still no wait: Escape closes the popup and is used up by that, so the menu beneath stays.
    Play("tap DesktopBar/Settings\nkey Escape\n");
    EXPECT_FALSE(Menus().HasActivePopups()) << "a popup opens and closes during the block";
    EXPECT_EQ(Current(), zoMenuType::WORLD_SELECT);
    // The frames already spent on the popup count towards the block, so 0.3 s more is certain to
    // outlast it.
    Play("wait 0.3\nkey Escape\n");
    EXPECT_EQ(Current(), zoMenuType::MAIN_MENU) << "after 0.3 s the back goes through";
    // The change back to the main menu has just begun a new block, and this Escape falls inside
    // it.
    Play("key Escape\n");
    EXPECT_EQ(TopPopup(), zoPopupType::EXIT_TO_DESKTOP_POPUP)
        << "on the main menu back asks to quit even during the block";
}

TEST_F(ScriptedPlayTest, TwoPopupsDeepTheTopOneTakesThePointerAndBackClosesNewestFirst) {
    Play("wait 0.6\ntap DesktopBar/Settings\nwait 0.4\n");
    ASSERT_EQ(TopPopup(), zoPopupType::SETTINGS_POPUP);
    // The settings popup's language button opens the second popup over the first.
    Play("tap SettingsPopup/Language\nwait 0.4\n");
    // The list runs from oldest to newest, so its last entry is the popup on top.
    ASSERT_EQ(Menus().ActivePopupTypes,
              (std::vector<zoPopupType>{zoPopupType::SETTINGS_POPUP, zoPopupType::LANGUAGES_POPUP}));
    auto* languages = static_cast<UI_PopupAnimator*>(game->screens.container->languages_popup.Get());
    EXPECT_FLOAT_EQ(languages->GetUnderlayAlphaMultiplier(), UI_PopupAnimator::StackedUnderlayAlpha)
        << "shown over one popup";

    // The bar's settings button and the main menu's play button lie under both popups.
    Play("click 118 42\nwait 0.4\nclick 640 400\nwait 0.6\n");
    // A click that got through to Play would have changed the menu, and one that reached the bar's
    // settings button could show in the popup list checked next.
    EXPECT_EQ(Current(), zoMenuType::MAIN_MENU);
    EXPECT_EQ(Menus().ActivePopupTypes,
              (std::vector<zoPopupType>{zoPopupType::SETTINGS_POPUP, zoPopupType::LANGUAGES_POPUP}));

    Play("key Escape\nwait 0.4\n");
    EXPECT_EQ(TopPopup(), zoPopupType::SETTINGS_POPUP);
    Play("tap SettingsPopup/Close\nwait 0.4\n");
    EXPECT_FALSE(Menus().HasActivePopups());
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(ScriptedPlayTest, ALockedWorldOpensForItsStarsAndNotForOneLess) {
    // A reference to the live player data: stars set through it are what the unlock popup sees,
    // and what it spends can be read back here.
    UserGameData& user = game->gameData->GetUserGameData();
    // Counted from zero, so this is the second world, the same one that WorldButton[1] taps below.
    const std::string world = game->gameData->GetGameData().Worlds[1].Identifier;
    const int cost = game->gameData->GetWorldUnlockCost(world);
    // A free world would make the case of one star too few meaningless, with cost - 1 below zero.
    ASSERT_GT(cost, 0);
    ASSERT_FALSE(user.IsWorldUnlocked(world));

    // With a cost of 10, for example, 9 stars must be refused and remain 9, while 10 must open the
    // world and leave 0.
    user.NumStars = cost - 1;
    Play("wait 0.6\ntap Play\nwait 0.6\ntap WorldButton[1]\nwait 0.4\ntap UnlockWorldPopup/Unlock\nwait "
         "0.4\n");
    EXPECT_EQ(Menus().ActivePopupTypes,
              (std::vector<zoPopupType>{zoPopupType::UNLOCK_WORLD_POPUP, zoPopupType::MESSAGE_POPUP}));
    EXPECT_EQ(game->state->StringIDForMessageBox, "STR_NOT_ENOUGH_STARS");
    EXPECT_FALSE(user.IsWorldUnlocked(world));
    EXPECT_EQ(user.NumStars, cost - 1);
    // Two Escapes, one for the message and one for the unlock popup beneath it.
    Play("key Escape\nwait 0.4\nkey Escape\nwait 0.4\n");
    EXPECT_FALSE(Menus().HasActivePopups());
    EXPECT_EQ(Current(), zoMenuType::WORLD_SELECT);

    user.NumStars = cost;
    Play("tap WorldButton[1]\nwait 0.4\ntap UnlockWorldPopup/Unlock\nwait 1.5\n");
    // No Escape was sent this time: the unlock popup closes by itself after a successful purchase.
    EXPECT_FALSE(Menus().HasActivePopups());
    EXPECT_TRUE(user.IsWorldUnlocked(world));
    EXPECT_EQ(user.NumStars, 0);
    // The same button now leads to the world's levels where it opened the unlock popup before.
    Play("tap WorldButton[1]\nwait 0.6\n");
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    EXPECT_EQ(game->state->CurrentWorldName, world);
}

TEST_F(ScriptedPlayTest, HintAndResetFromTheBar) {
    OpenFirstLevel();
    GameDataManager& data = *game->gameData;
    // Adds the difference, so the test has two hints whatever the player starts with; from 5 the
    // amount added would be -3.
    data.AddHints(2 - data.GetNumHints());
    // Fetches the grid on every call, so the count is that of the board at that moment.
    auto hinted = [&] {
        int n = 0;
        for (const auto& side : game->gameplay->GetGameGrid()->GetSides()) {
            n += side->IsHinted ? 1 : 0;
        }
        return n;
    };
    Play("tap DesktopBar/Hint\nwait 0.3\n");
    EXPECT_EQ(hinted(), 1);
    EXPECT_EQ(data.GetNumHints(), 1);
    // Two taps with one hint left: the first takes the count from 1 to 0, and the second must
    // neither mark a side nor push the count below zero.
    Play("tap DesktopBar/Hint\nwait 0.3\ntap DesktopBar/Hint\nwait 0.3\n");
    EXPECT_EQ(hinted(), 2) << "the last hint is used, then nothing more is given";
    EXPECT_EQ(data.GetNumHints(), 0);

    // Some of the solution drawn by clicks, then the bar's reset clears the board.
    std::istringstream solve(SolveScript());
    std::string firstClicks, line;
    // SolveScript writes one click per line, so three lines draw three sides. The count is tested
    // before getline, so no fourth line is read.
    for (int i = 0; i < 3 && std::getline(solve, line); ++i) {
        firstClicks += line + "\n";
    }
    Play(firstClicks + "wait 0.3\n");
    // The two hinted sides are not counted as drawn, or the total would be 5.
    EXPECT_EQ(FilledSides(), 3);
    Play("tap DesktopBar/Reset\nwait 0.3\n");
    EXPECT_EQ(FilledSides(), 0);
    EXPECT_EQ(hinted(), 2) << "hints paid for stay";
}

TEST_F(ScriptedPlayTest, AResetIsOneStepThatCtrlZTakesBack) {
    OpenFirstLevel();
    // Makes sure there is a hint to use, whatever the player starts with.
    game->gameData->AddHints(1);
    Play("tap DesktopBar/Hint\nwait 0.3\n");
    ASSERT_EQ(HintedSides(), 1);
    std::istringstream solve(SolveScript());
    std::string clicks, line;
    for (int i = 0; i < 3 && std::getline(solve, line); ++i) {
        clicks += line + "\n";
    }
    std::string cross;
    // Looks for the first side outside the solution, so the cross cannot land on one of the three
    // sides being drawn. Should none exist, the cross line stays empty and the check for one
    // crossed side stops the test.
    for (const auto& side : game->gameplay->GetGameGrid()->GetSides()) {
        if (!side->ShouldBeFilled && !side->IsPermanentlyFilled) {
            cross = "rclick " + WindowPoint(side->GetPosition()) + "\n";
            break;
        }
    }
    // The cross goes last, which makes it the step directly before the reset in the undo history.
    Play(clicks + cross + "wait 0.3\n");
    ASSERT_EQ(FilledSides(), 3);
    ASSERT_EQ(CrossedSides(), 1);

    Play("tap DesktopBar/Reset\nwait 0.3\n");
    EXPECT_EQ(FilledSides(), 0);
    EXPECT_EQ(CrossedSides(), 0);
    // Takes back the reset as a whole: from 0 lines and 0 crosses to 3 and 1 in a single undo.
    Play("key ctrl+z\nwait 0.2\n");
    EXPECT_EQ(FilledSides(), 3) << "undo brings back the lines";
    EXPECT_EQ(CrossedSides(), 1) << "and the crosses";
    EXPECT_EQ(HintedSides(), 1);
    // The second undo removes the cross alone, leaving 3 lines and 0 crosses.
    Play("key ctrl+z\nwait 0.2\n");
    EXPECT_EQ(CrossedSides(), 0) << "the step before the reset is still there";
    EXPECT_EQ(FilledSides(), 3);
    // Two redos retrace the two undos in turn: the first puts the cross back, the second clears
    // the board again.
    Play("key ctrl+y\nkey ctrl+y\nwait 0.2\n");
    EXPECT_EQ(FilledSides(), 0) << "redo resets again";
    EXPECT_EQ(HintedSides(), 1);
}

TEST_F(ScriptedPlayTest, ChangingTheLanguageInItsPopupRedrawsEveryVisibleTextInTheNextFrame) {
    Play("wait 0.6\n"
         "tap DesktopBar/Settings\n"
         "wait 0.4\n"
         "tap SettingsPopup/Language\n"
         "wait 0.5\n");
    ASSERT_EQ(TopPopup(), zoPopupType::LANGUAGES_POPUP);
    auto* popup = static_cast<UI_LanguagesMenu*>(game->screens.container->languages_popup.Get());
    ASSERT_TRUE(popup->WasPopulated());
    // Taken while Japanese is not the current language, so this is the colour of a button that is
    // not selected. The checks below measure both buttons against it.
    const engine::Color standard = popup->ButtonImage(Locale::JA)->color;

    auto visibleTexts = [&] {
        std::vector<engine::Text*> texts, shown;
        for (int r = 0; r < engine->scene().rootCount(); ++r) {
            engine->scene().root(r)->GetComponentsInChildren(texts);
            for (engine::Text* text : texts) {
                // The language names keep their own spelling in every language, and so does the
                // game's name.
                bool languageName = false;
                // Climbs through all the parents because the name to look for may be on the button
                // that holds the text, not on the text's own object.
                for (const engine::GameObject* o = text->gameObject(); o != nullptr; o = o->parent()) {
                    languageName = languageName || o->name.starts_with("Language_");
                }
                if (!text->text.empty() && !languageName && text->text != "Corvel" &&
                    app::PlayScriptRunner::IsShown(*text->gameObject())) {
                    shown.push_back(text);
                }
            }
        }
        return shown;
    };
    std::vector<std::pair<engine::Text*, std::string>> before;
    for (engine::Text* text : visibleTexts()) {
        // Keeps a copy of the wording beside the component, whose own string the language change
        // replaces.
        before.emplace_back(text, text->text);
    }
    ASSERT_GT(before.size(), 5u);

    // No wait follows, so the button colours are checked before any further frame, while the texts
    // get exactly the one frame stepped below.
    Play("tap Language_JA\n");
    EXPECT_EQ(zoLocalisationManager::Instance()->GetCurrentLocale(), Locale::JA);
    EXPECT_NE(popup->ButtonImage(Locale::JA)->color, standard) << "the buttons are recoloured at once";
    EXPECT_EQ(popup->ButtonImage(Locale::EN)->color, standard);
    Step();
    int worded = 0;
    for (const auto& [text, english] : before) {
        // A text such as "3/30" has no letters and is skipped, as it may rightly stay the same.
        const bool hasWords =
            std::any_of(english.begin(), english.end(), [](char c) { return std::isalpha(c); });
        if (!hasWords) {
            continue; // counters and numbers read the same
        }
        // Counted so that the loop cannot pass by skipping everything; at least five texts must
        // have been compared.
        ++worded;
        EXPECT_NE(text->text, english) << text->gameObject()->name << " still shows \"" << english << "\"";
        // Texts with an id must also match what that id now resolves to. Those without one, or
        // whose resolved text contains '[', are only checked for having changed.
        if (!text->textId().empty() && engine::ResolveText(text->textId()).find('[') == std::string::npos) {
            EXPECT_EQ(text->text, engine::ResolveText(text->textId())) << text->textId();
        }
    }
    // The current language's button: nothing changes.
    Play("tap Language_JA\n");
    EXPECT_EQ(zoLocalisationManager::Instance()->GetCurrentLocale(), Locale::JA);
    EXPECT_EQ(popup->ButtonImage(Locale::EN)->color, standard);
    EXPECT_NE(popup->ButtonImage(Locale::JA)->color, standard);
    EXPECT_GE(worded, 5) << "the heading, the menu's choices, the popup's title and close button";
    EXPECT_EQ(TopPopup(), zoPopupType::LANGUAGES_POPUP) << "the popup stays open";
}

} // namespace
