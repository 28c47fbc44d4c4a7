// Text sightings: pixel boxes, read-backs before and after each text, contrast of the changed pixels.
#include "engine/render/TextSightings.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Contrast.h"
#include "engine/render/GraphicsContext.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Measures how readable a drawn text is by comparing the target's pixels from before and after it.
// BeforeDraw works out the text's pixel box and saves what is there; the caller draws; AfterDraw
// finds the pixels that changed, rates the text colour against what lay behind them and appends
// the finished sighting. The two calls must come as a pair around one draw, linked by _pending,
// _current and _before. Drawing code reaches the active recorder through g_current.
TextSightings* g_current = nullptr;

// Builds the path from the root down, as in "root/child/leaf", by putting each parent's name in
// front. A null object gives an empty path.
std::string PathOf(const GameObject* object) {
    std::string path;
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        path = path.empty() ? o->name : o->name + "/" + path;
    }
    return path;
}

Color ColorOf(unsigned int pixel, const SDL_PixelFormat* format) {
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, format, &r, &g, &b);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Reads four bytes per pixel, which BeforeDraw checks before it lets a sighting start.
unsigned int PixelAt(const SDL_Surface* surface, int x, int y) {
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                                            x * 4);
}

} // namespace

// Recorders nest: each remembers the one it replaces and puts it back when destroyed, so they must
// be destroyed in reverse order of construction.
TextSightings::TextSightings() : _outer(g_current) {
    g_current = this;
}

TextSightings::~TextSightings() {
    g_current = _outer;
}

TextSightings* TextSightings::Current() {
    return g_current;
}

void TextSightings::BeforeDraw(const std::string& shown, const GameObject* object, bool disabled,
                               GraphicsContext& graphics, float x, float y, float w, float h, Color color,
                               float pixelSize) {
    // Cleared first, so that after an early return the matching AfterDraw does nothing.
    _pending = false;
    Painter& painter = graphics.painter();
    SDL_Surface* target = graphics.directTarget();
    if (painter.IsRecording() || !painter.IsDirect() || target == nullptr ||
        target->format->BytesPerPixel != 4) {
        return;
    }
    const Affine2D& m = painter.transform();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // All four corners are needed because a rotated box can have its extremes at any of them.
    for (const Vector2 corner :
         {m.Apply({x, y}), m.Apply({x + w, y}), m.Apply({x, y + h}), m.Apply({x + w, y + h})}) {
        minX = std::min(minX, corner.x);
        minY = std::min(minY, corner.y);
        maxX = std::max(maxX, corner.x);
        maxY = std::max(maxY, corner.y);
    }
    const SDL_Rect clip = painter.ClipInForce();
    const int left = std::max({static_cast<int>(std::floor(minX)), clip.x, 0});
    const int top = std::max({static_cast<int>(std::floor(minY)), clip.y, 0});
    const int right = std::min({static_cast<int>(std::ceil(maxX)), clip.x + clip.w, target->w});
    const int bottom = std::min({static_cast<int>(std::ceil(maxY)), clip.y + clip.h, target->h});
    if (right <= left || bottom <= top) {
        return;
    }
    // Drawing still queued has to reach the surface first, or it would later count as part of the
    // text's change.
    painter.Flush();
    _current = TextSighting{};
    _current.shown = shown;
    _current.path = PathOf(object);
    _current.x = left;
    _current.y = top;
    _current.width = right - left;
    _current.height = bottom - top;
    _current.color = color;
    _current.pixelSize = pixelSize;
    _current.disabled = disabled;
    _before.clear();
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            _before.push_back(PixelAt(target, px, py));
        }
    }
    _pending = true;
}

void TextSightings::AfterDraw(GraphicsContext& graphics) {
    if (!_pending) {
        return;
    }
    _pending = false;
    graphics.painter().Flush();
    const SDL_Surface* target = graphics.directTarget();
    std::vector<unsigned int> changed;
    size_t i = 0;
    for (int py = _current.y; py < _current.y + _current.height; ++py) {
        for (int px = _current.x; px < _current.x + _current.width; ++px, ++i) {
            // Walks the box in the same row order as BeforeDraw, so i meets the same pixel. The
            // top byte is masked out of the comparison.
            if ((PixelAt(target, px, py) & 0xffffff) != (_before[i] & 0xffffff)) {
                changed.push_back(_before[i]);
            }
        }
    }
    _current.glyphPixels = static_cast<int>(changed.size());
    // A text that changed nothing is rated against its whole box. That box is never empty, so
    // ranked has at least one element.
    const std::vector<unsigned int>& behind = changed.empty() ? _before : changed;
    // Each pixel behind the glyphs against the ink laid over it at full coverage.
    std::vector<std::pair<double, unsigned int>> ranked;
    ranked.reserve(behind.size());
    for (const unsigned int pixel : behind) {
        const Color ground = ColorOf(pixel, target->format);
        ranked.emplace_back(ContrastRatio(Composite(_current.color, ground), ground), pixel);
    }
    // Takes the contrast a twentieth of the way up from the worst, so a few stray pixels do not
    // decide it: of 200 pixels index 10 is used, and below 20 pixels the lowest.
    const size_t at = ranked.size() / 20;
    std::nth_element(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(at), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    _current.contrast = ranked[at].first;
    _current.background = ColorOf(ranked[at].second, target->format);
    _seen.push_back(std::move(_current));
}

} // namespace engine
