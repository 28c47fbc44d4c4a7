// Shapes and the growth of loops inside them, and the independent counter against the solver.
#include "PlayArea.h"
#include "ContentSolver.h"
#include "LevelBuilder.h"
#include "MaskedLoopGrower.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/solver/Solver.h"

#include <gtest/gtest.h>

namespace {

// Checks the shapes, the loops grown in them and two solution counters against one another.
// MakePlayArea gives the mask of allowed tiles, MaskedLoopGrower fills a region in it, and
// LevelFromRegion turns that region into a level which is then solved or counted. Random draws
// come from the shared engine::Random, so each test seeds it before growing.
bool FullTile(const PlayArea& a, int x, int y) {
    const int w = a.Width;
    // Corners form a grid one wider than the tiles. For width 5, tile (2, 1) has corners 8 and 9
    // above and 14 and 15 below.
    return !a.CornerDisabled[x + y * (w + 1)] && !a.CornerDisabled[x + 1 + y * (w + 1)] &&
           !a.CornerDisabled[x + (y + 1) * (w + 1)] && !a.CornerDisabled[x + 1 + (y + 1) * (w + 1)];
}

bool SolvedByItsSolution(const GameGridData& level) {
    engine::LogCapture quiet;
    GameGrid grid;
    grid.InitGrid(level);
    for (const auto& side : grid.GetSides()) {
        side->IsFilled = side->ShouldBeFilled;
    }
    // The sides were set directly, so the grid is told of the change before it is asked whether it
    // is solved.
    grid.GameStateWasAltered();
    return grid.IsSolved(true);
}

} // namespace

TEST(PlayArea, AllowedTilesAreExactlyTheTilesWithFourCorners) {
    for (const std::string& shape : PlayAreaShapeNames()) {
        for (auto [w, h] : {std::pair{5, 5}, std::pair{8, 10}, std::pair{11, 14}}) {
            const PlayArea a = MakePlayArea(shape, w, h);
            // A refused shape comes back with width 0, so the test stops here before the loops
            // below index its tiles.
            ASSERT_EQ(a.Width, w) << shape;
            // The half is an integer division: 5 by 5 needs more than 12 tiles, so at least 13.
            EXPECT_GT(a.AllowedCount(), w * h / 2) << shape;
            EXPECT_EQ(a.IsRectangle(), shape == "rect") << shape << " " << w << "x" << h;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    EXPECT_EQ(a.Allowed[x + y * w], FullTile(a, x, y)) << shape << " " << x << "," << y;
                }
            }
        }
    }
    // An unknown name and a board too small for its shape are both answered with width 0.
    EXPECT_EQ(MakePlayArea("blob", 8, 8).Width, 0);
    EXPECT_EQ(MakePlayArea("diamond", 4, 4).Width, 0);
}

TEST(MaskedLoopGrower, LoopsStayInsideTheShapeAndSolveTheirLevel) {
    for (const std::string& shape : PlayAreaShapeNames()) {
        const PlayArea area = MakePlayArea(shape, 9, 11);
        for (int seed : {1, 2, 3, 4, 5}) {
            engine::Random::InitState(seed);
            MaskedLoopGrower grower(area);
            ASSERT_EQ(grower.Grow(40, 1), 1);
            std::vector<bool> inside(area.Allowed.size());
            for (size_t t = 0; t < inside.size(); ++t) {
                inside[t] = grower.IsInside(static_cast<int>(t));
                // The rule runs one way: an inside tile must be allowed, but an allowed tile may
                // stay outside.
                EXPECT_TRUE(!inside[t] || area.Allowed[t]) << shape << " seed " << seed << " tile " << t;
            }
            const GameGridData level = LevelFromRegion(area, inside);
            EXPECT_TRUE(SolvedByItsSolution(level)) << shape << " seed " << seed;

            // Seeding again restarts the sequence, whatever was drawn since the first loop.
            engine::Random::InitState(seed);
            MaskedLoopGrower again(area);
            again.Grow(40, 1);
            for (size_t t = 0; t < inside.size(); ++t) {
                EXPECT_EQ(again.IsInside(static_cast<int>(t)), inside[t]) << "same seed, same loop";
            }
        }
    }
}

TEST(ContentSolver, AgreesWithTheSolverOnSmallLevels) {
    // Random loops with random shares of their numbers shown: zero, one and several solutions.
    int unique = 0;
    int several = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        // Every third seed cuts the corners, and odd seeds get height 6: seed 3 is a 5 by 6 board
        // with cut corners, seed 4 a 5 by 5 rectangle.
        const PlayArea area = MakePlayArea(seed % 3 == 0 ? "cut_corners" : "rect", 5, 5 + seed % 2);
        MaskedLoopGrower grower(area);
        grower.Grow(engine::Random::Range(4, 14), 1);
        std::vector<bool> inside(area.Allowed.size());
        for (size_t t = 0; t < inside.size(); ++t) {
            inside[t] = grower.IsInside(static_cast<int>(t));
        }
        GameGridData level = LevelFromRegion(area, inside);
        const float share = engine::Random::Range(0.1f, 0.9f);
        for (auto& cell : level.Cells) {
            // A cell already hidden stays hidden and draws no random value, because the && stops
            // before the call.
            cell.NumberIsVisible = cell.NumberIsVisible && engine::Random::value() < share;
        }
        // Hiding numbers only loosens a level, so its own loop would remain a solution. A 4 needs
        // all sides of the corner tile, a closed loop by itself, which clashes with most other
        // numbers.
        if (seed % 7 == 0) {
            level.Cells[0].NumberIsVisible = true;
            level.Cells[0].TargetValue = 4; // usually no solution at all
        }
        const SolveResult made = CountSolutions(level, 2);
        const SolveCount mine = ContentSolver(level).Count(2);
        // A count that was given up is not final, so comparing it would prove nothing.
        ASSERT_FALSE(made.GaveUp || mine.GaveUp) << seed;
        EXPECT_EQ(mine.Solutions, made.NumSolutions) << "seed " << seed;
        if (made.NumSolutions >= 1) {
            EXPECT_EQ(mine.FirstSolution.empty(), false);
        }
        unique += made.NumSolutions == 1;
        // Both counters got a limit of 2, so 2 here stands for two or more.
        several += made.NumSolutions == 2;
    }
    // Guards the test itself: agreement would mean little if the seeds gave no unique level or
    // none with several solutions.
    EXPECT_GT(unique, 0);
    EXPECT_GT(several, 0);
}
