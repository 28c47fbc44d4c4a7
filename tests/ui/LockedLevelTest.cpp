// A click on a locked level is refused where the player can see it: the fail sound, a short shake
// of that button and a message saying what opens it.
#include "ScriptedPlayFixture.h"

#include "framework/zoSoundManager.h"
#include "game/PuzzleId.h"
#include "ui/UI_LevelButton.h"
#include "ui/UI_LevelSelectMenu.h"

using namespace uitest;

namespace {

// Plays scripted taps, waits and keys against the scene and checks what a level button shows and
// how a locked one answers. The first test opens the level list with nothing solved, taps a locked
// button and follows the sound, the shake and the message until all have ended. The second records
// two solves before opening the list, so that earned, next and locked stars can be compared side
// by side.
class LockedLevelTest : public ScriptedPlayTest {};

TEST_F(LockedLevelTest, ALockedLevelSoundsShakesAndSaysWhatUnlocksIt) {
    Play("wait 0.6\ntap Play\nwait 0.6\ntap WorldButton\nwait 0.6\n");
    ASSERT_EQ(Current(), zoMenuType::LEVEL_SELECT);
    const auto& buttons = game->screens.levelSelect->GetButtons();
    ASSERT_GT(buttons.size(), 1u);
    UI_LevelButton* locked = buttons[1].Get(); // the first locked one: nothing is solved yet
    ASSERT_EQ(locked->ButtonKind, UI_LevelButton::Kind::Locked);
    // Getting here made sounds of its own; clearing them leaves just those caused by the tap.
    zoSoundManager::ClearRecordedRequests();

    Play("tap Levels/Locked\nwait 0.1\n");
    int fails = 0;
    for (const auto& request : zoSoundManager::RecordedRequests()) {
        fails += request.sound == SND_FAIL ? 1 : 0;
    }
    EXPECT_EQ(fails, 1) << "the refusal sound";
    EXPECT_TRUE(locked->IsShaking());
    // Read 0.1 s after the tap, while the shake is still moving the button.
    EXPECT_NE(locked->ShakeOffset(), 0.0f);
    EXPECT_EQ(TopPopup(), zoPopupType::MESSAGE_POPUP);
    EXPECT_EQ(game->state->StringIDForMessageBox, "STR_LEVEL_LOCKED");
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT) << "the level does not open";

    Play("wait 0.5\n");
    EXPECT_FALSE(locked->IsShaking()) << "a brief shake";
    // Compared exactly: the shake must end at zero and not merely close to it, or the button would
    // stay slightly out of place.
    EXPECT_EQ(locked->ShakeOffset(), 0.0f) << "back in its place";
    // Escape is the back action, and with a popup open it closes that popup.
    Play("key Escape\nwait 0.4\n");
    EXPECT_FALSE(Menus().HasActivePopups());
}

} // namespace

namespace {

TEST_F(LockedLevelTest, OnlyEarnedStarsLookEarned) {
    game->gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("tutorial", 0), 10);
    // With levels 0 and 1 solved, button 2 is the next level and button 3 the first locked one,
    // which gives the indexes read below.
    game->gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("tutorial", 1), 10);
    ASSERT_EQ(game->gameData->GetUserWorldProgress("tutorial").NumLevelsCompleted, 2);
    Play("wait 0.6\ntap Play\nwait 0.6\ntap WorldButton\nwait 0.6\n");
    const auto& buttons = game->screens.levelSelect->GetButtons();
    ASSERT_GT(buttons.size(), 3u);
    const engine::Color earned = buttons[0]->RewardImageStar->color;
    const engine::Color next = buttons[2]->RewardImageStar->color;
    const engine::Color locked = buttons[3]->RewardImageStar->color;
    ASSERT_EQ(buttons[2]->ButtonKind, UI_LevelButton::Kind::Next);
    EXPECT_FLOAT_EQ(earned.a, 1.0f);
    EXPECT_LE(next.a, 0.5f) << "the next level's star is not earned yet";
    EXPECT_NE(next, earned);
    // A locked star may look as dim as the next one but not brighter.
    EXPECT_LE(locked.a, next.a);
}

} // namespace
