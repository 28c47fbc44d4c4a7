// Keeps its element on the screen's safe area (the part no notch or rounded corner covers): the
// anchors follow Screen::safeArea() as a share of the screen on every layout. Meant for a direct
// child of a screen-covering canvas.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/LayoutSelfController.h"

namespace engine {

class SafeAreaFitter : public Cloneable<SafeAreaFitter>, public LayoutSelfController {
  public:
    void FitRect(RectTransform& rect) override;
};

} // namespace engine
