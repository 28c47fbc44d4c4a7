// The menus' shared look: light rounded cards over the palette's background, dark slate text, the
// palette's colours on accents (through UI_ColorSetter), and the spacing every screen uses.
#pragma once

#include "board/ColorManager.h"
#include "engine/base/Vector.h"

namespace UI_Style {

inline constexpr engine::Color Card{1, 1, 1, 0.86f};
inline constexpr engine::Color CardSolid{0.97f, 0.98f, 0.99f, 1};
inline constexpr engine::Color CardSoft{1, 1, 1, 0.22f};
// A quiet button on a light card (the second choice of a question).
inline constexpr engine::Color CardSoftInk{0.14f, 0.17f, 0.24f, 0.1f};
inline constexpr engine::Color Ink{0.14f, 0.17f, 0.24f, 1};
// Quieter ink for captions and for amounts already counted in: still 4.5 to 1 or better on the
// lightest and the darkest of the palettes' cards.
inline constexpr float InkSoftAlpha = 0.7f;
inline constexpr engine::Color InkSoft{0.14f, 0.17f, 0.24f, InkSoftAlpha};
inline constexpr engine::Color OnPalette{1, 1, 1, 0.96f};
// Texts and marks straight on the palette's background (always light: its secondary colour toward
// white) wear the palette's darkest colour, deepened, through a UI_PaletteTint.
inline constexpr ColorManager::ColorType InkOnBackground = ColorManager::PRIMARY_DARKER;
inline constexpr float InkOnBackgroundShade = -0.4f;
// The popups' blue for chosen and primary things; deep enough that a white label on it reads at 5
// to 1.
inline constexpr engine::Color Accent{0.18f, 0.40f, 0.74f, 1};
inline constexpr engine::Color Star{1.0f, 0.78f, 0.26f, 1};
inline constexpr engine::Color Locked{0.45f, 0.48f, 0.55f, 1};

inline constexpr float CardRounding = 0.12f;
inline constexpr float ButtonRounding = 0.22f;

} // namespace UI_Style
