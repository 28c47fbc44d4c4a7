// The house advert behind both placements.
#include "services/HouseAdvertService.h"

#include "engine/base/Log.h"

// Guards a single HouseAdvert behind the service interface: Initialize stores the game id, whose
// being non-empty is what makes the service count as started, and Show passes a request on only
// when IsReady agrees.
void HouseAdvertService::Initialize(const std::string& gameId) {
    _gameId = gameId;
    engine::Log::Info("House adverts started for " + gameId);
}

bool HouseAdvertService::IsKnownPlacement(const std::string& placementId) {
    return placementId == RewardPlacement || placementId == InterruptPlacement;
}

bool HouseAdvertService::IsReady(const std::string& placementId) const {
    return IsInitialized() && IsKnownPlacement(placementId) && !_advert.IsShowing();
}

void HouseAdvertService::Show(const std::string& placementId,
                              std::function<void(AdvertShowResult)> onResult) {
    if (!IsReady(placementId)) {
        engine::Log::Warning("House advert not ready for placement \"" + placementId + "\"");
        // A refusal is reported at once, inside Show, before it returns.
        if (onResult) {
            onResult(AdvertShowResult::Failed);
        }
        return;
    }
    _advert.Begin(placementId, std::move(onResult));
}
