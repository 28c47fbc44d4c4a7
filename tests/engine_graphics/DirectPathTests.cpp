// The offscreen target's own paths: one-pass convex fills (rotated, clipped, translucent), rings
// measured to their circles, and text blended from its coverage instead of SDL's texture copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/FontManager.h"
#include "engine/render/Painter.h"
#include "engine/render/TextCache.h"
#include "support/Offscreen.h"

using namespace engine;
using testsupport::Offscreen;
using testsupport::Rgba;

namespace {

// Clears to `background`, paints with the target's painter (feathered; pixels, y down), lands it.
template <typename Draw> void Paint(Offscreen& target, Draw draw, Rgba background = {0, 0, 0, 255}) {
    // The order matters: the clear must come before drawing, and the painter's End before the
    // flush, because SDL may hold draw commands in a queue. Without the flush a pixel read from
    // the surface could still show the old picture.
    target.Clear(background);
    Painter& p = GraphicsContext::For(target.renderer).BeginDraw(0, 4);
    draw(p);
    p.End();
    SDL_RenderFlush(target.renderer);
}

// The feathered look: coverage ramps from 0 to 1 across one pixel centred on the outline.
int RampValue(float distanceInside) {
    // On the outline itself the value is 127 (0.5 * 255, truncated), half a pixel inside it
    // reaches 255 and half a pixel outside it is 0. A quarter pixel inside gives 0.75 * 255 = 191.
    // The truncation costs up to one level, which the callers' tolerance of 2 absorbs.
    return static_cast<int>(std::clamp(0.5f + distanceInside, 0.0f, 1.0f) * 255);
}

// A background with every channel varying, so blends show their rounding.
void FillPattern(Offscreen& target) {
    // Writes straight into the surface's memory, past the renderer. The pointer stays in bytes
    // because pitch is a byte count that may include padding; each row is then read as Uint32, so
    // the surface must have a format of four bytes per pixel.
    auto* pixels = static_cast<Uint8*>(target.surface->pixels);
    for (int y = 0; y < target.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(pixels + y * target.surface->pitch);
        for (int x = 0; x < target.width; ++x) {
            // The casts wrap modulo 256, so red at x = 40, y = 0 is 280 - 256 = 24. Alpha stays
            // within 128 to 255 and varies too, so the blending of the destination's alpha is
            // compared along with the colours.
            row[x] =
                SDL_MapRGBA(target.surface->format, static_cast<Uint8>(x * 7 + y), static_cast<Uint8>(y * 5),
                            static_cast<Uint8>(255 - x * 3), static_cast<Uint8>(128 + (x + y) % 128));
        }
    }
}

} // namespace

TEST(DirectPath, RotatedRectangleEdgeRampsWithDistanceToItsOutline) {
    Offscreen target(64, 64);
    const Vector2 center{32, 32};
    // The turn is in radians. The first corner, (-14, -14) from the centre, lands at about (26.4,
    // 13.0), so no edge runs along a pixel row or column and the ramp is met at many different
    // distances.
    const float half = 14, turn = 0.5f, cs = std::cos(turn), sn = std::sin(turn);
    Vector2 corners[4];
    const Vector2 local[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = {center.x + cs * local[i].x - sn * local[i].y,
                      center.y + sn * local[i].x + cs * local[i].y};
    }
    Paint(target, [&](Painter& p) { p.FillPolygon(corners, 4, Color::White()); });
    int ramped = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Distance inside the square, in its own frame; corners (where two edges meet) skipped.
            const float dx = x + 0.5f - center.x, dy = y + 0.5f - center.y;
            // This is the inverse of the rotation that placed the corners (the sine changes sign),
            // so the turned square becomes the upright box |u|, |v| <= half and its distances are
            // plain subtractions.
            const float u = cs * dx + sn * dy, v = -sn * dx + cs * dy;
            const float du = half - std::fabs(u), dv = half - std::fabs(v);
            // Close to a corner the coverage depends on both edges at once, and the distance to
            // one edge no longer predicts it. A pixel is left out when it lies within 2 of both
            // edge lines.
            if (std::fabs(du) < 2 && std::fabs(dv) < 2)
                continue;
            // The smaller of the two distances belongs to the edge that decides: du = 10 and dv =
            // 0.25 give a ramp value of 191. Outside the square it is negative, which clamps to 0
            // once it passes half a pixel.
            const int expected = RampValue(std::min(du, dv)), got = target.Pixel(x, y).r;
            ASSERT_NEAR(got, expected, 2) << "pixel " << x << "," << y;
            ramped += (got > 0 && got < 255) ? 1 : 0;
        }
    }
    // The outline is 4 * 28 = 112 pixels long, so more than 60 partly covered pixels cannot come
    // from one or two sides alone.
    EXPECT_GT(ramped, 60); // the whole outline is soft, not just a few pixels
}

TEST(DirectPath, ClippedDiscKeepsItsPixelsInsideTheClipAndNoneOutside) {
    Offscreen whole(64, 64), clipped(64, 64);
    // The clip covers x 20 to 49 and y 9 to 33, while the disc reaches from 11.7 to 52.3 both
    // ways. It therefore cuts the disc on the left, right and bottom and leaves the top edge
    // whole, so both cut and feathered borders occur inside it.
    const SDL_Rect clip{20, 9, 30, 25};
    const Rgba background{10, 20, 30, 255};
    Paint(
        whole,
        [](Painter& p) {
            p.FillCircle({32, 32}, 20.3f, Color(0.9f, 0.4f, 0.1f, 1));
        },
        background);
    Paint(
        clipped,
        [&](Painter& p) {
            p.PushClip(clip);
            p.FillCircle({32, 32}, 20.3f, Color(0.9f, 0.4f, 0.1f, 1));
            p.PopClip();
        },
        background);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            // Pixel (0, 0) is outside the clip and about 45 from the disc's centre, so it holds
            // the background as the surface's format stores it. Inside the clip the unclipped
            // picture is the reference.
            const Uint32 expected = inside ? whole.Raw(x, y) : clipped.Raw(0, 0);
            // The raw values must be equal, with no tolerance: clipping may drop pixels but must
            // not change the coverage or rounding of those that remain.
            ASSERT_EQ(clipped.Raw(x, y), expected) << "pixel " << x << "," << y;
        }
    }
}

TEST(DirectPath, TranslucentFillsBlendOverTheBackground) {
    struct Case {
        Rgba background;
        Color color;
    };
    const Case cases[] = {
        {{200, 100, 0, 255}, Color(0, 0, 1, 0.5f)},
        {{0, 0, 0, 255}, Color(1, 1, 1, 0.2f)},
        {{255, 255, 255, 255}, Color(0.2f, 0.6f, 0.4f, 0.8f)},
    };
    for (const Case& c : cases) {
        Offscreen target(48, 48);
        Paint(
            target, [&](Painter& p) { p.FillRoundedRect(6, 6, 36, 36, 8, c.color); }, c.background);
        // The colour is first brought to 8 bits per channel, so the expected blend starts from
        // integers as the renderer does. With an alpha of 51, white over black gives 255 * 51 /
        // 255 = 51.
        const SDL_Color s = ToSDLColor(c.color);
        auto blend = [&](int src, int dst) { return (src * s.a + dst * (255 - s.a)) / 255.0; };
        // The square spans 6 to 42, so this pixel is 18 from each side, well clear of the
        // feathered rim and the rounded corners.
        const Rgba mid = target.Pixel(24, 24);
        EXPECT_NEAR(mid.r, blend(s.r, c.background.r), 1);
        EXPECT_NEAR(mid.g, blend(s.g, c.background.g), 1);
        EXPECT_NEAR(mid.b, blend(s.b, c.background.b), 1);
        EXPECT_EQ(mid.a, 255);
        // Along a straight side the rim lies between background and fill; far outside is untouched.
        const Rgba rim = target.Pixel(24, 6), outside = target.Pixel(24, 2);
        // The bounds are sorted because a fill may darken or lighten: green falls from 100 in the
        // first case and rises from 0 in the second. Column 24 lies between the corner arcs, which
        // end at x = 14 and x = 34.
        EXPECT_GE(rim.g, std::min(c.background.g, mid.g));
        EXPECT_LE(rim.g, std::max(c.background.g, mid.g));
        EXPECT_EQ(outside.r, c.background.r);
        EXPECT_EQ(outside.g, c.background.g);
        EXPECT_EQ(outside.b, c.background.b);
    }
}

TEST(DirectPath, RingCoverageFollowsBothCircles) {
    // Straight in pixels, then turned, scaled and mirrored: circles stay circles either way.
    const Affine2D identity = Affine2D::Identity();
    // The product acts from right to left: the middle of the target moves to the origin, is
    // mirrored and doubled, turned, and moved back. A different order would carry the ring away
    // from the middle.
    const Affine2D similar = Affine2D::Translation({32, 32}) * Affine2D::Rotation(37) *
                             Affine2D::Scale({-2, 2}) * Affine2D::Translation({-32, -32});
    struct Case {
        const char* name;
        Affine2D transform;
        Vector2 center;
        float radius, thickness, pixelScale;
    };
    const Case cases[] = {{"pixels", identity, {32, 32}, 16, 6, 1},
                          {"similar", similar, {33, 31}, 8, 3.2f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Offscreen target(64, 64);
        Paint(target, [&](Painter& p) {
            p.SetTransform(c.transform);
            p.FillRing(c.center, c.radius, c.thickness, Color::White());
        });
        const Vector2 center = c.transform.Apply(c.center);
        // The transform multiplies lengths by pixelScale, and the mirroring does not alter them.
        // The second case gives (8 + 1.6) * 2 = 19.2 outside and (8 - 1.6) * 2 = 12.8 inside; the
        // first gives 19 and 13.
        const float outer = (c.radius + c.thickness * 0.5f) * c.pixelScale;
        const float inner = (c.radius - c.thickness * 0.5f) * c.pixelScale;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const float r = std::hypot(x + 0.5f - center.x, y + 0.5f - center.y);
                // Whichever circle is nearer decides the coverage. In the first case r = 16 is 3
                // from both and fully lit, r = 19 lies on the outer circle and gives 127, and the
                // hole and the outside turn negative and give 0.
                ASSERT_NEAR(target.Pixel(x, y).r, RampValue(std::min(outer - r, r - inner)), 2)
                    << "pixel " << x << "," << y;
            }
        }
    }
}

TEST(DirectPath, StretchedRingKeepsItsEllipse) {
    Offscreen target(96, 64);
    Paint(target, [](Painter& p) {
        // The scale acts before the translation, so the ring is stretched about its own centre.
        // Its band then runs from 28 to 36 sideways and from 14 to 18 vertically.
        p.SetTransform(Affine2D::Translation({48, 32}) * Affine2D::Scale({2, 1}));
        p.FillRing({0, 0}, 16, 4, Color::White());
    });
    EXPECT_EQ(target.Pixel(48 + 32, 32).r, 255); // on the ring, twice as far sideways
    EXPECT_EQ(target.Pixel(48, 32 + 16).r, 255);
    // A ring drawn as a circle of radius 16, with the stretch lost, would light this pixel. In the
    // ellipse the hole reaches 28 sideways.
    EXPECT_EQ(target.Pixel(48 + 16, 32).r, 0); // inside the hole
    EXPECT_EQ(target.Pixel(48, 32).r, 0);
}

TEST(DirectPath, TextBlendedFromCoverageMatchesSdlsCopy) {
    Font* font = FontManager::Instance().DefaultFont();
    struct Tint {
        const char* name;
        Color color;
    };
    const Tint tints[] = {{"white", Color::White()},
                          {"dark", Color(0.1f, 0.1f, 0.2f, 1)},
                          {"faded white", Color(1, 1, 1, 0.45f)},
                          {"faded colour", Color(0.8f, 0.3f, 0.6f, 0.7f)}};
    // Fractional, partly off the left edge, partly off the bottom.
    const Vector2 places[] = {{3.3f, 20.7f}, {-4.6f, 30.2f}, {50.5f, -3.9f}};
    // The two formats store their channels in different byte orders, so a blend that assumed one
    // order would fail on the other.
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_RGBA32), Uint32(SDL_PIXELFORMAT_ARGB8888)}) {
        for (const Tint& tint : tints) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", " + tint.name);
            // Both targets share size and format and differ in the third argument alone, which
            // decides whether the text cache keeps coverage for the direct blend.
            Offscreen direct(96, 48, true, format), viaSdl(96, 48, false, format);
            for (Offscreen* target : {&direct, &viaSdl}) {
                // The pattern has to follow the clear, or the clear would wipe it and the text
                // would be blended over a flat colour.
                target->Clear();
                FillPattern(*target);
                GraphicsContext& g = GraphicsContext::For(target->renderer);
                Painter& p = g.BeginDraw(0, 4);
                // The text is fetched for each target because an SDL texture belongs to the
                // renderer that made it.
                const TextTexture& text = g.text().Get("Level 42", font, 18);
                ASSERT_NE(text.texture, nullptr);
                // Proves that the two targets really take different paths. Otherwise the
                // comparison below could pass by measuring one path against itself.
                EXPECT_EQ(g.text().CoverageOf(text.texture) != nullptr, target == &direct);
                p.SetTransform({1, 0, 0, -1, 0, static_cast<float>(target->height)}); // local y up
                for (const Vector2& at : places) {
                    p.DrawTexture(text.texture, at.x, at.y, static_cast<float>(text.width),
                                  static_cast<float>(text.height), tint.color);
                }
                // The clip spans the full height and columns 10 to 39. Text starting at x = 0 thus
                // loses its first ten columns, which makes the blend begin part way into the
                // coverage.
                p.PushClip({10, 0, 30, 48});
                p.DrawTexture(text.texture, 0, 2, static_cast<float>(text.width),
                              static_cast<float>(text.height), tint.color);
                p.PopClip();
                p.End();
                SDL_RenderFlush(target->renderer);
            }
            int worst = 0;
            for (int y = 0; y < direct.height; ++y) {
                for (int x = 0; x < direct.width; ++x) {
                    const Uint32 a = direct.Raw(x, y), b = viaSdl.Raw(x, y);
                    // Both values have the same format, so comparing byte by byte compares channel
                    // by channel, alpha included. The worst difference over the whole picture is
                    // kept, so one stray pixel is enough to fail.
                    for (int shift = 0; shift < 32; shift += 8) {
                        worst =
                            std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
                    }
                }
            }
            EXPECT_LE(worst, 1);
        }
    }
}

TEST(DirectPath, GradientMixesItsFourCornersAtEveryPixel) {
    const Color bottomLeft(1, 0, 0, 1), bottomRight(0, 1, 0, 1), topLeft(0, 0, 1, 1), topRight(1, 1, 1, 0.5f);
    Offscreen target(64, 64), viaSdl(64, 64, false);
    auto draw = [&](Painter& p) {
        p.SetTransform({1, 0, 0, -1, 0, 64}); // local y up
        // The rectangle keeps rows 8 to 55 after the flip, since 64 - 56 = 8 and 64 - 8 = 56. What
        // the flip changes is which colours are at the top.
        p.FillGradientRect(8, 8, 48, 48, bottomLeft, bottomRight, topLeft, topRight);
    };
    Paint(target, draw);
    Paint(viaSdl, draw);
    double differenceFromSdl = 0;
    // Stays two pixels inside the rectangle on every side, leaving 44 x 44 pixels to compare.
    for (int y = 10; y < 54; ++y) {
        for (int x = 10; x < 54; ++x) {
            // The local point of this pixel's centre, as fractions of the rectangle.
            const float u = (x + 0.5f - 8) / 48, v = (64 - (y + 0.5f) - 8) / 48;
            // Mixes along the bottom and top edges first, then between them. At u = v = 0.5 red is
            // 0.5 and alpha 0.875, so the red expected over black is 0.5 * 0.875 * 255, about 112.
            const Color mix =
                Color::Lerp(Color::Lerp(bottomLeft, bottomRight, u), Color::Lerp(topLeft, topRight, u), v);
            const Rgba got = target.Pixel(x, y);
            // Over black: each channel is the mix weighted by its alpha.
            ASSERT_NEAR(got.r, mix.r * mix.a * 255, 2) << "pixel " << x << "," << y;
            ASSERT_NEAR(got.g, mix.g * mix.a * 255, 2) << "pixel " << x << "," << y;
            ASSERT_NEAR(got.b, mix.b * mix.a * 255, 2) << "pixel " << x << "," << y;
            const Rgba sdl = viaSdl.Pixel(x, y);
            // Summed over three channels and averaged after the loops, so single pixels may differ
            // more as long as the whole picture agrees.
            differenceFromSdl += std::abs(got.r - sdl.r) + std::abs(got.g - sdl.g) + std::abs(got.b - sdl.b);
        }
    }
    // SDL interpolates over a grid of triangles: the same picture up to a level or two.
    EXPECT_LT(differenceFromSdl / (44 * 44 * 3), 2.0);
    // Its edges lie on pixel boundaries: the first row in is whole, the one outside untouched.
    EXPECT_EQ(target.Pixel(30, 7).g, 0);
    // Red is about half strength along this side, so a fill spilling one column to the left would
    // show here.
    EXPECT_EQ(target.Pixel(7, 30).r, 0);
    // Row 8 is nearly all top colours: at u = 0.47 green comes to about 92, far from the black
    // just above it.
    EXPECT_GT(target.Pixel(30, 8).g, 0);
}
