// House advert timing.
#include "services/HouseAdvert.h"

#include <cmath>

bool HouseAdvert::Begin(const std::string& placementId, std::function<void(AdvertShowResult)> onEnd) {
    if (IsShowing()) {
        return false;
    }
    _shown.Start();
    _placement = placementId;
    _onEnd = std::move(onEnd);
    // The timer and placement are already set here, so the handler sees IsShowing() true and the
    // right Placement().
    if (OnBegin) {
        OnBegin();
    }
    return true;
}

void HouseAdvert::Update(float deltaTime) {
    if (_shown.Advance(deltaTime).Ended) {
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
    // With 3.2 of the 5 seconds elapsed, 1.8 remain and the countdown shows 2.
    return IsShowing() ? static_cast<int>(std::ceil(Duration - _shown.Elapsed())) : 0;
}

void HouseAdvert::End(AdvertShowResult result) {
    // The timer stops before the handler runs, since Begin refuses while IsShowing() is still
    // true.
    _shown.Stop();
    // The handler may start the next advert.
    std::function<void(AdvertShowResult)> onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    if (onEnd) {
        onEnd(result);
    }
}
