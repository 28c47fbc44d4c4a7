// Fills coloured triangles straight into a 32-bit surface. SDL's software renderer spends a
// temporary surface on every blended triangle, far too slow for feathered shapes, so offscreen
// frames rasterise the painter's triangles here instead (same vertices as the GPU path).
#pragma once

#include <SDL2/SDL.h>

namespace engine {

class SoftwareRasterizer {
public:
    // The surface must hold 32-bit pixels with 8-bit channels; anything else leaves it unset.
    bool SetTarget(SDL_Surface* surface);
    SDL_Surface* target() const { return _surface; }
    void SetClip(const SDL_Rect* clip);

    // Blends triangles (index triples into vertices) with source-over alpha, colours interpolated
    // across each triangle; pixel centres decide coverage.
    void FillTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount);

private:
    void FillTriangle(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2);

    SDL_Surface* _surface = nullptr;
    SDL_Rect _clip{0, 0, 0, 0};
    int _rShift = 0, _gShift = 0, _bShift = 0, _aShift = 0;
    bool _hasAlpha = false;
};

} // namespace engine
