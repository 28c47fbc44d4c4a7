// The direct rasteriser alone: 2,000 feathered 24-pixel discs, opaque and translucent, scattered
// over a 1280 x 720 surface, so that its cost can be told apart from the scene's.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/SoftwareRasterizer.h"

using namespace engine;

// The arguments are, in order: translucent or not, surface width, surface height, and feathered
// edge or not.
static void BM_RasterDiscs(benchmark::State& state) {
    const bool translucent = state.range(0) != 0;
    const int kW = int(state.range(1)), kH = int(state.range(2));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SoftwareRasterizer raster;
    raster.SetTarget(surface);
    Random::InitState(3);
    constexpr int kDiscs = 2000, kSegments = 16;
    std::vector<Vector2> outlines;
    std::vector<SDL_Color> colors;
    for (int i = 0; i < kDiscs; ++i) {
        // Centres may fall right at the border, so some discs of radius 12 stick out and clipping
        // is part of the cost.
        const Vector2 c{Random::Range(0.0f, float(kW)), Random::Range(0.0f, float(kH))};
        for (int s = 0; s < kSegments; ++s) {
            // Multiplying before dividing keeps this in floats; s / kSegments on its own would be
            // an integer 0. Point 4 of 16 is at a quarter turn, (c.x, c.y + 12).
            const float t = 6.2831853f * s / kSegments;
            outlines.push_back({c.x + 12 * std::cos(t), c.y + 12 * std::sin(t)});
        }
        colors.push_back(
            {static_cast<Uint8>(Random::Range(0, 256)), static_cast<Uint8>(Random::Range(0, 256)),
             static_cast<Uint8>(Random::Range(0, 256)), static_cast<Uint8>(translucent ? 200 : 255)});
    }
    for (auto _ : state) {
        // All outlines lie in one flat array, so disc i starts at point i * 16.
        for (int i = 0; i < kDiscs; ++i)
            raster.FillConvex(outlines.data() + i * kSegments, kSegments, colors[i],
                              state.range(3) ? 1.0f : 0.0f);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(surface);
}
// The last two cases differ only in the feather, so their difference is its cost.
BENCHMARK(BM_RasterDiscs)
    ->Args({0, 1280, 720, 1})
    ->Args({1, 1280, 720, 1})
    ->Args({0, 256, 256, 1})
    ->Args({0, 256, 256, 0})
    ->Unit(benchmark::kMillisecond);
