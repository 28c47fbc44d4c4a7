// The pulse cycle.
#include "board/CornerPulseManager.h"

#include "engine/scene/Time.h"

#include <cmath>

// Advances a wrapping clock and maps its first second through a shifted sine, up to 1 at half a
// second and back, then holds 0.
void CornerPulseManager::Update() {
    _pulseSineT += engine::Time::deltaTime();
    if (_pulseSineT > CycleTime) {
        _pulseSineT -= CycleTime;
    }
    constexpr float pi = 3.1415927f;
    _pulseSinValue = _pulseSineT < 1 ? (std::sin(2 * pi * _pulseSineT - pi / 2) + 1) * 0.5f : 0.0f;
}
