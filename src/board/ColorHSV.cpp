// RGB <-> HSV.
#include "board/ColorHSV.h"

#include <algorithm>
#include <cmath>

// Converts a colour to hue, saturation and value and back, with the hue circle cut into six
// sectors. ShiftHue chains both directions, so its result is opaque whatever alpha came in.
ColorHSV ColorHSV::FromColor(engine::Color c) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    ColorHSV out;
    out.v = maxC;
    out.s = maxC > 0 ? delta / maxC : 0;
    // Grey has no hue; returning here keeps h at 0 and avoids dividing by zero.
    if (delta <= 0) {
        return out;
    }
    float h;
    if (maxC == c.r) {
        h = (c.g - c.b) / delta;
        // Reds leaning to blue come out negative: -0.5 becomes 5.5.
        if (h < 0) {
            h += 6;
        }
    } else if (maxC == c.g) {
        h = (c.b - c.r) / delta + 2;
    } else {
        h = (c.r - c.g) / delta + 4;
    }
    out.h = h / 6;
    return out;
}

engine::Color ColorHSV::ToColor() const {
    // Any hue is wrapped first, so 1 acts as 0 and -0.25 as 0.75.
    const float hh = (h - std::floor(h)) * 6;
    const int sector = static_cast<int>(hh) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

engine::Color ColorHSV::ShiftHue(engine::Color c, float delta) {
    ColorHSV hsv = FromColor(c);
    hsv.h += delta;
    // One step is enough for a delta between -1 and 1.
    if (hsv.h < 0) {
        hsv.h += 1;
    } else if (hsv.h > 1) {
        hsv.h -= 1;
    }
    return hsv.ToColor();
}
