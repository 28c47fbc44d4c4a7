// Base of the flat colliders that ray casts hit. A collider lies in the plane z = its object's world
// z and follows the object's transform (position, rotation, scale).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ray.h"

namespace engine {

class Collider : public Component {
  public:
    Vector2 offset;

    // The distance along `ray` at which it enters this collider, if it does within `maxDistance`.
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const;

  protected:
    // Whether the world point (in the collider's plane) lies inside the shape.
    virtual bool ContainsWorldPoint(Vector2 worldPoint) const = 0;
};

} // namespace engine
