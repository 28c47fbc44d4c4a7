// A line through a few points (two for the drag rubber band), with colour and width running from
// start to end; points in world space unless useWorldSpace is off (then local to the object).
#pragma once

#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Renderer.h"

namespace engine {

class LineRenderer : public Cloneable<LineRenderer, Renderer> {
  public:
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    bool useWorldSpace = true;
    bool roundCaps = false;

    LineRenderer() : _positions(2) {}

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }
    int positionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    void Draw(DrawContext& context) override;

  private:
    std::vector<Vector3> _positions;
    std::vector<Vector2> _points;
    std::vector<float> _widths;
    std::vector<Color> _colors;
};

} // namespace engine
