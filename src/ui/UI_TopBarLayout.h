// Re-anchors elements when the window turns between wide and upright (the top bar: wide, the heading
// sits between the counters; upright, the counters take the upper half and the heading the lower;
// popup cards: wider and flatter upright).
#pragma once

#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/UI_Layout.h"

class UI_TopBarLayout : public engine::Cloneable<UI_TopBarLayout> {
  public:
    struct Placement {
        engine::Handle<engine::RectTransform> Rect;
        UI_Layout::Area Wide;
        UI_Layout::Area Upright;
    };
    std::vector<Placement> Placements;

    void Start() override { Apply(true); }
    void Update() override { Apply(false); }
    // Forced: apply even when the orientation has not changed.
    void Apply(bool forced);

  private:
    bool _portrait = false;
};
