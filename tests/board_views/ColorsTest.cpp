// Palettes from the palette image, cross-fades, the menu drift and the background gradients.
#include "BoardViewsTestHelpers.h"

#include "PaletteTable.h"
#include "board/BackgroundEffectManager.h"
#include "board/BoardGlobals.h"
#include "board/ColorHSV.h"
#include "board/ColorPatternInstance.h"
#include "board/TileGO.h"
#include "engine/base/Contrast.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resources/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace board_test;

// Follows colour from the stored palettes to what a scene shows. The palette tests read
// ColorPatternInstance directly and hold it against the text table, which palette::ParseTable
// turns into 64 rows of four colours, and against contrast limits. The ColorManager tests need a
// running scene, because the current blend and the menu drift advance with stepped frames while
// the target colour answers at once. The gradient tests check the hue arithmetic by itself, then
// the quad that has to keep filling the camera's view as it changes size.
TEST(ColorPalettes, BadIndicesLogAndYieldTransparentBlack) {
    ColorPatternInstance palettes;
    ASSERT_EQ(palettes.NumColorPalettes(), 64);
    // 64 is one past the last palette and -1 one before the first. Each index gets its own log
    // capture, so the message for 64 cannot satisfy the check for -1.
    for (int index : {64, -1}) {
        engine::LogCapture log;
        const ColorPalette_4* palette = palettes.GetColorPalette(index);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, "Invalid Color Pattern index: " + std::to_string(index)));
        // The pointer is used without a null check: even a bad index has to yield a palette object
        // that can be read.
        for (const engine::Color& c : palette->Colors) {
            EXPECT_EQ(c, engine::Color::Clear());
        }
    }
}

TEST(ColorPalettes, ImageHoldsTheTableRowByRowFromTheBottom) {
    std::ifstream in(std::string(CORVEL_SOURCE_ROOT) + "/tools/palette/palettes.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto table = palette::ParseTable(text.str(), error);
    // Stops here on a parse failure, since the loop below dereferences the table.
    ASSERT_TRUE(table) << error;
    ColorPatternInstance palettes;
    for (int i = 0; i < palette::NumPalettes; ++i) {
        EXPECT_TRUE(palette::CheckReadability(i, (*table)[static_cast<size_t>(i)]).empty()) << i;
        for (int j = 0; j < 4; ++j) {
            const palette::Rgb want = (*table)[static_cast<size_t>(i)][static_cast<size_t>(j)];
            const engine::Color got = palettes.GetColorPalette(i)->Colors[static_cast<size_t>(j)];
            // Half of an 8-bit step, about 0.002, absorbs float rounding, while a channel that is
            // one step off (1/255, about 0.004) still fails.
            EXPECT_TRUE(
                Near(got, engine::Color(want.r / 255.0f, want.g / 255.0f, want.b / 255.0f, 1), 0.5f / 255))
                << "palette " << i << " colour " << j;
        }
    }
}

// The digits are large (24 pixels and up on every shipped board), so 3 to 1 against their tile: the
// unmet number's white on the darker tile, the met one's faded white on the tile, and an over-counted
// one's error colour on the darker tile, which must still look unlike the white.
TEST(ColorPalettes, EveryDigitReadsOnItsTileInEveryPalette) {
    ColorPatternInstance palettes;
    for (int i = 0; i < ColorPatternInstance::NumPalettes; ++i) {
        SCOPED_TRACE("palette " + std::to_string(i));
        const auto& c = palettes.GetColorPalette(i)->Colors;
        // A met number sits on PRIMARY and any other visible number on PRIMARY_DARKER, so each
        // digit colour below is paired with the background it is drawn on.
        const engine::Color tile = c[ColorManager::PRIMARY], unmet = c[ColorManager::PRIMARY_DARKER];
        const engine::Color white = engine::Color::White();
        EXPECT_GE(engine::ContrastRatio(white, unmet), 3.0) << "unmet";
        const engine::Color met{1, 1, 1, TileGO::_correctNumberAlpha};
        // The met digit is translucent, so it is blended over its tile first; measuring plain
        // white would overstate the contrast the player sees.
        EXPECT_GE(engine::ContrastRatio(engine::Composite(met, tile), tile), 3.0) << "met";
        const engine::Color mistake = TileGO::MistakeInk(c[ColorManager::SECONDARY_DARKER], unmet);
        EXPECT_GE(engine::ContrastRatio(mistake, unmet), 3.0) << "over-counted";
        // The sum is 0 for white and any other grey. A faint tint such as (1, 0.95, 0.9) gives 0.1
        // and fails; (1, 0.8, 0.8) gives 0.2 and passes.
        EXPECT_GT(std::abs(mistake.r - mistake.g) + std::abs(mistake.g - mistake.b), 0.15f)
            << "an over-counted digit keeps a colour of its own";
    }
}

TEST(ColorPalettes, TableRejectsMalformedLines) {
    struct Row {
        const char* text;
        const char* error;
    };
    // One defect per row: an index one too high, three colours, a digit that is not hexadecimal, a
    // repeated index, and text with no palette at all. The expected text is searched for within
    // the message, so the parser may add details around it.
    const Row rows[] = {
        {"64 #000000 #000000 #000000 #000000\n", "palette index must be 0 to 63"},
        {"0 #000000 #000000 #000000\n", "expected four colours"},
        {"0 #00000g #000000 #000000 #000000\n", "expected four colours"},
        {"0 #000000 #000000 #000000 #000000\n0 #000000 #000000 #000000 #000000\n", "listed twice"},
        {"# only a comment\n", "palette 0 is missing"},
    };
    for (const Row& row : rows) {
        std::string error;
        EXPECT_FALSE(palette::ParseTable(row.text, error));
        EXPECT_NE(error.find(row.error), std::string::npos) << error;
    }
}

TEST(ColorManagerTest, ChangeTakesEffectNextFrameAndCrossFadesFromThePreviousTarget) {
    BoardSceneFixture f(5);
    ColorManager& colors = *f.board.Colors;
    // Copied by value: the ColorPatternInstance is a temporary that is gone at the end of the
    // statement, so a kept pointer into it could dangle.
    const ColorPalette_4 five = *ColorPatternInstance().GetColorPalette(5);
    const ColorPalette_4 nine = *ColorPatternInstance().GetColorPalette(9);
    f.Step();
    EXPECT_TRUE(Near(colors.GetTransitionalColor(ColorManager::SECONDARY), five.Colors[2], 1e-5f));
    EXPECT_FALSE(colors.IsRandomisingColorPalette()) << "a palette chosen before the first frame is kept";

    colors.SetColorPalette(9, 1.0f);
    EXPECT_EQ(colors.GetColor(ColorManager::PRIMARY), nine.Colors[0]) << "GetColor reads the target at once";
    // Half of the one-second fade, so the blend stands at 0.5 between palettes 5 and 9.
    f.Step(0.5f);
    EXPECT_TRUE(Near(colors.GetTransitionalColor(ColorManager::PRIMARY),
                     engine::Color::Lerp(five.Colors[0], nine.Colors[0], 0.5f)));
    // 0.5 + 0.6 = 1.1 seconds, past the end of the fade: the blend has to stop at palette 9 and
    // not run beyond it.
    f.Step(0.6f);
    f.Step();
    EXPECT_FALSE(colors.IsTransitioningColor());
    EXPECT_TRUE(Near(colors.GetTransitionalColor(ColorManager::PRIMARY), nine.Colors[0], 1e-5f));
}

TEST(ColorManagerTest, MenuDriftNeverRepeatsAndIsNotRestarted) {
    engine::Time::Reset();
    engine::Scene scene;
    auto* colors = scene.CreateObject("Colors")->AddComponent<ColorManager>();
    // A fixed seed makes the sequence of drawn palettes the same on each run. It is set before the
    // first step, after which the first drawn palette is read.
    engine::Random::InitState(3);
    scene.Step(0.016f);
    ASSERT_TRUE(colors->IsRandomisingColorPalette()) << "the first screen drifts from palette 63";
    int last = colors->GetLastRandomPalette();
    for (int lap = 0; lap < 20; ++lap) {
        // Outlasts the current drift by 0.01 seconds so that a new palette is due; the short step
        // after it gives the manager one more frame before the result is read.
        scene.Step(ColorManager::MenuDriftTime + 0.01f);
        scene.Step(0.016f);
        const int now = colors->GetLastRandomPalette();
        // Neighbouring draws are compared, nothing older: a palette may return after another one
        // has been shown.
        EXPECT_NE(now, last);
        EXPECT_GE(now, ColorManager::FirstMenuPalette);
        EXPECT_LE(now, ColorManager::LastMenuPalette);
        last = now;
    }
    colors->RandomiseColorPalette();
    EXPECT_EQ(colors->GetLastRandomPalette(), last) << "already drifting: nothing changes";
    colors->SetColorPalette(12, 1);
    EXPECT_FALSE(colors->IsRandomisingColorPalette()) << "choosing a world stops the drift";
}

TEST(BackgroundGradient, HueShiftsWrapAroundTheWheel) {
    const engine::Color base = ColorHSV{0.05f, 0.6f, 0.8f}.ToColor();
    // 0.05 - 0.1 = -0.05, which has to wrap to 0.95. The opposite shift gives 0.15 and needs no
    // wrap, so the two cover both cases.
    const ColorHSV top = ColorHSV::FromColor(ColorHSV::ShiftHue(base, -0.1f));
    const ColorHSV bottom = ColorHSV::FromColor(ColorHSV::ShiftHue(base, 0.1f));
    EXPECT_NEAR(top.h, 0.95f, 1e-3f);
    EXPECT_NEAR(bottom.h, 0.15f, 1e-3f);
    EXPECT_NEAR(top.s, 0.6f, 1e-3f);
    EXPECT_NEAR(top.v, 0.8f, 1e-3f);
}

TEST(BackgroundGradient, BreathingQuadAlwaysCoversTheView) {
    BoardSceneFixture f;
    f.camera->aspectOverride = 16.0f / 9.0f;
    BackgroundEffectManager& background = *f.board.Background;
    const engine::Transform& quad = background.BackgroundRenderer.Get()->transform();
    const engine::Vector3 centre{3, -2, -8};
    const float size = 4;
    // 400 steps of 0.1 seconds sample 40 seconds of the size change. The checks are ASSERTs, so
    // the first uncovered frame ends the test.
    for (int i = 0; i < 400; ++i) {
        f.Step(0.1f);
        background.UpdatePositionAndSize(centre, size);
        const engine::Vector3 p = quad.position();
        const engine::Vector3 s = quad.localScale;
        // The size is half the view's height: 4 units up and down, and 4 * 16 / 9 = 7.11 to each
        // side.
        const float halfW = size * f.camera->aspect(), halfH = size;
        ASSERT_LE(p.x - s.x / 2, centre.x - halfW + 1e-3f);
        ASSERT_GE(p.x + s.x / 2, centre.x + halfW - 1e-3f);
        ASSERT_LE(p.y - s.y / 2, centre.y - halfH + 1e-3f);
        ASSERT_GE(p.y + s.y / 2, centre.y + halfH - 1e-3f);
        // The centre's z of -8 must not carry over: the quad follows the view in x and y and stays
        // at depth 0.
        ASSERT_EQ(p.z, 0);
    }
    EXPECT_EQ(background.BackgroundRenderer.Get()->sortingOrder, zoGlobal::RenderOrder_Background);
}
