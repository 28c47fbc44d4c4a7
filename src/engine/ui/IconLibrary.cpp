// The icon table and the built-in icons.
#include "engine/ui/IconLibrary.h"

#include <array>
#include <cmath>
#include <map>

#include "engine/ui/IconPen.h"

namespace engine {

namespace {

// Finds a drawing function by name and runs it on a pen. Two tables are kept: a fixed one, filled
// on first use, and one that Register writes to. FindIcon asks the second first, so a registered
// name hides a built-in one, and both Has and Draw go through it. The built-in drawings use
// unit-square coordinates and leave position, size and colour to the pen.
constexpr float kPi = 3.14159265f;
constexpr float kLine = 0.12f; // stroke width of the line icons

// Ten points, 36 degrees apart from straight up, alternate between tip and notch: point 0 lands at
// (0.5, 0.95), point 1 at radius 0.2. The outline is concave, so it needs Fan; Polygon takes
// convex shapes only.
void Star(IconPen& pen) {
    std::array<Vector2, 10> outline;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 0.48f : 0.2f;
        const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
        outline[static_cast<size_t>(i)] = {0.5f + radius * std::cos(angle), 0.47f + radius * std::sin(angle)};
    }
    pen.Fan({0.5f, 0.47f}, outline);
}

void Lock(IconPen& pen) {
    pen.RoundedRect({0.18f, 0.08f}, {0.64f, 0.5f}, 0.08f);
    // The shackle: two posts and an arch.
    pen.Stroke({{0.32f, 0.55f}, {0.32f, 0.68f}}, kLine);
    pen.Stroke({{0.68f, 0.55f}, {0.68f, 0.68f}}, kLine);
    std::array<Vector2, 9> arch;
    for (int i = 0; i < 9; ++i) {
        const float angle = static_cast<float>(i) * kPi / 8;
        // The half circle runs from (0.68, 0.68) to (0.32, 0.68), meeting the tops of the two
        // posts.
        arch[static_cast<size_t>(i)] = {0.5f + 0.18f * std::cos(angle), 0.68f + 0.18f * std::sin(angle)};
    }
    pen.Stroke(arch, kLine);
}

void Gear(IconPen& pen) {
    constexpr int kTeeth = 8;
    const Vector2 c{0.5f, 0.5f};
    for (int i = 0; i < kTeeth; ++i) {
        const float angle = static_cast<float>(i) * 2 * kPi / kTeeth;
        const Vector2 along{std::cos(angle), std::sin(angle)}, across{-along.y, along.x};
        const Vector2 inner = c + along * 0.3f, outer = c + along * 0.47f;
        // Teeth taper outwards and start at 0.3, short of the ring's 0.34 radius, so that the two
        // overlap.
        pen.Polygon({inner - across * 0.09f, outer - across * 0.065f, outer + across * 0.065f,
                     inner + across * 0.09f});
    }
    pen.Ring(c, 0.34f, 0.18f);
}

const std::map<std::string, IconDrawing, std::less<>>& BuiltIns() {
    static const std::map<std::string, IconDrawing, std::less<>> icons = {
        {"tick",
         [](IconPen& pen) {
             pen.Stroke({{0.16f, 0.5f}, {0.4f, 0.26f}, {0.84f, 0.74f}}, kLine * 1.2f);
         }},
        {"cross",
         [](IconPen& pen) {
             pen.Stroke({{0.2f, 0.2f}, {0.8f, 0.8f}}, kLine * 1.2f);
             pen.Stroke({{0.2f, 0.8f}, {0.8f, 0.2f}}, kLine * 1.2f);
         }},
        {"back",
         [](IconPen& pen) {
             pen.Stroke({{0.18f, 0.5f}, {0.84f, 0.5f}}, kLine);
             pen.Stroke({{0.46f, 0.8f}, {0.18f, 0.5f}, {0.46f, 0.2f}}, kLine);
         }},
        {"chevron_down",
         [](IconPen& pen) {
             pen.Stroke({{0.2f, 0.64f}, {0.5f, 0.34f}, {0.8f, 0.64f}}, kLine);
         }},
        {"play",
         [](IconPen& pen) {
             pen.Polygon({{0.26f, 0.14f}, {0.86f, 0.5f}, {0.26f, 0.86f}});
         }},
        {"star", Star},
        {"lock", Lock},
        {"gear", Gear},
    };
    return icons;
}

std::map<std::string, IconDrawing, std::less<>>& Added() {
    static std::map<std::string, IconDrawing, std::less<>> icons;
    return icons;
}

const IconDrawing* FindIcon(std::string_view name) {
    // The transparent comparator looks up a string_view without building a string. Map nodes stay
    // put, so the returned pointer survives later additions.
    if (auto it = Added().find(name); it != Added().end())
        return &it->second;
    if (auto it = BuiltIns().find(name); it != BuiltIns().end())
        return &it->second;
    return nullptr;
}

} // namespace

void IconLibrary::Register(std::string name, IconDrawing drawing) {
    Added()[std::move(name)] = std::move(drawing);
}

bool IconLibrary::Has(std::string_view name) {
    return FindIcon(name) != nullptr;
}

bool IconLibrary::Draw(std::string_view name, IconPen& pen) {
    const IconDrawing* drawing = FindIcon(name);
    // Calling an empty std::function would throw, so an icon registered with one counts as not
    // drawn, though Has still finds it.
    if (drawing == nullptr || !*drawing)
        return false;
    (*drawing)(pen);
    return true;
}

} // namespace engine
