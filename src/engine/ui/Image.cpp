// Image: snapped rectangles, rounded shapes and gradients through the painter.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GraphicsContext.h"

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Paints a rectangle, rounded rectangle or ellipse in a flat colour, a gradient or a texture.
// DrawGraphic leaves early when nothing would show, snaps plain upright rectangles to pixels, then
// takes the first that applies: texture, simple rectangle, outlined shape. The corner radius is a
// plain length when the fraction is negative; otherwise it is that share of the shorter side,
// capped at half, so 0.8 on 100 by 40 gives 20.
float Image::EffectiveCornerRadius(float width, float height) const {
    if (cornerRadiusFraction < 0)
        return cornerRadius;
    return std::min(cornerRadiusFraction, 0.5f) * std::min(std::fabs(width), std::fabs(height));
}

void Image::DrawGraphic(GraphicDrawArgs& args) {
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    const Color c = drawColor();
    if (c.a <= 0)
        return;
    Painter& p = args.painter;
    Rect r = rt->rect();
    if (!p.IsVisible(r.x, r.y, r.width, r.height))
        return;
    if (IsAxisAligned(args.localToPixel) && shape == Shape::Rect) {
        // Whole-pixel edges stay crisp: snap the laid-out rectangle in target pixels.
        const Vector2 a = args.localToPixel.Apply({r.x, r.y}),
                      b = args.localToPixel.Apply({r.xMax(), r.yMax()});
        // Edges at 10.4 and 50.6 become 10 and 51; two rectangles meeting at one edge round it
        // alike and leave no seam.
        const float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
        const float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
        const Affine2D inv = args.localToPixel.Inverse();
        const Vector2 la = inv.Apply({x0, y1}), lb = inv.Apply({x1, y0});
        // The painter takes local units, so the snapped corners come back through the inverse; min
        // and fabs keep the size positive whichever way the axes are flipped.
        r = {std::min(la.x, lb.x), std::min(la.y, lb.y), std::fabs(lb.x - la.x), std::fabs(lb.y - la.y)};
    }
    SDL_Texture* shown = texture;
    if (!shown && sourceTexture)
        shown = args.graphics.Upload(*sourceTexture);
    if (shown) {
        // A texture fills the whole rectangle, whatever the shape or material.
        p.DrawTexture(shown, r.x, r.y, r.width, r.height, c);
        return;
    }
    const bool gradient = material && material->IsGradient();
    auto eval = [&](float u, float v) {
        const Color g = material->Evaluate(u, v);
        return Color{g.r * c.r, g.g * c.g, g.b * c.b, g.a * c.a};
    };
    if (shape == Shape::Rect) {
        if (gradient) {
            p.FillGradientRect(r.x, r.y, r.width, r.height, eval(0, 0), eval(1, 0), eval(0, 1), eval(1, 1));
        } else {
            p.FillRect(r.x, r.y, r.width, r.height, c);
        }
        return;
    }
    _outline.clear();
    const float scale = args.pixelsPerUnit;
    if (shape == Shape::RoundedRect) {
        const float radius = EffectiveCornerRadius(r.width, r.height);
        // Segments are counted from the radius in pixels: 8 units at scale 2 count as 16, so
        // enlarged corners stay smooth.
        Painter::RoundedRectOutline(_outline, r.x, r.y, r.width, r.height, radius,
                                    Painter::CircleSegments(radius * scale, 1.5708f));
    } else {
        const float radius = std::max(r.width, r.height) * 0.5f * scale;
        Painter::EllipseOutline(_outline, r.center(), r.width * 0.5f, r.height * 0.5f,
                                std::max(Painter::CircleSegments(radius, 6.2832f), 8));
    }
    if (gradient) {
        _colors.clear();
        for (const Vector2& q : _outline) {
            // Positions become 0 to 1 across the rectangle: with x at -100 and width 200, a point
            // at 50 gives 0.75. A zero side gives 0 instead of a division by zero.
            _colors.push_back(
                eval(r.width > 0 ? (q.x - r.x) / r.width : 0, r.height > 0 ? (q.y - r.y) / r.height : 0));
        }
        p.FillPolygon(_outline.data(), _colors.data(), static_cast<int>(_outline.size()));
    } else {
        p.FillPolygon(_outline.data(), static_cast<int>(_outline.size()), c);
    }
}

} // namespace engine
