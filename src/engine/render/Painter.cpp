// Painter: outlines → pixel-space triangles with a feathered rim → SDL or the direct rasteriser.
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/TextCache.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

// Yields exactly zero for a vector too short to have a direction, so callers test both components
// against 0 to catch degenerate edges instead of dividing by a tiny length.
Vector2 Normalized(Vector2 v) {
    const float len = v.Length();
    return len > 1e-8f ? v / len : Vector2{0, 0};
}

// Shoelace sum: the sign tells the winding. The outline (0,0), (1,0), (1,1), (0,1) gives +1, and
// the same points in reverse order give -1. The modulo closes the loop from the last point to the
// first.
float SignedArea(const Vector2* p, int n) {
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Convex: every turn goes the same way and the outline winds once (y changes direction twice).
bool IsConvexOutline(const Vector2* p, int n) {
    // The turn test alone would accept a five-pointed star drawn in one stroke, since it turns the
    // same way at every tip but winds twice; counting the changes of y direction rejects it.
    int turn = 0, ySign = 0, firstYSign = 0, yFlips = 0;
    for (int i = 0; i < n; ++i) {
        // Wrapping by one subtraction needs n of at least 2; the callers in this file drop
        // outlines with fewer than 3 points first.
        const int j = i + 1 < n ? i + 1 : i + 1 - n, k = i + 2 < n ? i + 2 : i + 2 - n; // no divisions
        const Vector2 a = p[i], b = p[j], c = p[k];
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // Nearly straight corners count as no turn, so rounding noise on points along a line can't
        // pass for a turn the other way.
        const int s = cross > 1e-3f ? 1 : (cross < -1e-3f ? -1 : 0);
        if (s != 0) {
            if (turn != 0 && s != turn)
                return false;
            turn = s;
        }
        const float dy = b.y - a.y;
        const int ys = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
        if (ys != 0) {
            if (firstYSign == 0)
                firstYSign = ys;
            if (ySign != 0 && ys != ySign)
                ++yFlips;
            ySign = ys;
        }
    }
    // The loop compares neighbouring edges only, so the last one still has to be compared with the
    // first. A square gives the signs 0, +1, 0, -1: one flip in the loop and one here, which makes
    // the permitted two.
    if (ySign != 0 && ySign != firstYSign)
        ++yFlips; // closing the loop
    return yFlips <= 2;
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The clamp comes
// first because casting an out-of-range float to a byte is undefined.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

// Square root of the area scale, so stretching by 2 and 8 gives 4. The sign of the determinant is
// dropped, so mirroring doesn't change it.
float MeanScale(const Affine2D& m) {
    return std::sqrt(std::fabs(m.Determinant()));
}

// Mirroring and unequal scales pass; a quarter turn does not, because it moves the scale into b
// and c.
bool IsAxisAligned(const Affine2D& m) {
    return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
}

// The two transformed axes must have equal length and be perpendicular, within a tolerance that
// grows with the scale. Mirroring is accepted; a matrix that collapses the first axis is not.
bool IsSimilarity(const Affine2D& m) {
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    const float tolerance = 1e-4f * std::max(sx, sy);
    return sx > 0 && std::fabs(sx - sy) <= tolerance && std::fabs(m.a * m.c + m.b * m.d) <= tolerance * sx;
}

SDL_Color ToSDLColor(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Picks the step angle at which a chord strays a quarter pixel from the arc: r * (1 - cos(step /
// 2)) = 0.25. For r = 100 the step is about 0.1415, so a full turn takes 45 segments. The lower
// limit is two segments per quarter turn, the upper one 256.
int Painter::CircleSegments(float radiusPixels, float arcRadians) {
    const float r = std::max(radiusPixels, 0.5f);
    const float step = 2.0f * std::acos(std::max(1.0f - 0.25f / r, -1.0f));
    const int n = static_cast<int>(std::ceil(std::fabs(arcRadians) / std::max(step, 1e-3f)));
    return std::clamp(n, std::max(2, static_cast<int>(arcRadians / (kPi * 0.5f)) * 2), 256);
}

// Direct drawing is used only if a surface is given and the rasteriser accepts it. ApplyClip comes
// last because it passes the clip on to whichever targets were chosen above. The frame clip is not
// reset here, so it carries over from before.
void Painter::Begin(SDL_Renderer* renderer, SDL_Surface* directTarget) {
    _renderer = renderer;
    _direct = directTarget != nullptr && _raster.SetTarget(directTarget);
    _sdlPending = true; // whatever the caller queued (the clear) must land before direct pixels
    _m = Affine2D::Identity();
    _clips.clear();
    ApplyClip();
}

// Queued SDL commands are flushed in direct mode so they reach the target before the caller goes
// on. Clips left on the stack are dropped, which leaves the frame clip, if there is one.
void Painter::End() {
    if (_direct && _sdlPending && _renderer)
        SDL_RenderFlush(_renderer);
    _sdlPending = false;
    if (!_clips.empty()) {
        _clips.clear();
        ApplyClip();
    }
}

// While recording nothing has been drawn, so the renderer is left alone.
void Painter::Flush() {
    if (_renderer && !_recorder)
        SDL_RenderFlush(_renderer);
    _sdlPending = false;
}

SDL_Rect Painter::ClipInForce() const {
    return _hasClip ? _clip : SDL_Rect{0, 0, _targetW, _targetH};
}

// Each stored clip is already cut by the one beneath it, so the top entry alone stands for the
// whole stack and popping restores the earlier state without recomputing.
void Painter::PushClip(const SDL_Rect& pixels) {
    SDL_Rect r = pixels;
    if (!_clips.empty()) {
        SDL_Rect out;
        // Disjoint rectangles leave a zero-size clip, which later pushes keep empty, so nested
        // drawing stays hidden until the matching pop.
        if (!SDL_IntersectRect(&_clips.back(), &pixels, &out))
            out = {pixels.x, pixels.y, 0, 0};
        r = out;
    }
    _clips.push_back(r);
    ApplyClip();
}

// A pop on an empty stack is ignored, so the frame clip can't be removed this way.
void Painter::PopClip() {
    if (_clips.empty())
        return;
    _clips.pop_back();
    ApplyClip();
}

// Gives the texture a number that is not reused, unlike its address, which a new texture may get
// after the old one is destroyed. DrawTexture hashes this number while recording. Counting starts
// at 1 because a null user pointer means untagged.
void TagTexture(SDL_Texture* texture) {
    static uintptr_t serial = 0;
    if (texture != nullptr)
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(++serial));
}

// The rectangle is copied, so the caller's need not outlive the call. It is kept apart from the
// stack and combined with it in ApplyClip; null removes it.
void Painter::SetFrameClip(const SDL_Rect* clip) {
    _hasFrameClip = clip != nullptr;
    if (clip)
        _frameClip = *clip;
    ApplyClip();
}

// Works out the clip in force from the stack top and the frame clip, then hands it to the renderer
// and the rasteriser. Anything that changes either source has to call this, since drawing relies
// on the stored result.
void Painter::ApplyClip() {
    _hasClip = !_clips.empty() || _hasFrameClip;
    if (!_clips.empty() && _hasFrameClip) {
        if (!SDL_IntersectRect(&_clips.back(), &_frameClip, &_clip))
            _clip = {_frameClip.x, _frameClip.y, 0, 0};
    } else if (_hasClip) {
        _clip = _clips.empty() ? _frameClip : _clips.back();
    }
    const SDL_Rect* clip = _hasClip ? &_clip : nullptr;
    // A recording pass needs _clip and _hasClip, which Record reads, but must not change the state
    // of the real targets.
    if (_recorder)
        return;
    if (_renderer) {
        // An empty SDL clip rectangle means "no clipping", so an empty clip is a 1-pixel one
        // outside the target instead.
        if (clip && (clip->w <= 0 || clip->h <= 0)) {
            const SDL_Rect nowhere{-10, -10, 1, 1};
            SDL_RenderSetClipRect(_renderer, &nowhere);
        } else {
            SDL_RenderSetClipRect(_renderer, clip);
        }
        // Clip changes count as pending SDL work, so the next direct fill flushes first.
        _sdlPending = true;
    }
    if (_direct)
        _raster.SetClip(clip);
}

// Finishes a primitive's hash and stores it with the pixels it may touch. The box is rounded
// outwards after growing by the feather plus one: x from 10.2 to 20.6 with a feather of 1 grows by
// 2 and covers 8 to 23, a width of 15.
void Painter::Record(PrimitiveHash& hash, float minX, float minY, float maxX, float maxY) {
    const float grow = _feather + 1.0f;
    SDL_Rect box{static_cast<int>(std::floor(minX - grow)), static_cast<int>(std::floor(minY - grow)), 0, 0};
    box.w = static_cast<int>(std::ceil(maxX + grow)) - box.x;
    box.h = static_cast<int>(std::ceil(maxY + grow)) - box.y;
    hash.AddPixel(_feather);
    if (_hasClip) {
        // The clip is part of the hash because the same shape under another clip gives other
        // pixels. The low half is cast to 32 bits first, so a negative value doesn't spill its
        // sign into the high half.
        hash.Add(static_cast<uint64_t>(_clip.x) << 32 ^ static_cast<uint32_t>(_clip.y));
        hash.Add(static_cast<uint64_t>(_clip.w) << 32 ^ static_cast<uint32_t>(_clip.h));
        SDL_Rect inside;
        // A primitive that is wholly clipped away is still recorded, with an empty box.
        if (!SDL_IntersectRect(&box, &_clip, &inside))
            inside = {box.x, box.y, 0, 0};
        box = inside;
    }
    _recorder->Add(hash.value(), box);
}

// Hashes the vertices gathered in _px with their colours and finds their bounds. Callers add a
// number for the kind of primitive beforehand, so equal vertices drawn by different routes hash
// differently.
void Painter::RecordPixels(PrimitiveHash& hash) {
    if (_px.empty())
        return;
    float minX = _px[0].x, maxX = minX, minY = _px[0].y, maxY = minY;
    for (size_t i = 0; i < _px.size(); ++i) {
        const Vector2 p = _px[i];
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        hash.AddPixel(p.x);
        hash.AddPixel(p.y);
        hash.AddColor(_pxColors[i]);
    }
    Record(hash, minX, minY, maxX, maxY);
}

// Direct fills write to the surface at once while SDL batches its commands, so anything queued
// earlier must land first or it would cover the newer pixels. The flag saves a flush when nothing
// is waiting.
void Painter::SyncBeforeDirect() {
    if (_sdlPending && _renderer)
        SDL_RenderFlush(_renderer);
    _sdlPending = false;
}

// These buffers are shared scratch space for one primitive at a time. Clearing them keeps their
// memory for the next one.
void Painter::BeginPixels() {
    _px.clear();
    _pxColors.clear();
    _tri.clear();
    _edges.clear();
}

// _px and _pxColors must stay the same length, as later steps read both with one index.
void Painter::AddPixelVertex(Vector2 p, SDL_Color c) {
    _px.push_back(p);
    _pxColors.push_back(c);
}

// Cuts the outline into a fan around its first vertex: four points give 0,1,2 and 0,2,3. The
// winding is measured on the transformed points, so a mirroring matrix is already accounted for
// and no flip is passed on. Needs BeginPixels first, since the whole of _tri and _edges is
// emitted.
void Painter::EmitConvexPixels(int firstVertex, int count) {
    if (count < 3)
        return;
    const float side = SignedArea(_px.data() + firstVertex, count) >= 0 ? 1.0f : -1.0f;
    for (int i = 1; i + 1 < count; ++i) {
        _tri.push_back(firstVertex);
        _tri.push_back(firstVertex + i);
        _tri.push_back(firstVertex + i + 1);
    }
    for (int i = 0; i < count; ++i) {
        _edges.push_back({firstVertex + i, firstVertex + (i + 1) % count, side});
    }
    EmitFeathered(firstVertex, count, _tri.data(), static_cast<int>(_tri.size()), _edges.data(),
                  static_cast<int>(_edges.size()), false);
}

// Returns true when the primitive has been dealt with; on false the caller must emit triangles
// itself. While recording it reports success without testing convexity, because hashing the
// outline is enough to notice a change.
bool Painter::FillConvexDirect(SDL_Color color) {
    if (_recorder) {
        PrimitiveHash hash;
        hash.Add(1);
        RecordPixels(hash);
        return true;
    }
    if (!_direct)
        return false;
    const int count = static_cast<int>(_px.size());
    if (!IsConvexOutline(_px.data(), count))
        return false;
    SyncBeforeDirect();
    _raster.FillConvex(_px.data(), count, color, _feather);
    return true;
}

// Draws triangles with a soft rim: outline vertices move inwards by half the feather, and
// transparent twins are placed the same distance outwards, so the fade is centred on the true
// edge. A side of +1 means the fill lies where the cross product with i→j is positive; flip
// reverses this for sides given in local coordinates under a mirroring matrix.
void Painter::EmitFeathered(int firstVertex, int count, const int* triangles, int indexCount,
                            const BoundaryEdge* boundary, int boundaryCount, bool flip) {
    if (_recorder) {
        PrimitiveHash hash;
        hash.Add(2);
        for (int i = 0; i < indexCount; ++i)
            hash.Add(static_cast<uint64_t>(triangles[i]));
        // Both indices share one word, and the filled side, after the flip, goes into the top bit,
        // which a non-negative index never reaches.
        for (int e = 0; e < boundaryCount; ++e)
            hash.Add(static_cast<uint64_t>(boundary[e].i) << 32 ^ static_cast<uint32_t>(boundary[e].j) ^
                     (boundary[e].side * (flip ? -1 : 1) > 0 ? 1ull << 63 : 0));
        RecordPixels(hash);
        return;
    }
    // The work arrays start at vertex 0 whatever firstVertex is, because triangles and edges hold
    // absolute indices into _px.
    const int n = firstVertex + count;
    const float hw = _feather * 0.5f;
    _verts.clear();
    _indices.clear();
    _normalSum.assign(n, Vector2{0, 0});
    _firstNormal.assign(n, Vector2{0, 0});
    _outer.assign(n, -1);
    const float flipSign = flip ? -1.0f : 1.0f;
    for (int e = 0; e < boundaryCount; ++e) {
        const BoundaryEdge& be = boundary[e];
        const Vector2 d = Normalized(_px[be.j] - _px[be.i]);
        // Coincident points give no direction; their vertices take a normal from their other edges
        // instead.
        if (d.x == 0 && d.y == 0)
            continue;
        // Points away from the fill: for an edge along (1, 0) with side 1 the fill is towards +y
        // and the normal is (0, -1).
        const Vector2 nrm = Vector2{d.y, -d.x} * (be.side * flipSign);
        for (int v : {be.i, be.j}) {
            if (_firstNormal[v].x == 0 && _firstNormal[v].y == 0)
                _firstNormal[v] = nrm;
            _normalSum[v] += nrm;
        }
    }
    for (int v = 0; v < n; ++v) {
        Vector2 pos = _px[v];
        const Vector2 first = _firstNormal[v];
        // Vertices that got no normal are interior ones, or lie on degenerate edges only; they
        // stay in place and get no twin.
        if (hw > 0 && (first.x != 0 || first.y != 0)) {
            Vector2 m = Normalized(_normalSum[v]);
            // Opposite normals, as at a spike, cancel out, so the first edge's normal is used.
            if (m.x == 0 && m.y == 0)
                m = first;
            // Moving along the averaged normal must be longer than hw to shift both edges by hw.
            // At a right angle k is 0.707, so with a feather of 1 the offset is (0.5, 0.5). The
            // floor of 0.25 keeps sharp tips from shooting out further than 4 * hw.
            const float k = std::max(m.Dot(first), 0.25f);
            const Vector2 off = m * (hw / k);
            _outer[v] = 0; // has an outer twin; its index is set below
            _verts.push_back({{pos.x - off.x, pos.y - off.y}, _pxColors[v], {0, 0}});
            _normalSum[v] = off; // keep the offset for the outer vertex
        } else {
            _verts.push_back({{pos.x, pos.y}, _pxColors[v], {0, 0}});
            _outer[v] = -1;
        }
    }
    // The twins go after all inner vertices, so the caller's triangle indices still point at the
    // right ones.
    for (int v = 0; v < n; ++v) {
        if (_outer[v] == -1)
            continue;
        const Vector2 off = _normalSum[v];
        SDL_Color c = _pxColors[v];
        // Keeping the colour and zeroing only the alpha makes the rim fade out without shifting
        // towards another hue.
        c.a = 0;
        _outer[v] = static_cast<int>(_verts.size());
        _verts.push_back({{_px[v].x + off.x, _px[v].y + off.y}, c, {0, 0}});
    }
    _indices.assign(triangles, triangles + indexCount);
    if (hw > 0) {
        for (int e = 0; e < boundaryCount; ++e) {
            const BoundaryEdge& be = boundary[e];
            const int oi = _outer[be.i], oj = _outer[be.j];
            if (oi < 0 || oj < 0)
                continue;
            // Two triangles join each outline edge to its outer copy and carry the fade from full
            // to zero alpha.
            _indices.insert(_indices.end(), {be.i, be.j, oj, be.i, oj, oi});
        }
    }
    Submit();
}

void Painter::Submit() {
    if (_indices.empty())
        return;
    if (_direct) {
        SyncBeforeDirect();
        _raster.FillTriangles(_verts.data(), _indices.data(), static_cast<int>(_indices.size()));
        return;
    }
    if (!_renderer)
        return;
    // Geometry without a texture uses the renderer's draw blend mode, which is no blending by
    // default; the rim would then come out as a hard border.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, nullptr, _verts.data(), static_cast<int>(_verts.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
}

// Tries the rasteriser's convex fill first and falls back to a feathered fan. Points are
// transformed here, so they are expected in local coordinates, wound either way.
void Painter::FillPolygon(const Vector2* points, int count, Color color) {
    if (count < 3)
        return;
    BeginPixels();
    const SDL_Color c = ToSDLColor(color);
    for (int i = 0; i < count; ++i)
        AddPixelVertex(_m.Apply(points[i]), c);
    if (FillConvexDirect(c))
        return;
    EmitConvexPixels(0, count);
}

void Painter::FillPolygon(const Vector2* points, const Color* colors, int count) {
    if (count < 3)
        return;
    BeginPixels();
    for (int i = 0; i < count; ++i)
        AddPixelVertex(_m.Apply(points[i]), ToSDLColor(colors[i]));
    // Compared after conversion to bytes, so colours that differ by less than one step still take
    // the quicker single-colour fill.
    const bool uniform = std::all_of(_pxColors.begin(), _pxColors.end(),
                                     [&](SDL_Color c) { return SameColor(c, _pxColors[0]); });
    if (uniform && FillConvexDirect(_pxColors[0]))
        return;
    EmitConvexPixels(0, count);
}

// Takes ready-made triangles and outline edges. Vertex colours are multiplied by the tint; without
// them the tint is the colour. The edges' sides hold for the untransformed points, hence the flip
// when the determinant is negative.
void Painter::FillMesh(const Vector2* points, const Color* colors, Color tint, int count,
                       const int* triangles, int indexCount, const BoundaryEdge* boundary,
                       int boundaryCount) {
    if (count < 3 || indexCount < 3)
        return;
    BeginPixels();
    for (int i = 0; i < count; ++i) {
        Color c = tint;
        if (colors)
            c = {colors[i].r * tint.r, colors[i].g * tint.g, colors[i].b * tint.b, colors[i].a * tint.a};
        AddPixelVertex(_m.Apply(points[i]), ToSDLColor(c));
    }
    EmitFeathered(0, count, triangles, indexCount, boundary, boundaryCount, _m.Determinant() < 0);
}

void Painter::FillRect(float x, float y, float w, float h, Color color) {
    const Vector2 pts[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    FillPolygon(pts, 4, color);
}

void Painter::FillGradientRect(float x, float y, float w, float h, Color bottomLeft, Color bottomRight,
                               Color topLeft, Color topRight) {
    if (_direct || _recorder) {
        // The rasteriser mixes the four corners at every pixel, rim and all, in one pass.
        const Vector2 corners[4] = {_m.Apply({x, y}), _m.Apply({x + w, y}), _m.Apply({x + w, y + h}),
                                    _m.Apply({x, y + h})};
        // The colours follow the corners around the outline, so top right comes before top left
        // here, unlike in the parameter list.
        const SDL_Color colors[4] = {ToSDLColor(bottomLeft), ToSDLColor(bottomRight), ToSDLColor(topRight),
                                     ToSDLColor(topLeft)};
        if (_recorder) {
            BeginPixels();
            for (int i = 0; i < 4; ++i)
                AddPixelVertex(corners[i], colors[i]);
            PrimitiveHash hash;
            hash.Add(3);
            RecordPixels(hash);
            return;
        }
        SyncBeforeDirect();
        _raster.FillGradient(corners, colors, _feather);
        return;
    }
    // Triangles interpolate linearly, so a gradient varying along both axes gets a grid.
    const bool alongX = !(bottomLeft == bottomRight && topLeft == topRight);
    const bool alongY = !(bottomLeft == topLeft && bottomRight == topRight);
    // Mixing along both axes isn't linear, and two triangles would show a crease along their
    // diagonal. An 8 by 8 grid brings it close; a gradient along one axis is exact with a single
    // cell.
    const int cells = (alongX && alongY) ? 8 : 1;
    BeginPixels();
    // Vertices go row by row from the bottom, so row r, column c has index r * (cells + 1) + c:
    // with 8 cells, row 2 and column 3 is vertex 21.
    for (int row = 0; row <= cells; ++row) {
        const float v = static_cast<float>(row) / cells;
        const Color left = Color::Lerp(bottomLeft, topLeft, v), right = Color::Lerp(bottomRight, topRight, v);
        for (int col = 0; col <= cells; ++col) {
            const float u = static_cast<float>(col) / cells;
            AddPixelVertex(_m.Apply({x + w * u, y + h * v}), ToSDLColor(Color::Lerp(left, right, u)));
        }
    }
    const int stride = cells + 1;
    for (int row = 0; row < cells; ++row) {
        for (int col = 0; col < cells; ++col) {
            const int a = row * stride + col, b = a + 1, c = a + stride, d = c + 1;
            _tri.insert(_tri.end(), {a, b, d, a, d, c});
        }
    }
    // Outline counter-clockwise in the local y-up frame: filled side on the left.
    for (int col = 0; col < cells; ++col)
        _edges.push_back({col, col + 1, 1});
    for (int row = 0; row < cells; ++row)
        _edges.push_back({row * stride + cells, (row + 1) * stride + cells, 1});
    for (int col = cells; col > 0; --col)
        _edges.push_back({cells * stride + col, cells * stride + col - 1, 1});
    for (int row = cells; row > 0; --row)
        _edges.push_back({row * stride, (row - 1) * stride, 1});
    EmitFeathered(0, static_cast<int>(_px.size()), _tri.data(), static_cast<int>(_tri.size()), _edges.data(),
                  static_cast<int>(_edges.size()), _m.Determinant() < 0);
}

void Painter::FillRoundedRect(float x, float y, float w, float h, float radius, Color color) {
    // At most half the shorter side, so opposite corners can't overlap: a 30 by 10 rectangle with
    // radius 8 gets 5.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (radius <= 0) {
        FillRect(x, y, w, h, color);
        return;
    }
    _local.clear();
    // Segments are counted from the radius in pixels, so corners stay smooth when zoomed.
    // FillPolygon reads _local while it fills _px and must not reuse _local itself.
    RoundedRectOutline(_local, x, y, w, h, radius, CircleSegments(radius * MeanScale(_m), kPi * 0.5f));
    FillPolygon(_local.data(), static_cast<int>(_local.size()), color);
}

void Painter::FillCircle(Vector2 center, float radius, Color color) {
    FillEllipse(center, radius, radius, color);
}

void Painter::FillEllipse(Vector2 center, float radiusX, float radiusY, Color color) {
    const float pixelRadius = std::max(std::fabs(radiusX), std::fabs(radiusY)) * MeanScale(_m);
    if (pixelRadius <= 0)
        return;
    // Below the feather width a disc would invert its inner rim: draw it at that size, fainter.
    if (pixelRadius * 2 < _feather) {
        // The radii grow and the alpha drops by the square, which keeps the total coverage. With a
        // feather of 1 and a pixel radius of 0.25, the disc doubles in size, covers four times the
        // area and has a quarter of the alpha.
        const float grow = _feather / (pixelRadius * 2);
        color.a *= 1.0f / (grow * grow);
        radiusX *= grow;
        radiusY *= grow;
    }
    const int seg = std::max(CircleSegments(pixelRadius, 2 * kPi), 8);
    _local.clear();
    EllipseOutline(_local, center, radiusX, radiusY, seg);
    FillPolygon(_local.data(), seg, color);
}

// The radius runs along the middle of the band: radius 10 and thickness 4 fill from 8 to 12. A
// band thick enough to reach the centre becomes a disc.
void Painter::FillRing(Vector2 center, float radius, float thickness, Color color) {
    const float outerR = radius + thickness * 0.5f, innerR = std::max(radius - thickness * 0.5f, 0.0f);
    if (innerR <= 0) {
        FillCircle(center, outerR, color);
        return;
    }
    // Under unequal scaling or skew the circles would turn into ellipses, so those rings go
    // through the triangles below.
    if ((_direct || _recorder) && IsSimilarity(_m)) {
        // Circles stay circles: the rasteriser measures each pixel to both of them at once.
        const float scale = MeanScale(_m);
        if (_recorder) {
            const Vector2 c = _m.Apply(center);
            const float r = outerR * scale;
            PrimitiveHash hash;
            // The centre and the two radii describe the ring fully, so no vertices are built and
            // the box comes from the outer circle.
            hash.Add(4);
            hash.AddPixel(c.x);
            hash.AddPixel(c.y);
            hash.AddPixel(r);
            hash.AddPixel(innerR * scale);
            hash.AddColor(ToSDLColor(color));
            Record(hash, c.x - r, c.y - r, c.x + r, c.y + r);
            return;
        }
        SyncBeforeDirect();
        _raster.FillRing(_m.Apply(center), outerR * scale, innerR * scale, ToSDLColor(color), _feather);
        return;
    }
    const int seg = std::max(CircleSegments(outerR * MeanScale(_m), 2 * kPi), 8);
    BeginPixels();
    const SDL_Color c = ToSDLColor(color);
    // Each step adds an outer and then an inner vertex, so even indices lie on the outer rim and
    // odd ones on the inner.
    for (int s = 0; s < seg; ++s) {
        const float t = 2 * kPi * s / seg;
        const Vector2 dir{std::cos(t), std::sin(t)};
        AddPixelVertex(_m.Apply(center + dir * outerR), c);
        AddPixelVertex(_m.Apply(center + dir * innerR), c);
    }
    for (int s = 0; s < seg; ++s) {
        // The modulo joins the last step to the first: with 8 segments, step 7 links vertices 14
        // and 15 to 0 and 1.
        const int o0 = 2 * s, i0 = o0 + 1, o1 = 2 * ((s + 1) % seg), i1 = o1 + 1;
        _tri.insert(_tri.end(), {o0, o1, i1, o0, i1, i0});
        _edges.push_back({o0, o1, 1});  // outer rim counter-clockwise: filled side inside
        _edges.push_back({i0, i1, -1}); // inner rim: filled side outside
    }
    EmitFeathered(0, static_cast<int>(_px.size()), _tri.data(), static_cast<int>(_tri.size()), _edges.data(),
                  static_cast<int>(_edges.size()), _m.Determinant() < 0);
}

// The end points are transformed first and the shape is built in pixels, so the width is even
// along the line and caps stay round under any matrix.
void Painter::Line(Vector2 a, Vector2 b, float width, Color colorA, Color colorB, bool roundCaps) {
    const Vector2 pa = _m.Apply(a), pb = _m.Apply(b);
    float hw = width * MeanScale(_m) * 0.5f;
    if (hw <= 0)
        return;
    // A line thinner than the feather is drawn at the feather's width and made fainter: 0.25
    // pixels wide with a feather of 1 becomes 1 pixel at a quarter of the alpha.
    if (hw * 2 < _feather) {
        const float fade = hw * 2 / _feather;
        colorA.a *= fade;
        colorB.a *= fade;
        hw = _feather * 0.5f;
    }
    Vector2 dir = Normalized(pb - pa);
    // A line of no length has no direction; any will do, and round caps then still draw a dot.
    if (dir.x == 0 && dir.y == 0)
        dir = {1, 0};
    const Vector2 nrm{-dir.y, dir.x};
    const float len = (pb - pa).Length();
    const SDL_Color ca = ToSDLColor(colorA), cb = ToSDLColor(colorB);
    BeginPixels();
    if (roundCaps) {
        // This count is for one cap. Each cap has seg + 1 points, and the straight sides come from
        // joining the end of one cap to the start of the other.
        const int seg = CircleSegments(hw, kPi);
        // b's half circle, then a's: one convex outline.
        for (int s = 0; s <= seg; ++s) {
            const float t = -kPi * 0.5f + kPi * s / seg;
            AddPixelVertex(pb + (dir * std::cos(t) + nrm * std::sin(t)) * hw, cb);
        }
        for (int s = 0; s <= seg; ++s) {
            const float t = kPi * 0.5f + kPi * s / seg;
            AddPixelVertex(pa + (dir * std::cos(t) + nrm * std::sin(t)) * hw, ca);
        }
        // Colour along the segment by projection, so caps keep their end's colour.
        if (!(colorA == colorB) && len > 0) {
            for (size_t i = 0; i < _px.size(); ++i) {
                // 0 at a and 1 at b; points on the caps project beyond the ends and are clamped.
                const float t = std::clamp((_px[i] - pa).Dot(dir) / len, 0.0f, 1.0f);
                _pxColors[i] = ToSDLColor(Color::Lerp(colorA, colorB, t));
            }
        }
    } else {
        AddPixelVertex(pa - nrm * hw, ca);
        AddPixelVertex(pb - nrm * hw, cb);
        AddPixelVertex(pb + nrm * hw, cb);
        AddPixelVertex(pa + nrm * hw, ca);
    }
    if (SameColor(ca, cb) && FillConvexDirect(ca))
        return;
    EmitConvexPixels(0, static_cast<int>(_px.size()));
}

// Builds one strip with a left and a right vertex for each point, so joints don't overlap and a
// translucent line isn't darker there. Widths and colours are read per point and blend in between.
void Painter::Polyline(const Vector2* points, const float* widths, const Color* colors, int count) {
    if (count < 2)
        return;
    BeginPixels();
    const float scale = MeanScale(_m);
    _local.clear();
    for (int i = 0; i < count; ++i)
        _local.push_back(_m.Apply(points[i]));
    for (int i = 0; i < count; ++i) {
        // The end points stand in for their own missing neighbour, so their tangent is that of the
        // single segment beside them.
        const Vector2 prev = _local[std::max(i - 1, 0)], next = _local[std::min(i + 1, count - 1)];
        Vector2 tangent = Normalized(next - prev);
        if (tangent.x == 0 && tangent.y == 0)
            tangent = {1, 0};
        Vector2 nrm{-tangent.y, tangent.x};
        float miter = 1;
        if (i > 0 && i + 1 < count) {
            const Vector2 d0 = Normalized(_local[i] - prev);
            const Vector2 n0{-d0.y, d0.x};
            // Widens bends so that the segments keep their width. For (0,0), (1,0), (1,1) the dot
            // product at the middle point is 0.707 and the factor 1.414; the floor of 0.5 limits
            // it to 2.
            miter = 1.0f / std::max(nrm.Dot(n0), 0.5f);
        }
        float hw = widths[i] * scale * 0.5f;
        Color c = colors[i];
        if (hw * 2 < _feather) {
            c.a *= hw * 2 / _feather;
            hw = _feather * 0.5f;
        }
        const SDL_Color sc = ToSDLColor(c);
        AddPixelVertex(_local[i] + nrm * (hw * miter), sc);
        AddPixelVertex(_local[i] - nrm * (hw * miter), sc);
    }
    // Finds the filled side of an edge from a third vertex in pixel space. Mirroring is therefore
    // already included, and no flip is passed to EmitFeathered.
    auto sideOf = [this](int i, int j, int k) {
        const Vector2 d = _px[j] - _px[i], f = _px[k] - _px[i];
        return d.x * f.y - d.y * f.x >= 0 ? 1.0f : -1.0f;
    };
    for (int i = 0; i + 1 < count; ++i) {
        const int l0 = 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        _tri.insert(_tri.end(), {l0, r0, r1, l0, r1, l1});
        _edges.push_back({l0, l1, sideOf(l0, l1, r0)});
        _edges.push_back({r0, r1, sideOf(r0, r1, l0)});
    }
    // The two ends close the outline. With three points the vertices are 0 to 5 and the end edges
    // are 0-1 and 4-5; the cross edges at inner points get no rim, as they lie inside the fill.
    const int last = 2 * (count - 1);
    _edges.push_back({0, 1, sideOf(0, 1, 2)});
    _edges.push_back({last, last + 1, sideOf(last, last + 1, last - 2)});
    EmitFeathered(0, static_cast<int>(_px.size()), _tri.data(), static_cast<int>(_tri.size()), _edges.data(),
                  static_cast<int>(_edges.size()), false);
}

// Without a source rectangle the whole texture is drawn. Textures go through SDL, except for
// unscaled text that DrawTextDirect can take over.
void Painter::DrawTexture(SDL_Texture* texture, float x, float y, float w, float h, Color tint,
                          const SDL_Rect* source) {
    if (!texture || !_renderer || tint.a <= 0)
        return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect src = source ? *source : SDL_Rect{0, 0, tw, th};
    const SDL_Color c = ToSDLColor(tint);
    if (_recorder) {
        const void* serial = SDL_GetTextureUserData(texture);
        BeginPixels();
        for (const Vector2 corner :
             {_m.Apply({x, y + h}), _m.Apply({x + w, y + h}), _m.Apply({x + w, y}), _m.Apply({x, y})})
            AddPixelVertex(corner, c);
        PrimitiveHash hash;
        hash.Add(5);
        hash.Add(reinterpret_cast<uintptr_t>(serial != nullptr ? serial : texture));
        // Each number has 16 bits, so source values below 65536 don't mix.
        hash.Add(static_cast<uint64_t>(src.x) << 48 ^ static_cast<uint64_t>(src.y) << 32 ^
                 static_cast<uint64_t>(src.w) << 16 ^ static_cast<uint64_t>(src.h));
        RecordPixels(hash);
        return;
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Texel row 0 is the rectangle's top (y + h) in the local y-up frame.
    const Vector2 tl = _m.Apply({x, y + h}), tr = _m.Apply({x + w, y + h}), br = _m.Apply({x + w, y}),
                  bl = _m.Apply({x, y});
    // Without rotation or skew the quad is a plain rectangle, and opposite corners arriving in
    // swapped order show which axes are mirrored. Unmirrored draws may go to the rasteriser as
    // text first.
    if (IsAxisAligned(_m)) {
        const float left = std::min(tl.x, br.x), top = std::min(tl.y, br.y);
        const SDL_FRect dst{left, top, std::fabs(br.x - tl.x), std::fabs(br.y - tl.y)};
        int flip = SDL_FLIP_NONE;
        if (tl.x > br.x)
            flip |= SDL_FLIP_HORIZONTAL;
        if (tl.y > br.y)
            flip |= SDL_FLIP_VERTICAL;
        if (flip == SDL_FLIP_NONE && DrawTextDirect(texture, src, dst, c))
            return;
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(_renderer, texture, &src, &dst);
        } else {
            SDL_RenderCopyExF(_renderer, texture, &src, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
    } else {
        // SDL_RenderGeometry takes texture coordinates from 0 to 1, not texels.
        const float u0 = static_cast<float>(src.x) / tw, v0 = static_cast<float>(src.y) / th;
        const float u1 = static_cast<float>(src.x + src.w) / tw, v1 = static_cast<float>(src.y + src.h) / th;
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex quad[4] = {{{tl.x, tl.y}, white, {u0, v0}},
                                    {{tr.x, tr.y}, white, {u1, v0}},
                                    {{br.x, br.y}, white, {u1, v1}},
                                    {{bl.x, bl.y}, white, {u0, v1}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(_renderer, texture, quad, 4, idx, 6);
    }
    // Tells the next direct fill to flush, so this texture lands beneath it.
    _sdlPending = true;
}

// Returns false whenever the text can't be copied pixel for pixel, and the caller then draws it
// through SDL. The source must be the whole texture, because the coverage is blended from its
// first pixel on.
bool Painter::DrawTextDirect(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dst,
                             SDL_Color tint) {
    if (!_direct || !_textSource)
        return false;
    const TextCoverage* coverage = _textSource->CoverageOf(texture);
    if (!coverage || source.x != 0 || source.y != 0 || source.w != coverage->width ||
        source.h != coverage->height) {
        return false;
    }
    // SDL's software renderer truncates the destination to whole pixels and copies texel for pixel
    // when the sizes then match; anything scaled stays with SDL.
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    if (static_cast<int>(dst.w) != source.w || static_cast<int>(dst.h) != source.h)
        return false;
    SyncBeforeDirect();
    return _raster.BlendCoverage(coverage->pixels, coverage->width, coverage->height, x, y, tint);
}

namespace {
// Unit directions of outlines by segment count, made on first use: frames draw many outlines of a
// few sizes, and their sines and cosines are the same every time.
constexpr int kCachedSegments = 256;

// An empty slot means not made yet. The cache is sized once and not resized again, so references
// into it stay valid on that thread; a list for more than 256 segments lives in scratch and lasts
// only until the next such call.
template <typename Fill>
const std::vector<Vector2>& CachedDirections(std::vector<std::vector<Vector2>>& cache,
                                             std::vector<Vector2>& scratch, int seg, Fill fill) {
    std::vector<Vector2>* out = &scratch;
    if (seg <= kCachedSegments) {
        if (cache.empty())
            cache.resize(kCachedSegments + 1);
        out = &cache[static_cast<size_t>(seg)];
        if (!out->empty())
            return *out;
    }
    out->clear();
    fill(*out);
    return *out;
}

// Four runs of seg + 1 directions, one per corner, starting at bottom right and going
// counter-clockwise in a y-up frame; RoundedRectOutline lists its centres in the same order. The
// cache is per thread, so no lock is needed.
const std::vector<Vector2>& CornerDirections(int seg) {
    thread_local std::vector<std::vector<Vector2>> cache;
    thread_local std::vector<Vector2> scratch;
    return CachedDirections(cache, scratch, seg, [seg](std::vector<Vector2>& out) {
        const float startAngles[4] = {-kPi * 0.5f, 0, kPi * 0.5f, kPi};
        for (float start : startAngles) {
            for (int s = 0; s <= seg; ++s) {
                const float t = start + (kPi * 0.5f) * s / seg;
                out.push_back({std::cos(t), std::sin(t)});
            }
        }
    });
}

// The starting direction is not repeated at the end, because the outline's users close the loop
// themselves. It needs its own cache: the same count means another list in CornerDirections.
const std::vector<Vector2>& TurnDirections(int seg) {
    thread_local std::vector<std::vector<Vector2>> cache;
    thread_local std::vector<Vector2> scratch;
    return CachedDirections(cache, scratch, seg, [seg](std::vector<Vector2>& out) {
        for (int s = 0; s < seg; ++s) {
            const float t = 2 * kPi * s / seg;
            out.push_back({std::cos(t), std::sin(t)});
        }
    });
}
} // namespace

// Appends to `out` without clearing it. With seg = 2 it adds 12 points, three per corner.
void Painter::RoundedRectOutline(std::vector<Vector2>& out, float x, float y, float w, float h, float radius,
                                 int seg) {
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    seg = std::max(seg, 1);
    const Vector2 centers[4] = {{x + w - radius, y + radius},
                                {x + w - radius, y + h - radius},
                                {x + radius, y + h - radius},
                                {x + radius, y + radius}};
    const std::vector<Vector2>& directions = CornerDirections(seg);
    for (int corner = 0; corner < 4; ++corner) {
        const Vector2* d = directions.data() + corner * (seg + 1);
        for (int s = 0; s <= seg; ++s) {
            // With no radius all points of a corner coincide, so one is enough.
            if (radius <= 0 && s > 0)
                break;
            out.push_back(centers[corner] + d[s] * radius);
        }
    }
}

// Adds exactly seg points, which FillEllipse relies on when it passes seg as the point count.
void Painter::EllipseOutline(std::vector<Vector2>& out, Vector2 center, float radiusX, float radiusY,
                             int seg) {
    if (seg <= 0)
        return;
    for (const Vector2& d : TurnDirections(seg))
        out.push_back(center + Vector2{d.x * radiusX, d.y * radiusY});
}

// Tests the bounding box of the transformed corners, so a rotated rectangle may count as visible
// though it just misses the target. The margin of 2 pixels leaves room for soft rims, clips are
// not considered, and an unknown target size counts as visible.
bool Painter::IsVisible(float x, float y, float w, float h) const {
    if (_targetW <= 0 || _targetH <= 0)
        return true;
    const Vector2 c[4] = {_m.Apply({x, y}), _m.Apply({x + w, y}), _m.Apply({x, y + h}),
                          _m.Apply({x + w, y + h})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return maxX >= -2 && maxY >= -2 && minX <= _targetW + 2 && minY <= _targetH + 2;
}

std::vector<BoundaryEdge> Painter::MeshBoundary(const Vector2* points, int count, const int* triangles,
                                                int indexCount) {
    // Count each undirected edge; the ones seen once are the outline.
    std::map<std::pair<int, int>, std::pair<int, int>> uses; // edge → (count, third vertex)
    // Keeps the direction in which the triangle walks the edge, which the sorted key loses.
    std::map<std::pair<int, int>, std::pair<int, int>> directed;
    for (int t = 0; t + 2 < indexCount; t += 3) {
        for (int k = 0; k < 3; ++k) {
            const int i = triangles[t + k], j = triangles[t + (k + 1) % 3],
                      third = triangles[t + (k + 2) % 3];
            if (i < 0 || j < 0 || i >= count || j >= count)
                continue;
            // Sorting the ends makes 2→5 and 5→2 the same edge, so neighbouring triangles meet in
            // one entry however they are wound.
            const auto key = std::minmax(i, j);
            auto& u = uses[key];
            ++u.first;
            directed[key] = {i, j};
            u.second = third;
        }
    }
    std::vector<BoundaryEdge> edges;
    for (const auto& [key, use] : uses) {
        // For triangles 0,1,2 and 0,2,3 the shared edge 0-2 is counted twice and dropped, which
        // leaves the four sides of the quad.
        if (use.first != 1)
            continue;
        const auto [i, j] = directed[key];
        const Vector2 d = points[j] - points[i], toThird = points[use.second] - points[i];
        // The triangle's third vertex lies on the filled side, so the sign of the cross product
        // gives the side that EmitFeathered expects, whichever way the triangle is wound.
        const float cross = d.x * toThird.y - d.y * toThird.x;
        edges.push_back({i, j, cross >= 0 ? 1.0f : -1.0f});
    }
    return edges;
}

} // namespace engine
