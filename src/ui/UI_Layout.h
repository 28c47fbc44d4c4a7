// Where the menus' contents go, for the two layouts of the scene: the desktop (the overlay with its
// bar across the top) and the handheld (the top bar with the counters and the bottom button bar).
// Shares of the safe area; every screen re-anchors with these when the safe area changes.
#pragma once

#include "engine/ui/RectTransform.h"

namespace UI_Layout {

struct Area {
    float xMin, yMin, xMax, yMax;
};

// The scene's layout, chosen once at start.
void SetHandheld(bool handheld);
bool IsHandheld();
// The safe area is taller than wide (a phone held upright, a narrow window).
bool IsPortrait();

// The top bar (heading and counters) and, on the handheld, the bottom bar.
Area TopBar();
Area BottomBar();
// What lies between the bars, where menus put their contents.
Area Content();

void Apply(engine::RectTransform& rect, const Area& area);

} // namespace UI_Layout
