// Per-child layout wishes read by the layout groups: preferred sizes (negative: none), the share of
// free space in a box layout, and whether the child is left out of the layout.
#pragma once

#include "engine/scene/Cloneable.h"

namespace engine {

class LayoutElement : public Cloneable<LayoutElement> {
  public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    float minHeight = -1;
    // Share of a box layout's free main-axis space, relative to the other flexible children.
    float weight = 1;
    // Above 0: in a box layout the child's main-axis length follows its cross length at this
    // width-to-height ratio (square icons in a row).
    float aspectRatio = 0;
    bool ignoreLayout = false;
};

} // namespace engine
