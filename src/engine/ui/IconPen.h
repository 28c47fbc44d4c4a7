// What an icon is drawn with: filled shapes and round-capped strokes in the icon's unit square
// ((0, 0) lower left, (1, 1) upper right), mapped onto the square the Icon graphic fits in its
// rectangle. Every shape takes the pen's colour.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/base/Vector.h"

namespace engine {

class Painter;

class IconPen {
  public:
    IconPen(Painter& painter, Vector2 origin, float size, Color color)
        : _painter(painter), _origin(origin), _size(size), _color(color) {}

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Circle(Vector2 center, float radius);
    void Ring(Vector2 center, float radius, float thickness);
    void RoundedRect(Vector2 lowerLeft, Vector2 size, float radius);
    // A convex outline.
    void Polygon(std::span<const Vector2> points);
    void Polygon(std::initializer_list<Vector2> points) { Polygon(std::span(points.begin(), points.size())); }
    // An outline every point of which `center` sees directly (stars, arrows): filled as a fan.
    void Fan(Vector2 center, std::span<const Vector2> outline);
    // Segments through the points, `width` wide, with round ends and joints.
    void Stroke(std::span<const Vector2> points, float width);
    void Stroke(std::initializer_list<Vector2> points, float width) {
        Stroke(std::span(points.begin(), points.size()), width);
    }

  private:
    Vector2 Map(Vector2 p) const { return _origin + p * _size; }

    Painter& _painter;
    Vector2 _origin;
    float _size;
    Color _color;
};

} // namespace engine
