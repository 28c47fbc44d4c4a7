// RectTransform: anchor arithmetic, canvas matrices and pixel snapping.
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Works out rectangles, matrices and hit tests on demand by walking up the parents. Nothing is
// cached, so a changed anchor or size shows in the next call. rect() needs the parent's size,
// PivotInParent() the parent's rect, and canvasMatrix() chains those pivots up to the root. The
// chain ends at an element whose direct parent has no RectTransform.
RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 parentSize{0, 0};
    if (const RectTransform* p = parentRect())
        parentSize = p->size();
    // A parent 400 wide, anchors 0.25 to 0.75 and a sizeDelta of 20 give 200 + 20 = 220. Without a
    // parent rectangle the size is sizeDelta alone.
    const float w = parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::PivotInParent() const {
    const RectTransform* p = parentRect();
    if (!p)
        return anchoredPosition;
    const Rect pr = p->rect();
    const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {pr.x + pr.width * ax + anchoredPosition.x, pr.y + pr.height * ay + anchoredPosition.y};
}

Affine2D RectTransform::canvasMatrix() const {
    const Transform& t = transform();
    // The position comes from the anchors, not from localPosition, so the matrix is right even
    // before ApplyToTransform has run.
    const Affine2D local = Affine2D::TRS(PivotInParent(), t.localRotation, t.localScale.xy());
    const RectTransform* p = parentRect();
    return p ? p->canvasMatrix() * local : local;
}

Canvas* RectTransform::canvas() const {
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>())
            return c;
    }
    return nullptr;
}

void RectTransform::ApplyToTransform() {
    const Vector2 p = PivotInParent();
    transform().localPosition = {p.x, p.y, transform().localPosition.z};
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::SetOffsets(Vector2 offsetMin, Vector2 offsetMax) {
    // With stretched anchors the offsets act as insets: (10, 10) and (-10, -10) make the element
    // 20 smaller each way. The position depends on the pivot, so set the pivot first.
    sizeDelta = offsetMax - offsetMin;
    anchoredPosition = offsetMin + Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

Rect RectTransform::PixelAdjustedRect() const {
    const Rect r = rect();
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    const Affine2D m = canvasMatrix();
    // Canvas units → pixels is a uniform scale, so snapping in canvas space times scale suffices.
    const Vector2 lo = m.Apply({r.x, r.y}) * scale, hi = m.Apply({r.x + r.width, r.y + r.height}) * scale;
    // Rounds the edges rather than the size, so neighbours sharing an edge also share its pixel:
    // at scale 1.5 an edge at 10.2 lies at pixel 15.3 and snaps to 15, which is 10 units.
    const float x0 = std::round(std::min(lo.x, hi.x)), x1 = std::round(std::max(lo.x, hi.x));
    const float y0 = std::round(std::min(lo.y, hi.y)), y1 = std::round(std::max(lo.y, hi.y));
    const float sx = std::fabs(m.a) > 1e-6f ? std::fabs(m.a) : 1.0f,
                sy = std::fabs(m.d) > 1e-6f ? std::fabs(m.d) : 1.0f;
    const Affine2D inv = m.Inverse();
    const Vector2 localLo = inv.Apply({std::min(x0, x1) / scale, std::min(y0, y1) / scale});
    return {localLo.x, localLo.y, (x1 - x0) / scale / sx, (y1 - y0) / scale / sy};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    return canvasMatrix().Inverse().Apply(screen / scale);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    // Compares in the local frame, so a rotated element is tested by its real outline.
    return rect().Contains(ScreenToLocal(screen));
}

} // namespace engine
