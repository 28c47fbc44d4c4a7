// Base of everything drawn in world space by the cameras. The render pass draws, for each camera in
// depth order, the live renderers whose layer the camera sees, sorted by `sortingOrder` (higher on
// top; equal orders keep creation order). Subclasses (shapes, text, lines, trails, particles) live in
// engine/render/.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct DrawContext;

class Renderer : public Component {
  public:
    int sortingOrder = 0;

    virtual void Draw(DrawContext& context) = 0;

    // Creation order in the scene; breaks ties between equal sorting orders.
    int registrationOrder() const { return _registrationOrder; }

  private:
    friend class Scene;
    int _registrationOrder = 0;
};

} // namespace engine
