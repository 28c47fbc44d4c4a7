// Drawings of the menus' icons in the unit square.
#include "ui/UI_Icons.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/ui/IconLibrary.h"
#include "engine/ui/IconPen.h"

namespace {

using engine::IconPen;
using engine::Vector2;

void Gift(IconPen& pen) {
    pen.RoundedRect({0.14f, 0.1f}, {0.72f, 0.5f}, 0.06f);
    pen.RoundedRect({0.08f, 0.56f}, {0.84f, 0.16f}, 0.05f);
    // The bow: two loops over the lid.
    pen.Ring({0.36f, 0.82f}, 0.1f, 0.06f);
    pen.Ring({0.64f, 0.82f}, 0.1f, 0.06f);
}

// A board of n by n tiles drawn as dots on its corners inside a rounded frame.
void SizeBoard(IconPen& pen, int n) {
    pen.Stroke({{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}, {0.1f, 0.1f}}, 0.07f);
    const float step = 0.8f / static_cast<float>(n);
    const float radius = std::min(0.05f, step * 0.22f);
    for (int i = 1; i < n; ++i) {
        for (int j = 1; j < n; ++j) {
            pen.Circle({0.1f + step * static_cast<float>(i), 0.1f + step * static_cast<float>(j)}, radius);
        }
    }
}

void Daily(IconPen& pen) {
    pen.Stroke({{0.12f, 0.14f}, {0.88f, 0.14f}, {0.88f, 0.78f}, {0.12f, 0.78f}, {0.12f, 0.14f}}, 0.08f);
    pen.RoundedRect({0.12f, 0.62f}, {0.76f, 0.16f}, 0.02f);
    pen.Stroke({{0.32f, 0.7f}, {0.32f, 0.9f}}, 0.08f);
    pen.Stroke({{0.68f, 0.7f}, {0.68f, 0.9f}}, 0.08f);
    pen.RoundedRect({0.56f, 0.24f}, {0.2f, 0.2f}, 0.04f);
}

void Random(IconPen& pen) {
    pen.Stroke({{0.14f, 0.14f}, {0.86f, 0.14f}, {0.86f, 0.86f}, {0.14f, 0.86f}, {0.14f, 0.14f}}, 0.08f);
    for (Vector2 pip : {Vector2{0.33f, 0.67f}, Vector2{0.5f, 0.5f}, Vector2{0.67f, 0.33f}}) {
        pen.Circle(pip, 0.08f);
    }
}

void Logo(IconPen& pen) {
    // A loop that winds around three tiles of a board, with the corners as dots.
    pen.Stroke(
        {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.8f}, {0.2f, 0.8f}, {0.2f, 0.2f}},
        0.1f);
    for (float x : {0.2f, 0.5f, 0.8f}) {
        for (float y : {0.2f, 0.5f, 0.8f}) {
            pen.Circle({x, y}, 0.045f);
        }
    }
}

} // namespace

namespace UI_Icons {

void RegisterAll() {
    engine::IconLibrary::Register("gift", Gift);
    engine::IconLibrary::Register("daily", Daily);
    engine::IconLibrary::Register("random", Random);
    engine::IconLibrary::Register("logo", Logo);
    static const std::array<const char*, 6> kSizes{"size_very_small", "size_small",      "size_medium",
                                                   "size_large",      "size_very_large", "size_huge"};
    for (size_t i = 0; i < kSizes.size(); ++i) {
        const int n = static_cast<int>(i) + 2;
        engine::IconLibrary::Register(kSizes[i], [n](IconPen& pen) { SizeBoard(pen, n); });
    }
}

} // namespace UI_Icons
