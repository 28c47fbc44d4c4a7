// A circle collider: `radius` around `offset` in local space, scaled by the larger of the object's
// world x and y scales (a circle stays a circle).
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Collider.h"

namespace engine {

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider> {
  public:
    float radius = 0.5f;

  protected:
    bool ContainsWorldPoint(Vector2 worldPoint) const override;
};

} // namespace engine
