// One platform touch as reported for the current frame. Phases keep their stored values.
#pragma once

#include "engine/base/Vector.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Screen pixels, bottom-left origin, y up.
    Vector2 position;
    // Movement since the previous frame, pixels.
    Vector2 deltaPosition;
    // Seconds between the last two changes of this touch (0 at began).
    float deltaTime = 0;
};

} // namespace engine
