// The house advert: a full-screen page for the maker's other game, Quillhaven, shown for a few
// seconds in place of a video. The model holds its timing and its end; a view draws it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Transition.h"
#include "services/IAdvertisingService.h"

class HouseAdvert {
  public:
    static constexpr float Duration = 5.0f;
    // Taps in the first moment are ignored, so the tap that opened the advert cannot skip it.
    static constexpr float SkipDelay = 1.0f;
    static constexpr const char* GameName = "Quillhaven";

    // Told as an advert starts, so that its page can cover the screen before the next frame's input.
    std::function<void()> OnBegin;

    // Starts showing for `placementId`; false when an advert is on screen already.
    bool Begin(const std::string& placementId, std::function<void(AdvertShowResult)> onEnd);
    void Update(float deltaTime);
    // The player's skip; false (nothing happens) while skipping is not yet allowed.
    bool Skip();

    bool IsShowing() const { return _shown.IsRunning(); }
    bool CanSkip() const { return IsShowing() && _shown.Elapsed() >= SkipDelay; }
    const std::string& Placement() const { return _placement; }
    float Elapsed() const { return _shown.Elapsed(); }
    // Whole seconds left, rounded up (for the countdown).
    int SecondsLeft() const;

  private:
    void End(AdvertShowResult result);

    engine::Transition _shown{0, Duration};
    std::string _placement;
    std::function<void(AdvertShowResult)> _onEnd;
};
