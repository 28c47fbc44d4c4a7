// Text: best-fit search, cache look-up and placement by anchor.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/base/TextResolver.h"
#include "engine/render/FontManager.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/TextSightings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextSizeGroup.h"

namespace engine {

// Turns an identifier or a literal into placed, drawn glyphs. SyncText brings `text` up to date,
// SizeFor picks the size, RasterFor turns that into a pixel size and wrap width, and Place aligns
// the result; InkRect and DrawGraphic both take this path, so they agree up to pixel snapping.
// _measure is one scratch layout that each measurement overwrites. Copying leaves the resolved
// generation and the remembered fit at their defaults, so a copy works out its own.
Text::Text(const Text& other)
    : Cloneable(other), text(other.text), font(other.font), fontSize(other.fontSize),
      alignment(other.alignment), wrap(other.wrap), bestFit(other.bestFit), minSize(other.minSize),
      maxSize(other.maxSize), sizeGroup(other.sizeGroup), _textId(other._textId),
      _replacements(other._replacements) {}

void Text::SetTextId(std::string identifier, std::vector<TextReplacement> replacements) {
    _textId = std::move(identifier);
    _replacements = std::move(replacements);
    // Forgets the generation last resolved, so the new identifier or replacements take effect
    // although the resolver itself has not changed.
    _resolvedGeneration = 0;
    SyncText();
}

void Text::SetLiteral(std::string literal) {
    _textId.clear();
    _replacements.clear();
    text = std::move(literal);
}

void Text::SyncText() {
    if (_textId.empty() || _resolvedGeneration == TextResolverGeneration())
        return;
    _resolvedGeneration = TextResolverGeneration();
    std::string resolved = ResolveText(_textId);
    for (const auto& [placeholder, value] : _replacements) {
        // An empty placeholder would match at every position, and the loop below would never end.
        if (placeholder.empty())
            continue;
        // The search goes on behind the inserted value, so a value that contains its own
        // placeholder is not expanded again. Later pairs do search the values put in by earlier
        // ones.
        for (size_t at = resolved.find(placeholder); at != std::string::npos;
             at = resolved.find(placeholder, at + value.size())) {
            resolved.replace(at, placeholder.size(), value);
        }
    }
    text = std::move(resolved);
}

Font* Text::ResolvedFont() const {
    return font ? font : FontManager::Instance().DefaultFont();
}

int Text::BestFitSize(float pixelsPerUnit) {
    RectTransform* rt = rectTransform();
    if (!rt || pixelsPerUnit <= 0)
        return fontSize;
    SyncText();
    const Vector2 box = rt->size();
    Font* f = ResolvedFont();
    if (_fitText == text && _fitRect == box && _fitScale == pixelsPerUnit && _fitFont == f)
        return _fitSize;
    const Rect r = rt->rect();
    // Measured as it will be drawn: at the quantised pixel size, wrapped at the same width.
    const auto fits = [&](int size) {
        const Raster raster = RasterFor(size, pixelsPerUnit, r);
        _measure.Build(text, f, raster.px, raster.wrapPx, false);
        // Half a target pixel of slack, in canvas units (0.25 at scale 2), so that rounding in the
        // layout does not reject a size that fits.
        return _measure.width() * raster.unitsPerTexel <= box.x + 0.5f / pixelsPerUnit &&
               _measure.height() * raster.unitsPerTexel <= box.y + 0.5f / pixelsPerUnit;
    };
    // The range is at least one size long and starts no lower than 1. `best` starts at the
    // smallest size, which is the answer even when nothing fits.
    int lo = std::max(1, minSize), hi = std::max(lo, maxSize), best = lo;
    if (!wrap && fits(hi)) {
        best = hi;
        // Moving lo past hi skips the halving search below.
        lo = hi + 1;
    } else if (!wrap && hi > lo && _measure.width() > 0 && _measure.height() > 0) {
        // Unwrapped, a line grows in proportion to its size: the largest size's layout says
        // about where the answer lies, and a step or two from there finds it (fewer layouts on
        // a first frame full of fitted texts than halving the whole range).
        const float scale = std::min((box.x * pixelsPerUnit + 0.5f) / static_cast<float>(_measure.width()),
                                     (box.y * pixelsPerUnit + 0.5f) / static_cast<float>(_measure.height()));
        // _measure still holds the layout at hi, which has just failed. If that was 400 pixels
        // wide and the box takes 200.5, the scale is about 0.501 and a hi of 40 gives a guess of
        // 20. The cap at hi - 1 leaves out the size known not to fit.
        int guess = std::clamp(static_cast<int>(static_cast<float>(hi) * scale), lo, hi - 1);
        if (fits(guess)) {
            while (guess + 1 < hi && fits(guess + 1))
                ++guess;
            best = guess;
        } else {
            // Steps down until the next smaller size fits or lo is reached; the answer is then
            // guess - 1, but never below lo.
            while (guess > lo && !fits(guess - 1))
                --guess;
            best = std::max(lo, guess - 1);
        }
        lo = hi + 1;
    }
    // Halving search for wrapped texts and for what the estimate above does not cover. It relies
    // on larger sizes not fitting once one has failed: from 10 to 40 it tries 25, then goes on in
    // 26 to 40 or 10 to 24.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    _fitText = text;
    _fitRect = box;
    _fitScale = pixelsPerUnit;
    _fitFont = f;
    _fitSize = best;
    return best;
}

Vector2 Text::PreferredSize(float width) {
    SyncText();
    // Laid out at fontSize itself, one texel per canvas unit, so the extent needs no conversion. A
    // wrap width of 0 means no wrapping.
    _measure.Build(text, ResolvedFont(), fontSize, width > 0 ? static_cast<int>(width) : 0);
    return {static_cast<float>(_measure.width()), static_cast<float>(_measure.height())};
}

int Text::SizeFor(float pixelsPerUnit) {
    if (!bestFit)
        return fontSize;
    // The group asks its members for BestFitSize, not SizeFor; calling back here would recurse
    // without end.
    if (TextSizeGroup* group = sizeGroup.Get())
        return group->SharedSize(pixelsPerUnit);
    return BestFitSize(pixelsPerUnit);
}

Text::Raster Text::RasterFor(int size, float pixelsPerUnit, const Rect& r) const {
    Raster raster;
    raster.px = QuantizeTextSize(size * pixelsPerUnit);
    // The quantised size may differ from the exact one, and this ratio makes up for it: size 14
    // drawn at 20 pixels is 0.7 units per texel, so a rectangle 140 wide wraps at 200 texels. The
    // 0.01 below keeps a float result just under 200 from dropping to 199.
    raster.unitsPerTexel = static_cast<float>(size) / static_cast<float>(raster.px);
    raster.wrapPx = wrap ? static_cast<int>(std::floor(r.width / raster.unitsPerTexel + 0.01f)) : 0;
    return raster;
}

Rect Text::Place(const Rect& r, float w, float h) const {
    // The nine anchors count row by row from the upper left, so 4 is column 1, row 1. Each step
    // shifts by half the free space: a text 80 wide, centred in 200, starts 60 in. A text larger
    // than the rectangle has negative free space and sticks out.
    const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float x = r.x + (r.width - w) * 0.5f * static_cast<float>(col);
    const float y = r.yMax() - h - (r.height - h) * 0.5f * static_cast<float>(row);
    return {x, y, w, h};
}

Rect Text::InkRect(float pixelsPerUnit) {
    SyncText();
    RectTransform* rt = rectTransform();
    if (!rt || text.empty() || pixelsPerUnit <= 0)
        return {};
    const Rect r = rt->rect();
    const int size = SizeFor(pixelsPerUnit);
    // A size group answers 0 when none of its members is active and has text.
    if (size <= 0)
        return {};
    const Raster raster = RasterFor(size, pixelsPerUnit, r);
    _measure.Build(text, ResolvedFont(), raster.px, raster.wrapPx);
    return Place(r, _measure.width() * raster.unitsPerTexel, _measure.height() * raster.unitsPerTexel);
}

void Text::DrawGraphic(GraphicDrawArgs& args) {
    SyncText();
    RectTransform* rt = rectTransform();
    const Color c = drawColor();
    if (!rt || text.empty() || c.a <= 0 || args.pixelsPerUnit <= 0)
        return;
    const Rect r = rt->rect();
    const int size = SizeFor(args.pixelsPerUnit);
    _shownSize = size;
    if (size <= 0)
        return;
    const Raster raster = RasterFor(size, args.pixelsPerUnit, r);
    const TextTexture& t =
        args.graphics.text().Get(text, ResolvedFont(), raster.px, raster.wrapPx, HorizontalOf(alignment));
    if (!t.texture)
        return;
    const Rect placed = Place(r, t.width * raster.unitsPerTexel, t.height * raster.unitsPerTexel);
    float x = placed.x, y = placed.y;
    const float w = placed.width, h = placed.height;
    // Snaps only when unrotated and one texel covers one pixel; a scaled texture is resampled
    // anyway. A top-left corner at pixel (10.4, 20.6) moves to (10, 21) and is mapped back to
    // local units.
    if (IsAxisAligned(args.localToPixel) &&
        std::fabs(raster.unitsPerTexel * args.pixelsPerUnit - 1) < 1e-3f) {
        // Glyph texels on whole pixels stay sharp.
        const Vector2 p = args.localToPixel.Apply({x, y + h});
        const Vector2 snapped{std::round(p.x), std::round(p.y)};
        const Vector2 back = args.localToPixel.Inverse().Apply(snapped);
        x = back.x;
        y = back.y - h;
    }
    if (!args.painter.IsVisible(x, y, w, h))
        return;
    TextSightings* sightings = TextSightings::Current();
    // The two calls must bracket the draw. Coming after the visibility test, they leave out texts
    // that are not drawn.
    if (sightings != nullptr)
        sightings->BeforeDraw(text, gameObject(), Selectable::UnavailableAt(gameObject()), args.graphics, x,
                              y, w, h, c, static_cast<float>(size) * args.pixelsPerUnit);
    args.painter.DrawTexture(t.texture, x, y, w, h, c);
    if (sightings != nullptr)
        sightings->AfterDraw(args.graphics);
}

} // namespace engine
