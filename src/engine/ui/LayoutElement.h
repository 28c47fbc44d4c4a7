// Per-child layout wishes read by the layout groups: preferred sizes (negative: none) and whether
// the child is left out of the layout.
#pragma once

#include "engine/scene/Cloneable.h"

namespace engine {

class LayoutElement : public Cloneable<LayoutElement> {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    float minHeight = -1;
    bool ignoreLayout = false;
};

} // namespace engine
