// Colliders' ray tests and the scene-wide ray cast.
#include "engine/scene/Physics.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Casts rays at flat colliders: each lies in the plane of its own z position, so a hit is the
// point where the ray crosses that plane, tested against the shape. RaycastAllNonAlloc walks the
// scene's registry and calls Raycast on the eligible colliders, which in turn asks
// ContainsWorldPoint. The distance is written only on a hit.
bool Collider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    const float planeZ = transform().position().z;
    float t;
    if (ray.direction.z == 0) {
        // A ray lying in the collider's plane only counts from its origin.
        if (ray.origin.z != planeZ) {
            return false;
        }
        t = 0;
    } else {
        t = (planeZ - ray.origin.z) / ray.direction.z;
    }
    if (t < 0 || t > maxDistance) {
        return false;
    }
    if (!ContainsWorldPoint(ray.GetPoint(t).xy())) {
        return false;
    }
    distance = t;
    return true;
}

// Testing in local space lets the inverse matrix deal with rotation and scale. Edges count as
// inside: size.x 2 with offset.x 1 accepts local x from 0 to 2.
bool BoxCollider2D::ContainsWorldPoint(Vector2 worldPoint) const {
    const Vector2 local = transform().worldToLocalMatrix().Apply(worldPoint) - offset;
    return std::abs(local.x) <= std::abs(size.x) * 0.5f && std::abs(local.y) <= std::abs(size.y) * 0.5f;
}

bool CircleCollider2D::ContainsWorldPoint(Vector2 worldPoint) const {
    const Transform& t = transform();
    const Vector2 centre = t.localToWorldMatrix().Apply(offset);
    const Vector3 scale = t.lossyScale();
    // The larger axis scale wins, so the shape stays round: radius 0.5 under scale (2, -3) gives
    // 1.5.
    const float worldRadius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return (worldPoint - centre).Length() <= worldRadius;
}

int Physics::RaycastAllNonAlloc(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance) {
    hits.clear();
    Scene* scene = Scene::Current();
    if (scene == nullptr) {
        return 0;
    }
    for (Collider* collider : scene->colliders()) {
        // Colliders awaiting destruction stay registered until the scene's flush, so they are
        // filtered here.
        if (!collider->isActiveAndEnabled() || collider->IsBeingDestroyed()) {
            continue;
        }
        float distance;
        if (collider->Raycast(ray, maxDistance, distance)) {
            hits.push_back(RaycastHit{distance, collider->gameObject(), collider, ray.GetPoint(distance)});
        }
    }
    return static_cast<int>(hits.size());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    RaycastAllNonAlloc(ray, hits, maxDistance);
    return hits;
}

} // namespace engine
