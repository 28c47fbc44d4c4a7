// Drawings of the kit's icons: one colour each, filled shapes and round strokes in the unit square,
// with the same line weight as the built-in line icons so a bar of them reads as one set.
#include "engine/ui/kit/KitIcons.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/ui/IconLibrary.h"
#include "engine/ui/IconPen.h"

namespace engine::kit {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kLine = 0.12f;

// Points of a circular arc from angle `from` to `to` (radians, counter-clockwise when to > from),
// in a list kept for the next arc: icons are drawn every frame and must not allocate.
const std::vector<Vector2>& Arc(Vector2 centre, float radius, float from, float to, int steps) {
    static std::vector<Vector2> points;
    points.clear();
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

// A wrapped box with a ribbon left open down the middle and a bow on top.
void Gift(IconPen& pen) {
    constexpr float gap = 0.05f;
    pen.RoundedRect({0.16f, 0.08f}, {0.5f - gap - 0.16f, 0.44f}, 0.05f);
    pen.RoundedRect({0.5f + gap, 0.08f}, {0.5f - gap - 0.16f, 0.44f}, 0.05f);
    pen.RoundedRect({0.1f, 0.56f}, {0.5f - gap - 0.1f, 0.14f}, 0.04f);
    pen.RoundedRect({0.5f + gap, 0.56f}, {0.5f - gap - 0.1f, 0.14f}, 0.04f);
    // The bow: two loops leaning out from the knot.
    pen.Stroke({{0.5f, 0.74f}, {0.36f, 0.9f}, {0.26f, 0.84f}, {0.32f, 0.76f}, {0.5f, 0.74f}}, kLine * 0.7f);
    pen.Stroke({{0.5f, 0.74f}, {0.64f, 0.9f}, {0.74f, 0.84f}, {0.68f, 0.76f}, {0.5f, 0.74f}}, kLine * 0.7f);
}

// An almost closed circle with an arrow head: start again.
void Reset(IconPen& pen) {
    const Vector2 c{0.5f, 0.5f};
    constexpr float r = 0.3f;
    const float start = kPi * 0.62f, end = kPi * 2.28f;
    pen.Stroke(Arc(c, r, start, end, 24), kLine);
    // Head at the start of the arc, pointing along the turn (counter-clockwise at that point is
    // "backwards", so the head points clockwise: toward decreasing angles).
    const Vector2 tip = c + Vector2{std::cos(start), std::sin(start)} * r;
    const Vector2 along{std::sin(start), -std::cos(start)}; // clockwise tangent
    const Vector2 out{std::cos(start), std::sin(start)};
    pen.Polygon({tip + along * 0.2f, tip + out * 0.14f - along * 0.02f, tip - out * 0.14f - along * 0.02f});
}

// A light bulb with its screw base.
void Hint(IconPen& pen) {
    pen.Circle({0.5f, 0.6f}, 0.27f);
    pen.Polygon({{0.36f, 0.42f}, {0.64f, 0.42f}, {0.6f, 0.3f}, {0.4f, 0.3f}});
    pen.RoundedRect({0.38f, 0.2f}, {0.24f, 0.07f}, 0.035f);
    pen.RoundedRect({0.42f, 0.08f}, {0.16f, 0.08f}, 0.04f);
}

// A film camera: body and lens hood.
void Video(IconPen& pen) {
    pen.RoundedRect({0.06f, 0.24f}, {0.6f, 0.52f}, 0.1f);
    pen.Polygon({{0.7f, 0.5f}, {0.94f, 0.28f}, {0.94f, 0.72f}});
}

// The power sign: leave the game.
void Exit(IconPen& pen) {
    const Vector2 c{0.5f, 0.46f};
    pen.Stroke(Arc(c, 0.32f, kPi * 0.5f + 0.7f, kPi * 2.5f - 0.7f, 28), kLine);
    pen.Stroke({{0.5f, 0.5f}, {0.5f, 0.9f}}, kLine);
}

// A cup with handles on a stem and a base.
void Achievements(IconPen& pen) {
    // The bowl: a flat rim rounding down to the stem.
    static std::vector<Vector2> bowl;
    bowl = Arc({0.5f, 0.66f}, 0.26f, kPi, 2 * kPi, 16);
    bowl.push_back({0.76f, 0.88f});
    bowl.push_back({0.24f, 0.88f});
    pen.Fan({0.5f, 0.7f}, bowl);
    pen.Stroke(Arc({0.24f, 0.7f}, 0.12f, kPi * 0.5f, kPi * 1.5f, 10), kLine * 0.7f);
    pen.Stroke(Arc({0.76f, 0.7f}, 0.12f, kPi * 0.5f, -kPi * 0.5f, 10), kLine * 0.7f);
    pen.Polygon({{0.45f, 0.42f}, {0.55f, 0.42f}, {0.57f, 0.22f}, {0.43f, 0.22f}});
    pen.RoundedRect({0.28f, 0.08f}, {0.44f, 0.14f}, 0.05f);
}

// Three podium bars: the highest in the middle.
void Leaderboard(IconPen& pen) {
    pen.RoundedRect({0.08f, 0.1f}, {0.24f, 0.42f}, 0.05f);
    pen.RoundedRect({0.38f, 0.1f}, {0.24f, 0.72f}, 0.05f);
    pen.RoundedRect({0.68f, 0.1f}, {0.24f, 0.3f}, 0.05f);
}

// An arrow through an open frame: into the frame (sign in) or out of it (sign out).
void FrameArrow(IconPen& pen, bool in) {
    if (in) {
        pen.Stroke({{0.52f, 0.14f}, {0.84f, 0.14f}, {0.84f, 0.86f}, {0.52f, 0.86f}}, kLine);
        pen.Stroke({{0.1f, 0.5f}, {0.62f, 0.5f}}, kLine);
        pen.Stroke({{0.44f, 0.7f}, {0.64f, 0.5f}, {0.44f, 0.3f}}, kLine);
    } else {
        pen.Stroke({{0.48f, 0.14f}, {0.16f, 0.14f}, {0.16f, 0.86f}, {0.48f, 0.86f}}, kLine);
        pen.Stroke({{0.38f, 0.5f}, {0.9f, 0.5f}}, kLine);
        pen.Stroke({{0.7f, 0.7f}, {0.9f, 0.5f}, {0.7f, 0.3f}}, kLine);
    }
}

} // namespace

void EnsureKitIcons() {
    static const bool registered = [] {
        // A screen that drew its own icon of a name first keeps it.
        auto add = [](const char* name, IconDrawing drawing) {
            if (!IconLibrary::Has(name)) {
                IconLibrary::Register(name, std::move(drawing));
            }
        };
        add("gift", Gift);
        add("reset", Reset);
        add("hint", Hint);
        add("video", Video);
        add("exit", Exit);
        add("achievements", Achievements);
        add("leaderboard", Leaderboard);
        add("sign_in", [](IconPen& pen) { FrameArrow(pen, true); });
        add("sign_out", [](IconPen& pen) { FrameArrow(pen, false); });
        // The settings button shows the built-in gear.
        add("settings", [](IconPen& pen) { IconLibrary::Draw("gear", pen); });
        return true;
    }();
    (void)registered;
}

} // namespace engine::kit
