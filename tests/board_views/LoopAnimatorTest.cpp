// The trail around the solution loop: the endless demonstration and the automatic solve.
#include "BoardViewsTestHelpers.h"

#include "board/LoopAnimator.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

using namespace board_test;

namespace {
// A board of '.' tiles whose solution runs around the marked tiles.
GameGridData LoopLevel(const std::vector<std::string>& mask) {
    // The first row's length is used for the whole board, so the mask must have at least one row
    // and all its rows must be equally long.
    return WithSolution(MakeLevel(std::vector<std::string>(mask.size(), std::string(mask[0].size(), '.'))),
                        mask);
}

// Counts filled sides whoever filled them, so permanent sides are included and no loop needs to be
// loaded.
int NumDrawn(const GameGrid& grid) {
    int drawn = 0;
    for (const auto& side : grid.GetSides()) {
        drawn += side->IsFilled;
    }
    return drawn;
}
} // namespace

TEST(LoopAnimatorTest, DemonstrationCirclesTwelveCornersIn8Point4Seconds) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(LoopLevel({"####", "####"}));
    LoopAnimator& loop = *f.board.Loop;
    loop.InitLoopAnimator(grid);
    ASSERT_TRUE(loop.IsInited());
    // A block four wide and two high has a border of 2 * (4 + 2) = 12 sides, and a closed loop has
    // as many corners as sides. At 0.7 seconds each, a lap takes 8.4 seconds.
    EXPECT_EQ(loop.GetCornerPositions().size(), 12u);
    EXPECT_FLOAT_EQ(loop.GetSectionAnimTime(), 0.7f);
    // The walk follows solution sides from corner to neighbouring corner.
    const auto& corners = loop.GetCornerPositions();
    for (size_t i = 0; i < corners.size(); ++i) {
        // The modulo pairs the last corner with the first, so the closing step is tested too. The
        // summed distance of 1 allows one unit along one axis and rules out diagonals and jumps.
        const engine::Vector3 a = corners[i], b = corners[(i + 1) % corners.size()];
        EXPECT_NEAR(std::abs(a.x - b.x) + std::abs(a.y - b.y), 1.0f, 1e-4f) << i;
    }
    f.Step(0.1f);
    EXPECT_TRUE(f.board.Loop->TrailRender.Get()->emitting);
    // With the first 0.1 second this comes to 8.75 seconds: one lap and half a section. Stopping
    // in mid-section keeps small rounding errors in the added steps from tipping the index over.
    f.StepFor(8.4f - 0.1f + 0.35f, 0.05f);
    EXPECT_EQ(loop.GetCurrentIndex(), 0) << "a lap later the trail is on the first section again";
    f.StepFor(8.4f, 0.05f);
    EXPECT_EQ(loop.GetCurrentIndex(), 0);
    EXPECT_EQ(NumDrawn(grid), 0) << "the demonstration draws nothing";
    loop.Reset();
    EXPECT_FALSE(loop.IsInited());
    EXPECT_FALSE(f.board.Loop->TrailRender.Get()->emitting);
}

TEST(LoopAnimatorTest, AutoSolveDrawsOneSidePerSectionAndLeavesTheBoardSolved) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(LoopLevel({"####", "####", "####", "####"}));
    LoopAnimator& loop = *f.board.Loop;
    loop.AutoSolvePuzzleForVideo(grid, 4);
    ASSERT_EQ(loop.GetCornerPositions().size(), 16u);
    EXPECT_FLOAT_EQ(loop.GetSectionAnimTime(), 0.25f);
    // Sixteen sides in four seconds give 0.25 second each. Counting after every section shows that
    // the sides appear one at a time and not all at the end.
    for (int section = 1; section <= 16; ++section) {
        f.Step(0.25f);
        // The step before this one ends right on a section boundary. This tiny extra step carries
        // the time clearly past it, so the count does not hang on a tie.
        f.Step(0.0001f);
        EXPECT_EQ(NumDrawn(grid), section) << "after " << section << " sections";
    }
    EXPECT_TRUE(loop.IsFinished());
    // Two more seconds would cover eight sections of a second lap. The count has to stay at 16, so
    // the animator must really stop after one lap.
    f.StepFor(2);
    EXPECT_EQ(NumDrawn(grid), 16);
    EXPECT_TRUE(grid.IsSolved(false));
    // Each side is its own undo step, in walking order.
    EXPECT_EQ(f.history->GetPastCommands().Count(), 16 < 20 ? 16 : 19);
}

TEST(LoopAnimatorTest, LongFrameDrawsSeveralSectionsInOrderAndSkipsPermanentSides) {
    BoardSceneFixture f;
    GameGridData data = LoopLevel({"###", "###"});
    data.Cells[0].PermanentlyFilled[zoGlobal::Up] = true;
    GameGrid& grid = f.Build(data);
    LoopAnimator& loop = *f.board.Loop;
    loop.AutoSolvePuzzleForVideo(grid, 1.0f); // ten corners: 0.1 s a section
    const int permanentAlready = NumDrawn(grid);
    ASSERT_EQ(permanentAlready, 1);
    f.Step(0.1f); // first frame only starts the trail's time
    f.Step(0.35f);
    const auto& sides = loop.GetSidesInLoop();
    // Counts the filled sides from the start of the walk and stops at the first gap. A side drawn
    // out of order would therefore lower the result, so this tests order as well as number.
    int drawnInOrder = 0;
    while (drawnInOrder < static_cast<int>(sides.size()) &&
           sides[static_cast<size_t>(drawnInOrder)]->IsFilled) {
        ++drawnInOrder;
    }
    EXPECT_EQ(drawnInOrder, 4) << "0.45 s of 0.1 s sections";
    // One frame now spans fifty sections while only six are left. Nine commands remain at the end:
    // ten sides less the permanent one.
    f.Step(5.0f); // far longer than the rest of the lap: stops after one lap
    EXPECT_TRUE(loop.IsFinished());
    EXPECT_TRUE(grid.IsSolved(false));
    EXPECT_EQ(f.history->GetPastCommands().Count(), 9) << "the permanent side gets no command";
}

TEST(LoopAnimatorTest, OnATwoLoopLevelOnlyOneLoopIsWalked) {
    BoardSceneFixture f;
    GameGridData data = LoopLevel({"#.#", "#.#"});
    // The mask holds two separate loops, so the level has to ask for two. Each surrounds a column
    // of two tiles and has six corners; walking both would give 12.
    data.NumPathsNeeded = 2;
    GameGrid& grid = f.Build(data);
    f.board.Loop->InitLoopAnimator(grid);
    EXPECT_EQ(f.board.Loop->GetCornerPositions().size(), 6u);
}

TEST(LoopAnimatorTest, AutoSolveLeavesSidesThePlayerDrewAndStillEndsSolved) {
    BoardSceneFixture f;
    GameGrid& grid = f.Build(LoopLevel({"##", "##"}));
    LoopAnimator& loop = *f.board.Loop;
    loop.AutoSolvePuzzleForVideo(grid, 0.8f); // eight corners: 0.1 s a section
    const auto& sides = loop.GetSidesInLoop();
    ASSERT_EQ(sides.size(), 8u);
    // These are filled directly and not through commands, so the history later holds only the
    // animator's own work: eight sides less these two makes six. They are set before the first
    // frame, so the walk meets them already drawn.
    sides[1]->IsFilled = true;
    sides[4]->IsFilled = true;
    f.Step(0.1f);
    f.Step(2.0f);
    EXPECT_TRUE(loop.IsFinished());
    EXPECT_TRUE(sides[1]->IsFilled && sides[4]->IsFilled) << "toggling them would erase the player's lines";
    EXPECT_TRUE(grid.IsSolved(false));
    EXPECT_EQ(f.history->GetPastCommands().Count(), 6);
}

TEST(LoopAnimatorTest, BoardWithoutSolutionUnloadsTheEarlierLoop) {
    BoardSceneFixture f;
    const GameGrid& solvable = f.Build(LoopLevel({"##", "##"}));
    LoopAnimator& loop = *f.board.Loop;
    loop.Init(solvable.GetCorners(), solvable.GetSides(), {}, -1);
    ASSERT_TRUE(loop.IsInited());
    // Loading a board with no solution over one that has a loop must clear the old walk, and the
    // trail head must then stay exactly where it was for a full second.
    GameGrid empty; // a model of its own: rebuilding through the creator would reset the trail itself
    empty.InitGrid(MakeLevel({"..", ".."}));
    loop.Init(empty.GetCorners(), empty.GetSides(), {}, -1);
    EXPECT_FALSE(loop.IsInited());
    EXPECT_TRUE(loop.GetCornerPositions().empty());
    const engine::Vector3 head = loop.TrailTransform.Get()->transform().position();
    f.StepFor(1.0f);
    EXPECT_EQ(loop.TrailTransform.Get()->transform().position(), head) << "no old loop is walked";
}
