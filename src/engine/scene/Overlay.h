// Base of screen-space layers drawn after every camera (the user-interface canvases), in
// `sortingOrder` (higher on top; equal orders keep creation order). The context has no camera and
// maps screen space to target pixels.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct DrawContext;

class Overlay : public Component {
  public:
    int sortingOrder = 0;

    virtual void DrawOverlay(DrawContext& context) = 0;

    int registrationOrder() const { return _registrationOrder; }

  private:
    friend class Scene;
    int _registrationOrder = 0;
};

} // namespace engine
