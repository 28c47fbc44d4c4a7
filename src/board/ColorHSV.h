// Hue, saturation and value of a colour (all 0 to 1) and back: the background gradients are hue
// shifts of a palette colour.
#pragma once

#include "engine/base/Vector.h"

struct ColorHSV {
    float h = 0, s = 0, v = 0;

    static ColorHSV FromColor(engine::Color c);
    // Opaque.
    engine::Color ToColor() const;
    // The same saturation and value with the hue moved by delta, wrapped into [0, 1].
    static engine::Color ShiftHue(engine::Color c, float delta);
};
