// TextLayout: greedy wrapping over face runs, then glyph surfaces composed into one.
#include "engine/render/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace engine {

// Up to 24 the size is rounded to a whole pixel, at least 1. Above that it snaps to the nearest
// power of 1.06, then to an integer: 30 lies at about 58.4 steps, so it takes step 58, 29.36, and
// returns 29, while 31 takes step 59 and returns 31. The result can therefore be below or above
// the input.
int QuantizeTextSize(float pixels) {
    if (pixels <= 24)
        return std::max(1, static_cast<int>(pixels + 0.5f));
    const float step = std::log(1.06f);
    return static_cast<int>(std::exp(std::round(std::log(pixels) / step) * step) + 0.5f);
}

namespace {
bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0;
}
} // namespace

int TextLayout::RunWidth(int face, size_t begin, size_t end) {
    TTF_Font* f = _font->Face(face, _size);
    if (!f || end <= begin)
        return 0;
    // SDL_ttf takes a null-terminated string, so the byte range is copied out first; _scratch is a
    // member so that its storage is reused across the many measurements.
    _scratch.assign(_text, begin, end - begin);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, _scratch.c_str(), &w, &h);
    return w;
}

// Sums the widths of the same face runs that AddLine would form, so a range that fits here has the
// same width once it is a line. Code points without a face form runs of their own that add
// nothing.
int TextLayout::MeasureRange(size_t begin, size_t end) {
    int total = 0;
    size_t i = begin, runStart = begin;
    // Any negative face means there is no run to measure, so the first face change closes nothing.
    int runFace = -2;
    while (i < end) {
        const size_t at = i;
        const uint32_t cp = DecodeUtf8(_text, i);
        int face = _font->FaceFor(cp);
        if (face < 0)
            _missing = _missing || cp > 32;
        if (face != runFace) {
            if (runFace >= 0)
                total += RunWidth(runFace, runStart, at);
            runFace = face;
            runStart = at;
        }
    }
    if (runFace >= 0)
        total += RunWidth(runFace, runStart, end);
    return total;
}

// Appends one line below those already added, so lines must be added from top to bottom. An empty
// range still makes a line of the primary face's height, which is how blank lines keep their
// space.
void TextLayout::AddLine(size_t begin, size_t end) {
    Line line;
    line.firstRun = static_cast<int>(_runs.size());
    TTF_Font* primary = _font->Face(0, _size);
    int ascent = primary ? TTF_FontAscent(primary) : _size;
    // SDL_ttf gives the descent as a negative number below the baseline; it is negated so that
    // heights can be added.
    int descent = primary ? -TTF_FontDescent(primary) : 0;
    int lineSkip = primary ? TTF_FontLineSkip(primary) : _size;
    size_t i = begin, runStart = begin;
    int runFace = -2, x = 0;
    auto closeRun = [&](size_t at) {
        if (runFace >= 0 && at > runStart) {
            // The run takes x before its own width is added: runs 40 and 25 wide start at 0 and
            // 40, and the line is 65 wide.
            Run run{runFace, runStart, at, x, RunWidth(runFace, runStart, at)};
            x += run.width;
            _runs.push_back(run);
            if (TTF_Font* f = _font->Face(runFace, _size)) {
                ascent = std::max(ascent, TTF_FontAscent(f));
                descent = std::max(descent, -TTF_FontDescent(f));
            }
        }
    };
    while (i < end) {
        const size_t at = i;
        const int face = _font->FaceFor(DecodeUtf8(_text, i));
        if (face != runFace) {
            closeRun(at);
            runFace = face;
            runStart = at;
        }
    }
    closeRun(end);
    line.runCount = static_cast<int>(_runs.size()) - line.firstRun;
    line.width = x;
    line.ascent = ascent;
    // A fallback face may reach beyond the primary's line skip: ascent 20 and descent 6 with a
    // skip of 24 give a height of 26.
    line.height = std::max(lineSkip, ascent + descent);
    line.top = _height;
    _height += line.height;
    _width = std::max(_width, line.width);
    _lines.push_back(line);
}

void TextLayout::Build(std::string_view text, Font* font, int pixelSize, int wrapWidth) {
    // Runs store byte offsets, so the layout keeps its own copy of the text for Render to cut the
    // pieces from. The font is kept only as a pointer and must still exist when Render is called.
    _text.assign(text);
    _font = font;
    _size = std::max(pixelSize, 1);
    _width = _height = 0;
    _missing = false;
    _lines.clear();
    _runs.clear();
    if (!font || font->faceCount() == 0)
        return;

    size_t paragraph = 0;
    // The comparison includes the end of the text, so "a\n" gives a second, empty line and an
    // empty text gives one line of zero width.
    while (paragraph <= _text.size()) {
        size_t paraEnd = _text.find('\n', paragraph);
        if (paraEnd == std::string::npos)
            paraEnd = _text.size();
        size_t lineStart = paragraph;
        if (wrapWidth <= 0 || MeasureRange(paragraph, paraEnd) <= wrapWidth) {
            AddLine(paragraph, paraEnd);
        } else {
            // Greedy: extend by one break opportunity at a time; keep the last fitting end.
            size_t i = paragraph, lastFit = paragraph;
            // lineStart is where the open line begins, i where the next unit begins, and lastFit
            // the end of the accepted units with their trailing spaces. If only "aa bb" of "aa bb
            // cc" fits, lastFit reaches 6, "cc" fails, bytes 0 to 5 become a line, and "cc" is
            // tried again from 6.
            while (i < paraEnd) {
                size_t next = i;
                const uint32_t cp = DecodeUtf8(_text, next);
                size_t candidate = next;
                if (!IsBreakAnywhere(cp)) {
                    // A word: up to and including the spaces after it.
                    while (candidate < paraEnd) {
                        size_t k = candidate;
                        const uint32_t c2 = DecodeUtf8(_text, k);
                        if (IsSpace(c2) || IsBreakAnywhere(c2))
                            break;
                        candidate = k;
                    }
                }
                // An opening bracket goes with what follows it; closing punctuation (and small
                // kana) stays with what precedes it.
                if (IsNoLineEnd(cp) && candidate < paraEnd) {
                    // Called only to move candidate past one more code point; the value is not
                    // needed.
                    DecodeUtf8(_text, candidate);
                }
                while (candidate < paraEnd) {
                    size_t k = candidate;
                    if (!IsNoLineStart(DecodeUtf8(_text, k)))
                        break;
                    candidate = k;
                }
                // Width is tested up to here, without the spaces that follow, so trailing spaces
                // never push a word onto the next line.
                size_t trimmed = candidate;
                while (candidate < paraEnd) {
                    size_t k = candidate;
                    if (!IsSpace(DecodeUtf8(_text, k)))
                        break;
                    candidate = k;
                }
                // lastFit equal to lineStart means the line holds nothing yet, so moving the unit
                // to a new line would not help: it is either accepted or cut here.
                if (MeasureRange(lineStart, trimmed) <= wrapWidth || lastFit == lineStart) {
                    if (MeasureRange(lineStart, trimmed) > wrapWidth && lastFit == lineStart) {
                        // One word wider than the line: cut it by characters.
                        size_t k = lineStart, fit = lineStart;
                        while (k < trimmed) {
                            size_t n = k;
                            DecodeUtf8(_text, n);
                            // The first code point is taken even if it alone is too wide;
                            // otherwise fit would stay at lineStart and the outer loop would never
                            // advance. With characters 10 wide and a limit of 25, two go on the
                            // line.
                            if (MeasureRange(lineStart, n) > wrapWidth && fit > lineStart)
                                break;
                            fit = n;
                            k = n;
                        }
                        AddLine(lineStart, fit);
                        lineStart = lastFit = i = fit;
                        continue;
                    }
                    lastFit = candidate;
                    i = candidate;
                } else {
                    // Reached only when lastFit is past lineStart, so each pass through here
                    // consumes text. Testing single bytes is enough, as space and tab never occur
                    // inside a multi-byte UTF-8 sequence.
                    size_t end = lastFit;
                    while (end > lineStart && (_text[end - 1] == ' ' || _text[end - 1] == '\t'))
                        --end;
                    AddLine(lineStart, end);
                    lineStart = lastFit;
                    i = lastFit;
                }
            }
            // Adds the last, still open line. If a cut ended exactly at paraEnd, nothing is left
            // and no empty line is added.
            if (lineStart < paraEnd) {
                size_t end = paraEnd;
                while (end > lineStart && (_text[end - 1] == ' ' || _text[end - 1] == '\t'))
                    --end;
                AddLine(lineStart, end);
            }
        }
        // Steps over the line feed; after the last paragraph this passes the text's size and ends
        // the loop.
        paragraph = paraEnd + 1;
    }
}

SDL_Surface* TextLayout::Render(HorizontalAlign align) const {
    if (_width <= 0 || _height <= 0 || !_font)
        return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    // Transparent but white, so that filtering between texels when the texture is scaled does not
    // mix a dark colour into glyph edges.
    SDL_FillRect(out, nullptr, 0x00FFFFFFu);
    std::string piece;
    const SDL_Color white{255, 255, 255, 255};
    for (const Line& line : _lines) {
        int lineX = 0;
        // Lines are aligned within the widest line, not the wrap width: a line of 61 in a layout
        // of 100 starts at 19 when centred.
        if (align == HorizontalAlign::Center)
            lineX = (_width - line.width) / 2;
        if (align == HorizontalAlign::Right)
            lineX = _width - line.width;
        for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            const Run& run = _runs[static_cast<size_t>(r)];
            TTF_Font* face = _font->Face(run.face, _size);
            if (!face)
                continue;
            piece.assign(_text, run.begin, run.end - run.begin);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, piece.c_str(), white);
            if (!glyphs)
                continue;
            SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? glyphs
                                    : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                // Coverage is merged by maximum so that overhanging glyphs of neighbouring runs
                // never darken each other.
                const int ox = lineX + run.x, oy = line.top + line.ascent - TTF_FontAscent(face);
                for (int y = 0; y < argb->h; ++y) {
                    const int dy = oy + y;
                    if (dy < 0 || dy >= out->h)
                        continue;
                    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(argb->pixels) +
                                                                        y * argb->pitch);
                    auto* dst =
                        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + dy * out->pitch);
                    for (int x = 0; x < argb->w; ++x) {
                        const int dx = ox + x;
                        if (dx < 0 || dx >= out->w)
                            continue;
                        const uint32_t a = std::max(src[x] >> 24, dst[dx] >> 24);
                        dst[dx] = (a << 24) | 0x00FFFFFFu;
                    }
                }
                // Without a conversion both pointers name the same surface, which must be freed
                // only once.
                if (argb != glyphs)
                    SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(glyphs);
        }
    }
    return out;
}

} // namespace engine
