// The painter's feathered edges, on the direct rasteriser and on SDL's own geometry path.
#include <gtest/gtest.h>

#include "engine/render/Painter.h"
#include "support/Offscreen.h"

using namespace engine;
using testsupport::Offscreen;
using testsupport::Rgba;

namespace {

// A white rectangle whose left edge lies mid-pixel, on black, in target pixels.
void PaintHalfPixelRect(Offscreen& target) {
    target.Clear();
    // The second argument is 4 where edges are to be feathered; NoFeatherWhenAntiAliasingIsOff
    // passes 1 to get hard ones.
    Painter& p = GraphicsContext::For(target.renderer).BeginDraw(0, 4);
    p.FillRect(10.5f, 10, 20, 20, Color::White());
    p.End();
    // SDL queues its render commands, so the flush carries out whatever is pending before the
    // caller reads pixels.
    SDL_RenderFlush(target.renderer);
}

} // namespace

TEST(Painter, EdgePixelsBlendBetweenShapeAndBackgroundOnBothBackEnds) {
    // Both back ends must meet the same bounds, and the trace names the one that failed.
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "direct rasteriser" : "SDL geometry");
        Offscreen target(64, 64, direct);
        PaintHalfPixelRect(target);
        const Rgba outside = target.Pixel(9, 20), edge = target.Pixel(10, 20), inside = target.Pixel(12, 20);
        EXPECT_LT(outside.r, 20);
        // The shape starts at x = 10.5, so column 10 is half covered and should be near 128. The
        // wide range leaves room for the two back ends to feather a little differently.
        EXPECT_GT(edge.r, 90);
        EXPECT_LT(edge.r, 170);
        EXPECT_GT(inside.r, 245);
    }
}

TEST(Painter, CircleRimIsSmoothAndInteriorSolid) {
    Offscreen target(64, 64);
    target.Clear();
    Painter& p = GraphicsContext::For(target.renderer).BeginDraw(0, 4);
    p.FillCircle({32, 32}, 20, Color(1, 0, 0, 1));
    p.End();
    EXPECT_EQ(target.Pixel(32, 32).r, 255);
    EXPECT_EQ(target.Pixel(2, 2).r, 0);
    // Along the rim some pixels are partly covered.
    int partial = 0;
    // Row 20 cuts the circle about 12 pixels above its centre, so it crosses the rim twice, near x
    // = 16 and x = 48. One partly covered pixel at each crossing gives the two required.
    for (int x = 0; x < 64; ++x) {
        const int r = target.Pixel(x, 20).r;
        partial += (r > 10 && r < 245) ? 1 : 0;
    }
    EXPECT_GE(partial, 2);
}

TEST(Painter, NoFeatherWhenAntiAliasingIsOff) {
    Offscreen target(64, 64);
    target.Clear();
    Painter& p = GraphicsContext::For(target.renderer).BeginDraw(0, 1);
    p.FillRect(10.25f, 10, 20, 20, Color::White());
    p.End();
    const int edge = target.Pixel(10, 20).r;
    // Which way the pixel falls is left to the rasteriser; only a value in between would show a
    // feathered edge.
    EXPECT_TRUE(edge == 0 || edge == 255) << edge;
}

TEST(Painter, ClipRectangleStopsDrawing) {
    Offscreen target(64, 64);
    target.Clear();
    Painter& p = GraphicsContext::For(target.renderer).BeginDraw(0, 4);
    p.PushClip({0, 0, 32, 64});
    // The rectangle fills the whole target, so only the clip can keep the pixel at x = 48 black.
    p.FillRect(0, 0, 64, 64, Color::White());
    p.PopClip();
    p.End();
    EXPECT_EQ(target.Pixel(16, 16).r, 255);
    EXPECT_EQ(target.Pixel(48, 16).r, 0);
}

TEST(Painter, FourCornerGradientMatchesItsCorners) {
    Offscreen target(64, 64);
    target.Clear();
    Painter& p = GraphicsContext::For(target.renderer).BeginDraw(0, 4);
    // Local frame y up: bottom-left corner at pixel row 63.
    p.SetTransform({1, 0, 0, -1, 0, 64});
    p.FillGradientRect(0, 0, 64, 64, Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1),
                       Color(1, 1, 1, 1));
    p.End();
    // The probes sit two pixels in from the corners, where the other corner colours add only a few
    // per cent, hence the loose limits.
    const Rgba bottomLeft = target.Pixel(2, 61), topRight = target.Pixel(61, 2), topLeft = target.Pixel(2, 2);
    EXPECT_GT(bottomLeft.r, 200);
    EXPECT_LT(bottomLeft.b, 40);
    EXPECT_GT(topLeft.b, 200);
    EXPECT_LT(topLeft.r, 40);
    EXPECT_GT(topRight.r, 200);
    EXPECT_GT(topRight.g, 200);
    EXPECT_GT(topRight.b, 200);
}
