// Keeps its element at a width-to-height ratio, as large as fits in the room its anchors (or its
// layout group) give it, centred about its pivot: square buttons and icons at any screen shape.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/LayoutSelfController.h"

namespace engine {

class ProportionFitter : public Cloneable<ProportionFitter>, public LayoutSelfController {
  public:
    // FitInside: as large as fits in the room. WidthFollowsHeight: the height of the room, and the
    // width from it (a slider's round handle on a zero-width anchor).
    enum class Mode { FitInside = 0, WidthFollowsHeight = 1 };

    float aspectRatio = 1; // width / height
    Mode mode = Mode::FitInside;

    void FitRect(RectTransform& rect) override;

  private:
    // The size offset someone else set (the layout group, the builder) and the one written here, to
    // tell a fresh placement from the last fit.
    Vector2 _base{0, 0};
    Vector2 _written{0, 0};
    bool _fitted = false;
};

} // namespace engine
