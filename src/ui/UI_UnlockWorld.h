// The popup about a locked world: its price in stars and the player's stars, and the unlock. With
// too few stars its unlock button looks disabled, a line says how many stars are missing and a press
// says so in a message over itself; otherwise it spends the stars, closes, counts
// the star counter down and sends the stars flying to the world's button.
#pragma once

#include <string>

#include "engine/base/Vector.h"
#include "ui/UI_PopupAnimator.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class UI_UnlockWorldAnimation;

class UI_UnlockWorld : public UI_PopupAnimator {
  public:
    static UI_UnlockWorld* Create(engine::GameObject* parent);

    engine::RectTransform* UnlockForStarsTransform = nullptr;
    engine::RectTransform* StarsButtonTransform = nullptr;
    engine::RectTransform* StarsCurrentTransform = nullptr;
    engine::Text* UnlockAmountText = nullptr;
    engine::Text* CurrentStarAmountText = nullptr;
    engine::Text* WorldNameText = nullptr;
    // With too few stars: how many are missing; the unlock button's face and label are faded.
    engine::Text* StarsMissingText = nullptr;
    engine::Image* UnlockButtonImage = nullptr;
    engine::Text* UnlockButtonLabel = nullptr;
    static constexpr float DisabledAlpha = 0.4f;
    UI_UnlockWorldAnimation* UnlockWorldAnimation = nullptr;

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
