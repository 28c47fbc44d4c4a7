// The generator is a stored contract (daily puzzles), so its first outputs are pinned.
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using engine::Random;

namespace {

// Pins the exact numbers the generator gives for fixed seeds and checks how the range, value and
// state calls use them. The generator is static state, so each test begins with InitState and does
// not depend on what ran before. Several tests seed twice with the same number to replay a
// sequence and compare two ways of consuming it.
struct GoldenCase {
    int seed;
    std::array<uint32_t, 4> outputs;
};

// Computed by an independent reference implementation of xoshiro128** seeded by SplitMix64.
const GoldenCase kGolden[] = {
    {0, {0xdec9045d, 0x9a089d75, 0xab77d362, 0xc3e16405}},
    {1, {0x650941ba, 0x54d30301, 0x25d2f321, 0x3fabdca9}},
    {-1, {0x1c78f79c, 0x94a7662a, 0x211f3ea0, 0x243a6ba3}},
    {13030, {0x0855a45d, 0x8bd22ceb, 0x63fdcc56, 0x709a816b}},
};

} // namespace

TEST(Random, FirstOutputsArePinnedForEachSeed) {
    for (const GoldenCase& c : kGolden) {
        Random::InitState(c.seed);
        for (uint32_t expected : c.outputs) {
            EXPECT_EQ(Random::NextUInt(), expected) << "seed " << c.seed;
        }
    }
}

TEST(Random, IntRangeScalesOneOutput) {
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 10), 4);
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0, 10), 0);
}

TEST(Random, EmptyIntRangeReturnsLowerBoundAndStillConsumes) {
    Random::InitState(5);
    Random::NextUInt();
    // The second output serves as a marker: had the empty range below consumed nothing, the last
    // NextUInt would give the first output instead.
    const uint32_t second = Random::NextUInt();
    Random::InitState(5);
    EXPECT_EQ(Random::Range(3, 3), 3);
    // An inverted range counts as empty too, and returns its first argument.
    EXPECT_EQ(Random::Range(7, 2), 7);
    Random::InitState(5);
    Random::Range(3, 3);
    EXPECT_EQ(Random::NextUInt(), second);
}

TEST(Random, ValueUsesTheTop24Bits) {
    Random::InitState(7);
    // 16777215 is 2^24 - 1, so the largest 24-bit number maps to exactly 1. Here the result is
    // about 0.419.
    EXPECT_FLOAT_EQ(Random::value(), 7035534.0f * (1.0f / 16777215.0f));
}

TEST(Random, IntRangeStaysInBoundsAndCoversThem) {
    Random::InitState(99);
    std::array<int, 6> seen{};
    for (int i = 0; i < 6000; ++i) {
        const int v = Random::Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        // The upper bound is excluded, so v runs from -2 to 3 and v + 2 indexes the six counters.
        ++seen[v + 2];
    }
    for (int count : seen) {
        // 6000 draws over six values average 1000 each, so 800 leaves room for chance, and the
        // fixed seed makes the counts repeatable.
        EXPECT_GT(count, 800);
    }
}

TEST(Random, FloatRangeInterpolatesValue) {
    Random::InitState(11);
    const float v = Random::value();
    Random::InitState(11);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 4.0f), 2.0f + 2.0f * v);
}

TEST(Random, StateScopeRestoresTheSequence) {
    Random::InitState(3);
    const Random::State before = Random::GetState();
    {
        engine::RandomStateScope scope;
        Random::NextUInt();
        Random::NextUInt();
    }
    EXPECT_EQ(Random::GetState(), before);
}
