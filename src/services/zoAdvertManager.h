// Wraps the advertising service: the reward video that earns a hint and the interrupting advert
// shown between puzzles by the advert policy. Only an edition whose application identifier contains
// "googleplay" starts the service; every other edition shows no advert.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "framework/zoSingleton.h"
#include "services/AdvertSettings.h"
#include "services/IAdvertisingService.h"
#include "services/RemoteSettingsService.h"

class zoAdvertManager : public zoSingleton<zoAdvertManager> {
  public:
    // The game's identifier with the advertising service.
    static constexpr const char* AdvertisingGameId = "corvel-house-adverts";

    // Our own house-advert service unless another is given (tests).
    explicit zoAdvertManager(std::unique_ptr<IAdvertisingService> service = nullptr);
    ~zoAdvertManager() override;

    // Assigned in the scene: the remote settings the policy follows.
    engine::Handle<RemoteSettingsService> RemoteSettings;
    // Assigned in the scene: the messenger's OnRewardVideoWatched (one hint and its popup).
    std::function<void()> OnRewardVideoWatched;

    void Start() override;
    void Update() override;

    bool IsInitialised() const { return _isInitialised; }
    bool AdvertIsShowing() const;
    bool IsRewardVideoAvailable() const;
    bool ShouldBobRewardVideoOption();
    void ShowRewardVideo();
    bool IsTimeForInteruptingAdvert();
    void ShowInteruptingAdvert();

    IAdvertisingService& Service() { return *_service; }
    // Nothing before the service is started.
    AdvertSettings* Settings() { return _adSettings.get(); }

  private:
    void HandleRewardVideoResult(AdvertShowResult result);
    static void HandleInteruptingAdvertResult(AdvertShowResult result);
    void RecordAdvertStart();

    std::unique_ptr<AdvertSettings> _adSettings;
    bool _isInitialised = false;
    std::unique_ptr<IAdvertisingService> _service;
};
