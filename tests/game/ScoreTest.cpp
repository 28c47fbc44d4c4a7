// The score of a solve: single precision, truncation, the daily and random boosts.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/CompletedPuzzleData.h"

namespace {

// Builds a finished board's record by hand and compares GetScore with totals worked out
// beforehand. Solve fills only the fields the tests vary: the tile count as width times height,
// the number of shown tiles and their sum, and the two boost flags. One test covers ordinary
// boards and both boosts, the other a board with no shown tiles, where there is no ratio of tiles
// to shown tiles to take.
CompletedPuzzleData Solve(int width, int height, int shown, int shownSum, bool daily = false,
                          bool random = false) {
    CompletedPuzzleData d;
    d.WorldName = "w";
    d.GridSize = width * height;
    d.NumberOfVisibleTiles = shown;
    d.VisibleTileValues = shownSum;
    d.IsDaily = daily;
    d.IsRandom = random;
    return d;
}

TEST(ScoreTest, MatchesTheScoringTable) {
    struct Row {
        CompletedPuzzleData solve;
        int expected;
    };
    // The totals fit s + 2 x tiles + shown sum, with s = tiles / shown x 0.5 x tiles. For the
    // first row s = 25 / 10 x 0.5 x 25 = 31.25, cut to 31, and 31 + 50 + 20 = 101.
    const Row rows[] = {
        {Solve(5, 5, 10, 20), 101},       // s = 31.25 -> 31
        {Solve(5, 5, 10, 20, true), 151}, // 101 x 1.5 = 151.5 -> 151
        {Solve(5, 5, 10, 20, false, true), 202},
        {Solve(4, 4, 16, 32), 72}, // s = 8
        {Solve(1, 1, 1, 4), 7},    // s = 0.5 -> 0 -> raised to 1
        {Solve(10, 11, 50, 100), 121 + 220 + 100},
        {Solve(3, 3, 7, 9), 5 + 18 + 9}, // 9/7 = 1.2857.. x 0.5 x 9 = 5.78 -> 5
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.solve.GetScore(), row.expected)
            << row.solve.GridSize << " tiles, " << row.solve.NumberOfVisibleTiles << " shown";
    }
}

// With nothing shown, s drops out and is not raised to 1: 2 x 20 tiles + 0 = 40, and the random
// boost doubles that to 80.
TEST(ScoreTest, BoardWithoutShownNumbersScoresTheOtherTermsAndLogs) {
    engine::LogCapture log;
    EXPECT_EQ(Solve(4, 5, 0, 0).GetScore(), 40);
    EXPECT_EQ(Solve(4, 5, 0, 0, false, true).GetScore(), 80);
    // One error per GetScore call, so a zero count is reported each time and not just once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

} // namespace
