// LineRenderer: points → painter polyline (or a capped segment for two points).
#include "engine/render/LineRenderer.h"

#include "engine/render/GraphicsContext.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Stores the points of a line and hands them to the painter, as one segment for two points of
// equal width and as a polyline otherwise. Writes outside the current count are dropped and such
// reads give a default vector, so SetPositionCount has to come before SetPosition when a line
// grows.
void LineRenderer::SetPositionCount(int count) {
    _positions.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount())
        _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? _positions[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::Draw(DrawContext& context) {
    const int n = positionCount();
    if (n < 2)
        return;
    Painter& painter = GraphicsContext::For(context).painter();
    painter.SetTransform(useWorldSpace ? context.worldToPixel
                                       : context.worldToPixel * transform().localToWorldMatrix());
    if (n == 2 && startWidth == endWidth) {
        painter.Line(_positions[0].xy(), _positions[1].xy(), startWidth, startColor, endColor, roundCaps);
        return;
    }
    // The buffers are members so that their memory is reused from one draw to the next.
    _points.clear();
    _widths.clear();
    _colors.clear();
    for (int i = 0; i < n; ++i) {
        // t runs from 0 at the first point to 1 at the last: with five points the second has 0.25,
        // and widths from 0.1 to 0.3 give it 0.15. The early return keeps n - 1 above zero.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        _points.push_back(_positions[static_cast<size_t>(i)].xy());
        _widths.push_back(startWidth + (endWidth - startWidth) * t);
        _colors.push_back(Color::Lerp(startColor, endColor, t));
    }
    painter.Polyline(_points.data(), _widths.data(), _colors.data(), n);
}

} // namespace engine
