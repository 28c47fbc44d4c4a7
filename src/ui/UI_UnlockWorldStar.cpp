// A flying star's arc, growth, turn and fade.
#include "ui/UI_UnlockWorldStar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Icon.h"
#include "engine/ui/RectTransform.h"

namespace {
// Moves one star from its start to its end. Init takes the path and timing, picks a random bulge
// and spin, poses the star and starts Flight; Flight waits out the delay, then calls Place each
// frame with the progress from 0 to 1 and destroys the object at the end.
constexpr float kPi = 3.14159265f;
}

void UI_UnlockWorldStar::Init(engine::Vector3 start, engine::Vector3 end, float totalTime, float startDelay,
                              float halfWidth) {
    _trans = gameObject()->GetComponent<engine::RectTransform>();
    // A cloned star must fade its own icon, so a handle to another object's icon is replaced.
    if (!StarImage || StarImage->gameObject() != gameObject()) {
        StarImage = gameObject()->GetComponent<engine::Icon>();
    }
    _travelTime = totalTime - startDelay;
    _startDelay = startDelay;
    _startPosition = start;
    _endPosition = end;
    _startScale = {0.5f, 0.5f, 0.5f};
    _endScale = {2, 2, 2};
    // The arc bulges sideways no further than the nearer window edge allows.
    const float w = halfWidth;
    // With half width 270, start x -200 and end x 100, the margins are 70 and 170, so the bulge is
    // at most 70.
    _offsetMagnitude =
        std::min(w - std::fabs(std::min(start.x, end.x)), w - std::fabs(std::max(start.x, end.x)));
    if (engine::Random::value() > 0.5f) {
        _offsetMagnitude = -_offsetMagnitude;
    }
    _offsetMagnitude *= engine::Random::value();
    _rotationSpeed = engine::Random::value() * 10;
    Place(0);
    StartSequence(Flight());
}

void UI_UnlockWorldStar::Place(float p) {
    if (_trans == nullptr) {
        return;
    }
    const engine::Vector3 along = _startPosition + (_endPosition - _startPosition) * p;
    // The sine is 0 at both ends and 1 halfway, so the bulge never shifts the start or the landing
    // point.
    _trans->anchoredPosition = {along.x + _offsetMagnitude * std::sin(kPi * p), along.y};
    const engine::Vector3 scale = _startScale + (_endScale - _startScale) * p;
    gameObject()->transform().localScale = scale;
    if (engine::Icon* image = StarImage.Get()) {
        image->color.a = 1 - 0.5f * p;
    }
}

engine::Sequence UI_UnlockWorldStar::Flight() {
    float waited = 0;
    while (waited < _startDelay) {
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    float elapsed = 0;
    while (true) {
        elapsed += engine::Time::deltaTime();
        // Without travel time the star goes straight to its end.
        const float p = _travelTime > 0 ? std::clamp(elapsed / _travelTime, 0.0f, 1.0f) : 1.0f;
        Place(p);
        engine::Transform& t = gameObject()->transform();
        t.localRotation += _rotationSpeed;
        if (elapsed >= _travelTime) {
            break;
        }
        co_await engine::NextFrame();
    }
    gameObject()->scene()->Destroy(gameObject());
}
