// A menu whose screen is still to be built: shows its title and leads back where the real one will.
#pragma once

#include <string>

#include "ui/UI_MenuAnimator.h"
#include "ui/UI_ScreenFrame.h"

class UI_PlaceholderMenu : public UI_MenuAnimator {
  public:
    zoMenuType BackMenu = zoMenuType::MAIN_MENU;

    zoMenuType GetOnBackMenuType() override { return BackMenu; }

    // titleID: a text identifier.
    static UI_PlaceholderMenu* Create(engine::GameObject* parent, std::string_view name,
                                      const std::string& titleID, zoMenuType backMenu);
};
