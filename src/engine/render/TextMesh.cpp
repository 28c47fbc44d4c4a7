// TextMesh: world text through the text cache, scaled from its quantised pixel size.
#include "engine/render/TextMesh.h"

#include "engine/render/FontManager.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/TextSightings.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Draws text sized in local units through a texture sized in whole pixels: the matrix gives the
// height in pixels, which is quantised for the look-up, and the texel box is then scaled back to
// local units. The transform has to be set before BeforeDraw, which reads it from the painter to
// find the text's pixels.
void TextMesh::Draw(DrawContext& context) {
    if (text.empty() || color.a <= 0 || characterSize <= 0)
        return;
    GraphicsContext& g = GraphicsContext::For(context);
    Painter& painter = g.painter();
    const Affine2D m = context.worldToPixel * transform().localToWorldMatrix();
    const float pixels = characterSize * MeanScale(m);
    if (pixels < 1)
        return;
    const int size = QuantizeTextSize(pixels);
    Font* f = font ? font : FontManager::Instance().DefaultFont();
    const TextTexture& t = g.text().Get(text, f, size, 0, alignment);
    if (!t.texture)
        return;
    // Dividing by the quantised size undoes the rounding: with characterSize 2 and size 40 a texel
    // is 0.05 units, so 120 texels span 6.
    const float unitsPerTexel = characterSize / static_cast<float>(size);
    const float w = t.width * unitsPerTexel, h = t.height * unitsPerTexel;
    const int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    // MiddleRight is 5, so col 2 and row 1 give x = -w and y = -h/2.
    const float x = -w * 0.5f * col;
    const float y = -h + h * 0.5f * row; // row 0 (upper): box hangs below the origin
    painter.SetTransform(m);
    if (!painter.IsVisible(x, y, w, h))
        return;
    TextSightings* sightings = TextSightings::Current();
    if (sightings != nullptr)
        sightings->BeforeDraw(text, gameObject(), false, g, x, y, w, h, color, pixels);
    painter.DrawTexture(t.texture, x, y, w, h, color);
    if (sightings != nullptr)
        sightings->AfterDraw(g);
}

} // namespace engine
