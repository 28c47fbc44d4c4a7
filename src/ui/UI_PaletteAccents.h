// Hands every image below an object that still wears the widget kit's accent colour (buttons,
// slider fills) to a UI_ColorSetter on that object, so the popups' buttons follow the current palette.
#pragma once

#include "engine/scene/GameObject.h"

namespace UI_PaletteAccents {

// Returns how many images were handed over.
int Apply(engine::GameObject* root);

} // namespace UI_PaletteAccents
