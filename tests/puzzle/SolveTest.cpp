// The solve rules: shown numbers, corners at 0 or 2 drawn sides, the required number of loops, the
// cache, and the loop walks.
#include "support/LevelBuilders.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

using namespace zoGlobal;
using namespace testsupport;
using engine::LogLevel;

// The stored solution is the loop around the middle tile alone, but the drawing also takes in the
// tile above it. The shown 1 is met by both, since its right-hand side is drawn in each, so the
// answer depends on the rules and not on ShouldBeFilled.
TEST(Solve, AnyDrawingMeetingTheRulesSolvesEvenIfItDiffersFromTheStoredSolution) {
    GameGridData data = MakeLevel({"....", "1...", "...."});
    SetSolutionFromRegion(data, {"....", ".#..", "...."});
    auto grid = MakeBoard(data);
    DrawRegion(*grid, {".#..", ".#..", "...."});
    EXPECT_TRUE(grid->IsSolved(false));
    // The side between the two drawn tiles is toggled twice and ends undrawn, although the stored
    // solution wants it. This proves that the two drawings really differ.
    EXPECT_TRUE(TileSide(*grid, 1, 1, Up)->ShouldBeFilled);
    EXPECT_FALSE(TileSide(*grid, 1, 1, Up)->IsFilled);
    DrawSolution(*grid);
    EXPECT_TRUE(grid->IsSolved(false));
}

TEST(Solve, DrawingsThatBreakARule) {
    struct Row {
        const char* what;
        std::vector<std::string> numbers;
        std::vector<std::string> region;
        int numPaths;
        bool solved;
    };
    // Each failing row breaks one rule. In "a shown number not met" the loop around the tile draws
    // four sides where 2 are wanted; in the row with the shown 0, the tile above draws the side
    // they share. The hidden 0 has four drawn sides and still passes, because only shown numbers
    // count.
    const Row rows[] = {
        {"one loop meeting every number", {"3...", "....", "...."}, {"##..", "....", "...."}, 1, true},
        {"two loops on a one-loop level", {"....", "....", "...."}, {"#...", "....", "..#."}, 1, false},
        {"two loops on a two-loop level", {"....", "....", "...."}, {"#...", "....", "..#."}, 2, true},
        {"three loops on a two-loop level", {"....", "....", "...."}, {"#.#.", "....", "..#."}, 2, false},
        {"a shown number not met", {"2...", "....", "...."}, {"#...", "....", "...."}, 1, false},
        {"a shown 0 beside a drawn side", {"....", "0...", "...."}, {"#...", "....", "...."}, 1, false},
        {"numbers that are not shown play no part",
         {"a...", "....", "...."},
         {"#...", "....", "...."},
         1,
         true},
        {"a level that needs no loop", {"....", "....", "...."}, {"#...", "....", "...."}, 0, false},
    };
    for (const Row& row : rows) {
        auto grid = MakeBoard(row.numbers, row.numPaths);
        DrawRegion(*grid, row.region);
        EXPECT_EQ(grid->IsSolved(false), row.solved) << row.what;
    }
}

// An extra loop is an ordinary state while playing, so it is logged as information and must not
// count as an error.
TEST(Solve, TwoLoopsOnAOneLoopLevelLogsAnInformationLine) {
    auto grid = MakeBoard({"....", "....", "...."});
    DrawRegion(*grid, {"#...", "....", "..#."});
    engine::LogCapture log;
    EXPECT_FALSE(grid->IsSolved(false));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "InvalidPath or multiple paths"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The shown 1 is met by the bottom side of the tile above it. It has to be there, because the
// editor refuses a board with no shown number, and the loop count is what this test is about.
TEST(Solve, WrongLoopCountIsReportedOnlyInTheEditor) {
    auto grid = MakeBoard({"....", "1...", "...."}, 2);
    DrawRegion(*grid, {"#.#.", "....", "..#."});
    engine::LogCapture log;
    EXPECT_FALSE(grid->IsSolved(false));
    EXPECT_FALSE(log.Contains("Should have 2 Paths, it has 3"));
    // The editor evaluates again although the call above has just stored an answer, so its report
    // still appears.
    EXPECT_FALSE(grid->IsSolved(true));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Should have 2 Paths, it has 3"));
}

TEST(Solve, BranchesAndLooseEndsNeverSolve) {
    auto branch = MakeBoard({"....", "....", "...."});
    DrawRegion(*branch, {"##..", "....", "...."});
    TileSide(*branch, 0, 0, Right)->IsFilled = true; // a third side at two corners
    // Sides written directly do not tell the board anything, so it has to be told before it is
    // asked.
    branch->GameStateWasAltered();
    EXPECT_FALSE(branch->IsSolved(false));

    auto loose = MakeBoard({"....", "....", "...."});
    // These two sides meet at one corner, and each has a free end where only a single side is
    // drawn. Such an unfinished line is normal during play and must not log an error.
    TileSide(*loose, 1, 1, Up)->IsFilled = true;
    TileSide(*loose, 1, 1, Right)->IsFilled = true;
    loose->GameStateWasAltered();
    engine::LogCapture log;
    EXPECT_FALSE(loose->IsSolved(false));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// With nothing drawn, every shown 0 is satisfied, so the numbers alone would accept the board. The
// missing loop makes the answer false, and the case is logged as an error.
TEST(Solve, EmptyBoardIsNotSolvedEvenWhenEveryShownNumberIsZero) {
    auto grid = MakeBoard({"00", "00"});
    engine::LogCapture log;
    EXPECT_FALSE(grid->IsSolved(false));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "All Tiles valid without any path - should not be possible"));
}

// One loop and no shown number to contradict it is enough for a player's board. The editor adds
// the demand for at least one shown number, so the same drawing passes first and is refused
// second.
TEST(Solve, EditorRefusesALevelWithoutShownNumbers) {
    auto grid = MakeBoard({"..", ".."});
    DrawRegion(*grid, {"#.", ".."});
    EXPECT_TRUE(grid->IsSolved(false));
    engine::LogCapture log;
    EXPECT_FALSE(grid->IsSolved(true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No Visible Tiles required to solve puzzle"));
}

// Outside the editor an answer is reused until GameStateWasAltered is called. Code that changes a
// side must make that call, or it will go on reading the old answer, whether that was true or
// false.
TEST(Solve, CachedAnswerUntilTheStateIsAltered) {
    auto grid = MakeBoard({"4..", "...", "..."});
    DrawRegion(*grid, {"#..", "...", "..."});
    EXPECT_TRUE(grid->IsSolved(false));
    // A change behind the cache's back is not seen until the board is told.
    Side* side = TileSide(*grid, 0, 0, Up);
    side->IsFilled = false;
    EXPECT_TRUE(grid->IsSolved(false));
    EXPECT_FALSE(grid->IsSolved(true)) << "the editor always evaluates";
    // The drawing is complete again, yet the answer stays false until the board is told, because
    // the editor's evaluation replaced the stored one.
    side->IsFilled = true;
    EXPECT_FALSE(grid->IsSolved(false)) << "the editor's evaluation refreshed the cache";
    grid->GameStateWasAltered();
    EXPECT_TRUE(grid->IsSolved(false));
    // A failed evaluation clears the flag too: no re-walk without a new change.
    side->IsFilled = false;
    grid->GameStateWasAltered();
    EXPECT_FALSE(grid->IsSolved(false));
    side->IsFilled = true;
    EXPECT_FALSE(grid->IsSolved(false));
}

TEST(Solve, LoopLengthFromEveryCornerOfTheLoop) {
    auto grid = MakeBoard({"....", "....", "...."});
    // Three tiles have twelve sides, and the two shared pairs cancel out four of them. That leaves
    // a loop of 8 sides and therefore 8 corners.
    DrawRegion(*grid, {".##.", ".#..", "...."});
    int onLoop = 0;
    for (int i = 0; i < static_cast<int>(grid->GetCorners().size()); ++i) {
        if (grid->GetCorners()[i]->GetNumFilledSides() == 2) {
            ++onLoop;
            EXPECT_EQ(grid->GetNumCornersInPath(i), 8) << "corner " << i;
        }
    }
    // Without this count the loop above could pass by finding no corner to check.
    EXPECT_EQ(onLoop, 8);
    engine::LogCapture log;
    // Corner 0 is the board's top left corner, which has no drawn side here. The walk cannot
    // start, so the result is -1 and not a length of 0.
    EXPECT_EQ(grid->GetNumCornersInPath(0), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Called GetNumCornersInPath on invalid path"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Asked for other side from a corner that didn't have exactly 2 filled"));
}

// The call removes the corners of one loop from the caller's list. The single tile has 4 corners
// and the pair of tiles 6, so the list shrinks from 10 to 6 and then to 0.
TEST(Solve, CanRemoveAValidPathTakesOutOneWholeLoop) {
    auto grid = MakeBoard({"....", "....", "...."});
    DrawRegion(*grid, {"#...", "....", "..##"});
    std::vector<Corner*> pathCorners;
    for (const auto& corner : grid->GetCorners()) {
        // On a drawing made only of closed loops, two drawn sides mark exactly the corners that
        // lie on a loop.
        if (corner->GetNumFilledSides() == 2) {
            pathCorners.push_back(corner.get());
        }
    }
    ASSERT_EQ(pathCorners.size(), 10u);
    EXPECT_TRUE(grid->CanRemoveAValidPath(pathCorners));
    EXPECT_EQ(pathCorners.size(), 6u);
    EXPECT_TRUE(grid->CanRemoveAValidPath(pathCorners));
    EXPECT_TRUE(pathCorners.empty());
}

TEST(Solve, OtherFilledSideErrors) {
    auto grid = MakeBoard({"..", ".."});
    DrawRegion(*grid, {"#.", ".."});
    const Corner* corner = grid->GetCorners()[0].get();
    Side* first = corner->GetOneOfTwoFilledSides();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, TileSide(*grid, 0, 0, Up)) << "first drawn in registration order";
    EXPECT_EQ(corner->GetOtherFilledSide(first), TileSide(*grid, 0, 0, Left));
    engine::LogCapture log;
    // This side belongs to the opposite tile and does not touch corner 0, so there is no other
    // side to return. The result is null together with an error line.
    EXPECT_EQ(corner->GetOtherFilledSide(TileSide(*grid, 1, 1, Down)), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Asked for other side from a corner that didn't have original side"));
}
