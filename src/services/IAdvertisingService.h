// The advertising service as the advert manager uses it: start it with the game's identifier, ask
// whether a placement is ready, show one and hear how it ended, ask whether an advert is on screen.
#pragma once

#include <functional>
#include <string>

enum class AdvertShowResult { Failed, Skipped, Finished };

class IAdvertisingService {
  public:
    virtual ~IAdvertisingService() = default;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // The callback runs once, when the advert has ended or could not be shown.
    virtual void Show(const std::string& placementId, std::function<void(AdvertShowResult)> onResult) = 0;
    virtual bool IsShowing() const = 0;
    // Advances a running advert by the frame time.
    virtual void Update(float deltaTime) = 0;
};
