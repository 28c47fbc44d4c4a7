// IconPen: unit-square shapes handed to the painter in the element's local units.
#include "engine/ui/IconPen.h"

#include "engine/render/Painter.h"

namespace engine {

namespace {

// One pen is made for every icon drawn, every frame: its working lists are shared and kept, so a
// steady frame allocates nothing (icons are drawn on the main thread only).
struct Scratch {
    std::vector<Vector2> points;
    std::vector<int> triangles;
    std::vector<BoundaryEdge> boundary;
};

Scratch& Shared() {
    static Scratch scratch;
    return scratch;
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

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
    std::vector<Vector2>& mapped = Shared().points;
    mapped.clear();
    for (const Vector2& p : points)
        mapped.push_back(Map(p));
    if (mapped.size() >= 3)
        _painter.FillPolygon(mapped.data(), static_cast<int>(mapped.size()), _color);
}

void IconPen::Fan(Vector2 center, std::span<const Vector2> outline) {
    if (outline.size() < 3)
        return;
    Scratch& scratch = Shared();
    scratch.points.assign(1, Map(center));
    for (const Vector2& p : outline)
        scratch.points.push_back(Map(p));
    scratch.triangles.clear();
    scratch.boundary.clear();
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        const int a = 1 + i, b = 1 + (i + 1) % n;
        scratch.triangles.insert(scratch.triangles.end(), {0, a, b});
        // The spokes are shared by two triangles; only the outline is an edge of the shape, its
        // inside towards the centre.
        const Vector2 pa = scratch.points[static_cast<size_t>(a)],
                      pb = scratch.points[static_cast<size_t>(b)];
        scratch.boundary.push_back({a, b, Cross(pb - pa, scratch.points[0] - pa) >= 0 ? 1.0f : -1.0f});
    }
    const int count = static_cast<int>(scratch.points.size());
    _painter.FillMesh(scratch.points.data(), nullptr, _color, count, scratch.triangles.data(),
                      static_cast<int>(scratch.triangles.size()), scratch.boundary.data(),
                      static_cast<int>(scratch.boundary.size()));
}

void IconPen::Stroke(std::span<const Vector2> points, float width) {
    for (size_t i = 1; i < points.size(); ++i) {
        _painter.Line(Map(points[i - 1]), Map(points[i]), width * _size, _color, _color, true);
    }
}

} // namespace engine
