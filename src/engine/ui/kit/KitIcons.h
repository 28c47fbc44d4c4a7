// The kit's own icons for the game's bars and popups (gift, reset, hint, video, exit, settings,
// achievements, leaderboard, sign in and out), added to the icon library on first use of the kit.
#pragma once

namespace engine::kit {

// Registers the kit's icons once; every kit icon builder calls it.
void EnsureKitIcons();

} // namespace engine::kit
