// One tracked touch (a finger, or a mouse button as fingers -1000 and -500), kept by the touch
// controller for its whole life and handed by reference to every receiver it is dispatched to.
#pragma once

#include "engine/base/Vector.h"
#include "engine/input/Touch.h"
#include "engine/scene/Ray.h"
#include "engine/scene/RaycastHit.h"

namespace engine {
class Camera;
}

class TouchData {
  public:
    static constexpr int LeftMouseFingerId = -1000;
    static constexpr int RightMouseFingerId = -500;

    engine::Vector2 position;
    engine::Vector2 deltaPosition;
    int fingerId = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    bool isOwned = false;
    const engine::Camera* cameraCurrent = nullptr;
    engine::Ray ray;
    engine::RaycastHit hitData;
    float startTime = 0;
    engine::Vector2 averageDelta;
    float totalMovementMagnitude = 0;
    bool isRightClick = false;

    TouchData() = default;
    explicit TouchData(const engine::Touch& touch);

    // Folds this frame's platform report into the record.
    void SetTouch(const engine::Touch& touch);
    // Takes over another record's frame (used for the mouse); ownership and the button stay.
    void SetTouch(const TouchData& other);

    bool HasEnded() const {
        return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    }
};
