// Immediate-mode 2D drawing for every renderer and widget: filled shapes, lines, gradients and
// textured quads, each edge feathered by a one-pixel alpha ramp in real target pixels so that
// edges look smooth on any SDL back end. Outlines are given in local units and mapped to pixels
// by the current transform; scratch buffers are reused, so steady frames allocate nothing.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "engine/base/Vector.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Affine2D.h"

namespace engine {

class TextCache;

// One outline edge of a triangle mesh; the filled side lies to the left of i→j when side is +1
// (in a y-up frame), to the right when -1.
struct BoundaryEdge {
    int i = 0, j = 0;
    float side = 1;
};

class Painter {
  public:
    // surface: the offscreen target behind a software renderer; when given, untextured geometry is
    // rasterised into it directly (textures still go through SDL, kept in order).
    void Begin(SDL_Renderer* renderer, SDL_Surface* directTarget = nullptr);
    void End();
    SDL_Renderer* renderer() const { return _renderer; }
    bool IsDirect() const { return _direct; }

    // Local units to target pixels (y down) for everything drawn next.
    void SetTransform(const Affine2D& m) { _m = m; }
    const Affine2D& transform() const { return _m; }

    // Width of the alpha ramp across every edge, in pixels.
    void SetFeather(float pixels) { _feather = pixels > 0 ? pixels : 0; }
    float feather() const { return _feather; }

    // While a recorder is set, every primitive is listed in it instead of drawn (kept across Begin).
    void SetRecorder(FrameDamage* recorder) { _recorder = recorder; }
    bool IsRecording() const { return _recorder != nullptr; }
    // Everything drawn stays inside this target rectangle (nullptr: the whole target); kept across
    // Begin, under the renderers' own clips.
    void SetFrameClip(const SDL_Rect* clip);

    // Lands everything drawn so far in the target, so that its pixels can be read back.
    void Flush();
    // The clip in force (frame clip included), or the whole target.
    SDL_Rect ClipInForce() const;

    // Clipping in target pixels; nested clips intersect.
    void PushClip(const SDL_Rect& pixels);
    void PopClip();

    void FillPolygon(const Vector2* points, int count, Color color);         // convex
    void FillPolygon(const Vector2* points, const Color* colors, int count); // convex, per-vertex colour
    // Any triangle mesh; boundary lists its outline edges (see MeshBoundary to compute them).
    void FillMesh(const Vector2* points, const Color* colors, Color tint, int count, const int* triangles,
                  int indexCount, const BoundaryEdge* boundary, int boundaryCount);
    void FillRect(float x, float y, float w, float h, Color color);
    // Bilinear four-corner gradient over a rectangle (corners in local orientation).
    void FillGradientRect(float x, float y, float w, float h, Color bottomLeft, Color bottomRight,
                          Color topLeft, Color topRight);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Color color);
    void FillCircle(Vector2 center, float radius, Color color);
    void FillEllipse(Vector2 center, float radiusX, float radiusY, Color color);
    void FillRing(Vector2 center, float radius, float thickness, Color color);
    // A thick segment with round or square caps; the colour runs from a to b.
    void Line(Vector2 a, Vector2 b, float width, Color colorA, Color colorB, bool roundCaps = true);
    // A strip through points with a width and colour per point (trails, polylines).
    void Polyline(const Vector2* points, const float* widths, const Color* colors, int count);
    // A texture over a local rectangle, tinted; source is in texels (null: whole texture).
    void DrawTexture(SDL_Texture* texture, float x, float y, float w, float h, Color tint,
                     const SDL_Rect* source = nullptr);

    // Outline edges (edges used by one triangle) with their filled side, for FillMesh.
    static std::vector<BoundaryEdge> MeshBoundary(const Vector2* points, int count, const int* triangles,
                                                  int indexCount);
    // Outlines in local units, counter-clockwise with y up; segments per quarter / whole turn.
    static void RoundedRectOutline(std::vector<Vector2>& out, float x, float y, float w, float h,
                                   float radius, int segmentsPerCorner);
    static void EllipseOutline(std::vector<Vector2>& out, Vector2 center, float radiusX, float radiusY,
                               int segments);
    // Whether a local rectangle lands on the target at all under the current transform.
    bool IsVisible(float x, float y, float w, float h) const;
    void SetTargetSize(int width, int height) {
        _targetW = width;
        _targetH = height;
    }
    // The cache whose text textures DrawTexture may blend straight into a direct target.
    void SetTextSource(const TextCache* cache) { _textSource = cache; }

    // How many segments keep a circle of this pixel radius within a quarter pixel.
    static int CircleSegments(float radiusPixels, float arcRadians);

  private:
    void BeginPixels();
    void AddPixelVertex(Vector2 p, SDL_Color c);
    void EmitConvexPixels(int firstVertex, int count);
    // The direct target's one-pass path for a convex outline of one colour already in _px; false
    // (nothing drawn) when it does not apply, so the caller takes the triangle path.
    bool FillConvexDirect(SDL_Color color);
    // A text texture copied 1:1 onto the direct target, blended here; false when SDL must draw it.
    bool DrawTextDirect(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dst, SDL_Color tint);
    void EmitFeathered(int firstVertex, int count, const int* triangles, int indexCount,
                       const BoundaryEdge* boundary, int boundaryCount, bool flip);
    void Submit();
    void SyncBeforeDirect();
    // Lists a primitive with its pixel bounds (grown by the feather) under the current clip.
    void Record(PrimitiveHash& hash, float minX, float minY, float maxX, float maxY);
    void RecordPixels(PrimitiveHash& hash);
    void ApplyClip();

    SDL_Renderer* _renderer = nullptr;
    SoftwareRasterizer _raster;
    const TextCache* _textSource = nullptr;
    bool _direct = false;
    bool _sdlPending = false;
    Affine2D _m;
    float _feather = 1.0f;
    int _targetW = 0, _targetH = 0;
    std::vector<SDL_Rect> _clips;
    FrameDamage* _recorder = nullptr;
    SDL_Rect _frameClip{0, 0, 0, 0};
    bool _hasFrameClip = false;
    SDL_Rect _clip{0, 0, 0, 0}; // in force now, frame clip included
    bool _hasClip = false;

    std::vector<Vector2> _local;
    std::vector<Color> _localColors;
    std::vector<Vector2> _px;
    std::vector<SDL_Color> _pxColors;
    std::vector<Vector2> _normalSum;
    std::vector<Vector2> _firstNormal;
    std::vector<int> _outer;
    std::vector<int> _tri;
    std::vector<BoundaryEdge> _edges;
    std::vector<SDL_Vertex> _verts;
    std::vector<int> _indices;
};

SDL_Color ToSDLColor(Color c);
// Marks a texture with a number no other texture of this run carries, so that a recorded frame
// tells a new texture at a freed one's address from the old one.
void TagTexture(SDL_Texture* texture);
// Geometric mean of a map's two axis scales: what a length becomes, on average.
float MeanScale(const Affine2D& m);
bool IsAxisAligned(const Affine2D& m);
// Rotation, uniform scale, mirroring and translation only: circles map to circles.
bool IsSimilarity(const Affine2D& m);

} // namespace engine
