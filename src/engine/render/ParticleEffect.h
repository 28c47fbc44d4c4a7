// A burst of round particles: Emit(n) sends n particles from the object in random directions with
// the start speed, size, lifetime and colour; they fade out over their life. Directions come from
// a generator state of the effect's own, so effects never disturb the game's random sequence.
#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Renderer.h"

namespace engine {

class ParticleEffect : public Cloneable<ParticleEffect, Renderer> {
  public:
    float startSpeed = 2;
    float startSize = 0.2f;
    float startLifetime = 1;
    Color startColor = Color::White();
    // Multiplies speed and size (the effect's scale).
    float scale = 1;
    // World units per second squared, along -y.
    float gravity = 0;
    static constexpr int kMaxParticles = 1024;

    ParticleEffect();

    void Emit(int count);
    void Clear() { _particles.clear(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    bool IsAlive() const { return !_particles.empty(); }

    void Update() override;
    void Draw(DrawContext& context) override;

  private:
    struct Particle {
        Vector2 position, velocity;
        float age, lifetime, size;
    };
    std::vector<Particle> _particles;
    Random::State _random;
};

} // namespace engine
