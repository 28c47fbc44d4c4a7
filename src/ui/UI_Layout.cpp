// The two layouts' areas.
#include "ui/UI_Layout.h"

#include "engine/scene/Screen.h"

namespace UI_Layout {

namespace {

bool gHandheld = false;

} // namespace

void SetHandheld(bool handheld) {
    gHandheld = handheld;
}

bool IsHandheld() {
    return gHandheld;
}

bool IsPortrait() {
    const engine::Rect safe = engine::Screen::safeArea();
    return safe.height > safe.width;
}

Area TopBar() {
    return gHandheld ? Area{0, 0.9f, 1, 1} : Area{0, 0.88f, 1, 1};
}

Area BottomBar() {
    return gHandheld ? Area{0, 0, 1, 0.11f} : Area{0, 0, 1, 0};
}

Area Content() {
    // A narrow desktop window has the desktop bar's row along its bottom.
    return gHandheld ? Area{0, 0.11f, 1, 0.9f} : Area{0, IsPortrait() ? 0.1f : 0.02f, 1, 0.88f};
}

void Apply(engine::RectTransform& rect, const Area& area) {
    rect.anchorMin = {area.xMin, area.yMin};
    rect.anchorMax = {area.xMax, area.yMax};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, 0};
}

} // namespace UI_Layout
