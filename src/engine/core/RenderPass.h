// Draws one frame of a scene into an SDL renderer: every camera in depth order (clearing when asked),
// each with its visible renderers by sorting order, then the overlays (canvases) by sorting order.
// Keeps its sort buffers between frames so a steady frame allocates nothing.
#pragma once

#include <vector>

struct SDL_Renderer;

namespace engine {

class Camera;
class Overlay;
class Renderer;
class Scene;

class RenderPass {
  public:
    void Draw(Scene& scene, SDL_Renderer* renderer, int width, int height, float pixelDensity);

    // Renderers drawn by the last Draw (for tests and statistics).
    int lastDrawCount() const { return _lastDrawCount; }

  private:
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::vector<Overlay*> _overlays;
    int _lastDrawCount = 0;
};

} // namespace engine
