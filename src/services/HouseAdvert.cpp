// House advert timing.
#include "services/HouseAdvert.h"

#include <cmath>

// Runs one advert at a time as a countdown: Begin stores the end callback, Update adds frame time
// until Duration is reached, and both that and an allowed Skip finish through End, which hands the
// callback its result.
bool HouseAdvert::Begin(const std::string& placementId, std::function<void(AdvertShowResult)> onEnd) {
    if (_showing) {
        return false;
    }
    _showing = true;
    _elapsed = 0;
    _placement = placementId;
    _onEnd = std::move(onEnd);
    if (OnBegin) {
        OnBegin();
    }
    return true;
}

void HouseAdvert::Update(float deltaTime) {
    if (!_showing) {
        return;
    }
    _elapsed += deltaTime;
    if (_elapsed >= Duration) {
        End(AdvertShowResult::Finished);
    }
}

bool HouseAdvert::Skip() {
    if (!CanSkip()) {
        return false;
    }
    End(AdvertShowResult::Skipped);
    return true;
}

int HouseAdvert::SecondsLeft() const {
    // With 5 seconds in total, 1.2 elapsed leaves 3.8, shown as 4.
    return _showing ? static_cast<int>(std::ceil(Duration - _elapsed)) : 0;
}

void HouseAdvert::End(AdvertShowResult result) {
    _showing = false;
    // The handler may start the next advert.
    std::function<void(AdvertShowResult)> onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    if (onEnd) {
        onEnd(result);
    }
}
