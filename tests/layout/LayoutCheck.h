// Reads a laid-out scene and names what breaks the layout rules: a text outside its box (with the
// box's padding), two texts or controls over each other, a text drawn smaller than its style allows,
// and labels of one list drawn at different sizes. Works on the scene's rectangles and text layouts,
// not on pixels; boxes are in window pixels, top-left origin.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace layoutcheck {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

std::string Describe(const Box& box);

// A text may shrink to this share of the size its style and box allow for a short label.
inline constexpr float MinShareOfStyleSize = 0.75f;
// Nor below this many pixels, whatever its style.
inline constexpr float MinPixelSize = 11.0f;

// The faults of what is shown below the roots (active objects only), each naming the element
// paths and their boxes. screenWidth/Height clip what lies off screen.
std::vector<std::string> CheckLayout(const std::vector<engine::GameObject*>& roots, int screenWidth,
                                     int screenHeight);

} // namespace layoutcheck
