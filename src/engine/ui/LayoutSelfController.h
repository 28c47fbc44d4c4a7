// A component that sets its own element's rectangle (fitting it to the safe area, keeping an aspect
// ratio): the canvas calls it in the layout pass after the parent's layout group has placed the
// element and before its children are laid out.
#pragma once

namespace engine {

class RectTransform;

class LayoutSelfController {
  public:
    virtual ~LayoutSelfController() = default;
    virtual void FitRect(RectTransform& rect) = 0;
};

} // namespace engine
