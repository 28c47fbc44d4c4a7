// Safe-area anchors for a panel.
#include "board/UI_SafeAreaCanvasSetter.h"

#include "board/zoSafeAreaCalculator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

// Finds the panel's own RectTransform, then checks the safe rectangle every frame and rewrites the
// anchors only when it differs from the last one applied. An object without a RectTransform logs
// an error and is destroyed.
void UI_SafeAreaCanvasSetter::Awake() {
    Panel = GetComponent<engine::RectTransform>();
    if (Panel == nullptr) {
        engine::Log::Error("Cannot apply safe area - no RectTransform found on " + gameObject()->name);
        engine::Destroy(gameObject());
        return;
    }
    Refresh();
}

void UI_SafeAreaCanvasSetter::Refresh() {
    if (Panel == nullptr) {
        return;
    }
    const engine::Rect safeArea = zoSafeAreaCalculator::GetSafeArea();
    if (!(safeArea == LastSafeArea)) {
        ApplySafeArea(safeArea);
    }
}

void UI_SafeAreaCanvasSetter::ApplySafeArea(engine::Rect r) {
    LastSafeArea = r;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0 || Panel == nullptr) {
        return;
    }
    // An axis that does not conform is widened to the whole screen, which gives anchors 0 and 1 on
    // it.
    if (!ConformX) {
        r.x = 0;
        r.width = w;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = h;
    }
    // Pixels become screen fractions: with a height of 2000, y 100 and safe height 1800, lo.y is
    // 0.05 and hi.y is 0.95. The reverse modes then cover 0 to 0.05 or 0.95 to 1.
    const engine::Vector2 lo{r.x / w, r.y / h};
    const engine::Vector2 hi{(r.x + r.width) / w, (r.y + r.height) / h};
    if (IsReverseBottom) {
        Panel->anchorMin = {lo.x, 0};
        Panel->anchorMax = {hi.x, lo.y};
    } else if (IsReverseTop) {
        Panel->anchorMin = {lo.x, hi.y};
        Panel->anchorMax = {hi.x, 1};
    } else {
        Panel->anchorMin = lo;
        Panel->anchorMax = hi;
    }
    // Runs last and so replaces whichever anchors were chosen above. The insets are pushed
    // outwards: 0.05 becomes -0.105 and 0.95 becomes 1.105.
    if (InvertParentSafeArea) {
        Panel->anchorMin = lo * -2.1f;
        Panel->anchorMax = (hi - engine::Vector2{1, 1}) * -2.1f + engine::Vector2{1, 1};
    }
}
