// The rating popup: rate now (opens the store's rating page), later, or never. Every choice closes
// it and writes the preferences; whether it comes back is the rating prompt's decision alone.
#pragma once

#include <string>

#include "ui/UI_PopupAnimator.h"

class UI_RateAppPopup : public UI_PopupAnimator {
  public:
    // The rating page where the application's identifier names no store (a scene setting).
    std::string _rateURL;

    // The link for an application identifier: the store page of a Google Play or Amazon identifier,
    // else the configured one.
    static std::string RateLinkFor(const std::string& applicationIdentifier, const std::string& configured);
    const std::string& RateLink() const { return _rateLink; }

    void RateApp();
    void RemindMeToRateApp();
    void NeverRateApp();
    void OnBack();

    void Update() override;

    static UI_RateAppPopup* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;

  private:
    std::string _rateLink;
    bool _dismissWhenOnTop = false;
};
