// The loop generator: repeatability, the invariants of every generated level, and its parameters.
#include "support/LevelBuilders.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/rules/GameGridGenerator.h"

#include <gtest/gtest.h>

using namespace zoGlobal;
using namespace testsupport;
using engine::LogLevel;

namespace {

// Generates levels from fixed seeds and checks them in two ways: through the returned
// GameGridData, and through the generator's own tiles and sides, which remain readable after
// Generate. Params holds the arguments in the order Generate takes them, so a braced list reads as
// width, height, depth, visible share, permanent share, hidden, paths and time limit.
// GenerateSeeded sets the shared random generator before each run, which makes a level depend on
// its seed and parameters. Several tests then build a board from the data and draw its solution to
// see that it is solved.
struct Params {
    int width = 6, height = 7;
    float depth = 15, visible = 0.5f, permanent = 0;
    bool hidden = false;
    int paths = 1;
    float timeLimit = -1;
};

// Pass a generator to look at its tiles and sides afterwards; without one, a local generator is
// used and is gone on return. The seed has to be set before Generate, which draws from the shared
// random state.
GameGridData GenerateSeeded(int seed, const Params& p, GameGridGenerator* generator = nullptr) {
    engine::Random::InitState(seed);
    GameGridGenerator local;
    GameGridGenerator& g = generator ? *generator : local;
    return g.Generate(p.width, p.height, p.depth, p.visible, p.permanent, p.hidden, p.paths, p.timeLimit);
}

// With a single loop this is the start tile plus one tile for each growth step taken.
int CountInside(const GameGridGenerator& g) {
    int n = 0;
    for (const auto& tile : g.GetTiles()) {
        n += tile->IsPartOfInnerPath ? 1 : 0;
    }
    return n;
}

int CountShown(const GameGridData& data) {
    int n = 0;
    for (const auto& cell : data.Cells) {
        n += cell.NumberIsVisible ? 1 : 0;
    }
    return n;
}

// Counts on the board, where neighbours share one Side object. In the cell data a shared side
// appears in both cells and would count twice.
int CountPermanentSides(const GameGrid& grid) {
    int n = 0;
    for (const auto& side : grid.GetSides()) {
        n += side->IsPermanentlyFilled ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(Generator, SameSeedAndParametersGiveTheSameLevel) {
    const Params p{10, 11, 55, 0.5f, 0.05f, false, 1, -1};
    const GameGridData a = GenerateSeeded(313030, p);
    const GameGridData b = GenerateSeeded(313030, p);
    EXPECT_EQ(a, b);
    // Guards against a generator that ignores its seed, which would pass the equality check above.
    EXPECT_NE(GenerateSeeded(313031, p), a);
}

TEST(Generator, EveryLevelIsConsistentAndSolvedByItsSolution) {
    const Params cases[] = {
        {4, 5, 8, 0.45f, 0, false, 1, -1},     {6, 7, 20, 0.5f, 0.08f, false, 1, -1},
        {8, 9, 36, 0.4f, 0, true, 1, 60},      {10, 11, 60, 0.55f, 0.1f, false, 1, -1},
        {7, 7, 12, 0.5f, 0, false, 3, -1},     {1, 1, 5, 1, 0, false, 1, -1},
        {12, 3, 20, 0.3f, 0.5f, false, 2, -1},
    };
    for (const Params& p : cases) {
        for (int seed = 1; seed <= 20; ++seed) {
            const GameGridData level = GenerateSeeded(seed, p);
            SCOPED_TRACE(std::to_string(p.width) + "x" + std::to_string(p.height) + " seed " +
                         std::to_string(seed));
            ASSERT_EQ(level.Width, p.width);
            ASSERT_EQ(static_cast<int>(level.Cells.size()), p.width * p.height);
            EXPECT_EQ(level.HasHiddenTiles, p.hidden);
            EXPECT_EQ(level.TimeLimit, p.timeLimit);
            EXPECT_GE(level.NumPathsNeeded, 1);
            // Fewer loops than asked for are accepted, but at least one must be there.
            EXPECT_LE(level.NumPathsNeeded, p.paths);
            // Both copies of each shared side agree, so every target is its tile's solution count.
            auto grid = MakeBoard(level);
            for (int i = 0; i < static_cast<int>(level.Cells.size()); ++i) {
                const GameGridDataCell& cell = level.Cells[i];
                const Tile& tile = *grid->GetTiles()[i];
                int solutionSides = 0;
                for (int d = 0; d < NUM_SIDES; ++d) {
                    // A side between two tiles is stored in both cells, for example as Right of
                    // one and Left of the other, but is one object on the board. If the copies
                    // differed, one of the two comparisons would fail.
                    EXPECT_EQ(tile.Sides[d]->ShouldBeFilled, cell.SideShouldBeFilled[d]);
                    solutionSides += cell.SideShouldBeFilled[d] ? 1 : 0;
                    if (cell.PermanentlyFilled[d]) {
                        EXPECT_TRUE(cell.SideShouldBeFilled[d]) << "only solution sides are permanent";
                    }
                }
                EXPECT_EQ(cell.TargetValue, solutionSides);
            }
            DrawSolution(*grid);
            EXPECT_TRUE(grid->IsSolved(true));
        }
    }
}

TEST(Generator, DepthZeroMakesUnitSquareLoops) {
    GameGridGenerator g;
    const GameGridData level = GenerateSeeded(7, {6, 6, 0, 0, 0, false, 1, -1}, &g);
    // An assertion that stops the test, because the search below needs exactly one inside tile to
    // give a valid index.
    ASSERT_EQ(CountInside(g), 1);
    int start = -1;
    for (int i = 0; i < 36; ++i) {
        if (g.GetTiles()[i]->IsPartOfInnerPath) {
            start = i;
        }
    }
    EXPECT_EQ(level.Cells[start].TargetValue, 4);
    // Entries are null where the start tile lies at the board's edge. A real neighbour touches the
    // unit square along one side, hence its target of 1.
    for (const Tile* neighbour : g.GetTiles()[start]->AdjacentTiles) {
        if (neighbour) {
            EXPECT_EQ(neighbour->TargetNumSides, 1);
        }
    }
}

TEST(Generator, DepthIsTruncatedToWholeGrowthSteps) {
    // Each whole step adds one tile to the start tile: 2.9 gives two steps and 3 tiles, where
    // rounding would give 4. Values below 1, negative ones included, give no growth and leave the
    // start tile alone.
    for (auto [depth, inside] : {std::pair{2.9f, 3}, std::pair{0.99f, 1}, std::pair{-4.0f, 1}}) {
        GameGridGenerator g;
        GenerateSeeded(11, {8, 8, depth, 0.5f, 0, false, 1, -1}, &g);
        EXPECT_EQ(CountInside(g), inside) << depth;
    }
}

TEST(Generator, LoopCountBelowOneMeansOne) {
    for (int paths : {0, -3}) {
        const GameGridData level = GenerateSeeded(5, {6, 6, 4, 0.5f, 0, false, paths, -1});
        EXPECT_EQ(level.NumPathsNeeded, 1) << paths;
    }
}

TEST(Generator, GrowthThatRunsOutEndsEarlyWithAnInformationLine) {
    engine::LogCapture log;
    GameGridGenerator g;
    const GameGridData level = GenerateSeeded(3, {2, 2, 50, 0.5f, 0, false, 1, -1}, &g);
    // The start tile is not a growth step. A 2 x 2 board has four tiles, so at most three steps
    // fit and a depth of 50 must run out.
    const int stepsTaken = CountInside(g) - 1;
    EXPECT_LT(stepsTaken, 50);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No Valid tiles to continue expansion - depth: " +
                                                 std::to_string(stepsTaken) + " out of 50"));
    auto grid = MakeBoard(level);
    DrawSolution(*grid);
    EXPECT_TRUE(grid->IsSolved(true));
}

TEST(Generator, NoneVisibleShowsOneNumberPerLoopBesideIt) {
    for (int seed = 1; seed <= 30; ++seed) {
        const GameGridData level = GenerateSeeded(seed, {6, 6, 0, 0, 0, false, 1, -1});
        ASSERT_EQ(CountShown(level), 1) << seed;
        // At depth 0 the loop is a unit square, so a shown 0 would mean that the number was placed
        // away from the loop.
        for (const auto& cell : level.Cells) {
            if (cell.NumberIsVisible) {
                // The tile just outside the unit loop (1) or the loop's own tile at the edge (4).
                EXPECT_TRUE(cell.TargetValue == 1 || cell.TargetValue == 4) << seed;
            }
        }
    }
}

TEST(Generator, AllVisibleShowsEveryNumberIncludingDistantZeros) {
    // Depth 3 puts at most four of the 64 tiles inside, so many tiles lie far from the loop with a
    // target of 0, and these must be shown too.
    const GameGridData level = GenerateSeeded(9, {8, 8, 3, 1, 0, false, 1, -1});
    EXPECT_EQ(CountShown(level), 64);
}

TEST(Generator, PermanentShareOfTheSolutionSides) {
    for (int seed = 1; seed <= 10; ++seed) {
        const GameGridData level = GenerateSeeded(seed, {6, 6, 10, 0.5f, 0.1f, false, 1, -1});
        auto grid = MakeBoard(level);
        int solution = 0;
        for (const auto& side : grid->GetSides()) {
            solution += side->ShouldBeFilled ? 1 : 0;
        }
        // The product is cut down to a whole number, so a loop of 24 sides at 0.1 has 2 permanent
        // sides. The expected value uses float like the parameter, so that both round alike.
        EXPECT_EQ(CountPermanentSides(*grid), static_cast<int>(static_cast<float>(solution) * 0.1f)) << seed;
        EXPECT_EQ(CountPermanentSides(*MakeBoard(GenerateSeeded(seed, {6, 6, 10, 0.5f, 0, false, 1, -1}))),
                  0);
    }

    // 25 drawn sides at 0.1 gives 2 (2.5 truncated).
    GameGridGenerator g;
    // Only the generator's 84 sides are wanted here. The flags set below replace its unit loop,
    // whose 4 sides at 0.1 would give no permanent side, so a result of 2 shows that the choice
    // counts the sides drawn at the time of the call.
    GenerateSeeded(1, {6, 6, 0, 0, 0, false, 1, -1}, &g);
    for (int i = 0; i < static_cast<int>(g.GetSides().size()); ++i) {
        g.GetSides()[i]->IsFilled = i < 25;
        g.GetSides()[i]->IsPermanentlyFilled = false;
    }
    g.ChoosePermanentSides(0.1f);
    int permanent = 0;
    for (const auto& side : g.GetSides()) {
        permanent += side->IsPermanentlyFilled ? 1 : 0;
    }
    EXPECT_EQ(permanent, 2);
}

TEST(Generator, RefusesSizesOutsideTheBoardLimits) {
    // Covers a zero width, a negative width and a height that is too large; each must give empty
    // data and an error naming the size.
    for (auto [w, h] : {std::pair{0, 5}, std::pair{-2, 5}, std::pair{5, 65}}) {
        engine::LogCapture log;
        const GameGridData level = GenerateSeeded(1, {w, h, 10, 0.5f, 0, false, 1, -1});
        EXPECT_TRUE(level.Cells.empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot generate a level of " + std::to_string(w) + " x " +
                                                      std::to_string(h) + " tiles"));
    }
}

// Repeats the rule by hand and compares both the result and the random state. A high entry is
// drawn first, then the chance, and below 0.15 a low entry is drawn as well, so the high pick is
// spent even when it is not used. Changing this order would change the levels that existing seeds
// produce.
TEST(Generator, ChoiceRuleDrawOrder) {
    const int high[] = {10, 11, 12};
    const int low[] = {20, 21};
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(seed);
        const int pick = engine::Random::Range(0, 3);
        const float chance = engine::Random::value();
        const int expected = chance < 0.15f ? low[engine::Random::Range(0, 2)] : high[pick];
        const auto after = engine::Random::GetState();

        engine::Random::InitState(seed);
        EXPECT_EQ(GameGridGenerator::ChooseByDesirability(high, 3, low, 2), expected);
        EXPECT_EQ(engine::Random::GetState(), after) << "same number of draws";
    }
    // With one list empty, the very first draw picks from the other list.
    engine::Random::InitState(4);
    const int onlyLow = low[engine::Random::Range(0, 2)];
    engine::Random::InitState(4);
    EXPECT_EQ(GameGridGenerator::ChooseByDesirability(high, 0, low, 2), onlyLow);
    engine::Random::InitState(4);
    const int onlyHigh = high[engine::Random::Range(0, 3)];
    const auto afterHigh = engine::Random::GetState();
    engine::Random::InitState(4);
    EXPECT_EQ(GameGridGenerator::ChooseByDesirability(high, 3, low, 0), onlyHigh);
    EXPECT_EQ(engine::Random::GetState(), afterHigh) << "no chance draw without low entries";
}
