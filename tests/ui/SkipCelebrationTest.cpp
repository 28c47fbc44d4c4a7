// The celebration after a solve keeps its timings, but a click, tap or key during the ending picture
// or the count-ups goes straight to the puzzle-complete popup's final state.
#include "ScriptedPlayFixture.h"

#include "engine/ui/Text.h"
#include "ui/UI_PuzzleComplete.h"

using namespace uitest;

namespace {

class SkipCelebrationTest : public ScriptedPlayTest {
  protected:
    UI_PuzzleComplete& Popup() const {
        return *static_cast<UI_PuzzleComplete*>(game->screens.container->puzzle_complete_popup.Get());
    }
    // Shown at rest with every count at its end.
    void ExpectFinalState() const {
        EXPECT_TRUE(Popup().IsShown());
        EXPECT_FALSE(Popup().IsCelebrating());
        EXPECT_EQ(Popup().Points_Total_Text->text,
                  std::to_string(game->gameData->GetUserGameData().NumPoints));
    }
};

TEST_F(SkipCelebrationTest, AClickOrAKeyDuringTheEndingOrTheCountsSkipsToTheEnd) {
    struct Row {
        const char* what;
        float after; // seconds from the solving click
        const char* input;
    };
    const Row rows[] = {
        {"a click on the ending picture", 1.0f, "click 640 600"},
        {"a key on the ending picture", 1.5f, "key Space"},
        {"a click during the counts", 2.7f, "click 640 700"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OpenFirstLevel();
        Play(SolveScript() + "wait " + std::to_string(row.after) + "\n");
        ASSERT_EQ(TopPopup(), zoPopupType::PUZZLE_COMPLETE_POPUP);
        ASSERT_TRUE(Popup().IsCelebrating());
        Play(std::string(row.input) + "\nwait 0.1\n");
        ExpectFinalState();
        // Back to the worlds for the next row.
        Play("key Escape\nwait 0.6\nkey Escape\nwait 0.6\nkey Escape\nwait 0.6\n");
        ASSERT_EQ(Current(), zoMenuType::MAIN_MENU);
    }
}

TEST_F(SkipCelebrationTest, UntouchedTheCelebrationKeepsItsTimings) {
    OpenFirstLevel();
    Play(SolveScript() + "wait 2.0\n");
    EXPECT_FALSE(Popup().IsShown()) << "the ending picture lasts";
    Play("wait 3.5\n");
    ExpectFinalState();
}

} // namespace
