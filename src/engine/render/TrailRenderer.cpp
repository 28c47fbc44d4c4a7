// TrailRenderer: a ring buffer of timed samples drawn as a tapering strip.
#include "engine/render/TrailRenderer.h"

#include "engine/render/GraphicsContext.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {

TrailRenderer::TrailRenderer() : _samples(kMaxPoints) {}

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Cloneable(other), time(other.time), startWidth(other.startWidth), endWidth(other.endWidth),
      startColor(other.startColor), endColor(other.endColor), emitting(other.emitting),
      minVertexDistance(other.minVertexDistance), _samples(kMaxPoints) {}

void TrailRenderer::Update() {
    const float now = Time::time();
    while (_count > 0 && now - At(0).time > time) {
        _first = (_first + 1) % kMaxPoints;
        --_count;
    }
    // A ribbon on screen fades as it ages, so it is animating until the last sample has dropped off.
    if (_count > 0)
        FrameRate::RequestFullRate();
    if (!emitting)
        return;
    const Vector2 head = transform().position().xy();
    if (_count > 0 && (At(_count - 1).position - head).Length() < minVertexDistance)
        return;
    if (_count == kMaxPoints) {
        _first = (_first + 1) % kMaxPoints;
        --_count;
    }
    _samples[static_cast<size_t>((_first + _count) % kMaxPoints)] = {head, now};
    ++_count;
}

void TrailRenderer::Draw(DrawContext& context) {
    if (_count == 0 || time <= 0)
        return;
    const float now = Time::time();
    const Vector2 head = transform().position().xy();
    _points.clear();
    _widths.clear();
    _colors.clear();
    for (int i = 0; i < _count; ++i) {
        const Sample& s = At(i);
        const float t = std::min(std::max((now - s.time) / time, 0.0f), 1.0f); // 0 at the head
        _points.push_back(s.position);
        _widths.push_back(startWidth + (endWidth - startWidth) * t);
        _colors.push_back(Color::Lerp(startColor, endColor, t));
    }
    // The ribbon always reaches the object itself while it emits.
    if (emitting && (_points.back() - head).Length() > 1e-5f) {
        _points.push_back(head);
        _widths.push_back(startWidth);
        _colors.push_back(startColor);
    }
    if (_points.size() < 2)
        return;
    Painter& painter = GraphicsContext::For(context).painter();
    painter.SetTransform(context.worldToPixel);
    painter.Polyline(_points.data(), _widths.data(), _colors.data(), static_cast<int>(_points.size()));
}

} // namespace engine
