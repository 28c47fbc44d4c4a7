// Thinning numbers towards a wanted count: the level keeps one solution (the stored one) and the
// grade asked for, ends near the count, and the cheap grading agrees with the full one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/solver/Difficulty.h"
#include "puzzle/solver/LoopGrower.h"
#include "puzzle/solver/MakeUnique.h"
#include "puzzle/solver/MinimalGenerator.h"
#include "puzzle/solver/NumberThinning.h"
#include "puzzle/solver/Solver.h"
#include "support/LevelBuilders.h"

using namespace testsupport;

namespace {

// Uses GradeDifficulty as the reference. GradeUpTo must give the same grade when it lies within
// the limit, and nothing when it lies above or the level is not unique.
TEST(GradeUpTo, AgreesWithTheFullGradeAndStopsAtItsLimit) {
    engine::LogCapture quiet;
    int seen[4] = {0, 0, 0, 0};
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        GameGridGenerator generator;
        // Gives 0.4, 0.55 or 0.7 as the seed's remainder by three is 0, 1 or 2.
        const float visible = 0.4f + 0.15f * static_cast<float>(seed % 3);
        // The remainder is taken before the division, so the last term is 1 only when seed % 5 is
        // 4: seeds 4, 9, 14 and so on ask for two loops, the others for one.
        GameGridData level = generator.Generate(7, 7, 25, visible, 0, false, 1 + seed % 5 / 4, -1);
        // For multiples of four the first test is false, so MakeUnique is not even called and the
        // level stays as generated.
        if (seed % 4 != 0 && !MakeUnique(level))
            continue; // every fourth level keeps its several solutions
        const std::optional<Difficulty> grade = GradeDifficulty(level);
        if (grade)
            ++seen[static_cast<int>(*grade)];
        for (Difficulty upTo : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
            const bool within = grade && static_cast<int>(*grade) <= static_cast<int>(upTo);
            // A Hard level must give nothing up to Easy or Normal, and Hard up to Hard or Expert.
            EXPECT_EQ(GradeUpTo(level, upTo), within ? grade : std::nullopt)
                << "seed " << seed << " up to " << DifficultyName(upTo);
        }
    }
    // Makes sure the comparison met both easy levels and levels in the middle grades.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1] + seen[2], 0);
}

TEST(ThinNumbers, ReachesTheGradeNearTheWantedCountReproducibly) {
    engine::LogCapture quiet;
    struct Row {
        std::optional<Difficulty> grade;
        float shownPerTile;
        int paths;
    };
    const Row rows[] = {
        {Difficulty::Easy, 0.5f, 1},  {Difficulty::Normal, 0.45f, 1}, {Difficulty::Hard, 0.45f, 1},
        {Difficulty::Hard, 0.55f, 2}, {std::nullopt, 0.4f, 1},
    };
    for (const Row& row : rows) {
        MinimalLevelParams params;
        params.Width = 9;
        params.Height = 9;
        params.GenerateDepth = 40;
        params.Target = row.grade;
        params.ShownPerTile = row.shownPerTile;
        params.NumPaths = row.paths;
        const std::string context = std::string(row.grade ? DifficultyName(*row.grade) : "any") + " at " +
                                    std::to_string(row.shownPerTile) + " paths " + std::to_string(row.paths);
        for (int seed = 1; seed <= 3; ++seed) {
            engine::Random::InitState(seed);
            const auto level = GenerateMinimalLevel(params);
            ASSERT_TRUE(level.has_value()) << context;
            const SolveResult result = Solver(*level).Count(2);
            ASSERT_TRUE(result.IsUnique()) << context;
            EXPECT_EQ(result.Solutions[0], StoredSolution(*level)) << context;
            if (row.grade) {
                EXPECT_EQ(GradeDifficulty(*level), row.grade) << context;
            }
            // Within a number or two of the wanted count, unless the grade needs every number left.
            const int wanted = static_cast<int>(row.shownPerTile * 81.0f + 0.5f);
            EXPECT_LE(std::abs(level->CountShownNumbers() - wanted), 2) << context << " seed " << seed;
            // Returns to the seed of the first call, so the second run must repeat it in full.
            engine::Random::InitState(seed);
            EXPECT_EQ(GenerateMinimalLevel(params), level) << context;
        }
    }
}

TEST(ThinNumbers, ShowsNumbersAgainUpToTheCountWhileTheGradeHolds) {
    engine::LogCapture quiet;
    engine::Random::InitState(12);
    LoopGrower grower(8, 8);
    grower.Grow(30, 1);
    GameGridData level = grower.ToLevel();
    std::vector<int> order;
    for (int cell = 0; cell < 64; ++cell)
        order.push_back(cell);
    // Asking for far fewer numbers than the grade allows leaves the fewest the grade can keep; asking
    // for many again from there shows hidden ones back without lowering the grade.
    GameGridData fewest = level;
    // A count of 1 is a goal, not a demand: the call still succeeds when the grade or uniqueness
    // needs more numbers to stay.
    ASSERT_TRUE(ThinNumbers(fewest, order, Difficulty::Normal, 1));
    EXPECT_EQ(GradeDifficulty(fewest), Difficulty::Normal);
    // Starts from the full level again with the same order, so the two results differ only through
    // the wanted count.
    GameGridData more = level;
    // Eight above the fewest leaves room to show numbers again, and the checks below bound the
    // result on both sides: more than the fewest, at most this count.
    const int wanted = fewest.CountShownNumbers() + 8;
    ASSERT_TRUE(ThinNumbers(more, order, Difficulty::Normal, wanted));
    EXPECT_EQ(GradeDifficulty(more), Difficulty::Normal);
    EXPECT_GT(more.CountShownNumbers(), fewest.CountShownNumbers());
    EXPECT_LE(more.CountShownNumbers(), wanted);
}

TEST(ThinNumbers, RefusesALevelThatIsNotAcceptableToBeginWith) {
    engine::LogCapture quiet;
    struct Row {
        std::vector<std::string> rows;
        Difficulty grade;
    };
    const Row cases[] = {
        {{"03"}, Difficulty::Hard},       // no solution
        {{"..", ".."}, Difficulty::Hard}, // several
    };
    for (const Row& row : cases) {
        GameGridData level = MakeLevel(row.rows);
        std::vector<int> order;
        for (int cell = 0; cell < static_cast<int>(level.Cells.size()); ++cell)
            order.push_back(cell);
        const GameGridData before = level;
        EXPECT_FALSE(ThinNumbers(level, order, row.grade, 0));
        // A refusal must leave the level exactly as it came, with no number hidden along the way.
        EXPECT_EQ(level, before);
    }
}

} // namespace
