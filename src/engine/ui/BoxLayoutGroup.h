// Lays children out in a row (left to right) or a column (top to bottom) in shares of the group's
// own size, so a layout keeps its proportions on every screen: the gap between children is a
// fraction of the main axis, the inset a fraction of the shorter side. A child whose LayoutElement
// gives a preferred size on the main axis keeps it (canvas units); the others share what is left by
// their weights. Across, children fill the inner extent unless they prefer a size there, and then
// sit by childAlignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class BoxLayoutGroup : public Cloneable<BoxLayoutGroup, LayoutGroup> {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Axis axis = Axis::Vertical;
    float gap = 0;   // fraction of the inner main-axis extent, between neighbours
    float inset = 0; // fraction of the shorter side, on every side (added to padding)

    void ArrangeChildren() override;
};

} // namespace engine
