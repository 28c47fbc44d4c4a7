// An image resource (PNG, under the resource roots, addressed without extension) kept in memory as
// RGBA pixels. Readable textures (the default, e.g. palettes stored as images) keep every pixel
// exact; display-only ones are shrunk by the quality setting's texture size reduction. Renderers
// upload surface() to their SDL renderer themselves.
#pragma once

#include "engine/base/Vector.h"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class Texture {
  public:
    // Readable: pixels exactly as stored, for code that reads them. DisplayOnly: halved once per
    // level of QualitySettings::masterTextureLimit() at load time, with an area filter.
    enum class Use { Readable = 0, DisplayOnly = 1 };

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The shared texture at a resource path ("Textures/color_palette_2" -> .png), kept in the
    // ResourceCache for each use and reduction level; nullptr when missing or undecodable (the caller logs).
    // A later change of the reduction applies to later loads of display-only textures.
    static const Texture* Load(std::string_view path, Use use = Use::Readable);
    // From an image file anywhere; nullptr on failure.
    static std::unique_ptr<Texture> FromFile(const std::string& file, std::string name,
                                             Use use = Use::Readable);
    // Takes ownership of `surface` (converted to RGBA32). Display-only surfaces are reduced.
    static std::unique_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name,
                                                Use use = Use::Readable);
    // The size after `reduction` halvings (never below 1 pixel).
    static int ReducedExtent(int extent, int reduction);

    const std::string& name() const { return _name; }
    int width() const;
    int height() const;
    bool isReadable() const { return _use == Use::Readable; }
    // Pixel (x, y) with rows counted from the bottom edge; coordinates outside are clamped. On a
    // display-only texture this reads the reduced image.
    Color GetPixel(int x, int y) const;
    // RGBA32, rows top to bottom as SDL keeps them.
    SDL_Surface* surface() const { return _surface; }

  private:
    Texture(SDL_Surface* surface, std::string name, Use use)
        : _surface(surface), _name(std::move(name)), _use(use) {}

    SDL_Surface* _surface;
    std::string _name;
    Use _use;
};

} // namespace engine
