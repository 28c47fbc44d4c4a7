// Whether the player's input may reach the board this frame. A popup, the house advert or a menu
// sliding in or out stands over the board: taps, drags, the wheel, the camera keys and undo wait.
#pragma once

namespace BoardInputGate {

// Nothing covers the board (a popup, a slide, a blocking page such as the house advert).
bool IsUncovered();
// The board is uncovered and being played (the gameplay menu; always in scenes without menus).
bool IsOpenForPlay();

} // namespace BoardInputGate
