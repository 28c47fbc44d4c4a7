// Scales a user-interface panel's height by the safe share of the screen height.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Rect.h"
#include "engine/ui/RectTransform.h"

class UI_SafeAreaHeightSetter : public engine::Cloneable<UI_SafeAreaHeightSetter> {
  public:
    engine::RectTransform* Panel = nullptr;
    engine::Rect LastSafeArea{0, 0, 0, 0};

    void Awake() override;
    void Update() override { Refresh(); }
    void Refresh();
    void ApplySafeArea(engine::Rect r);

  private:
    engine::Vector2 _defaultSizeDelta;
};
