// Test helper: an offscreen software target with the engine's render pass and pixel reads in target
// pixels (top-left origin). Needs corvel_engine (SDL); MouseFrame steps it with pointer input.
#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Vector.h"
#include "engine/core/RenderPass.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "support/ScriptedInputs.h"

namespace testsupport {

// Draws scenes into an SDL surface in memory through a software renderer, then reads the pixels
// straight from that surface. The usual order is construct, clear, draw, read. Clearing and
// drawing both end with a flush, because SDL may batch commands and a read could otherwise see the
// previous picture.
struct Rgba {
    int r, g, b, a;
};

// Owns the surface and renderer, so copying is disabled: two destructors would free the same pair.
// Building one also sets the shared screen size.
class Offscreen {
  public:
    // Pixel() reads RGBA32 targets; Raw() any format.
    Offscreen(int w, int h, bool direct = true, Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : width(w), height(h) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (direct)
            engine::GraphicsContext::SetDirectTarget(renderer, surface);
        engine::Screen::SetSize(w, h);
    }
    // The context lets go of the renderer while it still exists, and the renderer goes before the
    // surface it draws into.
    ~Offscreen() {
        engine::GraphicsContext::Release(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    void Clear(Rgba c = {0, 0, 0, 255}) {
        // The casts keep the low eight bits, so components belong in 0 to 255.
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                               static_cast<Uint8>(c.b), static_cast<Uint8>(c.a));
        SDL_RenderClear(renderer);
        SDL_RenderFlush(renderer);
    }
    void Draw(engine::Scene& scene) {
        pass.Draw(scene, renderer, width, height, 1);
        SDL_RenderFlush(renderer);
    }
    Rgba Pixel(int x, int y) const {
        // Rows are pitch bytes apart, which can exceed width * 4. Coordinates are not checked.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    Uint32 Raw(int x, int y) const {
        // Gives the packed 32-bit value in the surface's own format, so it needs a format of four
        // bytes per pixel.
        return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                y * surface->pitch + x * 4);
    }
    void Save(const std::string& name) const {
        const std::string path = ::testing::TempDir() + name;
        SDL_SaveBMP(surface, path.c_str());
    }

    int width, height;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    engine::RenderPass pass;
};

} // namespace testsupport
