// Keys and controller buttons for the bars' buttons: H or Y the hint, R or the controller's view
// (back) button the reset, Start the settings. Each presses the bar's own button when it is shown and
// reachable (not under a popup), so a key does exactly what a click on the button does, and nothing where the
// button is absent.
#pragma once

#include "engine/scene/Cloneable.h"

#include <string_view>

class UI_BarKeys : public engine::Cloneable<UI_BarKeys> {
  public:
    void Update() override;

    // Clicks the reachable widget of that object name; false when none is shown.
    static bool PressShown(std::string_view name);
};
