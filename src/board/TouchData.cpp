// Folding platform and mouse reports into a tracked touch.
#include "board/TouchData.h"

#include "engine/scene/Time.h"

TouchData::TouchData(const engine::Touch& touch) {
    SetTouch(touch);
    isOwned = false;
}

void TouchData::SetTouch(const engine::Touch& touch) {
    position = touch.position;
    deltaPosition = touch.deltaPosition;
    // Platforms report movement over the touch's own time step; the game wants it per frame.
    if (touch.deltaTime > 0) {
        deltaPosition = deltaPosition * (engine::Time::deltaTime() / touch.deltaTime);
    }
    fingerId = touch.fingerId;
    phase = touch.phase;
    if (phase == engine::TouchPhase::Began) {
        startTime = engine::Time::realtimeSinceStartup();
    }
    averageDelta = (averageDelta + touch.deltaPosition) * 0.5f;
    totalMovementMagnitude += touch.deltaPosition.Length();
}

void TouchData::SetTouch(const TouchData& other) {
    position = other.position;
    deltaPosition = other.deltaPosition;
    fingerId = other.fingerId;
    phase = other.phase;
    if (phase == engine::TouchPhase::Began) {
        startTime = engine::Time::realtimeSinceStartup();
    }
    averageDelta = (averageDelta + other.deltaPosition) * 0.5f;
    totalMovementMagnitude += other.deltaPosition.Length();
}
