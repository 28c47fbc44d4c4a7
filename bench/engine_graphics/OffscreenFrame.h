// The timing harness the offscreen frame benchmarks share: a 1280 x 720 software target with the
// direct rasterizer, a scene built by the caller, one warm-up frame, then the render pass timed.
// When the environment variable `shotVariable` names a file, the last frame is saved there as BMP
// (to compare frames pixel by pixel before and after a rendering change).
#pragma once

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <functional>

#include "engine/core/RenderPass.h"
#include "engine/render/GraphicsContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

inline void TimeOffscreenFrame(benchmark::State& state, const std::function<void(engine::Scene&)>& build,
                               const char* shotVariable) {
    using namespace engine;
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    const int w = 1280, h = 720;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    GraphicsContext::SetDirectTarget(renderer, surface);
    Screen::SetSize(w, h);
    {
        Scene scene;
        build(scene);
        RenderPass pass;
        scene.Step(1 / 60.f);
        pass.Draw(scene, renderer, w, h, 1);
        SDL_RenderFlush(renderer);
        for (auto _ : state) {
            pass.Draw(scene, renderer, w, h, 1);
            SDL_RenderFlush(renderer);
        }
        if (const char* out = std::getenv(shotVariable))
            SDL_SaveBMP(surface, out);
    }
    GraphicsContext::Release(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
