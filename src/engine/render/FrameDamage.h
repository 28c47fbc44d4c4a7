// What changed on screen between two frames. A recording pass lists every primitive the painter
// would draw as a hash of its pixel-level inputs (positions to 1/64 pixel, colours to 8 bits,
// clip) with its pixel bounds; comparing that list with the last drawn frame's gives the region to
// redraw, or nothing when the two frames would look the same.
//
//   damage.BeginRecord();  ... a render pass with the painter recording ...
//   SDL_Rect box;
//   if (damage.Changed(box)) { ... a render pass clipped to box ...; damage.Commit(); }
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class FrameDamage {
  public:
    struct Primitive {
        uint64_t hash;
        SDL_Rect bounds;
    };

    void SetTargetSize(int width, int height);
    // Starts listing the next frame; the last committed frame stays for comparison.
    void BeginRecord();
    void Add(uint64_t hash, const SDL_Rect& bounds);
    // Whether the recorded frame differs from the committed one; if so, `box` bounds every pixel
    // that may differ (clipped to the target). After Invalidate, the whole target.
    bool Changed(SDL_Rect& box) const;
    // The recorded frame is now on screen.
    void Commit();
    // The screen no longer shows the committed frame (a resize, an expose, a screenshot's redraw).
    void Invalidate() { _invalid = true; }

    int recordedCount() const { return static_cast<int>(_current.size()); }
    // The bounds of every primitive recorded since the count was `first` (empty if none).
    SDL_Rect BoundsSince(int first) const;

  private:
    std::vector<Primitive> _current;
    std::vector<Primitive> _shown;
    int _width = 0, _height = 0;
    bool _invalid = true;
};

// Order-dependent hashing of the values a primitive is drawn from.
class PrimitiveHash {
  public:
    void Add(uint64_t v) {
        _h ^= v + 0x9e3779b97f4a7c15ull + (_h << 6) + (_h >> 2);
        _h *= 0xff51afd7ed558ccdull;
    }
    void AddPixel(float v) { Add(static_cast<uint64_t>(static_cast<int64_t>(v * 64.0f))); }
    void AddColor(SDL_Color c) {
        Add(static_cast<uint64_t>(c.r) | static_cast<uint64_t>(c.g) << 8 | static_cast<uint64_t>(c.b) << 16 |
            static_cast<uint64_t>(c.a) << 24);
    }
    uint64_t value() const { return _h; }

  private:
    uint64_t _h = 0xcbf29ce484222325ull;
};

} // namespace engine
