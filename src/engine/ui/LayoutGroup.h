// Base of the layout groups: arranges the element's active children (those with a rectangle and no
// LayoutElement asking to be ignored) when its canvas lays out. Children get top-left anchors.
#pragma once

#include "engine/scene/Cloneable.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// How the block of children sits in the free space (the same nine positions as text).
enum class ChildAlignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    // Grow or shrink the element's own height to hold its children (a scroll list's content).
    bool fitHeightToContent = false;

    virtual void ArrangeChildren() = 0;

  protected:
    // Places a child's top-left corner at (x, y below the top edge) with this size.
    static void Place(RectTransform& child, float x, float yFromTop, float width, float height);
    void FitHeight(float contentHeight);
};

} // namespace engine
