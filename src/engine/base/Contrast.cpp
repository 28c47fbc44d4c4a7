// Relative luminance and contrast ratio.
#include "engine/base/Contrast.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Undoes the sRGB curve: linear near black, a power above it. A channel of 0.5 gives about 0.21.
double Linear(float channel) {
    const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

// The weights add up to 1, so black gives 0 and white 1; alpha plays no part.
double RelativeLuminance(Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// Ranges from 1 for equal luminance to 1.05 / 0.05 = 21 for black on white, whichever colour comes
// first.
double ContrastRatio(Color a, Color b) {
    const double la = RelativeLuminance(a) + 0.05, lb = RelativeLuminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

Color Composite(Color ink, Color ground) {
    const float a = std::clamp(ink.a, 0.0f, 1.0f);
    return {ground.r + (ink.r - ground.r) * a, ground.g + (ink.g - ground.g) * a,
            ground.b + (ink.b - ground.b) * a, 1};
}

Color WithContrast(Color ink, Color ground, double ratio) {
    const Color opaque{ink.r, ink.g, ink.b, 1};
    if (ContrastRatio(opaque, ground) >= ratio) {
        return ink;
    }
    // Black or white, whichever stands out more from the ground, is the furthest the ink can go.
    const Color extreme = ContrastRatio(Color::White(), ground) >= ContrastRatio(Color::Black(), ground)
                              ? Color::White()
                              : Color::Black();
    // The way toward the extreme may first pass the ground's own brightness, so the steps are taken
    // in order rather than halved.
    constexpr int kSteps = 64;
    // If no step reaches `ratio`, the loop ends on its last step, where the blend factor is 1.
    Color moved = extreme;
    for (int i = 1; i <= kSteps; ++i) {
        moved = Color::Lerp(opaque, extreme, static_cast<float>(i) / kSteps);
        if (ContrastRatio(moved, ground) >= ratio) {
            break;
        }
    }
    moved.a = ink.a;
    return moved;
}

} // namespace engine
