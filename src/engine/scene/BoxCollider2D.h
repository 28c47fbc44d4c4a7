// A rectangle collider: `size` centred at `offset` in the object's local space.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Collider.h"

namespace engine {

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider> {
  public:
    Vector2 size{1, 1};

  protected:
    bool ContainsWorldPoint(Vector2 worldPoint) const override;
};

} // namespace engine
