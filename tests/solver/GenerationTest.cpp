// Grading, MakeUnique and the unique and clue-minimising generators: every level they give has one
// solution, the stored one, of the grade asked for, and seeded runs repeat exactly.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/solver/Difficulty.h"
#include "puzzle/solver/LoopGrower.h"
#include "puzzle/solver/MakeUnique.h"
#include "puzzle/solver/MinimalGenerator.h"
#include "puzzle/solver/Solver.h"
#include "puzzle/solver/UniqueLevelGenerator.h"
#include "support/LevelBuilders.h"

using namespace testsupport;

namespace {

// Checks a level through the solver and through its stored sides. Asking for two solutions is
// enough to tell one from several. A failed ASSERT leaves only this helper, not the test that
// called it, so a caller carries on with its next line after a failure here.
void ExpectUniqueWithStoredSolution(const GameGridData& level, const std::string& context) {
    const SolveResult result = Solver(level).Count(2);
    ASSERT_TRUE(result.IsUnique()) << context;
    // Reads Solutions[0] only once the count has passed. The vectors are compared item by item, so
    // both must list their drawn sides in ascending order and in the same numbering: horizontal
    // sides first, then vertical ones.
    EXPECT_EQ(result.Solutions[0], StoredSolution(level)) << context;
}

TEST(Difficulty, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
        EXPECT_EQ(ParseDifficulty(DifficultyName(d)), d);
    }
    EXPECT_FALSE(ParseDifficulty("medium").has_value());
    EXPECT_FALSE(ParseDifficulty("").has_value());
}

TEST(Difficulty, GradesOnlyUniqueLevels) {
    engine::LogCapture quiet;
    EXPECT_EQ(GradeDifficulty(MakeLevel({"4"})), Difficulty::Easy);
    // Without numbers, a loop around the left tile, the right tile or both fits, so there is no
    // single solution to grade.
    EXPECT_FALSE(GradeDifficulty(MakeLevel({".."})).has_value()); // several solutions
    // The 0 empties the side both tiles share, which leaves the 3 only its top, bottom and right
    // sides. Those form an open line, not a loop.
    EXPECT_FALSE(GradeDifficulty(MakeLevel({"03"})).has_value()); // none
}

TEST(Difficulty, StrongerFamiliesFinishWhatWeakerOnesFinish) {
    engine::LogCapture quiet;
    // Counts levels by grade, indexed by the enum's value, so the grades must stay numbered from 0
    // in rising order.
    int graded[4] = {0, 0, 0, 0};
    for (int seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        GameGridGenerator generator;
        GameGridData level = generator.Generate(7, 7, 25, 0.6f, 0, false, 1, -1);
        // MakeUnique changes the level in place. A level it cannot mend has no grade to compare,
        // so the seed is skipped.
        if (!MakeUnique(level))
            continue;
        const auto grade = GradeDifficulty(level);
        ASSERT_TRUE(grade.has_value()) << "seed " << seed;
        ++graded[static_cast<int>(*grade)];
        // Expert is left out of the limits, so an Expert level has to fail at all three of them,
        // while a Normal one fails at Easy and passes at Normal and Hard.
        for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            // Solving without search at a grade is exactly "graded at most that".
            EXPECT_EQ(SolvesWithoutSearch(level, d), static_cast<int>(*grade) <= static_cast<int>(d))
                << "seed " << seed;
        }
    }
    // Keeps the loop from passing on nothing: if every seed were skipped or graded at an extreme,
    // the middle grades would go untested.
    EXPECT_GT(graded[1] + graded[2], 0);
}

TEST(MakeUnique, LeavesOneSolutionTheStoredOneWithoutRandomDraws) {
    engine::LogCapture quiet;
    for (int seed = 1; seed <= 25; ++seed) {
        engine::Random::InitState(seed);
        GameGridGenerator generator;
        // Every third seed asks for two loops, so uniqueness is also checked where the solution is
        // more than one loop.
        const GameGridData generated =
            generator.Generate(8, 8, 30, 0.3f, 0, false, seed % 3 == 0 ? 2 : 1, -1);

        // Fixes the random state just before the call. A draw inside MakeUnique would move it on,
        // and the comparison after the call would show that.
        engine::Random::InitState(777);
        const engine::Random::State before = engine::Random::GetState();
        GameGridData first = generated;
        ASSERT_TRUE(MakeUnique(first)) << "seed " << seed;
        EXPECT_EQ(engine::Random::GetState(), before) << "seed " << seed;
        // Numbers may be shown but not hidden on the way to one solution, so the count cannot fall
        // below the generated level's.
        EXPECT_GE(first.CountShownNumbers(), generated.CountShownNumbers());
        ExpectUniqueWithStoredSolution(first, "seed " + std::to_string(seed));

        // Starts again from the untouched generated level, because the first run edited its own
        // copy.
        GameGridData second = generated;
        ASSERT_TRUE(MakeUnique(second));
        EXPECT_EQ(first, second) << "seed " << seed;
    }
}

TEST(MakeUnique, ShowsTheFirstNumberThatTellsSolutionsApart) {
    GameGridData level = MakeLevel({"..", ".."});
    // The stored solution: the loop around the whole board (every tile 2).
    for (auto& cell : level.Cells)
        cell.TargetValue = 2;
    // Only the target numbers describe the stored loop here; no side is marked as filled. That is
    // why the test asks the solver directly instead of using ExpectUniqueWithStoredSolution.
    ASSERT_TRUE(MakeUnique(level));
    EXPECT_TRUE(Solver(level).Count(2).IsUnique());
    // Tile 0 comes first, and its 2 rules out, for example, the loop around tile 0 alone, which
    // would need a 4 there. It is not enough by itself: the loop around the other three tiles also
    // gives tile 0 two sides.
    EXPECT_TRUE(level.Cells[0].NumberIsVisible);
}

TEST(MakeUnique, ReportsLevelsItCannotMend) {
    engine::LogCapture log;
    GameGridData none = MakeLevel({"03"});
    EXPECT_FALSE(MakeUnique(none));
    // The message is checked as well as the result, since both refusals in this test return false
    // and only the text tells them apart.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MakeUnique: the level has no solution"));
    // Every number shown and still two solutions: nothing is left to show.
    GameGridData blind = MakeLevel({"23", "32"});
    // Each of the two loops goes around three tiles and leaves out one of the 2s. Both give 2 and
    // 3 in the top row and 3 and 2 below, so the numbers cannot separate them.
    EXPECT_FALSE(MakeUnique(blind));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "MakeUnique: no hidden number tells the level's solutions apart"));
}

TEST(LoopGrower, GrowsTheGeneratorsLoopForTheSameSeed) {
    engine::LogCapture quiet;
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        GameGridGenerator generator;
        const GameGridData expected = generator.Generate(9, 7, 30, 1.0f, 0, false, 1 + seed % 2, -1);
        // Seeds again so that the grower starts from the same random state as the generator did.
        // Without this the two would draw different numbers and could not be compared.
        engine::Random::InitState(seed);
        LoopGrower grower(9, 7);
        grower.Grow(30, 1 + seed % 2);
        const GameGridData grown = grower.ToLevel();
        EXPECT_EQ(grown.NumPathsNeeded, expected.NumPathsNeeded) << "seed " << seed;
        // Compares the drawn sides only, not which numbers are shown, so the visibility passed to
        // the generator plays no part in the result.
        EXPECT_EQ(StoredSolution(grown), StoredSolution(expected)) << "seed " << seed;
    }
}

TEST(LoopGrower, StaysInsideTheMask) {
    engine::LogCapture quiet;
    // A plus-shaped outline on 7 x 7: only the middle three rows and columns are allowed.
    std::vector<bool> allowed(49, false);
    // Leaves out the 2 x 2 block in each corner, 16 tiles, so 33 of the 49 are allowed.
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x)
            allowed[x + y * 7] = (x >= 2 && x <= 4) || (y >= 2 && y <= 4);
    }
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        LoopGrower grower(7, 7, allowed);
        ASSERT_EQ(grower.Grow(40, 1), 1);
        for (int cell = 0; cell < 49; ++cell) {
            if (!allowed[cell]) {
                EXPECT_FALSE(grower.Inside()[cell]) << "seed " << seed;
            }
        }
        const GameGridData level = grower.ToLevel();
        EXPECT_TRUE(level.Cells[0].DisabledCorners[0]); // the top-left corner touches no allowed tile
        EXPECT_FALSE(level.Cells[0].NumberIsVisible);
        // MakeUnique is not called here: the numbers and disabled corners that ToLevel writes must
        // pin the loop down by themselves.
        ExpectUniqueWithStoredSolution(level, "seed " + std::to_string(seed));
    }
}

TEST(MinimalGenerator, GivesUniqueLevelsOfTheTargetGradeReproducibly) {
    engine::LogCapture quiet;
    for (Difficulty grade : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
        MinimalLevelParams params;
        params.Width = 7;
        params.Height = 7;
        params.GenerateDepth = 25;
        params.Target = grade;
        engine::Random::InitState(42);
        const auto level = GenerateMinimalLevel(params);
        ASSERT_TRUE(level.has_value()) << DifficultyName(grade);
        EXPECT_EQ(GradeDifficulty(*level), grade);
        ExpectUniqueWithStoredSolution(*level, DifficultyName(grade));
        // Minimal: hiding any one more shown number breaks uniqueness or raises the grade.
        for (int cell = 0; cell < 49; ++cell) {
            if (!level->Cells[cell].NumberIsVisible)
                continue;
            // Works on a fresh copy for each tile, so exactly one number is missing in each trial.
            GameGridData fewer = *level;
            fewer.Cells[cell].NumberIsVisible = false;
            const auto fewerGrade = GradeDifficulty(fewer);
            // An empty grade means uniqueness was lost. For a Normal level, Hard or Expert also
            // passes; for an Expert level no higher grade exists, so only lost uniqueness will do.
            EXPECT_TRUE(!fewerGrade || static_cast<int>(*fewerGrade) > static_cast<int>(grade))
                << DifficultyName(grade) << " cell " << cell;
        }
        engine::Random::InitState(42);
        // Compares whole levels, which catches a choice that depends on anything but the seed and
        // the parameters.
        EXPECT_EQ(GenerateMinimalLevel(params), level) << DifficultyName(grade);
    }
}

TEST(MinimalGenerator, FullWorldsShowEveryNumber) {
    MinimalLevelParams params;
    params.Width = 6;
    params.Height = 6;
    params.GenerateDepth = 15;
    params.Target = std::nullopt;
    // A share of 1 with no target grade asks for all 6 x 6 = 36 numbers, the count checked below.
    params.ShownShare = 1;
    engine::Random::InitState(5);
    const auto level = GenerateMinimalLevel(params);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->CountShownNumbers(), 36);
}

TEST(UniqueLevelGenerator, EveryLevelIsUniqueOfTheGradeAsked) {
    engine::LogCapture quiet;
    struct Row {
        std::optional<Difficulty> grade;
        bool minimal;
        float permanent;
        int paths;
    };
    // Mixes plain and minimal levels, permanent sides and two loops. Rows with two loops leave the
    // grade open.
    const Row rows[] = {
        {Difficulty::Easy, false, 0, 1}, {Difficulty::Normal, false, 0, 1}, {Difficulty::Hard, false, 0, 1},
        {std::nullopt, false, 0.1f, 2},  {Difficulty::Normal, true, 0, 1},  {Difficulty::Hard, true, 0.1f, 1},
        {std::nullopt, true, 0, 2},
    };
    for (const Row& row : rows) {
        UniqueLevelParams params;
        params.Width = 8;
        params.Height = 8;
        params.GenerateDepth = 30;
        params.Grade = row.grade;
        params.Minimal = row.minimal;
        params.PermanentSidesPercentage = row.permanent;
        params.NumPaths = row.paths;
        const std::string context = std::string(row.grade ? DifficultyName(*row.grade) : "any") +
                                    (row.minimal ? " minimal" : "") + " paths " + std::to_string(row.paths);
        for (int seed = 1; seed <= 3; ++seed) {
            engine::Random::InitState(seed);
            const auto level = GenerateUniqueLevel(params);
            ASSERT_TRUE(level.has_value()) << context;
            ExpectUniqueWithStoredSolution(*level, context);
            // Without a requested grade any grade is accepted, and only uniqueness and the stored
            // solution are checked.
            if (row.grade) {
                EXPECT_EQ(GradeDifficulty(*level), row.grade) << context;
            }
        }
    }
}

} // namespace
