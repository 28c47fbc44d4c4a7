// Scan-line filling for the offscreen target: triangles with per-vertex colour, convex polygons
// (one colour or a four-corner gradient) with their feathered rim in a single pass, rings, and
// tinted glyph coverage.
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline uint32_t Div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

constexpr uint32_t kLanes = 0x00FF00FFu;
constexpr int kPrefetchRows = 2;

// ceil and floor to int for values well inside int's range, the same results as the library's
// without its SSE2 emulation of rounding modes (several rows of a shape call them four times).
inline int CeilToInt(float v) {
    const int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i) ? 1 : 0);
}
inline int FloorToInt(float v) {
    const int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i) ? 1 : 0);
}
// Rounding room around each line's band, in pixels: a line looked at on one row too many costs
// nothing but time.
constexpr float kBandSlack = 0.05f;

// Source-over of a colour split into two 16-bit lane pairs (bytes 0/2 and 1/3) at coverage a:
// every channel, alpha included, is (src * a + dst * (255 - a)) / 255 exactly as Div255 rounds,
// two channels per multiply. No lane overflows: src * a + dst * (255 - a) <= 255 * 255.
inline uint32_t BlendLanes(uint32_t dst, uint32_t srcLo, uint32_t srcHi, uint32_t a) {
    const uint32_t inv = 255 - a;
    uint32_t lo = (dst & kLanes) * inv + srcLo * a;
    uint32_t hi = ((dst >> 8) & kLanes) * inv + srcHi * a;
    lo = ((lo + 0x00010001u + ((lo >> 8) & kLanes)) >> 8) & kLanes;
    hi = ((hi + 0x00010001u + ((hi >> 8) & kLanes)) >> 8) & kLanes;
    return lo | (hi << 8);
}

// One colour at constant coverage over a run of pixels: BlendLanesPremultiplied on each, four at a
// time where SSE2 is there (each lane product fits 16 bits, so 16-bit multiplies give the same).
void BlendRun(uint32_t* dst, int n, uint32_t preLo, uint32_t preHi, uint32_t inv, uint32_t keep);

// The same with the source already weighted: preLo = srcLo * a, preHi = srcHi * a.
inline uint32_t BlendLanesPremultiplied(uint32_t dst, uint32_t preLo, uint32_t preHi, uint32_t inv) {
    uint32_t lo = (dst & kLanes) * inv + preLo;
    uint32_t hi = ((dst >> 8) & kLanes) * inv + preHi;
    lo = ((lo + 0x00010001u + ((lo >> 8) & kLanes)) >> 8) & kLanes;
    hi = ((hi + 0x00010001u + ((hi >> 8) & kLanes)) >> 8) & kLanes;
    return lo | (hi << 8);
}

void BlendRun(uint32_t* dst, int n, uint32_t preLo, uint32_t preHi, uint32_t inv, uint32_t keep) {
    int x = 0;
#ifdef __SSE2__
    const __m128i lanes = _mm_set1_epi32(static_cast<int>(kLanes));
    const __m128i vinv = _mm_set1_epi16(static_cast<short>(inv));
    const __m128i vlo = _mm_set1_epi32(static_cast<int>(preLo)),
                  vhi = _mm_set1_epi32(static_cast<int>(preHi));
    const __m128i one = _mm_set1_epi16(1), vkeep = _mm_set1_epi32(static_cast<int>(keep));
    for (; x + 4 <= n; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(d, lanes), vinv), vlo);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(d, 8), lanes), vinv), vhi);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
        const __m128i out = _mm_or_si128(lo, _mm_slli_epi32(hi, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_and_si128(out, vkeep));
    }
#endif
    for (; x < n; ++x)
        dst[x] = BlendLanesPremultiplied(dst[x], preLo, preHi, inv) & keep;
}

// One opaque colour over a run of pixels, four at a time where SSE2 is there; a run of four or
// more ends on one store overlapping the last group (same value) instead of a loop of singles.
inline void FillRun(uint32_t* dst, int n, uint32_t packed) {
    int x = 0;
#ifdef __SSE2__
    if (n >= 4) {
        const __m128i v = _mm_set1_epi32(static_cast<int>(packed));
        for (; x + 4 <= n; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), v);
        if (x < n)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + n - 4), v);
        return;
    }
#endif
    for (; x < n; ++x)
        dst[x] = packed;
}

#ifdef __SSE2__
// floor(x / 255) in every 16-bit lane, exact for all of 0..65535.
inline __m128i Div255Floor16(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Tinted glyph coverage over the whole groups of four pixels in [from, to), in the integer steps of
// BlendCoverage's texel loop (every byte of the pixel as src + dst * (255 - sa) / 255, src the tint
// byte * sa / 255), so the same bytes; texels whose alpha rounds to 0 keep their pixel. Returns the
// column after the last group.
int BlendTintedGroups(uint32_t* line, const uint8_t* src, int from, int to, uint32_t tintBytes, uint32_t ta,
                      uint32_t keep) {
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255);
    const __m128i vta = _mm_set1_epi16(static_cast<short>(ta)),
                  vkeep = _mm_set1_epi32(static_cast<int>(keep));
    const __m128i tint = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tintBytes)), zero);
    auto blend = [&](__m128i dst, __m128i sa) {
        return _mm_add_epi16(Div255Floor16(_mm_mullo_epi16(tint, sa)),
                             Div255Floor16(_mm_mullo_epi16(dst, _mm_sub_epi16(c255, sa))));
    };
    int x = from;
    for (; x + 4 <= to; x += 4, src += 4) {
        uint32_t four;
        std::memcpy(&four, src, sizeof four);
        if (four == 0)
            continue;
        const __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
        const __m128i sa = Div255Floor16(_mm_mullo_epi16(c, vta)); // one per pixel, lanes 0-3
        const __m128i pairs = _mm_unpacklo_epi16(sa, sa);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
        __m128i out = _mm_packus_epi16(blend(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs)),
                                       blend(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs)));
        out = _mm_and_si128(out, vkeep);
        const __m128i untouched = _mm_cmpeq_epi32(_mm_unpacklo_epi16(sa, zero), zero);
        out = _mm_or_si128(_mm_and_si128(untouched, d), _mm_andnot_si128(untouched, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x), out);
    }
    return x;
}

// Untinted glyph coverage over whole groups of four, in the shift-by-8 steps of BlendCoverage's
// two untinted routes (`swizzled`: colour bytes d + (255 - d) c / 256, the alpha byte (byte 3)
// c + d (255 - c) / 256; otherwise every byte 255 c / 256 + d (255 - c) / 256); full coverage is
// `white`, none keeps the pixel. Returns the column after the last group.
int BlendPlainGroups(uint32_t* line, const uint8_t* src, int from, int to, bool swizzled, uint32_t white,
                     uint32_t keep) {
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255);
    const __m128i vwhite = _mm_set1_epi32(static_cast<int>(white)),
                  vkeep = _mm_set1_epi32(static_cast<int>(keep));
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    auto blend = [&](__m128i d, __m128i c) {
        const __m128i inv = _mm_sub_epi16(c255, c);
        if (swizzled) {
            const __m128i colour =
                _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(c255, d), c), 8), d);
            const __m128i alpha = _mm_add_epi16(c, _mm_srli_epi16(_mm_mullo_epi16(d, inv), 8));
            return _mm_or_si128(_mm_and_si128(alphaLanes, alpha), _mm_andnot_si128(alphaLanes, colour));
        }
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(c255, c), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d, inv), 8));
    };
    int x = from;
    for (; x + 4 <= to; x += 4, src += 4) {
        uint32_t four;
        std::memcpy(&four, src, sizeof four);
        if (four == 0)
            continue;
        const __m128i c8 = _mm_cvtsi32_si128(static_cast<int>(four));
        const __m128i c = _mm_unpacklo_epi8(c8, zero);
        const __m128i pairs = _mm_unpacklo_epi16(c, c);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
        __m128i out = _mm_packus_epi16(blend(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs)),
                                       blend(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs)));
        out = _mm_and_si128(out, vkeep);
        const __m128i perPixel = _mm_unpacklo_epi16(c, zero);
        const __m128i full = _mm_cmpeq_epi32(perPixel, _mm_set1_epi32(255));
        const __m128i none = _mm_cmpeq_epi32(perPixel, zero);
        out = _mm_or_si128(_mm_and_si128(full, vwhite), _mm_andnot_si128(full, out));
        out = _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x), out);
    }
    return x;
}
#endif

} // namespace

bool SoftwareRasterizer::SetTarget(SDL_Surface* surface) {
    _surface = nullptr;
    if (!surface || surface->format->BytesPerPixel != 4)
        return false;
    const SDL_PixelFormat* f = surface->format;
    auto eightBits = [](uint32_t mask) { return mask == 0 || (mask >> __builtin_ctz(mask)) == 0xFF; };
    if (!eightBits(f->Rmask) || !eightBits(f->Gmask) || !eightBits(f->Bmask) || !eightBits(f->Amask))
        return false;
    _surface = surface;
    _rShift = f->Rshift;
    _gShift = f->Gshift;
    _bShift = f->Bshift;
    _aShift = f->Ashift;
    _hasAlpha = f->Amask != 0;
    _channelMask = f->Rmask | f->Gmask | f->Bmask | f->Amask;
    SetClip(nullptr);
    return true;
}

void SoftwareRasterizer::SetClip(const SDL_Rect* clip) {
    if (!_surface)
        return;
    const SDL_Rect full{0, 0, _surface->w, _surface->h};
    if (!clip) {
        _clip = full;
    } else if (!SDL_IntersectRect(clip, &full, &_clip)) {
        _clip = {0, 0, 0, 0};
    }
}

void SoftwareRasterizer::FillTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount) {
    if (!_surface || _clip.w <= 0 || _clip.h <= 0)
        return;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        FillTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
}

void SoftwareRasterizer::FillTriangle(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc) {
    if (va.color.a == 0 && vb.color.a == 0 && vc.color.a == 0)
        return;
    const SDL_Vertex* v[3] = {&va, &vb, &vc};
    std::sort(v, v + 3,
              [](const SDL_Vertex* p, const SDL_Vertex* q) { return p->position.y < q->position.y; });
    const float x0 = v[0]->position.x, y0 = v[0]->position.y;
    const float x1 = v[1]->position.x, y1 = v[1]->position.y;
    const float x2 = v[2]->position.x, y2 = v[2]->position.y;
    const float det = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (std::fabs(det) < 1e-6f)
        return;

    int rowBegin = std::max(static_cast<int>(std::ceil(y0 - 0.5f)), _clip.y);
    int rowEnd = std::min(static_cast<int>(std::ceil(y2 - 0.5f)), _clip.y + _clip.h);
    if (rowBegin >= rowEnd)
        return;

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
    const bool rgbUniform =
        c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g && c0.b == c1.b && c0.b == c2.b;
    for (int row = rowBegin; row < rowEnd; ++row) {
        const float yc = row + 0.5f;
        const float xl0 = x0 + slopeLong * (yc - y0);
        const float xs = yc < y1 ? x0 + slopeTop * (yc - y0) : x1 + slopeBottom * (yc - y1);
        const float left = std::min(xl0, xs), right = std::max(xl0, xs);
        const int colBegin = std::max(static_cast<int>(std::ceil(left - 0.5f)), clipLeft);
        const int colEnd = std::min(static_cast<int>(std::ceil(right - 0.5f)), clipRight);
        if (colBegin >= colEnd)
            continue;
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
                if (_hasAlpha)
                    out |= Div255(sa + ((d >> _aShift) & 0xFF) * inv) << _aShift;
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
                if (a == 0)
                    continue;
                const uint32_t d = line[x];
                const uint32_t inv = 255 - a;
                const uint32_t r = Div255(cr * a + ((d >> _rShift) & 0xFF) * inv);
                const uint32_t g = Div255(cg * a + ((d >> _gShift) & 0xFF) * inv);
                const uint32_t b = Div255(cb * a + ((d >> _bShift) & 0xFF) * inv);
                uint32_t out = (r << _rShift) | (g << _gShift) | (b << _bShift);
                if (_hasAlpha)
                    out |= Div255(a * 255 + ((d >> _aShift) & 0xFF) * inv) << _aShift;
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
            for (int k = 0; k < 4; ++k)
                val[k] += step[k];
            if (a == 0)
                continue;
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
            if (_hasAlpha)
                out |= Div255(a * 255 + ((d >> _aShift) & 0xFF) * inv) << _aShift;
            line[x] = out;
        }
    }
}

// How FillConvexWith colours what it covers: one colour, or a gradient across a parallelogram.
struct SoftwareRasterizer::SolidPaint {
    uint32_t packed, srcLo, srcHi, ca, inv, preLo, preHi, keep;
    float alphaScale;

    void Rim(uint32_t* line, int x, int, float t) const {
        // Coverage 0 blends back the same pixel, so no branch on it.
        const uint32_t a = static_cast<uint32_t>(alphaScale * t);
        line[x] = BlendLanes(line[x], srcLo, srcHi, a) & keep;
    }
    // The rim over [from, to): coverage from the nearest of `count` lines, as Rim per pixel. With
    // SSE2, four pixels at a time with the same float steps (so the same bytes); a short span's
    // last group also loads pixels past `to` and stores them back untouched, as long as they lie
    // before `limit` (the clip's right end).
    void RimSpan(uint32_t* line, int from, int to, int row, const RimLine* rims, int count, float hw,
                 float invFeather, int limit) const {
        int x = from;
#ifdef __SSE2__
        const __m128 half = _mm_set1_ps(0.5f), vhw = _mm_set1_ps(hw), vinvF = _mm_set1_ps(invFeather);
        const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), scale = _mm_set1_ps(alphaScale);
        const __m128i lanes = _mm_set1_epi32(static_cast<int>(kLanes)), c255 = _mm_set1_epi16(255);
        const __m128i vlo = _mm_set1_epi32(static_cast<int>(srcLo)),
                      vhi = _mm_set1_epi32(static_cast<int>(srcHi));
        const __m128i unit = _mm_set1_epi16(1), vkeep = _mm_set1_epi32(static_cast<int>(keep));
        const __m128i ramp = _mm_setr_epi32(0, 1, 2, 3);
        for (; x < to && x + 4 <= limit; x += 4) {
            const __m128i cols = _mm_add_epi32(_mm_set1_epi32(x), ramp);
            const __m128 xc = _mm_add_ps(_mm_cvtepi32_ps(cols), half);
            __m128 d = vhw;
            for (int k = 0; k < count; ++k) {
                const __m128 dk =
                    _mm_add_ps(_mm_mul_ps(_mm_set1_ps(rims[k].a), xc), _mm_set1_ps(rims[k].base));
                d = _mm_min_ps(dk, d);
            }
            const __m128 t = _mm_max_ps(_mm_min_ps(_mm_add_ps(half, _mm_mul_ps(d, vinvF)), one), zero);
            __m128i a = _mm_cvttps_epi32(_mm_mul_ps(scale, t));
            a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
            const __m128i rest = _mm_sub_epi16(c255, a);
            const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
            __m128i lo =
                _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(dst, lanes), rest), _mm_mullo_epi16(vlo, a));
            __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(dst, 8), lanes), rest),
                                       _mm_mullo_epi16(vhi, a));
            lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, unit), _mm_srli_epi16(lo, 8)), 8);
            hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, unit), _mm_srli_epi16(hi, 8)), 8);
            __m128i out = _mm_and_si128(_mm_or_si128(lo, _mm_slli_epi32(hi, 8)), vkeep);
            if (x + 4 > to) {
                const __m128i inside = _mm_cmplt_epi32(cols, _mm_set1_epi32(to));
                out = _mm_or_si128(_mm_and_si128(inside, out), _mm_andnot_si128(inside, dst));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x), out);
        }
#else
        (void)limit;
#endif
        for (; x < to; ++x) {
            const float xc = x + 0.5f;
            float d = hw;
            for (int k = 0; k < count; ++k)
                d = std::min(d, rims[k].a * xc + rims[k].base);
            Rim(line, x, row, std::clamp(0.5f + d * invFeather, 0.0f, 1.0f));
        }
    }
    void Run(uint32_t* line, int from, int to, int) const {
        if (ca == 255) {
            FillRun(line + from, to - from, packed);
        } else {
            BlendRun(line + from, to - from, preLo, preHi, inv, keep);
        }
    }
};

struct SoftwareRasterizer::GradientPaint {
    // u and v of a pixel centre: u = ux x + uy y + u0 (and v alike); corner colours as floats.
    float ux, uy, u0, vx, vy, v0;
    float c00[4], c10[4], c01[4], c11[4];
    int rShift, gShift, bShift;
    uint32_t alphaBits, keep;

    // Colour (alpha apart) packed for the target, and its alpha.
    uint32_t At(int x, int row, uint32_t& alpha) const {
        const float xc = x + 0.5f, yc = row + 0.5f;
        const float u = std::clamp(ux * xc + uy * yc + u0, 0.0f, 1.0f);
        const float v = std::clamp(vx * xc + vy * yc + v0, 0.0f, 1.0f);
        uint32_t ch[4];
        for (int k = 0; k < 4; ++k) {
            const float bottom = c00[k] + (c10[k] - c00[k]) * u, top = c01[k] + (c11[k] - c01[k]) * u;
            ch[k] = static_cast<uint32_t>(bottom + (top - bottom) * v + 0.5f);
        }
        alpha = ch[3];
        return (ch[0] << rShift) | (ch[1] << gShift) | (ch[2] << bShift) | alphaBits;
    }
    void RimSpan(uint32_t* line, int from, int to, int row, const RimLine* rims, int count, float hw,
                 float invFeather, int) const {
        for (int x = from; x < to; ++x) {
            const float xc = x + 0.5f;
            float d = hw;
            for (int k = 0; k < count; ++k)
                d = std::min(d, rims[k].a * xc + rims[k].base);
            Rim(line, x, row, std::clamp(0.5f + d * invFeather, 0.0f, 1.0f));
        }
    }
    void Rim(uint32_t* line, int x, int row, float t) const {
        uint32_t alpha = 0;
        const uint32_t packed = At(x, row, alpha);
        const uint32_t a = static_cast<uint32_t>(static_cast<float>(alpha) * t);
        if (a != 0)
            line[x] = BlendLanes(line[x], packed & kLanes, (packed >> 8) & kLanes, a) & keep;
    }
    // Along a row the mix is a quadratic in x (linear when the gradient runs along the row or
    // across it): stepped by forward differences with 32 fraction bits, so drift stays far below
    // a level over any row.
    void Run(uint32_t* line, int from, int to, int row) const {
        const double yc = row + 0.5;
        const double uA = ux * (from + 0.5) + uy * yc + u0, vA = vx * (from + 0.5) + vy * yc + v0;
        constexpr double kOne = 4294967296.0;
        int64_t value[4], step[4], bend[4];
        for (int k = 0; k < 4; ++k) {
            const double p = c10[k] - c00[k], q = c01[k] - c00[k], r = c11[k] - c10[k] - c01[k] + c00[k];
            const double a = c00[k] + p * uA + q * vA + r * uA * vA + 0.5;
            const double b = p * ux + q * vx + r * (uA * vx + vA * ux), g = r * ux * vx;
            value[k] = static_cast<int64_t>(a * kOne);
            step[k] = static_cast<int64_t>((b + g) * kOne); // f(x + 1) - f(x) at the run's start
            bend[k] = static_cast<int64_t>(2 * g * kOne);
        }
        if ((step[0] | step[1] | step[2] | step[3] | bend[0] | bend[1] | bend[2] | bend[3]) == 0) {
            // Constant along the row (a vertical gradient on an upright quad): one colour per run.
            uint32_t ch[4];
            for (int k = 0; k < 4; ++k)
                ch[k] = static_cast<uint32_t>(std::clamp<int64_t>(value[k] >> 32, 0, 255));
            const uint32_t packed = (ch[0] << rShift) | (ch[1] << gShift) | (ch[2] << bShift) | alphaBits;
            if (ch[3] == 255) {
                std::fill(line + from, line + to, packed & keep);
            } else if (ch[3] != 0) {
                for (int x = from; x < to; ++x)
                    line[x] = BlendLanes(line[x], packed & kLanes, (packed >> 8) & kLanes, ch[3]) & keep;
            }
            return;
        }
        for (int x = from; x < to; ++x) {
            uint32_t ch[4];
            for (int k = 0; k < 4; ++k) {
                ch[k] = static_cast<uint32_t>(std::clamp<int64_t>(value[k] >> 32, 0, 255));
                value[k] += step[k];
                step[k] += bend[k];
            }
            const uint32_t packed = (ch[0] << rShift) | (ch[1] << gShift) | (ch[2] << bShift) | alphaBits;
            if (ch[3] == 255) {
                line[x] = packed & keep;
            } else if (ch[3] != 0) {
                line[x] = BlendLanes(line[x], packed & kLanes, (packed >> 8) & kLanes, ch[3]) & keep;
            }
        }
    }
};

void SoftwareRasterizer::FillConvex(const Vector2* points, int count, SDL_Color color, float feather) {
    if (!_surface || _clip.w <= 0 || _clip.h <= 0 || count < 3 || color.a == 0)
        return;
    SolidPaint paint;
    paint.packed = ((uint32_t(color.r) << _rShift) | (uint32_t(color.g) << _gShift) |
                    (uint32_t(color.b) << _bShift) | (_hasAlpha ? (0xFFu << _aShift) : 0));
    paint.srcLo = paint.packed & kLanes;
    paint.srcHi = (paint.packed >> 8) & kLanes;
    paint.ca = color.a;
    paint.inv = 255 - paint.ca;
    paint.preLo = paint.srcLo * paint.ca;
    paint.preHi = paint.srcHi * paint.ca;
    paint.keep = _channelMask;
    paint.alphaScale = static_cast<float>(paint.ca);
    FillConvexWith(points, count, feather, paint);
}

void SoftwareRasterizer::FillGradient(const Vector2 corners[4], const SDL_Color colors[4], float feather) {
    if (!_surface || _clip.w <= 0 || _clip.h <= 0)
        return;
    if (colors[0].a == 0 && colors[1].a == 0 && colors[2].a == 0 && colors[3].a == 0)
        return;
    const Vector2 o = corners[0], u = corners[1] - corners[0], v = corners[3] - corners[0];
    const float det = u.x * v.y - u.y * v.x;
    if (!(std::fabs(det) > 1e-6f))
        return;
    GradientPaint paint;
    paint.ux = v.y / det;
    paint.uy = -v.x / det;
    paint.u0 = -(paint.ux * o.x + paint.uy * o.y);
    paint.vx = -u.y / det;
    paint.vy = u.x / det;
    paint.v0 = -(paint.vx * o.x + paint.vy * o.y);
    auto channels = [](SDL_Color c, float* out) {
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    };
    channels(colors[0], paint.c00);
    channels(colors[1], paint.c10);
    channels(colors[2], paint.c11);
    channels(colors[3], paint.c01);
    paint.rShift = _rShift;
    paint.gShift = _gShift;
    paint.bShift = _bShift;
    paint.alphaBits = _hasAlpha ? (0xFFu << _aShift) : 0;
    paint.keep = _channelMask;
    FillConvexWith(corners, 4, feather, paint);
}

template <typename Paint>
void SoftwareRasterizer::FillConvexWith(const Vector2* points, int count, float feather, const Paint& paint) {
    feather = std::max(feather, 0.0f);
    const float hw = feather * 0.5f;

    float area = 0, minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (int i = 0; i < count; ++i) {
        const Vector2 p = points[i], q = points[i + 1 < count ? i + 1 : 0];
        area += p.x * q.y - q.x * p.y;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (!(std::fabs(area) > 1e-6f))
        return; // also refuses NaN outlines
    // Sharp corners reach past the outline by hw / sin(angle / 2); four half-widths bound them,
    // as the triangle path's mitre limit does.
    const float reach = 4 * hw;
    const float clipLeft = static_cast<float>(_clip.x), clipRight = static_cast<float>(_clip.x + _clip.w);
    const float left = std::max(minX - reach, clipLeft), right = std::min(maxX + reach, clipRight);
    const int rowBegin = std::max(static_cast<int>(std::ceil(minY - reach - 0.5f)), _clip.y);
    const int rowEnd = std::min(static_cast<int>(std::ceil(maxY + reach - 0.5f)), _clip.y + _clip.h);
    if (rowBegin >= rowEnd || left >= right)
        return;

    // Lines sorted by the side they bound: rising distance to the right (left side of the shape),
    // falling (right side), or flat. For a sloped line, distance 0 on row y lies at x0 + slope * y.
    // Grown, never shrunk: the scratch holds at least `count` lines without clearing each time.
    if (_lines.size() < static_cast<size_t>(count))
        _lines.resize(static_cast<size_t>(count));
    EdgeLine* const edges = _lines.data();
    int n = 0;
    const float inward = area > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < count; ++i) {
        const Vector2 p = points[i], q = points[i + 1 < count ? i + 1 : 0];
        const float dx = q.x - p.x, dy = q.y - p.y, len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-6f)
            continue;
        EdgeLine l;
        const float scale = inward / len;
        l.a = -dy * scale;
        l.b = dx * scale;
        l.c = -(l.a * p.x + l.b * p.y);
        if (std::fabs(l.a) >= 1e-6f) {
            const float invA = 1.0f / l.a;
            l.x0 = -l.c * invA;
            l.slope = -l.b * invA;
            l.halfWidth = hw * std::fabs(invA);
        }
        l.yMin = std::min(p.y, q.y);
        l.yMax = std::max(p.y, q.y);
        l.endY = q.y;
        l.length = len;
        edges[n++] = l;
    }
    if (n < 3)
        return;
    // Where every corner is blunt enough and every edge long enough for its ramp, a line shapes
    // only the rows of its own band: the stretch of the rim between the bisectors of its two
    // corners, each reaching hw / cos(turn / 2) to either side of the corner. So each row looks at
    // a line or two per side. Otherwise every row looks at all of them.
    bool local = true;
    for (int i = 0; i < n && local; ++i) {
        EdgeLine& l = edges[i];
        EdgeLine& m = edges[(i + 1) % n];
        // Turn at the shared corner, from the inward normals (perpendicular to the directions).
        const float cosTurn = l.a * m.a + l.b * m.b, sinTurn = std::fabs(l.a * m.b - l.b * m.a);
        if (cosTurn < -0.875f) {
            local = false; // a corner sharper than the mitre reach
            break;
        }
        const float cut = hw * sinTurn / (1 + cosTurn); // how far the inner ramp edge shortens
        l.cutEnd = cut;
        m.cutStart = cut;
        // The bisector runs along the normals' sum; its ends lie this far above and below the corner.
        const float bisectorY = hw * std::fabs(l.b + m.b) / (1 + cosTurn) + kBandSlack;
        const float cornerY = l.endY;
        l.yMin = std::min(l.yMin, cornerY - bisectorY);
        l.yMax = std::max(l.yMax, cornerY + bisectorY);
        m.yMin = std::min(m.yMin, cornerY - bisectorY);
        m.yMax = std::max(m.yMax, cornerY + bisectorY);
    }
    for (int i = 0; i < n; ++i)
        local = local && edges[i].cutStart + edges[i].cutEnd <= edges[i].length;
    int firstRow = rowBegin, lastRow = rowEnd;
    if (local) {
        // No pixel above or below every band is touched.
        float top = edges[0].yMin, bottom = edges[0].yMax;
        for (const EdgeLine& l : std::span(edges, n)) {
            top = std::min(top, l.yMin);
            bottom = std::max(bottom, l.yMax);
        }
        firstRow = std::max(rowBegin, static_cast<int>(std::ceil(top - 0.5f)));
        lastRow = std::min(rowEnd, static_cast<int>(std::ceil(bottom - 0.5f)));
    } else {
        for (EdgeLine& l : std::span(edges, n)) {
            l.yMin = -std::numeric_limits<float>::infinity();
            l.yMax = std::numeric_limits<float>::infinity();
        }
    }
    // Order: left lines (distance rising to the right) and right lines, each by their rows, then
    // flat lines. Along a convex outline each side is monotone in y.
    auto rightFirst = std::partition(edges, edges + n, [](const EdgeLine& l) { return l.a >= 1e-6f; });
    auto flatFirst = std::partition(rightFirst, edges + n, [](const EdgeLine& l) { return l.a <= -1e-6f; });
    auto byRow = [](const EdgeLine& l, const EdgeLine& m) { return l.yMin < m.yMin; };
    std::sort(edges, rightFirst, byRow);
    std::sort(rightFirst, flatFirst, byRow);
    const int leftCount = static_cast<int>(rightFirst - edges);
    const int rightCount = static_cast<int>(flatFirst - rightFirst);
    const int lineCount = n;
    if (_rimLines.size() < static_cast<size_t>(n))
        _rimLines.resize(static_cast<size_t>(n));
    // Without a feather the ramp is a step at the outline (pixel centres decide).
    const float invFeather = feather > 0 ? 1.0f / feather : 1e6f;

    auto* pixels = static_cast<uint8_t*>(_surface->pixels);
    const int pitch = _surface->pitch;
    const EdgeLine* lines = edges;
    RimLine* rimLines = _rimLines.data();

    int leftBegin = 0, leftEnd = 0, rightBegin = leftCount, rightEnd = leftCount;
    const int rightLimit = leftCount + rightCount;
    // Shapes land all over a surface far larger than the caches, and each row starts on a cold
    // line: ask for the rows ahead while this one is blended.
    const int firstByte = static_cast<int>(left) * 4, lastByte = (static_cast<int>(std::ceil(right)) - 1) * 4;
    // Members are reread after every store into the row (an int may alias the pixels): locals.
    const int clipX = _clip.x, clipEnd = _clip.x + _clip.w;
    for (int row = firstRow; row < lastRow; ++row) {
        const float yc = row + 0.5f;
        if (row + kPrefetchRows < lastRow) {
            const uint8_t* ahead = pixels + (row + kPrefetchRows) * pitch;
            __builtin_prefetch(ahead + firstByte, 1);
            __builtin_prefetch(ahead + lastByte, 1);
        }
        while (leftEnd < leftCount && lines[leftEnd].yMin <= yc)
            ++leftEnd;
        while (leftBegin < leftEnd && lines[leftBegin].yMax < yc)
            ++leftBegin;
        while (rightEnd < rightLimit && lines[rightEnd].yMin <= yc)
            ++rightEnd;
        while (rightBegin < rightEnd && lines[rightBegin].yMax < yc)
            ++rightBegin;
        // A row between bands of one side (never seen on a convex outline, but rounding may make
        // one) takes every line of that side rather than none.
        const bool leftNone = leftBegin == leftEnd && leftCount > 0;
        const bool rightNone = rightBegin == rightEnd && rightCount > 0;
        const int lb = leftNone ? 0 : leftBegin, le = leftNone ? leftCount : leftEnd;
        const int rb = rightNone ? leftCount : rightBegin, re = rightNone ? rightLimit : rightEnd;
        // Pixel centres with every distance > -hw are touched; with every distance >= hw, fully
        // covered. Each line bounds both from one side.
        float lo = left, hi = right, innerLo = left, innerHi = right;
        for (int e = lb; e < le; ++e) {
            const float x0 = lines[e].x0 + lines[e].slope * yc;
            lo = std::max(lo, x0 - lines[e].halfWidth);
            innerLo = std::max(innerLo, x0 + lines[e].halfWidth);
        }
        for (int e = rb; e < re; ++e) {
            const float x0 = lines[e].x0 + lines[e].slope * yc;
            hi = std::min(hi, x0 + lines[e].halfWidth);
            innerHi = std::min(innerHi, x0 - lines[e].halfWidth);
        }
        bool empty = false, innerEmpty = !(innerLo <= innerHi);
        for (int e = rightLimit; e < lineCount; ++e) {
            const float d = lines[e].b * yc + lines[e].c;
            empty |= d <= -hw;
            innerEmpty |= d < hw;
        }
        if (empty || !(lo < hi))
            continue;
        const int colBegin = std::max(CeilToInt(lo - 0.5f), clipX);
        const int colEnd = std::min(CeilToInt(hi - 0.5f), clipEnd);
        if (colBegin >= colEnd)
            continue;
        int fullBegin = colEnd, fullEnd = colEnd;
        if (!innerEmpty) {
            fullBegin =
                std::clamp(CeilToInt(std::clamp(innerLo, clipLeft, clipRight) - 0.5f), colBegin, colEnd);
            fullEnd = std::clamp(FloorToInt(std::clamp(innerHi, clipLeft, clipRight) - 0.5f) + 1, fullBegin,
                                 colEnd);
        }

        auto* line = reinterpret_cast<uint32_t*>(pixels + row * pitch);
        // The rim's coverage comes from the lines beside this row (any other stays farther than
        // the nearest of them). With a fully covered stretch between, each side's rim sees only
        // its own side's lines: the far side's are all at least hw away there.
        int rimCount = 0;
        auto take = [&](int from, int to) {
            int k = rimCount;
            for (int e = from; e < to; ++e, ++k)
                rimLines[k] = {lines[e].a, lines[e].b * yc + lines[e].c};
            rimCount = k;
        };
        auto rim = [&](int from, int to) {
            if (from < to)
                paint.RimSpan(line, from, to, row, rimLines, rimCount, hw, invFeather, clipEnd);
        };
        const bool split = fullBegin < fullEnd;
        if (colBegin < fullBegin) {
            take(lb, le);
            take(rightLimit, lineCount);
            if (!split)
                take(rb, re);
        }
        rim(colBegin, fullBegin);
        if (fullBegin < fullEnd)
            paint.Run(line, fullBegin, fullEnd, row);
        if (fullEnd < colEnd && split) {
            rimCount = 0;
            take(rb, re);
            take(rightLimit, lineCount);
        }
        rim(fullEnd, colEnd);
    }
}

void SoftwareRasterizer::FillRing(Vector2 center, float outerRadius, float innerRadius, SDL_Color color,
                                  float feather) {
    if (!_surface || _clip.w <= 0 || _clip.h <= 0 || color.a == 0)
        return;
    if (!(outerRadius > innerRadius) || !(innerRadius > 0) || !std::isfinite(center.x) ||
        !std::isfinite(center.y)) {
        return;
    }
    feather = std::max(feather, 0.0f);
    const float hw = feather * 0.5f;
    const float invFeather = feather > 0 ? 1.0f / feather : 1e6f;
    const float touch = outerRadius + hw;      // pixel centres nearer than this are touched
    const float full = outerRadius - hw;       // ... nearer than this, inside the outer ramp
    const float innerTouch = innerRadius + hw; // ... nearer than this, on the inner ramp or in the hole
    const float hole = innerRadius - hw;       // ... nearer than this, in the hole
    const int rowBegin = std::max(CeilToInt(center.y - touch - 0.5f), _clip.y);
    const int rowEnd = std::min(CeilToInt(center.y + touch - 0.5f), _clip.y + _clip.h);
    const int clipLeft = _clip.x, clipRight = _clip.x + _clip.w;
    if (rowBegin >= rowEnd || center.x + touch < clipLeft || center.x - touch > clipRight)
        return;

    const uint32_t packed = ((uint32_t(color.r) << _rShift) | (uint32_t(color.g) << _gShift) |
                             (uint32_t(color.b) << _bShift) | (_hasAlpha ? (0xFFu << _aShift) : 0));
    const uint32_t srcLo = packed & kLanes, srcHi = (packed >> 8) & kLanes;
    const uint32_t ca = color.a, inv = 255 - ca;
    const uint32_t preLo = srcLo * ca, preHi = srcHi * ca;
    const float alphaScale = static_cast<float>(ca);
    const uint32_t keep = _channelMask;
    auto* pixels = static_cast<uint8_t*>(_surface->pixels);
    const int pitch = _surface->pitch;
    // Columns whose centres lie within `halfWidth` of the centre column: [first, last).
    auto within = [&](float halfWidth, int& first, int& last) {
        first = std::clamp(CeilToInt(center.x - halfWidth - 0.5f), clipLeft, clipRight);
        last = std::clamp(FloorToInt(center.x + halfWidth - 0.5f) + 1, first, clipRight);
    };
    for (int row = rowBegin; row < rowEnd; ++row) {
        const float dy = row + 0.5f - center.y, dy2 = dy * dy;
        if (dy2 >= touch * touch)
            continue;
        auto* line = reinterpret_cast<uint32_t*>(pixels + row * pitch);
        auto ramp = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                const float dx = x + 0.5f - center.x;
                const float r = std::sqrt(dx * dx + dy2);
                const float d = std::min(outerRadius - r, r - innerRadius);
                const float t = std::clamp(0.5f + d * invFeather, 0.0f, 1.0f);
                const uint32_t a = static_cast<uint32_t>(alphaScale * t);
                if (a != 0)
                    line[x] = BlendLanes(line[x], srcLo, srcHi, a) & keep;
            }
        };
        auto solid = [&](int from, int to) {
            if (from >= to)
                return;
            if (ca == 255) {
                FillRun(line + from, to - from, packed);
            } else {
                BlendRun(line + from, to - from, preLo, preHi, inv, keep);
            }
        };
        // One half of the row: ramps around a fully covered run [fullFrom, fullTo).
        auto half = [&](int from, int to, int fullFrom, int fullTo) {
            fullFrom = std::clamp(fullFrom, from, to);
            fullTo = std::clamp(fullTo, fullFrom, to);
            ramp(from, fullFrom);
            solid(fullFrom, fullTo);
            ramp(fullTo, to);
        };
        int colBegin, colEnd;
        within(std::sqrt(touch * touch - dy2), colBegin, colEnd);
        if (colBegin >= colEnd)
            continue;
        int fullBegin = colEnd, fullEnd = colEnd; // inside the outer ramp
        if (full > 0 && dy2 < full * full)
            within(std::sqrt(full * full - dy2), fullBegin, fullEnd);
        int innerBegin = colEnd, innerEnd = colEnd; // on the inner ramp or in the hole
        if (dy2 < innerTouch * innerTouch)
            within(std::sqrt(innerTouch * innerTouch - dy2), innerBegin, innerEnd);
        int holeBegin = colEnd, holeEnd = colEnd; // untouched middle
        if (hole > 0 && dy2 < hole * hole)
            within(std::sqrt(hole * hole - dy2), holeBegin, holeEnd);
        if (fullBegin >= fullEnd) {
            ramp(colBegin, holeBegin < holeEnd ? holeBegin : colEnd);
            if (holeBegin < holeEnd)
                ramp(holeEnd, colEnd);
            continue;
        }
        if (innerBegin >= innerEnd) {
            half(colBegin, colEnd, fullBegin, fullEnd);
            continue;
        }
        // Left of the inner circle, its ramp and hole, then right of it.
        half(colBegin, innerBegin, fullBegin, fullEnd);
        if (holeBegin < holeEnd) {
            ramp(innerBegin, holeBegin);
            ramp(holeEnd, innerEnd);
        } else {
            ramp(innerBegin, innerEnd);
        }
        half(innerEnd, colEnd, fullBegin, fullEnd);
    }
}

bool SoftwareRasterizer::BlendCoverage(const uint8_t* coverage, int width, int height, int x, int y,
                                       SDL_Color tint) {
    if (!_surface)
        return false;
    // SDL takes three routes: a tinted blit through its generic blitter (exact divisions by 255),
    // and for untinted glyphs one of two shift-by-8 blitters, picked by the target's layout.
    enum class Route { Tinted, PlainSwizzled, PlainSameLayout };
    Route route = Route::Tinted;
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
        if (_rShift == 16 && _gShift == 8 && _bShift == 0 && (!_hasAlpha || _aShift == 24)) {
            route = Route::PlainSameLayout;
        } else if (_rShift == 0 && _gShift == 8 && _bShift == 16 && _hasAlpha && _aShift == 24) {
            route = Route::PlainSwizzled;
        } else {
            return false;
        }
    }
    if (!coverage || width <= 0 || height <= 0 || tint.a == 0)
        return true;
    const int colBegin = std::max(x, _clip.x), colEnd = std::min(x + width, _clip.x + _clip.w);
    const int rowBegin = std::max(y, _clip.y), rowEnd = std::min(y + height, _clip.y + _clip.h);
    if (colBegin >= colEnd || rowBegin >= rowEnd)
        return true;

    auto* pixels = static_cast<uint8_t*>(_surface->pixels);
    const int pitch = _surface->pitch;
    const int rs = _rShift, gs = _gShift, bs = _bShift, as = _aShift;
    const uint32_t keep = _channelMask, alphaBits = _hasAlpha ? (0xFFu << as) : 0u;
    const uint32_t tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    const uint32_t white = ((0xFFu << rs) | (0xFFu << gs) | (0xFFu << bs) | alphaBits) & keep;
    [[maybe_unused]] const uint32_t tintBytes = (tr << rs) | (tg << gs) | (tb << bs) | alphaBits;
    for (int row = rowBegin; row < rowEnd; ++row) {
        const uint8_t* src =
            coverage + static_cast<size_t>(row - y) * static_cast<size_t>(width) + (colBegin - x);
        auto* line = reinterpret_cast<uint32_t*>(pixels + row * pitch);
        int col = colBegin;
#ifdef __SSE2__
        if (route == Route::Tinted) {
            col = BlendTintedGroups(line, src, colBegin, colEnd, tintBytes, ta, keep);
        } else {
            col = BlendPlainGroups(line, src, colBegin, colEnd, route == Route::PlainSwizzled, white, keep);
        }
        src += col - colBegin;
#endif
        for (; col < colEnd; ++col) {
            // Most of a text's box is empty: step over blank texels eight at a time.
            if (col + 8 <= colEnd) {
                uint64_t eight;
                std::memcpy(&eight, src, sizeof eight);
                if (eight == 0) {
                    src += 8;
                    col += 7;
                    continue;
                }
            }
            const uint32_t c = *src++;
            if (c == 0)
                continue;
            const uint32_t d = line[col];
            const uint32_t dr = (d >> rs) & 0xFF, dg = (d >> gs) & 0xFF, db = (d >> bs) & 0xFF;
            const uint32_t da = (d >> as) & 0xFF;
            uint32_t r, g, b, a;
            if (route == Route::Tinted) {
                const uint32_t sa = c * ta / 255;
                if (sa == 0)
                    continue;
                uint32_t sr = tr, sg = tg, sb = tb;
                if (sa < 255) {
                    sr = sr * sa / 255;
                    sg = sg * sa / 255;
                    sb = sb * sa / 255;
                }
                const uint32_t inv = 255 - sa;
                r = sr + dr * inv / 255;
                g = sg + dg * inv / 255;
                b = sb + db * inv / 255;
                a = sa + da * inv / 255;
            } else if (c == 255) {
                line[col] = white;
                continue;
            } else if (route == Route::PlainSwizzled) {
                r = (((255 - dr) * c) >> 8) + dr;
                g = (((255 - dg) * c) >> 8) + dg;
                b = (((255 - db) * c) >> 8) + db;
                a = c + ((da * (255 - c)) >> 8);
            } else {
                const uint32_t s = (255 * c) >> 8, inv = 255 - c;
                r = s + ((dr * inv) >> 8);
                g = s + ((dg * inv) >> 8);
                b = s + ((db * inv) >> 8);
                a = s + ((da * inv) >> 8);
            }
            line[col] = ((r << rs) | (g << gs) | (b << bs) | (_hasAlpha ? a << as : 0u)) & keep;
        }
    }
    return true;
}

} // namespace engine
