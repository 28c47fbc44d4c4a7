// The drawing services of one SDL renderer: its painter and its text-texture cache. Renderers and
// canvases reach them through For(context). The engine tells it about an offscreen surface (so
// untextured geometry is rasterised straight into it) and releases it before destroying the SDL
// renderer, since cached textures die with their renderer.
//
//   GraphicsContext::SetDirectTarget(renderer, surface);   // after creating an offscreen target
//   GraphicsContext::Release(renderer);                    // before SDL_DestroyRenderer
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <memory>

#include "engine/render/Painter.h"
#include "engine/render/TextCache.h"

namespace engine {

struct DrawContext;
class Texture;

class GraphicsContext {
  public:
    // The services of context.renderer, made on first use; the painter is begun for this frame
    // (feather from the context's anti-aliasing setting) the first time per frame.
    static GraphicsContext& For(const DrawContext& context);
    static GraphicsContext& For(SDL_Renderer* renderer);
    static void SetDirectTarget(SDL_Renderer* renderer, SDL_Surface* surface);
    static void Release(SDL_Renderer* renderer);

    explicit GraphicsContext(SDL_Renderer* renderer) : _renderer(renderer), _text(renderer) {
        _painter.SetTextSource(&_text);
    }
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }
    Painter& painter() { return _painter; }
    TextCache& text() { return _text; }
    SDL_Surface* directTarget() const { return _direct; }
    // The texture's pixels on this renderer, uploaded on first use (nullptr if SDL refuses). The
    // uploads are dropped when the resource cache is cleared, since the textures behind them go.
    SDL_Texture* Upload(const Texture& texture);

    // Starts the painter on this renderer (and the cache's frame clock when frameNumber moved on).
    Painter& BeginDraw(int frameNumber, int antiAliasingSamples);

  private:
    SDL_Renderer* _renderer;
    SDL_Surface* _direct = nullptr;
    Painter _painter;
    TextCache _text;
    int _frame = -1;
    std::map<const Texture*, SDL_Texture*> _uploads;
    int _uploadGeneration = 0;
};

} // namespace engine
