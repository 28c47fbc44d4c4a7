// Shuffle's exact draw order, the day number and the daily seed.
#include "framework/Utils.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using engine::Random;

TEST(UtilsShuffle, FollowsTheFixedDrawOrder) {
    // Seed 0 yields 0xdec9045d, 0x9a089d75, 0xab77d362, 0xc3e16405 (pinned in the generator's tests).
    // Draws: j0 = 0 + (0xdec9045d * 4 >> 32) = 3, j1 = 1 + (0x9a089d75 * 3 >> 32) = 2,
    //        j2 = 2 + (0xab77d362 * 2 >> 32) = 3, j3 = 3. So abcd -> dbca -> dcba -> dcab.
    Random::InitState(0);
    std::vector<std::string> list{"a", "b", "c", "d"};
    zo::Utils::Shuffle(list);
    EXPECT_EQ(list, (std::vector<std::string>{"d", "c", "a", "b"}));

    Random::InitState(0);
    std::array<int, 4> array{0, 1, 2, 3};
    zo::Utils::Shuffle(array);
    EXPECT_EQ(array, (std::array<int, 4>{3, 2, 0, 1}));
}

TEST(UtilsShuffle, DrawsOncePerElementIncludingTheLast) {
    for (const int n : {0, 1, 2, 7}) {
        Random::InitState(5);
        for (int i = 0; i < n; ++i) {
            Random::NextUInt();
        }
        const uint32_t expectedNext = Random::NextUInt();

        Random::InitState(5);
        std::vector<int> list(static_cast<size_t>(n));
        zo::Utils::Shuffle(list);
        EXPECT_EQ(Random::NextUInt(), expectedNext) << n;
    }
}

TEST(UtilsShuffle, SpanShufflesOnlyItsPart) {
    Random::InitState(0);
    std::vector<int> list{0, 1, 2, 3, 9};
    zo::Utils::Shuffle(std::span<int>(list).first(4));
    EXPECT_EQ(list, (std::vector<int>{3, 2, 0, 1, 9}));
}

TEST(UtilsDates, DayNumberCountsFrom29April1988) {
    struct Row {
        int year, month, day, expected;
    };
    const Row rows[] = {
        {1988, 4, 29, 0},   {1988, 4, 30, 1},    {1988, 4, 28, -1},
        {1989, 4, 29, 365}, {2024, 1, 1, 13030}, {2024, 3, 1, 13090}, // 2024 is a leap year: 31 + 29 days
    };
    for (const Row& r : rows) {
        EXPECT_EQ(zo::Utils::DayAsInt(r.year, r.month, r.day), r.expected)
            << r.year << "-" << r.month << "-" << r.day;
    }
}

TEST(UtilsDates, TodayCanBePinnedForTestsAndReleased) {
    zo::Utils::SetTodayForTests(13030);
    EXPECT_EQ(zo::Utils::TodayAsInt(), 13030);
    zo::Utils::SetTodayForTests(std::nullopt);
    // The real clock is well past the pinned date.
    EXPECT_GT(zo::Utils::TodayAsInt(), 13030);
}
