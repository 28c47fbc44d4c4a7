// The rectangle of a user-interface element inside its parent's: anchors (fractions of the parent
// rectangle), pivot (fraction of its own), anchored position (pivot offset from the anchor point) and
// size offset. Canvas units, y up. The canvas's layout pass writes the pivot position into the
// object's transform, so the transform's rotation and scale apply around the pivot.
#pragma once

#include "engine/scene/Affine2D.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Cloneable<RectTransform> {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // Own rectangle relative to the pivot (x, y: its lower-left corner).
    Rect rect() const;
    Vector2 size() const {
        const Rect r = rect();
        return {r.width, r.height};
    }
    // The parent's rectangle transform (the canvas root has none).
    RectTransform* parentRect() const;
    // Where the pivot sits in the parent's frame (whose origin is the parent's pivot).
    Vector2 PivotInParent() const;
    // Local frame → canvas space (origin at the canvas's lower left).
    Affine2D canvasMatrix() const;
    // The nearest canvas at or above this element.
    Canvas* canvas() const;

    // The rectangle laid out on its canvas with its corners snapped to whole target pixels, in
    // local units (an axis-aligned element's on-screen rectangle).
    Rect PixelAdjustedRect() const;
    // Screen point (pixels, bottom-left origin) inside the rectangle.
    bool ContainsScreenPoint(Vector2 screen) const;
    // Screen point in local units.
    Vector2 ScreenToLocal(Vector2 screen) const;

    // Stretches to fill the parent (anchors 0..1, no offsets).
    void StretchToParent();
    void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);

    // Writes the pivot position into the transform.
    void ApplyToTransform();
};

} // namespace engine
