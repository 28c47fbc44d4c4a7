// Safe-area height for a panel.
#include "board/UI_SafeAreaHeightSetter.h"

#include "board/zoSafeAreaCalculator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

// Remembers the panel's original size, then rescales its height whenever the safe rectangle
// changes. The original must be stored before the first refresh, which already reads it.
void UI_SafeAreaHeightSetter::Awake() {
    Panel = GetComponent<engine::RectTransform>();
    if (Panel == nullptr) {
        engine::Log::Error("Cannot apply safe area - no RectTransform found on " + gameObject()->name);
        engine::Destroy(gameObject());
        return;
    }
    _defaultSizeDelta = Panel->sizeDelta;
    Refresh();
}

void UI_SafeAreaHeightSetter::Refresh() {
    if (Panel == nullptr) {
        return;
    }
    const engine::Rect safeArea = zoSafeAreaCalculator::GetSafeArea();
    if (!(safeArea == LastSafeArea)) {
        ApplySafeArea(safeArea);
    }
}

void UI_SafeAreaHeightSetter::ApplySafeArea(engine::Rect r) {
    LastSafeArea = r;
    const float h = static_cast<float>(engine::Screen::height());
    if (h <= 0 || Panel == nullptr) {
        return;
    }
    // Scaling starts from the stored size, not the current one, so repeated changes don't
    // compound: a default height of 200 with 1800 of 2000 pixels safe gives 180.
    Panel->sizeDelta = {_defaultSizeDelta.x, r.height / h * _defaultSizeDelta.y};
}
