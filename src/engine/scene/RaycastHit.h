// One hit of a ray cast: how far along the ray, where, and which collider of which object.
#pragma once

#include "engine/base/Vector.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
    float distance = 0;
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    Vector3 point;
};

} // namespace engine
