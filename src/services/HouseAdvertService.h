// Our own advertising service: every placement shows the house advert. It fails to show an advert
// for a placement it does not know, before it is started, or while another advert is on screen.
#pragma once

#include "services/HouseAdvert.h"
#include "services/IAdvertisingService.h"

class HouseAdvertService : public IAdvertisingService {
  public:
    static constexpr const char* RewardPlacement = "rewardedVideo";
    static constexpr const char* InterruptPlacement = "video";

    void Initialize(const std::string& gameId) override;
    bool IsInitialized() const override { return !_gameId.empty(); }
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, std::function<void(AdvertShowResult)> onResult) override;
    bool IsShowing() const override { return _advert.IsShowing(); }
    void Update(float deltaTime) override { _advert.Update(deltaTime); }

    HouseAdvert& Advert() { return _advert; }
    const HouseAdvert& Advert() const { return _advert; }

  private:
    static bool IsKnownPlacement(const std::string& placementId);

    std::string _gameId;
    HouseAdvert _advert;
};
