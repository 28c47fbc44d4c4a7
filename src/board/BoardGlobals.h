// Constants the board views share beside the puzzle's directions in zoGlobal: drawing orders, the
// overshoot easing curves of every pop and swell, and the palette image's path.
#pragma once

#include <cmath>

namespace zoGlobal {

// Higher orders are drawn on top.
inline constexpr int RenderOrder_Background = -100;
inline constexpr int RenderOrder_BoardBack = -1;
inline constexpr int RenderOrder_Tile = 0;
inline constexpr int RenderOrder_Hint = 20;
inline constexpr int RenderOrder_Cross = 30;
inline constexpr int RenderOrder_Side = 40;
inline constexpr int RenderOrder_PermanentSide = 41;
inline constexpr int RenderOrder_DragLine = 50;
inline constexpr int RenderOrder_Corner = 60;

inline constexpr const char* ColorPaletteTexturePath = "Textures/color_palette_2";

// sin(k*pi*t) / sin(k*pi): 0 at 0, 1 at 1, peaking at t = 1/(2k) with the stored factor. The factors
// are kept as the rounded values the animations were tuned with, in single precision.
namespace detail {
inline constexpr float Pi = 3.1415927f;
inline float Overshoot(float t, float k, float factor) {
    return std::sin(k * Pi * t) * factor;
}
} // namespace detail

inline float LerpOvershoot_Tiny(float t) {
    return detail::Overshoot(t, 0.57f, 1.0246775f);
}
inline float LerpOvershoot_Small(float t) {
    return detail::Overshoot(t, 0.6f, 1.0514623f);
}
inline float LerpOvershoot_Medium(float t) {
    return detail::Overshoot(t, 0.65f, 1.1223263f);
}
inline float LerpOvershoot_Large(float t) {
    return detail::Overshoot(t, 0.7f, 1.2360696f);
}

} // namespace zoGlobal
