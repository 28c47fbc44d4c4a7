// Where a scene object sits: local position, rotation about the view axis (degrees, counter-clockwise
// with y up) and scale relative to its parent, and the world values derived from the hierarchy.
// World values are computed on demand from the parent chain, so there is no cache to go stale.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Affine2D.h"

namespace engine {

class GameObject;

class Transform {
  public:
    Vector3 localPosition;
    float localRotation = 0;
    Vector3 localScale{1, 1, 1};

    explicit Transform(GameObject* owner) : _gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _gameObject; }
    // The parent's transform, or nullptr for a root object.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    Affine2D localMatrix() const { return Affine2D::TRS(localPosition.xy(), localRotation, localScale.xy()); }
    Affine2D localToWorldMatrix() const;
    Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    // Points; z follows the parent chain's depth and z scale.
    Vector3 LocalToWorld(Vector3 localPoint) const;
    Vector3 WorldToLocal(Vector3 worldPoint) const;

    // The object's local x and y axes in world space, unit length.
    Vector2 right() const;
    Vector2 up() const;

  private:
    float worldZ() const;

    GameObject* _gameObject;
};

} // namespace engine
