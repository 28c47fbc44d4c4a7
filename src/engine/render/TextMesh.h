// Text in world space (tile digits and labels): UTF-8 text of a given height in world units,
// anchored around the object's origin, drawn from the shared text-texture cache.
#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Renderer.h"

namespace engine {

class Font;

class TextMesh : public Cloneable<TextMesh, Renderer> {
  public:
    std::string text;
    // nullptr: the default font.
    Font* font = nullptr;
    // Height of one line's em in local units.
    float characterSize = 1;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    HorizontalAlign alignment = HorizontalAlign::Center;

    void Draw(DrawContext& context) override;
};

} // namespace engine
