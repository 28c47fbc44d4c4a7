// Fills coloured triangles, feathered convex polygons (one colour or a four-corner gradient) and
// rings straight into a 32-bit surface, and blends tinted glyph coverage. SDL's software renderer
// spends a temporary surface on every blended triangle and a generic blitter on every text, far
// too slow for a full frame, so offscreen frames rasterise the painter's work here instead.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/base/Vector.h"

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

    // Blends a convex polygon of one colour (pixel coordinates, either winding) in one scan pass:
    // coverage ramps linearly from full to none across a band `feather` pixels wide centred on the
    // outline, the look of the painter's feathered triangles without their per-triangle cost.
    void FillConvex(const Vector2* points, int count, SDL_Color color, float feather);

    // Blends a parallelogram (corners in order: the colours' bottom-left, bottom-right, top-right,
    // top-left) whose colour is the bilinear mix of its corners' at every pixel, rim as FillConvex.
    void FillGradient(const Vector2 corners[4], const SDL_Color colors[4], float feather);

    // Blends a circular ring (pixel centre and radii, inner > 0) of one colour: coverage ramps
    // across a band `feather` pixels wide centred on each circle, measured to the true circles.
    void FillRing(Vector2 center, float outerRadius, float innerRadius, SDL_Color color, float feather);

    // Blends white glyph coverage (one byte per texel, `width` bytes a row) tinted by `tint`, its
    // top-left texel on pixel (x, y), clipped. The arithmetic is that of SDL's software blit of the
    // same glyphs as an ARGB8888 texture, so a frame looks the same whichever path drew its text.
    // False (nothing drawn) for an untinted blit onto a layout whose SDL rounding it does not know.
    bool BlendCoverage(const uint8_t* coverage, int width, int height, int x, int y, SDL_Color tint);

  private:
    // One outline edge as a line with an inward unit normal: distance(x, y) = a x + b y + c.
    // For sloped lines also where distance 0 falls on row y (x0 + slope * y) and the ramp's half
    // width measured along the row.
    struct EdgeLine {
        float a = 0, b = 0, c = 0;
        float x0 = 0, slope = 0, halfWidth = 0;
        float yMin = 0, yMax = 0;       // the rows whose rim it can shape
        float endY = 0;                 // of its edge's end, the corner it shares with the next line
        float length = 0;               // of its edge
        float cutStart = 0, cutEnd = 0; // how much of the edge the corners' ramps take
    };
    // A line's distance along one row: a x + base.
    struct RimLine {
        float a, base;
    };

    void FillTriangle(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2);
    struct SolidPaint;
    struct GradientPaint;
    // FillConvex's scan with the colouring left to `paint` (its Rim and Run).
    template <typename Paint>
    void FillConvexWith(const Vector2* points, int count, float feather, const Paint& paint);

    SDL_Surface* _surface = nullptr;
    SDL_Rect _clip{0, 0, 0, 0};
    int _rShift = 0, _gShift = 0, _bShift = 0, _aShift = 0;
    bool _hasAlpha = false;
    uint32_t _channelMask = 0; // the bits the format really stores

    // Scratch for FillConvex, reused so that steady frames allocate nothing.
    std::vector<EdgeLine> _lines;
    std::vector<RimLine> _rimLines;
};

} // namespace engine
