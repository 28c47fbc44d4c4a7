// The menus' own vector icons, added to the engine's icon library once at start: "gift", the six
// world sizes ("size_very_small" to "size_huge", a board of 2 to 7 tiles a side), "daily" (a
// calendar), "random" (a die), "logo" (a loop around a tile).
#pragma once

namespace UI_Icons {

void RegisterAll();

} // namespace UI_Icons
