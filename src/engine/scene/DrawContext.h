// What a renderer gets to draw with: the SDL renderer of the target, the target's pixel size and
// density, and (for world renderers) the current camera with its world-to-pixel mapping. Target
// pixels follow SDL: origin top-left, y down, unlike screen space (bottom-left, y up).
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Affine2D.h"

struct SDL_Renderer;

namespace engine {

class Camera;

struct DrawContext {
    SDL_Renderer* renderer = nullptr;
    int targetWidth = 0;
    int targetHeight = 0;
    // Pixels per logical point: line widths and feathering given in points scale by this.
    float pixelDensity = 1;
    // Anti-aliasing samples asked for by the quality settings (1: none); renderers feather edges by it.
    int antiAliasingSamples = 4;
    // The camera being drawn; nullptr while drawing overlays (screen-space canvases).
    const Camera* camera = nullptr;
    // World xy to target pixels (y down); identity-like screen flip while drawing overlays.
    Affine2D worldToPixel;
    // Target pixels per world unit (for sizes such as line widths and text heights).
    float pixelsPerUnit = 1;

    Vector2 WorldToPixel(Vector2 world) const { return worldToPixel.Apply(world); }
    Vector2 WorldToPixel(Vector3 world) const { return worldToPixel.Apply(world.xy()); }
    // Screen space (bottom-left origin, y up) to target pixels.
    Vector2 ScreenToPixel(Vector2 screen) const {
        return {screen.x, static_cast<float>(targetHeight) - screen.y};
    }
};

} // namespace engine
