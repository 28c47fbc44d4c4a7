// A screen-space layer of user-interface elements drawn over every camera. Its rectangle covers the
// screen in canvas units: with ScaleWithScreenSize a reference resolution is scaled to the screen
// (matching width, height or between, as a log blend); ConstantPixelSize uses scaleFactor as set.
// Each frame it lays out its subtree (layout groups, then self-fitting elements, then pivots) and draws it
// depth first, children over parents. A canvas below another canvas is part of that canvas's drawing;
// disabling it hides its subtree.
#pragma once

#include <vector>

#include "engine/scene/Affine2D.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Overlay.h"
#include "engine/scene/Rect.h"

namespace engine {

class GameObject;
class Graphic;
class Painter;
class GraphicsContext;
class RectTransform;

class Canvas : public Cloneable<Canvas, Overlay> {
  public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{800, 600};
    // 0: match width, 1: match height.
    float matchWidthOrHeight = 0.5f;

    float scaleFactor() const { return _scale; }
    void SetScaleFactor(float scale);
    // The screen size this canvas lays out for (defaults to the engine's screen).
    void SetScreenSize(int width, int height);
    Vector2 screenSize() const { return _screen; }

    // The topmost root canvas above (or this).
    Canvas* rootCanvas();
    bool IsRoot();

    // Lays the subtree out now (layout groups, then pivots); also run before each draw.
    void UpdateLayout();
    void Awake() override;
    void DrawOverlay(DrawContext& context) override;

    // The topmost graphic that catches pointer input at a screen point (pixels, bottom-left), or
    // nullptr. Respects rectangle masks and disabled nested canvases.
    Graphic* Raycast(Vector2 screen);

  private:
    void RefreshScale();
    void LayoutTree(GameObject* object);
    static void FitSelf(GameObject* object, RectTransform& rect);
    void DrawTree(GameObject* object, const Affine2D& canvasToLocal, Painter& painter, GraphicsContext& g,
                  const DrawContext& context);
    Graphic* RaycastTree(GameObject* object, Vector2 canvasPoint);

    float _scale = 1;
    bool _scaleSet = false;
    Vector2 _screen{0, 0};
    bool _screenSet = false;
};

} // namespace engine
