// How well one colour reads against another, by the accessibility guidelines' measure: relative
// luminance of the sRGB channels and the contrast ratio (L1 + 0.05) / (L2 + 0.05), 1 to 21. Text
// needs 4.5 to 1 against what is behind it, large text (24 pixels and up) 3 to 1.
#pragma once

#include "engine/base/Vector.h"

namespace engine {

inline constexpr double MinimumTextContrast = 4.5;
inline constexpr double MinimumLargeTextContrast = 3.0;
// Pixel size from which a text counts as large.
inline constexpr float LargeTextPixels = 24;

// 0 (black) to 1 (white); the opacity is ignored.
double RelativeLuminance(Color c);
// Of two opaque colours, in either order: 1 (the same) to 21 (black on white).
double ContrastRatio(Color a, Color b);
// What `ink` (with its opacity) looks like drawn over the opaque `ground`.
Color Composite(Color ink, Color ground);
// `ink` moved the least way toward white or black (toward whichever stands further from `ground`)
// that reads at `ratio` against the opaque `ground`; `ink` itself when it already does, the extreme
// when nothing short of it does. The opacity is kept.
Color WithContrast(Color ink, Color ground, double ratio);
// The ratio a text of this pixel size needs.
inline double RequiredTextContrast(float pixelSize) {
    return pixelSize >= LargeTextPixels ? MinimumLargeTextContrast : MinimumTextContrast;
}

} // namespace engine
