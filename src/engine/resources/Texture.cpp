// Texture loading through SDL_image and a per-run cache keyed by resource path.
#include "engine/resources/Texture.h"

#include "engine/base/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {

std::map<std::string, std::unique_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<Texture>, std::less<>> cache;
    return cache;
}

} // namespace

Texture::~Texture() { SDL_FreeSurface(_surface); }

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<Texture>(new Texture(rgba, std::move(name)));
}

std::unique_ptr<Texture> Texture::FromFile(const std::string& file, std::string name) {
    return FromSurface(IMG_Load(file.c_str()), std::move(name));
}

const Texture* Texture::Load(std::string_view path) {
    auto& cache = Cache();
    auto found = cache.find(path);
    if (found != cache.end()) {
        return found->second.get();
    }
    std::unique_ptr<Texture> texture;
    if (auto file = Resources::ResolvePath(path, {".png"})) {
        const std::string full = file->string();
        const size_t slash = path.find_last_of('/');
        texture = FromFile(full, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    }
    const Texture* result = texture.get();
    // A missing texture is remembered too, so repeated asks do not touch the disk again.
    cache.emplace(std::string(path), std::move(texture));
    return result;
}

void Texture::ClearCache() { Cache().clear(); }

int Texture::width() const { return _surface->w; }
int Texture::height() const { return _surface->h; }

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, _surface->w - 1);
    y = std::clamp(y, 0, _surface->h - 1);
    const int row = _surface->h - 1 - y;
    const auto* bytes = static_cast<const Uint8*>(_surface->pixels) + row * _surface->pitch + x * 4;
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

} // namespace engine
