// An orthographic camera looking along +z from its transform's position. `orthographicSize` is half
// the visible height in world units; the aspect comes from the screen unless overridden. Screen
// space is in pixels with the origin at the bottom-left and y up. Cameras draw in `depth` order
// (lower first), each drawing the renderers whose layer is in its culling mask.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Affine2D.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ray.h"

#include <cstdint>

namespace engine {

class Camera : public Cloneable<Camera> {
  public:
    enum class ClearFlags { SolidColor, Nothing };

    float orthographicSize = 5;
    float depth = 0;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    uint32_t cullingMask = 0xFFFFFFFFu;
    // 0: width / height of the target.
    float aspectOverride = 0;

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Screen pixels (z: distance in front of the camera) to world, and back (z: distance in front).
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // From the screen point on the camera's plane, along the view direction (+z).
    Ray ScreenPointToRay(Vector3 screenPoint) const;

    // World xy to screen pixels (bottom-left origin, y up).
    Affine2D WorldToScreenMatrix() const;
    // World units per screen pixel.
    float worldUnitsPerPixel() const;

    // The first enabled camera on an active object tagged "MainCamera", else the first enabled one.
    static Camera* main();
};

} // namespace engine
