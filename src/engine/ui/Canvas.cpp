// Canvas: scale, layout pass, depth-first drawing with masks, and pointer hits.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GraphicsContext.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSelfController.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A canvas lays out a tree of UI objects, draws it and finds the graphic under a pointer. Layout
// starts at the topmost canvas, refreshes the scale between canvas units and pixels, and places
// parents before their children. Drawing follows the same tree from the root canvas with a matrix
// passed down, and each mask clips the children below it. Raycast walks in the reverse of drawing
// order and uses the scale left by the last refresh, so layout should have run before it.
SDL_Rect PixelBounds(const Affine2D& m, const Rect& r) {
    const Vector2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                          m.Apply({r.xMax(), r.yMax()})};
    // With y flipped or the object rotated, any corner can be the extreme one, so all four are
    // compared. A rotated mask therefore clips to its enclosing upright box.
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Edges are rounded and the size is their difference, so rectangles that share an edge also
    // share it in pixels: 10.4 to 20.6 becomes 10 to 21, width 11.
    const int x0 = static_cast<int>(std::round(minX)), y0 = static_cast<int>(std::round(minY));
    return {x0, y0, static_cast<int>(std::round(maxX)) - x0, static_cast<int>(std::round(maxY)) - y0};
}

template <class T> T* EnabledComponent(GameObject* o) {
    T* c = o->GetComponent<T>();
    return c && c->IsEnabled() ? c : nullptr;
}

} // namespace

void Canvas::Awake() {
    if (!GetComponent<RectTransform>())
        gameObject()->AddComponent<RectTransform>();
    RefreshScale();
}

void Canvas::SetScaleFactor(float scale) {
    // Zero, negative and NaN scales become 1, because the scale is a divisor in RefreshScale and
    // Raycast.
    _scale = scale > 0 ? scale : 1;
    _scaleSet = true;
}

void Canvas::SetScreenSize(int width, int height) {
    _screen = {static_cast<float>(width), static_cast<float>(height)};
    _screenSet = true;
}

bool Canvas::IsRoot() {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        // A disabled canvas further up counts too, so switching off the outer canvas does not turn
        // an inner one into a root.
        if (o->GetComponent<Canvas>())
            return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        // The walk does not stop at the first match, so the topmost canvas wins over the nearest.
        if (auto* c = o->GetComponent<Canvas>())
            root = c;
    }
    return root;
}

void Canvas::RefreshScale() {
    if (!_screenSet)
        _screen = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (!IsRoot()) {
        _scale = rootCanvas()->scaleFactor();
        return;
    }
    if (scaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 &&
        referenceResolution.y > 0 && _screen.x > 0 && _screen.y > 0) {
        // The two ratios are blended as logarithms, so doubling one and halving the other cancel
        // out at 0.5. Ratios of 4 in width and 1 in height give log values 2 and 0, and at 0.5 a
        // scale of 2, where a plain average would give 2.5.
        const float lw = std::log2(_screen.x / referenceResolution.x),
                    lh = std::log2(_screen.y / referenceResolution.y);
        _scale = std::exp2(lw + (lh - lw) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
    } else if (!_scaleSet) {
        _scale = 1;
    }
    if (auto* rt = GetComponent<RectTransform>()) {
        // The root rectangle is pinned to the bottom-left corner and sized in canvas units: 1920
        // pixels at scale 2 are 960 units.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = {_screen.x / _scale, _screen.y / _scale};
    }
}

void Canvas::UpdateLayout() {
    Canvas* root = rootCanvas();
    root->RefreshScale();
    root->LayoutTree(root->gameObject());
}

void Canvas::LayoutTree(GameObject* object) {
    if (!object->activeSelf())
        return;
    // The group goes before the loop because it sets the rectangles that the children are then
    // fitted, applied and descended into with.
    if (auto* group = EnabledComponent<LayoutGroup>(object))
        group->ArrangeChildren();
    for (GameObject* child : object->children()) {
        if (auto* rt = child->GetComponent<RectTransform>()) {
            // Fitting must precede ApplyToTransform, or the transform would be set from the
            // rectangle as it was before the fit. Inactive children are still applied, but neither
            // fitted nor descended into.
            if (child->activeSelf())
                FitSelf(child, *rt);
            rt->ApplyToTransform();
        }
        LayoutTree(child);
    }
}

void Canvas::FitSelf(GameObject* object, RectTransform& rect) {
    for (int i = 0; i < object->componentCount(); ++i) {
        Component* c = object->component(i);
        if (!c->IsEnabled())
            continue;
        if (auto* fitter = dynamic_cast<LayoutSelfController*>(c))
            fitter->FitRect(rect);
    }
}

void Canvas::DrawOverlay(DrawContext& context) {
    if (!IsRoot())
        return; // drawn as part of its root canvas
    if (!_screenSet) {
        _screen = {static_cast<float>(context.targetWidth), static_cast<float>(context.targetHeight)};
    }
    UpdateLayout();
    if (!_screenSet)
        _screen = {0, 0};
    GraphicsContext& g = GraphicsContext::For(context);
    Painter& painter = g.painter();
    // Canvas y runs up and pixel y runs down, so y is negated and shifted by the target height: at
    // scale 2 and height 1080, the point (10, 20) lands on pixel (20, 1040).
    const Affine2D canvasToPixel{_scale, 0, 0, -_scale, 0, static_cast<float>(context.targetHeight)};
    DrawTree(gameObject(), canvasToPixel, painter, g, context);
    painter.End();
}

void Canvas::DrawTree(GameObject* object, const Affine2D& parentToPixel, Painter& painter, GraphicsContext& g,
                      const DrawContext& context) {
    if (!object->activeInHierarchy())
        return;
    // A disabled nested canvas hides its whole subtree, not just its own graphics.
    if (auto* c = object->GetComponent<Canvas>(); c && c != this && !c->IsEnabled())
        return;
    Affine2D m = parentToPixel;
    RectTransform* rt = object->GetComponent<RectTransform>();
    // The canvas's own object is left out because the incoming matrix already places it. An object
    // without a RectTransform hands its parent's matrix on unchanged.
    if (rt && object != gameObject()) {
        const Transform& t = object->transform();
        m = parentToPixel * Affine2D::TRS(rt->PivotInParent(), t.localRotation, t.localScale.xy());
    }
    if (rt) {
        GraphicDrawArgs args{painter, g, context, m, MeanScale(m)};
        for (int i = 0; i < object->componentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(object->component(i));
            if (graphic && graphic->IsEnabled()) {
                painter.SetTransform(m);
                graphic->DrawGraphic(args);
            }
        }
    }
    // The clip starts after the object's own graphics are drawn, so it limits only the children.
    // The push and the pop must stay paired around the loop.
    const bool mask = rt && EnabledComponent<RectMask2D>(object);
    if (mask)
        painter.PushClip(PixelBounds(m, rt->rect()));
    for (GameObject* child : object->children())
        DrawTree(child, m, painter, g, context);
    if (mask)
        painter.PopClip();
}

Graphic* Canvas::Raycast(Vector2 screen) {
    if (!isActiveAndEnabled())
        return nullptr;
    // Only the scale is undone and y is not flipped, so the point must be in pixels with y up. At
    // scale 2, (200, 100) becomes (100, 50).
    return RaycastTree(gameObject(), screen / _scale);
}

Graphic* Canvas::RaycastTree(GameObject* object, Vector2 canvasPoint) {
    if (!object->activeInHierarchy())
        return nullptr;
    if (auto* c = object->GetComponent<Canvas>(); c && c != this && !c->IsEnabled())
        return nullptr;
    RectTransform* rt = object->GetComponent<RectTransform>();
    bool inside = false;
    if (rt)
        inside = rt->rect().Contains(rt->canvasMatrix().Inverse().Apply(canvasPoint));
    // Only a mask keeps the pointer from children outside the rectangle; without one, children
    // that stick out of their parent can still be hit.
    if (!(rt && EnabledComponent<RectMask2D>(object) && !inside)) {
        // Later children are drawn on top, so they are asked first, and the object's own graphics
        // come last because they lie beneath its children.
        for (int i = object->childCount() - 1; i >= 0; --i) {
            if (Graphic* hit = RaycastTree(object->child(i), canvasPoint))
                return hit;
        }
    }
    if (!inside)
        return nullptr;
    for (int i = object->componentCount() - 1; i >= 0; --i) {
        auto* graphic = dynamic_cast<Graphic*>(object->component(i));
        // A graphic that is not a raycast target lets the search go on to whatever lies beneath
        // it.
        if (graphic && graphic->IsEnabled() && graphic->raycastTarget)
            return graphic;
    }
    return nullptr;
}

} // namespace engine
