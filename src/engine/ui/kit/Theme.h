// The widget kit's default look: the colours and shapes a new widget starts with. Screens change a
// widget's own colours with its setters, or the theme before they build.
#pragma once

#include <string>

#include "engine/base/Vector.h"

namespace engine::kit {

struct Theme {
    Color panel{0.16f, 0.19f, 0.25f, 1};
    Color accent{0.28f, 0.56f, 0.98f, 1};
    Color text = Color::White();
    Color track{0.3f, 0.34f, 0.42f, 1};
    Color handle = Color::White();
    // Corner radius as a share of the shorter side.
    float panelRounding = 0.08f;
    float buttonRounding = 0.3f;
    // A font name for FontManager ("" is the rounded default).
    std::string font;
};

Theme& CurrentTheme();

} // namespace engine::kit
