// The render pass: cameras by depth, renderers by sorting order, overlays last.
#include "engine/core/RenderPass.h"

#include "engine/platform/QualitySettings.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/GraphicsContext.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/Overlay.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

template <class T> bool DrawsBefore(const T* a, const T* b) {
    if (a->sortingOrder != b->sortingOrder) {
        return a->sortingOrder < b->sortingOrder;
    }
    return a->registrationOrder() < b->registrationOrder();
}

bool Visible(const Component* c) {
    return c->isActiveAndEnabled() && !c->IsBeingDestroyed();
}

} // namespace

void RenderPass::Draw(Scene& scene, SDL_Renderer* renderer, int width, int height, float pixelDensity,
                      const SDL_Rect* clip) {
    Painter& painter = GraphicsContext::For(renderer).painter();
    _clip = clip;
    painter.SetFrameClip(clip);
    Pass(scene, renderer, width, height, pixelDensity);
    painter.SetFrameClip(nullptr);
    _clip = nullptr;
}

void RenderPass::Record(Scene& scene, SDL_Renderer* renderer, int width, int height, float pixelDensity,
                        FrameDamage& damage) {
    Painter& painter = GraphicsContext::For(renderer).painter();
    damage.SetTargetSize(width, height);
    damage.BeginRecord();
    _recording = &damage;
    painter.SetRecorder(&damage);
    Pass(scene, renderer, width, height, pixelDensity);
    painter.SetRecorder(nullptr);
    _recording = nullptr;
}

void RenderPass::Clear(SDL_Renderer* renderer, int width, int height, unsigned char r, unsigned char g,
                       unsigned char b, unsigned char a) {
    if (_recording != nullptr) {
        PrimitiveHash hash;
        hash.AddColor(SDL_Color{r, g, b, a});
        _recording->Add(hash.value(), SDL_Rect{0, 0, width, height});
        return;
    }
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    if (_clip == nullptr) {
        SDL_RenderClear(renderer);
        return;
    }
    // A clear ignores the clip rectangle; a fill without blending keeps to it.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, _clip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void RenderPass::Pass(Scene& scene, SDL_Renderer* renderer, int width, int height, float pixelDensity) {
    DrawContext context;
    context.renderer = renderer;
    context.targetWidth = width;
    context.targetHeight = height;
    context.pixelDensity = pixelDensity;
    context.antiAliasingSamples = std::max(1, QualitySettings::antiAliasing());
    // Screen space (y up) to SDL pixels (y down).
    const Affine2D flip{1, 0, 0, -1, 0, static_cast<float>(height)};

    _cameras.clear();
    for (Camera* camera : scene.cameras()) {
        if (Visible(camera)) {
            _cameras.push_back(camera);
        }
    }
    // Few cameras: an insertion sort keeps equal depths in creation order without a buffer.
    for (size_t i = 1; i < _cameras.size(); ++i) {
        for (size_t j = i; j > 0 && _cameras[j]->depth < _cameras[j - 1]->depth; --j) {
            std::swap(_cameras[j], _cameras[j - 1]);
        }
    }

    if (_cameras.empty()) {
        Clear(renderer, width, height, 0, 0, 0, 255);
    }
    _lastDrawCount = 0;
    for (Camera* camera : _cameras) {
        if (camera->clearFlags == Camera::ClearFlags::SolidColor) {
            const Color& c = camera->backgroundColor;
            Clear(renderer, width, height, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        }
        context.camera = camera;
        context.worldToPixel = flip * camera->WorldToScreenMatrix();
        context.pixelsPerUnit = 1.0f / camera->worldUnitsPerPixel();

        _renderers.clear();
        for (Renderer* r : scene.renderers()) {
            const int layer = r->gameObject()->layer;
            if (Visible(r) && layer >= 0 && layer < 32 && (camera->cullingMask & (1u << layer)) != 0) {
                _renderers.push_back(r);
            }
        }
        std::sort(_renderers.begin(), _renderers.end(), DrawsBefore<Renderer>);
        for (Renderer* r : _renderers) {
            r->Draw(context);
        }
        _lastDrawCount += static_cast<int>(_renderers.size());
    }

    context.camera = nullptr;
    context.worldToPixel = flip;
    context.pixelsPerUnit = 1;
    _overlays.clear();
    for (Overlay* o : scene.overlays()) {
        if (Visible(o)) {
            _overlays.push_back(o);
        }
    }
    std::sort(_overlays.begin(), _overlays.end(), DrawsBefore<Overlay>);
    for (Overlay* o : _overlays) {
        o->DrawOverlay(context);
    }
}

} // namespace engine
