// The look every screen of the play flow shares: light rounded cards and pills over the board,
// numbers and titles in the palette's dark shade, pill buttons in the palette colour, a warm gold
// for stars. Builders over the widget kit, each registering its colours with the screen's tint.
#pragma once

#include <string_view>

#include "engine/ui/kit/Kit.h"

class UI_PaletteTint;

namespace UI_Look {

inline constexpr engine::Color StarGold{0.99f, 0.74f, 0.2f, 1};
// A bar slot's side (and a counter pill's height) as a share of the window's height.
inline constexpr float BarShareOfHeight = 0.1f;

// Makes a popup's card fully opaque (the board's ending picture must not show through it).
void Opaque(engine::GameObject* card);
// Re-anchors a popup's card, centred, to the shares of the safe area that suit the window's shape
// (wide or tall); `laidOut` remembers the last shape so nothing moves while it stays.
void FitCard(engine::RectTransform* card, int& laidOut, engine::Vector2 wideShares,
             engine::Vector2 tallShares);
// A light pill (counters).
engine::kit::Panel Pill(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint);
// A popup's card: light, rounded, filling its parent.
engine::kit::Panel Card(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint);
// A soft inset row on a card (a reward line, a price line).
engine::kit::Panel Row(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint);
// Large dark text, one line, shrinking to fit (headings, congratulations).
engine::kit::Label Title(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint);
// A count or amount in the dark shade.
engine::kit::Label Number(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint);
// A quieter label.
engine::kit::Label Caption(engine::GameObject* parent, std::string_view name, UI_PaletteTint& tint);
// A pill button with a label: filled in the palette colour (primary) or light (secondary).
engine::kit::Button Action(engine::GameObject* parent, std::string_view name, std::string_view textId,
                           bool primary, UI_PaletteTint& tint);

} // namespace UI_Look
