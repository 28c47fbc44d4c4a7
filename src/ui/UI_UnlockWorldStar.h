// One star of the world-unlock flight: it waits its start delay, then flies from the star counter to
// the world's button on a sideways arc that stays inside the window, growing from half to double
// size, turning and fading to half opacity, and removes itself on arrival. Positions are in the
// overlay canvas's units, measured from the middle of the window.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Icon.h"

namespace engine {
class RectTransform;
} // namespace engine

class UI_UnlockWorldStar : public engine::Cloneable<UI_UnlockWorldStar> {
  public:
    engine::Handle<engine::Icon> StarImage;

    // halfWidth: half the visible width in the same units as the positions.
    void Init(engine::Vector3 start, engine::Vector3 end, float totalTime, float startDelay, float halfWidth);

    float GetTravelTime() const { return _travelTime; }
    float GetStartDelay() const { return _startDelay; }
    float GetOffsetMagnitude() const { return _offsetMagnitude; }

  private:
    engine::Sequence Flight();
    void Place(float p);

    engine::RectTransform* _trans = nullptr;
    engine::Vector3 _startPosition;
    engine::Vector3 _endPosition;
    engine::Vector3 _startScale{0.5f, 0.5f, 0.5f};
    engine::Vector3 _endScale{2, 2, 2};
    float _travelTime = 0;
    float _startDelay = 0;
    float _offsetMagnitude = 0;
    float _rotationSpeed = 0;
};
