// Solution counting: fixtures with known answers, agreement with a brute-force count on many small
// random levels, and agreement with the board's own solve check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/solver/LoopGrower.h"
#include "puzzle/solver/Solver.h"
#include "solver/BruteForce.h"
#include "solver/RandomLevels.h"
#include "support/LevelBuilders.h"

using namespace testsupport;

namespace {

std::vector<std::vector<int>> Sorted(std::vector<std::vector<int>> solutions) {
    std::sort(solutions.begin(), solutions.end());
    return solutions;
}

// The board's own check, on a board built from the level with exactly these sides drawn.
bool BoardAccepts(const GameGridData& level, const std::vector<int>& sides) {
    GameGrid grid;
    grid.InitGrid(level);
    for (const auto& side : grid.GetSides())
        side->IsFilled = false;
    for (int side : sides)
        grid.GetSides()[side]->IsFilled = true;
    grid.GameStateWasAltered();
    return grid.IsSolved(false);
}

struct Fixture {
    const char* name;
    GameGridData level;
    int expected; // counted up to 2
};

std::vector<Fixture> Fixtures() {
    std::vector<Fixture> rows;
    rows.push_back({"unit square", MakeLevel({"4"}), 1});
    rows.push_back({"three beside nothing", MakeLevel({"3."}), 1});
    rows.push_back({"no numbers", MakeLevel({".."}), 2});
    rows.push_back({"zero beside three", MakeLevel({"03"}), 0});
    rows.push_back({"two squares need two loops", MakeLevel({"4.4"}, 2), 1});
    rows.push_back({"two squares cannot be one loop", MakeLevel({"4.4"}, 1), 0});
    rows.push_back({"three loops asked of room for two", MakeLevel({"4.4"}, 3), 0});
    rows.push_back({"no loop needed is never solved", MakeLevel({"4"}, 0), 0});
    rows.push_back({"number above four", MakeLevel({"5."}), 0});
    GameGridData hidden = MakeLevel({"1."});
    hidden.HasHiddenTiles = true; // shown numbers still bind
    rows.push_back({"hidden-number level", hidden, 1});
    GameGridData disabled = MakeLevel({".."});
    DisableCorner(disabled, 2, 0); // only the left square stays drawable
    rows.push_back({"disabled corner", disabled, 1});
    GameGridData permanent = MakeLevel({".."});
    SetPermanent(permanent, 0, 0, 0);
    SetPermanent(permanent, 0, 0, 3); // the shared side: only the left square holds both
    rows.push_back({"permanent sides", permanent, 1});
    GameGridData clash = MakeLevel({".."});
    SetPermanent(clash, 1, 0, 3);
    DisableCorner(clash, 2, 1);
    rows.push_back({"permanent side at a disabled corner", clash, 0});
    GameGridData disagree = MakeLevel({".."});
    // The shared side's copies disagree: the right tile's Left entry wins, so it is not permanent.
    disagree.Cells[0].PermanentlyFilled[3] = true;
    rows.push_back({"disagreeing copies follow the later tile", disagree, 2});
    return rows;
}

TEST(Solver, CountsKnownFixtures) {
    engine::LogCapture quiet;
    for (const Fixture& row : Fixtures()) {
        const SolveResult result = Solver(row.level).Count(2);
        EXPECT_FALSE(result.GaveUp) << row.name;
        EXPECT_EQ(result.NumSolutions, row.expected) << row.name;
        ASSERT_EQ(static_cast<int>(result.Solutions.size()), row.expected) << row.name;
        if (row.expected == 2) {
            EXPECT_NE(result.Solutions[0], result.Solutions[1]) << row.name;
        }
        for (const auto& solution : result.Solutions) {
            EXPECT_TRUE(std::is_sorted(solution.begin(), solution.end())) << row.name;
            EXPECT_TRUE(BoardAccepts(row.level, solution)) << row.name;
        }
    }
}

TEST(Solver, ReturnsTheSolutionInBoardSideOrder) {
    // A 2 x 1 loop around both tiles: top 0 and 1, bottom 2 and 3, outer verticals 4 and 6.
    const SolveResult result = Solver(MakeLevel({"33"})).Count(2);
    ASSERT_TRUE(result.IsUnique());
    EXPECT_EQ(result.Solutions[0], (std::vector<int>{0, 1, 2, 3, 4, 6}));
}

TEST(Solver, AgreesWithBruteForceOnSmallLevels) {
    engine::LogCapture quiet;
    int multiple = 0;
    int unique = 0;
    for (int seed = 1; seed <= 1500; ++seed) {
        const GameGridData level = RandomSmallLevel(seed);
        const auto expected = Sorted(BruteForceSolutions(level));
        const SolveResult result = Solver(level).Count(100000, INT64_MAX);
        ASSERT_FALSE(result.GaveUp) << "seed " << seed;
        ASSERT_EQ(Sorted(result.Solutions), expected) << "seed " << seed;
        // Counting to 2 must agree too, and stop there.
        const SolveResult capped = Solver(level).Count(2);
        ASSERT_EQ(capped.NumSolutions, std::min<int>(2, static_cast<int>(expected.size())))
            << "seed " << seed;
        multiple += expected.size() >= 2 ? 1 : 0;
        unique += expected.size() == 1 ? 1 : 0;
    }
    // The random levels must exercise both outcomes for the comparison to mean anything.
    EXPECT_GT(multiple, 0);
    EXPECT_GT(unique, 0);
}

TEST(Solver, FindsEverySolutionWhenNothingIsDrawnYet) {
    // Until a side is drawn the loop may meet the 1 on any of its sides; none of them may be ruled
    // out for failing to connect to the others.
    const GameGridData level = MakeLevel({"....", ".12."});
    EXPECT_EQ(Sorted(Solver(level).Count(1000).Solutions), Sorted(BruteForceSolutions(level)));
}

TEST(Solver, EverySolutionPassesTheBoardCheck) {
    engine::LogCapture quiet;
    for (int seed = 1; seed <= 300; ++seed) {
        const GameGridData level = RandomSmallLevel(seed);
        for (const auto& solution : Solver(level).Count(8).Solutions) {
            ASSERT_TRUE(BoardAccepts(level, solution)) << "seed " << seed;
        }
    }
}

TEST(Solver, FindsTheStoredLoopOnTheLargestBoards) {
    engine::LogCapture quiet;
    for (int paths : {1, 2}) {
        engine::Random::InitState(paths);
        LoopGrower grower(MaxGridSide, MaxGridSide);
        grower.Grow(2000, paths);
        const GameGridData level = grower.ToLevel(); // every number shown
        const SolveResult result = Solver(level).Count(2);
        ASSERT_TRUE(result.IsUnique()) << paths << " loops";
        EXPECT_EQ(result.Solutions[0], StoredSolution(level)) << paths << " loops";
    }
}

TEST(Solver, GivesUpWhenOutOfWorkAndSaysSo) {
    // An empty 30 x 30 board has a vast number of loops; a tiny budget cannot count them.
    GameGridData level(30, 30);
    for (auto& cell : level.Cells)
        cell.NumberIsVisible = false;
    const SolveResult result = Solver(level).Count(1000000, 2000);
    EXPECT_TRUE(result.GaveUp);
    EXPECT_FALSE(result.IsUnique());
    // With the default budget two solutions are found at once.
    EXPECT_EQ(Solver(level).Count(2).NumSolutions, 2);
}

TEST(Solver, RefusesMalformedLevelsWithoutSolutions) {
    engine::LogCapture log;
    GameGridData tooBig(MaxGridSide + 1, 2);
    EXPECT_EQ(Solver(tooBig).Count(2).NumSolutions, 0);
    EXPECT_EQ(Solver(GameGridData(0, 3)).Count(2).NumSolutions, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Solver given a board of invalid size: 65 x 2"));
    // Missing cells are tiles without numbers, as on the board.
    GameGridData short_ = MakeLevel({"3.", ".."});
    short_.Cells.resize(1);
    EXPECT_EQ(Solver(short_).Count(2).NumSolutions, 2);
}

} // namespace
