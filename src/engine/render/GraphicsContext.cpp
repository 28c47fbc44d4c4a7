// GraphicsContext: one set of drawing services per live SDL renderer.
#include "engine/render/GraphicsContext.h"

#include <algorithm>
#include <vector>

#include "engine/base/ResourceCache.h"
#include "engine/resources/Texture.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {
// Holds one context per SDL renderer in a list that For searches and extends and Release shrinks.
// Drawing enters through For with a DrawContext, which begins the painter for the current frame
// and gives it the target size. Contexts live behind unique_ptr, so references stay good while the
// list grows, but Release ends them.
std::vector<std::unique_ptr<GraphicsContext>>& Contexts() {
    static std::vector<std::unique_ptr<GraphicsContext>> contexts;
    return contexts;
}
} // namespace

GraphicsContext& GraphicsContext::For(SDL_Renderer* renderer) {
    auto& all = Contexts();
    for (auto& c : all) {
        if (c->_renderer == renderer)
            return *c;
    }
    all.push_back(std::make_unique<GraphicsContext>(renderer));
    return *all.back();
}

GraphicsContext& GraphicsContext::For(const DrawContext& context) {
    GraphicsContext& g = For(context.renderer);
    g.BeginDraw(Time::frameCount(), context.antiAliasingSamples);
    g._painter.SetTargetSize(context.targetWidth, context.targetHeight);
    return g;
}

void GraphicsContext::SetDirectTarget(SDL_Renderer* renderer, SDL_Surface* surface) {
    GraphicsContext& g = For(renderer);
    g._direct = surface;
    g._text.SetKeepCoverage(surface != nullptr);
    // No longer matching the stored frame, the next BeginDraw moves the text cache on to a new
    // frame, even within the same game frame.
    g._frame = -1;
}

void GraphicsContext::Release(SDL_Renderer* renderer) {
    auto& all = Contexts();
    std::erase_if(all,
                  [renderer](const std::unique_ptr<GraphicsContext>& c) { return c->_renderer == renderer; });
}

GraphicsContext::~GraphicsContext() {
    for (auto& [source, uploaded] : _uploads) {
        if (uploaded != nullptr)
            SDL_DestroyTexture(uploaded);
    }
}

SDL_Texture* GraphicsContext::Upload(const Texture& texture) {
    // Uploads are keyed by texture address. After the cache is cleared a new texture may sit at an
    // old address and would find the wrong pixels, so all go at once.
    if (_uploadGeneration != ResourceCache::Generation()) {
        for (auto& [source, uploaded] : _uploads) {
            if (uploaded != nullptr)
                SDL_DestroyTexture(uploaded);
        }
        _uploads.clear();
        _uploadGeneration = ResourceCache::Generation();
    }
    // A failed upload stays in the map as nullptr, so it is not tried again on each draw, only
    // after the next generation change.
    auto [it, added] = _uploads.try_emplace(&texture, nullptr);
    if (added) {
        it->second = SDL_CreateTextureFromSurface(_renderer, texture.surface());
        if (it->second != nullptr) {
            TagTexture(it->second);
            SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
        }
    }
    return it->second;
}

Painter& GraphicsContext::BeginDraw(int frameNumber, int antiAliasingSamples) {
    // Several draws in one frame share a frame number, so the text cache advances once for them.
    if (frameNumber != _frame || _painter.renderer() != _renderer) {
        _frame = frameNumber;
        _text.NextFrame();
    }
    // Begin on every draw call: the caller may have changed SDL state (clip, target) in between,
    // and direct rasterisation must first land whatever SDL has queued.
    _painter.Begin(_renderer, _direct);
    // Sample counts of 2, 4 and 8 all give the same feather of 1; 0 and 1 turn it off.
    _painter.SetFeather(antiAliasingSamples > 1 ? 1.0f : 0.0f);
    return _painter;
}

} // namespace engine
