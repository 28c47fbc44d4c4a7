// Stacks children top to bottom: each as wide as the group minus its side padding (when
// childControlWidth), as high as its LayoutElement's preferred height (else its own height),
// `spacing` apart, inside the padding.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
  public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void ArrangeChildren() override;
};

} // namespace engine
