// A vertically scrolling area: the content (anchored to the viewport's top) moves with drags and
// the wheel, keeps moving after a flick and slows down, and never leaves the viewport's range.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Cloneable<ScrollRect>, public IDragHandler, public IScrollHandler {
  public:
    RectTransform* content = nullptr;  // not owned
    RectTransform* viewport = nullptr; // not owned; nullptr: this element
    bool vertical = true;
    bool inertia = true;
    // Fraction of the speed kept after one second.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 40;

    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }
    // Moves the content up by that many screen pixels (down for a negative count), within its range.
    void ScrollByPixels(float pixels);

    void RemapReferences(const CloneMap& map) override;
    void Update() override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

  private:
    float MaxOffset() const;
    void SetOffset(float y);
    float ScaleOf() const;

    float _velocity = 0;
    bool _dragging = false;
    float _dragVelocity = 0;
};

} // namespace engine
