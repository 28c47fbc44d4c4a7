// ShapeRenderer: local outline → painter, with gradient colours per vertex.
#include "engine/render/ShapeRenderer.h"

#include <algorithm>

#include "engine/render/GraphicsContext.h"
#include "engine/render/Mesh.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Draws one shape per call in the object's local space: Draw sets the combined transform, picks
// the geometry and either hands it to the painter directly or builds an outline in _scratch for
// FillOutline to colour. Solid materials pass one colour; gradients are evaluated at positions
// normalised to the shape's bounding box. The scratch vectors are members so their capacity is
// reused between draws, and they hold nothing that must survive a call.
void ShapeRenderer::SetMaterial(const Material* shared) {
    if (shared)
        _material = *shared;
}

// The caller must fill _scratch first and pass the box that the gradient should span, which
// needn't be recomputed from the points.
void ShapeRenderer::FillOutline(Painter& painter, float minX, float minY, float w, float h) {
    const int n = static_cast<int>(_scratch.size());
    if (!_material.IsGradient()) {
        painter.FillPolygon(_scratch.data(), n, _material.color());
        return;
    }
    _scratchColors.clear();
    for (const Vector2& p : _scratch) {
        // Maps the point to 0..1 across the box: with minX = -1 and w = 2, x = 0.5 gives 0.75. A
        // flat axis gives 0 instead of dividing by zero.
        _scratchColors.push_back(
            _material.Evaluate(w > 0 ? (p.x - minX) / w : 0, h > 0 ? (p.y - minY) / h : 0));
    }
    painter.FillPolygon(_scratch.data(), _scratchColors.data(), n);
}

void ShapeRenderer::Draw(DrawContext& context) {
    // The single colour's alpha settles visibility only for solid fills; a gradient takes its
    // colours from Evaluate, so it goes on.
    if (_material.color().a <= 0 && !_material.IsGradient())
        return;
    Painter& painter = GraphicsContext::For(context).painter();
    painter.SetTransform(context.worldToPixel * transform().localToWorldMatrix());
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const engine::Mesh* m = mesh ? mesh : _material.mesh;
    Shape kind = shape;
    // Only a mesh from the material replaces the quad. If this renderer's own mesh is set, a Quad
    // stays a quad until shape is set to Mesh.
    if (kind == Shape::Quad && m && !mesh)
        kind = Shape::Mesh; // a material that brings a shape
    // Polygon and mesh geometry isn't bounded by size, so this test could drop visible ones;
    // polygons are tested against their own box below.
    if (kind != Shape::Mesh && kind != Shape::Polygon && !painter.IsVisible(-hx, -hy, size.x, size.y))
        return;

    switch (kind) {
    case Shape::Quad:
        if (_material.IsGradient()) {
            painter.FillGradientRect(-hx, -hy, size.x, size.y, _material.Evaluate(0, 0),
                                     _material.Evaluate(1, 0), _material.Evaluate(0, 1),
                                     _material.Evaluate(1, 1));
        } else {
            painter.FillRect(-hx, -hy, size.x, size.y, _material.color());
        }
        break;
    case Shape::RoundedRect:
        _scratch.clear();
        // The segment count follows the corner's radius after scaling, over a quarter turn, so
        // SetTransform must have run before this.
        Painter::RoundedRectOutline(
            _scratch, -hx, -hy, size.x, size.y, cornerRadius,
            Painter::CircleSegments(cornerRadius * MeanScale(painter.transform()), 1.5708f));
        FillOutline(painter, -hx, -hy, size.x, size.y);
        break;
    case Shape::Circle: {
        _scratch.clear();
        const float r = std::max(hx, hy) * MeanScale(painter.transform());
        if (!_material.IsGradient()) {
            painter.FillEllipse({0, 0}, hx, hy, _material.color());
            break;
        }
        // At least 8 segments keep a tiny gradient circle from collapsing into a triangle or
        // square.
        Painter::EllipseOutline(_scratch, {0, 0}, hx, hy, std::max(Painter::CircleSegments(r, 6.2832f), 8));
        FillOutline(painter, -hx, -hy, size.x, size.y);
        break;
    }
    case Shape::Ring:
        // The radius passed lies half a thickness inside the larger half extent: size 2 by 2 with
        // thickness 0.1 gives 0.95.
        painter.FillRing({0, 0}, std::max(hx, hy) - ringThickness * 0.5f, ringThickness, _material.color());
        break;
    case Shape::Polygon: {
        // Fewer than three points enclose no area, and the check also protects the points[0] reads
        // below.
        if (points.size() < 3)
            break;
        float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
        for (const Vector2& p : points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        if (!painter.IsVisible(minX, minY, maxX - minX, maxY - minY))
            break;
        // FillOutline reads only _scratch, so the points are copied there.
        _scratch.assign(points.begin(), points.end());
        FillOutline(painter, minX, minY, maxX - minX, maxY - minY);
        break;
    }
    case Shape::Mesh: {
        if (!m || !m->IsValid())
            break;
        const int n = static_cast<int>(m->vertices.size());
        const Color* colors = m->colors.empty() ? nullptr : m->colors.data();
        if (_material.IsGradient()) {
            float minX = m->vertices[0].x, maxX = minX, minY = m->vertices[0].y, maxY = minY;
            for (const Vector2& p : m->vertices) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
            _scratchColors.clear();
            for (int i = 0; i < n; ++i) {
                const Vector2 p = m->vertices[static_cast<size_t>(i)];
                Color c = _material.Evaluate(maxX > minX ? (p.x - minX) / (maxX - minX) : 0,
                                             maxY > minY ? (p.y - minY) / (maxY - minY) : 0);
                // Vertex colours modulate the gradient channel by channel: 0.5 times 0.5 gives
                // 0.25.
                if (colors)
                    c = {c.r * colors[i].r, c.g * colors[i].g, c.b * colors[i].b, c.a * colors[i].a};
                _scratchColors.push_back(c);
            }
            // The gradient is already in the vertex colours, so white goes where the solid branch
            // passes the material's colour.
            painter.FillMesh(m->vertices.data(), _scratchColors.data(), Color::White(), n,
                             m->triangles.data(), static_cast<int>(m->triangles.size()), m->boundary.data(),
                             static_cast<int>(m->boundary.size()));
        } else {
            painter.FillMesh(m->vertices.data(), colors, _material.color(), n, m->triangles.data(),
                             static_cast<int>(m->triangles.size()), m->boundary.data(),
                             static_cast<int>(m->boundary.size()));
        }
        break;
    }
    }
}

} // namespace engine
