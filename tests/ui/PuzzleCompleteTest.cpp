// The puzzle-complete popup after real solves: what it records at once, what it shows for each kind
// of solve, the count-ups frame by frame, closing during a count, and where its buttons lead.
#include "PlayScreensFixture.h"

#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/zoPrefs.h"
#include "game/CompletedPuzzleData.h"
#include "ui/UI_PuzzleComplete.h"
#include "ui/zoMenuContainer.h"

using namespace playtest;

namespace {

class PuzzleCompleteTest : public PlayScene {
  protected:
    UI_PuzzleComplete& Popup() const {
        return *static_cast<UI_PuzzleComplete*>(game->screens.container->puzzle_complete_popup.Get());
    }
    bool PopupOpen() const {
        return !Menus().ActivePopupTypes.empty() &&
               Menus().ActivePopupTypes.back() == zoPopupType::PUZZLE_COMPLETE_POPUP;
    }
    // Solves the current puzzle and steps until the popup has been asked for (it records then).
    int SolveAndOpen() {
        CompletedPuzzleData d;
        game->gameplay->GetCompletedPuzzleData(d);
        SolveByTrail();
        for (int i = 0; i < 120 && !PopupOpen(); ++i) {
            Step();
        }
        EXPECT_TRUE(PopupOpen());
        return d.GetScore();
    }
    // Steps until the popup has slid in (1.8 s wait and 0.3 s slide).
    void WaitUntilSlidIn() {
        for (int i = 0; i < 200 && !Popup().IsShown(); ++i) {
            Step();
        }
        ASSERT_TRUE(Popup().IsShown());
    }
    // A part that is gone fails here rather than reading as hidden.
    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        EXPECT_TRUE(object.IsAlive());
        return object && object->activeSelf();
    }
};

TEST_F(PuzzleCompleteTest, AFirstSolveIsRecordedAtOnceAndCountedUpAfterTheSlide) {
    Play("normal_3_1", 0);
    const int score = SolveAndOpen();
    // Recorded before anything moves; the totals still show the values before the solve.
    EXPECT_EQ(Progress().NumStars, 1);
    EXPECT_EQ(Progress().NumPoints, score);
    EXPECT_EQ(Popup().Stars_Total_Text->text, "0");
    EXPECT_EQ(Popup().Points_Total_Text->text, "0");
    EXPECT_EQ(Popup().Stars_Awarded_Text->text, "+1");
    EXPECT_EQ(Popup().Points_Awarded_Text->text, "+" + std::to_string(score));
    EXPECT_TRUE(Shown(Popup().StarImage));
    EXPECT_FALSE(Shown(Popup().TickImage));
    EXPECT_FALSE(Shown(Popup().GiftImage));
    EXPECT_TRUE(Shown(Popup().WorldProgressDisplay));
    EXPECT_TRUE(Shown(Popup().PuzzleCompleteContinueContainer));
    EXPECT_FALSE(Shown(Popup().HintsAwardedDisplay));
    EXPECT_EQ(Popup().WorldCompletionPercentageText->text, "0.0% complete");
    EXPECT_FLOAT_EQ(Popup().GetUnderlayOpacity(), 0) << "the popup waits for the ending picture";
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(Popup().GetUnderlayOpacity(), 0);

    WaitUntilSlidIn();
    EXPECT_EQ(Played(SND_STAR_AWARDED), 1);
    // The counts run one after the other: hints (nothing to add), stars, points, the world.
    std::vector<std::string> points;
    std::vector<float> scales;
    for (int i = 0; i < 150; ++i) {
        Step();
        points.push_back(Popup().Points_Total_Text->text);
        scales.push_back(Popup().Points_Total_Text->gameObject()->transform().localScale.x);
    }
    // Frame k of the points' count shows the start plus k/30 of the change, rounded.
    size_t first = 0;
    while (first < points.size() && points[first] == "0") {
        ++first;
    }
    ASSERT_LT(first + 30, points.size());
    for (int k = 1; k <= 29; ++k) {
        const int expected = static_cast<int>(std::lround(score * (k / 30.0f)));
        EXPECT_EQ(points[first + static_cast<size_t>(k - 1)], std::to_string(expected)) << "frame " << k;
    }
    EXPECT_EQ(points.back(), std::to_string(score));
    EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 1.25f, 0.01f)
        << "the total swells by a quarter";
    EXPECT_FLOAT_EQ(scales.back(), 1);
    EXPECT_EQ(Popup().Stars_Total_Text->text, "1");
    // The amount, once added, fades to the captions' quieter ink (not so far that it stops reading).
    EXPECT_NEAR(Popup().Points_Awarded_Text->color.a, Popup().TextColor.a * 0.7f, 1e-4f);
    EXPECT_EQ(Popup().WorldCompletionPercentageText->text, "3.3% complete");
    EXPECT_FALSE(Popup().IsCounting());
}

TEST_F(PuzzleCompleteTest, EachKindOfSolveShowsItsAwards) {
    struct Row {
        const char* name;
        std::function<void()> play;
        int stars;
        bool star, tick, gift, areaHeading;
        const char* continueSet;
        int hints;
        float worldChange; // counted only below the world's last level, where the row shows
    };
    const Row rows[] = {
        {"repeat of a solved level",
         [this] {
             game->gameData->UpdateUserData_PuzzleComplete(PuzzleId::Level("normal_3_1", 0), 10);
             Play("normal_3_1", 0);
         },
         0, false, true, false, false, "PuzzleCompleteContinue", 0, 0},
        {"last level of a world",
         [this] { Play("tutorial", game->gameData->GetNumLevelsInWorld("tutorial") - 1); }, 6, false, false,
         true, true, "AreaCompleteContinue", 3, 100},
        {"random puzzle",
         [this] {
             game->PlayRandom();
             StepSeconds(0.6f);
         },
         1, true, false, false, false, "RandomPuzzleContinue", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        row.play();
        const int starsBefore = Progress().NumStars;
        const int hintsBefore = game->gameData->GetNumHints();
        const int randomBefore = zoPrefs::GetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED, 0);
        SolveAndOpen();
        EXPECT_EQ(Popup().GetStarsChange(), row.stars);
        EXPECT_EQ(Progress().NumStars - starsBefore, row.stars);
        EXPECT_EQ(Shown(Popup().StarImage), row.star);
        EXPECT_EQ(Shown(Popup().TickImage), row.tick);
        EXPECT_EQ(Shown(Popup().GiftImage), row.gift);
        EXPECT_EQ(Shown(Popup().StarsAwardedDisplay), row.stars > 0);
        EXPECT_EQ(Shown(Popup().AreaCompleteHeadingContainer), row.areaHeading);
        EXPECT_EQ(Shown(Popup().PuzzleCompleteHeadingContainer), !row.areaHeading);
        for (const engine::Handle<engine::GameObject>& set :
             {Popup().PuzzleCompleteContinueContainer, Popup().AreaCompleteContinueContainer,
              Popup().RandomPuzzleContinueContainer}) {
            EXPECT_EQ(Shown(set), set->name == row.continueSet) << set->name;
        }
        EXPECT_EQ(Shown(Popup().HintsAwardedDisplay), row.hints > 0);
        EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_RANDOM_LEVELS_SOLVED, 0) - randomBefore,
                  std::string(row.name) == "random puzzle" ? 1 : 0);
        EXPECT_FLOAT_EQ(Popup().GetWorldPercentageChange(), row.worldChange);
        EXPECT_EQ(Shown(Popup().WorldProgressDisplay),
                  std::string(row.continueSet) == "PuzzleCompleteContinue")
            << "the world's progress shows below its last level";
        // Hints are saved with the solve; the panel counts them up once it has slid in.
        EXPECT_EQ(game->gameData->GetNumHints(), hintsBefore + row.hints);
        WaitUntilSlidIn();
        EXPECT_EQ(game->gameData->GetNumHints(), hintsBefore + row.hints);
    }
}

TEST_F(PuzzleCompleteTest, ClosingDuringACountLeavesTheFinalValues) {
    Play("normal_3_1", 0);
    const int score = SolveAndOpen();
    WaitUntilSlidIn();
    StepSeconds(0.7f); // into the stars' count
    // Makes sure the close really falls into a running count; after the end of the counts the test
    // would prove nothing.
    ASSERT_TRUE(Popup().IsCounting());
    Messenger().OnBack();
    // No frame is stepped after the back, so closing itself must have written the final texts.
    EXPECT_FALSE(Popup().IsCounting());
    EXPECT_EQ(Popup().Stars_Total_Text->text, "1");
    EXPECT_EQ(Popup().Points_Total_Text->text, std::to_string(score));
    EXPECT_EQ(Popup().WorldCompletionPercentageText->text, "3.3% complete");
    StepSeconds(0.6f);
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT) << "back under this popup leaves the gameplay menu";
}

TEST_F(PuzzleCompleteTest, TheButtonsLeadToTheNextPuzzleAReplayOrTheMenus) {
    struct Row {
        const char* set;
        const char* button;
        zoMenuType menu;
        int levelIndex; // the level played afterwards (-1: none)
    };
    const Row rows[] = {
        {"PuzzleCompleteContinue", "Next", zoMenuType::GAMEPLAY_MENU, 1},
        {"PuzzleCompleteContinue", "Replay", zoMenuType::GAMEPLAY_MENU, 0},
        {"PuzzleCompleteContinue", "Menu", zoMenuType::LEVEL_SELECT, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        TearDown();
        SetUp();
        Play("normal_3_1", 0);
        SolveAndOpen();
        WaitUntilSlidIn();
        engine::GameObject* set = Popup().PuzzleCompleteContinueContainer.Get();
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->name, row.set);
        Click(set->FindChild(row.button)->GetComponent<engine::Button>());
        StepSeconds(1.2f);
        EXPECT_FALSE(PopupOpen());
        EXPECT_EQ(Current(), row.menu);
        if (row.levelIndex >= 0) {
            EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), row.levelIndex);
            EXPECT_FALSE(game->gameplay->HasBeenSolved()) << "a fresh start of the puzzle";
            EXPECT_EQ(DrawnSides(), 0);
        }
    }
}

// After the last level of a world there is no next one, so its button leads to the world list and
// not to the level menu.
TEST_F(PuzzleCompleteTest, ContinueAfterAWorldLeadsToTheWorlds) {
    Play("tutorial", game->gameData->GetNumLevelsInWorld("tutorial") - 1);
    SolveAndOpen();
    WaitUntilSlidIn();
    Click(Popup().AreaCompleteContinueContainer->FindChild("Continue")->GetComponent<engine::Button>());
    StepSeconds(0.6f);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Current(), zoMenuType::WORLD_SELECT);
}

} // namespace
