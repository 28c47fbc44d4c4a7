// A popup whose screen is still to be built: a card with its title and a close button (the back
// action), so every popup of the container can be opened and closed meanwhile.
#pragma once

#include <string>

#include "ui/UI_PopupAnimator.h"
#include "ui/UI_ScreenFrame.h"

class UI_PlaceholderPopup : public UI_PopupAnimator {
  public:
    // titleID: a text identifier.
    static UI_PlaceholderPopup* Create(engine::GameObject* parent, std::string_view name,
                                       const std::string& titleID);
};
