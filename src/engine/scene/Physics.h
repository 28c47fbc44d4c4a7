// Ray casts against the current scene's colliders. Only enabled colliders on objects active in the
// hierarchy are hit. Hits come in collider registration order; callers sort by distance.
#pragma once

#include "engine/scene/Ray.h"
#include "engine/scene/RaycastHit.h"

#include <limits>
#include <vector>

namespace engine {

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);
    // The same into a caller-owned buffer (cleared first), for per-frame use without allocation.
    static int RaycastAllNonAlloc(const Ray& ray, std::vector<RaycastHit>& hits,
                                  float maxDistance = kInfinity);
};

} // namespace engine
