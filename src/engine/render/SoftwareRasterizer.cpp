// Scan-line triangle filling with per-vertex colour for the offscreen target.
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

} // namespace

bool SoftwareRasterizer::SetTarget(SDL_Surface* surface) {
    _surface = nullptr;
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat* f = surface->format;
    auto eightBits = [](uint32_t mask) { return mask == 0 || (mask >> __builtin_ctz(mask)) == 0xFF; };
    if (!eightBits(f->Rmask) || !eightBits(f->Gmask) || !eightBits(f->Bmask) || !eightBits(f->Amask)) return false;
    _surface = surface;
    _rShift = f->Rshift;
    _gShift = f->Gshift;
    _bShift = f->Bshift;
    _aShift = f->Ashift;
    _hasAlpha = f->Amask != 0;
    SetClip(nullptr);
    return true;
}

void SoftwareRasterizer::SetClip(const SDL_Rect* clip) {
    if (!_surface) return;
    const SDL_Rect full{0, 0, _surface->w, _surface->h};
    if (!clip) {
        _clip = full;
    } else if (!SDL_IntersectRect(clip, &full, &_clip)) {
        _clip = {0, 0, 0, 0};
    }
}

void SoftwareRasterizer::FillTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount) {
    if (!_surface || _clip.w <= 0 || _clip.h <= 0) return;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        FillTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
}

void SoftwareRasterizer::FillTriangle(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc) {
    if (va.color.a == 0 && vb.color.a == 0 && vc.color.a == 0) return;
    const SDL_Vertex* v[3] = {&va, &vb, &vc};
    std::sort(v, v + 3, [](const SDL_Vertex* p, const SDL_Vertex* q) { return p->position.y < q->position.y; });
    const float x0 = v[0]->position.x, y0 = v[0]->position.y;
    const float x1 = v[1]->position.x, y1 = v[1]->position.y;
    const float x2 = v[2]->position.x, y2 = v[2]->position.y;
    const float det = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (std::fabs(det) < 1e-6f) return;

    int rowBegin = std::max(static_cast<int>(std::ceil(y0 - 0.5f)), _clip.y);
    int rowEnd = std::min(static_cast<int>(std::ceil(y2 - 0.5f)), _clip.y + _clip.h);
    if (rowBegin >= rowEnd) return;

    // Colour planes: value(x, y) = c0 + dx * (x - x0) + dy * (y - y0), in 16.16 fixed point.
    const SDL_Color c0 = v[0]->color, c1 = v[1]->color, c2 = v[2]->color;
    const bool uniform = c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g && c0.b == c1.b &&
                         c0.b == c2.b && c0.a == c1.a && c0.a == c2.a;
    float gx[4] = {0, 0, 0, 0}, gy[4] = {0, 0, 0, 0};
    const float base[4] = {float(c0.r), float(c0.g), float(c0.b), float(c0.a)};
    if (!uniform) {
        const float d1[4] = {float(c1.r) - c0.r, float(c1.g) - c0.g, float(c1.b) - c0.b, float(c1.a) - c0.a};
        const float d2[4] = {float(c2.r) - c0.r, float(c2.g) - c0.g, float(c2.b) - c0.b, float(c2.a) - c0.a};
        for (int k = 0; k < 4; ++k) {
            gx[k] = (d1[k] * (y2 - y0) - d2[k] * (y1 - y0)) / det;
            gy[k] = (d2[k] * (x1 - x0) - d1[k] * (x2 - x0)) / det;
        }
    }

    const int clipLeft = _clip.x, clipRight = _clip.x + _clip.w;
    auto* pixels = static_cast<uint8_t*>(_surface->pixels);
    const int pitch = _surface->pitch;
    const uint32_t aMask = _hasAlpha ? (0xFFu << _aShift) : 0;

    // Edge slopes once per triangle: x on the long edge (0→2) and on the two short ones.
    const float slopeLong = (x2 - x0) / (y2 - y0);
    const float slopeTop = (y1 - y0) > 0 ? (x1 - x0) / (y1 - y0) : 0;
    const float slopeBottom = (y2 - y1) > 0 ? (x2 - x1) / (y2 - y1) : 0;
    const bool rgbUniform = c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g && c0.b == c1.b && c0.b == c2.b;
    for (int row = rowBegin; row < rowEnd; ++row) {
        const float yc = row + 0.5f;
        const float xl0 = x0 + slopeLong * (yc - y0);
        const float xs = yc < y1 ? x0 + slopeTop * (yc - y0) : x1 + slopeBottom * (yc - y1);
        const float left = std::min(xl0, xs), right = std::max(xl0, xs);
        const int colBegin = std::max(static_cast<int>(std::ceil(left - 0.5f)), clipLeft);
        const int colEnd = std::min(static_cast<int>(std::ceil(right - 0.5f)), clipRight);
        if (colBegin >= colEnd) continue;
        auto* line = reinterpret_cast<uint32_t*>(pixels + row * pitch);

        if (uniform) {
            const uint32_t a = c0.a;
            if (a == 255) {
                const uint32_t packed = (uint32_t(c0.r) << _rShift) | (uint32_t(c0.g) << _gShift) |
                                        (uint32_t(c0.b) << _bShift) | aMask;
                std::fill(line + colBegin, line + colEnd, packed);
                continue;
            }
            const uint32_t inv = 255 - a;
            const uint32_t sr = c0.r * a, sg = c0.g * a, sb = c0.b * a, sa = a * 255;
            for (int x = colBegin; x < colEnd; ++x) {
                const uint32_t d = line[x];
                const uint32_t r = Div255(sr + ((d >> _rShift) & 0xFF) * inv);
                const uint32_t g = Div255(sg + ((d >> _gShift) & 0xFF) * inv);
                const uint32_t b = Div255(sb + ((d >> _bShift) & 0xFF) * inv);
                uint32_t out = (r << _rShift) | (g << _gShift) | (b << _bShift);
                if (_hasAlpha) out |= Div255(sa + ((d >> _aShift) & 0xFF) * inv) << _aShift;
                line[x] = out;
            }
            continue;
        }

        const float px = colBegin + 0.5f - x0, py = yc - y0;
        if (rgbUniform) {
            // The feathered rim: one colour, only the coverage changes across the triangle.
            int32_t av = static_cast<int32_t>((base[3] + gx[3] * px + gy[3] * py) * 65536.0f);
            const int32_t as = static_cast<int32_t>(gx[3] * 65536.0f);
            const uint32_t cr = c0.r, cg = c0.g, cb = c0.b;
            for (int x = colBegin; x < colEnd; ++x, av += as) {
                const uint32_t a = static_cast<uint32_t>(std::clamp(av >> 16, 0, 255));
                if (a == 0) continue;
                const uint32_t d = line[x];
                const uint32_t inv = 255 - a;
                const uint32_t r = Div255(cr * a + ((d >> _rShift) & 0xFF) * inv);
                const uint32_t g = Div255(cg * a + ((d >> _gShift) & 0xFF) * inv);
                const uint32_t b = Div255(cb * a + ((d >> _bShift) & 0xFF) * inv);
                uint32_t out = (r << _rShift) | (g << _gShift) | (b << _bShift);
                if (_hasAlpha) out |= Div255(a * 255 + ((d >> _aShift) & 0xFF) * inv) << _aShift;
                line[x] = out;
            }
            continue;
        }
        int32_t val[4], step[4];
        for (int k = 0; k < 4; ++k) {
            val[k] = static_cast<int32_t>((base[k] + gx[k] * px + gy[k] * py) * 65536.0f);
            step[k] = static_cast<int32_t>(gx[k] * 65536.0f);
        }
        for (int x = colBegin; x < colEnd; ++x) {
            const uint32_t sr = static_cast<uint32_t>(std::clamp(val[0] >> 16, 0, 255));
            const uint32_t sg = static_cast<uint32_t>(std::clamp(val[1] >> 16, 0, 255));
            const uint32_t sb = static_cast<uint32_t>(std::clamp(val[2] >> 16, 0, 255));
            const uint32_t a = static_cast<uint32_t>(std::clamp(val[3] >> 16, 0, 255));
            for (int k = 0; k < 4; ++k) val[k] += step[k];
            if (a == 0) continue;
            if (a == 255) {
                line[x] = (sr << _rShift) | (sg << _gShift) | (sb << _bShift) | aMask;
                continue;
            }
            const uint32_t d = line[x];
            const uint32_t inv = 255 - a;
            const uint32_t r = Div255(sr * a + ((d >> _rShift) & 0xFF) * inv);
            const uint32_t g = Div255(sg * a + ((d >> _gShift) & 0xFF) * inv);
            const uint32_t b = Div255(sb * a + ((d >> _bShift) & 0xFF) * inv);
            uint32_t out = (r << _rShift) | (g << _gShift) | (b << _bShift);
            if (_hasAlpha) out |= Div255(a * 255 + ((d >> _aShift) & 0xFF) * inv) << _aShift;
            line[x] = out;
        }
    }
}

} // namespace engine
