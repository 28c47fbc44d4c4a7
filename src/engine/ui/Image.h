// A filled element: a rectangle, rounded rectangle or circle in its colour (or its material's
// gradient), or a texture stretched over its rectangle, tinted by its colour.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Material;

class Image : public Cloneable<Image, Graphic> {
public:
    enum class Shape { Rect = 0, RoundedRect = 1, Circle = 2 };

    Shape shape = Shape::Rect;
    float cornerRadius = 8; // local units
    // Not owned: the texture's owner keeps it alive while the image shows it.
    SDL_Texture* texture = nullptr;
    // Optional gradient material (shared, not owned); multiplied by the colour.
    const Material* material = nullptr;

    void DrawGraphic(GraphicDrawArgs& args) override;

private:
    std::vector<Vector2> _outline;
    std::vector<Color> _colors;
};

} // namespace engine
