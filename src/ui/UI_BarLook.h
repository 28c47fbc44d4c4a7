// The look the two button bars share: square slots in the palette colour with a white rounded button
// face on each, line icons in the palette's dark shade, and the hint count in the button's corner.
#pragma once

#include <string_view>

#include "engine/ui/kit/Kit.h"

class UI_PaletteTint;

namespace UI_BarLook {

// A square background slot centred in its cell.
engine::kit::Panel Slot(engine::GameObject* cell, std::string_view name, UI_PaletteTint& tint);
// A button face filling its slot, with an icon.
engine::kit::Button BarButton(engine::GameObject* slot, std::string_view name, std::string_view icon,
                              UI_PaletteTint& tint);
// The hint count in the lower right of the hint slot.
engine::Text* HintBadge(engine::GameObject* slot, std::string_view name, UI_PaletteTint& tint);
// A small caption along the bottom of a slot (the sign-out label).
engine::Text* Caption(engine::GameObject* slot, std::string_view name, std::string_view textId,
                      UI_PaletteTint& tint);
// The opacity of a button: its face and its icon.
void SetButtonAlpha(engine::Image* buttonImage, float alpha);

} // namespace UI_BarLook
