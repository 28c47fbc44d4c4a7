// A fading ribbon left behind a moving object: while emitting, the object's world position is
// sampled each frame; samples older than `time` seconds drop off. Colour and width run from the
// head (start) to the tail (end).
#pragma once

#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Renderer.h"

namespace engine {

class TrailRenderer : public Cloneable<TrailRenderer, Renderer> {
  public:
    float time = 1;
    float startWidth = 0.2f;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    bool emitting = true;
    // A new sample is taken once the object has moved this far (world units).
    float minVertexDistance = 0.02f;
    static constexpr int kMaxPoints = 512;

    TrailRenderer();
    TrailRenderer(const TrailRenderer& other);

    void SetWidth(float width) { startWidth = endWidth = width; }
    // Forgets every sample.
    void Clear() { _count = 0; }
    int positionCount() const { return _count; }

    void Update() override;
    void Draw(DrawContext& context) override;

  private:
    struct Sample {
        Vector2 position;
        float time;
    };
    const Sample& At(int i) const { return _samples[static_cast<size_t>((_first + i) % kMaxPoints)]; }

    std::vector<Sample> _samples; // ring buffer, oldest first
    int _first = 0, _count = 0;
    std::vector<Vector2> _points;
    std::vector<float> _widths;
    std::vector<Color> _colors;
};

} // namespace engine
