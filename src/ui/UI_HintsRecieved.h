// The popup after a reward video: thanks, and how many hints the player has now.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/UI_PopupAnimator.h"

class UI_HintsRecieved : public UI_PopupAnimator {
  public:
    static constexpr float SoundDelay = 0.3f;

    engine::Handle<engine::Text> HintsRemainingText;

    static UI_HintsRecieved* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;
};
