// The popup about a locked world: its price in stars and the player's stars, and the unlock. With
// too few stars its unlock button looks disabled, a line says how many stars are missing and a press
// says so in a message over itself; otherwise it spends the stars, closes, counts
// the star counter down and sends the stars flying to the world's button.
#pragma once

#include <string>

#include "engine/base/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UI_PopupAnimator.h"
#include "ui/UI_UnlockWorldAnimation.h"

class UI_UnlockWorld : public UI_PopupAnimator {
  public:
    static UI_UnlockWorld* Create(engine::GameObject* parent);

    engine::Handle<engine::RectTransform> UnlockForStarsTransform;
    engine::Handle<engine::RectTransform> StarsButtonTransform;
    engine::Handle<engine::RectTransform> StarsCurrentTransform;
    engine::Handle<engine::Text> UnlockAmountText;
    engine::Handle<engine::Text> CurrentStarAmountText;
    engine::Handle<engine::Text> WorldNameText;
    // With too few stars: how many are missing; the unlock button's face and label are faded.
    engine::Handle<engine::Text> StarsMissingText;
    engine::Handle<engine::Image> UnlockButtonImage;
    engine::Handle<engine::Text> UnlockButtonLabel;
    static constexpr float DisabledAlpha = 0.4f;
    engine::Handle<UI_UnlockWorldAnimation> UnlockWorldAnimation;

    void Init();
    void OnUnlockForStars();
    void Update() override;

    const std::string& GetUnlockWorldName() const { return _unlockWorldName; }

  protected:
    void OnShowCalled() override;

  private:
    std::string _unlockWorldName;
    engine::Vector3 _unlockWorldButtonPosition;
    engine::RectTransform* _card = nullptr;
    int _laidOutPortrait = -1;
};
