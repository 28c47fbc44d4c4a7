// The explained hint's highlight on the tiles and corners its rule read: an amber glow that beats
// twice a second and fades out over its last half second.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Vector.h"

namespace HintHighlight {

inline constexpr float Seconds = 4.0f;
inline constexpr engine::Color Glow{1.0f, 0.76f, 0.22f, 1.0f};

// How much of the glow shows with `remaining` seconds left of a highlight that began `Seconds` ago.
inline float Weight(float remaining) {
    if (remaining <= 0)
        return 0;
    const float elapsed = Seconds - remaining;
    const float beat = 0.5f - 0.5f * std::cos(elapsed * 4.0f * 3.14159265f);
    return std::min(1.0f, remaining / 0.5f) * (0.35f + 0.45f * beat);
}

} // namespace HintHighlight
