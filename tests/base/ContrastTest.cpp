// Contrast ratios by the accessibility guidelines' formula, checked against their known values.
#include <gtest/gtest.h>

#include "engine/base/Contrast.h"

using engine::Color;

namespace {

Color Grey(int level) {
    return {level / 255.0f, level / 255.0f, level / 255.0f, 1};
}

} // namespace

TEST(Contrast, RatiosMatchTheGuidelinesKnownValuesInEitherOrder) {
    struct Case {
        Color a, b;
        double ratio;
    };
    const Case cases[] = {
        {Color::Black(), Color::White(), 21.0},
        {Grey(0x77), Color::White(), 4.48}, // the darkest grey that just fails on white
        {Grey(0x76), Color::White(), 4.54}, // and the one that passes
        {Grey(194), Grey(246), 1.65},       // a faded counter on a light card
        {Color{1, 0, 0, 1}, Color::White(), 4.00},
        {Color{0, 0, 1, 1}, Color::Black(), 2.44},
        {Grey(128), Grey(128), 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::ContrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_NEAR(engine::ContrastRatio(c.b, c.a), c.ratio, 0.01);
    }
}

TEST(Contrast, TranslucentInkIsSeenBlendedWithItsGround) {
    const Color seen = engine::Composite({0, 0, 0, 0.25f}, Color::White());
    EXPECT_NEAR(seen.r, 0.75f, 1e-6f);
    EXPECT_EQ(seen.a, 1);
    // Ink at a quarter of its opacity on white reads at about 1.8 to 1, far below the 4.5 text needs.
    EXPECT_NEAR(engine::ContrastRatio(seen, Color::White()), 1.83, 0.01);
}

TEST(Contrast, LargeTextNeedsLessFromTwentyFourPixels) {
    EXPECT_EQ(engine::RequiredTextContrast(16), 4.5);
    EXPECT_EQ(engine::RequiredTextContrast(23.9f), 4.5);
    EXPECT_EQ(engine::RequiredTextContrast(24), 3.0);
    EXPECT_EQ(engine::RequiredTextContrast(60), 3.0);
}

TEST(Contrast, InkIsMovedTheLeastWayThatReads) {
    struct Case {
        Color ink, ground;
        double ratio;
        // Whether the ink had to move, and toward white.
        bool moved, lighter;
    };
    const Case cases[] = {
        {Color::White(), Grey(40), 4.5, false, false},
        {Color{0.9f, 0.3f, 0.25f, 1}, Grey(60), 3.0, true, true}, // red on a dark tile: lighter red
        {Grey(150), Grey(200), 4.5, true, false},                 // grey on light grey: darker
        {Grey(100), Grey(110), 3.0, true, true}, // nearly the ground: past it, toward the far extreme
    };
    for (const Case& c : cases) {
        const Color got = engine::WithContrast({c.ink.r, c.ink.g, c.ink.b, 0.8f}, c.ground, c.ratio);
        EXPECT_GE(engine::ContrastRatio({got.r, got.g, got.b, 1}, c.ground), c.ratio);
        EXPECT_EQ(got.a, 0.8f) << "the opacity is kept";
        EXPECT_EQ(got.r != c.ink.r, c.moved);
        if (c.moved) {
            EXPECT_EQ(got.g > c.ink.g, c.lighter);
            // Not a step further than needed: a 64th of the way back no longer reads.
            const Color extreme = c.lighter ? Color::White() : Color::Black();
            const float back = 1.0f / 64;
            const Color less{got.r + (c.ink.r - extreme.r) * back, got.g + (c.ink.g - extreme.g) * back,
                             got.b + (c.ink.b - extreme.b) * back, 1};
            EXPECT_LT(engine::ContrastRatio(less, c.ground), c.ratio);
        }
    }
    // Mid grey cannot reach 21 to 1 against anything short of black on white.
    EXPECT_EQ(engine::WithContrast(Grey(128), Color::White(), 21), Color::Black());
}
