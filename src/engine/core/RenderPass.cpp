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
#include "engine/scene/Time.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

namespace {

// Draws a scene's frame or records it for change detection; both go through Pass, so they visit
// the same cameras, renderers and overlays. Record sets _recording and keeps each camera's sorted
// renderers with their pixel bounds. A clipped Draw of the same scene in the same frame reuses
// those lists instead of culling and sorting again. The recorded renderer pointers are not owned,
// and the frame and scene checks limit how long they are used.
Uint8 ToByte(float v) {
    // Clamping comes first because converting an out-of-range float to a byte is undefined. Adding
    // a half rounds to nearest: 0.5 becomes 128.
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

template <class T> bool DrawsBefore(const T* a, const T* b) {
    if (a->sortingOrder != b->sortingOrder) {
        return a->sortingOrder < b->sortingOrder;
    }
    // std::sort may swap equal elements, so the registration order breaks ties and keeps the
    // picture the same from frame to frame.
    return a->registrationOrder() < b->registrationOrder();
}

bool Visible(const Component* c) {
    return c->isActiveAndEnabled() && !c->IsBeingDestroyed();
}

} // namespace

void RenderPass::Draw(Scene& scene, SDL_Renderer* renderer, int width, int height, float pixelDensity,
                      const SDL_Rect* clip) {
    Painter& painter = GraphicsContext::For(renderer).painter();
    // The clip belongs to the caller, so the pointer is kept only while Pass runs.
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
    _recorded.clear();
    _recordedBounds.clear();
    _cameraStarts.clear();
    // Stamps the lists with their frame and scene; Pass replays them only when both match.
    _recordedFrame = Time::frameCount();
    _recordedScene = &scene;
    painter.SetRecorder(&damage);
    Pass(scene, renderer, width, height, pixelDensity);
    painter.SetRecorder(nullptr);
    _recording = nullptr;
}

void RenderPass::Clear(SDL_Renderer* renderer, int width, int height, unsigned char r, unsigned char g,
                       unsigned char b, unsigned char a) {
    // While recording, a clear is listed as one primitive over the whole target, hashed from its
    // colour, so a new background colour changes the recording.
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

    // With no visible camera nothing else would clear the target, so it is filled with opaque
    // black.
    if (_cameras.empty()) {
        Clear(renderer, width, height, 0, 0, 0, 255);
    }
    _lastDrawCount = 0;
    size_t cameraIndex = 0;
    for (Camera* camera : _cameras) {
        // A camera with other flags draws over what the earlier cameras left.
        if (camera->clearFlags == Camera::ClearFlags::SolidColor) {
            const Color& c = camera->backgroundColor;
            Clear(renderer, width, height, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        }
        context.camera = camera;
        // The camera's matrix applies first, then the flip: on a target 360 pixels high, screen y
        // 100 lands at pixel y 260.
        context.worldToPixel = flip * camera->WorldToScreenMatrix();
        // At 0.02 world units per pixel, this is 50 pixels per unit.
        context.pixelsPerUnit = 1.0f / camera->worldUnitsPerPixel();

        // A clipped draw right after this frame's recording replays its sorted list, and leaves out
        // every renderer whose recorded pixels miss the clip.
        const bool replay = _clip != nullptr && _recordedFrame == Time::frameCount() &&
                            _recordedScene == &scene && cameraIndex < _cameraStarts.size();
        if (replay) {
            // A camera's run ends where the next one starts, and the last run ends with the list.
            // With starts 0 and 5 and 8 renderers, the runs are 0 to 4 and 5 to 7.
            const size_t end =
                cameraIndex + 1 < _cameraStarts.size() ? _cameraStarts[cameraIndex + 1] : _recorded.size();
            for (size_t i = _cameraStarts[cameraIndex]; i < end; ++i) {
                SDL_Rect inside;
                if (SDL_IntersectRect(&_recordedBounds[i], _clip, &inside) == SDL_TRUE) {
                    _recorded[i]->Draw(context);
                }
            }
            _lastDrawCount += static_cast<int>(end - _cameraStarts[cameraIndex]);
            // Has to advance on this path too, or the next camera would replay this one's run.
            ++cameraIndex;
            continue;
        }
        _renderers.clear();
        for (Renderer* r : scene.renderers()) {
            const int layer = r->gameObject()->layer;
            // The range check comes before the shift, as shifting a 32-bit value by 32 or more is
            // undefined. Layer 5 tests bit 32 of the mask.
            if (Visible(r) && layer >= 0 && layer < 32 && (camera->cullingMask & (1u << layer)) != 0) {
                _renderers.push_back(r);
            }
        }
        std::sort(_renderers.begin(), _renderers.end(), DrawsBefore<Renderer>);
        if (_recording != nullptr) {
            // Pushed even when the camera has no renderers, so that the index of a start matches
            // the index of its camera.
            _cameraStarts.push_back(_recorded.size());
            for (Renderer* r : _renderers) {
                // Remembers how many primitives were listed before this renderer, so BoundsSince
                // covers just the ones it adds.
                const int first = _recording->recordedCount();
                r->Draw(context);
                _recorded.push_back(r);
                _recordedBounds.push_back(_recording->BoundsSince(first));
            }
        } else {
            for (Renderer* r : _renderers) {
                r->Draw(context);
            }
        }
        _lastDrawCount += static_cast<int>(_renderers.size());
        ++cameraIndex;
    }

    // Overlays have no camera: one unit is one pixel and only the y axis is flipped. They are not
    // in the recorded lists, so a clipped draw goes through all visible ones and leaves the
    // cutting to the painter's clip.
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
