// The small popups' own vector icons, added to the engine's icon library on first use: "music",
// "speaker", "shield", "door", "quill", "trophy", "podium", "person", "notice", "bulb", "monitor".
#pragma once

namespace UI_PopupIcons {

// Registers them once; later calls do nothing.
void RegisterAll();

} // namespace UI_PopupIcons
