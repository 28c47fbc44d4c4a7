// Texture loading through SDL_image, the quality setting's size reduction for display-only
// textures, and a per-run cache keyed by resource path, use and reduction.
#include "engine/resources/Texture.h"

#include "engine/base/ResourceCache.h"
#include "engine/base/Resources.h"
#include "engine/platform/QualitySettings.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Area-averages `count` groups of 4 floats (spaced `stride` floats apart) into `outCount` groups:
// each output covers an equal share of the input, partly covered inputs weigh by their overlap.
void ResampleLine(const float* in, int count, int stride, float* out, int outCount, int outStride) {
    const double scale = static_cast<double>(count) / outCount;
    for (int o = 0; o < outCount; ++o) {
        const double begin = o * scale;
        const double end = begin + scale;
        float sum[4] = {0, 0, 0, 0};
        for (int i = static_cast<int>(begin); i < count && i < end; ++i) {
            const float weight =
                static_cast<float>(std::min<double>(i + 1, end) - std::max<double>(i, begin));
            for (int c = 0; c < 4; ++c) {
                sum[c] += weight * in[i * stride + c];
            }
        }
        for (int c = 0; c < 4; ++c) {
            out[o * outStride + c] = sum[c] / static_cast<float>(scale);
        }
    }
}

// A new RGBA32 surface of the given size, area-filtered from `source` (RGBA32). Colours are
// averaged premultiplied by alpha, so transparent pixels leave no dark fringe at cut-out edges.
SDL_Surface* Downsample(const SDL_Surface* source, int width, int height) {
    const int w = source->w;
    const int h = source->h;
    std::vector<float> pixels(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const Uint8*>(source->pixels) + y * source->pitch;
        for (int x = 0; x < w; ++x) {
            float* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            const float alpha = row[x * 4 + 3] / 255.0f;
            for (int c = 0; c < 3; ++c) {
                p[c] = row[x * 4 + c] / 255.0f * alpha;
            }
            p[3] = alpha;
        }
    }
    std::vector<float> narrow(static_cast<size_t>(width) * h * 4);
    for (int y = 0; y < h; ++y) {
        ResampleLine(&pixels[static_cast<size_t>(y) * w * 4], w, 4,
                     &narrow[static_cast<size_t>(y) * width * 4], width, 4);
    }
    std::vector<float> small(static_cast<size_t>(width) * height * 4);
    for (int x = 0; x < width; ++x) {
        ResampleLine(&narrow[static_cast<size_t>(x) * 4], h, width * 4, &small[static_cast<size_t>(x) * 4],
                     height, width * 4);
    }
    SDL_Surface* result = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (result == nullptr) {
        return nullptr;
    }
    auto toByte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(result->pixels) + y * result->pitch;
        for (int x = 0; x < width; ++x) {
            const float* p = &small[(static_cast<size_t>(y) * width + x) * 4];
            const float alpha = p[3];
            for (int c = 0; c < 3; ++c) {
                row[x * 4 + c] = alpha > 0 ? toByte(p[c] / alpha) : 0;
            }
            row[x * 4 + 3] = toByte(alpha);
        }
    }
    return result;
}

} // namespace

Texture::~Texture() {
    SDL_FreeSurface(_surface);
}

int Texture::ReducedExtent(int extent, int reduction) {
    return std::max(extent >> std::max(reduction, 0), 1);
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name, Use use) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        return nullptr;
    }
    const int reduction = use == Use::DisplayOnly ? QualitySettings::masterTextureLimit() : 0;
    const int width = ReducedExtent(rgba->w, reduction);
    const int height = ReducedExtent(rgba->h, reduction);
    if (width != rgba->w || height != rgba->h) {
        SDL_Surface* reduced = Downsample(rgba, width, height);
        if (reduced != nullptr) {
            SDL_FreeSurface(rgba);
            rgba = reduced;
        }
    }
    return std::unique_ptr<Texture>(new Texture(rgba, std::move(name), use));
}

std::unique_ptr<Texture> Texture::FromFile(const std::string& file, std::string name, Use use) {
    return FromSurface(IMG_Load(file.c_str()), std::move(name), use);
}

const Texture* Texture::Load(std::string_view path, Use use) {
    const int reduction = use == Use::DisplayOnly ? QualitySettings::masterTextureLimit() : 0;
    // One entry per use and reduction level; "|" never appears in a resource path.
    const std::string key =
        std::string(path) + "|" + std::to_string(static_cast<int>(use)) + "|" + std::to_string(reduction);
    // A missing texture is remembered too, so repeated asks do not touch the disk again.
    return ResourceCache::GetOrLoad<Texture>(key, [&]() -> std::unique_ptr<Texture> {
        const auto file = Resources::ResolvePath(path, {".png"});
        if (!file)
            return nullptr;
        const size_t slash = path.find_last_of('/');
        return FromFile(file->string(),
                        std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), use);
    });
}

int Texture::width() const {
    return _surface->w;
}
int Texture::height() const {
    return _surface->h;
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, _surface->w - 1);
    y = std::clamp(y, 0, _surface->h - 1);
    const int row = _surface->h - 1 - y;
    const auto* bytes = static_cast<const Uint8*>(_surface->pixels) + row * _surface->pitch + x * 4;
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

} // namespace engine
