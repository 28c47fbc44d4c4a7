// A burst of small round sparks drawn on a canvas (the celebrations of the puzzle-complete popup and
// of a world unlock): Emit(n) sends n sparks from the centre of the rectangle in random directions;
// they slow down and fade over their life.
#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/ui/Graphic.h"

class UI_ParticleBurst : public engine::Cloneable<UI_ParticleBurst, engine::Graphic> {
  public:
    // Canvas units per second, canvas units, seconds; all multiplied by Scale.
    float StartSpeed = 260;
    float StartSize = 9;
    float StartLifetime = 0.9f;
    float Scale = 1;
    std::vector<engine::Color> Colors{engine::Color::White()};

    UI_ParticleBurst();

    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Update() override;
    void DrawGraphic(engine::GraphicDrawArgs& args) override;

  private:
    struct Spark {
        engine::Vector2 position, velocity;
        float age, lifetime, size;
        int color;
    };
    std::vector<Spark> _particles;
    // Sparks have their own generator so that they never disturb the game's random sequence.
    engine::Random::State _random;
};
