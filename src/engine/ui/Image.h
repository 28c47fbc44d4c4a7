// A filled element: a rectangle, rounded rectangle or circle in its colour (or its material's
// gradient), or a texture stretched over its rectangle, tinted by its colour. A corner radius given
// as a fraction of the shorter side keeps the shape's look at every size (0.5: a pill).
#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Material;
class Texture;

class Image : public Cloneable<Image, Graphic> {
  public:
    enum class Shape { Rect = 0, RoundedRect = 1, Circle = 2 };

    Shape shape = Shape::Rect;
    float cornerRadius = 8; // local units
    // When at least 0, the radius is this fraction of the shorter side instead of cornerRadius.
    float cornerRadiusFraction = -1;
    // Not owned: the texture's owner keeps it alive while the image shows it.
    SDL_Texture* texture = nullptr;
    // A loaded texture resource (Texture::Load), uploaded to the renderer when drawn; `texture`
    // wins when both are set.
    const Texture* sourceTexture = nullptr;

    float EffectiveCornerRadius(float width, float height) const;
    // Optional gradient material (shared, not owned); multiplied by the colour.
    const Material* material = nullptr;

    void DrawGraphic(GraphicDrawArgs& args) override;

  private:
    std::vector<Vector2> _outline;
    std::vector<Color> _colors;
};

} // namespace engine
