// Base of everything a canvas draws (images, texts). `color` is the element's own colour; `tint`
// is set by the widget that owns the graphic (button states) and multiplies it.
#pragma once

#include "engine/scene/Affine2D.h"
#include "engine/scene/Cloneable.h"

namespace engine {

class GraphicsContext;
class Painter;
class RectTransform;
struct DrawContext;

struct GraphicDrawArgs {
    Painter& painter;
    GraphicsContext& graphics;
    const DrawContext& context;
    // Element's local units → target pixels.
    Affine2D localToPixel;
    // Canvas scale times the element's own scale: pixels per local unit.
    float pixelsPerUnit;
};

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    Color tint = Color::White();

    Color drawColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    RectTransform* rectTransform() const;

    virtual void DrawGraphic(GraphicDrawArgs& args) = 0;
};

} // namespace engine
