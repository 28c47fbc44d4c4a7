// Draws one frame of a scene into an SDL renderer: every camera in depth order (clearing when asked),
// each with its visible renderers by sorting order, then the overlays (canvases) by sorting order.
// Keeps its sort buffers between frames so a steady frame allocates nothing. A frame can also be
// recorded (listed, not drawn) to find what changed, and drawn clipped to the changed region.
#pragma once

#include <SDL2/SDL_rect.h>

#include <vector>

struct SDL_Renderer;

namespace engine {

class Camera;
class FrameDamage;
class Overlay;
class Renderer;
class Scene;

class RenderPass {
  public:
    // Draws the whole frame, or only what falls inside `clip` (target pixels).
    void Draw(Scene& scene, SDL_Renderer* renderer, int width, int height, float pixelDensity,
              const SDL_Rect* clip = nullptr);
    // Lists every primitive the frame would draw in `damage`, drawing nothing.
    void Record(Scene& scene, SDL_Renderer* renderer, int width, int height, float pixelDensity,
                FrameDamage& damage);

    // Renderers drawn by the last Draw (for tests and statistics).
    int lastDrawCount() const { return _lastDrawCount; }

  private:
    void Pass(Scene& scene, SDL_Renderer* renderer, int width, int height, float pixelDensity);
    void Clear(SDL_Renderer* renderer, int width, int height, unsigned char r, unsigned char g,
               unsigned char b, unsigned char a);

    FrameDamage* _recording = nullptr;
    const SDL_Rect* _clip = nullptr;
    // The last recording: its renderers in drawing order, each with the bounds of its pixels, and
    // where each camera's run of them starts.
    std::vector<Renderer*> _recorded;
    std::vector<SDL_Rect> _recordedBounds;
    std::vector<size_t> _cameraStarts;
    int _recordedFrame = -1;
    const Scene* _recordedScene = nullptr;
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::vector<Overlay*> _overlays;
    int _lastDrawCount = 0;
};

} // namespace engine
