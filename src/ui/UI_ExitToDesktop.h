// The desktop's question before quitting: yes quits the game, no (or the back action) stays.
#pragma once

#include "ui/UI_PopupAnimator.h"

class UI_ExitToDesktop : public UI_PopupAnimator {
  public:
    void OnYes();

    static UI_ExitToDesktop* Create(engine::GameObject* parent);
};
