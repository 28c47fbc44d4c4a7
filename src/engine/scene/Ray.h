// A ray with a unit direction, as cast from a camera through a screen point.
#pragma once

#include "engine/base/Vector.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_) {
        const float length = direction_.Length();
        direction = length > 0 ? direction_ / length : Vector3{0, 0, 1};
    }
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
