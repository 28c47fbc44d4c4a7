// Sparks of a burst: spawn, motion with drag, fade and drawing.
#include "ui/UI_ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

// Runs a short-lived set of sparks from a private random state. The constructor seeds that state,
// Emit swaps it in, draws the new sparks' values and stores it back, Update moves and removes
// sparks, and DrawGraphic paints those left. Positions are relative to the rectangle's centre,
// which is added only when drawing.
UI_ParticleBurst::UI_ParticleBurst() {
    raycastTarget = false;
    static int instances = 0;
    engine::RandomStateScope keep;
    // The instance counter gives each burst its own seed, so two bursts do not throw the same
    // pattern.
    engine::Random::InitState(0x5A11 + ++instances);
    _random = engine::Random::GetState();
    _particles.reserve(64);
}

void UI_ParticleBurst::Emit(int count) {
    engine::RandomStateScope keep;
    engine::Random::SetState(_random);
    for (int i = 0; i < count; ++i) {
        const float angle = engine::Random::Range(0.0f, 6.2831853f);
        const float speed = StartSpeed * Scale * engine::Random::Range(0.35f, 1.0f);
        Spark spark;
        spark.position = {0, 0};
        spark.velocity = engine::Vector2{std::cos(angle), std::sin(angle)} * speed;
        spark.age = 0;
        spark.lifetime = StartLifetime * engine::Random::Range(0.6f, 1.0f);
        spark.size = StartSize * Scale * engine::Random::Range(0.5f, 1.0f);
        // The spark keeps an index into Colors, so the list must not shrink while sparks are
        // alive.
        spark.color = Colors.empty() ? 0 : engine::Random::Range(0, static_cast<int>(Colors.size()));
        _particles.push_back(spark);
    }
    _random = engine::Random::GetState();
}

void UI_ParticleBurst::Update() {
    if (_particles.empty()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // The exponential makes the slowdown independent of frame rate: after 0.4 seconds a spark has
    // e^-1, about 37%, of its speed, however many frames that took.
    const float drag = std::exp(-2.5f * dt);
    for (Spark& spark : _particles) {
        spark.age += dt;
        spark.position += spark.velocity * dt;
        spark.velocity = spark.velocity * drag;
    }
    std::erase_if(_particles, [](const Spark& spark) { return spark.age >= spark.lifetime; });
}

void UI_ParticleBurst::DrawGraphic(engine::GraphicDrawArgs& args) {
    engine::RectTransform* rt = rectTransform();
    if (rt == nullptr || _particles.empty()) {
        return;
    }
    const engine::Vector2 centre = rt->rect().center();
    for (const Spark& spark : _particles) {
        const float life = spark.lifetime > 0 ? std::clamp(1 - spark.age / spark.lifetime, 0.0f, 1.0f) : 0;
        engine::Color c = Colors.empty() ? color : Colors[static_cast<size_t>(spark.color)];
        // Opacity falls with life to nothing, while the size only halves: at life 0.5 a spark has
        // half its alpha and 0.75 of its size.
        c = {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a * life};
        args.painter.FillCircle(centre + spark.position, spark.size * (0.5f + 0.5f * life), c);
    }
}
