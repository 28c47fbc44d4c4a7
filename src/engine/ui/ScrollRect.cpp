// ScrollRect: clamped offsets, drag following and inertia.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Scrolls by writing content->anchoredPosition.y, where 0 shows the top and MaxOffset the bottom.
// Drags, the wheel, ScrollByPixels and the glide after a flick all move it through SetOffset,
// which clamps to that range. OnDrag builds up _dragVelocity, OnEndDrag hands it to _velocity, and
// Update spends it frame by frame.
void ScrollRect::RemapReferences(const CloneMap& map) {
    content = map.Remap(content);
    viewport = map.Remap(viewport);
}

float ScrollRect::ScaleOf() const {
    const auto* rt = GetComponent<RectTransform>();
    const Canvas* c = rt ? rt->canvas() : nullptr;
    return c ? c->scaleFactor() : 1.0f;
}

float ScrollRect::MaxOffset() const {
    const RectTransform* view = viewport ? viewport : GetComponent<RectTransform>();
    if (!content || !view)
        return 0;
    // Content 900 tall in a view of 600 can move 300; content shorter than the view gives 0, which
    // pins it to the top.
    return std::max(0.0f, content->size().y - view->size().y);
}

void ScrollRect::SetOffset(float y) {
    if (!content)
        return;
    content->anchoredPosition.y = std::clamp(y, 0.0f, MaxOffset());
}

float ScrollRect::verticalNormalizedPosition() const {
    const float max = MaxOffset();
    // At offset 75 of 300 this is 0.75. With nothing to scroll it answers 1, which also avoids
    // dividing by zero.
    return content && max > 0 ? 1.0f - content->anchoredPosition.y / max : 1.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetOffset((1.0f - std::clamp(value, 0.0f, 1.0f)) * MaxOffset());
}

void ScrollRect::ScrollByPixels(float pixels) {
    if (!vertical || !content)
        return;
    _velocity = 0;
    // Screen pixels become canvas units: 30 pixels at scale factor 2 move the content by 15.
    SetOffset(content->anchoredPosition.y + pixels / ScaleOf());
    FrameRate::RequestFullRate();
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
    _velocity = 0;
    _dragVelocity = 0;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!vertical || !content)
        return;
    const float dy = e.delta.y / ScaleOf();
    SetOffset(content->anchoredPosition.y + dy);
    // The floor keeps the division below finite when a frame took no time.
    const float dt = std::max(Time::deltaTime(), 1e-4f);
    _dragVelocity = _dragVelocity * 0.5f + (dy / dt) * 0.5f;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    _dragging = false;
    _velocity = inertia ? _dragVelocity : 0;
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    if (!vertical || !content)
        return;
    _velocity = 0;
    // Wheel away from the user shows what is above.
    SetOffset(content->anchoredPosition.y - e.scrollDelta.y * scrollSensitivity);
}

void ScrollRect::Update() {
    if (_dragging || _velocity == 0 || !content)
        return;
    // A list gliding after a flick is an animation: full frame rate until it stops.
    FrameRate::RequestFullRate();
    const float dt = Time::deltaTime();
    SetOffset(content->anchoredPosition.y + _velocity * dt);
    const float y = content->anchoredPosition.y;
    // Raising to dt makes the slowdown independent of frame rate: two frames of half a second slow
    // it as much as one of a full second.
    _velocity *= std::pow(decelerationRate, dt);
    if (std::fabs(_velocity) < 1 || y <= 0 || y >= MaxOffset())
        _velocity = 0;
}

} // namespace engine
