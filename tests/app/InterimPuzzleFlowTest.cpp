// Until the menus exist the banner records each solve once, as the puzzle-complete popup would, and a
// click leads on: to the next level, or into the next world when the player can afford it.
#include "support/GameSceneFixture.h"

#include "app/InterimPuzzleFlow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameDataManager.h"
#include "game/UserGameData.h"
#include "ui/zoMenuController.h"

using namespace testsupport;

namespace {

class InterimPuzzleFlowTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        flow = engine->scene().CreateObject("InterimPuzzleFlow")->AddComponent<app::InterimPuzzleFlow>();
        flow->Game = game.get();
        Step();
    }
    // The trail draws the solution; then the ending picture and the banner's delay pass.
    void SolveAndWait() {
        game->gameplay->AutoSolvePuzzleForVideo(0.5f);
        StepSeconds(4.0f);
    }
    void ClickAndSettle() {
        script.Click(Next(), {640, 360});
        Steps(4);
    }
    UserGameData& Progress() { return game->gameData->GetUserGameData(); }

    app::InterimPuzzleFlow* flow = nullptr;
};

TEST_F(InterimPuzzleFlowTest, ASolveIsRecordedOnceAndAClickOpensTheNextLevel) {
    const auto first = app::FindNextWorldLevel(*game->gameData, false);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->first, "tutorial");
    EXPECT_EQ(first->second, 0);
    ASSERT_TRUE(game->PlayLevel("tutorial", 0));

    SolveAndWait();
    EXPECT_EQ(Progress().NumStars, 1);
    EXPECT_GT(Progress().NumPoints, 0);
    EXPECT_EQ(Progress().GetNumPuzzlesCompletedInWorld("tutorial"), 1);
    EXPECT_NE(flow->BannerText().find("+1 star"), std::string::npos);
    StepSeconds(1.0f);
    EXPECT_EQ(Progress().NumStars, 1) << "the same solve must not be recorded twice";

    ClickAndSettle();
    EXPECT_EQ(game->gameplay->GetCurrentWorldName(), "tutorial");
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 1);
    EXPECT_TRUE(flow->BannerText().empty());
    EXPECT_FALSE(game->menus->HasActivePopups());
    // The continuing click never reaches the new board as a tap.
    for (const auto& side : Grid()->GetSides()) {
        EXPECT_EQ(side->IsFilled, side->IsPermanentlyFilled);
    }
}

TEST_F(InterimPuzzleFlowTest, CompletingAWorldGivesHintsAndUnlocksTheNextWorldWhenAffordable) {
    const int last = game->gameData->GetNumLevelsInWorld("tutorial") - 1;
    Progress().UnlockWorld("tutorial");
    Progress().WorldProgressContainer["tutorial"].NumLevelsCompleted = last;
    Progress().NumStars = 40;
    ASSERT_TRUE(game->PlayLevel("tutorial", last));

    SolveAndWait();
    EXPECT_EQ(Progress().NumStars, 46);
    EXPECT_EQ(Progress().NumHints, 28);
    EXPECT_NE(flow->BannerText().find("world complete"), std::string::npos);
    // The longer text widens the banner to hold it; on a narrow screen the banner stays inside the
    // screen and the text shrinks to fit.
    auto* text = engine->scene().Find("BannerText")->GetComponent<engine::Text>();
    auto* canvas = engine->scene().Find("InterimBannerCanvas")->GetComponent<engine::Canvas>();
    const float wideBanner = flow->BannerRect()->sizeDelta.x;
    EXPECT_GT(wideBanner, app::InterimPuzzleFlow::BannerWidth);
    EXPECT_GE(wideBanner, text->PreferredSize().x);
    canvas->SetScreenSize(720, 1280);
    Steps(2);
    const float canvasWidth = canvas->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta.x;
    EXPECT_LE(flow->BannerRect()->sizeDelta.x, canvasWidth - 2 * app::InterimPuzzleFlow::BannerScreenMargin);
    EXPECT_LT(text->shownSize(), text->fontSize);

    ClickAndSettle();
    const std::string next = game->gameData->GetGameData().Worlds.at(1).Identifier;
    EXPECT_EQ(game->gameplay->GetCurrentWorldName(), next);
    EXPECT_EQ(game->gameplay->GetCurrentLevelIndex(), 0);
    EXPECT_TRUE(Progress().IsWorldUnlocked(next));
    EXPECT_EQ(Progress().NumStars, 46 - game->gameData->GetWorldUnlockCost(next));
}

TEST_F(InterimPuzzleFlowTest, TheNextLevelStopsAtALockedWorldThePlayerCannotAfford) {
    Progress().UnlockWorld("tutorial");
    Progress().WorldProgressContainer["tutorial"].NumLevelsCompleted = game->gameData->GetNumLevelsInWorld("tutorial");
    Progress().NumStars = 0;
    EXPECT_FALSE(app::FindNextWorldLevel(*game->gameData, true).has_value());
    EXPECT_EQ(Progress().NumStars, 0);
}

} // namespace
