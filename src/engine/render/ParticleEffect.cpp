// ParticleEffect: emission with a private generator state, integration and fading discs.
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GraphicsContext.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {

// Emit appends particles at the object's world position, Update ages and moves them and drops the
// expired ones, and Draw paints the rest as discs whose alpha falls with age. Since positions are
// kept in world space, particles already flying don't follow the object. Random draws use a
// generator state that Emit loads first and saves last, so each burst continues the sequence.
ParticleEffect::ParticleEffect() {
    _particles.reserve(64);
    static int instances = 0;
    RandomStateScope keep;
    // The counter gives successive constructions different seeds, 0x5EED + 1 for the first.
    Random::InitState(0x5EED + ++instances);
    _random = Random::GetState();
}

void ParticleEffect::Emit(int count) {
    const Vector2 origin = transform().position().xy();
    RandomStateScope keep;
    Random::SetState(_random);
    // The cap counts live particles: with 1020 alive, Emit(10) adds 4 and drops the rest.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < kMaxParticles; ++i) {
        const float angle = Random::Range(0.0f, 6.2831853f);
        const float speed = startSpeed * scale * Random::Range(0.5f, 1.0f);
        _particles.push_back({origin,
                              {std::cos(angle) * speed, std::sin(angle) * speed},
                              0,
                              startLifetime,
                              startSize * scale});
    }
    _random = Random::GetState();
}

void ParticleEffect::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y -= gravity * scale * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Flying particles are an animation: keep the frame loop at full rate while any live.
    if (!_particles.empty())
        FrameRate::RequestFullRate();
}

void ParticleEffect::Draw(DrawContext& context) {
    if (_particles.empty())
        return;
    Painter& painter = GraphicsContext::For(context).painter();
    painter.SetTransform(context.worldToPixel);
    for (const Particle& p : _particles) {
        Color c = startColor;
        // The floor avoids 0 / 0 when a zero-lifetime particle is drawn before its first Update.
        c.a *= 1.0f - std::clamp(p.age / std::max(p.lifetime, 1e-4f), 0.0f, 1.0f);
        painter.FillCircle(p.position, p.size * 0.5f, c);
    }
}

} // namespace engine
