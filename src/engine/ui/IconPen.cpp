// IconPen: unit-square shapes handed to the painter in the element's local units.
#include "engine/ui/IconPen.h"

#include "engine/render/Painter.h"

namespace engine {

void IconPen::Circle(Vector2 center, float radius) {
    _painter.FillCircle(Map(center), radius * _size, _color);
}

void IconPen::Ring(Vector2 center, float radius, float thickness) {
    _painter.FillRing(Map(center), radius * _size, thickness * _size, _color);
}

void IconPen::RoundedRect(Vector2 lowerLeft, Vector2 size, float radius) {
    const Vector2 p = Map(lowerLeft);
    _painter.FillRoundedRect(p.x, p.y, size.x * _size, size.y * _size, radius * _size, _color);
}

void IconPen::Polygon(std::span<const Vector2> points) {
    _points.clear();
    for (const Vector2& p : points)
        _points.push_back(Map(p));
    if (_points.size() >= 3)
        _painter.FillPolygon(_points.data(), static_cast<int>(_points.size()), _color);
}

void IconPen::Fan(Vector2 center, std::span<const Vector2> outline) {
    if (outline.size() < 3)
        return;
    _points.assign(1, Map(center));
    for (const Vector2& p : outline)
        _points.push_back(Map(p));
    _triangles.clear();
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        _triangles.insert(_triangles.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    const int count = static_cast<int>(_points.size());
    const std::vector<BoundaryEdge> boundary =
        Painter::MeshBoundary(_points.data(), count, _triangles.data(), static_cast<int>(_triangles.size()));
    _painter.FillMesh(_points.data(), nullptr, _color, count, _triangles.data(),
                      static_cast<int>(_triangles.size()), boundary.data(),
                      static_cast<int>(boundary.size()));
}

void IconPen::Stroke(std::span<const Vector2> points, float width) {
    for (size_t i = 1; i < points.size(); ++i) {
        _painter.Line(Map(points[i - 1]), Map(points[i]), width * _size, _color, _color, true);
    }
}

} // namespace engine
