// World values of a transform, derived from the parent chain on demand.
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

// World values come from walking the parent chain at each call, so a change to any ancestor shows
// in the next read. Setters work the other way: they convert the world value into the parent's
// space and store only local fields. The hierarchy itself belongs to the GameObject, to which
// parent and child calls are passed on.
Transform* Transform::parent() const {
    GameObject* p = _gameObject->parent();
    return p != nullptr ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _gameObject->SetParent(parent != nullptr ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return _gameObject->childCount();
}

Transform* Transform::GetChild(int index) const {
    return &_gameObject->child(index)->transform();
}

Affine2D Transform::localToWorldMatrix() const {
    Affine2D m = localMatrix();
    for (const Transform* p = parent(); p != nullptr; p = p->parent()) {
        // The parent goes on the left so that a point passes through the child's own matrix first
        // and the root's last.
        m = p->localMatrix() * m;
    }
    return m;
}

float Transform::worldZ() const {
    float z = localPosition.z;
    for (const Transform* p = parent(); p != nullptr; p = p->parent()) {
        // A local z of 3 under a parent at z 10 with z scale 2 gives 10 + 2 * 3 = 16.
        z = p->localPosition.z + p->localScale.z * z;
    }
    return z;
}

Vector3 Transform::position() const {
    const Affine2D m = localToWorldMatrix();
    return {m.tx, m.ty, worldZ()};
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Transform* p = parent();
    if (p == nullptr) {
        localPosition = worldPosition;
        return;
    }
    localPosition = p->WorldToLocal(worldPosition);
}

float Transform::rotation() const {
    float degrees = localRotation;
    for (const Transform* p = parent(); p != nullptr; p = p->parent()) {
        degrees += p->localRotation;
    }
    return degrees;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    // Under a parent turned by 90 degrees, a world angle of 30 is stored as -60. Angles are not
    // wrapped to one turn.
    localRotation = p == nullptr ? worldDegrees : worldDegrees - p->rotation();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = parent(); p != nullptr; p = p->parent()) {
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    }
    return s;
}

Vector3 Transform::LocalToWorld(Vector3 localPoint) const {
    const Vector2 xy = localToWorldMatrix().Apply(localPoint.xy());
    return {xy.x, xy.y, worldZ() + localPoint.z * lossyScale().z};
}

Vector3 Transform::WorldToLocal(Vector3 worldPoint) const {
    const Vector2 xy = worldToLocalMatrix().Apply(worldPoint.xy());
    const float sz = lossyScale().z;
    // A zero z scale anywhere up the chain cannot be undone, so the local z becomes 0 and the
    // division is avoided.
    return {xy.x, xy.y, sz != 0 ? (worldPoint.z - worldZ()) / sz : 0};
}

namespace {
Vector2 Normalised(Vector2 v) {
    const float length = v.Length();
    // An axis scaled to nothing stays the zero vector, so right() and up() are not of unit length
    // in that case.
    return length > 0 ? v / length : Vector2{};
}
} // namespace

Vector2 Transform::right() const {
    return Normalised(localToWorldMatrix().ApplyVector({1, 0}));
}

Vector2 Transform::up() const {
    return Normalised(localToWorldMatrix().ApplyVector({0, 1}));
}

} // namespace engine
