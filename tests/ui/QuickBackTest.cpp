// Back pressed while a menu change is still fading in: the desktop bar ends with the buttons of the
// menu actually shown, and the bar's board buttons do nothing off the board.
#include "ScriptedPlayFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UI_DesktopButtonManager.h"

using namespace uitest;

namespace {

class QuickBackTest : public ScriptedPlayTest {
  protected:
    UI_DesktopButtonManager& Bar() const { return *game->screens.desktopBar; }
    // Shown and taking clicks, or neither.
    void ExpectButton(const engine::Image* image, const engine::Button* button, bool shown) const {
        SCOPED_TRACE(image->gameObject()->name);
        EXPECT_FLOAT_EQ(image->color.a, shown ? 1.0f : 0.0f);
        EXPECT_EQ(image->raycastTarget, shown);
        EXPECT_EQ(button->interactable, shown);
    }
};

TEST_F(QuickBackTest, EscapeSoonAfterOpeningALevelLeavesTheLevelSelectionsButtons) {
    for (const char* delay : {"0.35", "0.4", "0.5"}) {
        SCOPED_TRACE(delay);
        Play("wait 0.6\ntap Play\nwait 0.6\ntap WorldButton\nwait 0.6\n");
        ASSERT_EQ(Current(), zoMenuType::LEVEL_SELECT);
        Play(std::string("tap Next\nwait ") + delay + "\nkey Escape\nwait 0.8\n");
        ASSERT_EQ(Current(), zoMenuType::LEVEL_SELECT);
        ExpectButton(Bar().ResetButtonImage(), Bar().ResetButton(), false);
        ExpectButton(Bar().HintButtonImage(), Bar().HintButton(), false);
        ExpectButton(Bar().BackButtonImage(), Bar().BackButton(), true);

        // Where the hint button was: two clicks spend nothing.
        const int hints = game->gameData->GetNumHints();
        const std::string hint = CentreOf("DesktopBar/Hint");
        Play("click " + hint + "\nwait 0.2\nclick " + hint + "\nwait 0.2\n");
        EXPECT_EQ(game->gameData->GetNumHints(), hints);
        Play("key Escape\nwait 0.6\nkey Escape\nwait 0.6\n");
        ASSERT_EQ(Current(), zoMenuType::MAIN_MENU);
    }
}

TEST_F(QuickBackTest, PlayThenAQuickBackLeavesExitWhereItBelongsOnTheMainMenu) {
    Play("wait 0.6\ntap Play\nwait 0.35\nkey Escape\nwait 0.8\n");
    ASSERT_EQ(Current(), zoMenuType::MAIN_MENU);
    ExpectButton(Bar().ExitButtonImage(), Bar().ExitButton(), true);
    ExpectButton(Bar().BackButtonImage(), Bar().BackButton(), false);
    // Three changes in a row, each after the 0.3 s block: the bar follows the last.
    Play("tap Play\nwait 0.35\ntap WorldButton\nwait 0.35\nkey Escape\nwait 0.8\n");
    ASSERT_EQ(Current(), zoMenuType::WORLD_SELECT);
    ExpectButton(Bar().BackButtonImage(), Bar().BackButton(), true);
    ExpectButton(Bar().ExitButtonImage(), Bar().ExitButton(), false);
    ExpectButton(Bar().HintButtonImage(), Bar().HintButton(), false);
}

} // namespace
