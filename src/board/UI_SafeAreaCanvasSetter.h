// Fits a user-interface panel's anchors to the safe rectangle (or to the strip above or below it),
// re-applied whenever the safe rectangle changes (a rotation, a resized window).
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Rect.h"
#include "engine/ui/RectTransform.h"

class UI_SafeAreaCanvasSetter : public engine::Cloneable<UI_SafeAreaCanvasSetter> {
  public:
    bool ConformX = true;
    bool ConformY = true;
    bool IsReverseTop = false;
    bool IsReverseBottom = false;
    bool InvertParentSafeArea = false;
    engine::RectTransform* Panel = nullptr;
    engine::Rect LastSafeArea{0, 0, 0, 0};

    void Awake() override;
    void Update() override { Refresh(); }
    void Refresh();
    void ApplySafeArea(engine::Rect r);
};
