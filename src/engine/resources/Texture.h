// An image resource (PNG, under the resource roots, addressed without extension) kept in memory as
// RGBA pixels that code can read, e.g. palettes stored as images. Renderers upload surface() to
// their SDL renderer themselves.
#pragma once

#include "engine/base/Vector.h"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The shared texture at a resource path ("Textures/color_palette_2" -> .png), loaded once per
    // run; nullptr when missing or undecodable (the caller logs).
    static const Texture* Load(std::string_view path);
    // From an image file anywhere; nullptr on failure.
    static std::unique_ptr<Texture> FromFile(const std::string& file, std::string name);
    // Takes ownership of `surface` (converted to RGBA32).
    static std::unique_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // Drops the cache (tests, resource root changes).
    static void ClearCache();

    const std::string& name() const { return _name; }
    int width() const;
    int height() const;
    bool isReadable() const { return true; }
    // Pixel (x, y) with rows counted from the bottom edge; coordinates outside are clamped.
    Color GetPixel(int x, int y) const;
    // RGBA32, rows top to bottom as SDL keeps them.
    SDL_Surface* surface() const { return _surface; }

private:
    Texture(SDL_Surface* surface, std::string name) : _surface(surface), _name(std::move(name)) {}

    SDL_Surface* _surface;
    std::string _name;
};

} // namespace engine
